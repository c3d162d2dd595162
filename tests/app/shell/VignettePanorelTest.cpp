// Tests of the thumbnail with its rectangle of interest: the conversion of
// the fractions, the 19 animated steps on a fake clock, the growth and the
// clipping of the region, a new picture during the animation, and the veils
// of the button and of the class function.

#include "app/shell/VignettePanorel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/ui/Images.h"
#include "tests/app/shell/PaquetTemporaire.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using namespace std::chrono_literals;
using plat::ui::Rect;

using plat::ui::ElementAffichage;
using plat::ui::OperationComposition;

// The veil holds its black fill; the mask its region (unflipped, with the
// white shadow) and the veil composited source-out; the copy the plate and
// the mask composited source-atop.
void VerifieComposition(const ImageVignette& image)
{
    // A fatal assertion here leaves this helper but not the test that called it, so that test goes
    // on with its next statement. The size checks come before the indexing below for the same
    // reason: a short list ends the helper instead of being read past its end.
    ASSERT_TRUE(image.eclairee);
    ASSERT_NE(image.voile.image, nullptr);
    ASSERT_NE(image.masque, nullptr);
    ASSERT_NE(image.copie, nullptr);
    EXPECT_EQ(image.nom, image.copie->Nom());
    const auto& voile = image.voile.image->Contexte().Liste();
    ASSERT_EQ(voile.size(), 1u);
    EXPECT_EQ(voile[0].couleur, plat::ui::Couleur::Noir(0.25));

    const auto& masque = image.masque->Contexte().Liste();
    ASSERT_EQ(masque.size(), 5u);
    EXPECT_EQ(masque[1].genre, ElementAffichage::MetsOmbre);
    EXPECT_EQ(masque[1].ombre.flou, 4);
    EXPECT_EQ(masque[1].ombre.couleur, plat::ui::Couleur::Blanc());
    EXPECT_EQ(masque[2].genre, ElementAffichage::Remplis);
    EXPECT_DOUBLE_EQ(masque[2].couleur.alpha, image.alphaMasque);
    // Finds the lowest point of the region's path, leaving arc and closing segments out. The mask
    // is drawn with y upwards while the region is given with y downwards, so the lowest point must
    // be height - y - region height: for the region (50, 52, 50, 20) in a picture 100 high, 100 -
    // 52 - 20 = 28.
    double bas = 1e9;
    for (const auto& seg : masque[2].chemin.Segments()) {
        if (seg.genre != plat::ui::SegmentChemin::Arc && seg.genre != plat::ui::SegmentChemin::Ferme)
            bas = std::min(bas, seg.y);
    }
    EXPECT_DOUBLE_EQ(bas, image.taille.hauteur - image.region.y - image.region.hauteur);
    EXPECT_EQ(masque[4].genre, ElementAffichage::Image);
    EXPECT_EQ(masque[4].texte, image.voile.image->Nom());
    EXPECT_EQ(masque[4].operation, OperationComposition::SourceHors);

    const auto& copie = image.copie->Contexte().Liste();
    // Two drawings in this order: the plate must be there first, because source-atop paints the
    // mask just where the destination already has pixels.
    ASSERT_EQ(copie.size(), 2u);
    EXPECT_EQ(copie[0].texte, image.nomPlanche);
    EXPECT_EQ(copie[0].operation, OperationComposition::SourceDessus);
    EXPECT_EQ(copie[1].texte, image.masque->Nom());
    EXPECT_EQ(copie[1].operation, OperationComposition::SourceSurDestination);
}

class VignettePanorelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fake clock replaces the process-wide one before a test body makes its thumbnail, and
        // the clock it replaces is kept for TearDown. A test's local thumbnail is destroyed before
        // TearDown runs, so it cancels its step while the fake clock is still installed.
        horloge_ = std::make_shared<testui::MinuteurFactice>();
        ancien_ = plat::ui::Minuteur::Installe(horloge_);
    }
    void TearDown() override { plat::ui::Minuteur::Installe(ancien_); }

    static std::string Png(int l, int h) { return PaquetTemporaire::EntetePNG(l, h); }

    std::shared_ptr<testui::MinuteurFactice> horloge_;
    std::shared_ptr<plat::ui::Minuteur> ancien_;
};

TEST_F(VignettePanorelTest, UneImageSansEclairage)
{
    VignettePanorel v(Rect{0, 0, 200, 100});
    v.SetImageAvecDonnees(Png(200, 100));
    EXPECT_EQ(v.Image().taille, (plat::ui::Taille{200, 100}));
    EXPECT_FALSE(v.ImageAffichee().eclairee);
    EXPECT_EQ(v.ImageAffichee().nom, v.Image().nom);
    plat::ui::ContexteDessin c;
    v.Dessine(c, {});
    ASSERT_EQ(c.Liste().size(), 1u);
    EXPECT_EQ(c.Liste()[0].texte, v.Image().nom);

    // Data that is no picture leaves the button without one.
    v.SetImageAvecDonnees("pas une image");
    // The failed load clears the picture set earlier. The rectangle that follows then has nothing
    // to light, and no step may be left waiting on the clock.
    EXPECT_TRUE(v.Image().nom.empty());
    v.SetRectInteret(Rect{0.1, 0.1, 0.5, 0.5});
    EXPECT_FALSE(v.ImageAffichee().eclairee);
    EXPECT_EQ(horloge_->EnAttente(), 0u);
}

TEST_F(VignettePanorelTest, UnRectangleVideLaisseLImageTelleQuelle)
{
    VignettePanorel v;
    v.SetImageAvecDonnees(Png(200, 100));
    // One case has no width and the other no height; either is enough to leave the picture unlit,
    // with no veil made and no timer started.
    for (const Rect& f : {Rect{0.2, 0.2, 0, 0.5}, Rect{0.2, 0.2, 0.5, 0}}) {
        v.SetRectInteret(f);
        EXPECT_FALSE(v.ImageAffichee().eclairee);
        EXPECT_FALSE(v.AUnVoile());
        EXPECT_EQ(horloge_->EnAttente(), 0u);
    }
    const auto image = VignettePanorel::DonneImageAvecDonnees(Png(200, 100), Rect{0.2, 0.2, 0, 0.5});
    EXPECT_FALSE(image.eclairee);
    EXPECT_EQ(image.taille.largeur, 200);
}

TEST_F(VignettePanorelTest, DixNeufPasDeLAnimation)
{
    VignettePanorel v;
    v.SetImageAvecDonnees(Png(200, 100));
    // In a picture of 200 by 100 the fractions give (0.25 * 200, 0.5 * 100, 0.25 * 200, 0.2 * 100)
    // = (50, 50, 50, 20), and the move by 2 makes y 52. Growing by 4 on each side then gives (46,
    // 48, 58, 28).
    v.SetRectInteret(Rect{0.25, 0.5, 0.25, 0.2});
    // The first step uses the rectangle of the fractions, y moved down by 2.
    EXPECT_EQ(v.ImageAffichee().region, (Rect{50, 52, 50, 20}));
    EXPECT_NEAR(v.ImageAffichee().alphaMasque, 0.10, 1e-9);
    // The later ones the rectangle grown by 4.
    EXPECT_EQ(v.RectInteret(), (Rect{46, 48, 58, 28}));
    EXPECT_TRUE(v.AUnVoile());
    EXPECT_EQ(v.ImageAffichee().voile.rayon, 8);
    EXPECT_EQ(v.ImageAffichee().voile.alpha, 0.25);
    EXPECT_EQ(v.ImageAffichee().rayonMasque, 4);
    EXPECT_EQ(v.ImageAffichee().flouMasque, 4);
    VerifieComposition(v.ImageAffichee());

    // Counting starts at 1 because SetRectInteret has already drawn the first step. Step n has
    // alpha 0.05 * (n + 1): 0.10 for the first, 1 for the nineteenth.
    int pas = 1;
    while (v.EstAnime()) {
        horloge_->Avance(VignettePanorel::kIntervalle);
        // The last tick ends the animation without drawing a step. Without this exit it would be
        // counted as a twentieth, with an expected alpha of 1.05.
        if (!v.EstAnime()) break;
        ++pas;
        EXPECT_NEAR(v.ImageAffichee().alphaMasque, 0.05 * (pas + 1), 1e-9);
        EXPECT_EQ(v.ImageAffichee().region, (Rect{46, 48, 58, 28}));
        // Bounds the loop, so an animation that does not stop fails the test instead of hanging
        // it.
        ASSERT_LE(pas, 30);
    }
    EXPECT_EQ(pas, VignettePanorel::kPasAnimation);
    VerifieComposition(v.ImageAffichee());
    plat::ui::ContexteDessin c;
    v.Dessine(c, {});
    ASSERT_EQ(c.Liste().size(), 1u);
    EXPECT_EQ(c.Liste()[0].texte, v.ImageAffichee().copie->Nom());
    EXPECT_NEAR(v.ImageAffichee().alphaMasque, 1, 1e-9);
    // Eighteen intervals lead from step 1 to step 19, and one more is spent on the tick that ends
    // the animation.
    EXPECT_EQ(horloge_->Maintenant(), 19 * VignettePanorel::kIntervalle);
}

TEST_F(VignettePanorelTest, UnRectangleAuBordEstCoupeADeuxPoints)
{
    // The region is clipped to the picture less 2 points on each side, so x runs from 2 to 198 and
    // y from 2 to 98. In the second case (100, 52, 100, 50) grows to (96, 48, 108, 58); its right
    // edge 204 is cut to 198 and its bottom 106 to 98, which leaves 102 by 50.
    const struct {
        Rect fractions;
        Rect attendu;
    } cas[] = {
        {Rect{0, 0, 0.5, 0.5}, Rect{2, 2, 102, 54}},                   // (0, 2, 100, 50) grown: (-4, -2, 108, 58)
        {Rect{0.5, 0.5, 0.5, 0.5}, Rect{96, 48, 102, 50}},             // to the bottom right corner
        {Rect{0.125, 0.125, 0.125, 0.125}, Rect{21, 10.5, 33, 20.5}},  // inside: grown only
    };
    for (const auto& c : cas) {
        VignettePanorel v;
        v.SetImageAvecDonnees(Png(200, 100));
        v.SetRectInteret(c.fractions);
        EXPECT_EQ(v.RectInteret(), c.attendu);
        const auto image = VignettePanorel::DonneImageAvecDonnees(Png(200, 100), c.fractions);
        EXPECT_EQ(image.region, c.attendu);
    }
}

TEST_F(VignettePanorelTest, UneNouvelleImageArreteLAnimation)
{
    VignettePanorel v;
    v.SetImageAvecDonnees(Png(200, 100));
    v.SetRectInteret(Rect{0.25, 0.25, 0.5, 0.5});
    // Stops in the middle of the animation, with a step still pending, so the new picture has
    // something to cancel.
    horloge_->Avance(5 * VignettePanorel::kIntervalle);
    ASSERT_TRUE(v.EstAnime());
    v.SetImageAvecDonnees(Png(300, 150));
    EXPECT_FALSE(v.EstAnime());
    EXPECT_EQ(horloge_->EnAttente(), 0u);
    EXPECT_FALSE(v.ImageAffichee().eclairee);
    EXPECT_EQ(v.ImageAffichee().taille.largeur, 300);
    // Goes well past the time of the cancelled step: a timer that survived would light the new
    // picture with the old region.
    horloge_->Avance(1s);
    EXPECT_FALSE(v.ImageAffichee().eclairee);
    // The veil made for the first picture is kept.
    v.SetRectInteret(Rect{0.25, 0.25, 0.5, 0.5});
    EXPECT_EQ(v.ImageAffichee().voile.taille.largeur, 200);
}

TEST_F(VignettePanorelTest, LaFonctionDeClasseEclaireEnUneFoisSousUnVoileCarre)
{
    const auto image = VignettePanorel::DonneImageAvecDonnees(Png(200, 100), Rect{0.25, 0.5, 0.25, 0.2});
    EXPECT_TRUE(image.eclairee);
    // The class function has no animation: it goes straight to full alpha and to the grown region,
    // skipping the ungrown rectangle of the first step, and leaves nothing on the clock.
    EXPECT_EQ(image.alphaMasque, 1);
    EXPECT_EQ(image.region, (Rect{46, 48, 58, 28}));
    EXPECT_EQ(image.voile.rayon, 0);
    EXPECT_EQ(image.voile.taille, (plat::ui::Taille{200, 100}));
    VerifieComposition(image);
    // Square corners: four lines, no arc.
    for (const auto& s : image.voile.chemin.Segments()) EXPECT_NE(s.genre, plat::ui::SegmentChemin::Arc);
    EXPECT_EQ(horloge_->EnAttente(), 0u);

    VignettePanorel v;
    v.SetImageAvecDonnees(Png(200, 100));
    v.SetRectInteret(Rect{0.25, 0.5, 0.25, 0.2});
    // The same fractions through an object give a veil with rounded corners, of which a single arc
    // is proof enough.
    bool arrondi = false;
    for (const auto& s : v.ImageAffichee().voile.chemin.Segments())
        arrondi = arrondi || s.genre == plat::ui::SegmentChemin::Arc;
    EXPECT_TRUE(arrondi);
}

TEST_F(VignettePanorelTest, LaDestructionAnnuleLePasEnAttente)
{
    {
        // The inner block destroys the thumbnail while its next step is waiting. Advancing the
        // clock afterwards would run a callback on a dead object if the destructor had not
        // cancelled it.
        VignettePanorel v;
        v.SetImageAvecDonnees(Png(200, 100));
        v.SetRectInteret(Rect{0.25, 0.25, 0.5, 0.5});
        EXPECT_EQ(horloge_->EnAttente(), 1u);
    }
    EXPECT_EQ(horloge_->EnAttente(), 0u);
    horloge_->Avance(1s);
}

}  // namespace
