#pragma once
// A model text view on screen: a GtkTextView subclass that mirrors the
// view's storage (its text, the runs' fonts and colours, the temporary
// attributes' background colours as tags, which never change the text), its
// selection and its inset, with the buffer's own undo off. What the person
// types or composes through the input method is asked of the model
// (VueTexte::TapeTexte, its delegate first; a refused change rings the bell
// and the buffer keeps the model's text); clicks with their count and keys
// with Control for Command and Alt for Option go to the model first, the
// toolkit handling those the model leaves; the toolkit's Copy is the
// model's when the model copies (VueTexte::CopieTexte). The widget's top text layer
// replays the view's overlay drawing (the underlines) with cairo, in the
// model's coordinates. Made by the window's peer for each text view of a
// window it shows; main thread only.

#include <gtk/gtk.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/gtk/RefG.h"

namespace plat::ui {
class ObjetUI;
class Vue;
class VueTexte;
}  // namespace plat::ui

namespace plat::ui::gtk {

class VueTexteGtk {
public:
    explicit VueTexteGtk(Vue& vue);
    ~VueTexteGtk();
    VueTexteGtk(const VueTexteGtk&) = delete;
    VueTexteGtk& operator=(const VueTexteGtk&) = delete;

    GtkTextView* Widget() const { return GTK_TEXT_VIEW(widget_.get()); }
    // The buffer's text, its font and colour runs, temporary attributes and
    // selection made the model's again.
    void Synchronise();
    // The buffer's text and selection made the model's (not the
    // attributes); whether the text changed.
    bool SynchroniseTexte();

    // The toolkit view of a model view (null when it has none).
    static VueTexteGtk* De(const Vue& vue);
    // Makes the toolkit views of the text views under `racine`.
    static void AssurePour(Vue& racine);
    // Forgets the toolkit view of an object being destroyed.
    static void Oublie(const ObjetUI* objet);
    // Every toolkit text view synchronised on the next turn of GLib's loop
    // (never inside a signal of a buffer). `attributs`: the runs and the
    // temporary attributes changed too.
    static void SynchroniseBientot(bool attributs);

    // A press and release of the first button at a point of a window, in
    // its widget `cible`'s coordinates, given to the model text view whose
    // toolkit view `cible` is (or lies in): for a click the toolkit took
    // for itself (the one outside a popover that closes it). False when
    // `cible` is in no text view.
    static bool RejoueClic(GtkWidget* cible, double x, double y);

    // The offset of the model's bounds in the buffer's coordinates.
    double DecalageX() const;
    double DecalageY() const;

private:
    static void SnapshotCouche(GtkTextView* tv, GtkTextViewLayer couche, GtkSnapshot* snapshot);
    static GType Type();
    static void Insere(GtkTextBuffer* b, GtkTextIter* position, gchar* texte, gint longueur, gpointer moi);
    static void Efface(GtkTextBuffer* b, GtkTextIter* debut, GtkTextIter* fin, gpointer moi);
    static void MarqueMise(GtkTextBuffer* b, GtkTextIter* position, GtkTextMark* marque, gpointer moi);
    static void Enfonce(GtkGestureClick* g, int n, double x, double y, gpointer moi);
    static void Relache(GtkGestureClick* g, int n, double x, double y, gpointer moi);
    static void Bouge(GtkEventControllerMotion* m, double x, double y, gpointer moi);
    static void Quitte(GtkEventControllerMotion* m, gpointer moi);
    static void Copie(GtkTextView* tv, gpointer moi);
    static gboolean Touche(GtkEventControllerKey* c, guint touche, guint code, GdkModifierType mods, gpointer moi);
    // The buffer's tags made the model's runs and temporary attributes
    // again, within a slice of time; false when work is left for the next
    // turn of the loop.
    bool AppliqueAttributs();
    // The tags of the runs the edit of the characters [debut, fin) (now
    // `nouvelleFin`) touched taken out, those after it moved with it.
    void DecalePoses(long debut, long fin, long nouvelleFin);
    // Deletes the range a lone deletion of the toolkit asked.
    void EffaceEnAttente();

    Vue& vue_;
    VueTexte& texte_;
    RefG<GtkWidget> widget_;
    bool miroir_ = false;                     // set while the buffer is made the model's
    std::string tenuBuffer_;                  // the buffer's text, as the model last made it
    long effaceDebut_ = -1, effaceFin_ = -1;  // a deletion waiting for its insertion (characters)
    unsigned long generationAttributs_ = 0;
    // A run of the buffer tagged: its characters and its look (an index
    // of styles_), with the tag made for it alone (taking the tag out of
    // the table takes the run away, whatever other runs overlap it).
    struct Pose {
        long debut, fin;
        int style;
        bool operator<(const Pose& o) const
        {
            return debut != o.debut ? debut < o.debut : fin != o.fin ? fin < o.fin : style < o.style;
        }
        bool operator==(const Pose&) const = default;
    };
    struct Style {
        std::string cle;
        PangoFontDescription* police = nullptr;  // owned
        bool avantPlan = false, arrierePlan = false;
        GdkRGBA couleurAvant{}, couleurArriere{};
    };
    int StyleDe(Style s);
    std::vector<std::pair<Pose, GtkTextTag*>> poses_;  // in order
    std::vector<Style> styles_;
    std::map<std::string, int> indexStyles_;
    bool policeAPoser_ = true;         // the view's font to lay under the text again
    GtkTextTag* policeVue_ = nullptr;  // the view's font, under every run
    std::string policeVueCle_;
    // The presses that make a multiple click.
    int nbClics_ = 0;
    guint32 instantClic_ = 0;
    double xClic_ = 0, yClic_ = 0;
};

}  // namespace plat::ui::gtk
