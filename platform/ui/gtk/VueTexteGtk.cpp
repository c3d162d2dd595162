#include "platform/ui/gtk/VueTexteGtk.h"

#include <algorithm>
#include <chrono>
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
    // Never destroyed at the process's exit (see PairGtk.cpp).
    static auto* t = new std::map<const Vue*, std::unique_ptr<VueTexteGtk>>;
    return *t;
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
    for (Style& st : styles_)
        if (st.police != nullptr) pango_font_description_free(st.police);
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
    AuProchainTour(
        [](void*) {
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
        const unsigned long visee = gGenerationAttributs;
        miroir_ = true;
        const bool fini = AppliqueAttributs();
        miroir_ = false;
        // What is left is done on the next turn, after the input waiting.
        if (fini)
            generationAttributs_ = visee;
        else
            SynchroniseBientot(false);
    }
    gtk_widget_queue_draw(GTK_WIDGET(Widget()));
}

bool VueTexteGtk::SynchroniseTexte()
{
    GtkTextBuffer* b = gtk_text_view_get_buffer(Widget());
    const std::string& modele = texte_.StockageVue().Texte();
    // The buffer's text is the copy kept of it: only the model changes it
    // (every edit of the toolkit's is stopped and asked of the model), so
    // the whole buffer is never read back, which a long text made a walk
    // of all its lines at each turn.
    std::string& tenu = tenuBuffer_;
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
        // The characters from the end, which the buffer counts: an
        // addition at the end walks only what it adds.
        const long total = gtk_text_buffer_get_char_count(b);
        const long finCar = total - g_utf8_strlen(tenu.data() + (t - q), static_cast<gssize>(q));
        const long debutCar = finCar - g_utf8_strlen(tenu.data() + p, static_cast<gssize>(t - q - p));
        GtkTextIter a, z;
        gtk_text_buffer_get_iter_at_offset(b, &a, static_cast<int>(debutCar));
        gtk_text_buffer_get_iter_at_offset(b, &z, static_cast<int>(finCar));
        const long debutEdition = gtk_text_iter_get_offset(&a), finEdition = gtk_text_iter_get_offset(&z);
        gtk_text_buffer_delete(b, &a, &z);
        gtk_text_buffer_insert(b, &a, modele.data() + p, static_cast<int>(m - q - p));
        tenu.replace(p, t - q - p, modele, p, m - q - p);
        DecalePoses(debutEdition, finEdition, gtk_text_iter_get_offset(&a));
        // The view's font over the new text only: a tag laid over the whole
        // buffer would make the toolkit lay all of a long text out again at
        // each sentence added.
        if (policeVue_ != nullptr && !policeAPoser_) {
            GtkTextIter d;
            gtk_text_buffer_get_iter_at_offset(b, &d, static_cast<int>(debutEdition));
            gtk_text_buffer_apply_tag(b, policeVue_, &d, &a);
        }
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

namespace {

// A key naming a colour exactly.
void AjouteCouleur(std::string& cle, const GdkRGBA& c)
{
    char t[64];
    std::snprintf(t, sizeof t, "%a,%a,%a,%a;", static_cast<double>(c.red), static_cast<double>(c.green),
                  static_cast<double>(c.blue), static_cast<double>(c.alpha));
    cle += t;
}

}  // namespace

int VueTexteGtk::StyleDe(Style s)
{
    auto [it, nouveau] = indexStyles_.emplace(s.cle, static_cast<int>(styles_.size()));
    if (nouveau) {
        styles_.push_back(std::move(s));
    } else if (s.police != nullptr) {
        pango_font_description_free(s.police);
    }
    return it->second;
}

void VueTexteGtk::DecalePoses(long debut, long fin, long nouvelleFin)
{
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(gtk_text_view_get_buffer(Widget()));
    const long delta = nouvelleFin - fin;
    std::vector<std::pair<Pose, GtkTextTag*>> gardees;
    gardees.reserve(poses_.size());
    for (auto& [pose, tag] : poses_) {
        // A run that ends before the edit stays; one that starts after it
        // moved with the text, as the buffer moved its tag; one that
        // touches it (its ends included: text inserted at a run's end may
        // or may not have taken its tag) goes, to be laid again.
        if (pose.fin < debut) {
            gardees.emplace_back(pose, tag);
        } else if (pose.debut > fin) {
            gardees.emplace_back(Pose{pose.debut + delta, pose.fin + delta, pose.style}, tag);
        } else {
            gtk_text_tag_table_remove(table, tag);
        }
    }
    poses_ = std::move(gardees);
}

bool VueTexteGtk::AppliqueAttributs()
{
    // A slice of the loop's time: a text of hundreds of thousands of words
    // with its thousands of runs is tagged over several turns, the input
    // handled between them.
    using Horloge = std::chrono::steady_clock;
    const auto finTranche = Horloge::now() + std::chrono::milliseconds(8);
    GtkTextBuffer* b = gtk_text_view_get_buffer(Widget());
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(b);
    const std::string& modele = texte_.StockageVue().Texte();
    // The view's font under every run, in the tag of lowest priority.
    {
        PangoFontDescription* base = GeometriePango::DescriptionPolice(texte_.PoliceTexte());
        gchar* nom = pango_font_description_to_string(base);
        if (policeVue_ == nullptr) {
            policeVue_ = gtk_text_buffer_create_tag(b, nullptr, nullptr);
            gtk_text_tag_set_priority(policeVue_, 0);
        }
        if (policeVueCle_ != nom) {
            g_object_set(policeVue_, "font-desc", base, nullptr);
            policeVueCle_ = nom;
            policeAPoser_ = true;
        }
        g_free(nom);
        pango_font_description_free(base);
        if (policeAPoser_) {
            GtkTextIter a, z;
            gtk_text_buffer_get_bounds(b, &a, &z);
            gtk_text_buffer_apply_tag(b, policeVue_, &a, &z);
            policeAPoser_ = false;
        }
    }
    // The runs wanted, in bytes: the storage's font and colour runs, then
    // the temporary attributes that show as a tag (a background colour; the
    // underlines are the overlay's drawing).
    std::vector<Pose> voulues;
    for (const PlageAttributs& p : texte_.StockageVue().TexteAvecAttributs().Plages()) {
        const AttributsTexte& a = p.Attributs();
        if (!a.police && !a.premierPlan && !a.arrierePlan) continue;
        Style st;
        st.cle = "p";
        if (a.police) {
            st.police = GeometriePango::DescriptionPolice(*a.police);
            gchar* nom = pango_font_description_to_string(st.police);
            st.cle += nom;
            st.cle += ';';
            g_free(nom);
        }
        if (a.premierPlan) {
            st.avantPlan = true;
            st.couleurAvant = Rgba(*a.premierPlan);
            st.cle += 'f';
            AjouteCouleur(st.cle, st.couleurAvant);
        }
        if (a.arrierePlan) {
            st.arrierePlan = true;
            st.couleurArriere = Rgba(*a.arrierePlan);
            st.cle += 'b';
            AjouteCouleur(st.cle, st.couleurArriere);
        }
        voulues.push_back(Pose{p.debut, p.debut + p.longueur, StyleDe(std::move(st))});
    }
    for (const AttributTemporaire& t : texte_.StockageVue().AttributsTemporaires()) {
        GdkRGBA c;
        if (t.cle != "couleurFond" || !LisCouleur(t.valeur, c)) continue;
        Style st;
        st.cle = "t";
        st.arrierePlan = true;
        st.couleurArriere = c;
        AjouteCouleur(st.cle, c);
        voulues.push_back(Pose{t.debut, t.debut + t.longueur, StyleDe(std::move(st))});
    }
    // Bytes to characters in one walk over the text.
    std::vector<long> octets;
    octets.reserve(voulues.size() * 2);
    for (const Pose& v : voulues) {
        octets.push_back(v.debut);
        octets.push_back(v.fin);
    }
    std::sort(octets.begin(), octets.end());
    octets.erase(std::unique(octets.begin(), octets.end()), octets.end());
    std::vector<long> caracteres(octets.size());
    {
        long octet = 0, caractere = 0;
        const long n = static_cast<long>(modele.size());
        for (size_t i = 0; i < octets.size(); ++i) {
            const long vise = std::clamp(octets[i], 0L, n);
            if (vise > octet) {
                caractere += g_utf8_pointer_to_offset(modele.data() + octet, modele.data() + vise);
                octet = vise;
            }
            caracteres[i] = caractere;
        }
    }
    const auto enCaracteres = [&](long o) {
        return caracteres[static_cast<size_t>(std::lower_bound(octets.begin(), octets.end(), o) - octets.begin())];
    };
    for (Pose& v : voulues) {
        v.debut = enCaracteres(v.debut);
        v.fin = enCaracteres(v.fin);
    }
    voulues.erase(std::remove_if(voulues.begin(), voulues.end(), [](const Pose& v) { return v.fin <= v.debut; }),
                  voulues.end());
    std::sort(voulues.begin(), voulues.end());
    voulues.erase(std::unique(voulues.begin(), voulues.end()), voulues.end());
    // The tagged runs made the wanted ones: both lists in order, the runs
    // no longer wanted taken out, the new ones tagged, those in both kept;
    // past the slice, what is left waits for the next turn.
    std::vector<std::pair<Pose, GtkTextTag*>> faites;
    faites.reserve(voulues.size());
    bool dansLaTranche = true;
    size_t i = 0, j = 0;
    auto enDelai = [&] {
        if (dansLaTranche && Horloge::now() > finTranche) dansLaTranche = false;
        return dansLaTranche;
    };
    while (i < poses_.size() || j < voulues.size()) {
        if (i < poses_.size() && j < voulues.size() && poses_[i].first == voulues[j]) {
            faites.push_back(poses_[i]);
            ++i;
            ++j;
        } else if (i < poses_.size() && (j >= voulues.size() || poses_[i].first < voulues[j])) {
            if (enDelai())
                gtk_text_tag_table_remove(table, poses_[i].second);
            else
                faites.push_back(poses_[i]);
            ++i;
        } else {
            const Pose& v = voulues[j];
            ++j;
            if (!enDelai()) continue;
            const Style& st = styles_[static_cast<size_t>(v.style)];
            GtkTextTag* tag = gtk_text_buffer_create_tag(b, nullptr, nullptr);
            if (st.police != nullptr) g_object_set(tag, "font-desc", st.police, nullptr);
            if (st.avantPlan) g_object_set(tag, "foreground-rgba", &st.couleurAvant, nullptr);
            if (st.arrierePlan) g_object_set(tag, "background-rgba", &st.couleurArriere, nullptr);
            GtkTextIter a, z;
            gtk_text_buffer_get_iter_at_offset(b, &a, static_cast<int>(v.debut));
            gtk_text_buffer_get_iter_at_offset(b, &z, static_cast<int>(v.fin));
            gtk_text_buffer_apply_tag(b, tag, &a, &z);
            faites.emplace_back(v, tag);
        }
    }
    // The kept, the new and those left to go, in order.
    std::sort(faites.begin(), faites.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    poses_ = std::move(faites);
    return dansLaTranche;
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
    AuProchainTour(
        [](void* m) {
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
