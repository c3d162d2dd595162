// The application delegate's event entry: the return of a connector's
// correction request, its reply sent (goal at most 100 µs), and, the engine
// loaded, the time from that request to the first sentence of the example
// text shown in a recording corrector window (counter "premiere_phrase_ms",
// goal at most 500 ms).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "app/shell/FenModule.h"
#include "bench/FenCorrecteurBanc.h"
#include "bench/PhrasesReference.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/runloop/Boucle.h"
#include "settings/PrefsMacCocoa.h"

namespace {

using Horloge = std::chrono::steady_clock;

// Timers that drop what they are given: the requests are read, never
// served, while the handler's return is measured.
class MinuteurSansSuite final : public plat::ui::Minuteur {
public:
    // The callback is dropped, yet the caller still gets a fresh id, the first one being 1.
    Id Programme(std::chrono::steady_clock::duration, std::function<void()>) override { return ++monId; }
    void Annule(Id) override {}
    Id monId = 0;
};

// Settings, factories and system hooks for a CtrlApp that runs without a user's own files. It must
// be built before the controller and outlive it, and it must stay at one address because the
// preferences factory captures this.
struct Banc {
    std::string dossier;
    FabriquesAppli fabriques;
    CtrlApp::Systeme systeme;

    Banc()
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char modele[] = "/tmp/elvorin-banc-ctrlapp-XXXXXX";
        if (mkdtemp(modele) != nullptr) dossier = modele;
        // The final 1 replaces a value already set. The second benchmark thus gets its own folder,
        // not the one removed with the first benchmark's Banc.
        setenv("XDG_DATA_HOME", dossier.c_str(), 1);
        setenv("XDG_CONFIG_HOME", dossier.c_str(), 1);
        setenv("ELVORIN_DATA", phrases_reference::DossierDonnees().c_str(), 1);
        DDialogue::InstalleTableAlertes();
        fabriques.prefs = [this] { return new PrefsMacCocoa(kIdentifiantApplication, dossier, dossier); };
        // The window is attached to its controller before it is handed back, so both sides refer
        // to the same one.
        fabriques.fenCorrecteur = [](CtrlCorrecteur& ctrl) {
            auto* fen = new FenCorrecteurBanc(ctrl);
            ctrl.MetsFenetre(fen);
            return static_cast<FenModule*>(fen);
        };
        fabriques.libereDonneesMoteur = [] {};
        // The loading runs inline, finished by the time this hook returns.
        systeme.splash = [](const std::function<void()>& chargement) { chargement(); };
        systeme.existe = [](const std::string&) { return false; };
        systeme.ouvreDocumentInterne = [](const std::string&) {};
        systeme.documentationVisible = [](const std::string&) { return false; };
    }
    ~Banc() { std::filesystem::remove_all(dossier); }
};

// The event is addressed to the current process, so the CtrlApp of the benchmark answers it. It
// carries the host's identifier and not its text, so the host must stay alive while the request is
// served.
AppleEvent Requete(const TexteurMemoire& hote)
{
    AEDesc cible;
    UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
    AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, plat::CodeQuatreCar("Corr"), cible);
    e.MetsParametre(plat::CodeQuatreCar("txtr"), AEDesc::Texte(plat::typeChar, hote.DonneIdentifiant()));
    e.MetsParametre(plat::CodeQuatreCar("titr"), AEDesc::Texte(plat::typeChar, "Exemple"));
    e.MetsParametre(plat::CodeQuatreCar("Vers"), AEDesc::Entier32(300));
    return e;
}

void BM_RetourGestionnaireCorr(benchmark::State& etat)
{
    Banc banc;
    auto minuteur = std::make_shared<MinuteurSansSuite>();
    // The silent timers go in before the controller exists. The inner block destroys the
    // controller before the former timers are put back, so nothing it schedules reaches them.
    auto ancien = plat::ui::Minuteur::Installe(minuteur);
    {
        CtrlApp ctrl(banc.systeme, banc.fabriques);
        ctrl.AwakeFromNib();
        ctrl.ApplicationWillFinishLaunching();
        TexteurMemoire hote(std::string("Le chat dort."));
        const AppleEvent requete = Requete(hote);
        for (auto _ : etat) {
            AppleEvent reponse;
            // Waiting for the reply makes the send return only after the handler has answered, so
            // the loop times the full round trip.
            benchmark::DoNotOptimize(plat::EnvoiAE::Envoie(
                requete, &reponse, plat::kAEWaitReply | plat::kAENeverInteract, plat::kAEDefaultTimeout));
        }
    }
    plat::ui::Minuteur::Installe(ancien);
}
BENCHMARK(BM_RetourGestionnaireCorr)->Unit(benchmark::kMicrosecond);

void BM_CorrJusquaPremierePhrase(benchmark::State& etat)
{
    const std::string texte = TexteExemple();
    if (texte.empty()) {
        etat.SkipWithError("exemples/texte.txt absent");
        return;
    }
    Banc banc;
    CtrlApp ctrl(banc.systeme, banc.fabriques);
    ctrl.Lance();
    AppliElvorin* appli = ctrl.DonneAppli();
    // Without a loaded engine no sentence could be shown, and the wait below would last its full
    // two minutes.
    if (appli == nullptr || !appli->EstMoteurCharge()) {
        etat.SkipWithError("lexique absent");
        return;
    }
    double total = 0;
    for (auto _ : etat) {
        // The host is made before the clock starts and lives to the end of the iteration, past
        // FermeTout.
        TexteurMemoire hote(texte);
        const auto t = Horloge::now();
        AppleEvent reponse;
        plat::EnvoiAE::Envoie(Requete(hote), &reponse, plat::kAEWaitReply | plat::kAENeverInteract,
                              plat::kAEDefaultTimeout);
        // The reply comes before the correction is done, so the run loop has to turn for the work
        // to go on. The corrector is asked for again at each check, as it is null until one is
        // made.
        plat::Boucle::Courante().TourneJusqua(
            [appli] {
                CtrlCorrecteur* c = appli->DonneDernierCorrecteur();
                return c != nullptr && c->DonneNbPhrasesAffichees() > 0;
            },
            std::chrono::minutes(2));
        total += std::chrono::duration<double>(Horloge::now() - t).count();
        // Closing here keeps the next wait from being met at once by sentences this corrector has
        // already shown.
        appli->FermeTout(nullptr);
    }
    // A mean: 6 s over the 20 iterations gives 300 ms, within the goal.
    etat.counters["premiere_phrase_ms"] = 1000 * total / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_CorrJusquaPremierePhrase)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
