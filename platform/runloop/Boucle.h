#pragma once
// The run loop of a thread: work posted from any thread, one-shot and
// repeating timers, file-descriptor sources and ports (see Port.h), all
// handled on the loop's own thread while that thread runs the loop.
//
// Every thread has one loop, made on first use by Boucle::Courante(). The
// main thread's loop can be reached from any thread through
// Boucle::Principale(), even before the main thread first runs it. Work
// given to a loop that is not running waits until its thread runs it.

#include <sys/types.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include <poll.h>

namespace plat {

using Horloge = std::chrono::steady_clock;

// Why a run of the loop returned.
enum class ResultatBoucle {
    Expire,         // the time given ran out
    Arretee,        // Arrete() was called
    SourceTraitee,  // one pass handled something and the caller asked to return then
};

class Boucle : public std::enable_shared_from_this<Boucle> {
public:
    using IdMinuterie = uint64_t;
    using IdSource = uint64_t;
    using Travail = std::function<void()>;
    using RappelFd = std::function<void(int fd, short evenementsRecus)>;

    // The calling thread's loop (made on first use).
    static Boucle& Courante();
    // The main thread's loop, from any thread.
    static Boucle& Principale();

    ~Boucle();
    Boucle(const Boucle&) = delete;
    Boucle& operator=(const Boucle&) = delete;

    // A shared reference, for holders that may outlive the loop's thread.
    std::shared_ptr<Boucle> Partage() { return shared_from_this(); }
    // True when called on the loop's own thread.
    bool EstCourante() const;
    // Kernel identifier of the loop's thread.
    pid_t IdFil() const { return filProprietaire_; }

    // Queues `travail` to run once on the loop's thread; any thread.
    void Poste(Travail travail);

    // Runs `travail` once, `delai` from now. Any thread. The identifier
    // cancels it.
    IdMinuterie ExecuteApres(Horloge::duration delai, Travail travail);
    // Runs `travail` `delai` from now, then every `intervalle` (a zero or
    // negative interval makes a one-shot timer). Fire times missed while the
    // loop was busy are skipped, not caught up.
    IdMinuterie AjouteMinuterie(Horloge::duration delai, Horloge::duration intervalle, Travail travail);
    // Cancels a timer: it will not fire again (a firing already under way on
    // the loop's thread finishes). False when the timer is unknown or was a
    // one-shot timer that already fired.
    bool AnnuleMinuterie(IdMinuterie id);

    // Watches `fd` for the poll(2) events `evenements` (POLLIN, POLLOUT...);
    // `rappel` runs on the loop's thread each time the descriptor is ready.
    // The descriptor stays the caller's to close, after RetireSourceFd.
    IdSource AjouteSourceFd(int fd, short evenements, RappelFd rappel);
    bool RetireSourceFd(IdSource id);

    // Running, on the loop's own thread only (std::logic_error otherwise).
    // Runs may nest (a handler may run the loop again).
    //
    // Runs until Arrete().
    void Tourne();
    // Runs for `duree` (at least one pass, which waits for nothing when the
    // time is zero). With `retourApresSource`, returns after the first pass
    // that handled something.
    ResultatBoucle TournePendant(Horloge::duration duree, bool retourApresSource = false);
    // Runs until `condition` holds (tested before each pass) or `max` has
    // passed; answers the condition's last value. Goes through the installed
    // modal driver (PiloteModal) when there is one, else through
    // TourneJusquaSansPilote.
    bool TourneJusqua(const std::function<bool()>& condition, Horloge::duration max);
    // The loop's own wait, which a driver may call.
    bool TourneJusquaSansPilote(const std::function<bool()>& condition, Horloge::duration max);

    // One pass in three steps, for a foreign loop that runs this one (on the
    // loop's thread): Prepare answers how long the foreign loop may wait
    // (zero when something is ready now); Descripteurs the descriptors to
    // watch (the wake-up descriptor first); Distribue, given the same
    // descriptors with the events received, runs the due timers, the queued
    // work and the ready sources, and answers how many things it handled.
    Horloge::duration Prepare();
    std::vector<pollfd> Descripteurs() const;
    int Distribue(const std::vector<pollfd>& recus);
    // For a foreign loop that runs this one: takes the pending stop request
    // (what Arrete asked), answering whether there was one.
    bool PrendsArret() { return arretDemande_.exchange(false); }
    // Makes the innermost run return (the next one if none is running); any
    // thread.
    void Arrete();

    // Work and port messages waiting for the loop (from any thread).
    size_t NbTravauxEnAttente() const;
    // Test hook: waits, without running the loop, until something is queued
    // for it or `max` has passed; answers whether something is queued.
    bool AttendsTravailEnAttente(Horloge::duration max) const;

private:
    explicit Boucle(pid_t fil);
    static std::shared_ptr<Boucle> Cree(pid_t fil);

    struct Minuterie {
        Horloge::time_point echeance;
        Horloge::duration intervalle;
        std::shared_ptr<Travail> travail;
    };
    struct Source {
        int fd;
        short evenements;
        std::shared_ptr<RappelFd> rappel;
    };

    void VerifieFil() const;
    void Reveille();
    IdMinuterie Programme(Horloge::time_point echeance, Horloge::duration intervalle, Travail travail);
    int TraiteMinuteries();
    int TraiteTravaux();
    // One pass: due timers, queued work, then a wait (bounded by `limite` and
    // the next timer, none if something was handled) for the wake-up
    // descriptor and the sources. Answers how many things it handled.
    int UnTour(Horloge::time_point limite);
    int DistribueSources(const std::vector<pollfd>& recus, const std::vector<IdSource>& ids);

    const pid_t filProprietaire_;
    int fdReveil_ = -1;  // eventfd written to wake the loop's thread
    mutable std::mutex m_;
    mutable std::condition_variable cvTravail_;
    std::deque<Travail> travaux_;
    std::map<IdMinuterie, Minuterie> minuteries_;
    std::set<std::pair<Horloge::time_point, IdMinuterie>> echeances_;
    std::map<IdSource, Source> sources_;
    uint64_t prochainId_ = 1;
    std::atomic<bool> arretDemande_{false};
};

}  // namespace plat
