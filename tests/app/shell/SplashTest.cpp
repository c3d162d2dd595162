// Tests of the splash panel: its size and place, the three frames, the
// version, the fade-in, the cross-fades and the fade-out counted in ticks
// through a modal driver that records every wait, and the missing picture.

#include "app/shell/Splash.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/runloop/PiloteModal.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Images.h"
#include "tests/app/shell/PaquetTemporaire.h"

namespace {

using plat::ui::ElementAffichage;

// Records each wait (its length in ticks and the panel's alpha then) and
// returns at once.
class PiloteEnregistreur final : public plat::PiloteModal {
public:
    // The alpha is -1 when there is no panel, a value no real panel shows; the last field is the
    // number of elements drawn by then.
    struct Attente {
        long long ticks;
        double alpha;
        size_t elements;
    };
    bool TourneJusqua(plat::Boucle&, const std::function<bool()>& condition, plat::Horloge::duration max) override
    {
        // A tick is a sixtieth of a second, which the clock's own units cannot hold exactly.
        // Rounding to the nearest gives back the whole number; cutting off could turn one tick
        // into zero.
        const auto ticks = std::chrono::round<std::chrono::duration<long long, std::ratio<1, 60>>>(max).count();
        attentes.push_back({ticks, splash && splash->Panneau() ? splash->Panneau()->Alpha() : -1,
                            splash ? splash->Contexte().Liste().size() : 0});
        // The condition is asked once and no time passes, so the length of a fade is checked by
        // its recorded waits and not by a clock.
        return condition();
    }
    std::vector<Attente> attentes;
    const Splash* splash = nullptr;
};

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pictures are forgotten before and after each test; a remembered one would hide that the
        // next test's file has another size or is missing.
        plat::ui::Images::Oublie();
        pilote_ = std::make_shared<PiloteEnregistreur>();
        pilote_->splash = &splash_;
        ancien_ = plat::PiloteModal::Installe(pilote_);
        ancienEcran_ = plat::ui::Fenetre::CadreEcran();
        // A fixed screen size makes the expected position independent of the machine.
        plat::ui::Fenetre::MetsCadreEcran({0, 0, 1440, 900});
        paquet_.Info({{"CFBundleShortVersionString", "4.12"}});
    }
    void TearDown() override
    {
        // The panel is closed before the former driver and screen frame return, and without a
        // fade, so no wait is asked for.
        splash_.Ferme(false);
        plat::PiloteModal::Installe(ancien_);
        plat::ui::Fenetre::MetsCadreEcran(ancienEcran_);
        plat::ui::Images::Oublie();
    }
    // The pointers lead into the splash's own drawing list, so they hold only until something more
    // is drawn.
    std::vector<const ElementAffichage*> Images() const
    {
        std::vector<const ElementAffichage*> v;
        for (const auto& e : splash_.Contexte().Liste()) {
            if (e.genre == ElementAffichage::Image) v.push_back(&e);
        }
        return v;
    }

    PaquetTemporaire paquet_;
    Splash splash_;
    std::shared_ptr<PiloteEnregistreur> pilote_;
    std::shared_ptr<plat::PiloteModal> ancien_;
    plat::ui::Rect ancienEcran_;
};

// The picture holds three frames side by side, so the panel is 1500 / 3 = 500 wide and x is (1440
// - 500) / 2 = 470. The height is not divided.
TEST_F(SplashTest, UnTiersDeLImageCentreALEcran)
{
    paquet_.Ressource("EcranChoc.png", PaquetTemporaire::EntetePNG(1500, 301));
    splash_.Affiche();
    ASSERT_NE(splash_.Panneau(), nullptr);
    const auto cadre = splash_.Panneau()->Cadre();
    EXPECT_EQ(cadre.largeur, 500);
    EXPECT_EQ(cadre.hauteur, 301);
    EXPECT_EQ(cadre.x, 470);
    EXPECT_EQ(cadre.y, 300);  // 299.5 rounded away from zero
    EXPECT_TRUE(splash_.Panneau()->EstVisible());
    EXPECT_EQ(splash_.Panneau()->Alpha(), 1);
}

TEST_F(SplashTest, OuvertureTrancheParTranche)
{
    paquet_.Ressource("EcranChoc.png", PaquetTemporaire::EntetePNG(1500, 300));
    splash_.Affiche();
    const auto& a = pilote_->attentes;
    // Four waits for the fade-in, one for the first frame and five for each of the two others make
    // 15; their ticks are 4 + 2 + 6 + 6 = 18.
    ASSERT_EQ(a.size(), 15u);
    long long total = 0;
    for (const auto& w : a) total += w.ticks;
    EXPECT_EQ(total, 18);
    // The fade-in: four steps of 0.25, one tick each.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a[i].ticks, 1);
        EXPECT_DOUBLE_EQ(a[i].alpha, 0.25 * (i + 1));
    }
    // Frame 1: the picture and the version, two ticks.
    EXPECT_EQ(a[4].ticks, 2);
    EXPECT_EQ(a[4].elements, 2u);
    // Frames 2 and 3: four drawings a tick apart, then two ticks.
    for (int image = 0; image < 2; ++image) {
        // Frame 2 takes waits 5 to 9 and frame 3 waits 10 to 14, the last of each group being the
        // pause.
        for (int pas = 0; pas < 4; ++pas) EXPECT_EQ(a[5 + image * 5 + pas].ticks, 1);
        EXPECT_EQ(a[9 + image * 5].ticks, 2);
    }

    const auto images = Images();
    // Drawings pile up in the list: one for the first frame, then four for each cross-fade.
    ASSERT_EQ(images.size(), 9u);
    EXPECT_EQ(images[0]->rect, (plat::ui::Rect{0, 0, 1500, 300}));
    EXPECT_EQ(images[0]->fraction, 1);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // The whole picture is drawn each time, shifted left by one or two panel widths so that
        // the wanted third falls inside the panel.
        EXPECT_EQ(images[1 + i]->rect.x, i < 4 ? -500 : -1000);
        // The opacity starts again at 0.25 for each frame and ends at 1, when the new frame fully
        // covers the one before.
        EXPECT_DOUBLE_EQ(images[1 + i]->fraction, 0.25 * (i % 4 + 1));
        EXPECT_EQ(images[1 + i]->texte, "EcranChoc");
    }
    const auto& texte = splash_.Contexte().Liste()[1];
    ASSERT_EQ(texte.genre, ElementAffichage::Texte);
    // The bundle's version is 4.12; the panel shows only what follows the dot.
    EXPECT_EQ(texte.texte, "v12");
    EXPECT_EQ(texte.rect.x, 415);
    EXPECT_EQ(texte.rect.y, 44);
    EXPECT_EQ(texte.police.nom, "Lucida Grande");
    EXPECT_EQ(texte.police.taille, 9);
}

// With a fade there is one wait at full opacity, then ten steps of 0.1 down to 0, eleven in all.
// Without one there is no wait, and the panel goes at once.
TEST_F(SplashTest, FermeAvecEtSansFondu)
{
    paquet_.Ressource("EcranChoc.png", PaquetTemporaire::EntetePNG(900, 200));
    splash_.Affiche();
    pilote_->attentes.clear();
    splash_.Ferme(true);
    const auto& a = pilote_->attentes;
    ASSERT_EQ(a.size(), 11u);
    EXPECT_DOUBLE_EQ(a[0].alpha, 1);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(a[i].ticks, 1);
        // A tenth has no exact binary form and errors add up over the steps, hence the tolerance.
        EXPECT_NEAR(a[i].alpha, 1 - 0.1 * i, 1e-9);
    }
    EXPECT_EQ(splash_.Panneau(), nullptr);
    EXPECT_TRUE(plat::ui::Fenetre::FenetresVisibles().empty());

    Splash autre;
    // The recorder must watch the new splash, or its notes would describe the one already closed.
    pilote_->splash = &autre;
    autre.Affiche();
    ASSERT_NE(autre.Panneau(), nullptr);
    pilote_->attentes.clear();
    autre.Ferme(false);
    EXPECT_TRUE(pilote_->attentes.empty());
    EXPECT_EQ(autre.Panneau(), nullptr);
}

// Without a usable picture the splash gives up quietly: no panel, no wait, and closing with a fade
// must cope with there being nothing to fade.
TEST_F(SplashTest, SansImagePasDeSplash)
{
    splash_.Affiche();
    EXPECT_EQ(splash_.Panneau(), nullptr);
    EXPECT_TRUE(pilote_->attentes.empty());
    splash_.Ferme(true);
    EXPECT_TRUE(pilote_->attentes.empty());

    // A file that is no PNG does not decode.
    paquet_.Ressource("EcranChoc.png", "pas une image");
    // The same object is shown again after its first failure, this time with a file that exists
    // but cannot be decoded; the outcome must be the same, with no empty window left on screen.
    splash_.Affiche();
    EXPECT_EQ(splash_.Panneau(), nullptr);
    EXPECT_TRUE(plat::ui::Fenetre::FenetresVisibles().empty());
}

}  // namespace
