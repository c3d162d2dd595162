// Tests of the image buttons, the recessed buttons and the coloured
// checkbox.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/QCBoutonImage.h"
#include "controls/QCBoutonTroisImages.h"
#include "controls/QCCheckboxColoray.h"
#include "controls/QCPopUpButton.h"
#include "controls/QCRecessedButton.h"
#include "platform/foundation/Paquet.h"
#include "platform/foundation/PaquetsCharges.h"
#include "platform/ui/Images.h"
#include "tests/controls/PNGDeTest.h"

namespace {

namespace fs = std::filesystem;
using plat::ui::ContexteDessin;
using plat::ui::Couleur;
using plat::ui::ElementAffichage;
using plat::ui::EtatControle;
using plat::ui::OperationComposition;
using plat::ui::Rect;

// The images a context drew: name, rectangle, fraction.
struct ImageDessinee {
    // A small copy of one image step. It hides the library's type of the same name inside this
    // namespace, which is why the tests write plat::ui::ImageDessinee for the real one.
    std::string nom;
    Rect rect;
    double fraction;
    OperationComposition operation;
};

// Keeps the image steps in drawing order and drops fills and text. The values are copied, so the
// result may be taken from a temporary context, as most tests do with Images(Dessin(b)).
std::vector<ImageDessinee> Images(const ContexteDessin& c)
{
    std::vector<ImageDessinee> v;
    for (const auto& e : c.Liste()) {
        if (e.genre == ElementAffichage::Image) v.push_back({e.texte, e.rect, e.fraction, e.operation});
    }
    return v;
}

std::vector<std::string> Noms(const ContexteDessin& c)
{
    std::vector<std::string> v;
    for (const auto& i : Images(c)) v.push_back(i.nom);
    return v;
}

// A bundle of the test's own images (PNG headers of the sizes), loaded as a
// plug-in bundle.
class BoutonsTest : public ::testing::Test {
protected:
    // The images are written first, then the bundle is registered, and the image cache is emptied
    // last, so that a lookup cannot return something remembered from an earlier test.
    void SetUp() override
    {
        racine_ = fs::temp_directory_path() / ("controles-boutons-" + std::to_string(::getpid()));
        // Removes what an interrupted run with the same process number may have left.
        fs::remove_all(racine_);
        Ecris("normal", 10, 10);
        Ecris("autre", 12, 8);
        Ecris("enfonce", 10, 10);
        Ecris("gauche", 10, 20);
        Ecris("centre", 4, 10);
        Ecris("droite", 12, 20);
        plat::PaquetsCharges::Oublie();
        plat::PaquetsCharges::AjoutePaquet(racine_.string());
        plat::ui::Images::Oublie();
    }
    // The shared lists forget the bundle before its folder is deleted, so they do not go on
    // pointing to missing files.
    void TearDown() override
    {
        plat::PaquetsCharges::Oublie();
        plat::ui::Images::Oublie();
        fs::remove_all(racine_);
    }
    void Ecris(const std::string& nom, uint32_t largeur, uint32_t hauteur)
    {
        testcontroles::EcrisPNG(racine_ / "Resources" / (nom + ".png"), largeur, hauteur);
    }
    // Draws the whole view into a new context, so each call shows the current state alone. Some
    // images are made while drawing, and tests that read them call this first.
    static ContexteDessin Dessin(plat::ui::Vue& v)
    {
        ContexteDessin c;
        v.Dessine(c, v.Limites());
        return c;
    }
    fs::path racine_;
};

// Without images of their own, the pressed state shows the normal image and the disabled state
// shows a generated one. That one has the normal image's size and name plus a suffix, and holds
// the normal image drawn at a fraction of 0.5.
TEST_F(BoutonsTest, SeuleLImageNormaleServeAuxTroisEtats)
{
    QCBoutonImage b(Rect{0, 0, 40, 30});
    b.setNomImageEtatNormal("normal");
    auto images = Images(Dessin(b));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].nom, "normal");
    // Drawn whole, scaled to the bounds.
    EXPECT_EQ(images[0].rect, (Rect{0, 0, 40, 30}));
    EXPECT_EQ(images[0].fraction, 1.0);

    b.MetsSurligne(true);
    EXPECT_EQ(Noms(Dessin(b)), std::vector<std::string>{"normal"});
    b.MetsSurligne(false);

    b.MetsActif(false);
    EXPECT_EQ(Noms(Dessin(b)), std::vector<std::string>{"normal-desactivay"});
    const plat::ui::ImageDessinee* generee = b.images().imageGeneree();
    ASSERT_NE(generee, nullptr);
    EXPECT_EQ(generee->Taille(), (plat::ui::Taille{10, 10}));
    images = Images(generee->Contexte());
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].nom, "normal");
    EXPECT_EQ(images[0].rect, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(images[0].fraction, 0.5);
}

TEST_F(BoutonsTest, ImageEnfonceeEtNomsChanges)
{
    QCBoutonImage b(Rect{0, 0, 20, 20});
    b.setNomImageEtatNormal("normal");
    b.setNomImageEtatEnfoncay("enfonce");
    b.MetsSurligne(true);
    EXPECT_EQ(Noms(Dessin(b)), std::vector<std::string>{"enfonce"});
    b.MetsSurligne(false);
    // The disabled image is made from the normal image, loaded for it.
    b.MetsActif(false);
    // The generated image does not exist until the disabled button is drawn, so this call is
    // needed though its result is dropped.
    Dessin(b);
    const auto* generee = b.images().imageGeneree();
    ASSERT_NE(generee, nullptr);
    // The same name: the images stay.
    b.setNomImageEtatNormal(std::string("normal"));
    // The names are compared by content: a separate string with the same text must not discard the
    // generated image.
    EXPECT_EQ(b.images().imageGeneree(), generee);
    // Another normal name: made again from the new image.
    b.setNomImageEtatNormal("autre");
    // A different name drops the generated image at once, and the next drawing makes a new one.
    // The sizes differ, 10 by 10 against 12 by 8, so a stale image would show. The old pointer is
    // not read after this.
    EXPECT_EQ(b.images().imageGeneree(), nullptr);
    EXPECT_EQ(Noms(Dessin(b)), std::vector<std::string>{"autre-desactivay"});
    EXPECT_EQ(b.images().imageGeneree()->Taille(), (plat::ui::Taille{12, 8}));
    EXPECT_EQ(Images(b.images().imageGeneree()->Contexte())[0].nom, "autre");
    // A named disabled image wins over the generated one.
    b.setNomImageEtatDesactivay("enfonce");
    EXPECT_EQ(Noms(Dessin(b)), std::vector<std::string>{"enfonce"});
}

// A name that leads to no file leaves the normal image empty, and the button then draws the
// library's own 24 by 24 image, scaled to its bounds.
TEST_F(BoutonsTest, SansImageLImageDeSecoursDeLaBibliotheque)
{
    QCBoutonImage b(Rect{0, 0, 30, 30});
    b.setNomImageEtatNormal("introuvable");
    const auto images = Images(Dessin(b));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].nom, "QCBoutonImage");
    EXPECT_EQ(images[0].rect, (Rect{0, 0, 30, 30}));
    EXPECT_EQ(plat::ui::Images::Taille("QCBoutonImage"), (plat::ui::Taille{24, 24}));
    EXPECT_FALSE(b.imageEtatNormal().has_value());
}

// The archive holds names, not pictures. A decoded button finds its image again when it draws, and
// a name that was never set is read back as an empty string.
TEST_F(BoutonsTest, ArchiveLesNomsEtRechargeAuDessin)
{
    QCBoutonImage b;
    b.setNomImageEtatNormal("normal");
    b.setNomImageEtatEnfoncay("enfonce");
    plat::ArchiveCles a;
    b.encodeWithCoder(a);
    EXPECT_EQ(a.LisChaine("imageEtatNormal"), "normal");
    EXPECT_EQ(a.LisChaine("imageEtatEnfoncay"), "enfonce");
    EXPECT_EQ(a.LisChaine("imageEtatDesactivay"), "");
    QCBoutonImage copie(Rect{0, 0, 10, 10});
    // Goes through the serialised bytes, so the test covers the written form and not just the
    // archive in memory.
    copie.initWithCoder(*plat::ArchiveCles::DepuisDonnees(a.EnDonnees()));
    EXPECT_EQ(copie.nomImageEtatNormal(), "normal");
    EXPECT_EQ(copie.nomImageEtatEnfoncay(), "enfonce");
    EXPECT_EQ(Noms(Dessin(copie)), std::vector<std::string>{"normal"});

    QCBoutonTroisImages trois;
    // One name is set per state, each on a different side, so a key written for the wrong state or
    // side would be noticed.
    trois.setNomImageEtatNormalGauche("gauche");
    trois.setNomImageEtatEnfoncayDroite("droite");
    trois.setNomImageEtatDesactivayCentre("centre");
    plat::ArchiveCles a3;
    trois.encodeWithCoder(a3);
    EXPECT_EQ(a3.LisChaine("imageEtatNormalGauche"), "gauche");
    EXPECT_EQ(a3.LisChaine("imageEtatEnfoncayDroite"), "droite");
    EXPECT_EQ(a3.LisChaine("imageEtatDesactivayCentre"), "centre");
    QCBoutonTroisImages copie3;
    copie3.initWithCoder(a3);
    EXPECT_EQ(copie3.nomImageEtatNormalGauche(), "gauche");
    EXPECT_EQ(copie3.nomImageEtatEnfoncayDroite(), "droite");
    EXPECT_EQ(copie3.nomImageEtatDesactivayCentre(), "centre");
}

// The caps keep their own size and the centre fills what is left: the right cap starts at 100 - 12
// = 88, and the centre covers 100 - 10 - 12 = 78 points from x 10. It is stretched in width only
// and keeps its height of 10. The steps come as left, right, centre, then the title.
TEST_F(BoutonsTest, TroisImagesCentreEtireEtTitreCoupe)
{
    QCBoutonTroisImages b(Rect{0, 0, 100, 20});
    b.setNomImageEtatNormalGauche("gauche");
    b.setNomImageEtatNormalCentre("centre");
    b.setNomImageEtatNormalDroite("droite");
    b.MetsTitre("Suivant");
    const ContexteDessin c = Dessin(b);
    const auto images = Images(c);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].rect, (Rect{0, 0, 10, 20}));
    EXPECT_EQ(images[1].rect, (Rect{88, 0, 12, 20}));
    EXPECT_EQ(images[2].rect, (Rect{10, 0, 78, 10}));
    const ElementAffichage& titre = c.Liste().back();
    ASSERT_EQ(titre.genre, ElementAffichage::Texte);
    // 13 points high in lines of 16.25: centred on the 10-point centre
    // image and clipped to it.
    EXPECT_EQ(titre.rect, (Rect{10, (10 - 16.25) / 2, 78, 10}));

    // Missing images draw nothing and count as size zero.
    QCBoutonTroisImages vide(Rect{0, 0, 50, 20});
    vide.setNomImageEtatNormalCentre("centre");
    const auto seules = Images(Dessin(vide));
    ASSERT_EQ(seules.size(), 1u);
    // Both caps count as 0 wide, so the centre covers the full 50 points.
    EXPECT_EQ(seules[0].rect, (Rect{0, 0, 50, 10}));
}

// Off and without the mouse, the button draws no bevel. The mouse brings the hover images, and
// switching on brings the pressed ones, which remain after the mouse has left because they follow
// the state.
TEST_F(BoutonsTest, BoutonEnCreuxGardeSonBiseauEnfonceQuandIlEstAllume)
{
    QCRecessedButton b(Rect{0, 0, 60, 24});
    EXPECT_EQ(b.typeBouton(), 1);
    EXPECT_EQ(b.styleBiseau(), 13);
    EXPECT_TRUE(b.bordureSeulementSousLaSouris());
    EXPECT_EQ(b.Etat(), EtatControle::Eteint);
    EXPECT_TRUE(Images(Dessin(b)).empty());

    b.mouseEntered();
    EXPECT_EQ(Noms(Dessin(b)),
              (std::vector<std::string>{"bouton-survole-gauche", "bouton-survole-droit", "bouton-survole-centre"}));
    b.Clique();  // push on
    EXPECT_EQ(b.Etat(), EtatControle::Allume);
    b.mouseExited();
    const auto images = Images(Dessin(b));
    EXPECT_EQ(Noms(Dessin(b)),
              (std::vector<std::string>{"bouton-enfonce-gauche", "bouton-enfonce-droit", "bouton-enfonce-centre"}));
    // Caps of 8 points, 18 high, centred in 24: the middle over 44 points
    // from x = 8.
    ASSERT_EQ(images.size(), 3u);
    // The vertical position is (24 - 18) / 2 = 3, and the right cap starts at 60 - 8 = 52.
    EXPECT_EQ(images[0].rect, (Rect{0, 3, 8, 18}));
    EXPECT_EQ(images[1].rect, (Rect{52, 3, 8, 18}));
    EXPECT_EQ(images[2].rect, (Rect{8, 3, 44, 18}));
    b.Clique();  // push off
    EXPECT_TRUE(Images(Dessin(b)).empty());
}

// A copied cell must not depend on the one it came from. Each order of destruction is tried, and
// the survivor must still have its images with their names and sizes.
TEST_F(BoutonsTest, CelluleCopieeEtOriginaleDetruitesDansLOrdreQuOnVeut)
{
    for (bool originaleDAbord : {true, false}) {
        auto originale = std::make_unique<QCRecessedButtonCell>();
        auto copie = std::make_unique<QCRecessedButtonCell>(*originale);
        // These are references to the two owners, so the reset below destroys the chosen cell
        // itself, and the loop covers both orders with the same code.
        auto& premiere = originaleDAbord ? originale : copie;
        auto& seconde = originaleDAbord ? copie : originale;
        premiere.reset();
        ASSERT_TRUE(seconde->imagesEnfonce().milieu.has_value());
        EXPECT_EQ(seconde->imagesEnfonce().milieu->nom, "bouton-enfonce-centre");
        EXPECT_EQ(seconde->imagesSurvol().gauche->taille, (plat::ui::Taille{8, 18}));
        seconde.reset();
    }
    QCPopUpButtonCell cellule;
    cellule.mouseEntered();
    // The copy also takes over that the mouse is inside, so a cell copied during hovering goes on
    // looking hovered.
    QCPopUpButtonCell copie(cellule);
    EXPECT_TRUE(copie.sourisEstALInterieur());
    EXPECT_TRUE(copie.imagesEnfonce().droite.has_value());
}

TEST_F(BoutonsTest, MenuEnCreuxSansBiseauAvantQueLaSourisEntre)
{
    QCPopUpButton b(Rect{0, 0, 80, 20});
    b.MetsTitre("Tous");
    EXPECT_EQ(b.styleBiseau(), 13);
    EXPECT_EQ(b.bordPrefere(), 3);
    EXPECT_EQ(b.cell().positionFleche(), 2);
    EXPECT_TRUE(Images(Dessin(b)).empty());
    b.mouseEntered();
    // Hovering shows the pressed images here, whereas the recessed button has separate hover
    // images.
    EXPECT_EQ(Noms(Dessin(b)),
              (std::vector<std::string>{"bouton-enfonce-gauche", "bouton-enfonce-droit", "bouton-enfonce-centre"}));
    b.mouseExited();
    const ContexteDessin c = Dessin(b);
    EXPECT_TRUE(Images(c).empty());
    // The title is drawn with or without the bevel, as the last step.
    EXPECT_EQ(c.Liste().back().texte, "Tous");
}

// The alpha of the given colour is not kept: 0.5 is read back as 1 when the box is active and as
// 0.3 when it is not.
TEST_F(BoutonsTest, CaseColoreeOpaqueEtPaleQuandInactive)
{
    QCCheckboxColoray caseC(Rect{0, 0, 100, 18});
    EXPECT_FALSE(caseC.couleur().has_value());
    caseC.setCouleur(Couleur{1, 0, 0, 0.5});
    EXPECT_EQ(caseC.couleur(), (Couleur{1, 0, 0, 1}));
    caseC.MetsActif(false);
    EXPECT_EQ(caseC.couleur(), (Couleur{1, 0, 0, 0.3}));
    // The checkbox image is composed during drawing, so it has to be drawn before its steps are
    // read.
    Dessin(caseC);
    const auto& etapes = caseC.image()->Contexte().Liste();
    ASSERT_FALSE(etapes.empty());
    EXPECT_EQ(etapes[0].genre, ElementAffichage::Remplis);
    EXPECT_EQ(etapes[0].couleur, (Couleur{1, 0, 0, 0.3}));

    plat::ArchiveCles a;
    caseC.encodeWithCoder(a);
    // The box is still inactive here, yet the opaque colour is archived. The pale version depends
    // on the state and does not reach the archive, so a decoded active box starts at full
    // strength.
    EXPECT_EQ(a.LisCouleur("checkbox-couleur"), (plat::CouleurArchivee{1, 0, 0, 1}));
    QCCheckboxColoray copie;
    copie.initWithCoder(a);
    EXPECT_EQ(copie.couleur(), (Couleur{1, 0, 0, 1}));
}

// The box is composed in an image of its own: a fill in the chosen colour, the silhouette that
// cuts it out, the box at 0.8, a check or dash according to the state, the highlight when pressed,
// and the shadow last. Off adds no mark.
TEST_F(BoutonsTest, CaseColoreeLesSeptEtapesSelonLEtat)
{
    struct Cas {
        EtatControle etat;
        bool surligne;
        std::vector<std::string> images;
    };
    const Cas cas[] = {
        {EtatControle::Eteint, false, {"checkbox-shape", "checkbox-N", "checkbox-shadow"}},
        {EtatControle::Allume, false, {"checkbox-shape", "checkbox-N", "checkbox-check", "checkbox-shadow"}},
        {EtatControle::Mixte, false, {"checkbox-shape", "checkbox-N", "checkbox-dash", "checkbox-shadow"}},
        {EtatControle::Allume,
         true,
         {"checkbox-shape", "checkbox-N", "checkbox-check", "checkbox-HL", "checkbox-shadow"}},
    };
    for (const auto& c : cas) {
        QCCheckboxColoray caseC(Rect{0, 0, 120, 20});
        caseC.setCouleur(Couleur{0, 0.5, 0, 1});
        caseC.MetsTitre("Accords");
        caseC.MetsEtat(c.etat);
        caseC.MetsSurligne(c.surligne);
        const ContexteDessin dessin = Dessin(caseC);
        const auto* image = caseC.image();
        ASSERT_NE(image, nullptr);
        // The parts start at 2 on both axes and the silhouette is 14 wide, which leaves the same
        // margin on the far side: 2 + 14 + 2 = 18.
        EXPECT_EQ(image->Taille(), (plat::ui::Taille{18, 18}));
        const auto& etapes = image->Contexte().Liste();
        ASSERT_EQ(etapes[0].genre, ElementAffichage::Remplis);
        EXPECT_EQ(Noms(image->Contexte()), c.images);
        for (const auto& i : Images(image->Contexte())) {
            EXPECT_EQ(i.rect.x, 2);
            EXPECT_EQ(i.rect.y, 2);
            if (i.nom == "checkbox-shape") {
                // This operation keeps what is already drawn only where the silhouette is opaque.
                // It must come straight after the fill: later it would also cut the box and its
                // mark, and drawn directly into the view it would cut the background.
                EXPECT_EQ(i.operation, OperationComposition::DestinationDedans);
            }
            if (i.nom == "checkbox-N") {
                EXPECT_EQ(i.fraction, 0.8);
            }
            if (i.nom == "checkbox-HL") {
                EXPECT_EQ(i.operation, OperationComposition::PlusFonce);
                EXPECT_EQ(i.fraction, 0.4);
            }
        }
        // The tinted area is the silhouette's.
        EXPECT_EQ(etapes[0].chemin.Segments()[2].x, 2 + 14);
        // The cell draws the image then its title.
        const auto dessinees = Images(dessin);
        // The view receives the finished composition as one image; the separate parts must not
        // appear in its own drawing.
        ASSERT_EQ(dessinees.size(), 1u);
        EXPECT_EQ(dessinees[0].nom, image->Nom());
        // Placed at the left edge and centred in height: (20 - 18) / 2 = 1.
        EXPECT_EQ(dessinees[0].rect, (Rect{0, 1, 18, 18}));
        EXPECT_EQ(dessin.Liste().back().texte, "Accords");
    }
}

}  // namespace
