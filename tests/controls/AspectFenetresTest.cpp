// The look of the windows and small views: the textured background and its
// repaint on state changes, the placement in the bottom bar, the table
// header bezel, the panel background, the flipped view, the centred cells,
// the height of a cell at a width and the web view of a bundle page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "controls/CelluleMetriques.h"
#include "controls/CouleurFondView.h"
#include "controls/Degrade.h"
#include "controls/EnTeteTable.h"
#include "controls/FenetreComplements.h"
#include "controls/QCFlippedView.h"
#include "controls/QCWebView.h"
#include "controls/TexoBrowserCellCentre.h"
#include "controls/TexoTextFieldCellCentre.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/Fenetre.h"

using namespace plat::ui;

namespace {

// Returns the drawing step of genre g that has rang others of the same genre before it, so rang
// counts from 0 within one genre and steps of other genres do not shift it. The pointer leads into
// the list of c, so c must stay alive and unchanged while it is used. With too few steps the
// result is null, which is why most tests assert on it before reading.
const ElementAffichage* Trouve(const ContexteDessin& c, ElementAffichage::Genre g, size_t rang = 0)
{
    // The genre is compared first, and the short circuit lowers rang on a match alone. For
    // Remplis, Image, Remplis with rang 1, the first Remplis brings rang to 0, the Image leaves it
    // there and the second Remplis is returned.
    for (const auto& e : c.Liste())
        if (e.genre == g && rang-- == 0) return &e;
    return nullptr;
}

// The rectangle of a rectangular path.
Rect RectDe(const Chemin& ch)
{
    // The bounds start inside out, so the first point replaces all four of them. A path without
    // points would come back with a negative size.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& s : ch.Segments()) {
        // The closing segment is left out so that whatever x and y it holds cannot stretch the
        // box.
        if (s.genre == SegmentChemin::Ferme) continue;
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    // A horizontal line gives a height of 0. The table header test relies on this to read the
    // position of its strokes.
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// A window 400 high with a content view of 378.
struct FenetreTexturee {
    // The order matters: the content view gets its height first, leaving 400 - 378 = 22 points for
    // the title band, and the window becomes key before the texture is applied, so the first
    // pattern is painted with the active greys.
    FenetreTexturee()
    {
        fenetre.VueContenu().MetsCadre(Rect{0, 0, 300, 378});
        fenetre.OrdonneDevant();
        fenetre.DevientCle();
        useITunesTexture(fenetre);
    }
    Fenetre fenetre{Rect{0, 0, 300, 400}};
};

}  // namespace

// The pattern is a strip 4 points wide and as tall as the window, to be repeated sideways. The
// checks read its recorded steps genre by genre: three fills (background, then the lines at y 29
// and y 28) and two gradients (the foot from 0 to 28, the title band from 378 to 400). The order
// between a fill and an image is not checked here.
TEST(Texture, FenetreActiveBandeDeTitreEtPied)
{
    FenetreTexturee f;
    const ImageDessinee* motif = MotifTexture(f.fenetre);
    ASSERT_NE(motif, nullptr);
    EXPECT_EQ(motif->Taille(), (Taille{4, 400}));
    // The window refers to its pattern by name, and the same name comes back below as the text of
    // the image step when the window draws itself.
    EXPECT_EQ(f.fenetre.MotifFond(), motif->Nom());
    const ContexteDessin& c = motif->Contexte();
    const auto* fond = Trouve(c, ElementAffichage::Remplis, 0);
    const auto* r29 = Trouve(c, ElementAffichage::Remplis, 1);
    const auto* r28 = Trouve(c, ElementAffichage::Remplis, 2);
    // The three pointers are read right after this, so a missing step has to end the test here
    // instead of crashing it.
    ASSERT_TRUE(fond && r29 && r28);
    EXPECT_EQ(fond->couleur, (Couleur{0.58, 0.58, 0.58, 1}));
    EXPECT_EQ(RectDe(r29->chemin), (Rect{0, 29, 4, 1}));
    EXPECT_EQ(r29->couleur, (Couleur{0.4, 0.4, 0.4, 1}));
    EXPECT_EQ(RectDe(r28->chemin), (Rect{0, 28, 4, 1}));
    EXPECT_EQ(r28->couleur, (Couleur{0.878, 0.878, 0.878, 1}));
    const auto* pied = Trouve(c, ElementAffichage::Image, 0);
    const auto* titre = Trouve(c, ElementAffichage::Image, 1);
    ASSERT_TRUE(pied && titre);
    EXPECT_EQ(pied->rect, (Rect{0, 0, 4, 28}));
    // The name of a gradient is built from its size and a variant number. A key window uses
    // variant 1, and the next test finds variant 2 once the window has lost key.
    EXPECT_EQ(pied->texte, NomDegradeGris({4, 28}, 1));
    EXPECT_EQ(titre->rect, (Rect{0, 378, 4, 22}));
    EXPECT_EQ(titre->texte, NomDegradeGris({4, 22}, 1));
    // The window draws the pattern across its width under its content.
    ContexteDessin dessin;
    f.fenetre.Dessine(dessin);
    const auto* premier = Trouve(dessin, ElementAffichage::Image, 0);
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(premier->texte, motif->Nom());
    EXPECT_EQ(premier->rect, (Rect{0, 0, 4, 400}));
}

// Follows one window through three changes: losing key lightens the pattern, a new height makes it
// 500 tall, and becoming key again brings back the dark greys at the new size.
TEST(Texture, DesactivationEtRedimensionnementRepeignent)
{
    FenetreTexturee f;
    Fenetre autre{Rect{0, 0, 100, 100}};
    autre.OrdonneDevant();
    autre.DevientCle();  // f resigns key: repainted light
    // This context is read before the resize only. After each later change the test asks
    // MotifTexture again, so it does not depend on whether a repaint keeps the same image object.
    const ContexteDessin& c = MotifTexture(f.fenetre)->Contexte();
    // The same three fills as in the active window, in the same order, with lighter greys: 0.58
    // becomes 0.81, 0.4 becomes 0.55 and 0.878 becomes 0.96.
    EXPECT_EQ(Trouve(c, ElementAffichage::Remplis, 0)->couleur, (Couleur{0.81, 0.81, 0.81, 1}));
    EXPECT_EQ(Trouve(c, ElementAffichage::Remplis, 1)->couleur, (Couleur{0.55, 0.55, 0.55, 1}));
    EXPECT_EQ(Trouve(c, ElementAffichage::Remplis, 2)->couleur, (Couleur{0.96, 0.96, 0.96, 1}));
    EXPECT_EQ(Trouve(c, ElementAffichage::Image, 0)->texte, NomDegradeGris({4, 28}, 2));
    f.fenetre.MetsCadre(Rect{0, 0, 300, 500});
    EXPECT_EQ(MotifTexture(f.fenetre)->Taille(), (Taille{4, 500}));
    f.fenetre.DevientCle();
    EXPECT_EQ(Trouve(MotifTexture(f.fenetre)->Contexte(), ElementAffichage::Remplis, 0)->couleur,
              (Couleur{0.58, 0.58, 0.58, 1}));
}

TEST(Texture, UneFenetreDetruiteNeLaissePasDObservateur)
{
    const Fenetre* adresse = nullptr;
    {
        FenetreTexturee f;
        adresse = &f.fenetre;
    }
    EXPECT_EQ(MotifTexture(*adresse), nullptr);
    Fenetre nouvelle{Rect{0, 0, 50, 50}};
    // A resize is one of the events that repaint a textured window. This window was never given
    // the texture, so the resize must leave it without a pattern and without a pattern name.
    nouvelle.MetsCadre(Rect{0, 0, 60, 60});
    EXPECT_EQ(MotifTexture(nouvelle), nullptr);
    EXPECT_TRUE(nouvelle.MotifFond().empty());
}

// Without a neighbour, a positive offset is measured from the left edge and a negative one from
// the right: 300 - 8 - 50 = 242. With a neighbour it is measured from that view's sides: 100 + 40
// + 6 = 146 to its right, 100 - 6 - 30 = 64 to its left. The view is centred in the 28-point foot:
// (28 - 20) / 2 = 4, and for a height of 17 the 5.5 becomes 6.
TEST(Texture, PlacementDansLePied)
{
    Fenetre f{Rect{0, 0, 300, 200}};
    struct Cas {
        Rect vue;
        double decalage;
        bool avecVoisin;
        Rect attendu;
    };
    // The neighbour: x 100, 40 wide.
    const Cas cas[] = {
        {{0, 0, 50, 20}, 8, false, {8, 4, 50, 20}},    {{0, 0, 50, 17}, 8, false, {8, 6, 50, 17}},
        {{0, 0, 50, 20}, -8, false, {242, 4, 50, 20}}, {{0, 0, 30, 20}, 6, true, {146, 4, 30, 20}},
        {{0, 0, 30, 20}, -6, true, {64, 4, 30, 20}},
    };
    Vue& voisin = f.VueContenu().AjouteNouvelle<Vue>(Rect{100, 5, 40, 20});
    for (const Cas& c : cas) {
        // The function takes ownership of the new view and hands back a reference to it, now a
        // child of the content view. Views from earlier cases stay in the window, and the expected
        // positions show that they do not influence the next one.
        Vue& v = placeViewDansPiedVoisin(f, std::make_unique<Vue>(c.vue), c.decalage, c.avecVoisin ? &voisin : nullptr);
        EXPECT_EQ(v.Cadre(), c.attendu) << c.decalage;
        EXPECT_EQ(v.SuperVue(), &f.VueContenu());
    }
}

// The cell gives the bevel its x and width, the header view its height: the cell frame starts at y
// 3 and is 10 high, yet the fill covers y 1 to 16, the 17 points of the header less one at the top
// and one at the bottom.
TEST(EnTeteTable, BiseauSurToutLEnTete)
{
    Vue entete(Rect{0, 0, 200, 17});
    ContexteDessin c;
    DessineBiseauEnTete(c, Rect{40, 3, 60, 10}, false, &entete);
    const auto* fond = Trouve(c, ElementAffichage::Remplis, 0);
    ASSERT_NE(fond, nullptr);
    EXPECT_EQ(RectDe(fond->chemin), (Rect{40, 1, 60, 15}));
    EXPECT_EQ(fond->couleur, (Couleur{kGrisClair, kGrisClair, kGrisClair, 1}));
    const auto* degrade = Trouve(c, ElementAffichage::Image, 0);
    ASSERT_NE(degrade, nullptr);
    EXPECT_EQ(degrade->texte, NomDegradeGris({60, 15}, 3));
    EXPECT_EQ(Trouve(c, ElementAffichage::Remplis, 1)->couleur, Couleur::Blanc(0.667));
    // The separator takes the last point of the cell's width: 40 + 60 - 1 = 99.
    EXPECT_EQ(RectDe(Trouve(c, ElementAffichage::Remplis, 2)->chemin), (Rect{99, 1, 1, 15}));
    const auto* haut = Trouve(c, ElementAffichage::Trace, 0);
    const auto* bas = Trouve(c, ElementAffichage::Trace, 1);
    ASSERT_TRUE(haut && bas);
    // The edge strokes run through the middle of a one-point row, at 17 - 0.5 = 16.5 and at 0.5,
    // and so fill the two rows that the background leaves free.
    EXPECT_EQ(RectDe(haut->chemin), (Rect{40, 16.5, 60, 0}));
    EXPECT_EQ(haut->couleur, (Couleur{0.33, 0.33, 0.33, 1}));
    EXPECT_EQ(RectDe(bas->chemin), (Rect{40, 0.5, 60, 0}));
    EXPECT_EQ(bas->couleur, (Couleur{0.4, 0.4, 0.4, 1}));
}

TEST(EnTeteTable, SurligneEtCadreVide)
{
    ContexteDessin c;
    DessineBiseauEnTete(c, Rect{0, 0, 50, 17}, true, nullptr);
    const Couleur fond = Trouve(c, ElementAffichage::Remplis, 0)->couleur;
    EXPECT_NE(fond, (Couleur{kGrisClair, kGrisClair, kGrisClair, 1}));
    // The highlighted background changes hue but not brightness: its strongest component stays at
    // kGrisClair. The tolerance absorbs rounding in the colour conversion.
    EXPECT_NEAR(std::max({fond.rouge, fond.vert, fond.bleu}), kGrisClair, 1e-9);
    ContexteDessin vide;
    DessineBiseauEnTete(vide, Rect{0, 0, 0, 17}, false, nullptr);
    // A height of 2 is used up by the two edge rows, 2 - 2 = 0, so nothing is drawn, not even the
    // edges. The zero width above ends the same way.
    DessineBiseauEnTete(vide, Rect{0, 0, 50, 2}, false, nullptr);
    EXPECT_TRUE(vide.Liste().empty());
}

// A new view paints a plain white fill. Styles 1 and 7 share one gradient, and style 2 shortens it
// by one point to make room for a line at y 49. The gradient is sized from the 100 by 50 bounds,
// not from the smaller rectangle being redrawn, so a partial redraw matches what is already on
// screen.
TEST(CouleurFondView, LesTroisStyles)
{
    CouleurFondView v(Rect{0, 0, 100, 50});
    EXPECT_TRUE(v.isOpaque());
    ContexteDessin blanc;
    v.Dessine(blanc, Rect{10, 10, 20, 20});
    ASSERT_EQ(blanc.Liste().size(), 1u);
    EXPECT_EQ(blanc.Liste()[0].couleur, Couleur::Blanc());
    for (int style : {1, 7}) {
        v.setStyle(style);
        ContexteDessin c;
        v.Dessine(c, Rect{10, 10, 20, 20});
        ASSERT_NE(Trouve(c, ElementAffichage::Image), nullptr) << style;
        EXPECT_EQ(Trouve(c, ElementAffichage::Image)->texte, NomDegradeGris({100, 50}, 2));
        EXPECT_EQ(Trouve(c, ElementAffichage::Remplis), nullptr);
    }
    v.setStyle(2);
    ContexteDessin c2;
    v.Dessine(c2, Rect{10, 10, 20, 40});
    EXPECT_EQ(Trouve(c2, ElementAffichage::Image)->texte, NomDegradeGris({100, 49}, 2));
    const auto* ligne = Trouve(c2, ElementAffichage::Remplis);
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(RectDe(ligne->chemin), (Rect{0, 49, 20, 1}));
    EXPECT_EQ(ligne->couleur, (Couleur{0.698, 0.698, 0.698, 1}));
}

TEST(CouleurFondView, RedimensionnementDirectEtAffichage)
{
    // The delegate is handed over as a plain pointer, so it is declared before the view and
    // outlives it.
    struct D : DelegueCouleurFondView {
        std::vector<std::string> notes;
        void viewWillStartLiveResize(CouleurFondView&) override { notes.push_back("debut"); }
        void viewDidEndLiveResize(CouleurFondView&) override { notes.push_back("fin"); }
    } d;
    CouleurFondView v(Rect{0, 0, 100, 50});
    v.viewWillStartLiveResize();  // no delegate: nothing
    v.setDelegate(&d);
    v.viewWillStartLiveResize();
    v.viewDidEndLiveResize();
    EXPECT_EQ(d.notes, (std::vector<std::string>{"debut", "fin"}));
    // Clears the area waiting to be drawn, so that the full bounds found below can come from the
    // resize call alone.
    v.AffichageFait();
    v.resizeSubviewsWithOldSize();
    EXPECT_EQ(v.RectASafficher(), v.Limites());
    EXPECT_TRUE(QCFlippedView().isFlipped());
    EXPECT_TRUE(QCFlippedView().EstInversee());
}

TEST(CellulesCentrees, TexteAuMilieuEtPlacePourLeTriangle)
{
    const Police police{"system", 12.8};  // a 16-point line with the fixed metrics
    TexoTextFieldCellCentre champ("mot", police);
    EXPECT_FALSE(champ.aPlusDEspacePourTriangle());
    ContexteDessin c;
    // The text line is centred in the frame: (30 - 16) / 2 = 7.
    champ.drawInteriorWithFrame(c, Rect{0, 0, 100, 30});
    EXPECT_EQ(Trouve(c, ElementAffichage::Texte)->rect, (Rect{0, 7, 100, 16}));
    champ.metsPlusDEspacePourTriangle(true);
    ContexteDessin t;
    champ.drawInteriorWithFrame(t, Rect{0, 0, 100, 30});
    // The room for the triangle is taken on the left: x moves by 5 and the width drops by 5, so
    // the right edge stays at 100.
    EXPECT_EQ(Trouve(t, ElementAffichage::Texte)->rect, (Rect{5, 7, 95, 16}));

    TexoBrowserCellCentre navigateur("mot", police);
    Vue vue;
    navigateur.setControlView(&vue);
    EXPECT_EQ(navigateur.controlView(), &vue);
    EXPECT_FALSE(navigateur.highlightColorInView(&vue).has_value());
    navigateur.metsPlusDEspacePourTriangle(true);
    ContexteDessin b;
    navigateur.drawInteriorWithFrame(b, Rect{10, 20, 100, 30});
    // The frame does not start at zero here, which shows that its origin is added: 10 + 5 = 15 and
    // 20 + 7 = 27.
    EXPECT_EQ(Trouve(b, ElementAffichage::Texte)->rect, (Rect{15, 27, 95, 16}));
}

TEST(CelluleMetriques, LaHauteurCroitQuandLaLargeurDiminue)
{
    const Police police{"system", 10};
    const std::string texte = "une phrase assez longue pour passer sur plusieurs lignes";
    const double large = cellHeightWithWidth(texte, police, 1000);
    const double moyen = cellHeightWithWidth(texte, police, 100);
    const double etroit = cellHeightWithWidth(texte, police, 50);
    // At a width of 1000 the sentence fits on one line, 10 * 1.25 = 12.5 high. The narrower widths
    // are compared only with each other, so the test does not fix where the lines break.
    EXPECT_DOUBLE_EQ(large, 12.5);
    EXPECT_GT(moyen, large);
    EXPECT_GT(etroit, moyen);
}

TEST(QCWebView, PageDuPaquetAvecSonDossierPourBase)
{
    namespace fs = std::filesystem;
    // The process number in the folder name keeps test runs going on at the same time apart.
    const fs::path racine = fs::temp_directory_path() / ("qcwebview-" + std::to_string(::getpid()));
    fs::create_directories(racine / "Resources");
    // The stream is a temporary, closed at the end of the statement, so the page is complete on
    // disk before the view loads it.
    std::ofstream(racine / "Resources" / "page-essai.html")
        << "<html><head><title>Essai</title></head><body>Essai</body></html>";
    // The main bundle folder is shared by the whole process. It has to be set before a page is
    // loaded, and is reset at the end of the test so that later tests do not look into a deleted
    // folder.
    plat::Paquet::MetsDossierPrincipal(racine.string());
    QCWebView vue;
    vue.setRessource("page-essai.html");
    vue.loadDefaultDocument();
    EXPECT_EQ(vue.TitrePage(), "Essai");
    // The base is the folder with its closing slash, not the page itself, so that relative links
    // resolve to files beside the page.
    EXPECT_EQ(vue.URLCourante(), "file://" + (racine / "Resources").string() + "/");
    EXPECT_FALSE(fv_isLoading(vue));

    plat::ArchiveCles archive;
    vue.encodeWithCoder(archive);
    EXPECT_EQ(archive.LisChaine("ressource"), "page-essai.html");
    // Decoding also loads the page: the title is already there although loadDefaultDocument is not
    // called on the decoded view.
    auto relue = QCWebView::initWithCoder(archive);
    EXPECT_EQ(relue->ressource(), "page-essai.html");
    EXPECT_EQ(relue->TitrePage(), "Essai");
    EXPECT_FALSE(relue->dessineFond());

    QCWebView absente;
    absente.setRessource("absente.html");
    absente.loadDefaultDocument();  // an empty page
    EXPECT_EQ(absente.TitrePage(), "");
    plat::Paquet::MetsDossierPrincipal({});
    fs::remove_all(racine);
}
