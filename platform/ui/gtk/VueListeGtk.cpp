/*
 * Shows a table or an outline of the model in a GtkColumnView whose cells replay the model's own
 * drawing, while the toolkit contributes scrolling, recycled cells, drop-downs, keys and drags.
 * Input handlers pass the event to the model, then ask for a synchronisation on the next turn of
 * the loop and a redraw. Synchronise brings columns, rows, height, scroll position and bound cells
 * back in line with the model. A cell carries its row's number, which is checked against the
 * model's current row count before use. Flags raised around the code's own changes keep the
 * toolkit's notifications from passing for the user's.
 */
#include "platform/ui/gtk/VueListeGtk.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/ui/ChoixCellules.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Glisser.h"
#include "platform/ui/PressePapiers.h"
#include "platform/ui/VueArborescente.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueTable.h"
#include "platform/ui/gtk/DessinCairo.h"
#include "platform/ui/gtk/FeuilleStyle.h"
#include "platform/ui/gtk/MenuGtk.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/ui/gtk/ToucheGtk.h"

namespace plat::ui::gtk {

namespace {

// An item of the outline in the toolkit's tree model.
struct Noeud {
    // Must stay first: the same address is used as a GObject and as a Noeud.
    GObject parent;
    // Borrowed from the outline and not dereferenced here: an identity to compare and to hand back
    // to the outline.
    const void* item;
};
struct NoeudClasse {
    GObjectClass parent;
};

GType TypeNoeud()
{
    // Registered on the first call only, since GType refuses a second type of the same name; the
    // sizes passed must be those of the two structs above.
    static const GType type =
        g_type_register_static_simple(G_TYPE_OBJECT, "ElvorinNoeudArbre", sizeof(NoeudClasse), nullptr, sizeof(Noeud),
                                      nullptr, static_cast<GTypeFlags>(0));
    return type;
}

// The caller owns the returned reference.
GObject* NouveauNoeud(const void* item)
{
    auto* n = static_cast<Noeud*>(g_object_new(TypeNoeud(), nullptr));
    n->item = item;
    return G_OBJECT(n);
}

// Takes either a Noeud or the GtkTreeListRow wrapped around one, because the tree model hands out
// both: its child callback receives the bare object, its list gives the wrappers. Null gives null.
const void* ItemDe(gpointer objet)
{
    if (objet == nullptr) return nullptr;
    if (GTK_IS_TREE_LIST_ROW(objet)) {
        // This getter returns a new reference, given back below; the item stays usable afterwards
        // because the node does not own it.
        gpointer o = gtk_tree_list_row_get_item(GTK_TREE_LIST_ROW(objet));
        const void* item = o != nullptr ? reinterpret_cast<Noeud*>(o)->item : nullptr;
        if (o != nullptr) g_object_unref(o);
        return item;
    }
    return reinterpret_cast<Noeud*>(objet)->item;
}

// Reads one level only: deeper ones are made when the tree model asks for them. The returned store
// belongs to the caller, and is empty when the parent has no children.
GListStore* EnfantsDe(const VueArborescente& arbre, const void* parent)
{
    GListStore* s = g_list_store_new(TypeNoeud());
    const long n = arbre.NombreEnfants(parent);
    for (long i = 0; i < n; ++i) {
        GObject* o = NouveauNoeud(arbre.EnfantDe(parent, i));
        g_list_store_append(s, o);
        // The store took its own reference when the node was appended.
        g_object_unref(o);
    }
    return s;
}

// An entry holds a null pointer while its list is being constructed, so whoever walks the map must
// allow for that.
std::map<const Vue*, std::unique_ptr<VueListeGtk>>& Toutes()
{
    // Never destroyed at the process's exit (see PairGtk.cpp).
    static auto* t = new std::map<const Vue*, std::unique_ptr<VueListeGtk>>;
    return *t;
}

// Set while a synchronisation is queued, so that many requests in one turn cost one pass.
bool gSynchronisationPrevue = false;

// A box that is never the target of the pointer itself: a point outside
// its children goes to what lies under it.
struct Traversable {
    GtkBox parent;
};
struct TraversableClasse {
    GtkBoxClass parent;
};

GType TypeTraversable()
{
    static const GType type = g_type_register_static_simple(
        GTK_TYPE_BOX, "ElvorinCadreTraversable", sizeof(TraversableClasse),
        [](gpointer classe, gpointer) {
            GTK_WIDGET_CLASS(classe)->contains = [](GtkWidget*, double, double) -> gboolean { return FALSE; };
        },
        sizeof(Traversable), nullptr, static_cast<GTypeFlags>(0));
    return type;
}

// The column view shows the model's drawing only: no row background of the
// toolkit (the model draws its selection), no padding, no header.
void InstalleStyle()
{
    static bool ajoutee = false;
    AjouteFeuilleStyle(ajoutee,
                       "columnview.elvorin row, columnview.elvorin row:selected,"
                       " columnview.elvorin row:hover { background: none; padding: 0; min-height: 0;"
                       " outline: none; }"
                       " columnview.elvorin cell { padding: 0; min-height: 0; }"
                       " dropdown.elvorin button { min-height: 0; padding: 0 4px; font-size: 11px; }");
}

// The row is stored plus one, so that absent data, which reads as zero, gives -1: row 0 is kept as
// 1, and an unbound cell yields -1.
long LigneDe(GtkWidget* cellule)
{
    return static_cast<long>(GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(cellule), "ligne"))) - 1;
}

// Stored without the shift used for rows: absent data would read as column 0, so a cell must be
// given its column when it is set up.
int ColonneDe(GtkWidget* cellule)
{
    return static_cast<int>(GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(cellule), "colonne")));
}

// The cell's text as it names the cell: for the readers of the screen and
// for whoever reads the widgets back.
void NommeCellule(GtkWidget* cellule, const std::string& texte)
{
    // The widget owns this copy and frees it when the text is replaced or the widget goes.
    g_object_set_data_full(G_OBJECT(cellule), "texte", g_strdup(texte.c_str()), g_free);
    gtk_accessible_update_property(GTK_ACCESSIBLE(cellule), GTK_ACCESSIBLE_PROPERTY_LABEL, texte.c_str(), -1);
}

// The cell's tool tip (none for an empty text).
void MetsBulle(GtkWidget* cellule, const std::string& texte)
{
    const char* montree = gtk_widget_get_tooltip_text(cellule);
    // An absent tip counts as the empty text; when nothing differs the widget is left untouched,
    // however often the list is synchronised.
    if (texte.empty() ? montree == nullptr : montree != nullptr && texte == montree) return;
    gtk_widget_set_tooltip_text(cellule, texte.empty() ? nullptr : texte.c_str());
}

// The operations of the model a drag's actions allow.
unsigned MasqueDe(GdkDragAction a)
{
    unsigned m = kGlisserAucune;
    if ((a & GDK_ACTION_COPY) != 0) m |= kGlisserCopie;
    if ((a & GDK_ACTION_LINK) != 0) m |= kGlisserLien;
    // The toolkit has one move where the model has three operations, so a move offers all three;
    // ActionDe folds them back into one.
    if ((a & GDK_ACTION_MOVE) != 0) m |= kGlisserDeplace | kGlisserGenerique | kGlisserPrive;
    return m;
}

// The lists alive, for the reads of a foreign drop that end after one.
std::set<VueListeGtk*>& Vivantes()
{
    static auto* v = new std::set<VueListeGtk*>;
    return *v;
}

// Several bits may be set, and the order of the tests decides: the move-like operations win over
// copy, and copy over link. A mask of copy and link gives GDK_ACTION_COPY; none of these bits
// gives 0, which refuses the drop.
GdkDragAction ActionDe(unsigned operation)
{
    if ((operation & (kGlisserDeplace | kGlisserGenerique | kGlisserPrive | kGlisserSuppression)) != 0)
        return GDK_ACTION_MOVE;
    if ((operation & kGlisserCopie) != 0) return GDK_ACTION_COPY;
    if ((operation & kGlisserLien) != 0) return GDK_ACTION_LINK;
    return static_cast<GdkDragAction>(0);
}

}  // namespace

// The order of the steps counts: the columns need the column view, the adjustment's signals are
// connected before the first Synchronise, and the frame is registered once the list is filled. The
// casts leave arbre_ null for a plain table and choix_ null for a table without pop-up cells, and
// the other methods branch on that.
VueListeGtk::VueListeGtk(VueTable& table)
    : table_(table), arbre_(dynamic_cast<VueArborescente*>(&table)), choix_(dynamic_cast<ChoixCellules*>(&table))
{
    InstalleStyle();
    // The box is held by a strong reference; the widgets inside it are kept as plain pointers and
    // live through their parents.
    cadre_ = RefG<GtkWidget>::Prends(
        GTK_WIDGET(g_object_new(TypeTraversable(), "orientation", GTK_ORIENTATION_VERTICAL, nullptr)));
    defilement_ = gtk_scrolled_window_new();
    // No horizontal scrolling; rows beyond the height that AjusteHauteur asks for scroll
    // vertically.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(defilement_), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_widget_set_valign(defilement_, GTK_ALIGN_START);
    gtk_box_append(GTK_BOX(cadre_.get()), defilement_);
    colonnes_ = gtk_column_view_new(nullptr);
    gtk_widget_add_css_class(colonnes_, "elvorin");
    MetsColonnes();
    // The header of the columns is the model's to draw (it has none here).
    if (GtkWidget* entete = gtk_widget_get_first_child(colonnes_)) gtk_widget_set_visible(entete, FALSE);
    gtk_accessible_update_property(GTK_ACCESSIBLE(colonnes_), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                   table.Identifiant().empty() ? table.Role().c_str() : table.Identifiant().c_str(),
                                   -1);
    GtkEventController* clavier = gtk_event_controller_key_new();
    // In the capture phase the model sees a key before the column view's own bindings can move the
    // focus or scroll.
    gtk_event_controller_set_propagation_phase(clavier, GTK_PHASE_CAPTURE);
    g_signal_connect(clavier, "key-pressed", G_CALLBACK(&VueListeGtk::Touche), this);
    gtk_widget_add_controller(colonnes_, clavier);
    {
        // The process's own drags bring the model's drag pasteboard, already
        // filled; another program's only the outline's types, read first. A
        // plain table takes its owner's drops of the process's own drags
        // only, while it has an owner's drop functions.
        GtkDropTargetAsync* cible = gtk_drop_target_async_new(
            nullptr, static_cast<GdkDragAction>(GDK_ACTION_COPY | GDK_ACTION_MOVE | GDK_ACTION_LINK));
        // A non-null gdk_drop_get_drag tells a drag begun in this process; another program's must
        // offer one of the types the outline takes.
        g_signal_connect(cible, "accept", G_CALLBACK(+[](GtkDropTargetAsync*, GdkDrop* d, gpointer moi) -> gboolean {
                             auto* l = static_cast<VueListeGtk*>(moi);
                             if (l->arbre_ == nullptr)
                                 return gdk_drop_get_drag(d) != nullptr && l->table_.PrendDesDepots();
                             return gdk_drop_get_drag(d) != nullptr || !l->TypeExterne(d).empty();
                         }),
                         this);
        // Entering and moving share a handler, as both must answer with the action possible at the
        // point.
        g_signal_connect(cible, "drag-enter", G_CALLBACK(&VueListeGtk::Survol), this);
        g_signal_connect(cible, "drag-motion", G_CALLBACK(&VueListeGtk::Survol), this);
        g_signal_connect(cible, "drag-leave", G_CALLBACK(&VueListeGtk::Quitte), this);
        g_signal_connect(cible, "drop", G_CALLBACK(&VueListeGtk::Depose), this);
        gtk_widget_add_controller(colonnes_, GTK_EVENT_CONTROLLER(cible));
    }
    gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(defilement_), colonnes_);
    // Borrowed from the scrolled window. Its value and its range are both watched, because a
    // position can be reached only once the range covers it.
    vertical_ = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(defilement_));
    g_signal_connect(vertical_, "value-changed", G_CALLBACK(&VueListeGtk::Defile), this);
    g_signal_connect(vertical_, "changed", G_CALLBACK(&VueListeGtk::AjustementChange), this);
    Synchronise();
    PairGtk::EnregistreWidgetNatif(table_, cadre_.get());
    // From here on, the end of an asynchronous read finds this list alive.
    Vivantes().insert(this);
}

// What could call back into this object is cut before its members go: late reads through Vivantes,
// the adjustment's signals, the frame tick, and the bound cells' handlers, which look the list up
// under "liste" and stop on null.
VueListeGtk::~VueListeGtk()
{
    Vivantes().erase(this);
    if (vertical_ != nullptr) g_signal_handlers_disconnect_by_data(vertical_, this);
    if (tic_ != 0) gtk_widget_remove_tick_callback(colonnes_, tic_);
    if (depotExterne_ != nullptr) g_object_unref(depotExterne_);
    for (GtkWidget* c : cellules_) g_object_set_data(G_OBJECT(c), "liste", nullptr);
    cellules_.clear();
    // Dropping the model can unbind cells, which calls Delie while the members still exist; the
    // vector is already empty, and row -1 keeps MetsDeroulante from asking the table anything.
    gtk_column_view_set_model(Colonnes(), nullptr);
    PairGtk::RetireWidgetNatif(table_);
}

// Null both when the view has no list and while its list is still being made.
VueListeGtk* VueListeGtk::De(const Vue& vue)
{
    auto it = Toutes().find(&vue);
    return it == Toutes().end() ? nullptr : it->second.get();
}

// Walks the whole subtree. A table that draws its own rows gets no list, and one already in the
// map keeps its own, so a repeated call adds only what is lacking.
void VueListeGtk::AssurePour(Vue& racine)
{
    if (auto* t = dynamic_cast<VueTable*>(&racine);
        t != nullptr && !t->DessineSesLignes() && Toutes().find(&racine) == Toutes().end()) {
        // The entry is there before the list is made: making it places it,
        // which comes back here.
        auto& place = Toutes()[&racine];
        place = std::make_unique<VueListeGtk>(*t);
    }
    for (const auto& v : racine.SousVues()) AssurePour(*v);
}

// The map is keyed by view while a base pointer comes in, so each key is converted to the base
// type and the addresses compared. Erasing the entry destroys the list and ends the iterator,
// hence the immediate return.
void VueListeGtk::Oublie(const ObjetUI* objet)
{
    auto& t = Toutes();
    for (auto it = t.begin(); it != t.end(); ++it) {
        if (static_cast<const ObjetUI*>(it->first) == objet) {
            t.erase(it);
            return;
        }
    }
}

void VueListeGtk::SynchroniseBientot()
{
    if (gSynchronisationPrevue || Toutes().empty()) return;
    gSynchronisationPrevue = true;
    AuProchainTour(
        [](void*) {
            // Cleared before the pass, so that a request made during it is queued for a later turn
            // instead of being lost.
            gSynchronisationPrevue = false;
            for (auto& [vue, l] : Toutes())
                if (l) l->Synchronise();
        },
        nullptr);
}

// Replaces all the columns or none. The early return matters because Synchronise runs after each
// input, and new columns would throw away the cells in use.
void VueListeGtk::MetsColonnes()
{
    std::vector<double> voulues = table_.LargeursColonnes();
    // A table that declares no columns still needs one to show its rows, as wide as its bounds.
    if (voulues.empty()) voulues.push_back(table_.Limites().largeur);
    GListModel* actuelles = gtk_column_view_get_columns(Colonnes());
    if (voulues == largeurs_ && g_list_model_get_n_items(actuelles) == voulues.size()) return;
    while (g_list_model_get_n_items(actuelles) > 0) {
        auto* c = static_cast<GtkColumnViewColumn*>(g_list_model_get_item(actuelles, 0));
        gtk_column_view_remove_column(Colonnes(), c);
        // Gives back the reference obtained from the list; the removal dropped the view's own.
        g_object_unref(c);
    }
    largeurs_ = std::move(voulues);
    for (size_t i = 0; i < largeurs_.size(); ++i) {
        GtkListItemFactory* fabrique = gtk_signal_list_item_factory_new();
        // The index travels on the factory, from which Prepare copies it to the cells it makes.
        g_object_set_data(G_OBJECT(fabrique), "colonne", GSIZE_TO_POINTER(i));
        g_signal_connect(fabrique, "setup", G_CALLBACK(&VueListeGtk::Prepare), this);
        g_signal_connect(fabrique, "bind", G_CALLBACK(&VueListeGtk::Lie), this);
        g_signal_connect(fabrique, "unbind", G_CALLBACK(&VueListeGtk::Delie), this);
        GtkColumnViewColumn* colonne = gtk_column_view_column_new(nullptr, fabrique);
        // The last column takes the width the model's columns leave.
        if (i + 1 == largeurs_.size())
            gtk_column_view_column_set_expand(colonne, TRUE);
        else
            gtk_column_view_column_set_fixed_width(colonne, std::max(1, static_cast<int>(largeurs_[i])));
        gtk_column_view_append_column(Colonnes(), colonne);
        g_object_unref(colonne);
    }
}

// Adds the widths to the left to the bounds' x: with widths 100, 60 and 200 from x 0, column 2
// begins at 160. An index past the last column gives the end of the last width.
double VueListeGtk::DebutColonne(int colonne) const
{
    double x = table_.Limites().x;
    for (int i = 0; i < colonne && static_cast<size_t>(i) < largeurs_.size(); ++i)
        x += largeurs_[static_cast<size_t>(i)];
    return x;
}

int VueListeGtk::NombreColonnes() const
{
    return static_cast<int>(g_list_model_get_n_items(gtk_column_view_get_columns(Colonnes())));
}

// Searches the cells bound at the moment, so a row scrolled away gives nullopt; a bound cell
// without a text gives an empty string.
std::optional<std::string> VueListeGtk::TexteAffiche(long ligne, int colonne) const
{
    for (GtkWidget* c : cellules_) {
        if (LigneDe(c) != ligne || ColonneDe(c) != colonne) continue;
        const auto* t = static_cast<const char*>(g_object_get_data(G_OBJECT(c), "texte"));
        return std::string(t != nullptr ? t : "");
    }
    return std::nullopt;
}

// The order matters: columns first, since changing them renews the cells; then the rows; then the
// height and the scroll position, which depends on the range these give; last the cells still
// bound.
void VueListeGtk::Synchronise()
{
    MetsColonnes();
    if (arbre_ != nullptr) {
        // The outline's rows as pairs of item and level. An equal signature means the same rows at
        // the same depths, and the tree is then left alone.
        std::vector<std::pair<const void*, int>> s;
        s.reserve(static_cast<size_t>(arbre_->NombreLignes()));
        for (long l = 0; l < arbre_->NombreLignes(); ++l)
            s.emplace_back(arbre_->ItemDeLigne(l), arbre_->NiveauDeLigne(l));
        if (!lignes_ || s != signature_) {
            // An expansion of the model's is the tree-list rows' own (the
            // rows shown stay); any other change reads the tree again.
            bool memes = false;
            if (lignes_) {
                // With rows A, B and C shown and B just expanded in the model to two children,
                // this opens B in the existing tree; the five items then agree and nothing is
                // rebuilt. Had B been open already and gained a child, the counts would differ and
                // the tree would be read again.
                DeveloppeCommeLeModele();
                memes = g_list_model_get_n_items(lignes_.get()) == s.size();
                for (guint i = 0; memes && i < s.size(); ++i) {
                    gpointer r = g_list_model_get_item(lignes_.get(), i);
                    memes = ItemDe(r) == s[i].first;
                    if (r != nullptr) g_object_unref(r);
                }
            }
            // Stored whether or not a rebuild follows: it describes the model, and the next call
            // compares with it.
            signature_ = std::move(s);
            if (!memes) Reconstruis();
        }
    } else if (!lignes_ || nbLignes_ != table_.NombreLignes()) {
        // For a plain table a new row count alone leads here; a changed text reaches the bound
        // cells in the loop below, and other cells when they are bound.
        Reconstruis();
    }
    AjusteHauteur();
    MetsDefilement();
    for (GtkWidget* c : cellules_) {
        const long l = LigneDe(c);
        // A cell can still carry the number of a row the model no longer has.
        if (l >= 0 && l < table_.NombreLignes()) {
            gtk_widget_set_size_request(c, -1, static_cast<int>(table_.RectDeLigne(l).hauteur));
            NommeCellule(c, table_.TexteCellule(l, ColonneDe(c)));
            MetsBulle(c, table_.BulleDeCellule(l, ColonneDe(c)));
        }
        MetsDeroulante(c, l);
        gtk_widget_queue_draw(c);
    }
}

void VueListeGtk::AjusteHauteur()
{
    const long n = table_.NombreLignes();
    // The bottom edge of the last row, 0 for an empty table. Ten rows of 20 from y 0 give 200,
    // which a visible part of 150 cuts to 150 below.
    const double rangees = n > 0 ? table_.RectDeLigne(n - 1).y + table_.RectDeLigne(n - 1).hauteur : 0;
    // Within the part of the table its superview shows (a table grows past
    // it with its rows; the column view scrolls them).
    double visible = table_.Cadre().hauteur;
    if (const VueDefilement* d = VueDefilement::Englobante(table_))
        visible = std::min(visible, d->TailleClip().hauteur);
    else if (const Vue* p = table_.SuperVue())
        visible = std::min(visible, std::max(0.0, p->Limites().y + p->Limites().hauteur - table_.Cadre().y));
    const double h = std::min(rangees, visible);
    // Under one pixel the window is hidden rather than given no height; RangeeAffichee then
    // answers -1.
    gtk_widget_set_visible(defilement_, h >= 1);
    gtk_widget_set_size_request(defilement_, -1, static_cast<int>(h));
}

// Carries the model's scroll position to the toolkit, as Defile carries the toolkit's to the
// model. It waits while Place is counting frames, because rows not yet laid out give a range that
// could cut the position short.
void VueListeGtk::MetsDefilement()
{
    const VueDefilement* d = VueDefilement::Englobante(table_);
    if (d == nullptr || vertical_ == nullptr || imagesAvantPlace_ > 0) return;
    const double y = d->Position().y;
    // Less than half a pixel counts as equal, here and in Defile, so that rounding does not make
    // the two sides answer each other.
    if (std::abs(gtk_adjustment_get_value(vertical_) - y) >= 0.5) {
        // The setter emits value-changed before it returns; the flag makes Defile ignore it.
        miroirDefilement_ = true;
        gtk_adjustment_set_value(vertical_, y);
        miroirDefilement_ = false;
    }
    // Shown from the model's position once the list's range reaches it.
    if (std::abs(gtk_adjustment_get_value(vertical_) - y) < 0.5) accorde_ = true;
}

void VueListeGtk::Defile(GtkAdjustment* a, gpointer moi)
{
    auto* l = static_cast<VueListeGtk*>(moi);
    if (l->miroirDefilement_) return;
    VueDefilement* d = VueDefilement::Englobante(l->table_);
    if (d == nullptr) return;
    // Until the model's position has been reached once after a rebuild, a new value may come from
    // the layout, so the model's position is imposed again instead of being overwritten.
    if (!l->accorde_) {
        l->MetsDefilement();
        return;
    }
    const double y = gtk_adjustment_get_value(a);
    if (std::abs(d->Position().y - y) < 0.5) return;
    d->DefileVers(Point{d->Position().x, y});
    PairGtk::RedessineToutes();
}

gboolean VueListeGtk::Place(GtkWidget*, GdkFrameClock*, gpointer moi)
{
    auto* l = static_cast<VueListeGtk*>(moi);
    // Reconstruis sets 2: the first tick leaves 1 and waits, the second leaves 0 and goes on. A
    // rebuild in between sets 2 again, and the same tick keeps counting.
    if (--l->imagesAvantPlace_ > 0) return G_SOURCE_CONTINUE;
    // Returning G_SOURCE_REMOVE drops the callback, so its identifier is forgotten here and the
    // destructor does not remove it a second time.
    l->tic_ = 0;
    const VueDefilement* d = VueDefilement::Englobante(l->table_);
    if (d == nullptr) return G_SOURCE_REMOVE;
    // The list moves only when its position changes: through a near one
    // when it already holds the model's (a position it ignored).
    const double y = d->Position().y;
    l->miroirDefilement_ = true;
    const double haut = gtk_adjustment_get_upper(l->vertical_) - gtk_adjustment_get_page_size(l->vertical_);
    // With 40 already held, the value goes to 39 and MetsDefilement then sets 40; with 0 it goes
    // to 1 and back. A range under one pixel leaves no room for the step.
    if (std::abs(gtk_adjustment_get_value(l->vertical_) - y) < 0.5 && haut >= 1)
        gtk_adjustment_set_value(l->vertical_, y >= 1 ? y - 1 : y + 1);
    l->miroirDefilement_ = false;
    l->MetsDefilement();
    return G_SOURCE_REMOVE;
}

// A change of range or page size can bring within reach a position that was cut short before.
void VueListeGtk::AjustementChange(GtkAdjustment*, gpointer moi)
{
    static_cast<VueListeGtk*>(moi)->MetsDefilement();
}

double VueListeGtk::PositionAffichee() const
{
    return vertical_ != nullptr ? gtk_adjustment_get_value(vertical_) : 0;
}

// Asks the toolkit which widget lies at this height, two pixels from the left edge, then climbs to
// the first ancestor marked "liste", which is a cell's drawing area. Gives -1 when the list is
// hidden, the point is outside, or no cell is found.
long VueListeGtk::RangeeAffichee(double y) const
{
    if (!gtk_widget_get_visible(defilement_) || y < 0 || y >= gtk_widget_get_height(defilement_)) return -1;
    GtkWidget* w = gtk_widget_pick(defilement_, 2, y, GTK_PICK_DEFAULT);
    while (w != nullptr && w != defilement_ && g_object_get_data(G_OBJECT(w), "liste") == nullptr)
        w = gtk_widget_get_parent(w);
    return w != nullptr && w != defilement_ ? LigneDe(w) : -1;
}

// Gives a cell its drop-down, updates it or hides it. The widget is made the first time the cell
// needs one, then hidden and reused, since cells are recycled between rows. Row -1 stands for an
// unbound cell.
void VueListeGtk::MetsDeroulante(GtkWidget* zone, long ligne)
{
    auto* d = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(zone), "deroulante"));
    std::vector<std::string> choix;
    int choisi = -1;
    Rect cadre;
    // In the column where the pop-up cell begins (the table not asked when
    // no row is: an unbound cell, or the table going).
    const int colonne = ColonneDe(zone);
    double debut = 0;
    // When the row fails the first tests, the choices and the frame keep their defaults; a row
    // with an empty list of choices counts as having no pop-up.
    bool avec = choix_ != nullptr && ligne >= 0 && ligne < table_.NombreLignes() &&
                choix_->ChoixDeRangee(ligne, choix, choisi, cadre) && !choix.empty();
    if (avec) {
        debut = DebutColonne(colonne);
        const bool derniere = static_cast<size_t>(colonne) + 1 >= largeurs_.size();
        // With widths 100 and 200 and a pop-up at x 104, column 0 ends at 100 and declines, while
        // column 1 begins at 100 and takes it. The first column also takes a frame left of its
        // start, and the last one a frame beyond its end.
        avec = (colonne == 0 || cadre.x >= debut) &&
               (derniere || cadre.x < debut + largeurs_[static_cast<size_t>(colonne)]);
    }
    if (!avec) {
        if (d != nullptr) gtk_widget_set_visible(d, FALSE);
        return;
    }
    if (d == nullptr) {
        d = gtk_drop_down_new(nullptr, nullptr);
        gtk_widget_add_css_class(d, "elvorin");
        gtk_widget_set_halign(d, GTK_ALIGN_START);
        gtk_widget_set_valign(d, GTK_ALIGN_FILL);
        // The parent is the overlay made in Prepare, so the drop-down lies over the drawing.
        gtk_overlay_add_overlay(GTK_OVERLAY(gtk_widget_get_parent(zone)), d);
        g_object_set_data(G_OBJECT(zone), "deroulante", d);
        // The two widgets point at each other without holding references; Choisi needs this way
        // back to find the row.
        g_object_set_data(G_OBJECT(d), "zone", zone);
        g_signal_connect(d, "notify::selected", G_CALLBACK(&VueListeGtk::Choisi), this);
    }
    // Replacing the choices or setting the selection can emit notify::selected; under this flag
    // Choisi does not take it for a choice of the user's.
    miroir_ = true;
    // The model's choices, replaced only when they changed (an open list
    // stays open).
    GListModel* m = gtk_drop_down_get_model(GTK_DROP_DOWN(d));
    bool memes = m != nullptr && g_list_model_get_n_items(m) == choix.size();
    for (guint i = 0; memes && i < choix.size(); ++i)
        memes = choix[i] == gtk_string_list_get_string(GTK_STRING_LIST(m), i);
    if (!memes) {
        GtkStringList* s = gtk_string_list_new(nullptr);
        for (const std::string& c : choix) gtk_string_list_append(s, c.c_str());
        gtk_drop_down_set_model(GTK_DROP_DOWN(d), G_LIST_MODEL(s));
        g_object_unref(s);
    }
    // An index outside the choices selects nothing: with three choices, 2 is the last one
    // accepted, and -1 or 3 gives GTK_INVALID_LIST_POSITION.
    const guint voulu = choisi >= 0 && static_cast<size_t>(choisi) < choix.size() ? static_cast<guint>(choisi)
                                                                                  : GTK_INVALID_LIST_POSITION;
    if (gtk_drop_down_get_selected(GTK_DROP_DOWN(d)) != voulu) gtk_drop_down_set_selected(GTK_DROP_DOWN(d), voulu);
    // Measured from the column's start, where the overlay begins: a frame at 104 in a column
    // starting at 100 gets a margin of 4.
    gtk_widget_set_margin_start(d, std::max(0, static_cast<int>(cadre.x - debut)));
    gtk_widget_set_size_request(d, static_cast<int>(cadre.largeur), -1);
    gtk_widget_set_visible(d, TRUE);
    miroir_ = false;
}

void VueListeGtk::Choisi(GObject* deroulante, GParamSpec*, gpointer moi)
{
    auto* l = static_cast<VueListeGtk*>(moi);
    if (l->miroir_ || l->choix_ == nullptr) return;
    auto* zone = static_cast<GtkWidget*>(g_object_get_data(deroulante, "zone"));
    // Read at the time of the choice, since the cell may have been bound to another row after the
    // drop-down was made.
    const long ligne = zone != nullptr ? LigneDe(zone) : -1;
    const guint choisi = gtk_drop_down_get_selected(GTK_DROP_DOWN(deroulante));
    if (ligne < 0 || ligne >= l->table_.NombreLignes() || choisi == GTK_INVALID_LIST_POSITION) return;
    l->choix_->ChoisisDansRangee(ligne, static_cast<int>(choisi));
    SynchroniseBientot();
    PairGtk::RedessineToutes();
}

GtkDropDown* VueListeGtk::ListeDeroulante(long ligne) const
{
    for (GtkWidget* c : cellules_) {
        if (LigneDe(c) != ligne) continue;
        auto* d = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(c), "deroulante"));
        // A hidden drop-down is left over from an earlier row of a recycled cell; the search then
        // goes on to the row's other columns.
        if (d != nullptr && gtk_widget_get_visible(d)) return GTK_DROP_DOWN(d);
    }
    return nullptr;
}

// Makes a new list model from the table's rows and hands it to the column view, which binds its
// cells afresh. The scroll position may be lost on the way, so accorde_ falls until MetsDefilement
// has reached the model's position again.
void VueListeGtk::Reconstruis()
{
    nbLignes_ = table_.NombreLignes();
    accorde_ = false;
    if (VueDefilement::Englobante(table_) != nullptr) {
        // The frame that lays the rows out, then the next one.
        imagesAvantPlace_ = 2;
        if (tic_ == 0) tic_ = gtk_widget_add_tick_callback(colonnes_, &VueListeGtk::Place, this, nullptr);
    }
    if (arbre_ != nullptr) {
        GListStore* racine = EnfantsDe(*arbre_, nullptr);
        // The tree model owns the root store; each expanded row asks its
        // children of the outline's source.
        GtkTreeListModel* tl = gtk_tree_list_model_new(
            G_LIST_MODEL(racine), FALSE, FALSE,
            +[](gpointer objet, gpointer moi) -> GListModel* {
                auto* l = static_cast<VueListeGtk*>(moi);
                const void* item = ItemDe(objet);
                // Null makes the row a leaf; otherwise the new store passes to the tree model,
                // which releases it.
                if (!l->arbre_->ADesEnfants(item)) return nullptr;
                return G_LIST_MODEL(EnfantsDe(*l->arbre_, item));
            },
            this, nullptr);
        lignes_ = RefG<GListModel>::Prends(G_LIST_MODEL(tl));
        // Automatic expansion is off, so the new tree starts with its root level alone and must be
        // opened as the model is.
        DeveloppeCommeLeModele();
    } else {
        GtkStringList* s = gtk_string_list_new(nullptr);
        // These strings settle the number of rows; the text and drawing of a cell are read from
        // the table itself.
        for (long l = 0; l < nbLignes_; ++l) {
            const std::string t = table_.TexteCellule(l, 0);
            gtk_string_list_append(s, t.c_str());
        }
        lignes_ = RefG<GListModel>::Prends(G_LIST_MODEL(s));
    }
    // No selection of the toolkit's: the model's is drawn by the model.
    GtkNoSelection* sel = gtk_no_selection_new(G_LIST_MODEL(g_object_ref(lignes_.get())));
    // The selection model consumed the reference added for it, so lignes_ keeps its own. The view
    // takes a reference to the selection, and the local one is given back next.
    gtk_column_view_set_model(Colonnes(), GTK_SELECTION_MODEL(sel));
    g_object_unref(sel);
}

// The list changes length during the walk: expanding row i puts its children right after it, and
// as the count is asked again at each step, the loop reaches them and opens nested levels in the
// same pass.
void VueListeGtk::DeveloppeCommeLeModele()
{
    auto* tl = GTK_TREE_LIST_MODEL(lignes_.get());
    miroir_ = true;
    for (guint i = 0; i < g_list_model_get_n_items(G_LIST_MODEL(tl)); ++i) {
        GtkTreeListRow* r = gtk_tree_list_model_get_row(tl, i);
        if (r == nullptr) continue;
        const void* item = ItemDe(r);
        // An item marked as expanded but left without children is wanted closed.
        const bool veut = arbre_->EstDeveloppe(item) && arbre_->ADesEnfants(item);
        if (gtk_tree_list_row_is_expandable(r) && gtk_tree_list_row_get_expanded(r) != veut)
            gtk_tree_list_row_set_expanded(r, veut);
        g_object_unref(r);
    }
    miroir_ = false;
}

long VueListeGtk::NombreRangees() const
{
    return lignes_ ? static_cast<long>(g_list_model_get_n_items(lignes_.get())) : 0;
}

// False also for a plain table, whose list is no tree model, and for a position before the first
// row or past the last.
bool VueListeGtk::RangeeDeveloppee(long position) const
{
    if (arbre_ == nullptr || !lignes_ || position < 0) return false;
    GtkTreeListRow* r = gtk_tree_list_model_get_row(GTK_TREE_LIST_MODEL(lignes_.get()), static_cast<guint>(position));
    if (r == nullptr) return false;
    const bool oui = gtk_tree_list_row_get_expanded(r);
    g_object_unref(r);
    return oui;
}

// Runs when a cell widget is made, before its row is known. What depends on the row waits for Lie,
// and the handlers receive the drawing area so as to look its row up when they run.
void VueListeGtk::Prepare(GtkSignalListItemFactory* f, GtkListItem* li, gpointer moi)
{
    auto* l = static_cast<VueListeGtk*>(moi);
    GtkWidget* zone = gtk_drawing_area_new();
    g_object_set_data(G_OBJECT(zone), "colonne", g_object_get_data(G_OBJECT(f), "colonne"));
    gtk_widget_set_hexpand(zone, TRUE);
    gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(zone), &VueListeGtk::DessineCellule, zone, nullptr);
    // Besides leading the handlers to the list, this marks the widget as a cell for the searches
    // that start from a picked point.
    g_object_set_data(G_OBJECT(zone), "liste", l);
    GtkGesture* clic = gtk_gesture_click_new();
    // Button 0 means any button, so that right clicks arrive too; Enfonce tells them apart.
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(clic), 0);
    g_signal_connect(clic, "pressed", G_CALLBACK(&VueListeGtk::Enfonce), zone);
    g_signal_connect(clic, "released", G_CALLBACK(&VueListeGtk::Relache), zone);
    gtk_widget_add_controller(zone, GTK_EVENT_CONTROLLER(clic));
    // Rows can be dragged from an outline, not from a plain table.
    if (l->arbre_ != nullptr) {
        GtkDragSource* source = gtk_drag_source_new();
        gtk_drag_source_set_actions(source, static_cast<GdkDragAction>(GDK_ACTION_MOVE | GDK_ACTION_COPY));
        g_signal_connect(source, "prepare", G_CALLBACK(&VueListeGtk::PrepareGlisse), zone);
        gtk_widget_add_controller(zone, GTK_EVENT_CONTROLLER(source));
    }
    // The cell: the model's drawing, a drop-down over it for a pop-up cell.
    GtkWidget* cellule = gtk_overlay_new();
    gtk_overlay_set_child(GTK_OVERLAY(cellule), zone);
    gtk_list_item_set_child(li, cellule);
    gtk_list_item_set_activatable(li, FALSE);
}

// Gives a possibly recycled cell its row, height, texts and drop-down. A cell is in cellules_ only
// while bound, which makes that vector the set Synchronise may refresh.
void VueListeGtk::Lie(GtkSignalListItemFactory*, GtkListItem* li, gpointer moi)
{
    auto* l = static_cast<VueListeGtk*>(moi);
    GtkWidget* zone = gtk_overlay_get_child(GTK_OVERLAY(gtk_list_item_get_child(li)));
    const long ligne = static_cast<long>(gtk_list_item_get_position(li));
    g_object_set_data(G_OBJECT(zone), "ligne", GSIZE_TO_POINTER(static_cast<gsize>(ligne + 1)));
    // The toolkit's list can be longer than the table until the next synchronisation; a cell past
    // the end is drawn blank.
    if (ligne < l->table_.NombreLignes()) {
        gtk_widget_set_size_request(zone, -1, static_cast<int>(l->table_.RectDeLigne(ligne).hauteur));
        NommeCellule(zone, l->table_.TexteCellule(ligne, ColonneDe(zone)));
        MetsBulle(zone, l->table_.BulleDeCellule(ligne, ColonneDe(zone)));
    }
    l->cellules_.push_back(zone);
    l->MetsDeroulante(zone, ligne);
    gtk_widget_queue_draw(zone);
}

void VueListeGtk::Delie(GtkSignalListItemFactory*, GtkListItem* li, gpointer moi)
{
    auto* l = static_cast<VueListeGtk*>(moi);
    GtkWidget* zone = gtk_overlay_get_child(GTK_OVERLAY(gtk_list_item_get_child(li)));
    // Null reads back as row -1, so a later draw or click on this cell finds no row.
    g_object_set_data(G_OBJECT(zone), "ligne", nullptr);
    l->MetsDeroulante(zone, -1);
    std::erase(l->cellules_, zone);
}

void VueListeGtk::DessineCellule(GtkDrawingArea*, cairo_t* cr, int largeur, int hauteur, gpointer z)
{
    auto* zone = static_cast<GtkWidget*>(z);
    auto* l = static_cast<VueListeGtk*>(g_object_get_data(G_OBJECT(zone), "liste"));
    // Painted before the checks, so that an unbound cell or a vanished row shows plain white.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const long ligne = LigneDe(zone);
    if (l == nullptr || ligne < 0 || ligne >= l->table_.NombreLignes()) return;
    // The model's drawing of the table, the row's top at the cell's.
    const Rect lim = l->table_.Limites();
    const Rect r = l->table_.RectDeLigne(ligne);
    ContexteDessin c;
    // For a row at y 60 and a column starting at 100, with the bounds at 0, the shift is (-100,
    // -60): that part of the table lands on the cell's origin.
    c.Translate(-l->DebutColonne(ColonneDe(zone)), -(lim.y + r.y));
    // Only the row's part is asked for (a table draws the rows that meet
    // it): a cell costs one row, not the whole list.
    const Rect rangee{lim.x, lim.y + r.y, lim.largeur, r.hauteur};
    {
        // Lives for the model's two drawing calls and ends before the replay.
        const PairGtk::PendantDessin dessin;
        l->table_.Dessine(c, rangee);
        l->table_.DessineSurcouche(c, lim);
    }
    cairo_rectangle(cr, 0, 0, largeur, hauteur);
    // The recording holds the row across all columns and an overlay asked for over the whole
    // bounds; without the clip it would spill out of the cell.
    cairo_clip(cr);
    RejoueSurCairo(cr, c);
}

void VueListeGtk::Enfonce(GtkGestureClick* g, int n, double x, double y, gpointer z)
{
    auto* zone = static_cast<GtkWidget*>(z);
    auto* l = static_cast<VueListeGtk*>(g_object_get_data(G_OBJECT(zone), "liste"));
    const long ligne = LigneDe(zone);
    if (l == nullptr || ligne < 0 || ligne >= l->table_.NombreLignes()) return;
    // The key controller sits on the column view, which needs the focus for the keys that follow
    // the click.
    gtk_widget_grab_focus(l->colonnes_);
    // A right click: the model's menu of the row (which it may select).
    if (gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(g)) == GDK_BUTTON_SECONDARY) {
        const Rect lim = l->table_.Limites();
        // The model is asked in the table's coordinates, while the menu opens at the cell's: a
        // click at (8, 5) in a row at y 60 of a column starting at 100 asks about (108, 65).
        if (Menu* m = l->table_.MenuContextuelEnPoint(
                Point{l->DebutColonne(ColonneDe(zone)) + x, lim.y + l->table_.RectDeLigne(ligne).y + y}))
            MenuGtk::MontreContextuel(*m, l->table_.FenetreDeVue(), zone, x, y);
        SynchroniseBientot();
        PairGtk::RedessineToutes();
        return;
    }
    // Kept with the row for Relache, which derives the length of the press and requires the same
    // row.
    l->instantEnfonce_ = g_get_monotonic_time();
    l->ligneEnfoncee_ = ligne;
    // A table's row takes the click with its count at once; an outline's
    // once released.
    if (l->arbre_ == nullptr) {
        // Here n is the toolkit's click count, 2 on the second press of a double click.
        l->table_.CliqueLigne(
            ligne, n, ModificateursModele(gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(g))));
        (void)x;
        (void)y;
        SynchroniseBientot();
        PairGtk::RedessineToutes();
    }
}

void VueListeGtk::Relache(GtkGestureClick* g, int, double x, double y, gpointer z)
{
    auto* zone = static_cast<GtkWidget*>(z);
    auto* l = static_cast<VueListeGtk*>(g_object_get_data(G_OBJECT(zone), "liste"));
    const long ligne = LigneDe(zone);
    // An outline's click counts if it ends on the row where it began; after a release elsewhere
    // nothing is sent to the model.
    if (l == nullptr || l->arbre_ == nullptr || ligne < 0 || ligne != l->ligneEnfoncee_ ||
        ligne >= l->table_.NombreLignes())
        return;
    // Microseconds to seconds: 250000 gives 0.25.
    const double delai = static_cast<double>(g_get_monotonic_time() - l->instantEnfonce_) / G_USEC_PER_SEC;
    const Rect lim = l->table_.Limites();
    const Rect r = l->table_.RectDeLigne(ligne);
    // Cleared before the model is called, so that one press gives at most one click.
    l->ligneEnfoncee_ = -1;
    l->arbre_->CliqueRelache(
        Point{l->DebutColonne(ColonneDe(zone)) + x, lim.y + r.y + y}, delai,
        ModificateursModele(gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(g))));
    SynchroniseBientot();
    PairGtk::RedessineToutes();
}

gboolean VueListeGtk::Touche(GtkEventControllerKey*, guint touche, guint, GdkModifierType mods, gpointer moi)
{
    auto* l = static_cast<VueListeGtk*>(moi);
    const std::string nom = NomTouche(touche, false);
    // A key with neither a name nor a character, such as Shift alone, is left to the toolkit.
    if (nom.empty()) return FALSE;
    EvenementClavier e{nom};
    e.modificateurs = ModificateursModele(mods);
    // Tab and what the model leaves go on to the toolkit.
    if (!l->table_.ToucheEnfoncee(e)) return FALSE;
    SynchroniseBientot();
    PairGtk::RedessineToutes();
    return TRUE;
}

// Called when a drag is about to begin; returning null calls it off. It fills the model's drag
// pasteboard, which drops inside the process read, and builds from it the content offered to other
// programs.
GdkContentProvider* VueListeGtk::PrepareGlisse(GtkDragSource*, double, double, gpointer z)
{
    auto* zone = static_cast<GtkWidget*>(z);
    auto* l = static_cast<VueListeGtk*>(g_object_get_data(G_OBJECT(zone), "liste"));
    const long ligne = LigneDe(zone);
    if (l == nullptr || l->arbre_ == nullptr || ligne < 0 || ligne >= l->table_.NombreLignes()) return nullptr;
    // The press has become a drag, so its release must not count as a click as well.
    l->ligneEnfoncee_ = -1;
    std::vector<long> lignes;
    // Dragging a chosen row takes the whole choice, dragging another takes that row alone: with 2
    // and 5 chosen, 5 brings both and 3 brings just 3.
    if (l->table_.LignesChoisies().count(ligne) != 0)
        lignes.assign(l->table_.LignesChoisies().begin(), l->table_.LignesChoisies().end());
    else
        lignes.push_back(ligne);
    PressePapiers& pp = PressePapiers::Glisser();
    // Emptied first, so that no type of an earlier drag remains beside the new ones.
    pp.Vide();
    if (!l->arbre_->GlisseLignes(lignes, pp)) return nullptr;
    // Each type of the pasteboard is a content type of the drag.
    std::vector<GdkContentProvider*> fournisseurs;
    for (const std::string& type : pp.Types()) {
        const std::optional<std::string> d = pp.Donnees(type);
        if (!d) continue;
        GBytes* b = g_bytes_new(d->data(), d->size());
        fournisseurs.push_back(gdk_content_provider_new_for_bytes(type.c_str(), b));
        g_bytes_unref(b);
    }
    if (fournisseurs.empty()) return nullptr;
    // The union takes over the providers' references, and its own passes to the toolkit.
    return gdk_content_provider_new_union(fournisseurs.data(), fournisseurs.size());
}

// For plain tables: turns a point of the column view into a row to drop on or, when surLaLigne is
// false, a place to insert at, from 0 to the number of rows. False means that no target could be
// worked out.
bool VueListeGtk::CibleDepotLigne(double x, double y, long& ligne, bool& surLaLigne) const
{
    if (arbre_ != nullptr) return false;
    GtkWidget* w = gtk_widget_pick(colonnes_, x, y, GTK_PICK_DEFAULT);
    while (w != nullptr && w != colonnes_ && g_object_get_data(G_OBJECT(w), "liste") == nullptr)
        w = gtk_widget_get_parent(w);
    const long l = w != nullptr && w != colonnes_ ? LigneDe(w) : -1;
    if (l < 0 || l >= table_.NombreLignes()) {
        // Below the rows: after the last.
        ligne = table_.NombreLignes();
        surLaLigne = false;
        return true;
    }
    // Carried into the cell's coordinates, as the quarters are measured from its top.
    graphene_point_t dans = GRAPHENE_POINT_INIT(static_cast<float>(x), static_cast<float>(y)), p;
    if (!gtk_widget_compute_point(colonnes_, w, &dans, &p)) return false;
    const double h = gtk_widget_get_height(w);
    // As an outline's: the upper quarter before the row, the lower after
    // it, the middle on it.
    surLaLigne = p.y >= h / 4 && p.y <= h * 3 / 4;
    // In row 4, 20 high, a point at 3 gives a place before row 4, one at 10 gives row 4 itself and
    // one at 17 gives place 5. The limits 5 and 15 count as on the row.
    ligne = p.y > h * 3 / 4 ? l + 1 : l;
    return true;
}

// The outline's counterpart of CibleDepotLigne: the target is a parent item with a child index, a
// null item being the root and index -1 a drop on the item itself.
bool VueListeGtk::CibleDepot(double x, double y, const void*& item, int& index) const
{
    if (arbre_ == nullptr) return false;
    GtkWidget* w = gtk_widget_pick(colonnes_, x, y, GTK_PICK_DEFAULT);
    while (w != nullptr && w != colonnes_ && g_object_get_data(G_OBJECT(w), "liste") == nullptr)
        w = gtk_widget_get_parent(w);
    const long ligne = w != nullptr && w != colonnes_ ? LigneDe(w) : -1;
    if (ligne < 0 || ligne >= arbre_->NombreLignes()) {
        // Below the rows: the end of the root.
        item = nullptr;
        index = static_cast<int>(arbre_->NombreEnfants(nullptr));
        return true;
    }
    graphene_point_t dans = GRAPHENE_POINT_INIT(static_cast<float>(x), static_cast<float>(y)), p;
    if (!gtk_widget_compute_point(colonnes_, w, &dans, &p)) return false;
    const double h = gtk_widget_get_height(w);
    const void* parent = nullptr;
    int i = 0;
    // Yields the parent and the place among its children, from which both before and after are
    // counted.
    if (!arbre_->ParentDeLigne(ligne, parent, i)) return false;
    // The upper quarter of a row is before it, the lower after it, the
    // middle on it.
    if (p.y < h / 4) {
        item = parent;
        index = i;
    } else if (p.y > h * 3 / 4) {
        item = parent;
        // For the child at index 2, the upper quarter gives 2 and the lower one 3, under the same
        // parent even when the row is expanded.
        index = i + 1;
    } else {
        item = arbre_->ItemDeLigne(ligne);
        index = -1;
    }
    return true;
}

// The outline's order of types decides, not the order of the drag's formats. Empty when none fits
// or for a plain table.
std::string VueListeGtk::TypeExterne(GdkDrop* d) const
{
    if (arbre_ == nullptr) return {};
    GdkContentFormats* formats = gdk_drop_get_formats(d);
    for (const std::string& type : arbre_->TypesGlisses())
        if (gdk_content_formats_contain_mime_type(formats, type.c_str())) return type;
    return {};
}

// The state of one asynchronous read: allocated by LisExterne, passed from callback to callback,
// and deleted by LectureFinie, where the read ends whether it succeeded or not.
struct VueListeGtk::LectureExterne {
    // Not owned: the list may go while the read runs, so it is looked up in Vivantes before use.
    VueListeGtk* liste;
    GdkDrop* depot;  // referenced
    std::string type;
    // False for a hover, whose bytes serve to validate later moves; true for a drop, which has to
    // be finished.
    bool pourDepot;
    // The point in the column view, turned into a target once the bytes are there, so by the rows
    // shown at that time.
    double x, y;
    std::string octets;
    GInputStream* flux = nullptr;  // referenced once open
};

void VueListeGtk::LisExterne(VueListeGtk* l, GdkDrop* d, bool pourDepot, double x, double y)
{
    const std::string type = l->TypeExterne(d);
    if (type.empty()) {
        // A refused drop must be finished too; action 0 tells its source that nothing was taken.
        if (pourDepot) gdk_drop_finish(d, static_cast<GdkDragAction>(0));
        return;
    }
    auto* lecture = new LectureExterne{l, GDK_DROP(g_object_ref(d)), type, pourDepot, x, y, {}};
    const char* types[] = {lecture->type.c_str(), nullptr};
    gdk_drop_read_async(d, types, G_PRIORITY_DEFAULT, nullptr, &VueListeGtk::LectureOuverte, lecture);
}

void VueListeGtk::LectureOuverte(GObject* source, GAsyncResult* r, gpointer p)
{
    auto* lecture = static_cast<LectureExterne*>(p);
    GInputStream* flux = gdk_drop_read_finish(GDK_DROP(source), r, nullptr, nullptr);
    if (flux == nullptr) return LectureFinie(lecture, false);
    lecture->flux = flux;
    // One byte more than the limit is asked for, so that an excess shows without reading all the
    // data.
    g_input_stream_read_bytes_async(flux, VueArborescente::kOctetsDepotAuPlus + 1, G_PRIORITY_DEFAULT, nullptr,
                                    &VueListeGtk::MorceauLu, lecture);
}

// A read may bring less than was asked, so reads follow one another until one returns no bytes,
// which marks the end. A null result is an error and ends the read as incomplete.
void VueListeGtk::MorceauLu(GObject* source, GAsyncResult* r, gpointer p)
{
    auto* lecture = static_cast<LectureExterne*>(p);
    GBytes* b = g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), r, nullptr);
    if (b == nullptr) return LectureFinie(lecture, false);
    gsize n = 0;
    const auto* octets = static_cast<const char*>(g_bytes_get_data(b, &n));
    const bool fin = n == 0;
    if (n > 0) lecture->octets.append(octets, n);
    g_bytes_unref(b);
    // Larger than any data the outline takes: refused unread.
    if (lecture->octets.size() > VueArborescente::kOctetsDepotAuPlus) return LectureFinie(lecture, false);
    if (fin) return LectureFinie(lecture, true);
    g_input_stream_read_bytes_async(G_INPUT_STREAM(source), VueArborescente::kOctetsDepotAuPlus + 1, G_PRIORITY_DEFAULT,
                                    nullptr, &VueListeGtk::MorceauLu, lecture);
}

void VueListeGtk::LectureFinie(LectureExterne* lecture, bool complete)
{
    // Frees the state on both ways out.
    std::unique_ptr<LectureExterne> garde(lecture);
    GdkDrop* d = lecture->depot;
    if (lecture->flux != nullptr) g_object_unref(lecture->flux);
    // The list is not dereferenced before this test, as it may have been destroyed while the read
    // ran.
    VueListeGtk* l = Vivantes().count(lecture->liste) != 0 ? lecture->liste : nullptr;
    if (!lecture->pourDepot) {
        // Kept only if the same drop is still hovering: after Quitte or a change of drop these
        // bytes are discarded.
        if (l != nullptr && l->depotExterne_ == d && complete) l->octetsExternes_ = std::move(lecture->octets);
        g_object_unref(d);
        return;
    }
    const void* item = nullptr;
    int index = -1;
    bool ok = false;
    GdkDragAction action = static_cast<GdkDragAction>(0);
    if (l != nullptr && complete && l->CibleDepot(lecture->x, lecture->y, item, index)) {
        const unsigned masque = MasqueDe(gdk_drop_get_actions(d));
        // Validation settles the action to report; the data is handed over only when that action
        // is not 0.
        action = ActionDe(l->arbre_->ValideDepotExterne(lecture->type, lecture->octets, masque, item, index));
        ok = action != 0 && l->arbre_->DeposeExterne(lecture->type, lecture->octets, masque, item, index);
    }
    // Reached also when the list is gone or the read failed, since the source of the drag waits
    // for this answer.
    gdk_drop_finish(d, ok ? action : static_cast<GdkDragAction>(0));
    g_object_unref(d);
    if (l != nullptr) {
        SynchroniseBientot();
        PairGtk::RedessineToutes();
    }
}

// Also called directly, with null for the first two arguments, to forget the previous drop before
// a new read; nothing but moi is used.
void VueListeGtk::Quitte(GtkDropTargetAsync*, GdkDrop*, gpointer moi)
{
    auto* l = static_cast<VueListeGtk*>(moi);
    if (l->depotExterne_ != nullptr) g_object_unref(l->depotExterne_);
    l->depotExterne_ = nullptr;
    l->octetsExternes_.reset();
}

// The action returned tells the toolkit what a drop at this point would do, 0 refusing it. Plain
// tables, other programs' drags and the process's own drags on an outline are handled in turn.
GdkDragAction VueListeGtk::Survol(GtkDropTargetAsync*, GdkDrop* d, double x, double y, gpointer moi)
{
    auto* l = static_cast<VueListeGtk*>(moi);
    if (l->arbre_ == nullptr) {
        long ligne = -1;
        bool sur = false;
        if (gdk_drop_get_drag(d) == nullptr || !l->CibleDepotLigne(x, y, ligne, sur))
            return static_cast<GdkDragAction>(0);
        InfoGlisser info{PressePapiers::Glisser(), MasqueDe(gdk_drop_get_actions(d))};
        return ActionDe(l->table_.ValideDepotLigne(info, ligne, sur));
    }
    const void* item = nullptr;
    int index = -1;
    if (gdk_drop_get_drag(d) == nullptr) {
        // Another program's: its data read once, then each hover validated
        // on it.
        if (l->depotExterne_ != d) {
            Quitte(nullptr, nullptr, l);
            // The reference also protects the comparison of addresses: while this drop is held, a
            // new one cannot have its address.
            l->depotExterne_ = GDK_DROP(g_object_ref(d));
            LisExterne(l, d, false, x, y);
        }
        // Refused until the bytes have arrived; the next move after that is validated on them.
        if (!l->octetsExternes_ || !l->CibleDepot(x, y, item, index)) return static_cast<GdkDragAction>(0);
        return ActionDe(l->arbre_->ValideDepotExterne(l->TypeExterne(d), *l->octetsExternes_,
                                                      MasqueDe(gdk_drop_get_actions(d)), item, index));
    }
    if (!l->CibleDepot(x, y, item, index)) return static_cast<GdkDragAction>(0);
    InfoGlisser info{PressePapiers::Glisser(), MasqueDe(gdk_drop_get_actions(d))};
    return ActionDe(l->arbre_->ValideDepot(info, item, index));
}

gboolean VueListeGtk::Depose(GtkDropTargetAsync*, GdkDrop* d, double x, double y, gpointer moi)
{
    auto* l = static_cast<VueListeGtk*>(moi);
    const void* item = nullptr;
    int index = -1;
    bool ok = false;
    GdkDragAction action = static_cast<GdkDragAction>(0);
    if (l->arbre_ == nullptr) {
        long ligne = -1;
        bool sur = false;
        if (gdk_drop_get_drag(d) != nullptr && l->CibleDepotLigne(x, y, ligne, sur)) {
            InfoGlisser info{PressePapiers::Glisser(), MasqueDe(gdk_drop_get_actions(d))};
            action = ActionDe(l->table_.ValideDepotLigne(info, ligne, sur));
            // The drop is validated again at its final point, and succeeds only if the action is
            // not 0 and the model then accepts it.
            ok = action != 0 && l->table_.AccepteDepotLigne(info, ligne, sur);
        }
        gdk_drop_finish(d, ok ? action : static_cast<GdkDragAction>(0));
        SynchroniseBientot();
        PairGtk::RedessineToutes();
        return ok ? TRUE : FALSE;
    }
    if (gdk_drop_get_drag(d) == nullptr) {
        // Read again for the drop itself, which finishes once validated.
        Quitte(nullptr, nullptr, l);
        LisExterne(l, d, true, x, y);
        // LectureFinie gives the real answer later; TRUE says here that the drop is being handled.
        return TRUE;
    }
    if (l->CibleDepot(x, y, item, index)) {
        InfoGlisser info{PressePapiers::Glisser(), MasqueDe(gdk_drop_get_actions(d))};
        action = ActionDe(l->arbre_->ValideDepot(info, item, index));
        ok = action != 0 && l->arbre_->AccepteDepot(info, item, index);
    }
    // Finished in both cases, with action 0 when there was no target or the model declined.
    gdk_drop_finish(d, ok ? action : static_cast<GdkDragAction>(0));
    SynchroniseBientot();
    PairGtk::RedessineToutes();
    return ok ? TRUE : FALSE;
}

}  // namespace plat::ui::gtk
