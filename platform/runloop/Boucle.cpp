/*
 * Runs one thread's timers, posted work and descriptor callbacks in turns. UnTour does one turn:
 * due timers, then queued work, then a ppoll that lasts at most until the nearest deadline and
 * passes ready sources to DistribueSources; TournePendant and TourneJusquaSansPilote repeat it.
 * Other threads add work, timers or sources under m_, then write to an eventfd that the ppoll also
 * watches. Callbacks run with m_ released, so they may call back into the loop. Prepare,
 * Descripteurs and Distribue split the turn up for a caller that does its own polling.
 */
#include "platform/runloop/Boucle.h"

#include "platform/runloop/FilPrincipal.h"
#include "platform/runloop/PiloteModal.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace plat {

namespace {

// Limits a wait so that adding it to the present time cannot overflow.
constexpr Horloge::duration kAttenteMax = std::chrono::hours(24 * 365);

// A negative duration counts as zero, which gives a deadline that is already due.
Horloge::time_point PlusTard(Horloge::time_point depart, Horloge::duration duree)
{
    if (duree < Horloge::duration::zero()) duree = Horloge::duration::zero();
    if (duree > kAttenteMax) duree = kAttenteMax;
    return depart + duree;
}

}  // namespace

Boucle::Boucle(pid_t fil) : filProprietaire_(fil)
{
    // Non-blocking, so that neither a write to a full counter nor a read of an empty one can hold
    // a thread.
    fdReveil_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fdReveil_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

Boucle::~Boucle()
{
    if (fdReveil_ >= 0) close(fdReveil_);
}

std::shared_ptr<Boucle> Boucle::Cree(pid_t fil)
{
    return std::shared_ptr<Boucle>(new Boucle(fil));
}

Boucle& Boucle::Principale()
{
    // Made once, by whichever thread asks first, and kept to the end of the
    // process: threads still running at exit may post to it.
    static std::shared_ptr<Boucle>* const principale = new std::shared_ptr<Boucle>(Cree(getpid()));
    return **principale;
}

Boucle& Boucle::Courante()
{
    thread_local std::shared_ptr<Boucle> tBoucle;
    // The main thread shares the process-wide loop, so work posted to Principale reaches it;
    // another thread gets a loop of its own, and this reference to it goes when the thread ends.
    if (!tBoucle) tBoucle = EstFilPrincipal() ? Principale().Partage() : Cree(IdFilCourant());
    return *tBoucle;
}

bool Boucle::EstCourante() const
{
    return IdFilCourant() == filProprietaire_;
}

void Boucle::VerifieFil() const
{
    if (!EstCourante()) throw std::logic_error("plat::Boucle: run from a thread other than its own");
}

void Boucle::Reveille()
{
    uint64_t un = 1;
    // A full counter (EAGAIN) already means a pending wake-up.
    ssize_t r = write(fdReveil_, &un, sizeof un);
    (void)r;
}

void Boucle::Poste(Travail travail)
{
    {
        std::lock_guard l(m_);
        travaux_.push_back(std::move(travail));
    }
    // Two kinds of waiter need telling: AttendsTravailEnAttente sleeps on the condition variable,
    // the loop itself in ppoll on the eventfd.
    cvTravail_.notify_all();
    Reveille();
}

// A timer lives in two tables that change together under the lock: minuteries_ by identifier, and
// echeances_ ordered by deadline so that the next one due is at the front. A zero interval marks a
// timer that fires once; a negative one is taken as zero.
Boucle::IdMinuterie Boucle::Programme(Horloge::time_point echeance, Horloge::duration intervalle, Travail travail)
{
    IdMinuterie id;
    {
        std::lock_guard l(m_);
        id = prochainId_++;
        if (intervalle < Horloge::duration::zero()) intervalle = Horloge::duration::zero();
        minuteries_.emplace(id, Minuterie{echeance, intervalle, std::make_shared<Travail>(std::move(travail))});
        echeances_.emplace(echeance, id);
    }
    // The loop may be waiting for a later deadline.
    Reveille();
    return id;
}

Boucle::IdMinuterie Boucle::ExecuteApres(Horloge::duration delai, Travail travail)
{
    return Programme(PlusTard(Horloge::now(), delai), Horloge::duration::zero(), std::move(travail));
}

Boucle::IdMinuterie Boucle::AjouteMinuterie(Horloge::duration delai, Horloge::duration intervalle, Travail travail)
{
    return Programme(PlusTard(Horloge::now(), delai), intervalle, std::move(travail));
}

bool Boucle::AnnuleMinuterie(IdMinuterie id)
{
    std::shared_ptr<Travail> aLiberer;  // freed outside the lock
    std::lock_guard l(m_);
    auto it = minuteries_.find(id);
    if (it == minuteries_.end()) return false;
    // The entry is found by the pair (deadline, id), so the deadline stored in the timer must
    // always equal the one in echeances_.
    echeances_.erase({it->second.echeance, id});
    aLiberer = std::move(it->second.travail);
    minuteries_.erase(it);
    return true;
}

Boucle::IdSource Boucle::AjouteSourceFd(int fd, short evenements, RappelFd rappel)
{
    IdSource id;
    {
        std::lock_guard l(m_);
        id = prochainId_++;
        sources_.emplace(id, Source{fd, evenements, std::make_shared<RappelFd>(std::move(rappel))});
    }
    Reveille();  // the loop's current wait does not watch it yet
    return id;
}

bool Boucle::RetireSourceFd(IdSource id)
{
    // Declared before the lock, so it is destroyed after the lock is released: what the callback
    // holds may call into the loop as it is freed.
    std::shared_ptr<RappelFd> aLiberer;
    std::lock_guard l(m_);
    auto it = sources_.find(id);
    if (it == sources_.end()) return false;
    aLiberer = std::move(it->second.rappel);
    sources_.erase(it);
    return true;
}

size_t Boucle::NbTravauxEnAttente() const
{
    std::lock_guard l(m_);
    return travaux_.size();
}

bool Boucle::AttendsTravailEnAttente(Horloge::duration max) const
{
    std::unique_lock l(m_);
    return cvTravail_.wait_until(l, PlusTard(Horloge::now(), max), [&] { return !travaux_.empty(); });
}

int Boucle::TraiteMinuteries()
{
    int n = 0;
    // Read once for the pass, so timers that fall due while others run wait for the next one and
    // the pass can end.
    const auto maintenant = Horloge::now();
    for (;;) {
        std::shared_ptr<Travail> travail;
        {
            std::lock_guard l(m_);
            if (echeances_.empty() || echeances_.begin()->first > maintenant) break;
            auto [echeance, id] = *echeances_.begin();
            echeances_.erase(echeances_.begin());
            auto it = minuteries_.find(id);
            if (it == minuteries_.end()) continue;
            // A shared copy keeps the work alive while it runs, even if it cancels its own timer.
            travail = it->second.travail;
            const auto intervalle = it->second.intervalle;
            if (intervalle == Horloge::duration::zero()) {
                minuteries_.erase(it);
            } else {
                // Rescheduled before it runs, past the present time, so that the
                // timer can cancel itself and never fires twice in one pass.
                auto manques = (maintenant - echeance) / intervalle;
                // Missed periods are skipped and the rhythm is kept: due at 100 with interval 30
                // and a present time of 170, manques is 2 and the next deadline is 100 + 3 * 30 =
                // 190.
                auto suivante = echeance + (manques + 1) * intervalle;
                it->second.echeance = suivante;
                echeances_.emplace(suivante, id);
            }
        }
        (*travail)();
        ++n;
    }
    return n;
}

int Boucle::TraiteTravaux()
{
    // Only the work queued before this pass: work that posts work again
    // cannot hold the loop in one pass.
    size_t nb;
    {
        std::lock_guard l(m_);
        nb = travaux_.size();
    }
    int n = 0;
    for (size_t i = 0; i < nb; ++i) {
        Travail travail;
        {
            std::lock_guard l(m_);
            // A work item may run the loop itself and empty the queue, so the count taken above is
            // only an upper limit.
            if (travaux_.empty()) break;
            travail = std::move(travaux_.front());
            travaux_.pop_front();
        }
        travail();
        ++n;
    }
    return n;
}

int Boucle::UnTour(Horloge::time_point limite)
{
    int n = TraiteMinuteries();
    n += TraiteTravaux();

    std::vector<pollfd> attente;
    std::vector<IdSource> ids;
    Horloge::time_point jusqua = limite;
    // When something has already run, the poll only looks at the descriptors without waiting, so
    // the caller can test its condition or limit promptly.
    bool sansAttente = n > 0;
    {
        std::lock_guard l(m_);
        attente.reserve(sources_.size() + 1);
        // The eventfd takes place 0, so the source at attente[i] has its identifier at ids[i - 1];
        // DistribueSources relies on this shift.
        attente.push_back(pollfd{fdReveil_, POLLIN, 0});
        for (const auto& [id, source] : sources_) {
            attente.push_back(pollfd{source.fd, source.evenements, 0});
            ids.push_back(id);
        }
        if (!echeances_.empty() && echeances_.begin()->first < jusqua) jusqua = echeances_.begin()->first;
        if (!travaux_.empty() || arretDemande_.load()) sansAttente = true;
    }
    auto reste = sansAttente ? Horloge::duration::zero() : jusqua - Horloge::now();
    if (reste < Horloge::duration::zero()) reste = Horloge::duration::zero();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(reste).count();
    // Split into seconds and the rest: 1.5 s is 1500000000 ns, which gives 1 s and 500000000 ns.
    timespec delai{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    // A wake-up written after the lock was released is not lost: the eventfd stays readable until
    // it is read, so this returns at once.
    int prets = ppoll(attente.data(), attente.size(), &delai, nullptr);
    // Zero is a timeout and a negative value a failure such as a signal's interruption; either way
    // the caller's loop decides whether to take another turn.
    if (prets <= 0) return n;

    return n + DistribueSources(attente, ids);
}

int Boucle::DistribueSources(const std::vector<pollfd>& recus, const std::vector<IdSource>& ids)
{
    int n = 0;
    if (!recus.empty() && (recus[0].revents & POLLIN)) {
        uint64_t valeur;
        // One read sets the counter back to zero, however many wake-ups were written; left unread,
        // it would make each later poll return at once. A wake-up is not counted in n.
        ssize_t r = read(fdReveil_, &valeur, sizeof valeur);
        (void)r;
    }
    for (size_t i = 1; i < recus.size() && i - 1 < ids.size(); ++i) {
        // The test is for any event, since poll also reports errors and hang-ups that were not
        // asked for; the callback gets them in revents.
        if (recus[i].revents == 0) continue;
        std::shared_ptr<RappelFd> rappel;
        {
            // An earlier callback of this pass may have removed the source.
            std::lock_guard l(m_);
            auto it = sources_.find(ids[i - 1]);
            if (it == sources_.end()) continue;
            rappel = it->second.rappel;
        }
        (*rappel)(recus[i].fd, recus[i].revents);
        ++n;
    }
    return n;
}

// How long the caller may sleep: zero when work or a stop is pending, otherwise the time to the
// nearest deadline, or kAttenteMax without timers.
Horloge::duration Boucle::Prepare()
{
    VerifieFil();
    std::lock_guard l(m_);
    if (!travaux_.empty() || arretDemande_.load()) return Horloge::duration::zero();
    if (echeances_.empty()) return kAttenteMax;
    auto reste = echeances_.begin()->first - Horloge::now();
    return reste < Horloge::duration::zero() ? Horloge::duration::zero() : reste;
}

std::vector<pollfd> Boucle::Descripteurs() const
{
    std::lock_guard l(m_);
    std::vector<pollfd> d;
    d.reserve(sources_.size() + 1);
    // First here as well: Distribue expects the wake-up descriptor at index 0 of what it gets
    // back.
    d.push_back(pollfd{fdReveil_, POLLIN, 0});
    for (const auto& [id, source] : sources_) d.push_back(pollfd{source.fd, source.evenements, 0});
    return d;
}

int Boucle::Distribue(const std::vector<pollfd>& recus)
{
    VerifieFil();
    int n = TraiteMinuteries();
    n += TraiteTravaux();
    // The sources are matched by descriptor and events: the set may have
    // changed since Descripteurs.
    std::vector<IdSource> ids;
    std::vector<pollfd> retenus;
    // Place 0 must stay filled to keep the shift with ids. If another descriptor stands there, an
    // entry without events replaces it and the eventfd is not read.
    if (!recus.empty()) retenus.push_back(recus[0].fd == fdReveil_ ? recus[0] : pollfd{fdReveil_, POLLIN, 0});
    {
        // Done after the timers and the work have run, so a source they removed finds no match and
        // its event is dropped.
        std::lock_guard l(m_);
        for (size_t i = 1; i < recus.size(); ++i) {
            if (recus[i].revents == 0) continue;
            for (const auto& [id, source] : sources_) {
                if (source.fd == recus[i].fd && source.evenements == recus[i].events) {
                    ids.push_back(id);
                    retenus.push_back(recus[i]);
                    break;
                }
            }
        }
    }
    return n + DistribueSources(retenus, ids);
}

ResultatBoucle Boucle::TournePendant(Horloge::duration duree, bool retourApresSource)
{
    VerifieFil();
    const auto limite = PlusTard(Horloge::now(), duree);
    for (;;) {
        // The exchange consumes the request, so one Arrete ends one run. A request made before the
        // run starts ends it before its first turn.
        if (arretDemande_.exchange(false)) return ResultatBoucle::Arretee;
        int n = UnTour(limite);
        // n also counts timers and posted work, so either of them ends the run here, not only a
        // descriptor's callback.
        if (n > 0 && retourApresSource) return ResultatBoucle::SourceTraitee;
        if (Horloge::now() >= limite) return ResultatBoucle::Expire;
    }
}

void Boucle::Tourne()
{
    // An expiry after kAttenteMax just starts another run; only a stop request leaves the loop.
    while (TournePendant(kAttenteMax) != ResultatBoucle::Arretee) {
    }
}

bool Boucle::TourneJusqua(const std::function<bool()>& condition, Horloge::duration max)
{
    VerifieFil();
    // A current modal pilot takes over the wait and is given this loop.
    if (auto pilote = PiloteModal::Courant()) return pilote->TourneJusqua(*this, condition, max);
    return TourneJusquaSansPilote(condition, max);
}

bool Boucle::TourneJusquaSansPilote(const std::function<bool()>& condition, Horloge::duration max)
{
    VerifieFil();
    const auto limite = PlusTard(Horloge::now(), max);
    for (;;) {
        if (condition()) return true;
        // The condition is tested once more on a stop or at the limit, so the answer reflects its
        // state on return. With a zero max no turn is run.
        if (arretDemande_.exchange(false) || Horloge::now() >= limite) return condition();
        UnTour(limite);
    }
}

void Boucle::Arrete()
{
    // Set before the wake-up, so that a loop woken by it finds the request.
    arretDemande_ = true;
    Reveille();
}

}  // namespace plat
