// The application's corrector window: 400 sentences of the French Debian
// Reference read through the host agent, analysed by 8 workers and shown
// through the window, against the recording window of the tests on the same
// text in the same run (counter "ratio", goal 1.10 or less); the underline
// of each listed record drawn again (counters "mediane_us" and "p99_us",
// goal 2 µs for the median); and one keystroke's round through the text
// view's delegate, the edit handed to the controller (goal 20 µs for the
// median; counter "tour_vue_mediane_us": the whole key through the text
// view, its undo step included).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/window/CorrectionDetectionsView.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "bench/CorrecteurBanc.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Minuteur.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using namespace correcteur_banc;
using Horloge = std::chrono::steady_clock;

// A corrector over the agent's host shown in the application's window, once
// its first analysis has ended; null when the attachment fails.
CtrlCorrecteur* CorrigeDansFenetre(TexteurPlugin& agent)
{
    auto* ctrl = new CtrlCorrecteur;
    ctrl->MetsRetrait([](CtrlCorrecteur* c) {
        if (DonneCtrlCourant() == c) LanceTravail(nullptr);
        delete c;
    });
    auto* fen = new FenCorrecteur(ctrl);
    fen->AmeneAuPremierPlan();
    MetsCtrlCourant(ctrl);
    if (!ctrl->AttacheTexteur(&agent)) return nullptr;
    LanceTravail(ctrl);
    plat::Boucle::Courante().TourneJusqua([ctrl] { return ctrl->DonneNbFinsAnalyse() > 0; }, std::chrono::minutes(5));
    return ctrl;
}

void BM_FenetreContreEnregistreuse(benchmark::State& etat)
{
    const std::string utf8 = TexteHote(etat);
    if (utf8.empty()) return;
    TexteurMemoire hote(utf8);
    double fenetre = 0;
    double enregistreuse = 0;
    bool premier = true;
    for (auto _ : etat) {
        // In turn, the first alternating, so that neither gets the warmer
        // caches.
        for (int k = 0; k < 2; ++k) {
            TexteurPlugin agent;
            agent.Initialise("Référence");
            agent.MetsIdentifiant(hote.DonneIdentifiant());
            const bool application = (k == 0) == premier;
            const auto t = Horloge::now();
            CtrlCorrecteur* ctrl = application ? CorrigeDansFenetre(agent) : Corrige(agent);
            const double d = std::chrono::duration<double>(Horloge::now() - t).count();
            (application ? fenetre : enregistreuse) += d;
            if (ctrl == nullptr) {
                etat.SkipWithError("attachment failed");
                return;
            }
            ctrl->FermeCorrecteur(false);
        }
        premier = !premier;
    }
    etat.counters["ratio"] = enregistreuse > 0 ? fenetre / enregistreuse : 0;
    etat.counters["fenetre_ms"] = 1000 * fenetre / static_cast<double>(etat.iterations());
    etat.counters["enregistreuse_ms"] = 1000 * enregistreuse / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_FenetreContreEnregistreuse)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The corrector over the 400 sentences in the application's window.
struct FenetreOuverte {
    std::optional<TexteurMemoire> hote;
    TexteurPlugin agent;
    CtrlCorrecteur* ctrl = nullptr;
    FenCorrecteur* fen = nullptr;

    bool Ouvre(benchmark::State& etat)
    {
        const std::string utf8 = TexteHote(etat);
        if (utf8.empty()) return false;
        hote.emplace(utf8);
        agent.Initialise("Référence");
        agent.MetsIdentifiant(hote->DonneIdentifiant());
        ctrl = CorrigeDansFenetre(agent);
        if (ctrl == nullptr) {
            etat.SkipWithError("attachment failed");
            return false;
        }
        fen = dynamic_cast<FenCorrecteur*>(ctrl->DonneFenetre());
        return fen != nullptr;
    }
    ~FenetreOuverte()
    {
        if (ctrl != nullptr) ctrl->FermeCorrecteur(false);
    }
};

void BM_EnleveSoulignementParEnregistrement(benchmark::State& etat)
{
    FenetreOuverte f;
    if (!f.Ouvre(etat)) return;
    struct Place {
        Souligne* souligne;
        std::int32_t debut, fin;
    };
    std::vector<Place> places;
    for (Souligne* s : f.fen->DonneControleurCocoa()->correctionDetectionsView()->RangeesVisibles()) {
        std::int32_t d = 0, fin = 0;
        s->DonneAffichage()->DonneDebutFinMot(s->DonneIndex(), d, fin, false);
        if (fin > d) places.push_back(Place{s, d, fin});
    }
    if (places.empty()) {
        etat.SkipWithError("no underline shown");
        return;
    }
    std::vector<double> durees;
    for (auto _ : etat) {
        for (const Place& p : places) {
            const auto t = Horloge::now();
            f.fen->EnleveSoulignement(p.souligne, p.debut, p.fin);
            durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - t).count());
        }
    }
    etat.counters["soulignements"] = static_cast<double>(places.size());
    NoteDurees(etat, durees);
}
BENCHMARK(BM_EnleveSoulignementParEnregistrement)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ToucheParDelegue(benchmark::State& etat)
{
    FenetreOuverte f;
    if (!f.Ouvre(etat)) return;
    // The re-analysis waits on a clock that does not move.
    auto horloge = std::make_shared<testui::MinuteurFactice>();
    std::shared_ptr<plat::ui::Minuteur> ancien = plat::ui::Minuteur::Installe(horloge);
    f.ctrl->monTexteEstModifiable = true;
    FenCorrecteurCocoa* cocoa = f.fen->DonneControleurCocoa();
    DTextView* t = cocoa->textView();
    const std::int32_t position = f.fen->DonneLongueurTexte() / 2;
    std::vector<double> durees;
    std::vector<double> tours;
    std::int32_t tapes = 0;
    for (auto _ : etat) {
        // The delegate's round: asked before the change, told after it
        // (the edit handed to the controller, the timer started again);
        // then the whole round through the text view.
        const std::int32_t p = position + tapes;
        auto debut = Horloge::now();
        const bool accepte = cocoa->shouldChangeTextInRange(p, 0, u"x");
        double d = std::chrono::duration<double, std::micro>(Horloge::now() - debut).count();
        if (accepte) {
            t->replaceCharactersInRange(p, 0, u"x");
            debut = Horloge::now();
            cocoa->textDidChange();
            d += std::chrono::duration<double, std::micro>(Horloge::now() - debut).count();
            ++tapes;
        }
        durees.push_back(d);
        debut = Horloge::now();
        t->MetsSelection(position + tapes, 0);
        t->keyDown(plat::ui::EvenementClavier{"y"});
        tours.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - debut).count());
        ++tapes;
    }
    etat.counters["tapes"] = tapes;
    NoteDurees(etat, durees);
    std::sort(tours.begin(), tours.end());
    if (!tours.empty()) etat.counters["tour_vue_mediane_us"] = tours[tours.size() / 2];
    plat::ui::Minuteur::Installe(ancien);
}
BENCHMARK(BM_ToucheParDelegue)->Iterations(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
