#pragma once
// The tab stack of the dictionaries window as the list of works, the note
// and the window controller call it: one tab per kind of display, the tab
// that shows a work type, the selected tab and the text size factor. The
// stack of article tabs implements it; the window holds it by this face
// only.

#include <optional>
#include <string>

#include "dictionaries/window/TexoDefs.h"
#include "platform/ui/EvenementClavier.h"

class ClientRecherche;
class CtrlDictionnaires;
class CtrlDefinitionsLocutions;
class EtatAbstrait;

namespace plat::ui {
class ElementMenu;
class Vue;
}  // namespace plat::ui

// One tab as the window drives it. Each tab answers for itself what it does:
// one that does not load, print, disclose or search answers false or null
// (the caller then skips the command).
class OngletOuvrage {
public:
    virtual ~OngletOuvrage() = default;
    // The work the tab shows from now on.
    virtual void prendsOuvrage(CtrlDictionnaires* ctrl) = 0;
    // A change of word starts: the tab resets its options.
    virtual void ajusteOptionsDansControleur(CtrlDictionnaires* ctrl) = 0;
    // The work's results changed: the tab shows them.
    virtual void afficheToi(CtrlDictionnaires* ctrl) = 0;
    // The tab's view data of a state; false when the tab keeps none.
    virtual bool retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl) = 0;
    virtual bool remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl) = 0;
    // The secondary definitions and locutions controllers of the side
    // panes (nothing for a tab without one).
    virtual void prendsCtrlDefSecondaire(CtrlDefinitionsLocutions*) {}
    virtual void prendsCtrlLocSecondaire(CtrlDefinitionsLocutions*) {}
    // A page of the tab is loading (the encyclopedia's).
    virtual bool estEnTrainDeCharger() const = 0;
    // The view that takes the focus when the tab is shown; null for none.
    virtual plat::ui::Vue* initialFirstResponder() = 0;
    // A key with the command modifier offered to the tab's views while the
    // tab is shown, wherever the focus is: true when one of them took it.
    virtual bool performKeyEquivalent(const plat::ui::EvenementClavier& e)
    {
        static_cast<void>(e);
        return false;
    }
    // The printing of the tab: false when it cannot print.
    virtual bool peutImprimer() const = 0;
    virtual bool imprime() = 0;
    // The tab's own answer to a print command's validation (the menu item,
    // or null and the toolbar item's identifier); none when it does not
    // print.
    virtual std::optional<bool> valideImpression(const plat::ui::ElementMenu* element, const std::string& outil)
    {
        static_cast<void>(element);
        static_cast<void>(outil);
        return std::nullopt;
    }
    // The disclosure of every section (definitions, synonyms, combinations);
    // false for a tab without one. `ouvert` tells its state.
    virtual bool devoileurActif(bool* ouvert) const
    {
        static_cast<void>(ouvert);
        return false;
    }
    // Opens or closes every section; false for a tab without disclosure.
    virtual bool basculeDevoileur() = 0;
    // The view the find panel searches in the tab; null when the tab has
    // none.
    virtual plat::ui::Vue* clientRecherche() = 0;
    // The tab itself when it answers the find panel (a list the panel
    // searches row by row); null for the tabs whose pages it searches.
    virtual ClientRecherche* clientPanneauRecherche() = 0;
};

class PileOuvrages {
public:
    virtual ~PileOuvrages() = default;
    // The tab that shows a work type; null for a type without tab.
    virtual OngletOuvrage* afficheurPourTypeDico(TexoDefs::eTypeDictionnaire type) = 0;
    // Whether the stack holds the tab; adds it (once).
    virtual bool contientOnglet(const OngletOuvrage* onglet) const = 0;
    virtual void ajouteOnglet(OngletOuvrage* onglet) = 0;
    // Shows the tab (the current text size factor given to it).
    virtual void selectionneOnglet(OngletOuvrage* onglet) = 0;
    // The tab shown; null before any.
    virtual OngletOuvrage* ongletChoisi() = 0;
    // The text size factor (1: the normal size), given to the tab shown.
    virtual double facteurTexte() const = 0;
    virtual void metsFacteurTexte(double facteur) = 0;
    // The room left under the tabs changed (the note's height).
    virtual void espaceDisponibleChange() {}
};
