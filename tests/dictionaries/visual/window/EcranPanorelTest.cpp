// The plate view drawn into the recording context over the synthetic set:
// the image's rectangle, the leader lines and their label boxes, the
// bubble, the brackets, both modes, and the pictures of the plate of «chat»
// kept as the expected SVG (ELVORIN_REECRIS_ATTENDUS=1 writes them again,
// to be looked at before they are committed).

#include "dictionaries/visual/window/EcranPanorel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "dictionaries/DonneesPanorel.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Images.h"
#include "platform/ui/OperationImpression.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/dictionaries/visual/JeuSynthetique.h"

namespace {

using plat::ui::ContexteDessin;
using plat::ui::ElementAffichage;
using plat::ui::Point;
using plat::ui::Rect;

// Draws the plate view into a context that records its elements, then checks those elements, the
// hit table, the bubble, the cursor and the sound. The usual path is to show a plate, draw it, act
// on the view by click, hover, mode or selection, empty the context and draw again. Drawing
// matters for more than the picture: it fills the hit table and sets the bubble's rectangle, which
// the mouse tests then use. The view reads data installed on disk by the fixture, and some tests
// also change that data or an environment variable of the process.
const panorel::IdEcran kPlancheChat(1, 0);

// Each test gets its own fixture object, and with it its own installed set, so a test may delete a
// data file without spoiling the next one.
class EcranPanorelTest : public ::testing::Test {
protected:
    // Counts the recorded elements of one kind; each comparison adds 0 or 1.
    static int Compte(const ContexteDessin& c, ElementAffichage::Genre genre)
    {
        int n = 0;
        for (const ElementAffichage& e : c.Liste()) n += e.genre == genre;
        return n;
    }

    // «oreille» without a definition.
    panorel::essai::DonneesSynthetiquesInstallees donnees{
        [](panorel::essai::EcrivainPanorel& e) { e.etiquettes[9].second.first.clear(); }};
    // Refers to a part of donnees, so it must stay declared after it.
    const panorel::essai::DossierPanorel& dossier = donnees.Dossier();
};

TEST_F(EcranPanorelTest, SansPlancheNiImageRienNEstDessine)
{
    EcranPanorel vue(Rect{0, 0, 600, 400});
    ContexteDessin c;
    vue.DessineTout(c);
    EXPECT_TRUE(c.Liste().empty()) << "no plate";
    vue.afficherEcran(kPlancheChat, 0);
    // A thumbnail id other than 0 shows that the plate was found, so the empty drawing below comes
    // from the missing image and not from a missing plate.
    ASSERT_NE(vue.IdVignette(), 0u);
    vue.setImage("");
    c.Vide();
    vue.drawRect(c, vue.Limites());
    EXPECT_TRUE(c.Liste().empty()) << "no image, not even white";
    EXPECT_TRUE(vue.ToolTips().empty());
}

TEST_F(EcranPanorelTest, LeRectangleDeLImageSuitLaVue)
{
    EcranPanorel vue(Rect{0, 0, 900, 300});
    vue.afficherEcran(kPlancheChat, 0);
    ASSERT_EQ(plat::ui::Images::Taille(vue.Image()), (plat::ui::Taille{800, 530}));
    // At this ratio, about 1.51, a height of 300 gives a width of about 453, which fits in 900. In
    // the 400 by 600 view the width limits instead: 399 wide gives a height of about 264.
    const double r = 800.0 / 530;
    // Wide: limited by the height, from (1, 1).
    Rect i = vue.donneImageRect();
    EXPECT_EQ(i.x, 1);
    EXPECT_EQ(i.y, 1);
    EXPECT_DOUBLE_EQ(i.largeur, 300 * r);
    EXPECT_EQ(i.hauteur, 300);
    // Narrow: the bounds' width less 1.
    vue.MetsCadre(Rect{0, 0, 400, 600});
    i = vue.donneImageRect();
    EXPECT_EQ(i.largeur, 399);
    EXPECT_DOUBLE_EQ(i.hauteur, 399 / r);
    EXPECT_EQ(i.y, 1);
}

TEST_F(EcranPanorelTest, UnFiletSansTermeNeDessineRien)
{
    EcranPanorel vue(Rect{0, 0, 600, 400});
    vue.afficherEcran(kPlancheChat, 0);
    ContexteDessin c;
    // No label has the number 9999 in this set. The line, the box and the hit entry must all be
    // absent, or a click could select a label that does not exist.
    vue.drawFilet(c, 9999, Point{50, 50}, Point{100, 80}, 1);
    EXPECT_TRUE(c.Liste().empty());
    EXPECT_TRUE(vue.ToolTips().empty());
}

TEST_F(EcranPanorelTest, FiletsBoitesEtSegments)
{
    EcranPanorel vue(Rect{0, 0, 600, 400});
    vue.afficherEcran(kPlancheChat, 0);
    // The anchor on the label's point: a box, no line.
    ContexteDessin c;
    // Anchor and label point coincide, so a line would have no length and is left out, while the
    // label stays clickable.
    vue.drawFilet(c, 6, Point{80, 60}, Point{80, 60}, 1);
    EXPECT_EQ(Compte(c, ElementAffichage::Trace), 0);
    EXPECT_EQ(Compte(c, ElementAffichage::Remplis), 1);
    EXPECT_EQ(Compte(c, ElementAffichage::Texte), 1);
    ASSERT_EQ(vue.ToolTips().size(), 1u);
    // «moustache» at 5 points a character (fixed metrics, 10 points).
    const double w = 9 * 5;
    EXPECT_EQ(vue.ToolTips()[0].idEtiquette, 6u);
    // The text starts 4 points right of the label point and the box extends 3 points beyond it on
    // both sides: x = 80 + 4 - 3 = 81 and width = 45 + 6 = 51.
    EXPECT_EQ(vue.ToolTips()[0].rect, (Rect{80 + 4 - 3, 62, w + 6, 13}));
    // The text 2 points from the anchor's level: no vertical segment.
    c.Vide();
    vue.drawFilet(c, 6, Point{40.5, 100}, Point{120, 85}, 1);
    ASSERT_EQ(Compte(c, ElementAffichage::Trace), 1);
    const auto& filet = c.Liste()[0].chemin.Segments();
    ASSERT_EQ(filet.size(), 4u);
    EXPECT_EQ(filet[0].genre, plat::ui::SegmentChemin::Deplace);
    EXPECT_EQ(filet[1].genre, plat::ui::SegmentChemin::Deplace);
    // The path keeps four segments in both cases. When the vertical part is dropped a move takes
    // its place, so the horizontal line is still segment 3.
    EXPECT_EQ(filet[2].genre, plat::ui::SegmentChemin::Deplace);
    EXPECT_EQ(filet[3].genre, plat::ui::SegmentChemin::Ligne);
    EXPECT_EQ(filet[3].y, 98.5);
    // This comes to 120 + 45 + 8 = 173, which is 8 points past the width of the text.
    EXPECT_EQ(filet[3].x, 40.5 + (120 - 40.5) + w + 8);
    // Far below: a vertical segment, then the horizontal one to the left.
    c.Vide();
    vue.drawFilet(c, 6, Point{300.5, 40}, Point{200, 150}, 3);
    const auto& bas = c.Liste()[0].chemin.Segments();
    ASSERT_EQ(bas.size(), 4u);
    EXPECT_EQ(bas[1].genre, plat::ui::SegmentChemin::Ligne);
    // The line starts on the rounded anchor's pixel.
    EXPECT_EQ(bas[0].x, 301.5);
    EXPECT_EQ(bas[1].x, 301.5);
    EXPECT_EQ(bas[1].y, 163);
    // The horizontal line runs left from the rounded anchor: 301.5 - 100.5 - 57 = 144. Its level,
    // 163, is the label's 150 plus 13.
    EXPECT_EQ(bas[3].x, 301.5 + (200 - 300.5) - (w + 12));
}

TEST_F(EcranPanorelTest, LaBulleResteDansLaVueEtEviteSonAncre)
{
    EcranPanorel vue(Rect{0, 0, 600, 400});
    // Near the left edge, direction 3: clamped to 5; the anchor far away
    // stays uncovered.
    EXPECT_EQ(vue.calculerRectBulleSelectionnee(Point{400, 300}, Point{100, 50}, 3, 250, 40), (Rect{5, 40, 250, 40}));
    // Near the right edge, direction 1, the anchor under the clamped
    // bubble: moved to the anchor's other side.
    const Rect r = vue.calculerRectBulleSelectionnee(Point{520, 60}, Point{560, 50}, 1, 250, 40);
    // A bubble 250 wide kept inside a view of 600 starts at 350 at most and so covers x = 520. On
    // the other side it starts at 230 and ends at 480, 40 points before the anchor.
    EXPECT_EQ(r.x, 520 - 40 - 250);
    EXPECT_FALSE(Rect(r).Contient(Point{520, 60}));
    // Top and bottom: 5 points inside.
    EXPECT_EQ(vue.calculerRectBulleSelectionnee(Point{0, 0}, Point{200, 2}, 1, 250, 40).y, 5);
    // The lowest top that keeps 5 points free under a bubble 40 high is 400 - 5 - 40 = 355.
    EXPECT_EQ(vue.calculerRectBulleSelectionnee(Point{0, 0}, Point{200, 390}, 1, 250, 40).y, 400 - 5 - 40);
}

TEST_F(EcranPanorelTest, BulleDUneEtiquetteSansDefinition)
{
    EcranPanorel vue(Rect{0, 0, 600, 400});
    // Label 9 is «oreille», whose definition the fixture has emptied, so the bubble holds its name
    // alone.
    vue.afficherEcran(kPlancheChat, 9);
    ContexteDessin c;
    vue.drawFilet(c, 9, Point{100, 100}, Point{150, 60}, 1);
    const double h1 = 12.5;  // one line of 10 points
    // The full height is 12.5 + 11 = 23.5, and half a point off the top and bottom leaves 22.5.
    EXPECT_EQ(vue.BulleSelection().hauteur, h1 + 11 - 1) << "inset by half a point on each side";
    EXPECT_EQ(vue.Definition().Cadre().hauteur, 0);
    EXPECT_EQ(vue.NomEtiquette().Titre(), "oreille");
    EXPECT_FALSE(vue.NomEtiquette().EstCachee());
    EXPECT_TRUE(vue.ToolTips().empty()) << "the bubble is not in the hit table";
    // With a definition: its height and 4 more.
    vue.setEtiquetteSelectionnee(7);
    vue.drawFilet(c, 7, Point{100, 100}, Point{150, 60}, 1);
    EXPECT_GT(vue.BulleSelection().hauteur, h1 + 11 - 1 + 4);
    EXPECT_EQ(vue.Definition().Titre(), "Définition de « griffe ».");
}

TEST_F(EcranPanorelTest, UnCrochetDUneAutreSorteNeDessineRienMaisDonneSonMilieu)
{
    EcranPanorel vue(Rect{0, 0, 600, 400});
    vue.afficherEcran(kPlancheChat, 0);
    panorel::CrochetEtiquette k;
    // The points are fractions of the image, in the order leg end, back, back, leg end. In a 100
    // by 100 rectangle the back runs from (10, 20) to (10, 60), so its middle is (10, 40).
    const double x[4] = {0.2, 0.1, 0.1, 0.2}, y[4] = {0.2, 0.2, 0.6, 0.6};
    for (int i = 0; i < 4; ++i) k.mesPoints[i] = panorel::Coordonnee(x[i], y[i]);
    k.maSorte = 3;
    k.monIdEtiquette = 6;
    ContexteDessin c;
    // The middle is returned even when nothing is stroked, so a caller still has a point to attach
    // the label's line to.
    const Point m = vue.drawCrochet(c, k, Rect{0, 0, 100, 100});
    EXPECT_TRUE(c.Liste().empty());
    EXPECT_EQ(m.x, 10);
    EXPECT_EQ(m.y, 40);
    k.maSorte = 1;
    vue.drawCrochet(c, k, Rect{0, 0, 100, 100});
    EXPECT_EQ(Compte(c, ElementAffichage::Trace), 1);
}

TEST_F(EcranPanorelTest, EnModePointsLesEtiquettesPlaceesApparaissentApresUnClicDansLeurBoite)
{
    EcranPanorel vue(Rect{0, 0, 800, 540});
    vue.afficherEcran(kPlancheChat, 0);
    vue.setModeAffichage(EcranPanorel::kModePoints);
    ContexteDessin c;
    vue.DessineTout(c);
    const int textesSansClic = Compte(c, ElementAffichage::Texte);
    EXPECT_EQ(textesSansClic, 0) << "markers only";
    // The markers are in the hit table although no text was drawn, which is what lets them react
    // to the mouse in this mode.
    const size_t marques = vue.ToolTips().size();
    EXPECT_GT(marques, 0u);
    // A click inside the first sub-image's box.
    const Rect boite = vue.BoiteSousImage(101, vue.donneImageRect());
    // The click is only stored here. The labels appear at the next drawing, which compares the
    // stored point with the boxes of the sub-images.
    vue.MetsDernierClic(Point{boite.x + 5, boite.y + 5});
    c.Vide();
    vue.DessineTout(c);
    EXPECT_GT(Compte(c, ElementAffichage::Texte), 0);
    EXPECT_GT(vue.ToolTips().size(), marques);
    // Outside every box: gone again.
    vue.MetsDernierClic(Point{2, 530});
    c.Vide();
    vue.DessineTout(c);
    EXPECT_EQ(Compte(c, ElementAffichage::Texte), 0);
}

TEST_F(EcranPanorelTest, UneEtiquetteChoisieEstompeLesAutresMaisPasLesMarques)
{
    EcranPanorel vue(Rect{0, 0, 800, 540});
    vue.afficherEcran(kPlancheChat, 7);
    ContexteDessin c;
    vue.DessineTout(c);
    int pleins = 0, estompes = 0, noirs = 0;
    // Only strokes are sorted by colour. Filled boxes and markers are skipped, so the counts
    // concern the lines alone.
    for (const ElementAffichage& e : c.Liste()) {
        if (e.genre != ElementAffichage::Trace) continue;
        if (e.couleur == plat::ui::Couleur{1, 0, 0, 1}) ++pleins;
        if (e.couleur == plat::ui::Couleur{1, 0, 0, 0.5}) ++estompes;
        if (e.couleur == plat::ui::Couleur::Noir()) ++noirs;
    }
    EXPECT_EQ(pleins, 0) << "labelled mode: every other line at half opacity";
    EXPECT_GT(estompes, 0);
    EXPECT_EQ(noirs, 1) << "the selected label's line";
    // Points mode keeps its markers plain red, even with a selection.
    vue.setModeAffichage(EcranPanorel::kModePoints);
    EXPECT_EQ(vue.etiquetteSelectionnee(), 0u) << "leaving the labelled mode deselects";
    // The selection has to be made after the change of mode, which has just cleared it.
    vue.setEtiquetteSelectionnee(7);
    c.Vide();
    vue.DessineTout(c);
    int marquesRouges = 0;
    for (const ElementAffichage& e : c.Liste())
        if (e.genre == ElementAffichage::Remplis && e.couleur == plat::ui::Couleur{1, 0, 0, 1}) ++marquesRouges;
    EXPECT_GT(marquesRouges, 0);
    vue.setModeAffichage(EcranPanorel::kModeEtiquettes);
    vue.setEtiquetteSelectionnee(7);
    // The mode is set again to the value it already has: this call must not clear the selection as
    // the change to points mode does.
    vue.setModeAffichage(EcranPanorel::kModeEtiquettes);
    EXPECT_EQ(vue.etiquetteSelectionnee(), 7u) << "to the labelled mode keeps it";
}

// A delegate that keeps what it was told.
struct DelegueEssai : DelegueEcranPanorel {
    int changements = 0;
    std::vector<std::string> termes;
    // The two overloads differ only by their argument. Counting one and listing the terms of the
    // other lets a test tell which of them was called.
    void ecranPanorelDidChangeSelection(EcranPanorel&) override { ++changements; }
    void ecranPanorelDidChangeSelection(const std::string& terme) override { termes.push_back(terme); }
};

TEST_F(EcranPanorelTest, ClicsSurLesBoitesLaBulleEtLImage)
{
    EcranPanorel vue(Rect{0, 0, 800, 540});
    DelegueEssai delegue;
    vue.setDelegate(&delegue);
    vue.afficherEcran(kPlancheChat, 0);
    ContexteDessin c;
    vue.DessineTout(c);
    ASSERT_FALSE(vue.ToolTips().empty());
    // A copy, because the next drawing fills the hit table again while the entry's label number is
    // still needed.
    const EcranPanorel::ToolTip premiere = vue.ToolTips()[0];
    const Point centre{premiere.rect.x + premiere.rect.largeur / 2, premiere.rect.y + premiere.rect.hauteur / 2};
    vue.mouseDown(centre);
    EXPECT_EQ(vue.etiquetteSelectionnee(), premiere.idEtiquette);
    ASSERT_FALSE(delegue.termes.empty());
    c.Vide();
    // The bubble's rectangle is set while drawing, so the view is drawn again after the click
    // before the bubble is looked at.
    vue.DessineTout(c);
    ASSERT_FALSE(vue.BulleSelection().EstVide());
    // Inside the bubble: nothing changes.
    const int avant = delegue.changements;
    const Rect bulle = vue.BulleSelection();
    vue.mouseDown(Point{bulle.x + 2, bulle.y + 2});
    EXPECT_EQ(vue.etiquetteSelectionnee(), premiere.idEtiquette);
    EXPECT_EQ(delegue.changements, avant);
    // The pointing hand over a label box, not under the bubble.
    EXPECT_EQ(vue.Curseur(Point{bulle.x + 2, bulle.y + 2}), "");
    bool main = false;
    // Labels whose top left corner lies under the bubble are passed over, since the bubble hides
    // them from the cursor. One uncovered label with the hand is enough.
    for (const EcranPanorel::ToolTip& t : vue.ToolTips())
        if (!bulle.Contient(Point{t.rect.x + 1, t.rect.y + 1}))
            main = main || vue.Curseur(Point{t.rect.x + 1, t.rect.y + 1}) == plat::ui::Vue::kCurseurMain;
    EXPECT_TRUE(main);
    // On the image away from every box: deselects.
    vue.mouseDown(Point{3, 530});
    EXPECT_EQ(vue.etiquetteSelectionnee(), 0u);
    // The bubble is already empty without a new drawing, so a following click at its old place is
    // not swallowed by it.
    EXPECT_TRUE(vue.BulleSelection().EstVide());
}

TEST_F(EcranPanorelTest, LeCurseurEnDehorsDeLaBulle)
{
    std::vector<Rect> rects;
    // The bubble covers x 40 to 60 from y = 10 down past the box's lower edge. What remains is a
    // left piece, a right piece and the strip above it. There is no piece below, because the
    // bubble's bottom, 40, is beyond the box's 20.
    EcranPanorel::addCursorRect(rects, Rect{0, 0, 100, 20}, Rect{40, 10, 20, 30});
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], (Rect{0, 0, 40, 20}));
    EXPECT_EQ(rects[1], (Rect{60, 0, 40, 20}));
    EXPECT_EQ(rects[2], (Rect{40, 0, 20, 10}));
    rects.clear();
    // Without overlap the box is added whole, as a single rectangle.
    EcranPanorel::addCursorRect(rects, Rect{0, 0, 10, 10}, Rect{50, 50, 10, 10});
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], (Rect{0, 0, 10, 10}));
}

TEST_F(EcranPanorelTest, EnModePointsLeSurvolDUneMarqueMontreSonEtiquette)
{
    EcranPanorel vue(Rect{0, 0, 800, 540});
    vue.afficherEcran(kPlancheChat, 0);
    vue.setModeAffichage(EcranPanorel::kModePoints);
    ContexteDessin c;
    vue.DessineTout(c);
    ASSERT_FALSE(vue.ToolTips().empty());
    const EcranPanorel::ToolTip marque = vue.ToolTips()[0];
    // Hovering, like clicking, only records a state, and the label shows at the next drawing.
    vue.mouseMoved(Point{marque.rect.x + 2.5, marque.rect.y + 2.5});
    c.Vide();
    vue.DessineTout(c);
    EXPECT_EQ(Compte(c, ElementAffichage::Texte), 1) << "the hovered marker's label";
    vue.mouseMoved(Point{3, 530});
    c.Vide();
    vue.DessineTout(c);
    EXPECT_EQ(Compte(c, ElementAffichage::Texte), 0);
}

TEST_F(EcranPanorelTest, DeuxClicsRapidesSurLeHautParleurNeJouentQuUneFois)
{
    // The sound goes to a file instead of a device, so the presence of the file tells whether
    // something was played.
    const std::string wav = dossier.Donnees() + "/prononciation.wav";
    ::setenv("ELVORIN_SORTIE_AUDIO", ("wav:" + wav).c_str(), 1);
    EcranPanorel vue(Rect{0, 0, 800, 540});
    vue.afficherEcran(kPlancheChat, 7);
    EXPECT_EQ(vue.BoutonHautParleur().Tag(), 7);
    EXPECT_FALSE(vue.BoutonHautParleur().EstCachee());
    // The time is passed in, so the test moves the clock by adding to t and does not wait for the
    // sound to end.
    const double t = 1000;
    vue.prononcerEtiquette(t);
    ASSERT_TRUE(std::filesystem::exists(wav));
    EXPECT_GT(std::filesystem::file_size(wav), 44u) << "the tone's samples after the header";
    // The file is removed so that finding it again can only mean a new playing.
    std::filesystem::remove(wav);
    // Clicked while the first sound played: its time is before the end.
    vue.prononcerEtiquette(t + 0.01);
    EXPECT_FALSE(std::filesystem::exists(wav));
    // By now the first sound is over, so the button works again: the refusal lasts only as long as
    // the sound.
    vue.prononcerEtiquette(t + 100);
    EXPECT_TRUE(std::filesystem::exists(wav));
    ::unsetenv("ELVORIN_SORTIE_AUDIO");
}

TEST_F(EcranPanorelTest, SansLeModuleLaPlancheMontreeEstCelleDeLEtiquetteIncitative)
{
    std::filesystem::remove(dossier.Module() + "/ModulePanorel.psi");
    // The data already loaded must be released after the file is removed. The next call then opens
    // the set again and finds no module; otherwise the data in memory would still offer it.
    panorel::LibereDonneesPanorel();
    ASSERT_NE(DonneDonneesPanorel(), nullptr);
    ASSERT_FALSE(DonneDonneesPanorel()->ModuleEstDisponible());
    EcranPanorel vue(Rect{0, 0, 800, 540});
    vue.afficherEcran(kPlancheChat, 7);
    const panorel::IdEcran attendu(DonneDonneesPanorel()->DonneNoEcran(635),
                                   static_cast<int32_t>(DonneDonneesPanorel()->DonneNoSousEcran(635)));
    EXPECT_EQ(vue.ecranAffichay(), attendu);
    // If label 635 were on the requested plate, the equality above would hold without any
    // replacement, so the two plates are checked to differ.
    EXPECT_FALSE(vue.ecranAffichay() == kPlancheChat);
}

// The notice under the plate: light grey on screen, black on paper.
TEST_F(EcranPanorelTest, ImprimeeLaLigneDeDroitsEstNoire)
{
    EcranPanorel vue(Rect{0, 0, 640, 440});
    vue.afficherEcran(kPlancheChat, 0);
    vue.setCopyrightEstAffichay(true);
    // Collects the colours of the texts that begin with the notice's first word; rfind with
    // position 0 tests the prefix only. Comparing the whole list with one colour also checks that
    // the notice is drawn exactly once.
    auto couleurNotice = [](const ContexteDessin& c) {
        std::vector<plat::ui::Couleur> couleurs;
        for (const ElementAffichage& e : c.Liste())
            if (e.genre == ElementAffichage::Texte && e.texte.rfind("Illustrations", 0) == 0)
                couleurs.push_back(e.couleur);
        return couleurs;
    };
    ContexteDessin ecran;
    vue.DessineTout(ecran);
    const plat::ui::Couleur gris{2.0 / 3, 2.0 / 3, 2.0 / 3, 1};
    EXPECT_EQ(couleurNotice(ecran), (std::vector<plat::ui::Couleur>{gris}));
    // No print operation may be current while drawing on screen, as the view's choice of colour
    // would then be tested under the wrong condition.
    EXPECT_TRUE(plat::ui::OperationImpression::Courante() == nullptr);
    plat::ui::OperationImpression op(vue, plat::ui::InfoImpression::PapierDeTest());
    ASSERT_TRUE(op.Execute());
    ASSERT_FALSE(op.Pages().empty());
    EXPECT_EQ(couleurNotice(op.Pages()[0]), (std::vector<plat::ui::Couleur>{plat::ui::Couleur::Noir()}));
    // Without the notice asked for, none on paper either.
    vue.setCopyrightEstAffichay(false);
    // A new operation is made so that its pages are drawn after the notice was turned off, not
    // taken from the first printing.
    plat::ui::OperationImpression sansNotice(vue, plat::ui::InfoImpression::PapierDeTest());
    ASSERT_TRUE(sansNotice.Execute());
    EXPECT_TRUE(couleurNotice(sansNotice.Pages()[0]).empty());
}

// The three pictures of the plate of «chat», compared with the kept ones.
void CompareAvecAttendu(const std::string& svg, const std::string& nom)
{
    const std::string chemin = std::string(ELVORIN_ATTENDUS_PANOREL) + "/" + nom;
    const char* reecris = std::getenv("ELVORIN_REECRIS_ATTENDUS");
    // Only the exact value 1 rewrites the picture. The temporary stream is closed at the end of
    // this statement, so the file is complete when it is opened for reading below. In that run the
    // comparison is made with what was just written.
    if (reecris != nullptr && std::string(reecris) == "1") std::ofstream(chemin, std::ios::binary) << svg;
    std::ifstream f(chemin, std::ios::binary);
    // A failed assertion leaves this helper but not the test that called it, so the remaining
    // pictures are still compared.
    ASSERT_TRUE(f) << chemin;
    std::stringstream attendu;
    attendu << f.rdbuf();
    EXPECT_EQ(svg, attendu.str()) << nom;
}

TEST_F(EcranPanorelTest, LaPlancheDuChatDansSesTroisEtats)
{
    EcranPanorel vue(Rect{0, 0, 640, 440});
    vue.afficherEcran(kPlancheChat, 0);
    vue.setCopyrightEstAffichay(true);
    ContexteDessin c;
    vue.DessineTout(c);
    CompareAvecAttendu(c.EcrisSVG(plat::ui::Taille{640, 440}), "panorel-plaque-etiquettes.svg");
    vue.setModeAffichage(EcranPanorel::kModePoints);
    // The click falls 3 points inside the left edge of sub-image 102's box, so the kept picture
    // shows placed labels beside plain markers.
    vue.MetsDernierClic(Point{vue.BoiteSousImage(102, vue.donneImageRect()).x + 3, 200});
    c.Vide();
    vue.DessineTout(c);
    CompareAvecAttendu(c.EcrisSVG(plat::ui::Taille{640, 440}), "panorel-plaque-points.svg");
    vue.setModeAffichage(EcranPanorel::kModeEtiquettes);
    // The selection comes last, after the return to labelled mode. The notice turned on at the
    // start stays on for all three pictures.
    vue.setEtiquetteSelectionnee(7);
    c.Vide();
    vue.DessineTout(c);
    CompareAvecAttendu(c.EcrisSVG(plat::ui::Taille{640, 440}), "panorel-plaque-bulle.svg");
}

}  // namespace
