#pragma once
// Alerts shown to the user, callable from every layer. The alert vocabulary
// and the service interface are declared here; the application shell
// installs its service (stored messages, scripted or shown answers) when it
// starts. Until then, and in tools without an application, an alert is one
// log line on standard error and is answered by the default button of its
// kind.

#include <cstdint>
#include <vector>

#include "base/text/UniChaine.h"

// Levels, kinds and buttons of an alert (the application's DDialogue carries
// them under its own name).
struct TypesDialogue {
    // Level of an alert: 2 critical, 4 information, any other value a warning.
    enum typNiveauDlg : uint8_t {
        kNiveauCritique = 2,
        kNiveauAvertissement = 3,
        kNiveauInformation = 4,
    };

    // Kind of an alert: it fixes the buttons (see BoutonRetour).
    enum typSorteDlg : uint8_t {
        kSorteAnnulerEssayerContinuer = 0,
        kSorteAnnulerReessayerIgnorer = 1,
        kSorteOK = 2,
        kSorteOKAnnuler = 3,
        kSorteOuiNon = 4,
        kSorteOuiNonAnnuler = 5,
        kSorteReessayerAnnuler = 6,
        kSorteContinuerAnnuler = 7,
        kSorteBoutonsAppelant = 8,
    };

    // Button of an alert, the answer of the alert functions.
    enum typBoutonDlg : uint8_t {
        kBoutonAbandonner = 0,
        kBoutonAnnuler = 1,
        kBoutonContinuer = 2,
        kBoutonEssayer = 3,
        kBoutonIgnorer = 4,
        kBoutonNon = 5,
        kBoutonNonATout = 6,
        kBoutonOK = 7,
        kBoutonOui = 8,
        kBoutonOuiATout = 9,
        kBoutonQuitter = 10,
        kBoutonReessayer = 11,
        kBoutonAucun = 12,
        kBoutonAppelant1 = 13,
        kBoutonAppelant2 = 14,
        kBoutonAppelant3 = 15,
    };

    // The default (Return) button of a kind; kBoutonAucun for a kind without
    // buttons of its own.
    static typBoutonDlg BoutonRetour(typSorteDlg sorte);
};

// What an alert shows.
struct DemandeAlerte {
    TypesDialogue::typNiveauDlg niveau;
    TypesDialogue::typSorteDlg sorte;
    UniChaine message;
    UniChaine explication;
    // The caller's button titles, in order, for kSorteBoutonsAppelant: the
    // first is answered by kBoutonAppelant1, and so on. Empty for other kinds.
    std::vector<UniChaine> boutons{};
    // The stored messages the texts come from (-1 for texts of the caller).
    int noMessage = -1;
    int noExplication = -1;
    // The buttons the caller binds to Return and Escape; kBoutonAucun: the
    // kind's own (BoutonRetour, and the kind's Escape button).
    TypesDialogue::typBoutonDlg boutonDefaut = TypesDialogue::kBoutonAucun;
    TypesDialogue::typBoutonDlg boutonAnnuler = TypesDialogue::kBoutonAucun;
};

// The Return button of a request: the caller's, else its kind's.
TypesDialogue::typBoutonDlg BoutonRetourDemande(const DemandeAlerte& demande);

// The service that shows alerts. Its functions may be called from any thread.
class ServiceAlertes {
public:
    virtual ~ServiceAlertes();
    // The stored message of a number; the empty text when there is none.
    virtual UniChaine MessageStocke(int numero) = 0;
    // Shows the alert; returns the button chosen.
    virtual TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& demande) = 0;
};

// Installs the service of every later alert (null restores the default one:
// a log line and the default button) and returns the previous one, null for
// the default. The caller keeps the service alive while it is installed.
ServiceAlertes* InstalleServiceAlertes(ServiceAlertes* service);

// Shows the request through the installed service (the log line without
// one); returns the button chosen.
TypesDialogue::typBoutonDlg MontreAlerte(const DemandeAlerte& demande);

// The log line of the default service, written when no service is installed
// (also used by the application's service when nothing answers its alerts).
TypesDialogue::typBoutonDlg MontreDansLeJournal(const DemandeAlerte& demande);

// Clears gNoErr and gNoSousErr, then shows a level 2 alert whose message is
// the stored message of noErr and whose explanation is "Code: %1ld" with the
// code; returns when the alert is dismissed.
void MessageErreurGlobale(int noErr, int code);

// An alert of the level whose message is the stored message of noMessage and
// whose explanation is the stored message of noExplication (empty when it is
// negative); kind 2. Returns the button chosen.
TypesDialogue::typBoutonDlg MessageAlerte(TypesDialogue::typNiveauDlg niveau, int noMessage, int noExplication);

// The same alert of another kind (a question: kSorteOuiNon...).
TypesDialogue::typBoutonDlg MessageAlerte(TypesDialogue::typNiveauDlg niveau, int noMessage, int noExplication,
                                          TypesDialogue::typSorteDlg sorte);
// An alert of the level with the stored messages as for MessageAlerte and
// the caller's three button titles (kind kSorteBoutonsAppelant, the first
// button being the default one). Returns kBoutonAppelant1, kBoutonAppelant2
// or kBoutonAppelant3 for the button chosen.
TypesDialogue::typBoutonDlg MessageAlerte(TypesDialogue::typNiveauDlg niveau, int noMessage, int noExplication,
                                          const UniChaine& bouton1, const UniChaine& bouton2, const UniChaine& bouton3);

// An alert with the caller's texts, level and kind. Returns the button chosen.
TypesDialogue::typBoutonDlg MessageAlerteChaines(TypesDialogue::typNiveauDlg niveau, const UniChaine& message,
                                                 const UniChaine& explication, TypesDialogue::typSorteDlg sorte);
