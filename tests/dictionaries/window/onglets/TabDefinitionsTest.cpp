// The definitions tab on an engine that answers the page's scripts from a
// table: the works it shows or leaves, the no-result alert, the disclosure
// kept per work, the history's scroll, arrows and disclosure applied after
// the load only, selection and double click, the encyclopedia links' sheet,
// the context menu over an encyclopedia box, printing.
#include "dictionaries/window/onglets/TabDefinitions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/shell/DAlerteTranslucide.h"
#include "base/constants/ConstantesEncyclopedie.h"
#include "controls/FonctionsExportees.h"
#include "dictionaries/window/onglets/BoutonDevoileur.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "dictionaries/window/onglets/VueDefinitions.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"
#include "platform/web/VueWeb.h"
#include "tests/app/shell/ImprimeurFactice.h"
#include "tests/dictionaries/window/onglets/OngletsEssai.h"

namespace {

using namespace onglets_essai;

// The fixture gives each test a fresh tab whose page scripts are answered from a table instead of
// a real browser. Tests fill `moteur->reponses`, call the tab, then look at its state, at the
// scripts the engine recorded and at what the fake works and window collected. `afficheToi` loads
// a page; `prendsOuvrage` only changes the work, which lets a test see the state before any page
// has answered.
class TabDefinitionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tab = std::make_unique<TabDefinitions>();
        // Read straight after the tab is built, so that the last engine made is the one behind
        // this tab's web view.
        moteur = MoteurEssai::Dernier();
        ASSERT_NE(moteur, nullptr);
        tab->ctrlFen = &fen;
    }
    // The alert is reached through static functions and belongs to no fixture, so one left up
    // would be seen by the next test.
    void TearDown() override { DAlerteTranslucide::AnnuleAlerte(); }

    // True when a script recorded at index `depuis` or later begins with `debut`. Callers note
    // `scripts.size()` before the action, so scripts from earlier loads can't satisfy the check.
    // With nothing recorded since, the loop doesn't run and the answer is false.
    bool ScriptApres(size_t depuis, const std::string& debut) const
    {
        // `rfind(debut, 0)` can match at position 0 only, which makes it a prefix test: the text
        // found further inside a longer script doesn't count.
        for (size_t i = depuis; i < moteur->scripts.size(); ++i)
            if (moteur->scripts[i].rfind(debut, 0) == 0) return true;
        return false;
    }

    // Declaration order matters: members are destroyed in reverse, so the tab goes before the
    // window it points to through `ctrlFen` and before the engines.
    MoteursEssai moteurs;
    FenEssai fen;
    std::unique_ptr<TabDefinitions> tab;
    // Borrowed, not owned; null until `SetUp` has built the tab.
    MoteurEssai* moteur = nullptr;
};

// A work of the secondary definitions type must neither become the tab's work nor cause a load,
// whether the tab is empty or already shows something.
TEST_F(TabDefinitionsTest, UnOuvrageDuPanneauLaisseLOngletInchange)
{
    CtrlArticleEssai lateral(TexoDefs::kDefinitionsSecondaires, 3);
    // Loads are compared with this starting count, so the test doesn't depend on how many the tab
    // made while being built.
    const int avant = moteur->nbChargements;
    tab->afficheToi(&lateral);
    EXPECT_EQ(tab->ouvrage(), nullptr);
    EXPECT_EQ(moteur->nbChargements, avant);

    CtrlArticleEssai defs(TexoDefs::kDefinitions, 3);
    tab->afficheToi(&defs);
    EXPECT_EQ(tab->ouvrage(), &defs);
    EXPECT_EQ(moteur->nbChargements, avant + 1);
    EXPECT_NE(moteur->page.find("formecanonique"), std::string::npos) << "the article goes through the style sheet";
    EXPECT_EQ(tab->titreOuvrageView->Titre().Texte(), "Définitions de été");
    // Asked again with a work in place: the refusal must keep `defs`, not clear the tab.
    tab->afficheToi(&lateral);
    EXPECT_EQ(tab->ouvrage(), &defs);
}

// The second constructor argument is the result count: 0 raises the alert, -1 stands for a count
// still to compute and raises none, and a positive count takes down an alert already showing.
TEST_F(TabDefinitionsTest, SansResultatLAlerteTranslucideSaufCompteACalculer)
{
    CtrlArticleEssai vide(TexoDefs::kDefinitions, 0);
    tab->afficheToi(&vide);
    EXPECT_NE(DAlerteTranslucide::AlerteAffichee(), nullptr);
    // Taken down by hand so that the null check after the -1 work means it raised no alert, not
    // that it removed this one.
    DAlerteTranslucide::AnnuleAlerte();

    CtrlArticleEssai aCalculer(TexoDefs::kLocutions, -1);
    tab->afficheToi(&aCalculer);
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee(), nullptr);

    // An alert still up goes when a work with results shows.
    tab->afficheToi(&vide);
    ASSERT_NE(DAlerteTranslucide::AlerteAffichee(), nullptr);
    CtrlArticleEssai plein(TexoDefs::kCitations, 2);
    tab->afficheToi(&plein);
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee(), nullptr);
}

// `prendsOuvrage` alone is called, so the button's visibility has to follow from the type of the
// work, before any page is loaded.
TEST_F(TabDefinitionsTest, LeDevoileurCacheAuxCitationsEtALHistorique)
{
    struct Cas {
        TexoDefs::eTypeDictionnaire type;
        bool cache;
    };
    // The works outlive the tab's use of them (it keeps the one shown).
    std::vector<std::unique_ptr<CtrlArticleEssai>> ctrls;
    for (const Cas& c :
         {Cas{TexoDefs::kDefinitions, false}, Cas{TexoDefs::kCitations, true}, Cas{TexoDefs::kLocutions, false},
          Cas{TexoDefs::kHistorique, true}, Cas{TexoDefs::kMotInconnu, false}}) {
        // Held by `unique_ptr` because the tab keeps the raw pointer: when the vector grows it
        // moves the pointers, while the works stay at the same address.
        ctrls.push_back(std::make_unique<CtrlArticleEssai>(c.type, 2));
        tab->prendsOuvrage(ctrls.back().get());
        EXPECT_EQ(tab->devoileur->EstCachee(), c.cache) << c.type;
    }
}

// Follows two works in turn. The open and enabled flags are saved for the work being left and
// restored when it comes back; the enabled flag is then decided again by the page's answer at
// load, while the open flag stays as the user left it.
TEST_F(TabDefinitionsTest, LeDevoileurDUnOuvrageRevientFermeEtInactifJusquASaPage)
{
    CtrlArticleEssai a(TexoDefs::kDefinitions, 2), b(TexoDefs::kLocutions, 2);
    // The page's answer is a number read as a flag: "0" disables the button, "3" enables it.
    moteur->reponses["a_au_moins_une_fleche"] = "0";
    tab->afficheToi(&a);
    EXPECT_FALSE(tab->devoileurActif());
    tab->metsDevoileurOuvert(false);

    // A work never seen opens the disclosure and keeps the enabled flag.
    tab->prendsOuvrage(&b);
    EXPECT_TRUE(tab->devoileurOuvert());
    EXPECT_FALSE(tab->devoileurActif());
    EXPECT_TRUE(a.EstCalculRequis()) << "the work left computes again next time";
    moteur->reponses["a_au_moins_une_fleche"] = "3";
    tab->afficheToi(&b);
    EXPECT_TRUE(tab->devoileurActif());

    // Back to `a` without a load: closed and disabled are its own saved values, since `b` had just
    // left the button open and enabled.
    tab->prendsOuvrage(&a);
    EXPECT_FALSE(tab->devoileurOuvert());
    EXPECT_FALSE(tab->devoileurActif());
    ASSERT_TRUE(tab->etatDevoileurDe(&b).has_value());
    EXPECT_EQ(*tab->etatDevoileurDe(&b), (std::pair<bool, bool>{true, true}));
    // Its page has arrows: enabled again, still closed.
    tab->afficheToi(&a);
    // The table still holds "3" from the load of `b`, so this load enables the button for `a` too.
    EXPECT_TRUE(tab->devoileurActif());
    EXPECT_FALSE(tab->devoileurOuvert());
    // Only the low byte of the page's answer counts.
    moteur->reponses["a_au_moins_une_fleche"] = "256";
    tab->afficheToi(&a);
    EXPECT_FALSE(tab->devoileurActif());
}

// A page that gives no answer must not open or enable the button, and the arrow positions read as
// an empty string.
TEST_F(TabDefinitionsTest, UnePageQuiNeRepondRienLaisseDevoileurEtFleches)
{
    CtrlArticleEssai a(TexoDefs::kDefinitions, 2);
    moteur->reponses["a_au_moins_une_fleche"] = "0";
    tab->afficheToi(&a);
    ASSERT_FALSE(tab->devoileurActif());
    // Both flags are false before the silent load, so a load that put either back to true would be
    // noticed.
    tab->metsDevoileurOuvert(false);
    moteur->reponses.clear();
    // A null work loads the page again without naming another one; several tests use this to
    // trigger the steps that wait for a load.
    tab->afficheToi(nullptr);
    EXPECT_FALSE(tab->devoileurActif());
    EXPECT_FALSE(tab->devoileurOuvert());
    EXPECT_EQ(tab->positionsFleches(), "");
}

// The first tool tip is the one for the closed state, the second for the open state. Each flip
// must change three things together: the flag, the tip and the arrows in the page, "f" when
// closing and "o" when opening.
TEST_F(TabDefinitionsTest, LaBasculeEtLesBullesDuDevoileur)
{
    CtrlArticleEssai a(TexoDefs::kDefinitions, 2);
    moteur->reponses["a_au_moins_une_fleche"] = "1";
    tab->afficheToi(&a);
    tab->prendsChaineBulleAideDevoileurVoile("Tous les exemples", "Sens principaux");
    ASSERT_TRUE(tab->devoileurOuvert());
    EXPECT_EQ(tab->devoileur->Bulle(), "Sens principaux");

    // The menu command flips the state; the button's click has flipped it.
    const size_t n = moteur->scripts.size();
    tab->basculeDevoileur();
    EXPECT_FALSE(tab->devoileurOuvert());
    EXPECT_EQ(tab->devoileur->Bulle(), "Tous les exemples");
    EXPECT_TRUE(ScriptApres(n, "mets_positions_toutes_fleches(\"f\");"));
    tab->devoileur->Clique();
    EXPECT_TRUE(tab->devoileurOuvert());
    EXPECT_TRUE(ScriptApres(n, "mets_positions_toutes_fleches(\"o\");"));
    EXPECT_EQ(tab->devoileur->Bulle(), "Sens principaux");

    // Disabled, no tool tip; enabled again, it comes back.
    tab->metsDevoileurActif(false);
    EXPECT_EQ(tab->devoileur->BulleEnPoint({}), "");
    EXPECT_EQ(tab->devoileur->Bulle(), "");
    // Enabling must choose the tip again from the current state, which is still open, with no new
    // call to `prendsChaineBulleAideDevoileurVoile`.
    tab->metsDevoileurActif(true);
    EXPECT_EQ(tab->devoileur->Bulle(), "Sens principaux");
}

// Restoring works in two stages. The disclosure flag and the selected text apply at once; the
// scroll position and the arrows wait in the tab for the next load, which uses them once and then
// drops them. A waiting position also takes the place of the scroll to the first highlight.
TEST_F(TabDefinitionsTest, UnEtatRetabliDefileApresLeChargementSinonLePremierSurlignement)
{
    CtrlArticleEssai a(TexoDefs::kDefinitions, 2);
    tab->afficheToi(&a);
    EtatDefinitionsLocutions etat;
    etat.maPositionDefilement = 300;
    // Arrow positions are one letter per arrow, with the same "f" and "o" as the scripts that set
    // them all at once.
    etat.mesPositionsFleches = U("fo");
    etat.estDevoileurFerme = true;
    etat.mesTextes[0] = U("locution");
    size_t n = moteur->scripts.size();
    tab->retablisEtat(&etat, &a);
    // Nothing reaches the page before it loads.
    EXPECT_FALSE(ScriptApres(n, "window.scrollTo"));
    EXPECT_FALSE(ScriptApres(n, "mets_positions_fleches"));
    EXPECT_FALSE(tab->devoileurOuvert());
    // The saved text goes straight to the work passed as second argument, with no load needed.
    EXPECT_EQ(a.selections, (std::vector<std::string>{"locution"}));
    EXPECT_EQ(tab->positionEnAttente(), 300);

    tab->afficheToi(nullptr);
    EXPECT_TRUE(ScriptApres(n, "mets_positions_fleches(\"fo\");"));
    EXPECT_TRUE(ScriptApres(n, "window.scrollTo(0, 300);"));
    // The jump to the first highlight is refused in both spellings, as it would undo the restored
    // scroll.
    EXPECT_FALSE(ScriptApres(n, "document.getElementById(\"PremierSurlignement\")") ||
                 ScriptApres(n, FonctionJSPourDefilerAAncre("PremierSurlignement")));
    // 0 is the value for no waiting position, while the arrows use an empty optional.
    EXPECT_EQ(tab->positionEnAttente(), 0);
    EXPECT_FALSE(tab->positionsFlechesEnAttente().has_value());

    // The next load has nothing pending: the first highlight.
    n = moteur->scripts.size();
    tab->afficheToi(nullptr);
    EXPECT_TRUE(ScriptApres(n, FonctionJSPourDefilerAAncre("PremierSurlignement")));
    EXPECT_FALSE(ScriptApres(n, "window.scrollTo"));
    EXPECT_FALSE(ScriptApres(n, "mets_positions_fleches"));
}

// The flag in the restored state sends the next load to the other anchor in place of the first
// highlight, and that load clears it.
TEST_F(TabDefinitionsTest, LesLocutionsFautivesRemplacentLePremierSurlignement)
{
    CtrlArticleEssai a(TexoDefs::kLocutions, 2);
    tab->afficheToi(&a);
    EtatDefinitionsLocutions etat;
    etat.monVoirLocutionsFautives = true;
    tab->retablisEtat(&etat, nullptr);
    // Taken after `retablisEtat`, so only scripts run by the load are looked at.
    const size_t n = moteur->scripts.size();
    tab->afficheToi(nullptr);
    EXPECT_TRUE(ScriptApres(n, FonctionJSPourDefilerAAncre("LocutionsFautives")));
    EXPECT_FALSE(ScriptApres(n, FonctionJSPourDefilerAAncre("PremierSurlignement")));
    EXPECT_FALSE(tab->allerAuxLocutionsFautivesEnAttente());
}

// `remplisEtat` reads the live page into a state. What it fills depends on the work passed, and
// what `retablisEtat` takes back depends on the class of the state.
TEST_F(TabDefinitionsTest, LEtatRempliEtUnEtatDUnAutreGenre)
{
    CtrlArticleEssai a(TexoDefs::kDefinitions, 2);
    tab->afficheToi(&a);
    moteur->reponses["window.pageYOffset"] = "42.5";
    moteur->reponses["donne_positions_fleches"] = "of";
    tab->metsDevoileurOuvert(false);
    EtatDefinitionsLocutions etat;
    tab->remplisEtat(&etat, nullptr);
    // The page answers with a fraction and the state keeps a whole number: 42.5 becomes 42.
    EXPECT_EQ(etat.maPositionDefilement, 42);
    EXPECT_EQ(Utf8(etat.mesPositionsFleches), "of");
    EXPECT_TRUE(etat.estDevoileurFerme);

    // Another state's class, or a citations work: the position alone.
    EtatAbstrait simple;
    simple.maPositionDefilement = 80;
    tab->metsDevoileurOuvert(true);
    tab->retablisEtat(&simple, nullptr);
    // The disclosure was opened just before and must remain so, since this state has no disclosure
    // flag to apply.
    EXPECT_EQ(tab->positionEnAttente(), 80);
    EXPECT_TRUE(tab->devoileurOuvert());
    CtrlArticleEssai citations(TexoDefs::kCitations, 2);
    EtatDefinitionsLocutions autre;
    // The tab still shows a definitions work and the engine still answers "of"; it is the
    // citations work passed here that keeps the arrows out of the state.
    tab->remplisEtat(&autre, &citations);
    EXPECT_EQ(autre.maPositionDefilement, 42);
    EXPECT_EQ(Utf8(autre.mesPositionsFleches), "");
    // Nothing without a state.
    tab->remplisEtat(nullptr, nullptr);
}

// A selection is passed to the work only when it holds more than punctuation and differs from the
// last one. A double click reports itself handled in each case here, even when there is nothing to
// look up.
TEST_F(TabDefinitionsTest, LaSelectionEtLeDoubleClic)
{
    CtrlArticleEssai a(TexoDefs::kDefinitions, 2);
    tab->afficheToi(&a);
    plat::web::VueWeb& vue = *tab->monWebView;

    // Punctuation only: no selection, a double click does nothing.
    vue.MetsSelection("… ,");
    EXPECT_EQ(tab->selectionHTML(), "");
    EXPECT_TRUE(a.selections.empty());
    EXPECT_TRUE(tab->webViewDoubleCliquay(vue));
    EXPECT_TRUE(fen.consultations.empty());

    vue.MetsSelection("saison");
    EXPECT_EQ(tab->selectionHTML(), "saison");
    EXPECT_EQ(a.selections, (std::vector<std::string>{"saison"}));
    // The same again tells nothing.
    vue.MetsSelection("saison");
    EXPECT_EQ(a.selections.size(), 1u);
    EXPECT_TRUE(tab->webViewDoubleCliquay(vue));
    // With Option, in the definitions.
    plat::web::EvenementWeb e;
    // The double click handler receives only the view, so Option has to reach the tab beforehand,
    // through a mouse event sent to the view.
    e.genre = plat::web::EvenementWeb::Deplacee;
    e.modificateurs = plat::ui::kModOption;
    vue.EvenementSourisWeb(e, plat::ui::Point{1, 1});
    EXPECT_TRUE(tab->webViewDoubleCliquay(vue));
    // The digit recorded before the word is the Option choice: 0 for the plain double click, 1 for
    // the one with Option held in a definitions work.
    EXPECT_EQ(fen.consultations, (std::vector<std::string>{"0 saison", "1 saison"}));

    // The options of the work clear the selection.
    tab->ajusteOptionsDansControleur(&a);
    EXPECT_EQ(tab->selectionHTML(), "");
}

TEST_F(TabDefinitionsTest, LesLiensVontALOuvrage)
{
    CtrlArticleEssai a(TexoDefs::kDefinitions, 2);
    tab->afficheToi(&a);
    // The work receives the link without its scheme and with the percent escapes decoded as UTF-8:
    // %C3%AA becomes ê.
    tab->monWebView->Navigue("texodico:homographe_12_3_%C3%AAtre");
    EXPECT_EQ(a.liens, (std::vector<std::string>{"homographe_12_3_être"}));
}

// Answers the encyclopedia sheet in place of a user. Each test sets `cocher` and `bouton` before
// following a link, then reads how many sheets came up and what the last one said.
class SheetWikipedia : public TabDefinitionsTest {
protected:
    void SetUp() override
    {
        TabDefinitionsTest::SetUp();
        // The responder captures `this`, so the former one must be put back before the fixture is
        // destroyed.
        ancien = plat::ui::Alerte::MetsRepondeur([this](plat::ui::Alerte& alerte) {
            ++nbFeuilles;
            message = alerte.Message();
            information = alerte.Information();
            titres.clear();
            for (plat::ui::Controle* b : alerte.Boutons()) titres.push_back(b->Titre());
            EXPECT_TRUE(alerte.CaseSuppressionMontree());
            // The box is ticked before the button is pressed, as the button ends the sheet and its
            // handling looks at the box.
            if (cocher) alerte.CaseSuppression().Clique();
            alerte.Boutons()[bouton]->Clique();
        });
    }
    void TearDown() override
    {
        plat::ui::Alerte::MetsRepondeur(ancien);
        TabDefinitionsTest::TearDown();
    }

    // Belongs to the fixture, so a choice stored by one test doesn't silence the sheet in the
    // next.
    DefautsEssai defauts;
    plat::ui::Alerte::Repondeur ancien;
    int nbFeuilles = 0;
    bool cocher = false;
    // Index in the sheet's buttons: 0 is Continuer, 1 is Annuler.
    size_t bouton = 0;
    std::string message, information;
    std::vector<std::string> titres;
};

// Continuing with the box ticked passes the link to the work and stores 1 under the access key;
// later links then go through without a sheet.
TEST_F(SheetWikipedia, ContinuerAvecLaCaseNeDemandePlus)
{
    plat::ui::Fenetre fenetre(plat::ui::Rect{0, 0, 700, 520});
    // Placing the view in a window makes the alert a sheet that stays pending until the loop runs.
    // The next test has no window and gets its answer before `Navigue` returns.
    fenetre.VueContenu().AjouteSousVue(tab->prendsVuePropre());
    CtrlArticleEssai inconnu(TexoDefs::kMotInconnu, 1);
    tab->afficheToi(&inconnu);
    cocher = true;
    tab->monWebView->Navigue("wikipedia:zibroulettes");
    // The sheet is answered from the loop.
    ASSERT_NE(tab->alerteWikipedia(), nullptr);
    // The two-second limit turns a sheet that never ends into a failed test instead of a hang.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return tab->alerteWikipedia() == nullptr; },
                                                      std::chrono::seconds(2)));
    EXPECT_EQ(nbFeuilles, 1);
    EXPECT_EQ(message, "Accès à Wikipédia");
    EXPECT_EQ(information, "Wikipédia est une encyclopédie sur l'Internet dont Elvorin ne contrôle pas le contenu.");
    EXPECT_EQ(titres, (std::vector<std::string>{"Continuer", "Annuler"}));
    // Unlike the `texodico:` links, these keep their scheme when they reach the work.
    EXPECT_EQ(inconnu.liens, (std::vector<std::string>{"wikipedia:zibroulettes"}));
    ASSERT_NE(defauts.defauts->DonneEntier(TabDefinitions::kCleAccesWikipedia), std::nullopt);
    EXPECT_EQ(*defauts.defauts->DonneEntier(TabDefinitions::kCleAccesWikipedia), 1);

    tab->monWebView->Navigue("wikipedia:Maison");
    EXPECT_EQ(nbFeuilles, 1) << "no sheet once the box was ticked";
    EXPECT_EQ(inconnu.liens.size(), 2u);
}

// The box counts only together with Continuer: cancelling with it ticked stores nothing and drops
// the link. Continuing without it follows the link but leaves the question open, so three links
// give three sheets.
TEST_F(SheetWikipedia, AnnulerNeStockeRienEtContinuerSansCaseRedemande)
{
    CtrlArticleEssai defs(TexoDefs::kDefinitions, 1);
    tab->afficheToi(&defs);
    cocher = true;
    bouton = 1;
    tab->monWebView->Navigue("wikipedia:Maison");
    EXPECT_EQ(nbFeuilles, 1);
    EXPECT_TRUE(defs.liens.empty());
    EXPECT_EQ(defauts.defauts->Donne(TabDefinitions::kCleAccesWikipedia), nullptr);

    cocher = false;
    bouton = 0;
    tab->monWebView->Navigue("wikipedia:Maison");
    EXPECT_EQ(defs.liens.size(), 1u);
    EXPECT_EQ(defauts.defauts->Donne(TabDefinitions::kCleAccesWikipedia), nullptr);
    tab->monWebView->Navigue("wikipedia:Maison");
    EXPECT_EQ(nbFeuilles, 3);
}

// No choice is stored here, yet a locutions work gets its link with no sheet: the question depends
// on the type of work, and the other tests cover the two types that ask.
TEST_F(SheetWikipedia, UnAutreOuvrageVaDroitAuLien)
{
    CtrlArticleEssai locutions(TexoDefs::kLocutions, 1);
    tab->afficheToi(&locutions);
    tab->monWebView->Navigue("wikipedia:Maison");
    EXPECT_EQ(nbFeuilles, 0);
    EXPECT_EQ(locutions.liens, (std::vector<std::string>{"wikipedia:Maison"}));
}

TEST_F(TabDefinitionsTest, LeMenuDUneBoiteEncyclopedieNOffreQueLeFureteur)
{
    CtrlArticleEssai inconnu(TexoDefs::kMotInconnu, 1);
    tab->afficheToi(&inconnu);
    std::vector<std::string> ouverts;
    // Records addresses instead of starting a browser. The former opener is put back at the end
    // because this one refers to a local vector.
    plat::OuvreurURL ancien = plat::MetsOuvreurURL([&](const std::string& url) {
        ouverts.push_back(url);
        return true;
    });
    // The script that looks for the encyclopedia box gets this answer; only the "Maison" part ends
    // up in the address opened.
    moteur->reponses["(function(){var d=document.querySelectorAll('div')"] = "-wikipedia://Maison";
    plat::web::ElementsMenuWeb items = tab->monWebView->MenuContextuel(plat::web::ElementWeb{});
    ASSERT_GE(items.size(), 1u);
    EXPECT_EQ(items[0]->Titre(), "Ouvrir Wikipédia dans votre fureteur");
    // Then the window's own items after a separator.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1]->Titre(), "-");
    items[0]->DonneAction()(*items[0]);
    EXPECT_EQ(ouverts, (std::vector<std::string>{Utf8(kBaseArticleWikipedia) + "Maison"}));

    // Elsewhere, the consultation items of the selection.
    moteur->reponses.clear();
    tab->monWebView->MetsSelection("saison");
    items = tab->monWebView->MenuContextuel(plat::web::ElementWeb{});
    ASSERT_GE(items.size(), 1u);
    EXPECT_EQ(items[0]->Titre(), "1 saison");
    plat::MetsOuvreurURL(ancien);
}

// An empty work is drawn as a page of its own that reaches the fake printer; a work with results
// prints the article by another path, which leaves that printer's page count alone.
TEST_F(TabDefinitionsTest, ImprimerSansResultatImprimeLeTitreEtLaNote)
{
    ImprimeurFactice imprimeur;
    plat::ui::Fenetre fenetre(plat::ui::Rect{0, 0, 700, 520});
    fenetre.VueContenu().AjouteSousVue(tab->prendsVuePropre());
    CtrlArticleEssai vide(TexoDefs::kDefinitions, 0);
    tab->afficheToi(&vide);
    tab->print();
    ASSERT_EQ(imprimeur.pages.size(), 1u);
    // The title is drawn as two runs of text, the second in bold black, so each is searched for
    // separately.
    EXPECT_NE(imprimeur.pages[0].find(">Définitions de <"), std::string::npos) << imprimeur.pages[0];
    EXPECT_NE(imprimeur.pages[0].find("font-weight=\"bold\" fill=\"rgb(0,0,0)\">été. Voir la note ci-dessous.<"),
              std::string::npos)
        << imprimeur.pages[0];

    // With results: the article, then the page scrolled back.
    CtrlArticleEssai plein(TexoDefs::kDefinitions, 2);
    tab->afficheToi(&plein);
    // The scroll position is read before printing and must be set again afterwards, hence the same
    // 120 in the script expected below.
    moteur->reponses["window.pageYOffset"] = "120";
    const size_t n = moteur->scripts.size();
    tab->print();
    EXPECT_EQ(imprimeur.pages.size(), 1u);
    EXPECT_TRUE(ScriptApres(n, "window.scrollTo(0, 120);"));
    EXPECT_TRUE(tab->validateToolbarItem("Impr"));
    EXPECT_FALSE(tab->validateToolbarItem("Autre"));
}

// With no test function installed the view declines the key. Once one is installed, its result is
// returned as it stands.
TEST_F(TabDefinitionsTest, LaVuePasseSesEquivalentsALaFenetre)
{
    VueDefinitions* vue = tab->vueDefinitions();
    plat::ui::EvenementClavier e{"V", plat::ui::kModControle | plat::ui::kModOption | plat::ui::kModMajuscule};
    EXPECT_FALSE(vue->performKeyEquivalent(e));
    int nb = 0;
    vue->MetsTestEquivalent([&](const plat::ui::EvenementClavier& k) {
        ++nb;
        return k.caracteres == "V";
    });
    EXPECT_TRUE(vue->performKeyEquivalent(e));
    EXPECT_FALSE(vue->performKeyEquivalent(plat::ui::EvenementClavier{"a", 0}));
    // One call for each key tried since the function was installed; the first attempt came before
    // it and isn't counted.
    EXPECT_EQ(nb, 2);
}

}  // namespace

namespace {

// Checks the style sheet alone, with no tab or engine. The `wikipedia:` address it writes from
// `graphie` has the form the sheet tests follow, and the enclosing div is what sets the link apart
// as a box.
TEST(FeuilleArticles, LeLienDeLEncyclopedieEstDansSaBoite)
{
    const std::string html = TabOuvrages::appliqueDicosElvorinXSLT(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dicos plateforme=\"linux\" sous_plateforme=\"\" "
        "position=\"principal\"><ouvrage><wikipedia graphie=\"zibroulettes\"/></ouvrage></dicos>");
    // The expected text stops at the end of the opening link tag, so the wording of the link may
    // change without breaking this test.
    EXPECT_NE(html.find("<div class=\"lien_wikipedia\"><a class=\"wikipedia\" href=\"wikipedia:zibroulettes\">"),
              std::string::npos)
        << html;
}

}  // namespace
