#pragma once
// A program started by the integration side: through posix_spawn with an
// argument vector, never through a shell, its standard output and error on
// two pipes the caller reads, its standard input on /dev/null or on a pipe
// the caller writes.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace integ {

class ProcessusFils {
public:
    struct Lancement {
        std::string programme;
        std::vector<std::string> arguments;
        std::optional<std::string> dossierCourant;
        // Given: the program's whole environment (nothing inherited).
        std::optional<std::vector<std::pair<std::string, std::string>>> environnement;
        // The standard input on a pipe (FdEntree) instead of /dev/null.
        bool entreeParTube = false;
    };

    // Starts the program; false, with the reason, when it cannot be.
    bool Lance(const Lancement& lancement, std::string& raison);
    ~ProcessusFils();

    pid_t Pid() const { return monPid; }
    int FdSortie() const { return mesFd[0]; }
    int FdErreur() const { return mesFd[1]; }
    // The write end of the program's standard input (with entreeParTube);
    // -1 otherwise or once closed.
    int FdEntree() const { return monFdEntree; }
    void FermeEntree();
    // Reads what is ready on one of the two pipes into its buffer; false at
    // its end (the pipe is then closed).
    bool LisPret(int quel);
    bool PipesFermes() const { return mesFd[0] < 0 && mesFd[1] < 0; }
    // Reaps the program when it has ended (waits for it with attends).
    bool Termine(bool attends);
    int Statut() const { return monStatut; }
    void Signale(int signal);

    std::string sortie;
    std::string erreur;
    // Beyond this, what a program writes is read and dropped (its end is
    // still awaited), so that a runaway program cannot fill the memory.
    static constexpr size_t kMaxConserve = 16u << 20;

private:
    pid_t monPid = -1;
    int mesFd[2] = {-1, -1};
    int monFdEntree = -1;
    bool monTermine = false;
    int monStatut = -1;
};

}  // namespace integ
