#include "integration/trousse/ProcessusFils.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace integ {

bool ProcessusFils::Lance(const Lancement& lancement, std::string& raison)
{
    int sortie_[2], erreur_[2];
    if (::pipe2(sortie_, O_CLOEXEC) != 0) {
        raison = strerror(errno);
        return false;
    }
    if (::pipe2(erreur_, O_CLOEXEC) != 0) {
        raison = strerror(errno);
        ::close(sortie_[0]);
        ::close(sortie_[1]);
        return false;
    }
    int entree_[2] = {-1, -1};
    if (lancement.entreeParTube && ::pipe2(entree_, O_CLOEXEC) != 0) {
        raison = strerror(errno);
        for (int fd : {sortie_[0], sortie_[1], erreur_[0], erreur_[1]}) ::close(fd);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (lancement.entreeParTube)
        posix_spawn_file_actions_adddup2(&actions, entree_[0], 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, sortie_[1], 1);
    posix_spawn_file_actions_adddup2(&actions, erreur_[1], 2);
    if (lancement.dossierCourant) posix_spawn_file_actions_addchdir_np(&actions, lancement.dossierCourant->c_str());

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(lancement.programme.c_str()));
    for (const std::string& a : lancement.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    std::vector<char*> envp;
    if (lancement.environnement) {
        for (const auto& [nom, valeur] : *lancement.environnement) variables.push_back(nom + "=" + valeur);
        for (std::string& v : variables) envp.push_back(v.data());
        envp.push_back(nullptr);
    }
    const int erreur = ::posix_spawn(&monPid, lancement.programme.c_str(), &actions, nullptr, argv.data(),
                                     lancement.environnement ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(sortie_[1]);
    ::close(erreur_[1]);
    if (entree_[0] >= 0) ::close(entree_[0]);
    if (erreur != 0) {
        monPid = -1;
        ::close(sortie_[0]);
        ::close(erreur_[0]);
        if (entree_[1] >= 0) ::close(entree_[1]);
        raison = strerror(erreur);
        return false;
    }
    mesFd[0] = sortie_[0];
    mesFd[1] = erreur_[0];
    monFdEntree = entree_[1];
    return true;
}

void ProcessusFils::FermeEntree()
{
    if (monFdEntree >= 0) ::close(monFdEntree);
    monFdEntree = -1;
}

ProcessusFils::~ProcessusFils()
{
    FermeEntree();
    for (int& fd : mesFd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    // A program still running is ended: the integration never leaves one
    // behind.
    if (monPid > 0 && !monTermine) {
        ::kill(monPid, SIGKILL);
        Termine(true);
    }
}

bool ProcessusFils::LisPret(int quel)
{
    int& fd = mesFd[quel];
    if (fd < 0) return false;
    std::string& tampon = quel == 0 ? sortie : erreur;
    char morceau[65536];
    const ssize_t n = ::read(fd, morceau, sizeof morceau);
    if (n > 0) {
        const size_t place = tampon.size() < kMaxConserve ? kMaxConserve - tampon.size() : 0;
        tampon.append(morceau, std::min(place, static_cast<size_t>(n)));
        return true;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    ::close(fd);
    fd = -1;
    return false;
}

bool ProcessusFils::Termine(bool attends)
{
    if (monTermine) return true;
    if (monPid <= 0) return false;
    int statut = 0;
    pid_t r;
    do {
        r = ::waitpid(monPid, &statut, attends ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r != monPid) return false;
    monTermine = true;
    monStatut = WIFEXITED(statut) ? WEXITSTATUS(statut) : (WIFSIGNALED(statut) ? 128 + WTERMSIG(statut) : -1);
    return true;
}

void ProcessusFils::Signale(int signal)
{
    if (monPid > 0 && !monTermine) ::kill(monPid, signal);
}

}  // namespace integ
