// The corrector on a document of this process: 400 sentences of the French
// Debian Reference read through the host agent, analysed by 8 workers and
// shown through the recording window, against the window-less controller's
// CorrigeTexte on the same text in the same run (counter "ratio"); and, per
// shown sentence, its styled text, its underlines and its rows given to a
// window again (counters "mediane_us" and "p99_us"); and, with the current
// detection in sentence 200, the enabled commands worked out and the next
// detection searched across 100 sentences without one to visit; and, over
// the 400 shown sentences, the free search of a common word, the choice of
// a prism with its full refresh, and the quick settings applied again
// (counters "mediane_ms" and "p99_ms").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "base/containers/ListeD.h"
#include "base/text/UniChaine.h"
#include "bench/CorrecteurBanc.h"
#include "bench/PhrasesMoteur.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Processeurs.h"
#include "tests/app/corrector/FenCorrecteurEnregistreuse.h"

namespace {

using namespace correcteur_banc;

using Horloge = std::chrono::steady_clock;

// A corrector over the whole text in a host of this process; the host and
// its agent live as long as this record.
struct CorrecteurSurTexte {
    std::optional<TexteurMemoire> hote;
    TexteurPlugin agent;
    CtrlCorrecteur* ctrl = nullptr;
};

// Opens the corrector once at least `minAffiches` sentences are shown;
// false, the bench told why, when it cannot.
bool OuvreCorrecteur(benchmark::State& etat, CorrecteurSurTexte& c, std::int32_t minAffiches = 0)
{
    const std::string utf8 = TexteHote(etat);
    if (utf8.empty()) return false;
    c.hote.emplace(utf8);
    c.agent.MetsIdentifiant(c.hote->DonneIdentifiant());
    c.ctrl = Corrige(c.agent);
    if (c.ctrl == nullptr) {
        etat.SkipWithError("attachment failed");
        return false;
    }
    if (c.ctrl->monNbAffichages < minAffiches) {
        etat.SkipWithError(("fewer than " + std::to_string(minAffiches) + " sentences shown").c_str());
        c.ctrl->FermeCorrecteur(false);
        c.ctrl = nullptr;
        return false;
    }
    return true;
}

// The position at the start of sentence 200, as a current detection.
void PlaceSurPhrase200(CtrlCorrecteur* ctrl)
{
    ctrl->DeselectionneDetection();
    ctrl->DeplaceCourant(200 - ctrl->monIndexAffichage);
    ctrl->jAiUneDetectionCourante = true;
    ctrl->monJetonCourant = 0;
}

void BM_CorrecteurContreCorrigeTexte(benchmark::State& etat)
{
    const std::string utf8 = TexteHote(etat);
    if (utf8.empty()) return;
    std::string erreur;
    const std::string& texte = TexteMacRoman(erreur);
    TexteurMemoire hote(utf8);
    double correcteur = 0;
    double simple = 0;
    std::int64_t phrases = 0;
    bool premier = true;
    for (auto _ : etat) {
        // The two in turn, the first one alternating, so that neither gets
        // the warmer caches.
        for (int k = 0; k < 2; ++k) {
            if ((k == 0) == premier) {
                CtrlCorrSimple simpleCtrl;
                const auto t = Horloge::now();
                phrases = simpleCtrl.CorrigeTexte(texte.c_str());
                simple += std::chrono::duration<double>(Horloge::now() - t).count();
            } else {
                TexteurPlugin agent;
                agent.Initialise("Référence");
                agent.MetsIdentifiant(hote.DonneIdentifiant());
                const auto t = Horloge::now();
                CtrlCorrecteur* ctrl = Corrige(agent);
                correcteur += std::chrono::duration<double>(Horloge::now() - t).count();
                if (ctrl == nullptr) {
                    etat.SkipWithError("attachment failed");
                    return;
                }
                ctrl->FermeCorrecteur(false);
            }
        }
        premier = !premier;
    }
    etat.counters["ratio"] = simple > 0 ? correcteur / simple : 0;
    etat.counters["correcteur_ms"] = 1000 * correcteur / static_cast<double>(etat.iterations());
    etat.counters["corrige_texte_ms"] = 1000 * simple / static_cast<double>(etat.iterations());
    etat.counters["cellules"] = static_cast<double>(phrases);
}
BENCHMARK(BM_CorrecteurContreCorrigeTexte)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StylesSoulignesRangeesParPhrase(benchmark::State& etat)
{
    CorrecteurSurTexte correcteur;
    if (!OuvreCorrecteur(etat, correcteur)) return;
    CtrlCorrecteur* ctrl = correcteur.ctrl;
    std::vector<double> durees;
    for (auto _ : etat) {
        // A new window takes every shown sentence again.
        delete ctrl->maFenetre;
        ctrl->maFenetre = new fen_essai::FenCorrecteurEnregistreuse;
        for (const Cellule* c = ctrl->mesAffichages->Debut; c != nullptr; c = c->suivant) {
            auto* a = static_cast<Affichage*>(c->donnee);
            const auto t = Horloge::now();
            a->StyleTexte();
            std::vector<Souligne*> soulignes;
            a->CollecteSoulignes(soulignes);
            ctrl->maFenetre->AjouteDetectionsDansListe(soulignes, true, nullptr);
            durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - t).count());
        }
    }
    ctrl->FermeCorrecteur(false);
    NoteDurees(etat, durees);
    etat.counters["phrases"] = static_cast<double>(durees.size());
}
BENCHMARK(BM_StylesSoulignesRangeesParPhrase)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The corrector over the whole text, its current detection the first one of
// sentence 200 (or after); null when it cannot be made.
CtrlCorrecteur* CorrecteurSur200(benchmark::State& etat, CorrecteurSurTexte& correcteur)
{
    if (!OuvreCorrecteur(etat, correcteur, 300)) return nullptr;
    CtrlCorrecteur* ctrl = correcteur.ctrl;
    PlaceSurPhrase200(ctrl);
    std::int32_t deplacement = 0;
    std::int16_t jeton = 0;
    bool dePhrase = false;
    if (ctrl->DetectionSuivante(&deplacement, &jeton, &dePhrase, 0))
        ctrl->AllerADetection(deplacement, jeton, dePhrase);
    return ctrl;
}

void BM_CalculeCommandes(benchmark::State& etat)
{
    CorrecteurSurTexte correcteur;
    CtrlCorrecteur* ctrl = CorrecteurSur200(etat, correcteur);
    if (ctrl == nullptr) return;
    std::vector<double> durees;
    for (auto _ : etat) {
        const auto t = Horloge::now();
        ctrl->CalculeCommandes();
        durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - t).count());
    }
    etat.counters["phrase"] = ctrl->monIndexAffichage;
    etat.counters["masque"] = ctrl->mesCommandesActives;
    ctrl->FermeCorrecteur(false);
    NoteDurees(etat, durees);
}
BENCHMARK(BM_CalculeCommandes)->Iterations(5000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The next detection searched from sentence 200 across 100 sentences whose
// underlines are all passed over (ignored).
void BM_DetectionSuivanteSurCentPhrases(benchmark::State& etat)
{
    CorrecteurSurTexte correcteur;
    if (!OuvreCorrecteur(etat, correcteur, 301)) return;
    CtrlCorrecteur* ctrl = correcteur.ctrl;
    // Sentences 200 to 300 keep no underline to visit.
    int i = 0;
    for (const Cellule* c = ctrl->mesAffichages->Debut; c != nullptr; c = c->suivant, ++i) {
        if (i < 200 || i > 300) continue;
        std::vector<Souligne*> soulignes;
        static_cast<Affichage*>(c->donnee)->CollecteSoulignes(soulignes);
        for (Souligne* s : soulignes) s->MetsEtat(1);
    }
    PlaceSurPhrase200(ctrl);
    std::vector<double> durees;
    std::int32_t deplacement = 0;
    for (auto _ : etat) {
        std::int16_t jeton = 0;
        bool dePhrase = false;
        const auto t = Horloge::now();
        const bool trouve = ctrl->DetectionSuivante(&deplacement, &jeton, &dePhrase, 0);
        durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - t).count());
        benchmark::DoNotOptimize(trouve);
    }
    etat.counters["deplacement"] = deplacement;
    ctrl->FermeCorrecteur(false);
    NoteDurees(etat, durees);
}
BENCHMARK(BM_DetectionSuivanteSurCentPhrases)->Iterations(5000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The median and the 99th percentile of durations in milliseconds.
void NoteDureesMs(benchmark::State& etat, std::vector<double>& durees)
{
    std::sort(durees.begin(), durees.end());
    if (durees.empty()) return;
    etat.counters["mediane_ms"] = durees[durees.size() / 2];
    etat.counters["p99_ms"] = durees[std::min(durees.size() - 1, durees.size() * 99 / 100)];
}

// One operation of the prism filter timed on the corrector of the 400
// sentences, each run after `prepare`.
template <typename Prepare, typename Operation>
void MesurePrismes(benchmark::State& etat, Prepare prepare, Operation operation)
{
    CorrecteurSurTexte correcteur;
    if (!OuvreCorrecteur(etat, correcteur, 400)) return;
    CtrlCorrecteur* ctrl = correcteur.ctrl;
    std::vector<double> durees;
    for (auto _ : etat) {
        prepare(ctrl);
        const auto t = Horloge::now();
        operation(ctrl);
        durees.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - t).count());
    }
    etat.counters["phrases"] = ctrl->monNbAffichages;
    ctrl->FermeCorrecteur(false);
    NoteDureesMs(etat, durees);
}

void BM_RechercheLibreMotCourant(benchmark::State& etat)
{
    std::int64_t formes = 0;
    MesurePrismes(
        etat,
        [](CtrlCorrecteur* ctrl) { ctrl->ChoisisPrisme(CtrlCorrecteur::kPrismeRechercheLibre, false, false, false); },
        [&formes](CtrlCorrecteur* ctrl) {
            ctrl->EffectueRecherche(UniChaine("fichier", UniChaine::kCodageUTF8));
            formes = ctrl->mesFormesRecherche->Grandeur;
        });
    etat.counters["formes"] = static_cast<double>(formes);
}
BENCHMARK(BM_RechercheLibreMotCourant)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChoisisPrismeRafraichi(benchmark::State& etat)
{
    bool pair = false;
    MesurePrismes(
        etat, [](CtrlCorrecteur*) {},
        [&pair](CtrlCorrecteur* ctrl) {
            pair = !pair;
            ctrl->ChoisisPrisme(pair ? 74 : 70, true, false, true);
        });
}
BENCHMARK(BM_ChoisisPrismeRafraichi)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AppliqueModulateurs(benchmark::State& etat)
{
    MesurePrismes(
        etat, [](CtrlCorrecteur*) {}, [](CtrlCorrecteur* ctrl) { ctrl->AppliqueModulateurs(true, true, true); });
}
BENCHMARK(BM_AppliqueModulateurs)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
