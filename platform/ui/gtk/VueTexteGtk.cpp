#include "platform/ui/gtk/VueTexteGtk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "platform/foundation/GestionnaireAnnulations.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/EvenementSouris.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/Vue.h"
#include "platform/ui/VueTexte.h"
#include "platform/ui/gtk/DessinCairo.h"
#include "platform/ui/gtk/GeometriePango.h"
#include "platform/ui/gtk/MenuGtk.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/ui/gtk/ToucheGtk.h"

namespace plat::ui::gtk {

namespace {

struct ElvorinTexte {
    GtkTextView parent;
    VueTexteGtk* proprietaire;
};
struct ElvorinTexteClasse {
    GtkTextViewClass parent;
};

GtkTextViewClass* gClasseParente = nullptr;
unsigned long gGenerationAttributs = 1;
bool gSynchronisationPrevue = false;

std::map<const Vue*, std::unique_ptr<VueTexteGtk>>& Toutes()
{
    static std::map<const Vue*, std::unique_ptr<VueTexteGtk>> t;
    return t;
}

long CaracteresAvant(const std::string& s, long octet)
{
    if (octet <= 0) return 0;
    if (octet > static_cast<long>(s.size())) octet = static_cast<long>(s.size());
    return g_utf8_pointer_to_offset(s.data(), s.data() + octet);
}

long OctetsAvant(const std::string& s, long caracteres)
{
    const long n = g_utf8_strlen(s.data(), static_cast<gssize>(s.size()));
    if (caracteres > n) caracteres = n;
    return g_utf8_offset_to_pointer(s.data(), caracteres) - s.data();
}

GdkRGBA Rgba(const Couleur& c)
{
    return GdkRGBA{static_cast<float>(c.rouge), static_cast<float>(c.vert), static_cast<float>(c.bleu),
                   static_cast<float>(c.alpha)};
}

// A colour of a temporary attribute: "R,G,B,A", R, G and B from 0 to 65535.
bool LisCouleur(const std::string& v, GdkRGBA& c)
{
    double r = 0, g = 0, b = 0, a = 1;
    if (std::sscanf(v.c_str(), "%lf,%lf,%lf,%lf", &r, &g, &b, &a) < 3) return false;
    c = GdkRGBA{static_cast<float>(r / 65535), static_cast<float>(g / 65535), static_cast<float>(b / 65535),
                static_cast<float>(a)};
    return true;
}

}  // namespace

GType VueTexteGtk::Type()
{
    static const GType type = g_type_register_static_simple(
        GTK_TYPE_TEXT_VIEW, "ElvorinVueTexte", sizeof(ElvorinTexteClasse),
        [](gpointer classe, gpointer) {
            gClasseParente = static_cast<GtkTextViewClass*>(g_type_class_peek_parent(classe));
            GTK_TEXT_VIEW_CLASS(classe)->snapshot_layer = &VueTexteGtk::SnapshotCouche;
        },
        sizeof(ElvorinTexte), nullptr, static_cast<GTypeFlags>(0));
    return type;
}

VueTexteGtk::VueTexteGtk(Vue& vue) : vue_(vue), texte_(*vue.CommeVueTexte())
{
    widget_ = RefG<GtkWidget>::Prends(GTK_WIDGET(g_object_new(Type(), nullptr)));
    reinterpret_cast<ElvorinTexte*>(widget_.get())->proprietaire = this;
    GtkTextView* tv = Widget();
    GtkTextBuffer* b = gtk_text_view_get_buffer(tv);
    // The model keeps the undo.
    gtk_text_buffer_set_enable_undo(b, FALSE);
    gtk_text_view_set_wrap_mode(tv, GTK_WRAP_WORD_CHAR);
    const Taille marge = texte_.MargeTexte();
    gtk_text_view_set_left_margin(tv, static_cast<int>(marge.largeur));
    gtk_text_view_set_right_margin(tv, static_cast<int>(marge.largeur));
    gtk_text_view_set_top_margin(tv, static_cast<int>(marge.hauteur));
    gtk_text_view_set_bottom_margin(tv, static_cast<int>(marge.hauteur));
    gtk_accessible_update_property(GTK_ACCESSIBLE(tv), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                   vue.Identifiant().empty() ? vue.Role().c_str() : vue.Identifiant().c_str(), -1);
    g_signal_connect(b, "insert-text", G_CALLBACK(&VueTexteGtk::Insere), this);
    g_signal_connect(b, "delete-range", G_CALLBACK(&VueTexteGtk::Efface), this);
    g_signal_connect(b, "mark-set", G_CALLBACK(&VueTexteGtk::MarqueMise), this);
    // The toolkit's Copy (its key binding, its context menu) is the
    // model's when the model copies: the desktop then gets the model's
    // text, not the buffer's.
    g_signal_connect(tv, "copy-clipboard", G_CALLBACK(&VueTexteGtk::Copie), this);
    GtkGesture* clic = gtk_gesture_click_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(clic), 0);
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(clic), GTK_PHASE_CAPTURE);
    g_signal_connect(clic, "pressed", G_CALLBACK(&VueTexteGtk::Enfonce), this);
    g_signal_connect(clic, "released", G_CALLBACK(&VueTexteGtk::Relache), this);
    gtk_widget_add_controller(GTK_WIDGET(tv), GTK_EVENT_CONTROLLER(clic));
    GtkEventController* mouvement = gtk_event_controller_motion_new();
    g_signal_connect(mouvement, "motion", G_CALLBACK(&VueTexteGtk::Bouge), this);
    g_signal_connect(mouvement, "leave", G_CALLBACK(&VueTexteGtk::Quitte), this);
    gtk_widget_add_controller(GTK_WIDGET(tv), mouvement);
    GtkEventController* clavier = gtk_event_controller_key_new();
    gtk_event_controller_set_propagation_phase(clavier, GTK_PHASE_CAPTURE);
    g_signal_connect(clavier, "key-pressed", G_CALLBACK(&VueTexteGtk::Touche), this);
    gtk_widget_add_controller(GTK_WIDGET(tv), clavier);
    Synchronise();
    PairGtk::EnregistreWidgetNatif(vue, GTK_WIDGET(tv));
}

VueTexteGtk::~VueTexteGtk()
{
    reinterpret_cast<ElvorinTexte*>(widget_.get())->proprietaire = nullptr;
    g_signal_handlers_disconnect_by_data(gtk_text_view_get_buffer(Widget()), this);
    PairGtk::RetireWidgetNatif(vue_);
}

VueTexteGtk* VueTexteGtk::De(const Vue& vue)
{
    auto it = Toutes().find(&vue);
    return it == Toutes().end() ? nullptr : it->second.get();
}

void VueTexteGtk::AssurePour(Vue& racine)
{
    // The entry is there before the view is made: making it places it,
    // which comes back here.
    if (racine.CommeVueTexte() != nullptr && Toutes().find(&racine) == Toutes().end()) {
        auto& place = Toutes()[&racine];
        place = std::make_unique<VueTexteGtk>(racine);
    }
    for (const auto& v : racine.SousVues()) AssurePour(*v);
}

void VueTexteGtk::Copie(GtkTextView* tv, gpointer moi)
{
    auto* v = static_cast<VueTexteGtk*>(moi);
    if (v->texte_.CopieTexte()) g_signal_stop_emission_by_name(tv, "copy-clipboard");
}

void VueTexteGtk::Oublie(const ObjetUI* objet)
{
    auto& t = Toutes();
    for (auto it = t.begin(); it != t.end(); ++it) {
        if (static_cast<const ObjetUI*>(it->first) == objet) {
            t.erase(it);
            return;
        }
    }
}

void VueTexteGtk::SynchroniseBientot(bool attributs)
{
    if (attributs) ++gGenerationAttributs;
    if (gSynchronisationPrevue || Toutes().empty()) return;
    gSynchronisationPrevue = true;
    g_idle_add_once(
        [](gpointer) {
            gSynchronisationPrevue = false;
            for (auto& [vue, t] : Toutes())
                if (t) t->Synchronise();
        },
        nullptr);
}

void VueTexteGtk::Synchronise()
{
    const bool change = SynchroniseTexte();
    if (change) generationAttributs_ = 0;
    if (generationAttributs_ != gGenerationAttributs) {
        miroir_ = true;
        AppliqueAttributs();
        miroir_ = false;
        generationAttributs_ = gGenerationAttributs;
    }
    gtk_widget_queue_draw(GTK_WIDGET(Widget()));
}

bool VueTexteGtk::SynchroniseTexte()
{
    GtkTextBuffer* b = gtk_text_view_get_buffer(Widget());
    const std::string& modele = texte_.StockageVue().Texte();
    GtkTextIter debut, fin;
    gtk_text_buffer_get_bounds(b, &debut, &fin);
    gchar* brut = gtk_text_buffer_get_text(b, &debut, &fin, TRUE);
    const std::string tenu(brut);
    g_free(brut);
    const bool change = modele != tenu;
    miroir_ = true;
    if (change) {
        // Only the part between the common start and the common end is
        // replaced: a whole copy of a long text at every key would hold the
        // loop (both are UTF-8, cut on a character's first byte).
        const size_t m = modele.size(), t = tenu.size();
        size_t p = 0;
        while (p < m && p < t && modele[p] == tenu[p]) ++p;
        while (p > 0 && (static_cast<unsigned char>(modele[p < m ? p : m - 1]) & 0xC0) == 0x80 && p < m) --p;
        size_t q = 0;
        while (q < m - p && q < t - p && modele[m - 1 - q] == tenu[t - 1 - q]) ++q;
        while (q > 0 && (static_cast<unsigned char>(modele[m - q]) & 0xC0) == 0x80) --q;
        GtkTextIter a, z;
        gtk_text_buffer_get_iter_at_offset(b, &a, static_cast<int>(CaracteresAvant(tenu, static_cast<long>(p))));
        gtk_text_buffer_get_iter_at_offset(b, &z, static_cast<int>(CaracteresAvant(tenu, static_cast<long>(t - q))));
        gtk_text_buffer_delete(b, &a, &z);
        gtk_text_buffer_insert(b, &a, modele.data() + p, static_cast<int>(m - q - p));
    }
    // The model's selection.
    const long d = CaracteresAvant(modele, texte_.DebutSelectionOctets());
    const long f = CaracteresAvant(modele, texte_.DebutSelectionOctets() + texte_.LongueurSelectionOctets());
    GtkTextIter a, z;
    gtk_text_buffer_get_selection_bounds(b, &a, &z);
    if (gtk_text_iter_get_offset(&a) != d || gtk_text_iter_get_offset(&z) != f) {
        gtk_text_buffer_get_iter_at_offset(b, &a, static_cast<int>(d));
        gtk_text_buffer_get_iter_at_offset(b, &z, static_cast<int>(f));
        gtk_text_buffer_select_range(b, &a, &z);
    }
    miroir_ = false;
    return change;
}

void VueTexteGtk::AppliqueAttributs()
{
    GtkTextBuffer* b = gtk_text_view_get_buffer(Widget());
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(b);
    GtkTextIter debut, fin;
    gtk_text_buffer_get_bounds(b, &debut, &fin);
    gtk_text_buffer_remove_all_tags(b, &debut, &fin);
    // The tags of the last pass go: every pass makes its own.
    std::vector<GtkTextTag*> anciennes;
    gtk_text_tag_table_foreach(
        table, [](GtkTextTag* t, gpointer v) { static_cast<std::vector<GtkTextTag*>*>(v)->push_back(t); }, &anciennes);
    for (GtkTextTag* t : anciennes) gtk_text_tag_table_remove(table, t);
    const std::string& modele = texte_.StockageVue().Texte();
    auto applique = [&](GtkTextTag* tag, long octet, long longueur) {
        GtkTextIter a, z;
        gtk_text_buffer_get_iter_at_offset(b, &a, static_cast<int>(CaracteresAvant(modele, octet)));
        gtk_text_buffer_get_iter_at_offset(b, &z, static_cast<int>(CaracteresAvant(modele, octet + longueur)));
        gtk_text_buffer_apply_tag(b, tag, &a, &z);
    };
    // The view's font under every run.
    PangoFontDescription* base = GeometriePango::DescriptionPolice(texte_.PoliceTexte());
    GtkTextTag* tout = gtk_text_buffer_create_tag(b, nullptr, "font-desc", base, nullptr);
    pango_font_description_free(base);
    applique(tout, 0, static_cast<long>(modele.size()));
    for (const PlageAttributs& p : texte_.StockageVue().TexteAvecAttributs().Plages()) {
        const AttributsTexte& a = p.Attributs();
        if (!a.police && !a.premierPlan && !a.arrierePlan) continue;
        GtkTextTag* tag = gtk_text_buffer_create_tag(b, nullptr, nullptr);
        if (a.police) {
            PangoFontDescription* d = GeometriePango::DescriptionPolice(*a.police);
            g_object_set(tag, "font-desc", d, nullptr);
            pango_font_description_free(d);
        }
        if (a.premierPlan) {
            const GdkRGBA c = Rgba(*a.premierPlan);
            g_object_set(tag, "foreground-rgba", &c, nullptr);
        }
        if (a.arrierePlan) {
            const GdkRGBA c = Rgba(*a.arrierePlan);
            g_object_set(tag, "background-rgba", &c, nullptr);
        }
        applique(tag, p.debut, p.longueur);
    }
    // The temporary attributes: only a background colour shows as a tag;
    // the underlines are the overlay's drawing.
    for (const AttributTemporaire& t : texte_.StockageVue().AttributsTemporaires()) {
        GdkRGBA c;
        if (t.cle != "couleurFond" || !LisCouleur(t.valeur, c)) continue;
        GtkTextTag* tag = gtk_text_buffer_create_tag(b, nullptr, "background-rgba", &c, nullptr);
        applique(tag, t.debut, t.longueur);
    }
}

double VueTexteGtk::DecalageX() const
{
    GtkTextIter i;
    gtk_text_buffer_get_start_iter(gtk_text_view_get_buffer(Widget()), &i);
    GdkRectangle r;
    gtk_text_view_get_iter_location(Widget(), &i, &r);
    return r.x - texte_.MargeTexte().largeur;
}

double VueTexteGtk::DecalageY() const
{
    GtkTextIter i;
    gtk_text_buffer_get_start_iter(gtk_text_view_get_buffer(Widget()), &i);
    GdkRectangle r;
    gtk_text_view_get_iter_location(Widget(), &i, &r);
    return r.y - texte_.MargeTexte().hauteur;
}

void VueTexteGtk::SnapshotCouche(GtkTextView* tv, GtkTextViewLayer couche, GtkSnapshot* snapshot)
{
    if (gClasseParente != nullptr && gClasseParente->snapshot_layer != nullptr)
        gClasseParente->snapshot_layer(tv, couche, snapshot);
    VueTexteGtk* moi = reinterpret_cast<ElvorinTexte*>(tv)->proprietaire;
    if (moi == nullptr || couche != GTK_TEXT_VIEW_LAYER_ABOVE_TEXT) return;
    GdkRectangle visible;
    gtk_text_view_get_visible_rect(tv, &visible);
    // Only the part inside its window: a text view the model makes as tall
    // as its text (a long one, or magnified) would ask for a texture past
    // what the renderer can hold, and one of no size for none.
    GtkWidget* w = GTK_WIDGET(tv);
    graphene_rect_t racine;
    if (GtkWidget* r = GTK_WIDGET(gtk_widget_get_root(w)); r != nullptr && gtk_widget_compute_bounds(r, w, &racine)) {
        const double x0 = std::max<double>(0, racine.origin.x), y0 = std::max<double>(0, racine.origin.y);
        const double x1 = std::min<double>(gtk_widget_get_width(w), racine.origin.x + racine.size.width);
        const double y1 = std::min<double>(gtk_widget_get_height(w), racine.origin.y + racine.size.height);
        if (x1 <= x0 || y1 <= y0) return;
        int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
        gtk_text_view_window_to_buffer_coords(tv, GTK_TEXT_WINDOW_WIDGET, static_cast<int>(std::floor(x0)),
                                              static_cast<int>(std::floor(y0)), &bx0, &by0);
        gtk_text_view_window_to_buffer_coords(tv, GTK_TEXT_WINDOW_WIDGET, static_cast<int>(std::ceil(x1)),
                                              static_cast<int>(std::ceil(y1)), &bx1, &by1);
        const int gx = std::max(visible.x, bx0), gy = std::max(visible.y, by0);
        const int dx1 = std::min(visible.x + visible.width, bx1), dy1 = std::min(visible.y + visible.height, by1);
        visible = GdkRectangle{gx, gy, dx1 - gx, dy1 - gy};
    }
    if (visible.width <= 0 || visible.height <= 0) return;
    const double dx = moi->DecalageX(), dy = moi->DecalageY();
    ContexteDessin c;
    moi->vue_.DessineSurcouche(c, Rect{visible.x - dx, visible.y - dy, static_cast<double>(visible.width),
                                       static_cast<double>(visible.height)});
    if (c.Liste().empty()) return;
    graphene_rect_t zone = GRAPHENE_RECT_INIT(static_cast<float>(visible.x), static_cast<float>(visible.y),
                                              static_cast<float>(visible.width), static_cast<float>(visible.height));
    cairo_t* cr = gtk_snapshot_append_cairo(snapshot, &zone);
    cairo_translate(cr, dx, dy);
    RejoueSurCairo(cr, c);
    cairo_destroy(cr);
}

void VueTexteGtk::Insere(GtkTextBuffer* b, GtkTextIter* position, gchar* texte, gint longueur, gpointer donnees)
{
    auto* moi = static_cast<VueTexteGtk*>(donnees);
    if (moi->miroir_) return;
    // The model makes every change; the buffer follows it.
    g_signal_stop_emission_by_name(b, "insert-text");
    const std::string& modele = moi->texte_.StockageVue().Texte();
    long d = gtk_text_iter_get_offset(position), f = d;
    if (moi->effaceDebut_ >= 0) {
        d = moi->effaceDebut_;
        f = moi->effaceFin_;
        moi->effaceDebut_ = moi->effaceFin_ = -1;
    }
    const long od = OctetsAvant(modele, d);
    moi->texte_.MetsSelectionOctets(od, OctetsAvant(modele, f) - od);
    const std::string ajout(texte, longueur < 0 ? std::strlen(texte) : static_cast<size_t>(longueur));
    if (!moi->texte_.TapeTexte(ajout)) gtk_widget_error_bell(GTK_WIDGET(moi->Widget()));
    // The buffer and its selection follow the model at once, so that the
    // next key (a loaded loop may deliver several before it idles) acts on
    // the text as it now is; the attributes follow when the loop idles.
    moi->SynchroniseTexte();
    gtk_text_buffer_get_iter_at_mark(b, position, gtk_text_buffer_get_insert(b));
    SynchroniseBientot(true);
}

void VueTexteGtk::Efface(GtkTextBuffer* b, GtkTextIter* debut, GtkTextIter* fin, gpointer donnees)
{
    auto* moi = static_cast<VueTexteGtk*>(donnees);
    if (moi->miroir_) return;
    g_signal_stop_emission_by_name(b, "delete-range");
    // A replacement deletes then inserts at once; a deletion alone is done
    // on the next turn.
    moi->effaceDebut_ = gtk_text_iter_get_offset(debut);
    moi->effaceFin_ = gtk_text_iter_get_offset(fin);
    g_idle_add_once(
        [](gpointer m) {
            // The view may have gone meanwhile.
            for (auto& [vue, t] : Toutes())
                if (t && t.get() == m) t->EffaceEnAttente();
        },
        moi);
}

void VueTexteGtk::EffaceEnAttente()
{
    if (effaceDebut_ < 0) return;
    const std::string& modele = texte_.StockageVue().Texte();
    const long od = OctetsAvant(modele, effaceDebut_);
    texte_.MetsSelectionOctets(od, OctetsAvant(modele, effaceFin_) - od);
    effaceDebut_ = effaceFin_ = -1;
    // The deletion is the model's Delete key over the selection.
    if (!texte_.ToucheTexte(EvenementClavier{"\x7f", 0})) gtk_widget_error_bell(GTK_WIDGET(Widget()));
    SynchroniseTexte();
    SynchroniseBientot(true);
}

void VueTexteGtk::MarqueMise(GtkTextBuffer* b, GtkTextIter*, GtkTextMark* marque, gpointer donnees)
{
    auto* moi = static_cast<VueTexteGtk*>(donnees);
    if (moi->miroir_ || (marque != gtk_text_buffer_get_insert(b) && marque != gtk_text_buffer_get_selection_bound(b)))
        return;
    GtkTextIter a, z;
    gtk_text_buffer_get_selection_bounds(b, &a, &z);
    const std::string& modele = moi->texte_.StockageVue().Texte();
    const long od = OctetsAvant(modele, gtk_text_iter_get_offset(&a));
    const long of = OctetsAvant(modele, gtk_text_iter_get_offset(&z));
    if (od != moi->texte_.DebutSelectionOctets() || of - od != moi->texte_.LongueurSelectionOctets())
        moi->texte_.MetsSelectionOctets(od, of - od);
}

namespace {

// Whether the pointer is over a widget, as its window's surface places it
// now.
bool PointeurSur(GtkWidget* w)
{
    GtkNative* n = gtk_widget_get_native(w);
    GdkSurface* surface = n != nullptr ? gtk_native_get_surface(n) : nullptr;
    GdkSeat* siege = gdk_display_get_default_seat(gtk_widget_get_display(w));
    GdkDevice* pointeur = siege != nullptr ? gdk_seat_get_pointer(siege) : nullptr;
    double x = 0, y = 0;
    if (surface == nullptr || pointeur == nullptr ||
        !gdk_surface_get_device_position(surface, pointeur, &x, &y, nullptr))
        return false;
    double tx = 0, ty = 0;
    gtk_native_get_surface_transform(n, &tx, &ty);
    const graphene_point_t dansNative = GRAPHENE_POINT_INIT(static_cast<float>(x - tx), static_cast<float>(y - ty));
    graphene_point_t dansWidget;
    if (!gtk_widget_compute_point(GTK_WIDGET(n), w, &dansNative, &dansWidget)) return false;
    return gtk_widget_contains(w, dansWidget.x, dansWidget.y);
}

// A point of the widget in the model view's bounds.
Point PointModele(VueTexteGtk& v, double x, double y)
{
    int bx = 0, by = 0;
    gtk_text_view_window_to_buffer_coords(v.Widget(), GTK_TEXT_WINDOW_WIDGET, static_cast<int>(x), static_cast<int>(y),
                                          &bx, &by);
    return Point{bx - v.DecalageX(), by - v.DecalageY()};
}

}  // namespace

void VueTexteGtk::Enfonce(GtkGestureClick* g, int n, double x, double y, gpointer donnees)
{
    auto* moi = static_cast<VueTexteGtk*>(donnees);
    const unsigned bouton = gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(g));
    const unsigned mods = ModificateursModele(gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(g)));
    EvenementSouris e;
    e.genre = bouton == GDK_BUTTON_SECONDARY ? EvenementSouris::MenuContextuel : EvenementSouris::Enfoncee;
    e.point = PointModele(*moi, x, y);
    // The count is kept here: the text view's own gesture, which claims the
    // presses the model leaves, resets this one's.
    const guint32 instant = gtk_event_controller_get_current_event_time(GTK_EVENT_CONTROLLER(g));
    int delai = 400;
    g_object_get(gtk_widget_get_settings(GTK_WIDGET(moi->Widget())), "gtk-double-click-time", &delai, nullptr);
    const bool suite = moi->nbClics_ > 0 && instant - moi->instantClic_ <= static_cast<guint32>(delai) &&
                       std::abs(x - moi->xClic_) <= 5 && std::abs(y - moi->yClic_) <= 5;
    moi->nbClics_ = std::max(n, suite ? moi->nbClics_ + 1 : 1);
    moi->instantClic_ = instant;
    moi->xClic_ = x;
    moi->yClic_ = y;
    e.nbClics = moi->nbClics_;
    e.modificateurs = mods;
    gtk_widget_grab_focus(GTK_WIDGET(moi->Widget()));
    if (moi->texte_.SourisTexte(e)) gtk_gesture_set_state(GTK_GESTURE(g), GTK_EVENT_SEQUENCE_CLAIMED);
    // A right click: the model's menu at the click's point, in place of the
    // toolkit's own.
    if (e.genre == EvenementSouris::MenuContextuel)
        if (Menu* m = moi->texte_.MenuContextuelTexte(e)) {
            if (MenuGtk::MontreContextuel(*m, moi->vue_.FenetreDeVue(), GTK_WIDGET(moi->Widget()), x, y))
                gtk_gesture_set_state(GTK_GESTURE(g), GTK_EVENT_SEQUENCE_CLAIMED);
        }
    SynchroniseBientot(true);
}

bool VueTexteGtk::RejoueClic(GtkWidget* cible, double x, double y)
{
    for (auto& [vue, tv] : Toutes()) {
        if (tv == nullptr) continue;
        GtkWidget* w = GTK_WIDGET(tv->Widget());
        if (cible != w && !gtk_widget_is_ancestor(cible, w)) continue;
        graphene_point_t de = GRAPHENE_POINT_INIT(static_cast<float>(x), static_cast<float>(y)), vers;
        if (!gtk_widget_compute_point(cible, w, &de, &vers)) return false;
        EvenementSouris e;
        e.genre = EvenementSouris::Enfoncee;
        e.point = PointModele(*tv, vers.x, vers.y);
        e.nbClics = 1;
        tv->nbClics_ = 0;
        gtk_widget_grab_focus(w);
        tv->texte_.SourisTexte(e);
        e.genre = EvenementSouris::Relachee;
        tv->texte_.SourisTexte(e);
        SynchroniseBientot(true);
        return true;
    }
    return false;
}

void VueTexteGtk::Relache(GtkGestureClick* g, int n, double x, double y, gpointer donnees)
{
    auto* moi = static_cast<VueTexteGtk*>(donnees);
    if (gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(g)) == GDK_BUTTON_SECONDARY) return;
    EvenementSouris e;
    e.genre = EvenementSouris::Relachee;
    e.point = PointModele(*moi, x, y);
    e.nbClics = std::max(n, moi->nbClics_);
    e.modificateurs = ModificateursModele(gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(g)));
    moi->texte_.SourisTexte(e);
    SynchroniseBientot(true);
}

void VueTexteGtk::Bouge(GtkEventControllerMotion* m, double x, double y, gpointer donnees)
{
    auto* moi = static_cast<VueTexteGtk*>(donnees);
    EvenementSouris e;
    e.genre = EvenementSouris::Deplacee;
    e.point = PointModele(*moi, x, y);
    e.modificateurs = ModificateursModele(gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(m)));
    moi->texte_.SourisTexte(e);
}

void VueTexteGtk::Quitte(GtkEventControllerMotion* m, gpointer donnees)
{
    auto* moi = static_cast<VueTexteGtk*>(donnees);
    // A leave the toolkit makes without an event of the pointer (a grab
    // taken as a popover opens: the word's tooltip) while the pointer is
    // still over the text is no leave: the underline under it stays
    // entered, and its tooltip does not close as if the pointer had gone.
    if (gtk_event_controller_get_current_event(GTK_EVENT_CONTROLLER(m)) == nullptr &&
        PointeurSur(GTK_WIDGET(moi->Widget())))
        return;
    EvenementSouris e;
    e.genre = EvenementSouris::Sortie;
    moi->texte_.SourisTexte(e);
}

gboolean VueTexteGtk::Touche(GtkEventControllerKey*, guint touche, guint, GdkModifierType mods, gpointer donnees)
{
    auto* moi = static_cast<VueTexteGtk*>(donnees);
    const unsigned m = ModificateursModele(mods);
    std::string nom = NomTouche(touche, true);
    // A character goes to the model with Control or Alt only: typed text
    // comes through the input method.
    if (nom.empty()) {
        if ((m & (kModCommande | kModOption)) == 0) return FALSE;
        const gunichar c = gdk_keyval_to_unicode(gdk_keyval_to_lower(touche));
        if (c == 0) return FALSE;
        char utf8[8] = {};
        nom.assign(utf8, static_cast<size_t>(g_unichar_to_utf8(c, utf8)));
    }
    bool pris = moi->texte_.ToucheTexte(EvenementClavier{nom, m});
    // Control-Z and Shift-Control-Z the model leaves: its undo manager's
    // Undo and Redo.
    if (!pris && nom == "z" && (m & kModCommande) != 0 && (m & kModOption) == 0) {
        if (plat::GestionnaireAnnulations* g = moi->texte_.AnnulationsTexte()) {
            pris = true;
            if (!((m & kModMajuscule) != 0 ? g->Retablit() : g->Annule()))
                gtk_widget_error_bell(GTK_WIDGET(moi->Widget()));
        }
    }
    SynchroniseBientot(true);
    return pris ? TRUE : FALSE;
}

}  // namespace plat::ui::gtk
