// The standard details panel's rows: choices built from the prism table's
// levels, the all choice, single and multiple choices kept in the settings,
// the counts and their spinner, the settings button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/IndicateurProgres.h"
#include "app/corrector/window/LignePrisme.h"
#include "app/corrector/window/MatriceCellules.h"
#include "app/corrector/window/PanneauDetailsStandard.h"
#include "app/corrector/window/TexoPanneauReglages.h"
#include "controls/QCRectangleArrierePlan.h"
#include "engine/parse/TableInfoPrismes.h"
#include "platform/ui/Controle.h"
#include "tests/app/corrector/PrefsInstallees.h"

namespace {

using plat::ui::EtatControle;

// Builds a details panel for one root prism at a time and checks the tree of rows it makes, using
// settings and a controller held by the fixture. Choices flow from the settings into the rows'
// matrices when the panel is built, and a simulated click carries them back into the settings and
// the controller. A test must call Panneau before it looks up a row, since the search starts from
// the panel last built. A second call replaces that panel and ends the life of its rows, so what
// the rebuilt one shows comes from the settings and the controller.
class LignesPrisme : public ::testing::Test {
protected:
    // The rows give the settings the prisms' unique identifiers once read:
    // before the test sets choices by hand.
    void SetUp() override { LignePrisme::DescriptionsReglages(); }
    // The reference stays good until the next call, which destroys the panel it names. The
    // settings are left as they were, and the tests rely on this to rebuild with saved choices.
    PanneauDetailsStandard& Panneau(std::uint16_t prisme)
    {
        panneau = std::make_unique<PanneauDetailsStandard>(plat::ui::Rect{0, 0, 200, 470});
        // The controller is attached before the prism is set, so the rows are built with it
        // already in place.
        panneau->setCtrlCorrecteur(&ctrl);
        panneau->setPrisme(prisme);
        return *panneau;
    }
    // Depth-first search from l, which may itself be the match. A null start gives null, so a
    // panel without a root is reported as "not found" and does not crash.
    static LignePrisme* Ligne(LignePrisme* l, std::uint16_t prisme)
    {
        if (l == nullptr || l->prisme() == prisme) return l;
        for (const auto& e : l->enfants())
            if (LignePrisme* t = Ligne(e.get(), prisme); t != nullptr) return t;
        return nullptr;
    }
    // Needs a panel: it dereferences panneau, which is null until Panneau has been called.
    LignePrisme* Ligne(std::uint16_t prisme) const { return Ligne(panneau->prismeRacine(), prisme); }
    // A null matrix gives an empty list, so a missing matrix shows up as a failed comparison with
    // the expected titles.
    static std::vector<std::string> Titres(const MatriceCellules* m)
    {
        std::vector<std::string> v;
        for (long r = 0; m != nullptr && r < m->nombreRangees(); ++r) v.push_back(m->cellule(r)->Titre());
        return v;
    }
    // A missing matrix or cell counts as not lit, so a true result also shows that the cell exists
    // while a false one does not.
    static bool Allumee(const MatriceCellules* m, long r)
    {
        return m != nullptr && m->cellule(r) != nullptr && m->cellule(r)->Etat() == EtatControle::Allume;
    }

    // Declared first so that it is destroyed last: the panel goes first, then the controller it
    // points to, then the settings.
    PrefsInstallees prefs;
    CtrlCorrecteur ctrl;
    std::unique_ptr<PanneauDetailsStandard> panneau;
};

TEST_F(LignesPrisme, PragmatiqueEnBoutonsRadioAvecTousAPart)
{
    PanneauDetailsStandard& p = Panneau(165);
    LignePrisme* racine = p.prismeRacine();
    // ASSERT, not EXPECT, because the lines below dereference the row and its box.
    ASSERT_NE(racine, nullptr);
    ASSERT_NE(racine->boite(), nullptr);
    EXPECT_TRUE(p.initialisationEstFinie());
    EXPECT_EQ(Titres(racine->matricePrismes()),
              (std::vector<std::string>{"Qui", "Combien", "Quand", "Où", "Locuteurs"}));
    EXPECT_EQ(racine->matricePrismes()->mode(), MatriceCellules::Mode::Radio);
    EXPECT_EQ(Titres(racine->matriceTous()), (std::vector<std::string>{"Tous"}));
    ASSERT_NE(racine->separateur(), nullptr);
    // The separator lies between the all choice and the choices.
    EXPECT_EQ(racine->separateur()->Cadre().hauteur, 1);
    // Here y grows upwards, as the box check further down shows, so the choices stand above the
    // line and "Tous" below it.
    EXPECT_GT(racine->matricePrismes()->Cadre().y, racine->separateur()->Cadre().y);
    EXPECT_LT(racine->matriceTous()->Cadre().y, racine->separateur()->Cadre().y);
    // Nothing saved: "Tous", and the panel told 165.
    EXPECT_EQ(racine->rangeeSelectionnee(), -1);
    EXPECT_TRUE(Allumee(racine->matriceTous(), 0));
    EXPECT_EQ(racine->matricePrismes()->selectedRow(), -1);
    EXPECT_EQ(p.dernierPrismeSelectionne(), 165);
    EXPECT_EQ(racine->prismeSelectionne(), 165);
    // The box is in the panel, 10 from its left and under its top.
    EXPECT_EQ(racine->boite()->SuperVue(), &p);
    EXPECT_EQ(racine->boite()->Cadre().x, 10);
    // The top edge is y plus the height: in a panel 470 high it must fall at 460.
    EXPECT_EQ(racine->boite()->Cadre().y + racine->boite()->Cadre().hauteur, 470 - 10);
    // Choosing "Quand", then "Tous" again.
    p.clique(*racine->matricePrismes(), 2);
    EXPECT_EQ(racine->rangeeSelectionnee(), 2);
    EXPECT_FALSE(Allumee(racine->matriceTous(), 0));
    EXPECT_EQ(p.dernierPrismeSelectionne(), 168);
    EXPECT_TRUE(prefs.prefs.SousPrismeEstChoisi(168));
    EXPECT_EQ(ctrl.DonnePrismeCourant(), 168);
    p.clique(*racine->matriceTous(), 0);
    EXPECT_EQ(racine->rangeeSelectionnee(), -1);
    // Going back to "Tous" removes the saved sub-prism and stores nothing in its place that this
    // test looks for.
    EXPECT_FALSE(prefs.prefs.SousPrismeEstChoisi(168));
    EXPECT_EQ(p.dernierPrismeSelectionne(), 165);
}

TEST_F(LignesPrisme, StyleSansTousChoisitRepetitions)
{
    PanneauDetailsStandard& p = Panneau(171);
    LignePrisme* racine = p.prismeRacine();
    EXPECT_EQ(racine->matriceTous(), nullptr);
    EXPECT_EQ(racine->separateur(), nullptr);
    // Without an all choice there is no row -1 to fall back on, so the first row, prism 172, is
    // taken and saved at once.
    EXPECT_EQ(racine->rangeeSelectionnee(), 0);
    EXPECT_TRUE(Allumee(racine->matricePrismes(), 0));
    EXPECT_EQ(racine->matricePrismes()->cellule(0)->Titre(), "Répétitions");
    EXPECT_EQ(p.dernierPrismeSelectionne(), 172);
    EXPECT_EQ(racine->prismeSelectionne(), 172);
    // Chosen in the settings, by unique identifier.
    EXPECT_TRUE(prefs.prefs.SousPrismeEstChoisi(172));
    // SousPrismeEstChoisi takes the index in the table, while the stored set holds idUnique; the
    // two numbers must not be mixed.
    EXPECT_TRUE(prefs.prefs.sousPrismesChoisis.contains(TableInfoPrismes[172].idUnique));
    // Shown, the panel tells the controller its active prism.
    p.panneauEstAffichay();
    EXPECT_EQ(ctrl.DonnePrismeCourant(), 172);
}

TEST_F(LignesPrisme, SemantiqueEnCasesACocher)
{
    PanneauDetailsStandard& p = Panneau(179);
    LignePrisme* racine = p.prismeRacine();
    EXPECT_TRUE(racine->estChoixMultiple());
    EXPECT_EQ(racine->matriceTous(), nullptr);
    // The mode differs from Radio because several boxes may be lit together.
    EXPECT_EQ(racine->matricePrismes()->mode(), MatriceCellules::Mode::Surbrillance);
    EXPECT_EQ(Titres(racine->matricePrismes()), (std::vector<std::string>{"Faible", "Fort", "Négatif", "Positif"}));
    // Nothing saved: the first box is checked (and saved).
    EXPECT_TRUE(Allumee(racine->matricePrismes(), 0));
    EXPECT_TRUE(prefs.prefs.SousPrismeEstChoisi(180));
    EXPECT_FALSE(Allumee(racine->matricePrismes(), 1));
    // Checking "Fort" stores its unique identifier 106.
    p.clique(*racine->matricePrismes(), 1);
    EXPECT_TRUE(Allumee(racine->matricePrismes(), 1));
    EXPECT_TRUE(prefs.prefs.sousPrismesChoisis.contains(106));
    // With check boxes the panel keeps reporting the root, 179, and not the box just clicked: no
    // single sub-prism stands for the choice.
    EXPECT_EQ(p.dernierPrismeSelectionne(), 179);
    // Unchecked: removed.
    p.clique(*racine->matricePrismes(), 1);
    EXPECT_FALSE(prefs.prefs.sousPrismesChoisis.contains(106));
    // A check-box row with a chosen sub-row sends nothing when built.
    prefs.prefs.MetsSousPrismeChoisi(180, false);
    prefs.prefs.MetsSousPrismeChoisi(182, true);
    // From here p and racine refer to a destroyed panel; the checks go through q.
    PanneauDetailsStandard& q = Panneau(179);
    EXPECT_EQ(q.nbSelections(), 0);
    EXPECT_TRUE(Allumee(q.prismeRacine()->matricePrismes(), 2));
    EXPECT_FALSE(Allumee(q.prismeRacine()->matricePrismes(), 0));
}

TEST_F(LignesPrisme, CategoriesToutesTousEtSansBoite)
{
    Panneau(217);
    LignePrisme* conj = Ligne(262);
    LignePrisme* adj = Ligne(220);
    LignePrisme* prep = Ligne(261);
    ASSERT_NE(conj, nullptr);
    ASSERT_NE(adj, nullptr);
    ASSERT_NE(prep, nullptr);
    EXPECT_EQ(Titres(conj->matriceTous()), (std::vector<std::string>{"Toutes"}));
    EXPECT_EQ(Titres(adj->matriceTous()), (std::vector<std::string>{"Tous"}));
    EXPECT_EQ(prep->boite(), nullptr);
    EXPECT_TRUE(prep->enfants().empty());
    // A sub-row's box goes under its parent's box.
    ASSERT_NE(adj->boite(), nullptr);
    // The sub-row's top edge lies 25 below the bottom edge of its parent's box.
    EXPECT_EQ(adj->boite()->Cadre().y + adj->boite()->Cadre().hauteur, adj->parent()->boite()->Cadre().y - 25);
    // Not chosen: hidden.
    EXPECT_TRUE(adj->boite()->EstCachee());
}

TEST_F(LignesPrisme, LexiqueReconstruitRetrouveSesChoix)
{
    prefs.prefs.MetsSousPrismeChoisi(188, true);
    prefs.prefs.MetsSousPrismeChoisi(189, true);
    PanneauDetailsStandard& p = Panneau(184);
    // With 188 and 189 both saved, the root answers 189, so the answer follows the saved choices
    // down and does not stop at 188.
    EXPECT_EQ(p.prismeRacine()->prismeSelectionne(), 189);
    LignePrisme* niveau = Ligne(188);
    ASSERT_NE(niveau, nullptr);
    ASSERT_NE(niveau->boutonReglages(), nullptr);
    EXPECT_EQ(niveau->boutonReglages()->Titre(), "Réglages…");
    EXPECT_FALSE(niveau->boite()->EstCachee());
    EXPECT_EQ(Ligne(185)->boutonReglages(), nullptr);
    // Again, the same choices.
    PanneauDetailsStandard& q = Panneau(184);
    EXPECT_EQ(q.prismeRacine()->prismeSelectionne(), 189);
}

TEST_F(LignesPrisme, UnCompteEnCoursMontreLeSpinner)
{
    // A count of -1 means still being counted. It must give an empty title and a running spinner,
    // never the text "-1".
    ctrl.mesStats.tabOccurPrisme[172] = -1;
    ctrl.mesStats.tabOccurPrisme[173] = 4;
    PanneauDetailsStandard& p = Panneau(171);
    p.rafraichirAffichage();
    LignePrisme* racine = p.prismeRacine();
    // The number is shown in the parent's matrix, but the spinner belongs to the sub-row of the
    // prism being counted.
    LignePrisme* repetitions = Ligne(172);
    EXPECT_EQ(racine->matriceComptes()->cellule(0)->Titre(), "");
    EXPECT_EQ(racine->matriceComptes()->cellule(1)->Titre(), "4");
    ASSERT_NE(repetitions->progressIndicator(), nullptr);
    EXPECT_TRUE(repetitions->spinnerEnMarche());
    EXPECT_FALSE(repetitions->progressIndicator()->EstCachee());
    ctrl.mesStats.tabOccurPrisme[172] = 7;
    // The changed count reaches the rows through this refresh, which also stops and hides the
    // spinner.
    p.rafraichirAffichage();
    EXPECT_EQ(racine->matriceComptes()->cellule(0)->Titre(), "7");
    EXPECT_FALSE(repetitions->spinnerEnMarche());
    EXPECT_TRUE(repetitions->progressIndicator()->EstCachee());
}

TEST_F(LignesPrisme, LesDescriptionsDonnentDesSousPanneaux)
{
    EXPECT_TRUE(LignePrisme::DescriptionsReglages().EstDictionnaire());
    Panneau(171);
    // The repetitions have settings; a prism without a description none.
    ASSERT_NE(Ligne(172)->panneauReglages(), nullptr);
    EXPECT_EQ(Ligne(172)->panneauReglages()->titre(), "Répétitions");
    // The settings panel is a subview of the details panel itself, not of the row's box.
    EXPECT_EQ(Ligne(172)->panneauReglages()->SuperVue(), panneau.get());
    EXPECT_EQ(Ligne(171)->panneauReglages(), nullptr);
}

}  // namespace
