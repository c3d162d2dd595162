#pragma once
// A model table or outline on screen: a GtkColumnView in a scrolled window,
// over a list of the table's rows or, for an outline, a GtkTreeListModel
// whose rows are the outline's items, expanded as the model has them. Each
// of the model's columns is a column of the column view at the model's
// width (the last one takes what is left), its cells named by the model's
// texts. The model stays the truth: each cell replays the model's own
// drawing of its row within its column (its selection frames, badges and
// disclosure triangles), the
// toolkit's selection is off, and clicks (an outline's once released, with
// their delay), keys, the drag of an outline's rows (the pasteboard's types
// as the drag's content types) and drops on its rows go to the model's
// operations (another program's drop only in the outline's registered
// types, its data read and bounded before the model sees it), and a plain
// table's drops of the process's own drags go to its owner's drop
// functions (VueTable::MetsDepotLignes); a row's pop-up cell (`ChoixCellules`) is a GtkDropDown at
// the cell's place whose choice goes to the table. Below the rows the model's own drawing shows and takes the clicks
// (the frame holding the column view takes no pointer itself). Made by the window's peer for each table of a window it
// shows; main thread only.

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/gtk/RefG.h"

namespace plat::ui {
class ObjetUI;
class Vue;
class VueTable;
class VueArborescente;
class ChoixCellules;
}  // namespace plat::ui

namespace plat::ui::gtk {

class VueListeGtk {
public:
    explicit VueListeGtk(VueTable& table);
    ~VueListeGtk();
    VueListeGtk(const VueListeGtk&) = delete;
    VueListeGtk& operator=(const VueListeGtk&) = delete;

    GtkColumnView* Colonnes() const { return GTK_COLUMN_VIEW(colonnes_); }
    // The rows and their expansion made the model's again; every cell drawn
    // again.
    void Synchronise();
    // The toolkit's rows (for an outline, the tree-list model's).
    long NombreRangees() const;
    // Whether the tree-list row at a position is expanded.
    bool RangeeDeveloppee(long position) const;
    // The outline's drop at a point of the column view: the item and child
    // index it goes to (-1: on the item), as the drop target computes them;
    // false when the outline takes no drop there.
    bool CibleDepot(double x, double y, const void*& item, int& index) const;
    // A plain table's drop at a point: the row it goes to and whether on it
    // (else before it; the row count: after the last), as for an outline;
    // false for an outline.
    bool CibleDepotLigne(double x, double y, long& ligne, bool& surLaLigne) const;

    // The column view's columns, and the text a bound cell of a row shows
    // (nullopt when that cell is not bound).
    int NombreColonnes() const;
    std::optional<std::string> TexteAffiche(long ligne, int colonne) const;

    // The vertical position the list is shown from, and the row whose cell
    // it shows at a height below its top (-1: none there).
    double PositionAffichee() const;
    long RangeeAffichee(double y) const;

    // The drop-down of a row's pop-up cell, when the row is bound and has
    // one (null otherwise).
    GtkDropDown* ListeDeroulante(long ligne) const;

    static VueListeGtk* De(const Vue& vue);
    static void AssurePour(Vue& racine);
    static void Oublie(const ObjetUI* objet);
    // Every list synchronised on the next turn of GLib's loop.
    static void SynchroniseBientot();

private:
    void Reconstruis();
    // The column view's columns made the model's again when they differ.
    void MetsColonnes();
    // The x of a column's left side in the bounds.
    double DebutColonne(int colonne) const;
    // The scrolled window as tall as the rows, at most the frame (at most
    // the clip area of the model's scroll view holding the table).
    void AjusteHauteur();
    // The model's scroll view is the one truth of the position: the
    // scrolled window is shown from its position, and a move of the
    // person's (the wheel, the scroll bar) scrolls the model. A move of
    // the toolkit's own while the list is not laid out at the model's rows
    // yet (a new model, a height not measured) is not the person's: the
    // model's position is given back once the list is.
    void MetsDefilement();
    static void Defile(GtkAdjustment* a, gpointer moi);
    // Rows read again are laid out on a later frame: until then the list
    // ignores a position (it has no rows there yet), so the model's is given
    // once the frame after their layout comes.
    static gboolean Place(GtkWidget* w, GdkFrameClock* horloge, gpointer moi);
    static void AjustementChange(GtkAdjustment* a, gpointer moi);
    // The drop-down of a cell made the row's pop-up cell, or hidden.
    void MetsDeroulante(GtkWidget* zone, long ligne);
    static void Choisi(GObject* deroulante, GParamSpec* p, gpointer moi);
    void DeveloppeCommeLeModele();
    static void Prepare(GtkSignalListItemFactory* f, GtkListItem* li, gpointer moi);
    static void Lie(GtkSignalListItemFactory* f, GtkListItem* li, gpointer moi);
    static void Delie(GtkSignalListItemFactory* f, GtkListItem* li, gpointer moi);
    static void DessineCellule(GtkDrawingArea* zone, cairo_t* cr, int largeur, int hauteur, gpointer moi);
    static void Enfonce(GtkGestureClick* g, int n, double x, double y, gpointer moi);
    static void Relache(GtkGestureClick* g, int n, double x, double y, gpointer moi);
    static gboolean Touche(GtkEventControllerKey* c, guint touche, guint code, GdkModifierType mods, gpointer moi);
    static GdkContentProvider* PrepareGlisse(GtkDragSource* s, double x, double y, gpointer moi);
    static GdkDragAction Survol(GtkDropTargetAsync* c, GdkDrop* d, double x, double y, gpointer moi);
    static gboolean Depose(GtkDropTargetAsync* c, GdkDrop* d, double x, double y, gpointer moi);
    // A drop from another program: the first of the outline's types it
    // offers (empty: none); its data read, bounded, for the hover and for
    // the drop, which then finishes.
    std::string TypeExterne(GdkDrop* d) const;
    struct LectureExterne;
    static void LisExterne(VueListeGtk* l, GdkDrop* d, bool pourDepot, double x, double y);
    static void LectureOuverte(GObject* source, GAsyncResult* r, gpointer lecture);
    static void MorceauLu(GObject* source, GAsyncResult* r, gpointer lecture);
    static void LectureFinie(LectureExterne* lecture, bool complete);
    static void Quitte(GtkDropTargetAsync* c, GdkDrop* d, gpointer moi);

    VueTable& table_;
    VueArborescente* arbre_;           // the same view when it is an outline
    ChoixCellules* choix_;             // the same view when its rows have pop-up cells
    RefG<GtkWidget> cadre_;            // at the table's frame: takes no pointer itself
    GtkWidget* defilement_ = nullptr;  // in the frame, as tall as the rows
    GtkWidget* colonnes_ = nullptr;    // owned by the scrolled window
    RefG<GListModel> lignes_;          // the column view's rows
    std::vector<std::pair<const void*, int>> signature_;
    long nbLignes_ = -1;
    std::vector<GtkWidget*> cellules_;  // the bound cells
    std::vector<double> largeurs_;      // the model's columns, as shown
    bool miroir_ = false;
    GtkAdjustment* vertical_ = nullptr;  // the scrolled window's
    // The vertical position being given by the model, and whether the list
    // showed the model's position since its rows were read again.
    bool miroirDefilement_ = false;
    bool accorde_ = false;
    int imagesAvantPlace_ = 0;  // frames to wait; 0: placed
    guint tic_ = 0;
    // The press of a click.
    gint64 instantEnfonce_ = 0;
    long ligneEnfoncee_ = -1;
    // The data of the foreign drop over the outline, once read.
    GdkDrop* depotExterne_ = nullptr;
    std::optional<std::string> octetsExternes_;
};

}  // namespace plat::ui::gtk
