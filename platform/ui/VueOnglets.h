#pragma once
// A tab view: tabs, each an identifier, a label and the view it shows
// (owned, a subview). The chosen tab's view fills the content area (under
// a row of tabs when they show, the whole bounds otherwise); the others'
// views are hidden. Choosing a tab by the program or the person runs the
// change observer once the new view shows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Vue.h"

namespace plat::ui {

class VueOnglets : public Vue {
public:
    // The height of the row of tabs when they show.
    static constexpr double kHauteurOnglets = 24;
    using Observateur = std::function<void(VueOnglets&, int)>;

    explicit VueOnglets(Rect cadre = {});

    // Adds a tab after the others; its view takes the content area. The
    // first tab added is chosen. Returns the view.
    Vue& AjouteOnglet(std::string identifiant, std::string libelle, std::unique_ptr<Vue> vue);
    // Removes a tab and gives its view back; the chosen tab stays chosen
    // (the one before it when it was the one removed). Null for no such
    // tab.
    std::unique_ptr<Vue> RetireOnglet(int index);
    int NombreOnglets() const { return static_cast<int>(onglets_.size()); }
    const std::string& IdentifiantOnglet(int index) const;
    const std::string& LibelleOnglet(int index) const;
    void MetsLibelleOnglet(int index, std::string libelle);
    Vue* VueOnglet(int index) const;
    // The index of the tab of an identifier, or of a view; -1 for none.
    int IndexDIdentifiant(const std::string& identifiant) const;
    int IndexDeVue(const Vue& vue) const;

    // The chosen tab; -1 when there is none.
    int IndexChoisi() const { return choisi_; }
    // Shows a tab's view and runs the observer; false, and nothing
    // changed, for no such tab. Choosing the chosen tab again does nothing.
    bool ChoisisOnglet(int index);
    bool ChoisisOnglet(const std::string& identifiant) { return ChoisisOnglet(IndexDIdentifiant(identifiant)); }
    void MetsObservateur(Observateur o) { observateur_ = std::move(o); }

    bool OngletsVisibles() const { return ongletsVisibles_; }
    void MetsOngletsVisibles(bool oui);
    // Where the chosen tab's view goes.
    Rect RectContenu() const;
    // A tab's place in the row of tabs (equal widths); empty when the tabs
    // do not show or for no such tab.
    Rect RectOnglet(int index) const;
    // Fits the tabs' views to the content area (after the frame changed).
    void Ajuste();

    // A click on a tab in the row chooses it.
    bool SourisEnfoncee(Point p) override;
    void Dessine(ContexteDessin& c, const Rect& rect) override;
    // The chosen tab's label; its place among the tabs, as "1/3".
    std::string TitreArbre() const override;
    std::string ValeurArbre() const override;

private:
    struct Onglet {
        std::string identifiant;
        std::string libelle;
        Vue* vue;
    };
    std::vector<Onglet> onglets_;
    int choisi_ = -1;
    bool ongletsVisibles_ = false;
    Observateur observateur_;
};

}  // namespace plat::ui
