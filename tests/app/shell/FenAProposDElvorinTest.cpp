// Tests of the about box: the three views, the version button's three forms
// and their missing keys, the credits scrolling forever on a fake clock and
// their pause and resumption by the mouse and the wheel, moving the window
// by its background, the Close and Print commands and the link's cursor.

#include "app/shell/FenAProposDElvorin.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/shell/BoutonLien.h"
#include "app/shell/FenTransparente.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementMenu.h"
#include "platform/web/VueWeb.h"
#include "tests/app/shell/PaquetTemporaire.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using namespace std::chrono_literals;

class FenAProposDElvorinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fake clock, screen frame and URL opener replace process-wide ones, so each previous
        // value is kept for TearDown. They are installed before a test can ask for the shared box.
        horloge_ = std::make_shared<testui::MinuteurFactice>();
        ancien_ = plat::ui::Minuteur::Installe(horloge_);
        ancienEcran_ = plat::ui::Fenetre::CadreEcran();
        plat::ui::Fenetre::MetsCadreEcran({0, 0, 1440, 900});
        ancienOuvreur_ = plat::MetsOuvreurURL([this](const std::string& url) {
            ouvertes_.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        // The shared box goes first, while the fakes are still in place. The opener must also be
        // put back here because its lambda captures this fixture.
        FenAProposDElvorin::OubliePartagee();
        plat::MetsOuvreurURL(ancienOuvreur_);
        plat::ui::Fenetre::MetsCadreEcran(ancienEcran_);
        plat::ui::Minuteur::Installe(ancien_);
    }
    // Tests that need bundle keys or a resource put them in paquet_ before the first call, so that
    // the box is built with them present.
    FenAProposDElvorin& Boite()
    {
        auto& b = FenAProposDElvorin::DonneFenPartagee();
        EXPECT_NE(b.Fenetre(), nullptr);
        return b;
    }
    static void Choisis(FenAProposDElvorin& b, int segment)
    {
        // Setting the value only picks the segment; the click that follows runs the action, which
        // then finds the new value.
        b.BoutonVue()->MetsValeur(segment);
        b.BoutonVue()->Clique();
    }

    PaquetTemporaire paquet_;
    std::shared_ptr<testui::MinuteurFactice> horloge_;
    std::shared_ptr<plat::ui::Minuteur> ancien_;
    plat::ui::Rect ancienEcran_;
    plat::OuvreurURL ancienOuvreur_;
    std::vector<std::string> ouvertes_;
};

TEST_F(FenAProposDElvorinTest, LeBoutonDeVersionParcourtSesTroisFormes)
{
    paquet_.Info({{"CFBundleShortVersionString", "4.12"},
                  {"CFBundleVersion", "4120.7"},
                  {"ca.quorel.elvorin.version_de_sortie", "231"},
                  {"NSHumanReadableCopyright", "© 2026, Quorel inc."}});
    auto& b = Boite();
    EXPECT_EQ(&b, &FenAProposDElvorin::DonneFenPartagee());
    // The title is compared before each click, so the first entry is the initial form and the
    // fourth proves that the cycle wraps. Of version 4.12, only the 12 after the dot is shown.
    const char* attendus[] = {"v12", "#231", "4120.7", "v12"};
    for (const char* attendu : attendus) {
        EXPECT_EQ(b.BoutonVersion()->Titre(), attendu);
        b.BoutonVersion()->Clique();
    }
    // The sign and the year are dropped: "© 2026, Quorel inc." leaves "Quorel inc.".
    EXPECT_EQ(b.Copyright()->Titre(), "Quorel inc.");
}

TEST_F(FenAProposDElvorinTest, ClesManquantes)
{
    paquet_.Info({{"CFBundleShortVersionString", "4.12"}});
    auto& b = Boite();
    b.CliqueVersion();
    // A missing key is shown as a dash, and the second form keeps its "#" prefix in front of it.
    EXPECT_EQ(b.BoutonVersion()->Titre(), "#-");
    b.CliqueVersion();
    EXPECT_EQ(b.BoutonVersion()->Titre(), "-");
}

TEST_F(FenAProposDElvorinTest, LesTroisVues)
{
    auto& b = Boite();
    // The site text and its link form one view, so they are shown and hidden together.
    EXPECT_FALSE(b.InfosSite()->EstCachee());
    EXPECT_FALSE(b.BoutonInfosSite()->EstCachee());
    EXPECT_TRUE(b.Coordonnees()->EstCachee());
    EXPECT_TRUE(b.WebViewGenerique()->EstCachee());

    Choisis(b, 1);
    EXPECT_TRUE(b.InfosSite()->EstCachee());
    EXPECT_TRUE(b.BoutonInfosSite()->EstCachee());
    EXPECT_FALSE(b.Coordonnees()->EstCachee());
    EXPECT_TRUE(b.WebViewGenerique()->EstCachee());

    Choisis(b, 2);
    EXPECT_TRUE(b.Coordonnees()->EstCachee());
    EXPECT_FALSE(b.WebViewGenerique()->EstCachee());
    EXPECT_TRUE(b.GeneriqueEnCours());

    // Back to the web-site information: the credits stop.
    Choisis(b, 0);
    EXPECT_FALSE(b.GeneriqueEnCours());
    // Stopping must also cancel the scheduled step, or it would still fire on a later advance of
    // the clock.
    EXPECT_EQ(horloge_->EnAttente(), 0u);
    EXPECT_FALSE(b.InfosSite()->EstCachee());

    // Another segment number does nothing.
    Choisis(b, 7);
    EXPECT_FALSE(b.InfosSite()->EstCachee());
}

TEST_F(FenAProposDElvorinTest, LeGeneriqueDefileSansFin)
{
    auto& b = Boite();
    const double h = b.WebViewGenerique()->Cadre().hauteur;
    b.MetsHauteurDocumentGenerique(300);
    Choisis(b, 2);
    // A negative offset puts the top of the text below the top of the view. With a height of 300,
    // h / 3 - h is -200, so the first line starts a third of the way up from the bottom.
    EXPECT_DOUBLE_EQ(b.DefilementGenerique(), h / 3 - h);
    // 40 points a second.
    horloge_->Avance(1s);
    EXPECT_NEAR(b.DefilementGenerique(), h / 3 - h + 40, 1e-6);
    // The last line leaves the top: the text comes again from below.
    double precedent = b.DefilementGenerique();
    bool reparti = false;
    // The bound of 2000 steps ends the test if the offset never drops back. Until it does,
    // precedent follows the offset, and so ends as the last one before the restart.
    for (int i = 0; i < 2000 && !reparti; ++i) {
        horloge_->Avance(FenAProposDElvorin::kIntervalleGenerique);
        reparti = b.DefilementGenerique() < precedent;
        if (!reparti) precedent = b.DefilementGenerique();
    }
    ASSERT_TRUE(reparti);
    // The restart may come only once the whole 300-point text has gone by, so the last offset must
    // be within a point of 300.
    EXPECT_GT(precedent, 300 - 1);
    // Later passes begin at -h, with the text wholly below the view, unlike the first pass, which
    // begins a third of the way up.
    EXPECT_DOUBLE_EQ(b.DefilementGenerique(), -h);
    EXPECT_TRUE(b.GeneriqueEnCours());

    // Scrolled back past the start: the end.
    b.DefileGenerique(-1);
    // One step back from -h falls outside the range and lands on the document height, so the cycle
    // closes in both directions.
    EXPECT_DOUBLE_EQ(b.DefilementGenerique(), 300);
}

TEST_F(FenAProposDElvorinTest, LaSourisEtLaMoletteArretentEtRelancentLeGenerique)
{
    auto& b = Boite();
    // At 1000 points the text is too tall to reach its restart during this test, so changes of
    // offset come from the events alone.
    b.MetsHauteurDocumentGenerique(1000);
    auto& f = *b.Fenetre();
    const auto web = b.WebViewGenerique()->Cadre();
    const plat::ui::Point surLaPage{web.x + 10, web.y + 10};
    const plat::ui::Point ailleurs{5, 400};

    // Not shown: the events change nothing of the credits.
    f.SendEvent({EvenementFenetre::SourisRelachee, ailleurs});
    EXPECT_FALSE(b.GeneriqueEnCours());

    Choisis(b, 2);
    f.SendEvent({EvenementFenetre::SourisEnfoncee, ailleurs});
    EXPECT_TRUE(b.GeneriqueEnCours());
    f.SendEvent({EvenementFenetre::SourisEnfoncee, surLaPage});
    EXPECT_FALSE(b.GeneriqueEnCours());
    const double arrete = b.DefilementGenerique();
    horloge_->Avance(1s);
    // The comparison is exact because no step at all may run while the credits are paused.
    EXPECT_EQ(b.DefilementGenerique(), arrete);
    // The release counts wherever it happens: a press on the page followed by a release outside it
    // must not leave the credits stopped.
    f.SendEvent({EvenementFenetre::SourisRelachee, ailleurs});
    EXPECT_TRUE(b.GeneriqueEnCours());
    // A second mouse-up leaves one pending step, not two.
    f.SendEvent({EvenementFenetre::SourisRelachee, ailleurs});
    EXPECT_EQ(horloge_->EnAttente(), 1u);

    const double avant = b.DefilementGenerique();
    f.SendEvent({EvenementFenetre::Molette, surLaPage, 2});
    EXPECT_FALSE(b.GeneriqueEnCours());
    // A wheel movement of 2 moves the text back by 16 points, that is 8 a unit, and also pauses
    // the credits.
    EXPECT_DOUBLE_EQ(b.DefilementGenerique(), avant - 16);
}

TEST_F(FenAProposDElvorinTest, DeplaceeParSonFondSansDepasserLeHautDeLEcran)
{
    auto& f = *Boite().Fenetre();
    f.MetsCadre({100, 100, 420, 440});
    f.MouseDown({150, 150});
    f.MouseDragged({250, 300});
    // The frame moves by the distance from the press: (250, 300) less (150, 150) is (100, 150),
    // added to the origin (100, 100). The size is unchanged.
    EXPECT_EQ(f.Cadre(), (plat::ui::Rect{200, 250, 420, 440}));
    // Upwards: the top stops at the screen's top.
    f.MouseDragged({250, 800});
    // Unlimited, y would be 100 + 650 = 750 and the top 1190. The limit of 900 holds y at 460,
    // since y grows upwards.
    EXPECT_EQ(f.Cadre().y + f.Cadre().hauteur, 900);
    // Sideways off the screen is allowed.
    f.MouseDragged({-500, 300});
    // The pointer is 650 left of the press, so x is 100 - 650 = -550, with no limit applied.
    EXPECT_EQ(f.Cadre().x, -550);
}

TEST_F(FenAProposDElvorinTest, FermerEtImprimer)
{
    auto& b = Boite();
    b.ShowWindow();
    auto& f = *b.Fenetre();
    ASSERT_TRUE(f.EstVisible());
    plat::ui::ElementMenu fermer("Fermer"), imprimer("Imprimer…");
    // Validation depends on these identifiers and not on the titles, which are only labels here.
    fermer.MetsIdentifiant("performClose:");
    imprimer.MetsIdentifiant("print:");
    EXPECT_TRUE(f.ValidateMenuItem(fermer));
    EXPECT_TRUE(b.ValidateMenuItem(fermer));
    EXPECT_FALSE(b.ValidateMenuItem(imprimer));
    EXPECT_TRUE(f.CanBecomeKeyWindow());
    EXPECT_TRUE(f.CanBecomeMainWindow());
    f.PerformClose();
    EXPECT_FALSE(f.EstVisible());
}

TEST_F(FenAProposDElvorinTest, LeLienOuvreLeSiteSousUneMain)
{
    auto& b = Boite();
    BoutonLien& lien = *b.BoutonInfosSite();
    EXPECT_EQ(lien.Curseur(), BoutonLien::kCurseurMain);
    EXPECT_EQ(lien.RectCurseur(), lien.Limites());
    // Its title in bold green, centred.
    ASSERT_EQ(lien.TitreAttribue().Texte(), lien.Titre());
    const auto& a = lien.TitreAttribue().AttributsA(0).Attributs();
    EXPECT_TRUE(a.police->gras);
    EXPECT_EQ(a.police->taille, 16);
    EXPECT_EQ(a.premierPlan, (plat::ui::Couleur{0.235, 0.263, 0.094, 1}));
    EXPECT_EQ(a.alignement, plat::ui::AlignementParagraphe::Centre);
    lien.Clique();
    b.OuvreSiteQuorel();
    // The recorded order tells the two actions apart: the link opens the product site, then the
    // direct call opens the publisher's. The fake opener only notes the addresses, so no browser
    // starts.
    EXPECT_EQ(ouvertes_,
              (std::vector<std::string>{FenAProposDElvorin::kSiteProduit, FenAProposDElvorin::kSiteEditeur}));
    lien.MetsCachee(true);
    // The cursor area is recomputed here; once the link is hidden, it must leave no hand cursor
    // behind.
    lien.ResetCursorRects();
    EXPECT_TRUE(lien.Curseur().empty());
}

TEST_F(FenAProposDElvorinTest, LaPageDuGeneriqueVientDesRessources)
{
    // The page is written before the box is asked for, and the returned path is what the view's
    // file URL must contain.
    const std::string chemin = paquet_.Ressource("Generique.html", "<html><body><p>Merci</p></body></html>");
    auto& b = Boite();
    EXPECT_EQ(b.WebViewGenerique()->URLCourante(), "file://" + chemin);
}

}  // namespace
