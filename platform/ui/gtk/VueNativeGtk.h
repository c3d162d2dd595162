#pragma once
// A model view on screen as the toolkit's own widget, one to one: a split
// view as GtkPaned (one for each divider, each holding the next in its end
// pane), a tab view as a GtkStack of its tabs under a GtkStackSwitcher
// shown when the model's tabs show, an indeterminate progress indicator as
// a GtkSpinner. The panes and the pages stay the model's drawing: the
// toolkit's containers take the pointer only on their dividers and tabs,
// what falls elsewhere goes to the window's content. The model stays the
// truth: the widget shows its dividers, collapsed panes, chosen tab and
// whether it turns, and what the person does (a divider dragged, a tab
// chosen) is the model's operation, after which the widget shows what the
// model made of it. Made by the window's peer for each such view of a
// window it shows; main thread only.

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "platform/ui/gtk/RefG.h"

namespace plat::ui {
class ObjetUI;
class Vue;
}  // namespace plat::ui

namespace plat::ui::gtk {

class VueNativeGtk {
public:
    enum class Sorte { Scindee, Onglets, Attente };

    VueNativeGtk(Vue& vue, Sorte sorte);
    ~VueNativeGtk();
    VueNativeGtk(const VueNativeGtk&) = delete;
    VueNativeGtk& operator=(const VueNativeGtk&) = delete;

    GtkWidget* Widget() const { return widget_.get(); }
    Sorte SorteGtk() const { return sorte_; }
    // A split view's panes, one per divider (the first the outermost).
    const std::vector<GtkWidget*>& Separations() const { return panes_; }
    // A tab view's stack and switcher.
    GtkStack* Pile() const { return pile_; }
    GtkWidget* Selecteur() const { return selecteur_; }
    // The widget made the model's again.
    void Synchronise();

    static bool SorteDe(const Vue& vue, Sorte& sorte);
    static VueNativeGtk* De(const Vue& vue);
    static void AssurePour(Vue& racine);
    static void Oublie(const ObjetUI* objet);
    static void SynchroniseBientot();

private:
    void CreeSeparations();
    static void PositionChangee(GtkPaned* p, GParamSpec*, gpointer moi);
    static void PageChangee(GtkStack* s, GParamSpec*, gpointer moi);

    Vue& vue_;
    Sorte sorte_;
    RefG<GtkWidget> widget_;
    bool miroir_ = false;
    std::vector<GtkWidget*> panes_;  // owned by the widget
    GtkStack* pile_ = nullptr;       // owned by the widget
    GtkWidget* selecteur_ = nullptr;
    std::vector<std::string> pagesMontrees_;
};

}  // namespace plat::ui::gtk
