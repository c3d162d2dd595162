#pragma once
// A toolbar item: identifier, label, palette label, tool tip, an image by
// name or a view, minimum and maximum sizes, an action, the enabled state,
// its target's validation, a menu form (what a toolbar showing text only
// offers) and the toolbar that shows it (set by the toolbar).

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ElementMenu.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/ObjetUI.h"
#include "platform/ui/Vue.h"

namespace plat::ui {

class BarreOutils;
enum class TailleBarre;

class ElementBarreOutils : public ObjetUI {
public:
    using Action = std::function<void(ElementBarreOutils&)>;
    // A validation answers whether the item is enabled.
    using Validateur = std::function<bool(const ElementBarreOutils&)>;

    explicit ElementBarreOutils(std::string identifiant, std::string role = "element-barre-outils");
    ~ElementBarreOutils() override;

    // The item identifier is the object's identifier.
    const std::string& Libelle() const { return libelle_; }
    void MetsLibelle(std::string libelle);
    const std::string& LibellePalette() const { return libellePalette_; }
    void MetsLibellePalette(std::string libelle) { libellePalette_ = std::move(libelle); }
    const std::string& Bulle() const { return bulle_; }
    void MetsBulle(std::string bulle) { bulle_ = std::move(bulle); }
    const std::string& NomImage() const { return nomImage_; }
    void MetsNomImage(std::string nom);

    // The view the item shows (shared with the palette copies of the item,
    // so that a copy never takes it away from the toolbar); null for none.
    Vue* VueElement() const { return vue_.get(); }
    const std::shared_ptr<Vue>& VuePartagee() const { return vue_; }
    void MetsVue(std::shared_ptr<Vue> vue);
    const Taille& TailleMin() const { return tailleMin_; }
    void MetsTailleMin(Taille t) { tailleMin_ = t; }
    const Taille& TailleMax() const { return tailleMax_; }
    void MetsTailleMax(Taille t) { tailleMax_ = t; }

    // The action (target and selector bound together); none when empty.
    void MetsAction(Action action) { action_ = std::move(action); }
    bool AUneAction() const { return static_cast<bool>(action_); }
    // Runs the action when the item is enabled; answers whether it ran.
    bool Choisis();

    bool EstActif() const { return actif_; }
    // Sets the enabled state (and that of the view when it is a control).
    void MetsActif(bool oui);
    // The target's own validation; empty when the target has none.
    const Validateur& ValidationCible() const { return validationCible_; }
    void MetsValidationCible(Validateur v) { validationCible_ = std::move(v); }
    // Validates the item. The platform's way: an item with a view is left as
    // it is; an item without a view takes its target's answer, else its
    // toolbar delegate's, else is enabled.
    virtual void Valide();

    // The menu form (owned); null for none.
    ElementMenu* MenuForme() const { return menuForme_.get(); }
    void MetsMenuForme(std::unique_ptr<ElementMenu> element) { menuForme_ = std::move(element); }

    // The toolbar that shows the item; null when it is in none.
    BarreOutils* Barre() const { return barre_; }
    // Told by the toolbar when the item joins it or leaves it.
    virtual void RejointBarre(BarreOutils& barre);
    virtual void QuitteBarre();
    // Told by its toolbar when the toolbar changes its size mode; nothing
    // by default.
    virtual void BarreChangeDeTaille(TailleBarre) {}

    // A copy for the customisation palette: the same properties, the same
    // (shared) view, the same action and validation, no menu form and no
    // toolbar. A subclass returns a copy of its own kind.
    virtual std::unique_ptr<ElementBarreOutils> Copie() const;

protected:
    // Copies the properties of `autre` into this item (for Copie).
    void CopieProprietesDe(const ElementBarreOutils& autre);

private:
    std::string libelle_;
    std::string libellePalette_;
    std::string bulle_;
    std::string nomImage_;
    std::shared_ptr<Vue> vue_;
    Taille tailleMin_{};
    Taille tailleMax_{};
    Action action_;
    bool actif_ = true;
    Validateur validationCible_;
    std::unique_ptr<ElementMenu> menuForme_;
    BarreOutils* barre_ = nullptr;
};

}  // namespace plat::ui
