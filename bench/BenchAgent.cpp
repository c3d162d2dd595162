// The agent program elvorin-agent as the connectors reach it, started by
// the bench in a services folder of its own beside the fake agent of the
// tests (served under another name):
// - the full mail check (detection limit 1, the spaces marked) of 400
//   sentences of the French Debian Reference laid end to end, through the
//   service, against the direct ADecoupeEtCorrige call of the engine
//   framework's library on the same text with the same options in this
//   process (`rapport`, goal at most 1.05);
// - the round trip of "donneSiCourrielEstTraitee:" (a connection and one
//   call, as the client makes them): its median (goal at most 200 µs) and
//   its ratio to the fake agent's on the same message (goal at most 1.2);
// - the agent's resident memory after its warm-up and after the checks,
//   beside the peak resident memory of the check program elvorin-verifie
//   on the same text ($ELVORIN_VERIFIE names another copy).
// - one scan of the process table by the agent's watch (at most 500
//   processes) beside Debian's `ps -e` listing the same table (goal: at
//   most 2 ms, and faster than ps);
// - one check of the floating bar with a partner in front (a fake front
//   source; goal at most 50 µs);
// - the agent's start to its first answered request, its engine's warm-up
//   included (goal: 300 ms beside the warm-up, reported).
// The measurements alternate between the two sides and keep the best (the
// median for the round trips), so that a machine busy with other work
// weighs on both alike.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "agent/DefautsAgent.h"
#include "agent/PaletteAppDelegate.h"
#include "agent/SurveillanceProcessus.h"
#include "app/framework/bibliotheque/elvorin.h"
#include "bench/DossierBanc.h"
#include "bench/PhrasesReference.h"
#include "bench/TexteInterfaceBanc.h"
#include "connectors/core/EnvoisAgentElvorin.h"
#include "platform/ipc/ConnexionIPC.h"

extern char** environ;

namespace {

using Horloge = std::chrono::steady_clock;
using plat::ValeurIPC;

constexpr const char* kNomFaux = "PaletteElvorinBanc";

double Secondes(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

pid_t Lance(const std::string& programme, const std::vector<std::string>& arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(programme.c_str())};
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return r == 0 ? pid : 0;
}

bool AttendsService(const std::string& nom)
{
    const auto fin = Horloge::now() + std::chrono::seconds(60);
    while (Horloge::now() < fin) {
        if (plat::ConnexionIPC::Connecte(nom) != nullptr) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// A value of /proc/<pid>/status in kB.
long StatutKo(pid_t pid, const std::string& cle)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind(cle + ":", 0) == 0) return std::atol(ligne.c_str() + cle.size() + 1);
    return 0;
}

// The two agents, their services folder and the text, made once.
struct Banc {
    std::string erreur;
    std::string dossier;
    pid_t agent = 0;
    pid_t faux = 0;
    std::string utf8;
    std::string interface;
    std::string fichier;
    long memoireDemarree = 0;
    double demarrage = 0;  // the agent's start to its first answer, in seconds

    Banc()
    {
        dossier = banc::PrepareDossierBanc("/tmp/elvorin-banc-agent-XXXXXX");
        if (dossier.empty()) {
            erreur = "mkdtemp";
            return;
        }
        setenv("ELVORIN_DATA", phrases_reference::DossierDonnees().c_str(), 1);
        // 400 sentences at even steps, one paragraph each.
        const std::vector<std::string> toutes = phrases_reference::Phrases();
        if (toutes.size() < 400) {
            erreur = "phrases de référence absentes";
            return;
        }
        std::vector<std::string> phrases;
        for (std::size_t i = 0; phrases.size() < 400; i += toutes.size() / 400) phrases.push_back(toutes[i]);
        const std::string moteur = texte_interface::TexteMoteur(phrases);
        std::string macRoman = moteur;
        std::replace(macRoman.begin(), macRoman.end(), '\r', '\n');
        utf8 = UniChaine(macRoman.c_str(), UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
        interface = UniChaine(utf8.c_str(), UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageWindowsLatin1);
        fichier = dossier + "/texte.txt";
        std::ofstream(fichier, std::ios::binary) << utf8;
        const auto debut = Horloge::now();
        agent = Lance(ELVORIN_AGENT_BANC, {});
        faux = Lance(ELVORIN_FAUX_AGENT_BANC, {"--nom", kNomFaux});
        if (agent == 0 || faux == 0 || !AttendsService(kServiceAgentElvorin) || !AttendsService(kNomFaux)) {
            erreur = "les agents n'ont pas démarré";
            return;
        }
        // The first request answered: the warm-up is over.
        std::vector<ValeurIPC> a{ValeurIPC::Utf8("m-banc")};
        if (auto c = plat::ConnexionIPC::Connecte(kServiceAgentElvorin)) c->Appelle("donneSiCourrielEstTraitee:", a);
        demarrage = Secondes(debut);
        memoireDemarree = StatutKo(agent, "VmRSS");
    }
    ~Banc()
    {
        for (pid_t p : {agent, faux})
            if (p > 0) {
                kill(p, SIGTERM);
                waitpid(p, nullptr, 0);
            }
        std::error_code ec;
        std::filesystem::remove_all(dossier, ec);
    }
};

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

// The direct call with the full mail check's options, its records
// released as the agent releases them.
double Direct(const std::string& interface, bool& intervention)
{
    const auto debut = Horloge::now();
    OptionsLib options{};
    options.limiteErreurs = 1;
    options.reserve12 = 3;
    StatsLib stats{};
    PhraseLib** phrases = nullptr;
    int nombre = 0;
    std::vector<char> c(interface.c_str(), interface.c_str() + interface.size() + 1);
    ADecoupeEtCorrige(c.data(), &phrases, &nombre, &options, nullptr, &stats);
    intervention = false;
    for (int i = 0; i < nombre; ++i) {
        if (phrases[i] == nullptr) continue;
        intervention = intervention || phrases[i]->nbDetections > 0;
        ASupprimePhrase(phrases[i]);
    }
    ALiberePhrases(phrases, 0);
    ALibereStats(&stats);
    return Secondes(debut);
}

double ParLeService(const std::string& utf8, bool& intervention)
{
    const auto debut = Horloge::now();
    UniChaine mention;
    intervention =
        DetecteInterventionPourTexteCourrielMac(UniChaine(utf8.c_str(), UniChaine::kCodageUTF8), mention, false);
    return Secondes(debut);
}

void BM_VerificationCourrielComplete(benchmark::State& etat)
{
    Banc& b = DonneBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    bool d = false, s = false;
    Direct(b.interface, d);
    double direct = 1e9, service = 1e9;
    for (auto _ : etat) {
        direct = std::min(direct, Direct(b.interface, d));
        service = std::min(service, ParLeService(b.utf8, s));
    }
    etat.counters["direct_s"] = direct;
    etat.counters["service_s"] = service;
    etat.counters["rapport"] = direct > 0 ? service / direct : 0;
    etat.counters["memes_reponses"] = d == s ? 1 : 0;
}
BENCHMARK(BM_VerificationCourrielComplete)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

double AllerRetour(const std::string& nom)
{
    const auto debut = Horloge::now();
    auto c = plat::ConnexionIPC::Connecte(nom);
    std::vector<ValeurIPC> a{ValeurIPC::Utf8("m-banc")};
    ValeurIPC r;
    if (c) c->Appelle("donneSiCourrielEstTraitee:", a, &r);
    return Secondes(debut);
}

double Mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_AllerRetourCourrielTraite(benchmark::State& etat)
{
    Banc& b = DonneBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    std::vector<double> agent, faux;
    for (auto _ : etat) {
        agent.push_back(AllerRetour(kServiceAgentElvorin));
        faux.push_back(AllerRetour(kNomFaux));
    }
    const double ma = Mediane(agent), mf = Mediane(faux);
    etat.counters["agent_us"] = ma * 1e6;
    etat.counters["faux_us"] = mf * 1e6;
    etat.counters["rapport"] = mf > 0 ? ma / mf : 0;
}
BENCHMARK(BM_AllerRetourCourrielTraite)->Iterations(2000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The check program's peak resident memory on the text, in kB.
long MemoireVerifie(const std::string& fichier)
{
    const char* v = std::getenv("ELVORIN_VERIFIE");
    const std::string programme = v != nullptr && *v != 0 ? std::string(v) : ELVORIN_VERIFIE_BANC;
    const pid_t pid = Lance(programme, {"--tsv", fichier});
    if (pid == 0) return 0;
    int statut = 0;
    rusage usage{};
    if (wait4(pid, &statut, 0, &usage) != pid) return 0;
    return usage.ru_maxrss;
}

void BM_MemoireAgent(benchmark::State& etat)
{
    Banc& b = DonneBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    bool s = false;
    for (auto _ : etat) ParLeService(b.utf8, s);
    etat.counters["agent_demarre_ko"] = static_cast<double>(b.memoireDemarree);
    etat.counters["agent_apres_ko"] = static_cast<double>(StatutKo(b.agent, "VmRSS"));
    etat.counters["agent_pic_ko"] = static_cast<double>(StatutKo(b.agent, "VmHWM"));
    etat.counters["verifie_pic_ko"] = static_cast<double>(MemoireVerifie(b.fichier));
}
BENCHMARK(BM_MemoireAgent)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DemarrageAgent(benchmark::State& etat)
{
    Banc& b = DonneBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    for (auto _ : etat) benchmark::DoNotOptimize(b.demarrage);
    etat.counters["demarrage_ms"] = b.demarrage * 1e3;
}
BENCHMARK(BM_DemarrageAgent)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

double PsE()
{
    const auto debut = Horloge::now();
    const pid_t pid = Lance("/bin/ps", {"-e"});
    if (pid == 0) return 0;
    waitpid(pid, nullptr, 0);
    return Secondes(debut);
}

void BM_ReleveProcessus(benchmark::State& etat)
{
    double releve = 1e9, ps = 1e9;
    std::size_t applications = 0;
    for (auto _ : etat) {
        const auto debut = Horloge::now();
        applications = agent::ReleveApplications(500).size();
        releve = std::min(releve, Secondes(debut));
        ps = std::min(ps, PsE());
    }
    etat.counters["releve_ms"] = releve * 1e3;
    etat.counters["ps_e_ms"] = ps * 1e3;
    etat.counters["rapport"] = ps > 0 ? releve / ps : 0;
    etat.counters["processus"] = static_cast<double>(std::min<std::size_t>(plat::ListeProcessus().size(), 500));
    etat.counters["applications"] = static_cast<double>(applications);
}
BENCHMARK(BM_ReleveProcessus)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VerificationBarre(benchmark::State& etat)
{
    const std::string dossier = banc::PrepareDossierBanc("/tmp/elvorin-banc-barre-XXXXXX");
    plat::PreferencesUtilisateur preferences(agent::kDomaineAgent, dossier + "/prefs");
    agent::InfoApplication navigateur;
    navigateur.identifiant = agent::kHoteNavigateur;
    navigateur.chemin = dossier + "/Applications/Navigateur.app";
    navigateur.psn = {0, 4242};
    ServicesAgent services;
    services.processusDevant = [](plat::ProcessSerialNumber& psn) {
        psn = {0, 4242};
        return true;
    };
    services.versionApplication = [](const std::string&) { return std::optional<std::string>("5.1"); };
    services.applications = [navigateur] { return std::vector<agent::InfoApplication>{navigateur}; };
    ConfigurationAgent configuration;
    configuration.bibliotheque = dossier + "/Library";
    {
        PaletteAppDelegate delegue(preferences, configuration, services);
        delegue.applicationWillFinishLaunching();
        delegue.awakeFromNib();
        delegue.Surveillance().Releve();
        delegue.ajoutePalette(true, navigateur);
        for (auto _ : etat) delegue.verifieApplicationActive();
        etat.counters["barre_visible"] = delegue.Barre().EstVisible() ? 1 : 0;
    }
    std::error_code ec;
    std::filesystem::remove_all(dossier, ec);
}
BENCHMARK(BM_VerificationBarre)->Iterations(2000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
