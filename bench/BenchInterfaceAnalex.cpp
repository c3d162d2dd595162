// The dictionary query interface on the compiled lexicon. Prints at the end:
//   - constructing an interface (goal: at most 2 us);
//   - the lookup of a typed word (goal: at most 20 us);
//   - the readings of «porte» (goal: at most 30 us);
//   - a proposal request for «mai» to its delivery on the run loop (goal:
//     at most 15 ms), against a plain scan of the forms beginning
//     with «mai» ranked by the same comparator (the ratio printed).
// Without the compiled lexicon the benchmarks are skipped.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "base/threads/DFil.h"
#include "bench/RapportRatio.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/RechercheDicoZaduzodu.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"
#include "platform/runloop/Boucle.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

using namespace std::chrono_literals;

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// The lexicon set up once, with no personal dictionary of whoever runs it.
bool Pret()
{
    static outils_fichiers::DossierTemporaire dossier;
    static outils_fichiers::VariableTemporaire xdg("XDG_DATA_HOME", dossier.Chemin().c_str());
    static const bool pret = [] {
        bdx::DFil::InitialiseFilCourant();
        MetsDossierLexique(ELVORIN_DONNEES_BANC);
        try {
            InitialiseTablesHuff();
        } catch (...) {
            return false;
        }
        ChargeTableLexiesConnuesInstallee();
        Analex::InstalleConstructeurMotsEternelsDepuisTable();
        DicoUsagerDisque::Installe();
        InterfaceAnalex essai;
        return essai.DonneAnalex() != nullptr;
    }();
    return pret;
}

void BM_Construction(benchmark::State& state)
{
    for (auto _ : state) {
        InterfaceAnalex interface;
        benchmark::DoNotOptimize(&interface);
    }
}
BENCHMARK(BM_Construction)->Unit(benchmark::kMicrosecond);

void BM_ChercheMotResultat(benchmark::State& state)
{
    if (!Pret()) return state.SkipWithError("no compiled lexicon");
    InterfaceAnalex interface;
    const UniChaine chat = U("Chat");
    for (auto _ : state) {
        UniChaine t = chat;
        std::unique_ptr<InterfaceAnalex::MotResultat> r(interface.ChercheMotResultat(t, true));
        benchmark::DoNotOptimize(r->noMot);
    }
}
BENCHMARK(BM_ChercheMotResultat)->Unit(benchmark::kMicrosecond);

void BM_DonneListeFormesPorte(benchmark::State& state)
{
    if (!Pret()) return state.SkipWithError("no compiled lexicon");
    InterfaceAnalex interface;
    const UniChaine porte = U("porte");
    for (auto _ : state) {
        int sautes = 0, conjugable = 0;
        auto l = interface.DonneListeFormes(porte, &sautes, &conjugable, false, false);
        benchmark::DoNotOptimize(l.size());
        for (auto* r : l) delete r;
    }
}
BENCHMARK(BM_DonneListeFormesPorte)->Unit(benchmark::kMicrosecond);

class Compteur : public bdx::ReceveurDonnePropositions {
public:
    void RecoisPropositions(const UniChaine&, bdx::ListePropositions) override { ++n; }
    int n = 0;
};

void BM_PropositionsMai(benchmark::State& state)
{
    if (!Pret()) return state.SkipWithError("no compiled lexicon");
    InterfaceAnalex interface;
    Compteur compteur;
    interface.DonneMessagerPropositions(&compteur);
    const UniChaine mai = U("mai");
    for (auto _ : state) {
        const int avant = compteur.n;
        interface.DemandePropositions(mai, false, 0);
        if (!plat::Boucle::Courante().TourneJusqua([&] { return compteur.n > avant; }, 10s))
            return state.SkipWithError("no delivery");
    }
}
BENCHMARK(BM_PropositionsMai)->Unit(benchmark::kMillisecond);

// The peer: every form beginning with «mai», ranked by the same comparator,
// the best twelve kept.
void BM_ParcoursPrefixeMai(benchmark::State& state)
{
    if (!Pret()) return state.SkipWithError("no compiled lexicon");
    bdx::RechercheDicoZaduzodu liste(UniChemin((std::string(ELVORIN_DONNEES_BANC) + "/Zaduzodu.03.psi").c_str()),
                                     nullptr, 12);
    const UniChaine mai = U("mai");
    for (auto _ : state) {
        bdx::ListeInfoPourFormeDico formes(16);
        liste.ChercheMot(U("mai*"), formes, 0, 0);
        bdx::ListePrioriteFormes meilleurs{bdx::CompareInfoPourFormeDico(mai, 0)};
        for (unsigned long i = 0; i < formes.DonneTaille(); ++i) meilleurs.Insere(formes[i], 12);
        benchmark::DoNotOptimize(meilleurs.DonneNbElements());
    }
}
BENCHMARK(BM_ParcoursPrefixeMai)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    if (const auto t = rapporteur.TempsFonction("BM_Construction"))
        std::printf("Constructing an interface: %.3f us (goal: at most 2)\n", *t);
    if (const auto t = rapporteur.TempsFonction("BM_ChercheMotResultat"))
        std::printf("Typed word «Chat»: %.2f us (goal: at most 20)\n", *t);
    if (const auto t = rapporteur.TempsFonction("BM_DonneListeFormesPorte"))
        std::printf("Readings of «porte»: %.2f us (goal: at most 30)\n", *t);
    const auto p = rapporteur.TempsFonction("BM_PropositionsMai");
    const auto r = rapport_ratio::Ratio(p, rapporteur.TempsFonction("BM_ParcoursPrefixeMai"));
    if (p) std::printf("Proposals «mai», request to delivery: %.2f ms (goal: at most 15)\n", *p);
    if (r) std::printf("  against a ranked scan of the forms beginning with «mai»: proposals / scan %.2f\n", *r);
    return 0;
}
