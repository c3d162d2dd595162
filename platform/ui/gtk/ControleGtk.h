#pragma once
// A model control on screen as the toolkit's own widget, one to one: a
// check box as a GtkCheckButton, a radio button as a GtkCheckButton grouped
// with the radio buttons around it (under its superview's superview: a
// matrix of choices and the one of its all choice), a slider as a GtkScale, a
// stepper as a GtkSpinButton, a search field as a GtkSearchEntry
// (`NatureControle` says which a control is beyond its genre, a slider's
// tick marks and a stepper's wrapping) and a pop-up button as a GtkDropDown
// of its items, a segmented control as linked toggle buttons of one group
// and an editable combo box as an entry beside a button that drops down
// the list of its items. The model stays the truth: the widget shows its title,
// state, value, text and whether it is enabled, and what the person does is
// the model's click (a check box's switch, a radio button's choice), or its
// value then its click (a slider, at a tick mark when it takes only theirs;
// a stepper), a slider's double click, its text then its click (a search
// field submitted), the pop-up's choice of an item, a segment's click, or
// the combo box's typed text submitted or item picked; the widget then
// shows what the model made of it. Made by the window's peer for each such
// control of a window it shows; main thread only.

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "platform/ui/gtk/RefG.h"

namespace plat::ui {
class Controle;
class NatureControle;
class ObjetUI;
class Vue;
}  // namespace plat::ui

namespace plat::ui::gtk {

class ControleGtk {
public:
    enum class Sorte { Case, Radio, Curseur, PasAPas, Recherche, Saisie, Deroulant, Segmente, Combine };

    ControleGtk(Controle& controle, Sorte sorte);
    ~ControleGtk();
    ControleGtk(const ControleGtk&) = delete;
    ControleGtk& operator=(const ControleGtk&) = delete;

    GtkWidget* Widget() const { return widget_.get(); }
    Sorte SorteGtk() const { return sorte_; }
    // A segmented control's buttons; a combo box's entry, the button that
    // drops its list down and the list.
    const std::vector<GtkWidget*>& Segments() const { return segments_; }
    GtkWidget* Entree() const { return entree_; }
    GtkWidget* BoutonListe() const { return boutonListe_; }
    GtkWidget* Liste() const { return liste_; }
    // The widget made the model's again.
    void Synchronise();

    // Whether a view is a control the toolkit shows as its own, and as what.
    static bool SorteDe(const Vue& vue, Sorte& sorte);
    static ControleGtk* De(const Vue& vue);
    static void AssurePour(Vue& racine);
    static void Oublie(const ObjetUI* objet);
    static void SynchroniseBientot();

private:
    // The first radio button under a view but one.
    static ControleGtk* RadioSous(const Vue& vue, const ControleGtk* sauf);
    static void Bascule(GtkCheckButton* b, gpointer moi);
    static void ValeurChangee(GtkWidget* w, gpointer moi);
    static void Active(GtkSearchEntry* e, gpointer moi);
    // A search field's editing: each change of its text, the keys that are
    // the field's commands (before the entry acts on them), the keys gone
    // elsewhere.
    static void TexteEdite(GtkEditable* e, gpointer moi);
    static gboolean ToucheChamp(GtkEventControllerKey* c, guint touche, guint code, GdkModifierType mods, gpointer moi);
    static void FinEdition(GtkEventControllerFocus* c, gpointer moi);
    // A text field's secondary click: the model's menu, when it has one, in
    // place of the entry's own.
    static void ClicContextuel(GtkGestureClick* g, int n, double x, double y, gpointer moi);
    // After the person's input: this widget, the other controls and the
    // windows show what the model made of it.
    void MontreLeModele();
    static void SegmentBascule(GtkToggleButton* b, gpointer moi);
    static void EntreeValidee(GtkEntry* e, gpointer moi);
    static void LigneActivee(GtkListBox* l, GtkListBoxRow* r, gpointer moi);
    static gboolean Evenement(GtkEventControllerLegacy* c, GdkEvent* e, gpointer moi);

    Controle& controle_;
    NatureControle* nature_;
    Sorte sorte_;
    RefG<GtkWidget> widget_;
    bool miroir_ = false;
    std::string texteMontre_;
    // A slider's presses: their count, the last one's time and place.
    int nbClics_ = 0;
    guint32 instantClic_ = 0;
    double xClic_ = 0, yClic_ = 0;
    std::vector<std::string> elementsMontres_;
    std::vector<GtkWidget*> segments_;              // owned by the widget
    GtkWidget* entree_ = nullptr;                   // owned by the widget
    GtkWidget* boutonListe_ = nullptr;              // owned by the widget
    GtkWidget* liste_ = nullptr;                    // owned by the popover
    std::vector<GtkEventController*> controleurs_;  // a search field's, owned by the widget
};

}  // namespace plat::ui::gtk
