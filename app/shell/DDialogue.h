#pragma once
// Alert vocabulary of the application shell, its table of stored alert
// messages, and the dialogue object: an alert whose buttons are added one by
// one and whose answer may be remembered in the user defaults.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "base/text/UniChaine.h"

namespace plat::ui {
class Alerte;
class Controle;
}  // namespace plat::ui

class FenAlerte;

// The application's name of the alert vocabulary (levels, kinds, buttons and
// their default button) and its table of stored messages.
class DDialogue : public TypesDialogue {
public:
    // The standard buttons of a dialogue, with their titles (see
    // DDialogueChainesStandards).
    enum eBoutons : unsigned int {
        kOk = 1,
        kAnnuler = 2,
        kAppliquer = 4,
        kFermer = 8,
        kSauvegarder = 16,
        kSauvegarderTout = 32,
        kAide = 64,
        kOui = 128,
        kOuiATous = 256,
        kNon = 512,
        kNonATous = 1024,
        kReessayer = 2048,
        kIgnorer = 4096,
    };
    // The role of an added button: none, Return, Escape; any other value the
    // button that has the keyboard focus.
    enum eTypeBouton : unsigned int {
        kRoleAucun = 0,
        kRoleDefaut = 1,
        kRoleAnnuler = 2,
        kRoleFocus = 3,
    };
    // The style: 3 warning, 4 critical, any other value informational.
    enum eTypeDialogue : unsigned int {
        kDialogueInformation = 0,
        kDialogueAvertissement = 3,
        kDialogueCritique = 4,
    };
    // The bit set on the tag of a button of the caller's title.
    static constexpr unsigned int kBitBoutonMaison = 0x80000000u;

    // The table of stored alert messages, indexed by message number; null
    // until InstalleTableAlertes (the application does it when it starts).
    static const std::vector<UniChaine>* gPtrChAlerte_tblCh;

    // Installs the built-in table of stored messages (built once per process).
    static void InstalleTableAlertes();

    // The stored message of a number: entry 0 for a negative number, the
    // empty text for a number beyond the table or when no table is set.
    static UniChaine MessageStocke(int numero);

    // A dialogue on a parent (null for none) with a style, a title (the
    // message) and a text (the information). The set of standard buttons and
    // the focus button are not used: buttons are added by AjouteBouton*.
    DDialogue(FenAlerte* parent, eTypeDialogue style, const UniChaine& titre, const UniChaine& texte,
              unsigned int boutons = 0, eBoutons focus = kOk);
    ~DDialogue();
    DDialogue(const DDialogue&) = delete;
    DDialogue& operator=(const DDialogue&) = delete;

    void AjouteBoutonStandard(eBoutons bouton, eTypeBouton role);
    // A button of the caller's title; its tag is the identifier (the value
    // when the identifier is 0) with kBitBoutonMaison set.
    void AjouteBoutonMaison(eBoutons bouton, const UniChaine& titre, unsigned int identifiant, eTypeBouton role);
    // Adds nothing.
    void AjouteBoutonsStandards(unsigned int boutons);
    // The button of the tag becomes the Return button, the Escape button or
    // the first responder.
    void PrendsBoutonDefaut(unsigned int tag);
    void PrendsBoutonAnnuler(unsigned int tag);
    void PrendsBoutonFocus(unsigned int tag);
    // The key under which the answer is remembered (the second argument is
    // not used); a non-empty key shows "Ne plus afficher ce message".
    void PrendsStockeurDeReponse(const UniChaine& cle, void* inutilise = nullptr);

    // Shows the dialogue (or answers the remembered answer) and returns the
    // tag of the button chosen. Any thread: with a parent, the sheet is shown
    // by the main thread and the caller waits for its answer.
    unsigned int Affiche();

    // The alert model (tests look at it).
    plat::ui::Alerte& AlerteModele() { return *monAlerte; }

private:
    plat::ui::Controle* BoutonDeTag(unsigned int tag) const;
    void AppliqueRole(plat::ui::Controle& bouton, eTypeBouton role);

    UniChaine maCleReponse;
    bool jAiUneCle = false;
    FenAlerte* monParent;
    std::unique_ptr<plat::ui::Alerte> monAlerte;
    // The lock and condition of a sheet's wait.
    std::mutex monVerrou;
    std::condition_variable maCondition;
};
