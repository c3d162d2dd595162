#pragma once
// What the agent's between-process tests share: a folder of the test (in
// the build tree, so that the application's program can be hard-linked
// into the bundles laid out there), its environment (services folder,
// person's folders, lexicon, the application's test journal), bundles of
// the application, and the processes run from them.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/hotes/LanceHote.h"

namespace essai_agent {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

inline std::string LisFichier(const std::string& chemin)
{
    std::ifstream f(chemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Waits until the test holds; false after the delay.
template <class Test>
bool Attends(Test test, std::chrono::seconds delai = std::chrono::seconds(60))
{
    const auto fin = Horloge::now() + delai;
    while (Horloge::now() < fin) {
        if (test()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return test();
}

class DossierEssai {
public:
    DossierEssai()
    {
        essai::PrepareDossierServices();
        std::string modele = std::string(ELVORIN_DOSSIER_ESSAI) + "/essai-XXXXXX";
        if (mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp");
        monChemin = modele;
        fs::create_directories(monChemin + "/maison");
        fs::create_directories(monChemin + "/vide");
        setenv("ELVORIN_DATA", ELVORIN_DONNEES_ESSAI, 1);
        setenv("HOME", (monChemin + "/maison").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (monChemin + "/maison").c_str(), 1);
        setenv("XDG_DATA_HOME", (monChemin + "/maison").c_str(), 1);
        setenv("ELVORIN_ESSAI_JOURNAL", Journal().c_str(), 1);
        setenv("ELVORIN_APPLICATIONS", (monChemin + "/vide").c_str(), 1);
    }
    ~DossierEssai()
    {
        TuePaquets();
        std::error_code ec;
        fs::remove_all(monChemin, ec);
    }
    const std::string& Chemin() const { return monChemin; }
    std::string Journal() const { return monChemin + "/journal"; }
    std::string LisJournal() const { return LisFichier(Journal()); }

    // The application's bundle "<dossier>/Vantor.app" of the version, its
    // program a hard link to the built one (a copy across file systems).
    std::string PaquetApplication(const std::string& dossier, const std::string& version)
    {
        const std::string p = monChemin + "/" + dossier + "/Vantor.app";
        fs::create_directories(p + "/Contents/MacOS");
        std::ofstream(p + "/Contents/Info.plist") << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                                     "<key>CFBundleIdentifier</key><string>org.elvorin.Vantor</string>"
                                                     "<key>CFBundleExecutable</key><string>elvorin</string>"
                                                     "<key>CFBundleSignature</key><string>TeQX</string>"
                                                     "<key>CFBundleVersion</key><string>"
                                                  << version << "</string></dict></plist>";
        std::error_code ec;
        fs::create_hard_link(ELVORIN_PROGRAMME, p + "/Contents/MacOS/elvorin", ec);
        if (ec) fs::copy_file(ELVORIN_PROGRAMME, p + "/Contents/MacOS/elvorin");
        return p;
    }

    // The running processes whose program lies in this folder.
    std::vector<pid_t> ProcessusDesPaquets() const
    {
        std::vector<pid_t> pids;
        DIR* d = opendir("/proc");
        if (d == nullptr) return pids;
        while (const dirent* e = readdir(d)) {
            const pid_t pid = std::atoi(e->d_name);
            if (pid <= 0) continue;
            std::error_code ec;
            const std::string exe = fs::read_symlink("/proc/" + std::string(e->d_name) + "/exe", ec).string();
            if (!ec && exe.rfind(monChemin + "/", 0) == 0) pids.push_back(pid);
        }
        closedir(d);
        return pids;
    }
    // The arguments of a process, separated by spaces.
    static std::string Arguments(pid_t pid)
    {
        std::string s = LisFichier("/proc/" + std::to_string(pid) + "/cmdline");
        for (char& c : s)
            if (c == '\0') c = ' ';
        return s;
    }
    // Ends them (SIGTERM, then SIGKILL) and waits until they are gone.
    void TuePaquets() const
    {
        for (pid_t pid : ProcessusDesPaquets()) kill(pid, SIGTERM);
        if (!Attends(
                [&] {
                    while (waitpid(-1, nullptr, WNOHANG) > 0) {
                    }
                    return ProcessusDesPaquets().empty();
                },
                std::chrono::seconds(20)))
            for (pid_t pid : ProcessusDesPaquets()) kill(pid, SIGKILL);
        Attends(
            [&] {
                while (waitpid(-1, nullptr, WNOHANG) > 0) {
                }
                return ProcessusDesPaquets().empty();
            },
            std::chrono::seconds(20));
    }

private:
    std::string monChemin;
};

// A program run with arguments, its error stream kept in a file.
class Processus {
public:
    Processus(const std::string& programme, const std::vector<std::string>& arguments, const std::string& erreurs)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (erreurs + ".sortie").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv{const_cast<char*>(programme.c_str())};
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&monPid, programme.c_str(), &actions, nullptr, argv.data(), environ) != 0) monPid = 0;
        posix_spawn_file_actions_destroy(&actions);
        monSortie = erreurs + ".sortie";
    }
    ~Processus()
    {
        if (monPid > 0) {
            kill(monPid, SIGKILL);
            waitpid(monPid, nullptr, 0);
        }
    }
    pid_t Pid() const { return monPid; }
    std::string Sortie() const { return LisFichier(monSortie); }
    // Its exit status after `signal` (0: none sent); -1 when it did not end
    // as a program does.
    int Attends(int signal = 0)
    {
        if (monPid <= 0) return -1;
        if (signal != 0) kill(monPid, signal);
        int statut = 0;
        const pid_t w = waitpid(monPid, &statut, 0);
        monPid = 0;
        return w > 0 && WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    }

private:
    pid_t monPid = 0;
    std::string monSortie;
};

}  // namespace essai_agent
