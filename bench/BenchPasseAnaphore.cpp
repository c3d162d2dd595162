// The anaphora pass, with absolute goals (no peer exists):
// - over the sentences of the French Debian Reference of at most 40 tokens
//   on the compiled lexicon, the time spent in the pass's two walks (the
//   collection of antecedents and the resolution) is at most 20 % of the
//   rest of the analysis of the same sentences, in the same run
//   (`passe_sur_analyse`); skipped without the text or the lexicon;
// - the scored search of a plural pronoun among 100 candidates of its
//   sentence that can all be coordinated two by two (4,950 pairs, of which
//   the search makes at most kMaxCandidatsCoordonnes) takes at most 2 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/CellulesReference.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/anaphore/PasseAnaphore.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/Mot_AvecMorpho.h"

namespace {

using Horloge = std::chrono::steady_clock;

// Time spent in the pass's entries on this thread.
thread_local double tTempsPasse = 0;

void RecenseMesure(const typCadreNoeud* cadre, Liste* liste, CellulePhrase* cellule)
{
    const auto debut = Horloge::now();
    RecenseAntecedentCadre(cadre, liste, cellule);
    tTempsPasse += std::chrono::duration<double, std::micro>(Horloge::now() - debut).count();
}

void ResoutMesure(SArbre* noeud, const typCadreNoeud* cadre, bool confiance, EnregistrementAntecedents* contexte)
{
    const auto debut = Horloge::now();
    ResoutAntecedentsCadre(noeud, cadre, confiance, contexte);
    tTempsPasse += std::chrono::duration<double, std::micro>(Horloge::now() - debut).count();
}

void BM_PasseSurPhrasesReference(benchmark::State& etat)
{
    cellules_reference::Banc& banc = cellules_reference::DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    InstallePredicats();
    InitialiseReglesPhrase();
    const PassesPhrase* installees = &DonnePassesPhrase();
    static PassesPhrase mesurees;
    mesurees = *installees;
    mesurees.recenseAntecedent = RecenseMesure;
    mesurees.resoutAntecedents = ResoutMesure;
    InstallePassesPhrase(&mesurees);
    Analyseur a;
    a.Initialise();
    double total = 0;
    tTempsPasse = 0;
    std::size_t i = 0;
    for (auto _ : etat) {
        const auto debut = Horloge::now();
        a.CorrigePhrase(nullptr, banc.cellules[i].get(), IterListe(nullptr));
        a.TerminePhrase();
        total += std::chrono::duration<double, std::micro>(Horloge::now() - debut).count();
        if (++i == banc.cellules.size()) i = 0;
    }
    InstallePassesPhrase(installees);
    const double reste = total - tTempsPasse;
    etat.counters["passe_us"] = benchmark::Counter(tTempsPasse, benchmark::Counter::kAvgIterations);
    etat.counters["analyse_us"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    etat.counters["passe_sur_analyse"] = reste > 0 ? tTempsPasse / reste : 0;
    if (reste > 0 && tTempsPasse / reste > 0.2) etat.SkipWithError("pass above 20 % of the analysis");
}
BENCHMARK(BM_PasseSurPhrasesReference)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// 100 nouns of one token each, then a plural subject pronoun and its verb.
struct CentCandidats {
    static constexpr int kNb = 100;
    Tas tas{65536, 65536};
    Liste descriptions;
    std::vector<MaillonParcours> liens;

    CentCandidats()
    {
        for (int i = 0; i < kNb; ++i) {
            auto* mot = new (&tas) Mot_AvecMorpho();
            mot->MetsCategorie(45);
            mot->MetsDebut(i);
            mot->MetsFin(i + 1);
            mot->MetsPoids(128);
            mot->MetsGenreCourant(1);
            mot->MetsNombreBrut(1);
            auto* noeud = new (&tas) SArbre(mot, &tas);
            // Bit 28: a determined referent, which lets two of them be
            // coordinated.
            auto* a = new Antecedent(uint64_t{1} << 28, 45, 1000 + static_cast<uint32_t>(i), 1, 1, 4, nullptr, "nom",
                                     noeud, nullptr, 0);
            a->debut = i;
            a->fin = i + 1;
            a->position = static_cast<uint32_t>(i);
            a->scoreBase = 5;
            descriptions.AjouteFin(a);
        }
        auto* pronom = new (&tas) Mot_AvecMorpho();
        pronom->MetsCategorie(113);
        pronom->MetsDebut(kNb);
        pronom->MetsFin(kNb + 1);
        pronom->MetsPoids(128);
        pronom->MetsGenreCourant(1);
        pronom->MetsNombreBrut(2);
        pronom->MetsPersonnesCourantes(4);
        auto* verbe = new (&tas) Mot_AvecMorpho();
        verbe->MetsCategorie(151);
        verbe->MetsDebut(kNb + 1);
        verbe->MetsFin(kNb + 2);
        verbe->MetsPoids(128);
        SArbre* n = new (&tas) SArbre(pronom, &tas);
        SArbre* v = new (&tas) SArbre(verbe, &tas);
        v->AjouteFilsEnTete(n, 270, &tas, 1, 0);
        liens.reserve(2);
        liens.push_back({nullptr, v, 0, 0});
        liens.push_back({&liens.back(), n, 270, 0x800});
    }
    ~CentCandidats() { VideAntecedents(&descriptions); }
};

void BM_CentCandidats(benchmark::State& etat)
{
    InstallePredicats();
    CentCandidats banc;
    Analyseur a;
    a.Initialise();
    const Analyseur::Courant courant(&a);
    a.MetsAntecedentsPhrase(&banc.descriptions);
    int64_t faits = 0;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(ChercheAntecedent(&banc.liens.back(), false, nullptr, false, false));
        faits = a.DonneAnaphores()->Grandeur;
        VideAnaphores(a.DonneAnaphores());
        a.DonneTas()->Vide();
    }
    a.MetsAntecedentsPhrase(nullptr);
    // The candidates and the coordinated pairs made by the last search.
    etat.counters["candidats_faits"] = static_cast<double>(faits);
}
BENCHMARK(BM_CentCandidats)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
