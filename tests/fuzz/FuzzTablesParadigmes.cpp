// Paradigm sets: the input is the serialised tables. Tables that load answer
// every look-up of a model, a form code and an ending class inside their own
// bytes, and write themselves back to tables that answer the same.
#include "engine/lexicon/TablesParadigmes.h"
#include "tests/fuzz/Harnais.h"

namespace {

// Every look-up of the first models, form codes and classes.
std::vector<int> Reponses(const TablesParadigmes& tables)
{
    std::vector<int> reponses;
    for (int modele = 0; modele < 12; ++modele) {
        for (int code = 0; code < 56; code += 5) {
            int16_t classe = -1;
            const bool trouve = TrouveClasseForme(tables, nullptr, code, modele, classe);
            reponses.push_back(trouve ? classe : -1);
            if (const uint8_t* ensemble = tables.DonneEnsemble(1 + code % 4)) {
                reponses.push_back(TrouveClasseForme(tables, ensemble, code, modele, classe) ? classe : -1);
            }
        }
        for (int classe : {-1, 0, 1, 5}) {
            uint8_t modes = 0, temps = 0, personnes = 0, genre = 0, nombre = 0;
            const bool trouve =
                DonneTraitsModele(tables, modele, classe, nullptr, modes, temps, personnes, genre, nombre);
            reponses.push_back(trouve ? modes ^ temps << 8 ^ personnes << 16 ^ genre << 24 ^ nombre : -1);
        }
    }
    return reponses;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::unique_ptr<TablesParadigmes> tables = TablesParadigmes::Lis(donnees, taille);
    if (!tables) return 0;
    const std::vector<int> reponses = Reponses(*tables);
    const std::vector<uint8_t> octets = tables->Ecris();
    const std::unique_ptr<TablesParadigmes> copie = TablesParadigmes::Lis(octets.data(), octets.size());
    FUZZ_VERIFIE(copie != nullptr);
    FUZZ_VERIFIE(Reponses(*copie) == reponses);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    graines.push_back(TablesParadigmes::CreeTablesExemple()->Ecris());
    TablesParadigmes petites;
    const int a = petites.AjouteEnsemble({0, 1, 2, 40});
    const int b = petites.AjouteEnsemble({3, 55});
    petites.DefinisListePartagee(1, {{7, static_cast<uint8_t>(a)}});
    petites.DefinisModele(0, {{1, static_cast<uint8_t>(b)}, {9, static_cast<uint8_t>(a)}});
    petites.DefinisModele(3, {{12, static_cast<uint8_t>(b)}});
    graines.push_back(petites.Ecris());
    graines.push_back(TablesParadigmes().Ecris());
    return graines;
}
