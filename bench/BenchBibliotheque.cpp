// The whole engine through the framework's library (libelvorin.so, loaded
// with dlopen as its caller loads it; $ELVORIN_BIBLIOTHEQUE names another
// copy) on the sentences of the French Debian Reference or the correct
// prose of scripts/corpus ($ELVORIN_BANC_PHRASES=build/corpus/phrases.txt),
// laid end to end as one text. The workers number the processors the
// calling thread may run on: the benches set that mask, and the library is
// torn down between two counts.
// - the first call, start included (goal: at most 2 s), and the peak
//   resident memory after it;
// - sentences per second with 1 and 8 workers, and the speed-up (goal:
//   5.5 on 8 cores; the project's goal is 3,000 sentences per second per
//   core on correct text);
// - the library against the window-less controller's CorrigeTexte on the
//   same text in the same run (goal: at most 1.05 times its time);
// - the mail agent's quick check (error limit 1, mention only) and a second
//   call with the previous records, each against the full first call;
// - on one core, sentences per second through the library (its records
//   with their detections filled) beside the check program elvorin-verifie
//   ($ELVORIN_VERIFIE names another copy) run on the same text, about 200
//   of the sentences, from a UTF-8 file (its start, measured on a file of
//   one sentence, taken off its time); goal: the library at least 0.9 times
//   the check program's speed (`rapport`).

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/framework/bibliotheque/elvorin.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "bench/PhrasesReference.h"
#include "bench/TexteInterfaceBanc.h"
#include "platform/sys/Processeurs.h"

namespace {

using Decoupe = int (*)(const char*, PhraseLib***, int*, const OptionsLib*, void*, StatsLib*);
using Supprime = void (*)(PhraseLib*);
using Termine = void (*)();

struct Bibliotheque {
    Decoupe decoupe = nullptr;
    Supprime supprime = nullptr;
    Termine termine = nullptr;
    std::string moteur;
    std::string interface;
    std::int32_t nbPhrases = 0;
    std::string erreur;
    std::string dossierBanc;
    Bibliotheque()
    {
        // The library reads its data from $ELVORIN_DATA, else the installed
        // data: the bench points it to the build's.
        setenv("ELVORIN_DATA", phrases_reference::DossierDonnees().c_str(), 0);
        std::string chemin;
        if (const char* v = std::getenv("ELVORIN_BIBLIOTHEQUE"); v != nullptr && *v != 0) {
            chemin = v;
        } else {
            char exe[4096] = {};
            const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
            const std::string e = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string();
            dossierBanc = e.substr(0, e.rfind('/'));
            chemin = dossierBanc + "/../app/framework/bibliotheque/libelvorin.so";
        }
        void* b = dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (b == nullptr) {
            erreur = "libelvorin.so absente";
            return;
        }
        decoupe = reinterpret_cast<Decoupe>(dlsym(b, "ADecoupeEtCorrige"));
        supprime = reinterpret_cast<Supprime>(dlsym(b, "ASupprimePhrase"));
        termine = reinterpret_cast<Termine>(dlsym(b, "ATermine"));
        const std::vector<std::string> phrases = phrases_reference::Phrases();
        if (phrases.empty()) {
            erreur = "texte de la Debian Reference absent";
            return;
        }
        moteur = texte_interface::TexteMoteur(phrases);
        nbPhrases = static_cast<std::int32_t>(phrases.size());
        interface = texte_interface::VersInterface(moteur);
    }
    // One check; the seconds it took. The records stay in `phrases`.
    double Verifie(const std::string& texte, PhraseLib**& phrases, int& nombre, const OptionsLib* options)
    {
        const auto debut = std::chrono::steady_clock::now();
        decoupe(texte.c_str(), &phrases, &nombre, options, nullptr, nullptr);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    }
    void Libere(PhraseLib**& phrases, int& nombre)
    {
        for (int i = 0; i < nombre; ++i) supprime(phrases[i]);
        delete[] phrases;
        phrases = nullptr;
        nombre = 0;
    }
};

Bibliotheque& DonneBibliotheque()
{
    static Bibliotheque b;
    return b;
}

// The calling thread (and the workers it makes) on the first n processors.
void MetsProcesseurs(int n)
{
    cpu_set_t ensemble;
    CPU_ZERO(&ensemble);
    for (int i = 0; i < n; ++i) CPU_SET(i, &ensemble);
    sched_setaffinity(0, sizeof ensemble, &ensemble);
}

void ToutesLesProcesseurs()
{
    MetsProcesseurs(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
}

// The agent's options: reserved values 0/0/0/0/3.
OptionsLib Options(int limite, int mentionSeule)
{
    OptionsLib o{};
    o.reserve12 = 3;
    o.limiteErreurs = static_cast<std::int16_t>(limite);
    o.mentionSeule = static_cast<std::uint8_t>(mentionSeule);
    return o;
}

// The first call of the process, the start included, on a short text.
void BM_PremierAppelAvecDemarrage(benchmark::State& etat)
{
    Bibliotheque& b = DonneBibliotheque();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    double secondes = 0;
    for (auto _ : etat) {
        PhraseLib** phrases = nullptr;
        int nombre = 0;
        const OptionsLib options = Options(1, 0);
        secondes = b.Verifie("Le chat dort. Il pleut.", phrases, nombre, &options);
        b.Libere(phrases, nombre);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    etat.counters["demarrage_s"] = secondes;
    etat.counters["memoire_max_Mo"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PremierAppelAvecDemarrage)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Sentences per second with 1, then 8 workers; the second run gives the
// speed-up over the first.
double gParSecondeUnTravailleur = 0;

void BM_PhrasesParSeconde(benchmark::State& etat)
{
    Bibliotheque& b = DonneBibliotheque();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    const auto travailleurs = static_cast<int>(etat.range(0));
    b.termine();
    MetsProcesseurs(travailleurs);
    double secondes = 0;
    for (auto _ : etat) {
        PhraseLib** phrases = nullptr;
        int nombre = 0;
        const OptionsLib options = Options(-1, 0);
        secondes += b.Verifie(b.interface, phrases, nombre, &options);
        b.Libere(phrases, nombre);
    }
    b.termine();
    ToutesLesProcesseurs();
    const double parSeconde = secondes > 0 ? b.nbPhrases * static_cast<double>(etat.iterations()) / secondes : 0;
    if (travailleurs == 1) gParSecondeUnTravailleur = parSeconde;
    etat.counters["phrases_par_s"] = parSeconde;
    etat.counters["par_coeur"] = parSeconde / travailleurs;
    if (travailleurs > 1 && gParSecondeUnTravailleur > 0)
        etat.counters["acceleration"] = parSeconde / gParSecondeUnTravailleur;
}
BENCHMARK(BM_PhrasesParSeconde)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// With 8 workers: the library against CorrigeTexte (`contre_simple`), the
// quick check and the second call with the previous records against the
// full first call (`rapide`, `seconde`).
void BM_AppelsSurHuitTravailleurs(benchmark::State& etat)
{
    Bibliotheque& b = DonneBibliotheque();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    if (!DemarreMoteur(phrases_reference::DossierDonnees())) {
        etat.SkipWithError("lexique compilé absent");
        return;
    }
    b.termine();
    MetsProcesseurs(8);
    plat::MetsNbProcesseursEssai(8);
    double complet = 0;
    double seconde = 0;
    double rapide = 0;
    double simple = 0;
    for (auto _ : etat) {
        PhraseLib** phrases = nullptr;
        int nombre = 0;
        const OptionsLib options = Options(-1, 0);
        complet += b.Verifie(b.interface, phrases, nombre, &options);
        seconde += b.Verifie(b.interface, phrases, nombre, &options);
        b.Libere(phrases, nombre);
        const OptionsLib agent = Options(1, 1);
        rapide += b.Verifie(b.interface, phrases, nombre, &agent);
        b.Libere(phrases, nombre);
        {
            CtrlCorrSimple ctrl;
            const auto debut = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ctrl.CorrigeTexte(b.moteur.c_str()));
            simple += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        }
    }
    b.termine();
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    ToutesLesProcesseurs();
    etat.counters["complet_s"] = complet / static_cast<double>(etat.iterations());
    etat.counters["contre_simple"] = simple > 0 ? complet / simple : 0;
    etat.counters["rapide"] = complet > 0 ? rapide / complet : 0;
    etat.counters["seconde"] = complet > 0 ? seconde / complet : 0;
}
BENCHMARK(BM_AppelsSurHuitTravailleurs)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

// The check program's wall-clock time on a file, its report thrown away,
// on the processors of the calling thread; negative when it did not run.
double TempsVerifie(const std::string& programme, const std::string& fichier)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {programme.c_str(), "--tsv", fichier.c_str(), nullptr};
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, programme.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0) return -1;
    int statut = 0;
    if (::waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) > 1) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// On one core, the library beside the check program on the same text: its
// sentences per second (`bibliotheque_phrases_par_s`, the records freed
// after each call), the check program's (`verifie_phrases_par_s`, its start
// taken off: its time on a file of one sentence) and their ratio
// (`rapport`; goal at least 0.9). The best of the iterations of each.
void BM_BibliothequeContreVerifie(benchmark::State& etat)
{
    Bibliotheque& b = DonneBibliotheque();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    const char* v = std::getenv("ELVORIN_VERIFIE");
    const std::string programme =
        v != nullptr && *v != 0 ? std::string(v) : b.dossierBanc + "/../app/verifie/elvorin-verifie";
    if (::access(programme.c_str(), X_OK) != 0) {
        etat.SkipWithError("elvorin-verifie absent");
        return;
    }
    // The same text for both: about 200 sentences, one paragraph each.
    const std::vector<std::string> lignes = phrases_reference::LignesTexteVerifie(phrases_reference::Phrases());
    const std::string moteur = texte_interface::TexteMoteur(lignes);
    const std::string interface = texte_interface::VersInterface(moteur);
    std::string utf8 = TexteMoteurEnUTF8(moteur.data(), moteur.size());
    std::replace(utf8.begin(), utf8.end(), '\r', '\n');
    const std::string fichier = "/tmp/elvorin-bench-bibliotheque-" + std::to_string(::getpid()) + ".txt";
    const std::string court = fichier + ".court";
    std::ofstream(fichier, std::ios::binary) << utf8;
    std::ofstream(court, std::ios::binary) << "Il pleut.\n";
    b.termine();
    MetsProcesseurs(1);
    // The library started, and the number of sentences.
    PhraseLib** phrases = nullptr;
    int nombre = 0;
    const OptionsLib options = Options(-1, 0);
    b.Verifie(interface, phrases, nombre, &options);
    const int nbPhrases = nombre;
    b.Libere(phrases, nombre);
    double bibliotheque = 0;
    double verifie = 0;
    double demarrageVerifie = 0;
    for (auto _ : etat) {
        const double t = b.Verifie(interface, phrases, nombre, &options);
        b.Libere(phrases, nombre);
        const double total = TempsVerifie(programme, fichier);
        const double demarrage = TempsVerifie(programme, court);
        if (total < 0 || demarrage < 0) {
            etat.SkipWithError("elvorin-verifie a échoué");
            break;
        }
        bibliotheque = bibliotheque > 0 ? std::min(bibliotheque, t) : t;
        const double analyse = std::max(total - demarrage, 1e-6);
        demarrageVerifie = demarrage;
        verifie = verifie > 0 ? std::min(verifie, analyse) : analyse;
    }
    b.termine();
    ToutesLesProcesseurs();
    std::remove(fichier.c_str());
    std::remove(court.c_str());
    const double parSecondeBibliotheque = bibliotheque > 0 ? nbPhrases / bibliotheque : 0;
    const double parSecondeVerifie = verifie > 0 ? nbPhrases / verifie : 0;
    etat.counters["phrases"] = nbPhrases;
    etat.counters["bibliotheque_phrases_par_s"] = parSecondeBibliotheque;
    etat.counters["verifie_phrases_par_s"] = parSecondeVerifie;
    etat.counters["verifie_demarrage_s"] = demarrageVerifie;
    etat.counters["rapport"] = parSecondeVerifie > 0 ? parSecondeBibliotheque / parSecondeVerifie : 0;
}
BENCHMARK(BM_BibliothequeContreVerifie)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
