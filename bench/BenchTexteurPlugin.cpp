// The kind-26 agent through the built-in plug-in: 32,700 characters read
// from a text server in another process (a child serving an in-memory host
// as the connector serves a program's text; counter "mediane_ms", goal 5 ms,
// and "ratio" against the same read as one direct call to the server in
// the same run); a textLength round trip through the plug-in's table to
// that server (goal 150 µs median, "ratio" against the direct call) and to
// a host of this process (goal 2 µs median, "ratio" against the host's own
// call).

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "connectors/core/ServeurTexteur.h"
#include "connectors/core/TableRelaisCocoa.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"
#include "tests/hotes/LanceHote.h"

namespace {

using Horloge = std::chrono::steady_clock;
using plat::ValeurIPC;

// The child registers its service under this name, and the agent, the direct connection and the
// calls through the plug-in's table all use it to reach that service, so every side must keep the
// same string.
const std::string kNom = "com.exemple.banc.editeur-de-textes.fenetre-1.vue-texte-principale";

// Takes its samples by value, so sorting leaves the caller's vector in measuring order. With an
// even count it gives the upper of the two middle samples: 300 samples give d[150], the 151st
// smallest. No sample gives 0, which the ratios test before dividing.
double Mediane(std::vector<double> d)
{
    if (d.empty()) return 0;
    std::sort(d.begin(), d.end());
    return d[d.size() / 2];
}

// 32,700 characters of French text with accents.
std::u16string Texte()
{
    const std::u16string phrase = u"Hier soir, Paul est arrivé à la gare vers 22 h avec son 19e carnet. ";
    std::u16string t;
    while (t.size() < 32700) t += phrase;
    // The phrase is 68 UTF-16 units, so the loop stops at 481 copies, 32,708 units; the cut drops
    // the last 8 and leaves exactly the length the runs check for.
    t.resize(32700);
    return t;
}

// A child serving the text under kNom; its pid, or -1.
pid_t LanceServeur()
{
    // Done before the fork, so that parent and child both start from what it set up.
    essai::PrepareDossierServices();
    int tube[2];
    if (pipe(tube) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(tube[0]);
        TexteurMemoire hote(Texte());
        auto service = plat::ServiceIPC::Enregistre(kNom, CreeServeurTexteur(hote));
        // One byte tells the parent whether the service was registered. The parent waits for it,
        // so no connection is tried before the name exists.
        const char pret = service ? 1 : 0;
        if (write(tube[1], &pret, 1) != 1) _exit(1);
        close(tube[1]);
        plat::Boucle::Courante().Tourne();
        // _exit, not exit: the child must not run the exit handlers or flush the stdio buffers it
        // inherited from the parent.
        _exit(0);
    }
    // The parent drops its writing end before reading; otherwise a child that died without writing
    // would leave the read waiting for ever instead of giving end of file.
    close(tube[1]);
    char pret = 0;
    // A failed fork (pid -1) stops at the first test, skips the kill below and is returned as it
    // is.
    const bool ok = pid > 0 && read(tube[0], &pret, 1) == 1 && pret == 1;
    close(tube[0]);
    if (!ok && pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

// Kills, then waits, so that no zombie stays behind for the runs that follow. The pid must be
// above 0: kill and waitpid give 0 and negative values a wider meaning.
void Arrete(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The serving child and an agent on its text; `pret` false (the bench
// skipped) when either could not be had.
struct ServeurEtAgent {
    explicit ServeurEtAgent(benchmark::State& etat) : pid(LanceServeur())
    {
        if (pid < 0) {
            etat.SkipWithError("the serving process did not start");
            return;
        }
        agent.MetsIdentConnexion(kNom.c_str());
        if (!agent.InitPourCorrecteur()) {
            etat.SkipWithError("the plug-in cannot reach the server");
            return;
        }
        // Opened once here, so the timed direct calls do not include connecting.
        direct = plat::ConnexionIPC::Connecte(kNom);
        pret = direct != nullptr;
        if (!pret) etat.SkipWithError("the server cannot be reached");
    }
    // Also runs after an early return of the constructor, hence the test of pid. The child is
    // stopped before the members, agent and connection included, are destroyed.
    ~ServeurEtAgent()
    {
        if (pid > 0) Arrete(pid);
    }
    pid_t pid;
    TexteurPlugin agent;
    std::unique_ptr<plat::ConnexionIPC> direct;
    bool pret = false;
};

// Each iteration times both paths one after the other, so a change in the machine's load touches
// both sets of samples. The benchmark's own time covers the two together; the counters hold the
// separate medians.
void BM_Lecture32700CaracteresHorsProcessus(benchmark::State& etat)
{
    ServeurEtAgent s(etat);
    if (!s.pret) return;
    TexteurPlugin& agent = s.agent;
    std::vector<double> parPlugin, parAppel;
    std::size_t lus = 0;
    for (auto _ : etat) {
        UniChaine t;
        auto debut = Horloge::now();
        agent.DonneTexteIntervalle(0, 32700, t, false);
        parPlugin.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
        lus = static_cast<std::size_t>(t.Longueur());
        std::vector<ValeurIPC> a{ValeurIPC::Entier32(0), ValeurIPC::Entier32(32700)};
        ValeurIPC r;
        // The clock restarts after the arguments are built, so only the call is counted.
        debut = Horloge::now();
        s.direct->Appelle(relais::kTextRangeFrom, a, &r);
        parAppel.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
    }
    if (lus != 32700 || agent.ConnexionPerdue()) etat.SkipWithError("the text was not read whole");
    etat.counters["mediane_ms"] = Mediane(parPlugin);
    etat.counters["appel_direct_ms"] = Mediane(parAppel);
    etat.counters["ratio"] = Mediane(parAppel) > 0 ? Mediane(parPlugin) / Mediane(parAppel) : 0;
}
// Real time, because much of the work is done in the child and CPU time here would miss it.
BENCHMARK(BM_Lecture32700CaracteresHorsProcessus)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LongueurHorsProcessus(benchmark::State& etat)
{
    ServeurEtAgent s(etat);
    if (!s.pret) return;
    const auto* table = s.agent.monInterface.DonneTable<TableRelaisCocoa>();
    void* moi = s.agent.monInterface.Donne();
    std::vector<double> parPlugin, parAppel;
    bool juste = true;
    for (auto _ : etat) {
        auto debut = Horloge::now();
        // One wrong length keeps juste false for the rest of the run, which is then reported as an
        // error.
        juste = juste && table->textLength(moi, kNom.c_str()) == 32700;
        parPlugin.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - debut).count());
        std::vector<ValeurIPC> a;
        ValeurIPC r;
        debut = Horloge::now();
        s.direct->Appelle(relais::kTextLength, a, &r);
        parAppel.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - debut).count());
    }
    if (!juste) etat.SkipWithError("wrong length");
    etat.counters["mediane_us"] = Mediane(parPlugin);
    etat.counters["appel_direct_us"] = Mediane(parAppel);
    etat.counters["ratio"] = Mediane(parAppel) > 0 ? Mediane(parPlugin) / Mediane(parAppel) : 0;
}
BENCHMARK(BM_LongueurHorsProcessus)->Iterations(3000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The host lives in this process, so no child is started; the agent is given the host's own
// identifier before the plug-in is loaded.
void BM_LongueurDansLeProcessus(benchmark::State& etat)
{
    TexteurMemoire hote(Texte());
    TexteurPlugin agent;
    agent.MetsIdentConnexion(hote.DonneIdentifiant().c_str());
    if (!agent.ChargePlugin()) {
        etat.SkipWithError("the plug-in did not load");
        return;
    }
    const auto* table = agent.monInterface.DonneTable<TableRelaisCocoa>();
    void* moi = agent.monInterface.Donne();
    const std::string id = hote.DonneIdentifiant();
    TexoProtoTexteur* proto = &hote;
    std::vector<double> parPlugin, parAppel;
    bool juste = true;
    for (auto _ : etat) {
        auto debut = Horloge::now();
        juste = juste && table->textLength(moi, id.c_str()) == 32700;
        parPlugin.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - debut).count());
        debut = Horloge::now();
        // The result goes to DoNotOptimize because nothing else uses it, and the compiler could
        // otherwise drop the work being timed.
        benchmark::DoNotOptimize(proto->textLength());
        parAppel.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - debut).count());
    }
    if (!juste) etat.SkipWithError("wrong length");
    etat.counters["mediane_us"] = Mediane(parPlugin);
    etat.counters["appel_hote_us"] = Mediane(parAppel);
    etat.counters["ratio"] = Mediane(parAppel) > 0 ? Mediane(parPlugin) / Mediane(parAppel) : 0;
}
BENCHMARK(BM_LongueurDansLeProcessus)->Iterations(20000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
