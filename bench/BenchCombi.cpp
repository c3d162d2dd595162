// The word-combination data on a generated set of 100,000 records, 20,000
// example sentences and 3,000 lexemes. One lexeme takes part in 5,000
// records. Absolute goals: scoring a pair of that lexeme (EvalueAnalyse)
// takes at most 5 us (median of the repetitions), grouping its 5,000 records
// for the dictionary (DonneCombisDuMot) at most 100 ms, and reading one
// example sentence (LisPhrase) at most 1 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "base/containers/Tas.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"

namespace {

using namespace combi2;
using namespace ecrivain_combi;

constexpr int kNbCombis = 100000;
constexpr int kNbPhrases = 20000;
constexpr uint32_t kLexieFrequente = 1;      // a noun in 5,000 records
constexpr uint32_t kPremierNom = 100;        // 2,000 other nouns
constexpr uint32_t kPremierAdjectif = 3000;  // 1,000 adjectives

struct Jeu {
    std::filesystem::path dossier;
    std::unique_ptr<DonneesCombi> donnees;
    doubles_combi::ServicesMotFactices mots;
    doubles_combi::MotFactice frequent;

    Jeu()
    {
        dossier =
            std::filesystem::temp_directory_path() / ("bench_combi_" + std::to_string(getpid())) / "Combinatoire2";
        std::mt19937 alea(42);
        EcrivainFichiersCombi e;
        e.chaines = {"", "de", "avec", "pour"};
        e.sources.push_back({});
        e.sources[1].sorte = 1;
        e.sources[1].annee = 1950;
        e.combis.reserve(kNbCombis);
        for (int i = 0; i < kNbCombis; ++i) {
            CombiEcrite c;
            c.mantisse = 1 + static_cast<int>(alea() % 127);
            c.exposant = 1 + static_cast<int>(alea() % 3);
            const uint32_t adjectif = kPremierAdjectif + static_cast<uint32_t>(alea() % 1000);
            const bool frequent = i % 20 == 0;
            const uint32_t nom = frequent ? kLexieFrequente : kPremierNom + static_cast<uint32_t>(alea() % 2000);
            c.racine = N(nom, 0);
            c.racine.Lie(R_Combi_Epit, -1, N(adjectif, 1));
            // One record in five has a second adjective.
            if (alea() % 5 == 0)
                c.racine.Lie(R_Combi_Epit, 1, N(kPremierAdjectif + static_cast<uint32_t>(alea() % 1000), 1));
            c.phrases = {static_cast<int32_t>(alea() % kNbPhrases)};
            e.combis.push_back(std::move(c));
        }
        e.IndexeCombis();
        for (int i = 0; i < kNbPhrases; ++i)
            e.phrases.push_back(
                {"Une phrase d'exemple num\x8Ero " + std::to_string(i) + " avec quelques mots de plus.", 1});
        e.Ecris(dossier);
        donnees = std::make_unique<DonneesCombi>(plat::URLFichier::DepuisChemin(dossier.string()));
        frequent.lexie = kLexieFrequente;
        frequent.categorie = 45;
        InstalleServicesMotCombi(&mots);
    }
    ~Jeu()
    {
        InstalleServicesMotCombi(nullptr);
        std::filesystem::remove_all(dossier.parent_path());
    }
};

Jeu& DonneJeu()
{
    static Jeu jeu;
    return jeu;
}

// The frequent noun with one of its adjectives: the pair's lists are
// intersected (5,000 references against about 100) and the common records
// decoded until the match.
void BM_EvalueAnalyse(benchmark::State& etat)
{
    Jeu& j = DonneJeu();
    std::vector<RefCombi> refs;
    const auto entree = j.donnees->DonneEntreeLexie(0, kLexieFrequente);
    j.donnees->DonneCombisLexie(*entree, refs, 2);
    std::vector<uint32_t> adjectifs;
    for (size_t i = 0; i < refs.size() && adjectifs.size() < 64; i += 70) {
        auto c = j.donnees->LisCombi(nullptr, refs[i].noCombi, kModeAnalyse);
        if (c && c->maRacine->mesLiens.size() == 1) adjectifs.push_back(c->maRacine->mesLiens[0]->monNoeud->maLexie);
    }
    size_t i = 0;
    int trouves = 0;
    for (auto _ : etat) {
        CombiAnalyse a;
        a.lexie1 = kLexieFrequente;
        a.categorie1 = 45;
        a.lexie2 = adjectifs[i++ % adjectifs.size()];
        a.categorie2 = 51;
        a.fonction = 137;
        j.donnees->EvalueAnalyse(a);
        trouves += a.score > 0;
        benchmark::DoNotOptimize(a.score);
    }
    etat.counters["trouves"] = static_cast<double>(trouves) / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_EvalueAnalyse)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_DonneCombisDuMot(benchmark::State& etat)
{
    Jeu& j = DonneJeu();
    Tas tas(1 << 16, 1 << 16);
    for (auto _ : etat) {
        ResultatCombisMot r;
        float meilleur = 0;
        j.donnees->DonneCombisDuMot(nullptr, r, &tas, doubles_combi::VersMot(&j.frequent), &meilleur);
        etat.counters["enregistrements"] = static_cast<double>(r.combis.size());
        benchmark::DoNotOptimize(r.sens.size());
    }
}
BENCHMARK(BM_DonneCombisDuMot)->Unit(benchmark::kMillisecond);

void BM_LisPhrase(benchmark::State& etat)
{
    Jeu& j = DonneJeu();
    std::mt19937 alea(7);
    for (auto _ : etat) {
        CitationCombi c;
        const bool lu = j.donnees->LisPhrase(static_cast<int32_t>(alea() % kNbPhrases), c);
        benchmark::DoNotOptimize(lu);
    }
}
BENCHMARK(BM_LisPhrase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
