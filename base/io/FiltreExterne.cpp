#include "base/io/FiltreExterne.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

// Writes a whole text to standard error with write(2) only: usable in the
// child between fork and exec.
void EcrisErreurBrute(const char* texte)
{
    size_t reste = std::strlen(texte);
    while (reste > 0) {
        ssize_t k = ::write(STDERR_FILENO, texte, reste);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return;
        texte += k;
        reste -= static_cast<size_t>(k);
    }
}

// "prefixe: description of errno\n" on standard error, async-signal-safe.
void AfficheErreurSysteme(const char* prefixe, int numero)
{
    const char* description = ::strerrordesc_np(numero);
    EcrisErreurBrute(prefixe);
    EcrisErreurBrute(": ");
    EcrisErreurBrute(description != nullptr ? description : "Unknown error");
    EcrisErreurBrute("\n");
}

void FermeSiOuvert(int& desc)
{
    if (desc >= 0) {
        ::close(desc);
        desc = -1;
    }
}

// Makes desc the standard descriptor cible in the child, without the
// close-on-exec flag that the pipe ends carry.
bool Installe(int desc, int cible)
{
    if (desc == cible) {
        int drapeaux = ::fcntl(desc, F_GETFD);
        return drapeaux >= 0 && ::fcntl(desc, F_SETFD, drapeaux & ~FD_CLOEXEC) == 0;
    }
    return ::dup2(desc, cible) == cible;
}

// Blocks SIGPIPE in the calling thread for the life of the object, so that a
// write to a command that has stopped reading fails with EPIPE instead of
// ending the process. A SIGPIPE raised meanwhile is consumed before the
// thread's mask is restored.
class SansSigpipe {
public:
    SansSigpipe()
    {
        sigemptyset(&monEnsemble);
        sigaddset(&monEnsemble, SIGPIPE);
        sigset_t enAttente;
        sigemptyset(&enAttente);
        sigpending(&enAttente);
        mesDejaEnAttente = sigismember(&enAttente, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &monEnsemble, &monAncienMasque);
    }
    ~SansSigpipe()
    {
        if (!mesDejaEnAttente) {
            sigset_t enAttente;
            sigemptyset(&enAttente);
            if (sigpending(&enAttente) == 0 && sigismember(&enAttente, SIGPIPE) == 1) {
                timespec zero{0, 0};
                while (sigtimedwait(&monEnsemble, nullptr, &zero) < 0 && errno == EINTR) {
                }
            }
        }
        pthread_sigmask(SIG_SETMASK, &monAncienMasque, nullptr);
    }
    SansSigpipe(const SansSigpipe&) = delete;
    SansSigpipe& operator=(const SansSigpipe&) = delete;

private:
    sigset_t monEnsemble;
    sigset_t monAncienMasque;
    bool mesDejaEnAttente = false;
};

}  // namespace

pid_t LanceAvecTubes(const char* commande, int* descEcriture, int* descLecture)
{
    if (commande == nullptr) return -1;
    int entree[2];  // the command's standard input: [0] read by it, [1] written by us
    int sortie[2];  // the command's standard output: [0] read by us, [1] written by it
    if (::pipe2(entree, O_CLOEXEC) != 0) return -1;
    if (::pipe2(sortie, O_CLOEXEC) != 0) {
        ::close(entree[0]);
        ::close(entree[1]);
        return -1;
    }

    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(entree[0]);
        ::close(entree[1]);
        ::close(sortie[0]);
        ::close(sortie[1]);
        return pid;
    }

    if (pid == 0) {
        // Child: only async-signal-safe calls until exec. Every pipe end is
        // close-on-exec, so the two ends of the parent vanish with the exec.
        int lecture = entree[0];
        int ecriture = sortie[1];
        if (ecriture == STDIN_FILENO) ecriture = ::fcntl(ecriture, F_DUPFD_CLOEXEC, 3);
        if (ecriture < 0 || !Installe(lecture, STDIN_FILENO) || !Installe(ecriture, STDOUT_FILENO)) {
            AfficheErreurSysteme("dup2", errno);
            ::_exit(1);
        }
        // The command gets the usual SIGPIPE behaviour whatever the caller did.
        ::signal(SIGPIPE, SIG_DFL);
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        ::sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
        ::execl("/bin/sh", "sh", "-c", commande, static_cast<char*>(nullptr));
        AfficheErreurSysteme("execl", errno);
        ::_exit(1);
    }

    ::close(entree[0]);
    ::close(sortie[1]);
    if (descEcriture != nullptr) {
        *descEcriture = entree[1];
    } else {
        ::close(entree[1]);
    }
    if (descLecture != nullptr) {
        *descLecture = sortie[0];
    } else {
        ::close(sortie[0]);
    }
    return pid;
}

bool FiltreExterne(const char* commande, char* tampon, unsigned long n)
{
    if (tampon == nullptr && n > 0) return false;
    int descEcriture = -1;
    int descLecture = -1;
    pid_t pid = LanceAvecTubes(commande, &descEcriture, &descLecture);
    if (pid <= 0) return false;

    std::vector<char> travail(n + 1);
    unsigned long ecrits = 0;
    unsigned long recus = 0;
    bool finSortie = false;
    {
        SansSigpipe garde;
        ::fcntl(descEcriture, F_SETFL, ::fcntl(descEcriture, F_GETFL) | O_NONBLOCK);
        if (n == 0) FermeSiOuvert(descEcriture);

        // The input is written while the output is read: a command that answers
        // before it has read everything can never block the exchange.
        for (;;) {
            pollfd attente[2];
            nfds_t nb = 0;
            int indiceEcriture = -1;
            if (descEcriture >= 0) {
                attente[nb] = pollfd{descEcriture, POLLOUT, 0};
                indiceEcriture = static_cast<int>(nb++);
            }
            int indiceLecture = static_cast<int>(nb);
            attente[nb++] = pollfd{descLecture, POLLIN, 0};
            if (::poll(attente, nb, -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }

            if (indiceEcriture >= 0 && attente[indiceEcriture].revents != 0) {
                ssize_t k = ::write(descEcriture, tampon + ecrits, n - ecrits);
                if (k < 0) {
                    if (errno != EINTR && errno != EAGAIN) {
                        AfficheErreurSysteme("FiltreExterne: ", errno);  // as perror("FiltreExterne: ")
                        FermeSiOuvert(descEcriture);
                    }
                } else {
                    ecrits += static_cast<unsigned long>(k);
                    if (ecrits == n) FermeSiOuvert(descEcriture);
                }
            }

            if (attente[indiceLecture].revents != 0) {
                ssize_t k = ::read(descLecture, travail.data() + recus, n + 1 - recus);
                if (k == 0) {
                    finSortie = true;
                    break;
                }
                if (k < 0) {
                    if (errno == EINTR || errno == EAGAIN) continue;
                    break;
                }
                recus += static_cast<unsigned long>(k);
                if (recus > n) break;
            }
        }
        FermeSiOuvert(descEcriture);
        FermeSiOuvert(descLecture);
    }

    int etat = 0;
    while (::waitpid(pid, &etat, 0) < 0 && errno == EINTR) {
    }

    if (finSortie && recus == n) {
        if (n > 0) std::memcpy(tampon, travail.data(), n);
        return true;
    }
    return false;
}
