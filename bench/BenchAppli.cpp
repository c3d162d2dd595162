// The application object: its start-up (the object made, the engine loaded,
// a first correction of the example text until its first sentence is shown
// in a recording window; counter "demarrage_ms", goal at most 1 s), the
// choice of the served corrector among 20 correctors (goal at most 5 µs),
// and the speed calibration's own duration (counter "calibrage_ms").

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CalibreBudgetTemps.h"
#include "app/shell/DDialogue.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/shell/FenModule.h"
#include "bench/FenCorrecteurBanc.h"
#include "bench/PhrasesReference.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "platform/runloop/Boucle.h"
#include "settings/PrefsMacCocoa.h"

namespace {

using Horloge = std::chrono::steady_clock;

// Shared setup of the two application benchmarks. The factories capture `this`, so a Banc must
// stay at one address and outlive the AppliElvorin built from them: both benchmarks declare it
// first, so it is destroyed last, and its directory goes after the application.
struct Banc {
    std::string dossier;
    // Filled in creation order, which the indexing in the 20-corrector benchmark relies on; the
    // vector never deletes the windows.
    std::vector<FenCorrecteurBanc*> fenetres;
    FabriquesAppli fabriques;

    Banc()
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char modele[] = "/tmp/elvorin-banc-appli-XXXXXX";
        if (mkdtemp(modele) != nullptr) dossier = modele;
        // The last argument, 1, replaces any value already set, so code reading these variables
        // gets the temporary directory rather than the user's own. The change holds for the whole
        // process.
        setenv("XDG_DATA_HOME", dossier.c_str(), 1);
        setenv("XDG_CONFIG_HOME", dossier.c_str(), 1);
        DDialogue::InstalleTableAlertes();
        fabriques.prefs = [this] { return new PrefsMacCocoa(kIdentifiantApplication, dossier, dossier); };
        fabriques.fenCorrecteur = [this](CtrlCorrecteur& ctrl) {
            auto* fen = new FenCorrecteurBanc(ctrl);
            ctrl.MetsFenetre(fen);
            fenetres.push_back(fen);
            return static_cast<FenModule*>(fen);
        };
        // Does nothing, so nothing is released through this callback when an application ends.
        fabriques.libereDonneesMoteur = [] {};
    }
    ~Banc() { std::filesystem::remove_all(dossier); }
};

void BM_DemarrageEtPremierePhrase(benchmark::State& etat)
{
    const std::string texte = TexteExemple();
    if (texte.empty()) {
        etat.SkipWithError("exemples/texte.txt absent");
        return;
    }
    Banc banc;
    TexteurMemoire hote(texte);
    double total = 0;
    for (auto _ : etat) {
        const auto t = Horloge::now();
        // The engine's start-up runs once per process: the first iteration
        // holds it, as the application's launch does.
        setenv("ELVORIN_DATA", phrases_reference::DossierDonnees().c_str(), 1);
        auto appli = std::make_unique<AppliElvorin>(banc.fabriques);
        if (!appli->ChargeMoteur()) {
            etat.SkipWithError("lexique absent");
            return;
        }
        appli->InitialiseApresLancement();
        auto* agent = new TexteurPlugin;
        agent->Initialise("Exemple");
        agent->MetsIdentifiant(hote.DonneIdentifiant());
        appli->ExecuteCommande(agent, FenModule::kCorrecteur, 1, 0, 0, false, UniChaine());
        CtrlCorrecteur* ctrl = appli->DonneDernierCorrecteur();
        if (ctrl == nullptr) {
            etat.SkipWithError("no corrector");
            return;
        }
        // Display needs the main loop to turn, so it runs here until the controller counts one
        // sentence; two minutes bound the wait.
        plat::Boucle::Courante().TourneJusqua([ctrl] { return ctrl->DonneNbPhrasesAffichees() > 0; },
                                              std::chrono::minutes(2));
        // The clock stops before closing, so the counter leaves out FermeTout and Termine, which
        // the library's own time includes.
        total += std::chrono::duration<double>(Horloge::now() - t).count();
        appli->FermeTout(nullptr);
        appli->Termine();
        // The next round must not find this round's window pointers.
        banc.fenetres.clear();
    }
    // Seconds to a mean in milliseconds: 0.8 s over 1 iteration gives 800.
    etat.counters["demarrage_ms"] = 1000 * total / static_cast<double>(etat.iterations());
}
// Must stay registered before the 20-corrector benchmark, which also loads the engine: run second,
// this one would miss the cold load. Real time counts the waiting in the loop, which CPU time
// would leave out.
BENCHMARK(BM_DemarrageEtPremierePhrase)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChoisisCorrecteurCourant20(benchmark::State& etat)
{
    Banc banc;
    setenv("ELVORIN_DATA", phrases_reference::DossierDonnees().c_str(), 1);
    auto appli = std::make_unique<AppliElvorin>(banc.fabriques);
    if (!appli->ChargeMoteur()) {
        etat.SkipWithError("lexique absent");
        return;
    }
    appli->DonnePrefs()->multiCorr = 1;
    appli->InitialiseApresLancement();
    // 20 documents of many sentences: without the main loop nothing is
    // shown, so each corrector keeps work.
    std::string texte;
    for (int i = 0; i < 200; ++i) texte += "Le chat numéro " + std::to_string(i) + " dort dans le jardin. ";
    // Held by pointer so that each host keeps its address while the vector grows.
    std::vector<std::unique_ptr<TexteurMemoire>> hotes;
    for (int i = 0; i < 20; ++i) {
        hotes.push_back(std::make_unique<TexteurMemoire>(texte));
        auto* agent = new TexteurPlugin;
        agent->Initialise("Document");
        agent->MetsIdentifiant(hotes.back()->DonneIdentifiant());
        appli->ExecuteCommande(agent, FenModule::kCorrecteur, 1, 0, 0, false, UniChaine());
    }
    // With fewer correctors the list would be shorter and the time would look better than it is.
    if (appli->DonneNbCorrecteurs() != 20) {
        etat.SkipWithError("20 correctors not made");
        return;
    }
    // The main window is the last but one: the whole list is looked at.
    banc.fenetres[18]->principale = true;
    // The main loop never turns here, so each call meets the same 20 correctors.
    for (auto _ : etat) appli->ChoisisCorrecteurCourant();
    etat.counters["correcteurs"] = appli->DonneNbCorrecteurs();
    appli->FermeTout(nullptr);
    appli->Termine();
}
BENCHMARK(BM_ChoisisCorrecteurCourant20)->Unit(benchmark::kMicrosecond);

void BM_CalibreVitesse(benchmark::State& etat)
{
    // The calibration's two global budgets are saved here and put back after the loop, so that a
    // benchmark run later in the process finds them unchanged.
    const std::int32_t actuel = gTempsMaxParPhrase.load();
    const std::int32_t defaut = gTempsMaxParPhraseParDefaut.load();
    double total = 0;
    std::uint32_t facteur = 0;
    for (auto _ : etat) {
        const auto t = Horloge::now();
        // Overwritten on each pass: the "facteur" counter shows the last run's value, while
        // "calibrage_ms" is a mean over the runs.
        facteur = CalibreVitesse();
        total += std::chrono::duration<double>(Horloge::now() - t).count();
    }
    gTempsMaxParPhrase.store(actuel);
    gTempsMaxParPhraseParDefaut.store(defaut);
    etat.counters["calibrage_ms"] = 1000 * total / static_cast<double>(etat.iterations());
    etat.counters["facteur"] = facteur;
}
BENCHMARK(BM_CalibreVitesse)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Defines main, so it has to stand outside the anonymous namespace.
BENCHMARK_MAIN();
