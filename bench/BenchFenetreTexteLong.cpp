// The corrector window on a text of 300 and of 3,000 words (the first words
// of tests/data/phrases-vitesse.txt, of our own), beside the check program
// on the same file, in the same run: each program is run as a person runs
// it, `elvorin --svg` (the window without a display, its picture written
// once its last sentence is shown: the time to the last underline) and
// `elvorin-verifie`, both as processes of their own on the build's
// lexicon. Counter "ratio": the window's time over the check program's
// (goal 1.5 or less); "fenetre_s" and "verifie_s" the times of one run.
// The time to the first underline needs a window on screen: the gtk test
// of long texts measures it.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The build's folder: the bench programs are in its "bench" folder.
fs::path DossierConstruction()
{
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path();
}

// The first `mots` words of the speed sentences, one sentence a line, in a
// file of the temporary folder; empty when the sentences are missing.
std::string Fichier(int mots)
{
    std::ifstream f(std::string(ELVORIN_SOURCE_BANC) + "/../tests/data/phrases-vitesse.txt");
    std::string ligne, texte;
    int n = 0;
    while (n < mots && std::getline(f, ligne)) {
        std::istringstream l(ligne);
        std::string mot;
        while (l >> mot) ++n;
        texte += ligne + "\n";
    }
    if (texte.empty()) return {};
    const std::string chemin = (fs::temp_directory_path() / ("elvorin-banc-" + std::to_string(mots) + ".txt")).string();
    std::ofstream(chemin, std::ios::binary) << texte;
    return chemin;
}

// Runs a program to its end, its output and errors discarded, without a
// display; its duration in seconds, -1 when it could not run or failed.
double Lance(const std::vector<std::string>& arguments)
{
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string v = *e;
        if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0) continue;
        env.push_back(v);
    }
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> a = arguments;
    std::vector<char*> argv;
    for (std::string& x : a) argv.push_back(x.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    double d = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int statut = 0;
        // The check program ends with 1 when it finds something.
        if (waitpid(pid, &statut, 0) == pid && WIFEXITED(statut) && WEXITSTATUS(statut) <= 1)
            d = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    }
    posix_spawn_file_actions_destroy(&actions);
    return d;
}

void BM_FenetreContreVerifie(benchmark::State& etat)
{
    const int mots = static_cast<int>(etat.range(0));
    const std::string fichier = Fichier(mots);
    if (fichier.empty()) {
        etat.SkipWithError("tests/data/phrases-vitesse.txt missing");
        return;
    }
    const fs::path build = DossierConstruction();
    const std::string elvorin = (build / "app/shell/elvorin").string();
    const std::string verifie = (build / "app/verifie/elvorin-verifie").string();
    const std::string svg = fichier + ".svg";
    double fenetre = 0, controle = 0;
    for (auto _ : etat) {
        const double f = Lance({elvorin, "--svg", svg, fichier});
        const double v = Lance({verifie, fichier});
        if (f < 0 || v < 0) {
            etat.SkipWithError(f < 0 ? "elvorin --svg failed" : "elvorin-verifie failed");
            break;
        }
        fenetre += f;
        controle += v;
    }
    const double n = static_cast<double>(etat.iterations());
    etat.counters["fenetre_s"] = fenetre / n;
    etat.counters["verifie_s"] = controle / n;
    etat.counters["ratio"] = controle > 0 ? fenetre / controle : 0;
    fs::remove(fichier);
    fs::remove(svg);
}
BENCHMARK(BM_FenetreContreVerifie)->Arg(300)->Arg(3000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
