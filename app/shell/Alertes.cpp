/*
 * Connects the application's alert service to a replaceable answerer, kept under a mutex because
 * alerts may come from any thread, and falls back on the log when none is installed.
 */
#include "app/shell/Alertes.h"

#include "app/shell/DAlerte.h"

#include <mutex>

namespace {

std::mutex gMutexRepondeur;
RepondeurAlerte gRepondeur;

// The stored messages of DDialogue's table, shown through the answerer.
class ServiceAlertesApplication final : public ServiceAlertes {
public:
    UniChaine MessageStocke(int numero) override { return DDialogue::MessageStocke(numero); }

    DDialogue::typBoutonDlg Montre(const DemandeAlerte& demande) override { return MontreDemandeAlerte(demande); }
};

std::once_flag gServiceInstalle;

}  // namespace

void InstalleAlertesApplication()
{
    std::call_once(gServiceInstalle, [] {
        // Static, because the service is installed by address and must outlive this lambda.
        static ServiceAlertesApplication service;
        InstalleRepondeurDuService();
        InstalleServiceAlertes(&service);
    });
}

DDialogue::typBoutonDlg RepondsAlerte(const DemandeAlerte& demande)
{
    // The answerer is copied and run outside the mutex, so it may itself raise an alert or install
    // another answerer without deadlock.
    RepondeurAlerte repondeur;
    {
        std::lock_guard<std::mutex> verrou(gMutexRepondeur);
        repondeur = gRepondeur;
    }
    return repondeur ? repondeur(demande) : MontreDansLeJournal(demande);
}

RepondeurAlerte MetsRepondeurAlerte(RepondeurAlerte repondeur)
{
    InstalleAlertesApplication();
    std::lock_guard<std::mutex> verrou(gMutexRepondeur);
    RepondeurAlerte ancien = std::move(gRepondeur);
    gRepondeur = std::move(repondeur);
    return ancien;
}
