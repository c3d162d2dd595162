// The word queries of the grammar rules on the compiled lexicon (the build's
// data folder, or $ELVORIN_DATA). Goals: Mot::PeutSeConjuguer <= 300 ns;
// Mot::RemplaceParMotEternel <= 200 ns; a settings test under the rules'
// name within 10 % of its owner (same run).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/containers/Liste.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"

namespace {

struct Phrase {
    std::unique_ptr<Analex> analex;
    std::unique_ptr<CellulePhrase> cellule;
    std::string erreur;

    explicit Phrase(const char* texte)
    {
        const char* env = std::getenv("ELVORIN_DATA");
        const std::string donnees = env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_BANC;
        if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) {
            erreur = "no compiled lexicon in " + donnees;
            return;
        }
        MetsDossierLexique(donnees);
        InitialiseTablesHuff();
        ChargeTableLexiesConnuesInstallee();
        Analex::InstalleConstructeurMotsEternelsDepuisTable();
        analex = std::make_unique<Analex>();
        if (!analex->Initialise()) {
            erreur = "analyser not ready";
            return;
        }
        cellule = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
        analex->AnalysePhrase(cellule.get());
    }
    // The retained reading of the token in that category.
    Mot* Lecture(int jeton, uint16_t categorie) const
    {
        Liste* l = analex->DonneMotsParDebut(jeton);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            auto* m = static_cast<Mot*>(c->donnee);
            if (m->EstRetenu() && m->DonneCategorie() == categorie) return m;
        }
        return nullptr;
    }
};

Phrase& LaPhrase()
{
    static Phrase phrase("Il faut venir ici.");
    return phrase;
}

void BM_PeutSeConjuguer(benchmark::State& state)
{
    Phrase& p = LaPhrase();
    Mot* faut = p.erreur.empty() ? p.Lecture(1, 151) : nullptr;
    if (faut == nullptr) {
        state.SkipWithError(p.erreur.empty() ? "no reading of «faut»" : p.erreur.c_str());
        return;
    }
    uint16_t personne = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(faut->PeutSeConjuguer(personne, 1));
        personne = personne == 4 ? 1 : static_cast<uint16_t>(personne << 1);
    }
}
BENCHMARK(BM_PeutSeConjuguer);

// Each call makes a reading in the sentence's pool: the run is bounded.
void BM_RemplaceParMotEternel(benchmark::State& state)
{
    Phrase& p = LaPhrase();
    Mot* ici = p.erreur.empty() ? p.Lecture(3, 35) : nullptr;
    if (ici == nullptr) {
        state.SkipWithError(p.erreur.empty() ? "no reading of «ici»" : p.erreur.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ici->RemplaceParMotEternel(96, 180));
}
BENCHMARK(BM_RemplaceParMotEternel)->Iterations(200000);

void BM_ReglageProprietaire(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(NonFrancophoneHabilete0());
}
BENCHMARK(BM_ReglageProprietaire);

void BM_ReglageAlias(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(EstNonFrancophoneHabileteZero());
}
BENCHMARK(BM_ReglageAlias);

}  // namespace

BENCHMARK_MAIN();
