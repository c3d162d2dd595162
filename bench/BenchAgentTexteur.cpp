// The host text agent and the request server: the return of a request's
// handler to the process that sent it (a child process serving 'Dico' as
// the application does, its first step while the event is handled, the
// command on the next turn of its loop; counters "mediane_us" and
// "p99_us", goal 1 ms median); the agent cutting the 400 Debian Reference
// sentences read from the in-memory host against the window-less
// controller's DecoupePhrases on the same text in the same run (counter
// "ratio", goal 1.1 at most); the selected word around a caret (goal 5 µs).

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "bench/CorrecteurBanc.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "connectors/core/UtilAE.h"
#include "engine/words/CellulePhrase.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/runloop/Boucle.h"
#include "tests/hotes/LanceHote.h"

namespace {

using namespace correcteur_banc;
using Horloge = std::chrono::steady_clock;
using plat::CodeQuatreCar;

// The application's side of the child: the commands counted.
class ServicesBanc : public ServicesRequetes {
public:
    // Takes ownership of the agent it is handed and deletes it at once, so a served request leaves
    // no agent behind in the child.
    void ExecuteCommande(AgentTexteur* agent, int, int, const UniChaine&) override
    {
        delete agent;
        ++commandes;
    }
    AgentTexteur* TrouveTexteur(int, const char*, long, const char*) override { return nullptr; }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override {}
    void RequeteDicoVisuel(const std::string&) override {}
    int commandes = 0;
};

// The child: the request handlers of the application on its event port.
[[noreturn]] void ServeurEnfant(int tube)
{
    // The order matters: the services and the handler are in place before the port opens, and the
    // ready byte leaves only after that, so the parent cannot send to a port nobody serves. The
    // lambda holds references to locals of this frame, which stay valid because the loop runs
    // inside it and the function ends only through _exit.
    plat::Boucle& boucle = plat::Boucle::Principale();
    ServicesBanc services;
    ServeurRequetesExternes& serveur = DonneServeurRequetesExternes();
    serveur.MetsServices(&services);
    plat::TableGestionnairesAE::Installe(
        ServeurRequetesExternes::kClasse, CodeQuatreCar("Dico"), [&](const AppleEvent& e, AppleEvent&) {
            serveur.AnalyseRequeteExterne(e.IdEvenement(), e);
            // The zero delay queues the command for a later turn of the loop, so the handler
            // returns first and the time the parent measures leaves the command itself out.
            boucle.ExecuteApres(std::chrono::milliseconds(0), [&serveur] { serveur.SersRequeteExterne(); });
            return plat::noErr;
        });
    // Leaving without the byte closes the pipe's last writer, which the parent sees as an end of
    // file. _exit also skips the exit handlers and the stdio buffers copied from the parent by
    // fork.
    if (!plat::PortEvenementsAE::Ouvre(boucle)) _exit(1);
    const char pret = 'p';
    if (write(tube, &pret, 1) != 1) _exit(1);
    close(tube);
    boucle.Tourne();
    _exit(0);
}

void BM_RetourDuGestionnaire(benchmark::State& etat)
{
    essai::PrepareDossierServices();
    int tube[2];
    if (pipe(tube) != 0) {
        etat.SkipWithError("pipe");
        return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        // The child never comes back from ServeurEnfant, so it cannot fall through into the
        // measuring loop below.
        close(tube[0]);
        ServeurEnfant(tube[1]);
    }
    // The parent must drop its own write end before reading: while it held one, a child that died
    // early would leave the read blocked for ever instead of returning 0.
    close(tube[1]);
    char pret = 0;
    if (pid < 0 || read(tube[0], &pret, 1) != 1) {
        close(tube[0]);
        etat.SkipWithError("the serving process did not start");
        // Guarded because after a failed fork pid is -1, and waitpid(-1) would wait for any child
        // of the process.
        if (pid > 0) waitpid(pid, nullptr, 0);
        return;
    }
    close(tube[0]);
    AEDesc cible;
    // The child's pid goes in the low half of the serial number: pid 4242 is addressed as {0,
    // 4242}.
    UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, static_cast<std::uint32_t>(pid)}, cible);
    AppleEvent requete = AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar("Dico"), cible);
    requete.MetsParametre(CodeQuatreCar("mot "), AEDesc::Texte(plat::typeChar, "carnet"));
    std::vector<double> durees;
    for (auto _ : etat) {
        AppleEvent reponse;
        const auto debut = Horloge::now();
        const OSErr err = plat::EnvoiAE::Envoie(requete, &reponse, plat::kAEWaitReply | plat::kAENeverInteract, 600);
        durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - debut).count());
        if (err != plat::noErr) {
            etat.SkipWithError("the request was not answered");
            // SkipWithError does not leave a range-based loop by itself, so the break is needed;
            // the child is still killed and reaped below.
            break;
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    NoteDurees(etat, durees);
}
BENCHMARK(BM_RetourDuGestionnaire)->Iterations(300)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The list gives back untyped elements and the cells belong to the caller, so each is taken off
// the front and deleted until the count reaches zero.
void LibereCellules(ListeD& liste)
{
    while (liste.Grandeur > 0) delete static_cast<CellulePhrase*>(liste.EnlevePremier());
}

void LibereCellules(Liste& liste)
{
    while (liste.Grandeur > 0) delete static_cast<CellulePhrase*>(liste.EnlevePremier());
}

void BM_DecoupeTexteEnPhrases(benchmark::State& etat)
{
    const std::string utf8 = TexteHote(etat);
    if (utf8.empty()) return;
    std::string erreur;
    const std::string& macRoman = TexteMacRoman(erreur);
    TexteurMemoire hote(utf8);
    TexteurPlugin agent;
    agent.MetsIdentifiant(hote.DonneIdentifiant());
    CtrlCorrecteur* ctrl = Corrige(agent);
    if (ctrl == nullptr) {
        etat.SkipWithError("attachment failed");
        return;
    }
    CtrlCorrSimple simple;
    double tempsAgent = 0;
    double tempsSimple = 0;
    std::int64_t nAgent = 0;
    std::int64_t nSimple = 0;
    for (auto _ : etat) {
        {
            agent.MetsModeDocumentEntier(true);
            ListeD cellules;
            Liste marques;
            // The heap is new for each pass and made before the clock starts. It is destroyed at
            // the end of this block, so the cells are deleted before that, while it still exists.
            Tas tas(1 << 20, 1 << 20);
            const auto debut = Horloge::now();
            agent.DecoupeTexteEnPhrases(ctrl, &cellules, &marques, &tas);
            tempsAgent += std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
            nAgent = cellules.Grandeur;
            LibereCellules(cellules);
        }
        {
            // Both cuttings run in the same iteration, so a busy machine weighs on the two sums
            // alike.
            Liste cellules;
            const auto debut = Horloge::now();
            simple.DecoupePhrases(macRoman.c_str(), cellules);
            tempsSimple += std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
            nSimple = cellules.Grandeur;
            LibereCellules(cellules);
        }
    }
    ctrl->FermeCorrecteur(false);
    // The sums become means per pass: 30 ms over 200 passes gives 0.15. The cell counts are those
    // of the last pass.
    const auto n = static_cast<double>(etat.iterations());
    etat.counters["agent_ms"] = tempsAgent / n;
    etat.counters["simple_ms"] = tempsSimple / n;
    etat.counters["ratio"] = tempsSimple > 0 ? tempsAgent / tempsSimple : 0;
    etat.counters["cellules_agent"] = static_cast<double>(nAgent);
    etat.counters["cellules_simple"] = static_cast<double>(nSimple);
}
// The time the library reports covers both cuttings and the deletions; only the counters separate
// the two sides.
BENCHMARK(BM_DecoupeTexteEnPhrases)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DonneMotSelectionne(benchmark::State& etat)
{
    const std::string utf8 = TexteHote(etat);
    if (utf8.empty()) return;
    TexteurMemoire hote(utf8);
    TexteurPlugin agent;
    agent.MetsIdentifiant(hote.DonneIdentifiant());
    // The relay loaded and the positions read.
    if (!agent.InitPourCorrecteur()) {
        etat.SkipWithError("the host cannot be read");
        return;
    }
    // Clamped to the end of the document: with an end at 1200 the caret is 1200, with one at 9000
    // it is 5003.
    const std::int32_t caret = std::min<std::int32_t>(agent.maFinDocument, 5003);
    std::size_t longueur = 0;
    for (auto _ : etat) {
        // Both ends are set again before each call, so each starts from the same empty selection
        // whatever the last one left.
        agent.monDebutSelection = agent.maFinSelection = caret;
        const char* mot = agent.DonneMotSelectionne();
        longueur += std::char_traits<char>::length(mot);
        benchmark::DoNotOptimize(mot);
    }
    // The iteration count is left to the library here, so the total is divided by it to give the
    // word's mean length in bytes.
    etat.counters["lettres"] = static_cast<double>(longueur) / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_DonneMotSelectionne)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
