#pragma once
// What the integration tests share: a temporary home whose log the tests
// read, and small tree builders.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "integration/trousse/IALog_.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace essai_integration {

namespace fs = std::filesystem;

// A home of its own for each test (HOME and the state folder), the shared
// log written into it.
class AvecMaison : public ::testing::Test {
protected:
    AvecMaison()
        : maison(racine / "maison"),
          home("HOME", maison.c_str()),
          etat("XDG_STATE_HOME", (racine / "etat").c_str()),
          config("XDG_CONFIG_HOME", (racine / "config").c_str())
    {
        fs::create_directories(maison);
        journal = racine / "integrateurapp.log";
        integ::IALog_::Partagee().MetsEcritSurStdErr(false);
        integ::IALog_::Partagee().MetsChemin(journal);
    }

    // What the log holds.
    std::string Journal() const { return outils_fichiers::LisFichier(journal); }
    // A file with its folders.
    std::string Fichier(const std::string& relatif, const std::string& contenu = "x") const
    {
        const fs::path p = fs::path(racine.Chemin()) / relatif;
        fs::create_directories(p.parent_path());
        outils_fichiers::EcrisFichier(p, contenu);
        return p;
    }
    std::string Dossier(const std::string& relatif) const
    {
        const fs::path p = fs::path(racine.Chemin()) / relatif;
        fs::create_directories(p);
        return p;
    }
    std::string Chemin(const std::string& relatif) const { return racine / relatif; }

    outils_fichiers::DossierTemporaire racine;
    std::string maison;
    outils_fichiers::VariableTemporaire home, etat, config;
    std::string journal;
};

// Whether a process of this machine runs the program `programme` with the
// argument `argument` in the home `maison` (its HOME): how the tests see a
// browser start the pairing program for the connector of their home, and
// only theirs.
inline bool ProcessusLance(const std::string& programme, const std::string& argument, const std::string& maison)
{
    std::error_code ec;
    for (const auto& entree : fs::directory_iterator("/proc", ec)) {
        const std::string nom = entree.path().filename().string();
        if (nom.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string ligne = outils_fichiers::LisFichier(entree.path() / "cmdline");
        std::vector<std::string> arguments;
        for (size_t debut = 0; debut < ligne.size();) {
            const size_t fin = ligne.find('\0', debut);
            arguments.push_back(ligne.substr(debut, fin - debut));
            debut = fin == std::string::npos ? ligne.size() : fin + 1;
        }
        if (arguments.empty() || arguments[0] != programme) continue;
        bool avecArgument = false;
        for (const auto& a : arguments) avecArgument = avecArgument || a == argument;
        const std::string environnement = outils_fichiers::LisFichier(entree.path() / "environ");
        const std::string home = std::string("HOME=") + maison;
        bool avecMaison = false;
        for (size_t debut = 0; debut < environnement.size();) {
            const size_t fin = environnement.find('\0', debut);
            avecMaison = avecMaison || environnement.compare(debut, fin - debut, home) == 0;
            debut = fin == std::string::npos ? environnement.size() : fin + 1;
        }
        if (avecArgument && avecMaison) return true;
    }
    return false;
}

// Waits until `condition` holds, or `secondes` passed; whether it held.
inline bool Attends(const std::function<bool()>& condition, int secondes)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
    while (std::chrono::steady_clock::now() < fin) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return condition();
}

// A program started with these arguments, its output and errors appended
// to `sortie`; stopped (SIGTERM, then waited for) when it goes.
class ProgrammeLance {
public:
    ProgrammeLance(std::vector<std::string> arguments, const std::string& sortie)
    {
        std::vector<char*> argv;
        for (auto& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, sortie.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ProgrammeLance()
    {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int statut = 0;
        ::waitpid(pid_, &statut, 0);
    }
    ProgrammeLance(const ProgrammeLance&) = delete;
    ProgrammeLance& operator=(const ProgrammeLance&) = delete;
    bool EstLance() const { return pid_ > 0; }

private:
    pid_t pid_ = 0;
};

// Runs `scenario` in a child process that the office suite's package tool
// takes for an ordinary user: as root (unopkg refuses root's own
// installation), in a user namespace where this user is uid 1000, its files
// still this user's; as anyone else, as that user. Answers the child's exit
// status (128 and the signal's number when a signal ended it; 100 or 101
// when the namespace could not be made).
inline int CommeUnUtilisateur(const std::function<int()>& scenario)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::getuid() == 0) {
            if (::unshare(CLONE_NEWUSER) != 0) ::_exit(100);
            outils_fichiers::EcrisFichier("/proc/self/setgroups", "deny");
            outils_fichiers::EcrisFichier("/proc/self/uid_map", "1000 0 1");
            outils_fichiers::EcrisFichier("/proc/self/gid_map", "1000 0 1");
            if (::getuid() != 1000) ::_exit(101);
        }
        ::_exit(scenario());
    }
    if (pid < 0) return -1;
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
}

}  // namespace essai_integration
