#pragma once
// What a screen reader finds of a control the window model draws itself: a
// push button or a label of the model (a check box, a slider... are the
// toolkit's own widgets, ControleGtk) has a stand-in toolkit widget at its
// frame in its window, which the toolkit's accessibility tree shows and
// nothing else sees. The stand-in draws nothing (opacity 0), takes neither
// the pointer nor the keyboard focus (clicks and keys go to the drawing
// below it, as before), and follows the control: its name is the title
// (the identifier for a button without one), its enabled state and whether
// it is shown the control's. A push button stands in as a GtkButton, whose
// accessible press action ("click") is the model's click, as the mouse's
// would be; a label as a GtkLabel of its title, which it reads whole
// (the drawing wraps it, the stand-in cuts it only in its own layout).
// Made by the window's peer for each such control of a window it shows;
// main thread only.

#include <gtk/gtk.h>

#include <string>

#include "platform/ui/gtk/RefG.h"

namespace plat::ui {
class Controle;
class ObjetUI;
class Vue;
}  // namespace plat::ui

namespace plat::ui::gtk {

class AccessibleGtk {
public:
    enum class Sorte { Bouton, Etiquette };

    AccessibleGtk(Controle& controle, Sorte sorte);
    ~AccessibleGtk();
    AccessibleGtk(const AccessibleGtk&) = delete;
    AccessibleGtk& operator=(const AccessibleGtk&) = delete;

    GtkWidget* Widget() const { return widget_.get(); }
    Sorte SorteGtk() const { return sorte_; }
    // The stand-in made the control's again (name, enabled state).
    void Synchronise();

    // Whether a view is a control the model draws itself that has a
    // stand-in, and of which kind: a push button or a label, and not a
    // control the toolkit shows as its own.
    static bool SorteDe(const Vue& vue, Sorte& sorte);
    static AccessibleGtk* De(const Vue& vue);
    static void AssurePour(Vue& racine);
    static void Oublie(const ObjetUI* objet);
    static void SynchroniseBientot();

private:
    // The accessible press (and any activation of the stand-in): the
    // model's click, then the windows show what the model made of it.
    static void Clic(GtkButton* b, gpointer moi);

    Controle& controle_;
    Sorte sorte_;
    RefG<GtkWidget> widget_;
    std::string nomMontre_;
};

}  // namespace plat::ui::gtk
