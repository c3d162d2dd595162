// The consultation history of the dictionaries window, on a full history of
// 30 states:
// - one consultation's round (archiving suspended, the display changed,
//   archiving resumed, so that the display set aside enters the history and
//   the oldest state goes), with a source that makes a state of the display
//   at each request; goal: at most 2 µs;
// - the search of the earlier state of a work for the same word, walking
//   the 30 states; goal: at most 1 µs (while archiving, the source makes
//   the reference state: measured too).
// The peer in the same run is the making and deleting of the states one
// round takes (two states of the display), which bounds what the history
// adds.

#include <benchmark/benchmark.h>

#include <string>

#include "dictionaries/window/CtrlEtats.h"
#include "dictionaries/window/EtatAbstrait.h"
#include "dictionaries/window/SourceEtats.h"

namespace {

// A display alternating between two words of one work.
class SourceBanc : public SourceEtats {
public:
    EtatAbstrait* DonneEtatCourant() override
    {
        auto* etat = new EtatAbstrait;
        etat->monTypeDictionnaire = TexoDefs::kDefinitions;
        etat->monMot = monMot;
        etat->monTexte = monMot;
        etat->MetsMotResultat(&maFiche);
        return etat;
    }
    void SupprimeEtatCourant() override {}
    void Change() { monMot = (++n % 2 == 0) ? kMaison : kChateau; }

    const UniChaine kMaison{"maison", UniChaine::kCodageUTF8};
    const UniChaine kChateau{"château", UniChaine::kCodageUTF8};
    UniChaine monMot = kMaison;
    InterfaceAnalexAbs::MotResultat maFiche;
    int n = 0;
};

void BM_TourDeConsultation(benchmark::State& state)
{
    SourceBanc source;
    CtrlEtats historique(&source);
    for (int i = 0; i < 40; ++i) {
        historique.MetsArchivageActif(false);
        source.Change();
        historique.MetsArchivageActif(true);
    }
    for (auto _ : state) {
        historique.MetsArchivageActif(false);
        source.Change();
        benchmark::DoNotOptimize(historique.MetsArchivageActif(true));
    }
    if (historique.DonneNbEtats() != CtrlEtats::kNbEtatsMax) state.SkipWithError("the history is not full");
}
BENCHMARK(BM_TourDeConsultation);

void BM_EtatsDUnTour(benchmark::State& state)
{
    SourceBanc source;
    for (auto _ : state) {
        EtatAbstrait* a = source.DonneEtatCourant();
        source.Change();
        EtatAbstrait* b = source.DonneEtatCourant();
        benchmark::DoNotOptimize(a->EstDifferent(*b));
        delete a;
        delete b;
    }
}
BENCHMARK(BM_EtatsDUnTour);

// 30 states of the same word on works other than the one searched.
void RemplisTrenteEtats(CtrlEtats& historique, const UniChaine& mot)
{
    for (int i = 0; i < 30; ++i) {
        auto* etat = new EtatAbstrait;
        etat->monTypeDictionnaire = i % 2 == 0 ? TexoDefs::kDefinitions : TexoDefs::kSynonymes;
        etat->monMot = mot;
        historique.AjouteEtat(etat);
    }
}

void BM_ChercheParmiTrenteEtats(benchmark::State& state)
{
    SourceBanc source;
    CtrlEtats historique(&source);
    RemplisTrenteEtats(historique, source.kMaison);
    // The reference is the display set aside: no state made per search.
    historique.MetsArchivageActif(false);
    for (auto _ : state) benchmark::DoNotOptimize(historique.CherchePrecedentPourOuvrage(TexoDefs::kConjugaison));
    if (historique.DonneNbEtats() != 30) state.SkipWithError("not 30 states");
}
BENCHMARK(BM_ChercheParmiTrenteEtats);

// The same while archiving: the reference is a state the source makes.
void BM_ChercheParmiTrenteEtatsAvecSource(benchmark::State& state)
{
    SourceBanc source;
    CtrlEtats historique(&source);
    RemplisTrenteEtats(historique, source.kMaison);
    for (auto _ : state) benchmark::DoNotOptimize(historique.CherchePrecedentPourOuvrage(TexoDefs::kConjugaison));
}
BENCHMARK(BM_ChercheParmiTrenteEtatsAvecSource);

}  // namespace

BENCHMARK_MAIN();
