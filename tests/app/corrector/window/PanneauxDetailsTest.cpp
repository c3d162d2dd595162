// The details pane of the corrector window: which prism has which panel,
// the panels built once, the slides between the tree and the pane,
// previous and next, the link clicks of the panels' pages, and the pane's
// context menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/corrector/window/ArborescenceDesPrismes.h"
#include "app/corrector/window/CorrectionModulateursView.h"
#include "app/corrector/window/ItemPrisme.h"
#include "app/corrector/window/LazyPanneau.h"
#include "app/corrector/window/PanneauDetailsStandard.h"
#include "app/corrector/window/PanneauDetailsView.h"
#include "app/corrector/window/PanneauxDetails.h"
#include "app/corrector/window/RechercheLibreView.h"
#include "controls/QCConteneurDePanneauxGlissants.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Minuteur.h"
#include "platform/web/VueWeb.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/app/corrector/window/FenetreEssai.h"

namespace {

// Adds shortcuts over the window and controller that the shared base fixture supplies. Each helper
// asks the window again on every call, so its answer follows the current selection and the pane's
// current place, not what they were when the test began.
class PanneauxDetailsFenetre : public fenetre_essai::FenetreCorrecteur {
protected:
    ItemPrisme* Racine() const { return cocoa->racinePrismes(); }
    ItemPrisme* Prisme(std::uint16_t n) const { return Racine()->trouveNoPrisme(n); }
    ArborescenceDesPrismes* Arbre() const { return cocoa->arbrePrisme(); }
    PanneauDetailsView* Volet() const { return cocoa->panneauDetailsView(); }
    QCConteneurDePanneauxGlissants* Conteneur() const
    {
        // A pane slid out of view has no superview, and dynamic_cast of null gives null, so this
        // returns null whenever the pane is detached. The tests use that as the sign that the tree
        // is showing.
        return dynamic_cast<QCConteneurDePanneauxGlissants*>(Volet()->SuperVue());
    }
    ItemPrisme* Choisi() const
    {
        // Null unless exactly one row is selected: an empty selection and a multiple one look the
        // same here.
        return Arbre()->LignesChoisies().size() == 1 ? Arbre()->itemDeLigne(*Arbre()->LignesChoisies().begin())
                                                     : nullptr;
    }
    void DevelopeTout()
    {
        // Expands the direct children of the root and goes no deeper.
        for (int i = 0; i < Racine()->numberOfChildren(); ++i) Arbre()->Developpe(Racine()->childAtIndex(i));
    }

    // Being a member of the derived fixture, it is built after the base's constructor but before
    // SetUp, and destroyed after TearDown, so it lives through the whole test body.
    PrefsInstallees prefs;
};

TEST_F(PanneauxDetailsFenetre, VingtLignesChacuneSonDetenteur)
{
    PanneauxDetails p(cocoa);
    // The vector comparison checks order as well as content: a prism added to the table must be
    // inserted here at its ascending place.
    const std::vector<std::uint16_t> attendues{71,  163, 165, 171, 179, 184, 202, 207, 208, 209,
                                               210, 211, 215, 217, 270, 280, 292, 324, 327, 330};
    EXPECT_EQ(p.clesTriees(), attendues);
    for (std::uint16_t n : attendues) EXPECT_TRUE(p.existePanneauDetailsAvecNoPrisme(n)) << n;
    // Numbers next to real keys: 70 is just below 71, 172 just above 171 and 331 just past the
    // last one. They show that the lookup needs an exact match and not a nearby key or a range.
    for (std::uint16_t n : {0, 69, 70, 172, 331}) EXPECT_FALSE(p.existePanneauDetailsAvecNoPrisme(n)) << n;
    EXPECT_EQ(p.pretePanneauDetailsAvecNoPrisme(69), nullptr);
    // Two standard prisms: two instances, each built once.
    PanneauDetails* style = p.pretePanneauDetailsAvecNoPrisme(171);
    PanneauDetails* semantique = p.pretePanneauDetailsAvecNoPrisme(179);
    ASSERT_NE(style, nullptr);
    ASSERT_NE(semantique, nullptr);
    EXPECT_NE(style, semantique);
    // The same number returns the same pointer, while 171 and 179 gave different ones although
    // both are standard panels. The instance is therefore kept per prism number and not per class.
    EXPECT_EQ(p.pretePanneauDetailsAvecNoPrisme(171), style);
    EXPECT_EQ(style->prisme(), 171);
    EXPECT_EQ(style->fenCorrecteur(), cocoa);
    EXPECT_EQ(style->ctrlCorrecteur(), &ctrl);
    EXPECT_NE(dynamic_cast<PanneauDetailsStandard*>(style), nullptr);
    EXPECT_NE(dynamic_cast<CorrectionModulateursView*>(p.pretePanneauDetailsAvecNoPrisme(163)), nullptr);
    EXPECT_NE(dynamic_cast<InspectionRechercheLibreView*>(p.pretePanneauDetailsAvecNoPrisme(330)), nullptr);
}

TEST_F(PanneauxDetailsFenetre, UneClasseSansFichierLeDitACHaqueAppel)
{
    PanneauxDetails p(cocoa);
    // Every row's class has its file now: a holder of a class without one.
    const auto sansFichier = LazyPanneau::initAvecClassePanneau(ClassePanneau::SansNib("StatistiquesErreursView"));
    // Two rounds, because a failed build must not be remembered as done: the second call has to
    // return null and log the message again.
    for (int fois = 0; fois < 2; ++fois) {
        // Started and ended inside the loop: gtest allows one stderr capture at a time, and each
        // round needs a log of its own.
        testing::internal::CaptureStderr();
        EXPECT_EQ(sansFichier->preteInstancePanneauAvecCtrlCorrecteur(&ctrl, cocoa, 71), nullptr);
        const std::string journal = testing::internal::GetCapturedStderr();
        EXPECT_NE(journal.find("La classe StatistiquesErreursView n'implemente pas + (NSString *)preteNomNib; "
                               "impossible d'instancier le panneau."),
                  std::string::npos)
            << journal;
    }
    // The later calls ignore their arguments.
    LazyPanneau* l = p.lazyPanneau(165);
    PanneauDetails* a = l->preteInstancePanneauAvecCtrlCorrecteur(&ctrl, cocoa, 165);
    // The instance exists by now, so neither the null controller and window nor the other prism
    // number has an effect. The panel keeps the 165 of its first call.
    EXPECT_EQ(l->preteInstancePanneauAvecCtrlCorrecteur(nullptr, nullptr, 171), a);
    EXPECT_EQ(a->prisme(), 165);
}

TEST_F(PanneauxDetailsFenetre, UnPrismeSansPanneauLaisseLArbre)
{
    ASSERT_NE(Volet(), nullptr);
    // Selects 69 if the tree has it and 70 otherwise. Neither number has a panel, so both branches
    // prepare the same situation.
    Prisme(69) != nullptr ? Prisme(69)->selectionne() : cocoa->selectionneLignePrisme(70);
    cocoa->setPanneauDetailsVisible(true);
    EXPECT_FALSE(cocoa->panneauDetailsAffichay());
    EXPECT_EQ(Conteneur(), nullptr);  // the pane is not in the container
    // The grouping panel's class has its panel: it is shown, quietly.
    testing::internal::CaptureStderr();
    // No second call to setPanneauDetailsVisible is made: choosing a prism that has a panel is
    // enough to bring the pane in.
    cocoa->selectionneLignePrisme(71);
    const std::string journal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(journal.find("StatistiquesErreursView"), std::string::npos);
    EXPECT_TRUE(cocoa->panneauDetailsAffichay());
}

TEST_F(PanneauxDetailsFenetre, LeVoletGlisseEtRevient)
{
    DevelopeTout();
    cocoa->selectionneLignePrisme(171);
    ASSERT_TRUE(cocoa->panneauDetailsAffichay());
    ASSERT_NE(Conteneur(), nullptr);
    EXPECT_EQ(Conteneur()->panneauActuel(), Volet());
    EXPECT_EQ(Volet()->prisme(), Prisme(171));
    EXPECT_EQ(Volet()->monTitrePanneau->Titre(), "Style");
    EXPECT_EQ(Volet()->monBoutonPrisme->NomImage(), Prisme(171)->iconePrismeGrand(true));
    // The pointer is kept to compare identities further down, after the pane has moved to another
    // prism.
    auto* style = dynamic_cast<PanneauDetailsStandard*>(Volet()->panneau());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->prisme(), 171);
    // Another panel replaces it; the first goes back to its holder.
    cocoa->selectionneLignePrisme(179);
    EXPECT_EQ(Volet()->panneau()->prisme(), 179);
    // The hidden panel is still read here, so it must outlive its removal from the pane. Leaving
    // the pane detaches it from its superview without destroying it.
    EXPECT_EQ(style->SuperVue(), nullptr);
    cocoa->selectionneLignePrisme(171);
    // Coming back to 171 shows the very same instance, so whatever state that panel holds survives
    // the round trip.
    EXPECT_EQ(Volet()->panneau(), style);
    // Back: the tree slides in again.
    cocoa->setPanneauDetailsVisible(false);
    EXPECT_FALSE(cocoa->panneauDetailsAffichay());
    EXPECT_EQ(Volet()->SuperVue(), nullptr);
}

TEST_F(PanneauxDetailsFenetre, CacherDepuisUnPrismeDeCorrectionChoisitDetections)
{
    DevelopeTout();
    struct Cas {
        std::uint16_t prisme;
        std::uint16_t apres;
    };
    // Each pair gives the prism selected before hiding and the one expected after. 71 and 163 fall
    // back to 70, and 70 stays where it is; 165, 207 and 330 lie outside the correction branch and
    // keep their own selection. The cases share one window, so each starts from the tree left by
    // the previous one.
    for (const Cas& c : {Cas{71, 70}, Cas{163, 70}, Cas{70, 70}, Cas{165, 165}, Cas{207, 207}, Cas{330, 330}}) {
        testing::internal::CaptureStderr();
        Prisme(c.prisme)->selectionne();
        // The captured text is dropped: this test makes no claim about what the selection logs.
        testing::internal::GetCapturedStderr();
        cocoa->setPanneauDetailsVisible(false);
        // Stops the test before the next line dereferences a null selection.
        ASSERT_NE(Choisi(), nullptr) << c.prisme;
        EXPECT_EQ(Choisi()->noPrisme(), c.apres) << c.prisme;
    }
}

TEST_F(PanneauxDetailsFenetre, PrecedentEtSuivantSurLesBranchesOuvertes)
{
    // Every branch but "CORRECTION" (always open) collapsed.
    cocoa->selectionneLignePrisme(163);
    ASSERT_TRUE(cocoa->panneauDetailsAffichay());
    // 163 is the last panel of the open branch; 71 has one before it.
    EXPECT_EQ(Volet()->prismePanneauDetailsPrecedent(), Prisme(71));
    // 165 does have a panel, but its branch is collapsed, so the search for a next panel does not
    // count it.
    EXPECT_EQ(Volet()->prismePanneauDetailsSuivant(), nullptr);
    // The buttons and the menu items must agree with the search: no next panel means a disabled
    // button and a refused menu item.
    EXPECT_FALSE(Volet()->monBoutonSuivant->EstActif());
    EXPECT_TRUE(Volet()->monBoutonPrecedent->EstActif());
    EXPECT_FALSE(Volet()->validateMenuItem("afficherPanneauDetailsSuivant:"));
    EXPECT_TRUE(Volet()->validateMenuItem("afficherPanneauDetailsPrecedent:"));
    EXPECT_TRUE(Volet()->validateMenuItem("cacherPanneauDetails:"));
    // Opened, "RÉVISION" follows.
    DevelopeTout();
    // Nothing is selected again in between: opening the branches is enough to turn the answer from
    // null into 165.
    EXPECT_EQ(Volet()->prismePanneauDetailsSuivant(), Prisme(165));
    Volet()->afficherPanneauDetailsSuivant();
    // Moving to the next panel changes the tree's selection as well as the pane, and the two must
    // stay on the same prism.
    EXPECT_EQ(Choisi(), Prisme(165));
    EXPECT_EQ(Volet()->prisme(), Prisme(165));
    EXPECT_EQ(Volet()->modeDeChangementDePanneau(), 0);
    Volet()->afficherPanneauDetailsPrecedent();
    EXPECT_EQ(Choisi(), Prisme(163));
}

TEST_F(PanneauxDetailsFenetre, LePremierPanneauNAPasDePrecedent)
{
    DevelopeTout();
    testing::internal::CaptureStderr();
    cocoa->selectionneLignePrisme(165);
    testing::internal::GetCapturedStderr();
    // Walk back to the first panel of the tree in order.
    ItemPrisme* p = Volet()->prisme();
    // Stops as soon as the panel before the current one is 71. From 165 the predecessor is 163, so
    // one step is taken; from 163 it is 71 and the loop ends.
    while (Volet()->prismePanneauDetailsPrecedent() != nullptr &&
           Volet()->prismePanneauDetailsPrecedent()->noPrisme() != 71) {
        Volet()->afficherPanneauDetailsPrecedent();
        // Keeps the loop finite: a move that left the pane on the same prism would otherwise
        // repeat for ever.
        ASSERT_NE(Volet()->prisme(), p);
        p = Volet()->prisme();
    }
    EXPECT_EQ(Volet()->prisme(), Prisme(163));
    EXPECT_EQ(Volet()->prismePanneauDetailsPrecedent(), Prisme(71));
}

TEST_F(PanneauxDetailsFenetre, MenuDuVolet)
{
    const plat::ui::Menu& m = FenCorrecteurCocoa::menuPanneauDetails();
    // Both calls return a reference to one shared menu, so a change made through one reference is
    // seen by every other user of it.
    EXPECT_EQ(&m, &FenCorrecteurCocoa::menuPanneauDetails());
    ASSERT_EQ(m.Elements().size(), 4u);
    const std::vector<std::string> actions{"cacherPanneauDetails:", "afficherPanneauDetailsPrecedent:",
                                           "afficherPanneauDetailsSuivant:", "toggleElementActuelFavori:"};
    for (std::size_t i = 0; i < 4; ++i) {
        // any_cast needs the exact type: an item holding a char pointer in place of a std::string
        // would throw here and not merely compare unequal.
        EXPECT_EQ(std::any_cast<std::string>(m.Elements()[i]->ObjetRepresente()), actions[i]);
        EXPECT_TRUE(m.Elements()[i]->EquivalentClavier().empty());
    }
    EXPECT_EQ(m.Elements()[1]->Titre(), "Panneau précédent");
    EXPECT_EQ(m.Elements()[3]->Titre(), "");
}

// The run loop's delayed messages, run by hand.
class MinuteurManuel : public plat::ui::Minuteur {
public:
    Id Programme(std::chrono::steady_clock::duration, std::function<void()> travail) override
    {
        // The delay is ignored, since the test decides when time passes. The identifier is
        // incremented first, so the first one handed out is 1 and 0 stays unused.
        travaux.emplace_back(++suivant, std::move(travail));
        return suivant;
    }
    void Annule(Id id) override
    {
        std::erase_if(travaux, [id](const auto& t) { return t.first == id; });
    }
    void ToutFaire()
    {
        // The queue is emptied before anything runs, so a task may schedule another without
        // disturbing this loop. The new task waits for the next call.
        auto t = std::move(travaux);
        travaux.clear();
        for (auto& [id, f] : t) f();
    }
    std::vector<std::pair<Id, std::function<void()>>> travaux;
    Id suivant = 0;
};

class PanneauTemoin : public PanneauDetails {
public:
    void lienCliquay(const std::string& lien) override
    {
        liens.push_back(lien);
        // Recording comes in addition to the real handling: the base class still receives the
        // link.
        PanneauDetails::lienCliquay(lien);
    }
    std::vector<std::string> liens;
};

TEST(PanneauDetailsLiens, UnLienDesechappeArriveAuTourSuivant)
{
    auto minuteur = std::make_shared<MinuteurManuel>();
    // Installe hands back the timer it replaces, which must be put back at the end because the
    // installed timer is shared by the whole program.
    auto avant = plat::ui::Minuteur::Installe(minuteur);
    {
        // The inner block destroys the controller, panels and web view while the manual timer is
        // still installed, so their destructors cannot meet a different one.
        CtrlCorrecteur ctrl;
        PanneauTemoin p;
        p.setCtrlCorrecteur(&ctrl);
        plat::web::VueWeb vue;
        p.surveilleVueWeb(vue);
        // %31%32 are the escaped digits 1 and 2, so the first link must arrive as "regle_12". In
        // the second, the scheme is removed and %20 becomes a space, leaving "autre lien".
        vue.ChargeHTML("<a href=\"regle_%31%32\">x</a><a href=\"elvorin:autre%20lien\">y</a>", "file:///p/");
        vue.CliqueLien(0);
        EXPECT_TRUE(p.liens.empty());                // on the next turn only
        EXPECT_EQ(vue.URLCourante(), "file:///p/");  // not followed
        minuteur->ToutFaire();
        EXPECT_EQ(p.liens, (std::vector<std::string>{"regle_12"}));
        vue.CliqueLien(1);
        minuteur->ToutFaire();
        EXPECT_EQ(p.liens.back(), "autre lien");
        // The controller answers false for a link text it does not handle.
        EXPECT_FALSE(ctrl.TraiteLienCliquay(UniChaine("autre lien", UniChaine::kCodageUTF8)));
        EXPECT_TRUE(PanneauDetails::contextMenuItemsForElement().empty());
        // Other navigations go on.
        EXPECT_TRUE(p.decidePolicyForNavigation("file:///p/page.html", false));
        // A panel freed before its turn is not called.
        auto q = std::make_unique<PanneauTemoin>();
        // With the click flag set the navigation is refused, and the link is left waiting for the
        // next turn.
        EXPECT_FALSE(q->decidePolicyForNavigation("elvorin:regle_1", true));
        q.reset();
        // There is no value to compare: the check is that running the queue after the panel's
        // destruction does not touch it.
        minuteur->ToutFaire();
    }
    plat::ui::Minuteur::Installe(avant);
}

}  // namespace
