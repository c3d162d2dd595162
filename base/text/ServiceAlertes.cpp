/*
 * Turns alert calls into a DemandeAlerte and routes it to the installed service, or to one log
 * line when there is none. The MessageAlerte functions look up stored texts while building the
 * request, then MontreAlerte loads the service pointer again to show it. That atomic pointer is
 * the only state shared between threads here; the error numbers cleared by MessageErreurGlobale
 * belong to the calling thread.
 */
#include "base/text/ServiceAlertes.h"

#include <atomic>
#include <string>

#include "base/text/ErreurGlobale.h"
#include "platform/sys/Journal.h"

namespace {

// Not owned: nothing here deletes the service. Null selects the log line.
std::atomic<ServiceAlertes*> gService{nullptr};

const char* NomNiveau(TypesDialogue::typNiveauDlg niveau)
{
    switch (niveau) {
        case TypesDialogue::kNiveauCritique: return "critique";
        case TypesDialogue::kNiveauInformation: return "information";
        default: return "avertissement";
    }
}

// The stored message of a number from the installed service; empty without one.
UniChaine Stocke(int numero)
{
    // Acquire pairs with the exchange in InstalleServiceAlertes, so a thread that sees the pointer
    // also sees the object built before it was installed.
    ServiceAlertes* service = gService.load(std::memory_order_acquire);
    return service != nullptr ? service->MessageStocke(numero) : UniChaine();
}

DemandeAlerte DemandeStockee(TypesDialogue::typNiveauDlg niveau, TypesDialogue::typSorteDlg sorte, int noMessage,
                             int noExplication)
{
    // A negative explanation number never reaches the service. The message number has no such test
    // and is looked up as given.
    DemandeAlerte demande{niveau, sorte, Stocke(noMessage), noExplication < 0 ? UniChaine() : Stocke(noExplication)};
    // The numbers travel with the texts so that the log can still name a message whose text came
    // back empty.
    demande.noMessage = noMessage;
    demande.noExplication = noExplication;
    return demande;
}

}  // namespace

TypesDialogue::typBoutonDlg MontreAlerte(const DemandeAlerte& demande)
{
    ServiceAlertes* service = gService.load(std::memory_order_acquire);
    return service != nullptr ? service->Montre(demande) : MontreDansLeJournal(demande);
}

TypesDialogue::typBoutonDlg TypesDialogue::BoutonRetour(typSorteDlg sorte)
{
    switch (sorte) {
        case kSorteAnnulerEssayerContinuer: return kBoutonEssayer;
        case kSorteAnnulerReessayerIgnorer: return kBoutonReessayer;
        case kSorteOK: return kBoutonOK;
        case kSorteOKAnnuler: return kBoutonOK;
        case kSorteOuiNon: return kBoutonOui;
        case kSorteOuiNonAnnuler: return kBoutonOui;
        case kSorteReessayerAnnuler: return kBoutonReessayer;
        case kSorteContinuerAnnuler: return kBoutonContinuer;
        case kSorteBoutonsAppelant: return kBoutonAppelant1;
    }
    // Reached only by a value outside the enumeration.
    return kBoutonAucun;
}

ServiceAlertes::~ServiceAlertes() = default;

ServiceAlertes* InstalleServiceAlertes(ServiceAlertes* service)
{
    // A thread that loaded the old pointer just before the exchange may still be calling it, so
    // the previous service must outlive such calls.
    return gService.exchange(service, std::memory_order_acq_rel);
}

TypesDialogue::typBoutonDlg MontreDansLeJournal(const DemandeAlerte& demande)
{
    // Without a service, MessageErreurGlobale(35, 5) writes "[critique] message 35 — Code: 5".
    std::string ligne = std::string("[") + NomNiveau(demande.niveau) + "] ";
    // Without the application's stored messages the line names their numbers.
    if (demande.message.EstVide() && demande.noMessage >= 0) {
        ligne += "message " + std::to_string(demande.noMessage);
    } else {
        ligne += demande.message.PreteCString(UniChaine::kCodageUTF8);
    }
    if (!demande.explication.EstVide()) {
        ligne += " — ";
        ligne += demande.explication.PreteCString(UniChaine::kCodageUTF8);
    } else if (demande.noExplication >= 0) {
        ligne += " — message " + std::to_string(demande.noExplication);
    }
    plat::Journal("alerte", ligne);
    // Nobody is asked, so the answer is the Return button: kSorteOuiNon without a button bound by
    // the caller gives kBoutonOui.
    return BoutonRetourDemande(demande);
}

TypesDialogue::typBoutonDlg BoutonRetourDemande(const DemandeAlerte& demande)
{
    return demande.boutonDefaut != TypesDialogue::kBoutonAucun ? demande.boutonDefaut
                                                               : TypesDialogue::BoutonRetour(demande.sorte);
}

void MessageErreurGlobale(int noErr, int code)
{
    // noErr is a copy, so a caller may pass gNoErr itself and still get its message after this
    // reset.
    gNoErr = 0;
    gNoSousErr = 0;
    DemandeAlerte demande = DemandeStockee(TypesDialogue::kNiveauCritique, TypesDialogue::kSorteOK, noErr, -1);
    // The cast matches the long that %1ld reads from the variable arguments.
    demande.explication = UniChaine(UniChaine::kCodageUTF8, "Code: %1ld", static_cast<long>(code));
    MontreAlerte(demande);
}

TypesDialogue::typBoutonDlg MessageAlerte(TypesDialogue::typNiveauDlg niveau, int noMessage, int noExplication)
{
    return MontreAlerte(DemandeStockee(niveau, TypesDialogue::kSorteOK, noMessage, noExplication));
}

TypesDialogue::typBoutonDlg MessageAlerte(TypesDialogue::typNiveauDlg niveau, int noMessage, int noExplication,
                                          TypesDialogue::typSorteDlg sorte)
{
    return MontreAlerte(DemandeStockee(niveau, sorte, noMessage, noExplication));
}

TypesDialogue::typBoutonDlg MessageAlerte(TypesDialogue::typNiveauDlg niveau, int noMessage, int noExplication,
                                          const UniChaine& bouton1, const UniChaine& bouton2, const UniChaine& bouton3)
{
    DemandeAlerte demande = DemandeStockee(niveau, TypesDialogue::kSorteBoutonsAppelant, noMessage, noExplication);
    // The order matters: position 1 is answered by kBoutonAppelant1, which is also the default of
    // this kind.
    demande.boutons = {bouton1, bouton2, bouton3};
    return MontreAlerte(demande);
}

TypesDialogue::typBoutonDlg MessageAlerteChaines(TypesDialogue::typNiveauDlg niveau, const UniChaine& message,
                                                 const UniChaine& explication, TypesDialogue::typSorteDlg sorte)
{
    // Both numbers stay -1, so an empty text is logged as empty and not replaced by a number.
    return MontreAlerte(DemandeAlerte{niveau, sorte, message, explication});
}
