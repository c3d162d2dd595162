#pragma once
// What the integration tests share: a temporary home whose log the tests
// read, and small tree builders.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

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
