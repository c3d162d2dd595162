// A model text view on screen as a GtkTextView: the buffer mirrors the
// storage and the temporary attributes never change its text; typed text is
// asked of the model, a refused one rings the bell and leaves the model's
// text; clicks with their count and Control keys reach the model as
// Command; the overlay's drawing is replayed above the text at the model's
// glyph rectangles, which are the widget's own layout.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueTexte.h"
#include "platform/ui/gtk/VueTexteGtk.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;
using plat::ui::Point;
using plat::ui::Rect;

// A small text view of the model: its storage, a selection, the input it
// gets, an overlay that strokes a red line under a byte range.
class VueTexteEssai final : public plat::ui::Vue, public plat::ui::VueTexte {
public:
    explicit VueTexteEssai(Rect cadre) : Vue(cadre, "vuetexte") {}
    plat::ui::VueTexte* CommeVueTexte() override { return this; }
    plat::ui::StockageTexte& StockageVue() override { return stockage; }
    plat::ui::Police PoliceTexte() const override
    {
        plat::ui::Police p;
        p.taille = 16;
        return p;
    }
    plat::ui::Taille MargeTexte() const override { return {4, 4}; }
    long DebutSelectionOctets() const override { return debut; }
    long LongueurSelectionOctets() const override { return longueur; }
    void MetsSelectionOctets(long d, long l) override
    {
        debut = d;
        longueur = l;
    }
    bool TapeTexte(const std::string& utf8) override
    {
        tapes.push_back(utf8);
        if (!accepte) return false;
        stockage.Remplace(debut, longueur, utf8);
        debut += static_cast<long>(utf8.size());
        longueur = 0;
        return true;
    }
    bool ToucheTexte(const plat::ui::EvenementClavier& e) override
    {
        touches.push_back(e);
        return e.caracteres == "z" && (e.modificateurs & plat::ui::kModCommande) != 0;
    }
    bool SourisTexte(const plat::ui::EvenementSouris& e) override
    {
        if (e.genre == plat::ui::EvenementSouris::Enfoncee) enfoncees.push_back(e);
        return false;
    }
    // The glyph rectangles of a range, in the bounds.
    std::vector<Rect> Rectangles(long d, long l) const
    {
        auto r = plat::ui::GeometrieTexte::Installee().RectanglesGlyphes(stockage.Texte(), PoliceTexte(),
                                                                         LargeurConteneur(Limites()), d, l);
        for (Rect& x : r) {
            x.x += MargeTexte().largeur;
            x.y += MargeTexte().hauteur;
        }
        return r;
    }
    void DessineSurcouche(plat::ui::ContexteDessin& c, const Rect&) override
    {
        if (souligne.empty()) return;
        const auto r = Rectangles(souligne[0], souligne[1]);
        if (r.empty()) return;
        const double y = r.front().y + r.front().hauteur - 2;
        c.Trace(plat::ui::Chemin().DeplaceVers({r.front().x, y}).LigneVers({r.back().x + r.back().largeur, y}),
                plat::ui::Couleur{1, 0, 0, 1}, 3);
    }

    plat::ui::StockageTexte stockage;
    long debut = 0, longueur = 0;
    bool accepte = true;
    std::vector<long> souligne;
    std::vector<std::string> tapes;
    std::vector<plat::ui::EvenementClavier> touches;
    std::vector<plat::ui::EvenementSouris> enfoncees;
};

struct FenetreTexte {
    FenetreTexte() : fenetre(Rect{80, 80, 420, 160})
    {
        fenetre.MetsTitre("Texte d’essai");
        vue = &fenetre.VueContenu().AjouteNouvelle<VueTexteEssai>(Rect{10, 10, 400, 140});
        vue->stockage.Remplace(0, 0, "Un carnet de notes bleu.");
        fenetre.OrdonneDevant();
    }
    GtkTextView* Widget() const { return plat::ui::gtk::VueTexteGtk::De(*vue)->Widget(); }
    std::string Tampon() const
    {
        GtkTextBuffer* b = gtk_text_view_get_buffer(Widget());
        GtkTextIter d, f;
        gtk_text_buffer_get_bounds(b, &d, &f);
        gchar* t = gtk_text_buffer_get_text(b, &d, &f, TRUE);
        std::string s = t;
        g_free(t);
        return s;
    }
    // The centre of a character's rectangle in the window's content.
    Point Centre(long octet) const
    {
        const Rect r = vue->Rectangles(octet, 1).at(0);
        return Point{vue->Cadre().x + r.x + r.largeur / 2, vue->Cadre().y + r.y + r.hauteur / 2};
    }
    plat::ui::Fenetre fenetre;
    VueTexteEssai* vue;
};

class TexteGtk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(essai_ecran::InstalleBackEnd()); }
};

}  // namespace

TEST_F(TexteGtk, LeTamponSuitLeStockageEtLesAttributsTemporairesNeChangentPasLeTexte)
{
    FenetreTexte f;
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f.fenetre));
    ASSERT_NE(plat::ui::gtk::VueTexteGtk::De(*f.vue), nullptr);
    EXPECT_EQ(f.Tampon(), "Un carnet de notes bleu.");
    EXPECT_FALSE(gtk_text_buffer_get_enable_undo(gtk_text_view_get_buffer(f.Widget()))) << "the model's undo";
    f.vue->stockage.MetsAttributTemporaire(3, 6, "couleurFond", "65535,0,0,1");
    f.vue->stockage.MetsAttributTemporaire(3, 6, "QuorelObjetSouligne", "0x1");
    f.vue->stockage.Remplace(0, 2, "Mon");
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return f.Tampon() == "Mon carnet de notes bleu."; }));
    essai_ecran::Laisse();
    EXPECT_EQ(f.Tampon(), f.vue->stockage.Texte());
    f.fenetre.Ferme();
}

TEST_F(TexteGtk, UnTexteTapeEstDemandeAuModeleEtUnRefusLaisseLeTexteDuModele)
{
    essai_ecran::ServeurX x;
    FenetreTexte f;
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f.fenetre));
    // A click after «carnet» puts the insertion point there.
    ASSERT_TRUE(x.Clique(f.fenetre, f.Centre(9)));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !f.vue->enfoncees.empty(); }));
    EXPECT_EQ(f.vue->enfoncees[0].nbClics, 1);
    x.Touche(XK_s);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !f.vue->tapes.empty(); }));
    EXPECT_EQ(f.vue->tapes[0], "s");
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return f.Tampon() == f.vue->stockage.Texte(); }));
    EXPECT_NE(f.vue->stockage.Texte().find("carnet"), std::string::npos);
    EXPECT_NE(f.vue->stockage.Texte(), "Un carnet de notes bleu.") << "typed into the model";

    f.vue->accepte = false;
    const std::string avant = f.vue->stockage.Texte();
    x.Touche(XK_t);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return f.vue->tapes.size() == 2; }));
    essai_ecran::Laisse();
    EXPECT_EQ(f.vue->stockage.Texte(), avant);
    EXPECT_EQ(f.Tampon(), avant) << "refused: the buffer keeps the model's text";

    // Control-Z reaches the model as Command-z; a double click gives its
    // count.
    x.Touche(XK_z, {XK_Control_L});
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !f.vue->touches.empty(); }));
    EXPECT_EQ(f.vue->touches.back().caracteres, "z");
    EXPECT_EQ(f.vue->touches.back().modificateurs, plat::ui::kModCommande);
    f.vue->enfoncees.clear();
    ASSERT_TRUE(x.Clique(f.fenetre, f.Centre(14), 2));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return f.vue->enfoncees.size() >= 2; }));
    EXPECT_EQ(f.vue->enfoncees.back().nbClics, 2);
    f.fenetre.Ferme();
}

// Two keys that reach the loop together (a loop busy with a long check
// handles both before it idles): the second acts on the text the first
// made, not on the buffer as it was. «carnet» selected, «a» then «b» make
// «Un ab de notes bleu.», with nothing of the text lost.
TEST_F(TexteGtk, DeuxTouchesArriveesEnsembleAgissentChacuneSurLeTexteDuModele)
{
    essai_ecran::ServeurX x;
    FenetreTexte f;
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f.fenetre));
    ASSERT_TRUE(x.Clique(f.fenetre, f.Centre(14)));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return gtk_widget_has_focus(GTK_WIDGET(f.Widget())) != FALSE; }));
    f.vue->MetsSelectionOctets(3, 6);
    plat::ui::gtk::VueTexteGtk::De(*f.vue)->Synchronise();
    essai_ecran::Laisse();
    x.Frappe(XK_a);
    x.Frappe(XK_b);
    // Both are queued before the loop runs again.
    g_usleep(200000);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return f.vue->tapes.size() == 2; }));
    essai_ecran::Laisse();
    EXPECT_EQ(f.vue->stockage.Texte(), "Un ab de notes bleu.");
    EXPECT_EQ(f.Tampon(), f.vue->stockage.Texte());
    f.fenetre.Ferme();
}

TEST_F(TexteGtk, LaSurcoucheDuModeleEstDessineeSousLesRectanglesDesGlyphes)
{
    FenetreTexte f;
    f.vue->souligne = {3, 6};  // «carnet»
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f.fenetre));
    essai_ecran::Laisse(200ms);
    // The model's rectangles are the widget's: «carnet» starts where GTK
    // puts it.
    GtkTextBuffer* b = gtk_text_view_get_buffer(f.Widget());
    GtkTextIter i;
    gtk_text_buffer_get_iter_at_offset(b, &i, 3);
    GdkRectangle g;
    gtk_text_view_get_iter_location(f.Widget(), &i, &g);
    const Rect r = f.vue->Rectangles(3, 1).at(0);
    const auto* t = plat::ui::gtk::VueTexteGtk::De(*f.vue);
    EXPECT_NEAR(r.x + t->DecalageX(), g.x, 1.0);
    EXPECT_NEAR(r.y + t->DecalageY(), g.y, 1.0);

    const std::string png = std::string(ELVORIN_DOSSIER_ESSAI) + "/texte-surcouche.png";
    ASSERT_TRUE(essai_ecran::Capture(f.fenetre, png));
    GError* e = nullptr;
    GdkTexture* tex = gdk_texture_new_from_filename(png.c_str(), &e);
    ASSERT_NE(tex, nullptr);
    const int l = gdk_texture_get_width(tex), h = gdk_texture_get_height(tex);
    std::vector<guchar> px(static_cast<size_t>(l) * h * 4);
    gdk_texture_download(tex, px.data(), static_cast<gsize>(l) * 4);
    g_object_unref(tex);
    // Red pixels under «carnet» and none under «bleu».
    int x0 = 0, y0 = 0;
    ASSERT_TRUE(plat::ui::gtk::PointEcran(f.fenetre, {0, 0}, x0, y0));
    int xo = 0, yo = 0;
    GtkWidget* w = GTK_WIDGET(plat::ui::gtk::FenetreGtkDe(f.fenetre));
    graphene_point_t o = GRAPHENE_POINT_INIT(0, 0), dans;
    ASSERT_TRUE(gtk_widget_compute_point(gtk_window_get_child(GTK_WINDOW(w)), w, &o, &dans));
    xo = static_cast<int>(dans.x);
    yo = static_cast<int>(dans.y);
    auto rouges = [&](long octet, long n) {
        int compte = 0;
        for (const Rect& c : f.vue->Rectangles(octet, n)) {
            const int px0 = xo + static_cast<int>(f.vue->Cadre().x + c.x + c.largeur / 2);
            for (int y = static_cast<int>(f.vue->Cadre().y + c.y); y < f.vue->Cadre().y + c.y + c.hauteur + 2; ++y) {
                const guchar* p = &px[(static_cast<size_t>(yo + y) * l + px0) * 4];
                if (p[2] > 200 && p[1] < 60 && p[0] < 60) ++compte;
            }
        }
        return compte;
    };
    EXPECT_GT(rouges(3, 6), 0);
    EXPECT_EQ(rouges(19, 4), 0);
    (void)x0;
    (void)y0;
    (void)h;
    f.fenetre.Ferme();
}
