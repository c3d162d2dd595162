#pragma once
// The details pane of the corrector window: a header (the prism's large
// icon, its title, back, previous and next) over a sliding container that
// shows one details panel at a time. Previous and next go through the
// prisms of the tree that have a panel and are visible in it.

#include <cstdint>
#include <memory>
#include <string>

#include "controls/QCPanneauxGlissants.h"
#include "platform/ui/Vue.h"

class ArborescenceDesPrismes;
class ItemPrisme;
class PanneauDetails;
class PanneauxDetails;
class QCConteneurDePanneauxGlissants;

namespace plat::ui {
class Controle;
class VueTable;
}  // namespace plat::ui

class PanneauDetailsView : public plat::ui::Vue, public QCPanneauxGlissants {
public:
    explicit PanneauDetailsView(plat::ui::Rect cadre = {});
    ~PanneauDetailsView() override;

    // The header set-up, once the outlets are set: the header row takes the
    // table's width, and the drag handle and the buttons move into it.
    void awakeFromNib();

    // ---- Outlets (set by the interface file), and the window's parts
    QCConteneurDePanneauxGlissants* monConteneurPanneau = nullptr;
    plat::ui::VueTable* titreDetailsView = nullptr;
    plat::ui::Controle* monBoutonPrecedent = nullptr;
    plat::ui::Controle* monBoutonSuivant = nullptr;
    plat::ui::Controle* monBoutonRetour = nullptr;
    plat::ui::Controle* monBoutonPrisme = nullptr;
    plat::ui::Vue* dragViewBis = nullptr;
    plat::ui::Controle* monTitrePanneau = nullptr;
    // The window's association (owned by the pane) and prism tree.
    void setPanneauxDetails(std::unique_ptr<PanneauxDetails> p);
    PanneauxDetails* panneauxDetails() const { return mesPanneauxDetails.get(); }
    void setArbrePrisme(ArborescenceDesPrismes* arbre) { monArbrePrisme = arbre; }
    // The header row (the table's header view).
    plat::ui::Vue* enTete() const { return monEnTete; }

    PanneauDetails* panneau() const { return monPanneau; }
    ItemPrisme* prisme() const { return monPrisme.get(); }
    plat::ui::Vue* dragView() const { return dragViewBis; }
    // Keeps the tree item alive while shown.
    void setPrisme(ItemPrisme* item);

    // Shows a panel (null: nothing), sliding up for a next panel, down for
    // a previous one, at once otherwise.
    void setPanneau(PanneauDetails* panneau, const std::string& titre, ItemPrisme* item);
    void rafraichirAffichage();
    void ajustePrecedentSuivant();
    ItemPrisme* prismePanneauDetailsPrecedent() const;
    ItemPrisme* prismePanneauDetailsSuivant() const;
    void afficherPanneauDetailsPrecedent();
    void afficherPanneauDetailsSuivant();
    // A menu item of that action: previous and next only when their panel
    // exists; any other item is enabled.
    bool validateMenuItem(const std::string& action) const;
    std::uint8_t modeDeChangementDePanneau() const { return monModeDeChangementDePanneau; }

    void panneauEstAffichay() override;
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    ItemPrisme* Cherche(bool suivant) const;
    bool EstVisible(ItemPrisme* item) const;

    std::unique_ptr<PanneauxDetails> mesPanneauxDetails;
    ArborescenceDesPrismes* monArbrePrisme = nullptr;
    plat::ui::Vue* monEnTete = nullptr;
    PanneauDetails* monPanneau = nullptr;
    std::shared_ptr<ItemPrisme> monPrisme;
    std::uint8_t monModeDeChangementDePanneau = 0;
};
