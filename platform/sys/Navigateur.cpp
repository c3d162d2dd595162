/*
 * Hands an address to a replaceable opener, or to xdg-open run as a child process when none is
 * installed. The opener is shared by the threads of the process under one mutex.
 */
#include "platform/sys/Navigateur.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <mutex>

#include "platform/sys/Journal.h"

extern char** environ;

namespace plat {

namespace {

std::mutex gMutexOuvreur;
OuvreurURL gOuvreur;

bool OuvreAvecXdgOpen(const std::string& url)
{
    std::string programme = "xdg-open";
    std::string argument = url;
    // posix_spawnp takes its arguments as non-const char pointers, hence the two local copies.
    char* argv[] = {programme.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int erreur = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (erreur != 0) {
        JournalF("navigateur", "xdg-open cannot be started (error %d)", erreur);
        return false;
    }
    int statut = 0;
    // The wait also reaps the child, so no zombie is left; a signal that interrupts it (EINTR)
    // only starts it again.
    while (waitpid(pid, &statut, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

}  // namespace

OuvreurURL MetsOuvreurURL(OuvreurURL ouvreur)
{
    std::lock_guard<std::mutex> verrou(gMutexOuvreur);
    OuvreurURL precedent = std::move(gOuvreur);
    gOuvreur = std::move(ouvreur);
    return precedent;
}

bool OuvreURL(const std::string& url)
{
    if (url.empty()) return false;
    // The opener is copied out and called with the mutex released, so it may itself call
    // MetsOuvreurURL without a deadlock.
    OuvreurURL ouvreur;
    {
        std::lock_guard<std::mutex> verrou(gMutexOuvreur);
        ouvreur = gOuvreur;
    }
    return ouvreur ? ouvreur(url) : OuvreAvecXdgOpen(url);
}

}  // namespace plat
