#include "app/corrector/TravailleurAfficheur.h"

#include <memory>
#include <mutex>

namespace {

std::mutex gVerrou;
std::unique_ptr<TravailleurAfficheur> gAfficheur;
TravailleurAfficheur::Appele gAppele;

}  // namespace

TravailleurAfficheur& TravailleurAfficheur::Donne()
{
    std::lock_guard<std::mutex> verrou(gVerrou);
    if (!gAfficheur) gAfficheur.reset(new TravailleurAfficheur);
    return *gAfficheur;
}

void TravailleurAfficheur::Detruis()
{
    std::unique_ptr<TravailleurAfficheur> ancien;
    {
        std::lock_guard<std::mutex> verrou(gVerrou);
        ancien = std::move(gAfficheur);
    }
}

void TravailleurAfficheur::InstalleAppele(Appele appele)
{
    std::lock_guard<std::mutex> verrou(gVerrou);
    gAppele = std::move(appele);
}

void TravailleurAfficheur::Demande()
{
    if (maDemandeEnCours.exchange(true, std::memory_order_acq_rel)) return;
    Envoie();
}

void TravailleurAfficheur::Execute()
{
    maDemandeEnCours.store(false, std::memory_order_release);
    Appele appele;
    {
        std::lock_guard<std::mutex> verrou(gVerrou);
        appele = gAppele;
    }
    if (appele) appele();
}
