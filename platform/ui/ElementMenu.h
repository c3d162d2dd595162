#pragma once
// A menu item: title, tag, action, key equivalent, submenu, represented
// object, enabled; validation asks a validator and tells the peer.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ObjetUI.h"

namespace plat::ui {

class Menu;

class ElementMenu : public ObjetUI {
public:
    using Action = std::function<void(ElementMenu&)>;
    using Validateur = std::function<bool(const ElementMenu&)>;

    explicit ElementMenu(std::string titre = {}, long tag = 0);
    ~ElementMenu() override;

    const std::string& Titre() const { return titre_; }
    void MetsTitre(std::string titre);
    long Tag() const { return tag_; }
    void MetsTag(long tag) { tag_ = tag; }
    const std::string& EquivalentClavier() const { return equivalent_; }
    void MetsEquivalentClavier(std::string e) { equivalent_ = std::move(e); }
    // The modifiers of the key equivalent (ModificateurClavier bits).
    unsigned ModificateursEquivalent() const { return modificateurs_; }
    void MetsModificateursEquivalent(unsigned m) { modificateurs_ = m; }
    // The check mark.
    bool EstCoche() const { return coche_; }
    void MetsCoche(bool oui) { coche_ = oui; }
    void MetsAction(Action a) { action_ = std::move(a); }
    // The action (a copy of the item takes it); empty for none.
    const Action& DonneAction() const { return action_; }
    const std::any& ObjetRepresente() const { return objet_; }
    void MetsObjetRepresente(std::any o) { objet_ = std::move(o); }
    Menu* SousMenu() const { return sousMenu_.get(); }
    void MetsSousMenu(std::unique_ptr<Menu> m);
    bool EstActif() const { return actif_; }
    // Why the item is disabled, as its validator gave it (a back end shows
    // it beside the title); empty for none. Each validation starts it
    // empty.
    const std::string& RaisonInactif() const { return raison_; }
    void MetsRaisonInactif(std::string raison) { raison_ = std::move(raison); }

    // The validation of the item's own target (a window's item in the
    // application's menus): the menu bar asks it in place of its own
    // validator; empty when the item has none.
    const Validateur& ValidationCible() const { return validationCible_; }
    void MetsValidationCible(Validateur v) { validationCible_ = std::move(v); }

    // Asks the validator (enabled when there is none) and tells the peer.
    bool Valide(const Validateur& validateur);
    // Runs the action when enabled.
    void Choisis();

private:
    std::string titre_;
    long tag_;
    std::string equivalent_;
    unsigned modificateurs_ = 0;
    bool coche_ = false;
    Action action_;
    Validateur validationCible_;
    std::any objet_;
    std::unique_ptr<Menu> sousMenu_;
    bool actif_ = true;
    std::string raison_;
};

}  // namespace plat::ui
