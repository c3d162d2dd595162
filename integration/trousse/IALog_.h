#pragma once
// The log every program of the integration side writes to (the integrator,
// the search tool, the privileged executor): one line per step of a search,
// an installation or a removal, so that a failed installation can be
// followed afterwards.
//
// The file is «integrateurapp.log» in the real user's state folder
// ($XDG_STATE_HOME/elvorin, else ~/.local/state/elvorin), so that a process
// with administrator rights started by a user writes into that user's log.
// A line reads «2027-01-03 04:05:06[Integrateur] message»: the local date
// and time, the process's name in brackets, one space, the message.
//
// Several threads and processes write at once, without a lock: each line is
// appended whole, in one write to a file opened in append mode and closed
// again, so lines never mix. A log that cannot be opened drops the line.
#include <mutex>
#include <string>
#include <string_view>

namespace integ {

class IALog_ {
public:
    // The shared log, made on first use (once, whichever thread asks).
    static IALog_& Partagee();

    // Writes one line.
    void Log(std::string_view message);
    // Writes to another file from now on (the file is created, mode 0644,
    // when missing).
    void MetsChemin(const std::string& chemin);
    // Sends the lines to the standard error instead of the file.
    void MetsEcritSurStdErr(bool oui);

    std::string Chemin() const;
    // The line as written for a message (its end of line included).
    static std::string Ligne(std::string_view message);

private:
    IALog_();
    // Creates the file, mode 0644, owned by the real user, when missing.
    static void CreeFichier(const std::string& chemin);

    mutable std::mutex monVerrou;  // guards the two settings, not the writes
    std::string monChemin;
    bool ecritSurStdErr = false;
};

}  // namespace integ
