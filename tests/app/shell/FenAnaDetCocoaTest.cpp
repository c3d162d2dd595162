// The detailed-analysis window: rows split from the analysis HTML one turn
// of the run loop late (only the last request of a turn shown), the rank
// and count with the step buttons, the statistics, keys, close box, menu
// validation and printing of one or all trees with the closing page.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/ControleurAnaDet.h"
#include "app/corrector/FenAnaDet.h"
#include "app/shell/FenAnaDetCocoa.h"
#include "app/shell/TextesBulles.h"
#include "base/styled/oSTstream.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "tests/app/shell/ImprimeurFactice.h"

using namespace plat::ui;

namespace {

// A zero duration runs what is already due on the current loop without waiting, which is enough
// for the window's deferred display.
void UnTour()
{
    plat::Boucle::Courante().TournePendant(std::chrono::milliseconds(0));
}

// A controller that notes the window's calls; its detailed analysis has
// `nb` analyses and, asked to print them all, refreshes the window in
// print mode once per analysis.
class Controleur : public ControleurAnaDet {
public:
    void AnalyseVoisine(std::int16_t n) override { voisines.push_back(n); }
    void CliqueLigneAnalyse(long l) override { lignes.push_back(l); }
    void ImprimeArbres(bool tous) override
    {
        imprimeTous = tous;
        // Ranks start at 1. Each pass replaces the window's content in print mode and then adds it
        // with printArbreCourant, so the two calls must stay paired and in this order.
        for (int i = 1; i <= nb && fenetre; ++i) {
            fenetre->afficheResultatsImpression("arbre " + std::to_string(i), true);
            fenetre->printArbreCourant();
        }
    }
    void FermeAnalyseDetaillee() override
    {
        ++fermetures;
        // The close box only asks the controller; it is this call back to the window that hides
        // it.
        if (fenetre) fenetre->cache();
    }
    void DonneNoEtNbAnalyses(std::int16_t& n, std::int16_t& total) override
    {
        n = no;
        total = nb;
    }
    void DeplacementSuivant(bool c, bool o) override
    {
        // A letter is added for each flag that is set, so one string records both the direction
        // and the modifiers: "suivantC" is next with the first flag only.
        deplacements.push_back(std::string("suivant") + (c ? "C" : "") + (o ? "O" : ""));
    }
    void DeplacementPrecedent(bool c, bool o) override
    {
        deplacements.push_back(std::string("precedent") + (c ? "C" : "") + (o ? "O" : ""));
    }
    void ExecuteCommande(std::uint32_t c) override { commandes.push_back(c); }
    void CommandeDictionnaires(int c) override { dictionnaires.push_back(c); }
    void OuvreGuidesArticle(int a) override { articles.push_back(a); }

    FenetreAnaDet* fenetre = nullptr;
    // These defaults describe a single analysis, so a test that leaves them alone takes the path
    // that prints without asking.
    std::int16_t no = 1, nb = 1;
    std::vector<std::int16_t> voisines;
    std::vector<long> lignes;
    std::vector<std::string> deplacements;
    std::vector<std::uint32_t> commandes;
    std::vector<int> dictionnaires, articles;
    bool imprimeTous = false;
    int fermetures = 0;
};

struct FenAnaDetTest : ::testing::Test {
    FenAnaDetTest()
    {
        auto f = std::make_unique<FenAnaDetCocoa>();
        // The raw pointer is taken before the move because fen then owns the window. It stays
        // valid only as long as fen does.
        cocoa = f.get();
        fen = std::make_unique<FenAnaDet>(std::move(f));
        fen->AssocieControleur(&ctrl);
        ctrl.fenetre = cocoa;
    }
    std::vector<std::string> Rangees() const
    {
        std::vector<std::string> r;
        for (long i = 0; i < cocoa->tableView().NombreLignes(); ++i) r.push_back(cocoa->tableView().TexteCellule(i, 0));
        return r;
    }
    // Declared before fen and therefore destroyed after it, so the controller outlives the window
    // that holds its address.
    Controleur ctrl;
    FenAnaDetCocoa* cocoa = nullptr;
    std::unique_ptr<FenAnaDet> fen;
};

}  // namespace

TEST_F(FenAnaDetTest, LaFenetreEstMontreeDevantALaCreationEtSansControleurAvantAssociation)
{
    // This window is built apart from the fixture's because that one already has a controller.
    FenAnaDet autre(std::make_unique<FenAnaDetCocoa>());
    auto* c = static_cast<FenAnaDetCocoa*>(autre.Fenetre());
    EXPECT_TRUE(autre.EstVisible());
    EXPECT_TRUE(c->fenetre().EstCle());
    EXPECT_EQ(c->ctrlCorr(), nullptr);
    EXPECT_EQ(c->fenetre().Propriete("frameAutosaveName"), "AnalyseDetaillee");
    EXPECT_FALSE(c->impressionEstActive());
    EXPECT_FALSE(c->boutonImprimer().EstActif());
    // The help tags are the rows of the help-text table.
    const std::pair<const char*, int> lignes[] = {{"imprimer", 0},    {"suivant", 82}, {"precedent", 83},
                                                  {"nbAnalyses", 84}, {"stats", 85},   {"noAnalyse", 86}};
    for (const auto& [nom, ligne] : lignes) {
        EXPECT_EQ(c->bulle(nom), DonneTexteBulle(ligne).PreteCString(UniChaine::kCodageUTF8)) << nom;
        // Without this check, the comparison above would also pass if both texts were empty.
        EXPECT_FALSE(c->bulle(nom).empty()) << nom;
    }
    EXPECT_EQ(c->bulle("autre"), "");
}

TEST_F(FenAnaDetTest, UneRangeeParBlocUnTourDeBoucleEnRetard)
{
    // A pair of line breaks separates two rows and does not appear in them. The text has two such
    // pairs, hence three rows, and none may show before the loop has turned.
    cocoa->afficheResultatsImpression("<b>Le</b><br /><br />chat nom<br /><br />dort verbe", false);
    EXPECT_TRUE(Rangees().empty());
    EXPECT_TRUE(cocoa->aUnAffichageEnAttente());
    UnTour();
    EXPECT_EQ(Rangees(), (std::vector<std::string>{"Le", "chat nom", "dort verbe"}));
    ASSERT_EQ(cocoa->listeDeResultatsDAnalyse().size(), 3u);
    // The bold of the HTML must survive the split as an attribute of the row's text, not just the
    // plain words.
    EXPECT_TRUE(cocoa->listeDeResultatsDAnalyse()[0].AttributsA(0).Attributs().police->gras);
}

TEST_F(FenAnaDetTest, PlusieursDemandesDansUnTourNeMontrentQueLaDerniere)
{
    cocoa->afficheResultatsImpression("un", false);
    // The middle request would give two rows, so any mixing with the last one would show in the
    // count.
    cocoa->afficheResultatsImpression("deux<br /><br />deux bis", false);
    cocoa->afficheResultatsImpression("trois", false);
    UnTour();
    EXPECT_EQ(Rangees(), (std::vector<std::string>{"trois"}));
    // A second turn proves that no earlier request was merely postponed.
    UnTour();
    EXPECT_EQ(Rangees(), (std::vector<std::string>{"trois"}));
}

TEST_F(FenAnaDetTest, LaFenetreDetruiteAvantLeTourNeRecoitRien)
{
    {
        FenAnaDet autre(std::make_unique<FenAnaDetCocoa>());
        autre.Fenetre()->afficheResultatsImpression("perdu", false);
    }
    UnTour();  // the cancelled request must not run on the destroyed window
    // Reaching this point is the whole check, since there is no window left to examine.
    SUCCEED();
}

TEST_F(FenAnaDetTest, AfficheResultatsPasseLeFluxEnHTML)
{
    oSTstream flux(0);
    // The stream holds plain text with carriage returns. Two in a row must become the double line
    // break that separates rows, so the text gives two rows.
    flux.Ecris("Le chat\r\rdort");
    fen->AfficheResultats(flux, false);
    UnTour();
    EXPECT_EQ(Rangees(), (std::vector<std::string>{"Le chat", "dort"}));
}

TEST_F(FenAnaDetTest, RangEtNombreAvecLesBoutons)
{
    struct Cas {
        std::int16_t no, nb;
        const char* compte;
        bool precedent, suivant;
    };
    // The previous button needs a rank above 1 and the next button a rank below the count: 2 of 3
    // enables both, 1 of 1 neither. Zero takes the singular, as French does.
    const Cas cas[] = {
        {1, 1, "1 analyse", false, false}, {0, 0, "0 analyse", false, false}, {1, 3, "3 analyses", false, true},
        {2, 3, "3 analyses", true, true},  {3, 3, "3 analyses", true, false},
    };
    for (const auto& c : cas) {
        fen->AfficheNoEtNbDAnalyses(c.no, c.nb);
        EXPECT_EQ(cocoa->nbAnalyses().Titre(), c.compte);
        EXPECT_EQ(cocoa->noAnalyse().Titre(), std::to_string(c.no));
        EXPECT_EQ(cocoa->boutonPrecedent().EstActif(), c.precedent) << c.no << "/" << c.nb;
        EXPECT_EQ(cocoa->boutonSuivant().EstActif(), c.suivant) << c.no << "/" << c.nb;
    }
}

TEST_F(FenAnaDetTest, LesBoutonsEtLesFlechesParcourentLesAnalyses)
{
    fen->AfficheNoEtNbDAnalyses(1, 3);
    cocoa->fenetre().Touche(kToucheDroite);
    // The controller here only records the call, so the new rank and the state of the buttons come
    // from the window itself.
    EXPECT_EQ(cocoa->noAnalyse().Titre(), "2");
    EXPECT_TRUE(cocoa->boutonPrecedent().EstActif());
    cocoa->boutonSuivant().Clique();
    EXPECT_EQ(cocoa->noAnalyse().Titre(), "3");
    EXPECT_FALSE(cocoa->boutonSuivant().EstActif());
    cocoa->fenetre().Touche(kToucheDroite);  // disabled: nothing
    cocoa->fenetre().Touche(kToucheGauche);
    EXPECT_EQ(cocoa->noAnalyse().Titre(), "2");
    EXPECT_TRUE(cocoa->boutonSuivant().EstActif());
    cocoa->boutonPrecedent().Clique();
    EXPECT_FALSE(cocoa->boutonPrecedent().EstActif());
    // The controller receives ranks counted from 0 while the window shows them from 1: displayed
    // 2, 3, 2, 1 become 1, 2, 1, 0. The key pressed at the last analysis adds nothing, hence four
    // entries and not five.
    EXPECT_EQ(ctrl.voisines, (std::vector<std::int16_t>{1, 2, 1, 0}));
}

TEST_F(FenAnaDetTest, QuatreStatistiquesEtRienEnImpression)
{
    // The two escaped bytes are in the Mac encoding and must come out as ü and é in the UTF-8
    // title. The four texts are joined by commas.
    fen->AfficheStatistiques("17 mots", "3 erreurs", "0 alerte", "0 ambig\x9fit\x8e", false);
    EXPECT_EQ(cocoa->texteStatsLocales().Titre(), "17 mots, 3 erreurs, 0 alerte, 0 ambigüité");
    fen->AfficheStatistiques("1 mot", "0 erreur", "0 alerte", "0 ambigüité", true);
    // With the print flag set, the new figures are ignored and the earlier ones stay on screen.
    EXPECT_EQ(cocoa->texteStatsLocales().Titre(), "17 mots, 3 erreurs, 0 alerte, 0 ambigüité");
}

TEST_F(FenAnaDetTest, SelectionDesRangeesEtClicsEtFlechesDeLaTable)
{
    cocoa->afficheResultatsImpression("a<br /><br />b<br /><br />c<br /><br />d", false);
    UnTour();
    // The arguments are a first row and a number of rows: (1, 2) selects rows 1 and 2, while (0,
    // 1) selects row 0 alone. A new selection replaces the old one.
    fen->SelectionneRangees(1, 2);
    EXPECT_EQ(cocoa->tableView().LignesChoisies(), (std::set<long>{1, 2}));
    fen->SelectionneRangees(0, 1);
    EXPECT_EQ(cocoa->tableView().LignesChoisies(), (std::set<long>{0}));
    fen->EnleveSelection();
    EXPECT_TRUE(cocoa->tableView().LignesChoisies().empty());

    // The click point is taken from the row's own rectangle, so the test does not depend on row
    // heights.
    const Rect r = cocoa->tableView().RectDeLigne(2);
    cocoa->tableView().SourisEnfoncee(Point{r.x + 5, r.y + 2});
    cocoa->tableView().SourisEnfoncee(Point{5, 10000});  // no row: nothing asked
    EXPECT_EQ(ctrl.lignes, (std::vector<long>{2}));

    cocoa->tableView().SelectionneLigne(1);
    cocoa->tableView().ToucheEnfoncee(EvenementClavier{kToucheBas, kModCommande});
    cocoa->tableView().ToucheEnfoncee(EvenementClavier{kToucheHaut, kModOption});
    // Arrows with Command or Option are passed to the controller as moves, so the table's own
    // selection must stay on row 1.
    EXPECT_EQ(cocoa->tableView().LigneChoisie(), 1);
    EXPECT_EQ(ctrl.deplacements, (std::vector<std::string>{"suivantC", "precedentO"}));
}

TEST_F(FenAnaDetTest, LaCaseDeFermetureCacheEtLaCommandeMontreDeNouveau)
{
    cocoa->fenetre().DemandeFermeture();
    // The request goes through the controller, whose count proves it. The window is hidden and not
    // destroyed, which is why it can be shown again below.
    EXPECT_EQ(ctrl.fermetures, 1);
    EXPECT_FALSE(fen->EstVisible());
    fen->Montre();
    EXPECT_TRUE(fen->EstVisible());
    fen->Cache();
    EXPECT_FALSE(fen->EstVisible());
}

TEST_F(FenAnaDetTest, GuidesEtDictionnaires)
{
    cocoa->doCmdGuides(3);
    // Choice 0 is sent as a general command, while choice 3 opens an article, so each of the two
    // lists receives exactly one entry.
    cocoa->doCmdGuides(0);
    cocoa->doCmdDictionnaire(2);
    EXPECT_EQ(ctrl.articles, (std::vector<int>{317}));
    EXPECT_EQ(ctrl.commandes, (std::vector<std::uint32_t>{0x200000}));
    EXPECT_EQ(ctrl.dictionnaires, (std::vector<int>{2}));
}

TEST_F(FenAnaDetTest, LesArticlesDImpressionSuiventLEtatDeLImpression)
{
    EXPECT_FALSE(cocoa->validateMenuItem("print:"));
    EXPECT_FALSE(cocoa->validateMenuItem("runPageLayout:"));
    // Copying does not depend on the printing state, unlike the two print items.
    EXPECT_TRUE(cocoa->validateMenuItem("copy:"));
    fen->ActiveImpression();
    EXPECT_TRUE(cocoa->validateMenuItem("print:"));
    EXPECT_TRUE(cocoa->boutonImprimer().EstActif());
    fen->DesactiveImpression();
    EXPECT_FALSE(cocoa->validateMenuItem("runPageLayout:"));
    EXPECT_FALSE(cocoa->boutonImprimer().EstActif());
}

TEST_F(FenAnaDetTest, UneSeuleAnalyseSImprimeSansDemanderAvecLeRangPourEtiquette)
{
    // The fake printer must exist before the print call, as its pages are what the test reads.
    ImprimeurFactice imprimeur;
    cocoa->afficheResultatsImpression("Le chat<br /><br />dort", false);
    UnTour();
    fen->AfficheNoEtNbDAnalyses(1, 1);
    cocoa->print();
    EXPECT_FALSE(cocoa->panneauOptionImpression().EstVisible());
    // With a single analysis the page is there as soon as print returns, with no option panel and
    // no turn of the loop.
    ASSERT_EQ(imprimeur.pages.size(), 1u);
    EXPECT_NE(imprimeur.pages[0].find("Analyse 1"), std::string::npos);
    EXPECT_NE(imprimeur.pages[0].find("Le chat"), std::string::npos);
    EXPECT_NE(imprimeur.pages[0].find("dort"), std::string::npos);
    // The trees gathered for printing are released afterwards, so that a later print does not
    // repeat them.
    EXPECT_TRUE(cocoa->analysesImprimees().empty());
}

TEST_F(FenAnaDetTest, PlusieursAnalysesDemandentEtTousLesArbresSImprimentNumerotes)
{
    ImprimeurFactice imprimeur;
    // The controller and the window are given the same rank and count, since printing asks the
    // controller while the display was set directly.
    ctrl.no = 2;
    ctrl.nb = 3;
    fen->AfficheNoEtNbDAnalyses(2, 3);
    cocoa->print();
    EXPECT_TRUE(imprimeur.pages.empty());
    EXPECT_EQ(cocoa->panneauOptionImpression().FeuilleAttachee(), nullptr);
    // The panel is a sheet of the analysis window, so the choice is still open and nothing has
    // been printed when print returns.
    EXPECT_EQ(cocoa->fenetre().FeuilleAttachee(), &cocoa->panneauOptionImpression());
    EXPECT_EQ(cocoa->optionImpression(0).Etat(), EtatControle::Allume);
    cocoa->optionImpression(1).Clique();
    // The two options exclude each other: choosing the second turns off the first, which was on by
    // default.
    EXPECT_EQ(cocoa->optionImpression(0).Etat(), EtatControle::Eteint);
    cocoa->panneauOptionImpression().Touche("\r");
    EXPECT_EQ(cocoa->fenetre().FeuilleAttachee(), nullptr);
    EXPECT_TRUE(imprimeur.pages.empty());  // performed after the current event
    // The deferred work is on the main loop, so that is the loop turned here.
    plat::Boucle::Principale().TournePendant(std::chrono::milliseconds(0));
    EXPECT_TRUE(ctrl.imprimeTous);
    ASSERT_FALSE(imprimeur.pages.empty());
    // The pages are joined because the test does not fix how the trees are spread over them. The
    // labels must run from 1 to 3 even though the current rank is 2.
    std::string tout;
    for (const auto& p : imprimeur.pages) tout += p;
    for (const char* t : {"Analyse 1", "Analyse 2", "Analyse 3", "arbre 1", "arbre 2", "arbre 3"})
        EXPECT_NE(tout.find(t), std::string::npos) << t;
}

TEST_F(FenAnaDetTest, AnnulerLeChoixNImprimeRien)
{
    ImprimeurFactice imprimeur;
    ctrl.nb = 2;
    cocoa->print();
    cocoa->panneauOptionImpression().Touche("\x1b");
    // The loop is still turned after Escape; otherwise a print wrongly left pending would go
    // unnoticed.
    plat::Boucle::Principale().TournePendant(std::chrono::milliseconds(0));
    EXPECT_TRUE(imprimeur.pages.empty());
    EXPECT_FALSE(ctrl.imprimeTous);
}

TEST(FenAnaDet, SansFenetreRienNeSePasse)
{
    // With no window to drive, the calls must do nothing, and showing it must still leave it not
    // visible.
    FenAnaDet f(nullptr);
    oSTstream flux(0);
    flux.Ecris("x");
    f.AfficheResultats(flux, false);
    f.AfficheNoEtNbDAnalyses(1, 1);
    f.Montre();
    EXPECT_FALSE(f.EstVisible());
}

TEST(FenAnaDet, CreeFenAnaDetMontreLaFenetre)
{
    auto f = CreeFenAnaDet();
    EXPECT_TRUE(f->EstVisible());
    f.reset();
    // The turn comes after the destruction so that anything still scheduled for the window would
    // run now and be caught.
    UnTour();
}
