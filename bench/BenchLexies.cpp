// Lexeme records and cooccurrence data on small data of our own, against
// absolute goals: a record initialised from an entry with a 10-code trait
// list and an additional code list (goal: 1 us), a cooccurrence dictionary
// of 64 entries built (goal: 2 us), a 100-condition list read (goal: 1 us).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/IterCondCooc.h"
#include "engine/lexicon/LexieMorpho.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

class AnalexBanc : public ServicesAnalexLexie {
public:
    Mot* DonneMot(const char*, int, int32_t, int) override { return nullptr; }
    void AttacheAPremiereListe(Mot*, Mot*) override {}
    bool AttacheALaLectureGouvernante(Mot*, Mot*) override { return false; }
    Dico* DonneDico() override { return &monDico; }
    Tas* DonneTas() override { return &monTas; }
    Tas* DonneTasMots() override { return &monTas; }

    Tas monTas{1 << 20, 1 << 20};
    Dico monDico{this};
};

// One entry: three additional codes, then ten traits (plain, valued, byte).
// Installs the lexicon, opens the analyser's lexicon on it and gives the bit
// position of the entry's record data (-1 when the lexicon failed).
int32_t InstalleLexiqueBanc(Dico& dico)
{
    EcrivainLexique ecrivain = essai_lexique::NouvelEcrivain();
    SuiteBits contenu;
    contenu.Categorie(45, 0, false);
    for (int code : {12, 14, 20}) contenu.CodeTrait(code).Bits(1000, 25);
    contenu.CodeTrait(0);
    contenu.CodeTrait(58).CodeTrait(1243).CodeTrait(260).Bits(3, 17).CodeTrait(310).Bit(true);
    contenu.CodeTrait(2390).Bits(6, 18).CodeTrait(600).CodeTrait(601).CodeTrait(602).CodeTrait(603);
    contenu.CodeTrait(604).CodeTrait(0);
    ecrivain.AjouteLexeme("mot", contenu);
    std::string erreur;
    if (!ecrivain.Termine(&erreur)) return -1;
    essai_lexique::InstalleLexique(ecrivain);
    dico.Ouvre(Dico::kRacineDesTables);
    struct Recepteur : RecepteurEntrees {
        void Recoit(const EntreeTrouvee& e) override { position = e.positionSuite; }
        int32_t position = -1;
    } recepteur;
    const std::string forme = "mot";
    dico.ChercheExacte(forme.data(), forme.data() + forme.size(), recepteur);
    return recepteur.position;
}

void BM_InitialiseAvecMorpho(benchmark::State& state)
{
    AnalexBanc analex;
    const int32_t position = InstalleLexiqueBanc(analex.monDico);
    if (position < 0) {
        state.SkipWithError("the bench lexicon could not be written");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        auto* l = new (&analex.monTas) LexieMorpho();
        l->InitialiseAvecMorpho(&analex, 1, position, "mot", 3, 45, '-', (1 << 9) | (21 << 4) | 4, 0);
        benchmark::DoNotOptimize(l);
        if (++n == 1000) {
            n = 0;
            analex.monTas.Vide();
        }
    }
}
BENCHMARK(BM_InitialiseAvecMorpho);

void BM_ConstruisCoocDico64(benchmark::State& state)
{
    using E = EcrivainTablesCooc;
    E e;
    e.Remplis(TablesCooc::kRelations, 100);
    std::vector<E::Record> records;
    for (int i = 0; i < 64; ++i) {
        const uint32_t relations = e.ListeRelations({{1, 0}, {static_cast<uint8_t>(2 + i % 14), 40}});
        records.push_back(E::Entree(relations, static_cast<uint8_t>(i % 8), i % 3 == 0 ? 5 : -1));
    }
    const uint32_t liste = e.ListeRecords(records);
    TablesCoocInstallees installees(e);
    Tas tas(1 << 20, 1 << 20);
    int n = 0;
    for (auto _ : state) {
        CoocDico* d = CoocDico::ConstruisCoocDico(nullptr, &tas, 1, liste, 2, 2419, 0);
        benchmark::DoNotOptimize(d);
        if (++n == 1000) {
            n = 0;
            tas.Vide();
        }
    }
}
BENCHMARK(BM_ConstruisCoocDico64);

void BM_ListeSorte5De100(benchmark::State& state)
{
    EcrivainTablesCooc e;
    std::vector<std::pair<uint16_t, uint32_t>> conditions;
    for (uint32_t i = 0; i < 100; ++i) conditions.push_back({static_cast<uint16_t>(i % 5 == 0 ? 2250 : 2312 + i), i});
    const uint32_t liste = e.ListeSorte5(conditions);
    TablesCoocInstallees installees(e);
    for (auto _ : state) {
        IterCondCooc iter(liste, 5);
        typCondCooc c;
        uint32_t somme = 0;
        while (iter.Suivant(c)) somme += c.monCode + c.maValeur;
        benchmark::DoNotOptimize(somme);
    }
}
BENCHMARK(BM_ListeSorte5De100);

}  // namespace

BENCHMARK_MAIN();
