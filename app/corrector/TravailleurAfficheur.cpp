/*
 * Holds at most one display worker and merges the requests made to it. Signale passes a request to
 * Demande, which posts a run, and Execute later carries it out. One lock covers the life of the
 * instance and posting through Signale, the other covers the installed callee.
 */
#include "app/corrector/TravailleurAfficheur.h"

#include <memory>
#include <mutex>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"

namespace {

// Creation, destruction and posting of the instance.
std::mutex gVerrou;
// The installed callee.
std::mutex gVerrouAppele;
std::atomic<TravailleurAfficheur*> gAfficheur{nullptr};
TravailleurAfficheur::Appele gAppele;

}  // namespace

void TravailleurAfficheur::Cree()
{
    if (gAfficheur.load(std::memory_order_acquire) != nullptr) return;
    std::lock_guard<std::mutex> verrou(gVerrou);
    // Tested again because another thread may have created the instance while this one waited for
    // the lock.
    if (gAfficheur.load(std::memory_order_relaxed) != nullptr) return;
    // A failed creation leaves nothing half made and the pointer null.
    auto nouveau = std::unique_ptr<TravailleurAfficheur>(new TravailleurAfficheur);
    gAfficheur.store(nouveau.release(), std::memory_order_release);
}

TravailleurAfficheur& TravailleurAfficheur::Donne()
{
    Cree();
    return *gAfficheur.load(std::memory_order_acquire);
}

bool TravailleurAfficheur::Existe()
{
    return gAfficheur.load(std::memory_order_acquire) != nullptr;
}

void TravailleurAfficheur::Detruis()
{
    if (gAfficheur.load(std::memory_order_acquire) == nullptr) return;
    // Declared outside the locked block, so the old instance is deleted after the lock is
    // released.
    std::unique_ptr<TravailleurAfficheur> ancien;
    {
        std::lock_guard<std::mutex> verrou(gVerrou);
        ancien.reset(gAfficheur.exchange(nullptr, std::memory_order_acq_rel));
    }
}

void TravailleurAfficheur::Signale()
{
    // Posting and destruction are serialised: a post never reaches an
    // instance being deleted.
    std::lock_guard<std::mutex> verrou(gVerrou);
    if (TravailleurAfficheur* t = gAfficheur.load(std::memory_order_acquire); t != nullptr) t->Demande();
}

void TravailleurAfficheur::InstalleAppele(Appele appele)
{
    std::lock_guard<std::mutex> verrou(gVerrouAppele);
    gAppele = std::move(appele);
}

void TravailleurAfficheur::Demande()
{
    // The exchange returns the earlier value, so only the caller that turns false into true posts
    // a run.
    if (maDemandeEnCours.exchange(true, std::memory_order_acq_rel)) return;
    Envoie();
}

void TravailleurAfficheur::Execute()
{
    // Cleared before the work starts: a request that arrives during the run then posts another one
    // instead of being lost.
    maDemandeEnCours.store(false, std::memory_order_release);
    Appele appele;
    {
        std::lock_guard<std::mutex> verrou(gVerrouAppele);
        // The callee is copied and run outside the lock, so it can call InstalleAppele itself
        // without deadlock.
        appele = gAppele;
    }
    if (appele) {
        appele();
        return;
    }
    if (auto* ctrl = dynamic_cast<CtrlCorrecteur*>(DonneCtrlCourant()); ctrl != nullptr)
        ctrl->AffichePhrasesAnalysees(false, 0);
}
