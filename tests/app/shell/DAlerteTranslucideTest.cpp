// Tests of the translucent alerts: sizes, one at a time, the title's
// shrinking, the explanation's font, placement, clicks through, and the
// fading on a fake clock.

#include "app/shell/DAlerteTranslucide.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/shell/DVueTranslucide.h"
#include "app/shell/FenAlerte.h"
#include "connectors/core/InterfaceAgentElvorin.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ControleurFondu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Images.h"
#include "platform/ui/Minuteur.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using namespace std::chrono_literals;
using plat::ui::ControleurFondu;
using plat::ui::Fenetre;
using plat::ui::Rect;

// A fake clock: timers run when the test moves time on.
using testui::MinuteurFactice;

class DAlerteTranslucideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installing the fake clock before any alert is shown puts the whole fade under the test's
        // control, so no test has to sleep.
        horloge_ = std::make_shared<MinuteurFactice>();
        ancien_ = plat::ui::Minuteur::Installe(horloge_);
        // The icon's size is fixed at 72 by 72 because the layout checks compute positions from
        // it.
        plat::ui::Images::Enregistre("icone", plat::ui::Taille{72, 72});
    }
    void TearDown() override
    {
        // The current alert is shared between tests. It is cancelled while the fake clock is still
        // installed, and only then does the former timer come back.
        DAlerteTranslucide::AnnuleAlerte();
        plat::ui::Minuteur::Installe(ancien_);
    }
    // Valid only while an alert is displayed: AlerteAffichee is null once the fade has ended, and
    // this dereferences it.
    static Fenetre& Panneau() { return DAlerteTranslucide::AlerteAffichee()->FenetreFondue(); }
    static DVueTranslucide& Vue() { return static_cast<DVueTranslucide&>(Panneau().VueContenu()); }
    // Draws the panel into a fresh context, whose display list the tests then search for texts and
    // images.
    static plat::ui::ContexteDessin Dessin()
    {
        plat::ui::ContexteDessin c;
        Panneau().Dessine(c);
        return c;
    }
    std::shared_ptr<MinuteurFactice> horloge_;
    std::shared_ptr<plat::ui::Minuteur> ancien_;
};

TEST_F(DAlerteTranslucideTest, HauteursSelonIconeEtExplication)
{
    // The full height is 152. Without an icon it loses 76 and gives 76; without an explanation it
    // loses 18 and gives 134.
    const struct {
        const char* explication;
        const char* icone;
        double hauteur;
    } cas[] = {{"Le document a été fermé.", "icone", 152}, {"Le document a été fermé.", "", 76}, {"", "icone", 134}};
    for (const auto& c : cas) {
        DAlerteTranslucide::AlerteAvecTitre("Titre", c.explication, c.icone, {}, false);
        EXPECT_EQ(Panneau().Cadre().hauteur, c.hauteur) << c.explication << c.icone;
        EXPECT_EQ(Panneau().Cadre().largeur, 256);
        // The view keeps the full height as its reference even when the panel itself is shorter.
        EXPECT_EQ(Vue().OrigHeight(), 152);
    }
    DAlerteTranslucide::AlerteAvecTitre("Titre", "", "", {}, false, 300);
    // The frame's centre is 570 + 150 = 720 across and 421 + 29 = 450 up. The width of 300
    // replaces the default of 256.
    EXPECT_EQ(Panneau().Cadre(), (Rect{570, 421, 300, 58})) << "centred on the main screen, height 152 - 76 - 18";
}

TEST_F(DAlerteTranslucideTest, UneSeuleALaFoisEtFonduSurLHorloge)
{
    DAlerteTranslucide::AlerteAvecTitre("Premier", "", "", {}, false);
    EXPECT_EQ(Panneau().Niveau(), plat::ui::kNiveauEtat);
    EXPECT_TRUE(Panneau().EstCollante());
    EXPECT_TRUE(Panneau().IgnoreSouris());
    // The panel starts fully transparent, and only the clock makes it visible.
    EXPECT_EQ(Panneau().Alpha(), 0);
    DAlerteTranslucide::AlerteAvecTitre("Second", "", "", {}, false);
    // The second replaces the first at once: one panel on screen, the second.
    auto visibles = Fenetre::FenetresVisibles();
    ASSERT_EQ(visibles.size(), 1u);
    EXPECT_EQ(visibles[0], &Panneau());
    EXPECT_EQ(Vue().Title(), "Second");

    // The times add up from here: shown at 200 ms, still shown at 1100, fading out at 1250 and
    // gone at 1450.
    horloge_->Avance(200ms);
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee()->EtatCourant(), ControleurFondu::Etat::Affiche);
    EXPECT_EQ(Panneau().Alpha(), 1);
    horloge_->Avance(900ms);
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee()->EtatCourant(), ControleurFondu::Etat::Affiche);
    horloge_->Avance(150ms);
    // The pointer has to be checked before Panneau is used again, since the alert deletes itself
    // from view at the end of the fade.
    ASSERT_NE(DAlerteTranslucide::AlerteAffichee(), nullptr);
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee()->EtatCourant(), ControleurFondu::Etat::Sortant);
    EXPECT_LT(Panneau().Alpha(), 1);
    horloge_->Avance(200ms);
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee(), nullptr) << "faded out and forgotten";
    EXPECT_TRUE(Fenetre::FenetresVisibles().empty());
}

TEST_F(DAlerteTranslucideTest, TitreLongRapetissePuisCoupe)
{
    // 40 bold characters: 22 points each at 20 points, against 232 points.
    const std::string titre(40, 'M');
    DAlerteTranslucide::AlerteAvecTitre(titre, "", "", {}, false);
    auto c = Dessin();
    const plat::ui::ElementAffichage* run = nullptr;
    // There is no explanation, so the title is the text element being looked for.
    for (const auto& e : c.Liste()) {
        if (e.genre == plat::ui::ElementAffichage::Texte) run = &e;
    }
    ASSERT_NE(run, nullptr);
    // Each step takes 1.9 points off: 20, 18.1, 16.2, 14.3, 12.4. The text is cut only when it is
    // still too wide after the fourth.
    EXPECT_DOUBLE_EQ(run->police.taille, 12.4);
    EXPECT_TRUE(run->police.gras);
    // The ellipsis takes three bytes in UTF-8, so the last three bytes are compared and not the
    // last character.
    EXPECT_EQ(run->texte.substr(run->texte.size() - 3), "…");
    EXPECT_LT(run->texte.size(), titre.size());
    // Raised by half a point four times: base 18 + 2.
    EXPECT_EQ(run->rect.y, 20);

    // A title that fits at 16.2 points (after two steps).
    DAlerteTranslucide::AlerteAvecTitre(std::string(23, 'M'), "", "", {}, false);
    c = Dessin();
    // run pointed into the previous display list, so it must be looked up again once c is
    // replaced.
    for (const auto& e : c.Liste()) {
        if (e.genre == plat::ui::ElementAffichage::Texte) run = &e;
    }
    EXPECT_DOUBLE_EQ(run->police.taille, 16.2);
    EXPECT_EQ(run->texte, std::string(23, 'M'));
    // Two steps raise the base by 2 x 0.5, from 18 to 19.
    EXPECT_EQ(run->rect.y, 19);
}

TEST_F(DAlerteTranslucideTest, ExplicationLongueEnDouzePoints)
{
    const std::string courte = "Le document original a été fermé.";
    std::string longue;
    for (int i = 0; i < 12; ++i) longue += "Une explication plutôt longue ";
    // The explanation is set at 14 points if it fits and at 12 otherwise; the box it is drawn in
    // stays the same in both cases.
    for (const auto& [texte, taille] : {std::pair{courte, 14.0}, std::pair{longue, 12.0}}) {
        DAlerteTranslucide::AlerteAvecTitre("Titre", texte, "icone", {}, false);
        auto c = Dessin();
        std::vector<const plat::ui::ElementAffichage*> runs;
        const plat::ui::ElementAffichage* image = nullptr;
        for (const auto& e : c.Liste()) {
            if (e.genre == plat::ui::ElementAffichage::Texte) runs.push_back(&e);
            if (e.genre == plat::ui::ElementAffichage::Image) image = &e;
        }
        ASSERT_EQ(runs.size(), 2u);
        // The base is 18 higher than without an explanation, the same amount the explanation adds
        // to the panel's height.
        EXPECT_EQ(runs[0]->rect.y, 36) << "title base with an explanation";
        EXPECT_EQ(runs[1]->police.taille, taille);
        // Margins of 12 on both sides leave 256 - 24 = 232 points for the text.
        EXPECT_EQ(runs[1]->rect, (Rect{12, 4, 232, 26}));
        ASSERT_NE(image, nullptr);
        // The icon is centred: (256 - 72) / 2 = 92.
        EXPECT_EQ(image->rect, (Rect{92, 66, 72, 72}));
    }
    // Even an empty description is given a minimum height.
    EXPECT_GE(DVueTranslucide::DescriptionHeight("", plat::ui::Police{}, 100), 20);
}

TEST_F(DAlerteTranslucideTest, PlacementSurLaVueDefilementEtClicsAuTravers)
{
    Fenetre fenetre(Rect{100, 100, 800, 600});
    fenetre.OrdonneDevant();
    int clics = 0;
    auto& bouton = fenetre.VueContenu().AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Bouton,
                                                                           Rect{300, 250, 200, 100});
    bouton.MetsAction([&](plat::ui::Controle&) { ++clics; });
    auto& defilement = fenetre.VueContenu().AjouteNouvelle<plat::ui::Vue>(Rect{20, 20, 400, 200}, "defilement");
    auto& decoupe = defilement.AjouteNouvelle<plat::ui::Vue>(Rect{0, 0, 400, 200}, "decoupe");
    // The text view is 1000 high and scrolled by 800, so centring on its own frame would put the
    // panel far from what is visible.
    auto& texte = decoupe.AjouteNouvelle<plat::ui::Vue>(Rect{0, -800, 400, 1000}, "texte");
    DAlerteTranslucide::AlerteAvecTitre("Titre", "", "", &texte, true);
    // Centred on the scroll view (120,120 400x200 on the screen), 58 high.
    EXPECT_EQ(Panneau().Cadre(), (Rect{192, 191, 256, 58}));
    EXPECT_EQ(Panneau().Parent(), &fenetre);

    // Over the window, centred, and clicks at its centre reach the button.
    DAlerteTranslucide::AlerteAvecTitre("Titre", "", "", &fenetre, true);
    // The window's centre is at 500,400, which gives 372,371 by the same sum.
    EXPECT_EQ(Panneau().Cadre(), (Rect{372, 371, 256, 58}));
    EXPECT_EQ(Fenetre::FenetresVisibles().front(), &Panneau());
    // The panel is in front at this point but ignores the mouse, so the click falls through to the
    // button, which covers 400 to 600 across and 350 to 450 up.
    EXPECT_EQ(Fenetre::CliqueEcran(plat::ui::Point{500, 400}), &fenetre);
    EXPECT_EQ(clics, 1);
    // Two seconds exceed the whole life of the alert, fades included.
    horloge_->Avance(2s);
    EXPECT_TRUE(fenetre.Enfants().empty()) << "detached once faded out";
    fenetre.Ferme();
}

TEST_F(DAlerteTranslucideTest, EphemereSurLaFenetreDuParent)
{
    // The window pointer is filled in after construction, since the window is created later.
    struct FenEssai final : FenAlerte {
        plat::ui::Fenetre* DonneFenetre() const override { return f; }
        plat::ui::Fenetre* f = nullptr;
    } parent;
    Fenetre fenetre(Rect{0, 0, 500, 300});
    fenetre.OrdonneDevant();
    parent.f = &fenetre;
    DAlerteEphemere(&parent, UniChaine("Document original fermé", UniChaine::kCodageUTF8), UniChaine());
    EXPECT_EQ(Panneau().Parent(), &fenetre);
    EXPECT_EQ(Vue().Title(), "Document original fermé");
    EXPECT_EQ(Panneau().Cadre().hauteur, 58);
    DAlerteEphemere(nullptr, UniChaine("La commande a échoué.", UniChaine::kCodageUTF8), UniChaine());
    // Without a parent the alert floats on its own at the status level instead of being attached
    // to a window.
    EXPECT_EQ(Panneau().Parent(), nullptr);
    EXPECT_EQ(Panneau().Niveau(), plat::ui::kNiveauEtat);
    fenetre.Ferme();
}

}  // namespace

TEST_F(DAlerteTranslucideTest, LAvisDeLHoteVaSurSaFenetreCleSinonPrincipaleSinonDevant)
{
    InstalleAfficheurTranslucideHote();
    const UniChaine titre("Ulvani!", UniChaine::kCodageUTF8);
    const UniChaine message("Aucune intervention requise", UniChaine::kCodageUTF8);
    InterfaceAgentElvorin client;
    // No window on screen: nothing shown, false.
    ASSERT_EQ(FenetreDesAvisHote(), nullptr);
    EXPECT_FALSE(client.AfficheAlerteTranslucide(titre, message));
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee(), nullptr);

    // The third window is put in front but ignores the mouse, as translucent panels do, so it must
    // be passed over for notices.
    Fenetre derriere(Rect{0, 0, 300, 200}), devant(Rect{400, 0, 300, 200}), fantome(Rect{0, 300, 200, 100});
    derriere.OrdonneDevant();
    devant.OrdonneDevant();
    fantome.MetsIgnoreSouris(true);
    fantome.OrdonneDevant();
    // Neither key nor main: the front one that takes the mouse.
    EXPECT_EQ(FenetreDesAvisHote(), &devant);
    // The main window wins over the front one, and below, the key window wins over the main one.
    derriere.DevientPrincipale();
    EXPECT_EQ(FenetreDesAvisHote(), &derriere);
    devant.DevientCle();
    ASSERT_EQ(FenetreDesAvisHote(), &devant);
    EXPECT_TRUE(client.AfficheAlerteTranslucide(titre, message));
    ASSERT_NE(DAlerteTranslucide::AlerteAffichee(), nullptr);
    EXPECT_EQ(Panneau().Parent(), &devant);
    const Rect p = Panneau().Cadre();
    // The target window spans 400 to 700 and 0 to 200, so its centre is at 550,100. The tolerance
    // of one point allows for rounding.
    EXPECT_NEAR(p.x + p.largeur / 2, 550, 1);
    EXPECT_NEAR(p.y + p.hauteur / 2, 100, 1);
    EXPECT_EQ(Vue().Title(), "Ulvani!");
    EXPECT_EQ(Vue().Text(), "Aucune intervention requise");
    // The installed display function is global, so it is replaced by an empty one for the tests
    // that follow.
    MetsAfficheurTranslucide({});
}
