// The synonyms tab on an engine that answers the page's scripts from a
// table: the works it takes (options bar, disclosure per work), the side
// pane, the no-result alert, the arrows read after a click, the history's
// arrows and scroll applied after the load only, the boxes into the work
// and into the user defaults, links and double clicks, the text size, the
// split view's handle, the boxes' tool tips, printing.
#include "dictionaries/window/onglets/TabSynonymes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"
#include "app/shell/DAlerteTranslucide.h"
#include "controls/CouleurFondView.h"
#include "dictionaries/window/CtrlAntonymes.h"
#include "dictionaries/window/CtrlSynonymes.h"
#include "dictionaries/window/EtatAntonymes.h"
#include "dictionaries/window/EtatSynonymes.h"
#include "dictionaries/window/onglets/BoutonDevoileur.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/ui/Controle.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/PressePapiers.h"
#include "platform/web/VueWeb.h"
#include "tests/app/shell/ImprimeurFactice.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/onglets/OngletsEssai.h"

namespace {

using namespace onglets_essai;

// A synonyms or antonyms work with a fixed article and count that records
// the links it is given.
template <class Base>
class CtrlSynEssai : public Base {
public:
    // Both collaborators of the base are null, so the double needs neither. The count alone picks
    // the path under test: with 0, showing the work raises the no-result alert; with more than 0,
    // none is up.
    explicit CtrlSynEssai(int nb) : Base(nullptr, nullptr)
    {
        // "this->" is required here: the base depends on a template parameter, so a bare
        // monNbResultats would not be looked up in it and would not compile.
        this->monNbResultats = nb;
        monArticle =
            U("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dicos plateforme=\"linux\" sous_plateforme=\"\" "
              "position=\"principal\"><ouvrage><entete type=\"syn\" nb=\"1\" categorie=\"nom\" "
              "categorie_abreg=\"n.\"><formecanonique id=\"x\">maison</formecanonique></entete></ouvrage></dicos>");
    }
    // Hands out a reference to the member, so the text stays valid as long as the double itself
    // does.
    const UniChaine& DonneTexteArticle() override { return monArticle; }
    // Answers true, as if each link had been handled, and keeps it in UTF-8 so that tests compare
    // plain std::string values.
    bool TraiteLien(const UniChaine& lien) override
    {
        liens.push_back(Utf8(lien));
        return true;
    }
    // Null until a test points it at a record of its own. The tab's double click and drag both
    // depend on this answer.
    CtrlDictionnaires::Fiche* DonneMotResultatSelectionne() override { return fiche; }
    bool CalculRequis() const { return this->monCalculRequis; }
    // Tests lower the flag just before the step they watch, so a raised flag afterwards can come
    // from that step alone.
    void MetsCalculFait() { this->monCalculRequis = false; }

    UniChaine monArticle;
    // Links in order of arrival. Showing a work with results adds an empty one, so tests that look
    // at real links clear the list after afficheToi.
    std::vector<std::string> liens;
    CtrlDictionnaires::Fiche* fiche = nullptr;
};
using SynEssai = CtrlSynEssai<CtrlSynonymes>;
using AntEssai = CtrlSynEssai<CtrlAntonymes>;

// The tab is built in SetUp, once the other members exist, since a TabSynonymes reads the user
// defaults while it is constructed. Being declared after the defaults, the engines and the window
// double, it is also destroyed before them.
class TabSynonymesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tab = std::make_unique<TabSynonymes>();
        // The casts give null if a view does not run on the test engine. The two assertions then
        // stop SetUp, and GoogleTest skips the test's body, which uses both pointers unchecked.
        article = dynamic_cast<MoteurEssai*>(&tab->monWebView->Moteur());
        cote = dynamic_cast<MoteurEssai*>(&tab->monWVDef->Moteur());
        ASSERT_NE(article, nullptr);
        ASSERT_NE(cote, nullptr);
        // The window double records the consultations the tab asks for; the double click test
        // reads them from fen.
        tab->ctrlFen = &fen;
    }
    // The alert is reached through static functions, so one left on screen would still be up for
    // the next test's checks.
    void TearDown() override { DAlerteTranslucide::AnnuleAlerte(); }

    // A left release in the article (after a click on an arrow).
    void ClicDansArticle()
    {
        plat::web::EvenementWeb e;
        e.genre = plat::web::EvenementWeb::Relachee;
        e.nbClics = 1;
        tab->monWebView->EvenementSourisWeb(e, plat::ui::Point{10, 10});
    }

    DefautsEssai defauts;
    MoteursEssai moteurs;
    FenEssai fen;
    std::unique_ptr<TabSynonymes> tab;
    // Both engine pointers are borrowed from the tab's two views and are good only while that tab
    // exists.
    MoteurEssai* article = nullptr;
    MoteurEssai* cote = nullptr;
};

TEST_F(TabSynonymesTest, LesFlechesApresUnClicReglentLeDevoileur)
{
    SynEssai syn(3);
    tab->afficheToi(&syn);
    ASSERT_TRUE(tab->devoileurOuvert());
    struct Cas {
        bool avant;
        std::string positions;
        bool apres;
    };
    // Each answer is a run of letter and number pairs, "o" for an open arrow and "f" for a closed
    // one. All open, or no arrow at all, turns the button on; all closed turns it off; a mix keeps
    // what it was. So "o1o2f3" starting from on stays on, while "o1f2" starting from off stays
    // off.
    const std::vector<Cas> cas = {
        {true, "o1o2f3", true},   // one closed among open ones: unchanged
        {false, "o1f2", false},   // a mix leaves it off too
        {true, "f1f2f3", false},  // the last open one closed
        {false, "o1o2", true},    // every arrow open
        {false, "", true},        // an article without arrows
    };
    for (const Cas& c : cas) {
        // The starting state is set for each case because a mixed answer keeps it; otherwise the
        // result of the case before would leak into this one.
        tab->metsDevoileurOuvert(c.avant);
        article->reponses["donne_positions_fleches"] = c.positions;
        ClicDansArticle();
        EXPECT_EQ(tab->devoileurOuvert(), c.apres) << "«" << c.positions << "»";
    }
    // A click in the side pane does not read the article's arrows.
    tab->metsDevoileurOuvert(false);
    // With the button off, reading "o1" would turn it on, as every arrow is open. That it stays
    // off shows the answer was not read.
    article->reponses["donne_positions_fleches"] = "o1";
    plat::web::EvenementWeb e;
    e.genre = plat::web::EvenementWeb::Relachee;
    e.nbClics = 1;
    tab->monWVDef->EvenementSourisWeb(e, plat::ui::Point{10, 10});
    EXPECT_FALSE(tab->devoileurOuvert());
}

TEST_F(TabSynonymesTest, LeDevoileurBasculeToutesLesFleches)
{
    SynEssai syn(3);
    tab->afficheToi(&syn);
    // The first text is for the button when off, the second for when it is on. Each tells what the
    // next click will do, so the tip has to change with the state.
    tab->prendsChaineBulleAideDevoileurVoile("Afficher tous les sens au complet",
                                             "N’afficher que la première ligne de chaque sens");
    EXPECT_EQ(tab->devoileur->Bulle(), "N’afficher que la première ligne de chaque sens");
    // Called directly, the method flips the state itself, here from on to off, and then sends the
    // new state to the page as "f".
    tab->basculeDevoileur();
    EXPECT_FALSE(tab->devoileurOuvert());
    EXPECT_EQ(article->scripts.back(), "mets_positions_toutes_fleches(\"f\");");
    EXPECT_EQ(tab->devoileur->Bulle(), "Afficher tous les sens au complet");
    // The button's own click has set its state already.
    tab->devoileur->Clique();
    // Here the button went from off to on before the tab heard of the click. A second flip by the
    // tab would end at off and send "f" instead of "o".
    EXPECT_TRUE(tab->devoileurOuvert());
    EXPECT_EQ(article->scripts.back(), "mets_positions_toutes_fleches(\"o\");");
}

TEST_F(TabSynonymesTest, LesAntonymesCachentLaBarreDOptions)
{
    SynEssai syn(3);
    AntEssai ant(2);
    tab->afficheToi(&syn);
    // Height and hidden flag are checked together, since a bar that is merely hidden could still
    // keep its height. Coming back from the antonyms must undo both.
    EXPECT_GT(tab->modulateursView->Cadre().hauteur, 0);
    EXPECT_FALSE(tab->modulateursView->EstCachee());
    tab->afficheToi(&ant);
    EXPECT_EQ(tab->ouvrage(), &ant);
    EXPECT_EQ(tab->modulateursView->Cadre().hauteur, 0);
    EXPECT_TRUE(tab->modulateursView->EstCachee());
    tab->afficheToi(&syn);
    EXPECT_GT(tab->modulateursView->Cadre().hauteur, 0);
    EXPECT_FALSE(tab->modulateursView->EstCachee());
}

// Taken again, each work gets its button back (the article's next load
// then sets it from its arrows).
TEST_F(TabSynonymesTest, ChaqueOuvrageRetrouveSonDevoileur)
{
    SynEssai syn(3);
    AntEssai ant(2);
    tab->prendsOuvrage(&syn);
    tab->metsDevoileurOuvert(false);
    // Lowered while the work is still the current one, so the raised flag seen below can come only
    // from leaving it for the antonyms.
    syn.MetsCalculFait();
    tab->prendsOuvrage(&ant);
    EXPECT_TRUE(syn.CalculRequis()) << "the work left computes again";
    EXPECT_TRUE(tab->devoileurOuvert()) << "a work never shown gets it on";
    tab->prendsOuvrage(&syn);
    EXPECT_FALSE(tab->devoileurOuvert());
    // The state is kept per work: the antonyms were left with the button on, and that value is
    // still found after the synonyms took their own "off" back.
    EXPECT_EQ(tab->etatDevoileurDe(&ant), std::optional<bool>(true));
    // The same work again changes nothing; none is taken without one.
    tab->prendsOuvrage(&syn);
    EXPECT_FALSE(tab->prendsOuvrageEtDis(&syn));
    // A null work answers true although the current work stays in place, so the result must not be
    // read as "the work has changed".
    EXPECT_TRUE(tab->prendsOuvrageEtDis(nullptr));
    EXPECT_EQ(tab->ouvrage(), &syn);
}

TEST_F(TabSynonymesTest, SansResultatLAlerteTranslucideAvecResultatsAucune)
{
    SynEssai vide(0);
    tab->afficheToi(&vide);
    ASSERT_NE(DAlerteTranslucide::AlerteAffichee(), nullptr);
    SynEssai plein(4);
    tab->afficheToi(&plein);
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee(), nullptr);
    // The list holds exactly one entry, the empty link, so showing a work brings the side pane up
    // to date once.
    EXPECT_EQ(plein.liens, std::vector<std::string>{""}) << "the side pane is brought up to date";
    EXPECT_NE(article->page.find("maison"), std::string::npos);
    EXPECT_NE(tab->titreOuvrageView->Titre().Texte().find("Synonymes"), std::string::npos);
}

TEST_F(TabSynonymesTest, LesDefinitionsLateralesNeRemplissentQueLePanneau)
{
    SynEssai syn(3);
    tab->afficheToi(&syn);
    // Counted after the work is shown, so that any reload of the article caused by the side
    // definitions would make the two numbers differ.
    const int chargementsArticle = article->nbChargements;
    CtrlArticleEssai lateral(TexoDefs::kDefinitionsSecondaires, 1);
    tab->afficheToi(&lateral);
    EXPECT_EQ(tab->ouvrage(), &syn);
    EXPECT_EQ(article->nbChargements, chargementsArticle);
    // One load in all: showing the synonyms work did not load the side pane, and the side
    // definitions loaded it once.
    EXPECT_EQ(cote->nbChargements, 1);
    EXPECT_NE(cote->page.find("été"), std::string::npos);
    EXPECT_EQ(tab->titreDefView->Titre().Texte(), "Définitions de été");
}

TEST_F(TabSynonymesTest, LesLiensVontAuPanneauOuALOuvrage)
{
    SynEssai syn(3);
    CtrlArticleEssai lateral(TexoDefs::kDefinitionsSecondaires, 1);
    // The side pane's controller is handed over without being shown; that is enough for links to
    // reach it.
    tab->prendsCtrlDefSecondaire(&lateral);
    tab->afficheToi(&syn);
    // Drops the empty link sent when the work was shown, so the lists below hold clicked words
    // only.
    syn.liens.clear();
    // The view that reports the click decides who gets the word: the side pane's links go to the
    // side controller, the article's to the work.
    tab->webViewLienCliquay(*tab->monWVDef, u"chaumière");
    EXPECT_EQ(lateral.liens, std::vector<std::string>{"chaumière"});
    EXPECT_TRUE(syn.liens.empty());
    tab->webViewLienCliquay(*tab->monWebView, u"cabane");
    EXPECT_EQ(syn.liens, std::vector<std::string>{"cabane"});
    plat::ui::ElementMenu element("cabane");
    // The word travels as the menu item's represented object. It goes to the side controller even
    // though a click on the same word in the article goes to the work.
    element.MetsObjetRepresente(std::string("cabane"));
    tab->motCliquePourDef(element);
    EXPECT_EQ(lateral.liens.back(), "cabane");
}

TEST_F(TabSynonymesTest, LeDoubleClicDemandeLeMotChoisi)
{
    SynEssai syn(3);
    tab->afficheToi(&syn);
    EXPECT_FALSE(tab->webViewDoubleCliquay(*tab->monWebView)) << "no record selected";
    CtrlDictionnaires::Fiche fiche;
    // With a record now selected, the next refusal can be due only to the view being the side
    // pane.
    syn.fiche = &fiche;
    EXPECT_FALSE(tab->webViewDoubleCliquay(*tab->monWVDef)) << "only the article";
    EXPECT_TRUE(tab->webViewDoubleCliquay(*tab->monWebView));
    // A single consultation after three calls: the two refused ones asked nothing of the window.
    ASSERT_EQ(fen.consultations.size(), 1U);
    EXPECT_EQ(fen.consultations[0].substr(0, 2), "2 ") << "synonyms without Alt";
    // webViewDoubleCliquay takes no event, so the view must receive the Alt key first, through
    // this release. The check below reads the last consultation, so it does not depend on how many
    // the event itself may cause.
    plat::web::EvenementWeb e;
    e.genre = plat::web::EvenementWeb::Relachee;
    e.nbClics = 2;
    e.modificateurs = plat::ui::kModOption;
    tab->monWebView->EvenementSourisWeb(e, plat::ui::Point{10, 10});
    EXPECT_TRUE(tab->webViewDoubleCliquay(*tab->monWebView));
    EXPECT_EQ(fen.consultations.back().substr(0, 2), "1 ") << "definitions with Alt";
}

TEST_F(TabSynonymesTest, UnEtatDAntonymesRetablitSesFleches)
{
    AntEssai ant(2);
    tab->afficheToi(&ant);
    // The arrows and the scroll point are answers of the page, so they must be in the table before
    // remplisEtat asks for them. The scroll comes back as text and is stored as a number: "120"
    // becomes 120.
    article->reponses["donne_positions_fleches"] = "o1f2";
    article->reponses["window.pageYOffset"] = "120";
    tab->metsDevoileurOuvert(false);
    EtatAntonymes etat;
    tab->remplisEtat(&etat, nullptr);
    EXPECT_EQ(Utf8(etat.mesPositionsFlechesAntonymes), "o1f2");
    EXPECT_TRUE(etat.estDevoileurFermeAntonymes);
    EXPECT_EQ(etat.maPositionDefilement, 120);

    // Set to the opposite of the saved state, so that the "off" found after retablisEtat can come
    // only from the state. The state stores "closed", the reverse of what devoileurOuvert answers.
    tab->metsDevoileurOuvert(true);
    tab->retablisEtat(&etat, nullptr);
    EXPECT_FALSE(tab->devoileurOuvert());
    // The mark is taken after retablisEtat, so the slice below holds only what the end of the load
    // sends. Arrows come before the scroll: folding or unfolding changes the height of the page,
    // and a scroll made first could end up at another place.
    const size_t avant = article->scripts.size();
    tab->webViewDidFinishLoadForFrame();
    std::vector<std::string> apres(article->scripts.begin() + static_cast<long>(avant), article->scripts.end());
    EXPECT_EQ(apres, (std::vector<std::string>{"mets_positions_fleches(\"o1f2\");", "window.scrollTo(0, 120);"}));
    EXPECT_FALSE(tab->devoileurOuvert()) << "a closed arrow keeps the disclosure off";
    // Used once: the next load applies nothing and turns the disclosure on.
    const size_t encore = article->scripts.size();
    tab->webViewDidFinishLoadForFrame();
    // No script at all is added, so the saved arrows and scroll point were dropped once applied
    // and cannot disturb a later article.
    EXPECT_EQ(article->scripts.size(), encore);
    EXPECT_TRUE(tab->devoileurOuvert());
}

TEST_F(TabSynonymesTest, UnEtatDeSynonymesRetablitSesCases)
{
    SynEssai syn(3);
    tab->afficheToi(&syn);
    EtatSynonymes etat;
    // The two options get different values, so a mix-up between the boxes would show.
    etat.mesOptions[EtatSynonymes::kHyperonymes] = false;
    etat.mesOptions[EtatSynonymes::kHyponymes] = true;
    etat.mesPositionsFleches = U("o1o2");
    etat.estDevoileurFerme = false;
    etat.maPositionDefilement = 0;
    tab->retablisEtat(&etat, nullptr);
    EXPECT_FALSE(tab->caseHyperonymesCochee());
    EXPECT_TRUE(tab->caseHyponymesCochee());
    // Arrows and scroll are still waiting here, as they need a loaded page, whereas the boxes
    // changed at once. A scroll of 0 is kept as a real position.
    EXPECT_EQ(tab->positionsFlechesEnAttente(), std::optional<std::string>("o1o2"));
    EXPECT_EQ(tab->positionEnAttente(), 0);
    // A state of another kind changes only the scroll point.
    EtatAntonymes autre;
    autre.maPositionDefilement = 40;
    // These arrows belong to the antonyms and must not replace the waiting "o1o2" while a synonyms
    // work is shown; the scroll point, shared by both kinds of state, goes from 0 to 40.
    autre.mesPositionsFlechesAntonymes = U("f1");
    tab->retablisEtat(&autre, nullptr);
    EXPECT_EQ(tab->positionsFlechesEnAttente(), std::optional<std::string>("o1o2"));
    EXPECT_EQ(tab->positionEnAttente(), 40);
    tab->retablisEtat(nullptr, nullptr);
    EXPECT_EQ(tab->positionEnAttente(), 40);
}

TEST_F(TabSynonymesTest, LesCasesPassentALOuvrageEtRafraichissent)
{
    SynEssai syn(3);
    tab->afficheToi(&syn);
    int nb = 0;
    const void* objet = nullptr;
    // The null object does not restrict the sender: the notification posted by the box arrives,
    // and its object is kept to check who sent it.
    auto obs = plat::CentreNotifications::ParDefaut().AjouteObservateur("TexoDicoRafraichirFenetreNotification",
                                                                        nullptr, [&](const plat::Notification& n) {
                                                                            ++nb;
                                                                            objet = n.objet;
                                                                        });
    syn.MetsCalculFait();
    // A click goes the whole way: the box turns off, the work receives the option and is marked
    // for a new computation, and one refresh notification is posted with the box as its object.
    tab->caseHyperonymes->Clique();
    EXPECT_FALSE(syn.monAfficheHyperonymes);
    EXPECT_TRUE(syn.monAfficheHyponymes);
    EXPECT_TRUE(syn.CalculRequis());
    EXPECT_EQ(nb, 1);
    EXPECT_EQ(objet, tab->caseHyperonymes);
    // Nothing changed: no new computation asked.
    syn.MetsCalculFait();
    tab->ajusteOptionsDansControleur(nullptr);
    EXPECT_FALSE(syn.CalculRequis());
    // The antonyms work has no such options.
    AntEssai ant(1);
    ant.MetsCalculFait();
    // Gives the tab a real difference to pass on, so the flag staying down is due to the kind of
    // work and not to unchanged boxes.
    tab->metsCaseHyponymes(false);
    tab->ajusteOptionsDansControleur(&ant);
    EXPECT_FALSE(ant.CalculRequis());
    // The observer writes to nb and objet, which are locals of this test. It must leave the shared
    // centre before they go out of scope, or a later notification would write to dead variables.
    plat::CentreNotifications::ParDefaut().RetireObservateur(obs);
}

TEST_F(TabSynonymesTest, LesPreferencesDesCasesSeRelisent)
{
    {
        TabSynonymes neuf;
        EXPECT_TRUE(neuf.caseHyperonymesCochee()) << "no group: on";
        EXPECT_TRUE(neuf.caseHyponymesCochee());
    }
    // Puts an unrelated key in the group first: saving has to merge the two boxes into the
    // dictionary, not replace it.
    defauts.defauts->Mets(
        "bibliotheque", plat::ValeurPref::DeDictionnaire({{"facteurDeAgrandissement", plat::ValeurPref::Entier(40)}}));
    tab->metsCaseHyperonymes(false);
    tab->metsCaseHyponymes(false);
    tab->sauvegardePreferences();
    const auto* groupe = defauts.defauts->DonneDictionnaire("bibliotheque");
    ASSERT_NE(groupe, nullptr);
    EXPECT_EQ(groupe->count("facteurDeAgrandissement"), 1U) << "the group's other keys stay";
    {
        // The preferences are read during construction, so a new tab is what shows the values that
        // were saved.
        TabSynonymes relu;
        EXPECT_FALSE(relu.caseHyperonymesCochee());
        EXPECT_FALSE(relu.caseHyponymesCochee());
    }
    // Replaces the whole group, leaving "hyponyme" alone in it. Each key has its own default, so
    // one that is absent does not affect the other.
    defauts.defauts->Mets("bibliotheque",
                          plat::ValeurPref::DeDictionnaire({{"hyponyme", plat::ValeurPref::Booleen(false)}}));
    TabSynonymes manquant;
    EXPECT_TRUE(manquant.caseHyperonymesCochee()) << "a missing «hyperonyme» reads on";
    EXPECT_FALSE(manquant.caseHyponymesCochee());
}

TEST_F(TabSynonymesTest, LePanneauLateralAUnTexteDesOnzeDouziemes)
{
    tab->setTextSizeMultiplier(1.2F);
    EXPECT_DOUBLE_EQ(tab->monWebView->MultiplicateurTexte(), 1.2F);
    // 1.2 times 11/12 is 1.1. The tolerance is there because 1.2F is not exactly 1.2 once widened
    // to double.
    EXPECT_NEAR(tab->monWVDef->MultiplicateurTexte(), 1.1, 1e-6);
    EXPECT_EQ(tab->clientRecherche(), tab->monWebView) << "outside a window: the article";
}

}  // namespace

namespace {

using namespace onglets_essai;

// Adds nothing to the fixture; it only gives the keyboard and drag tests a suite name of their
// own.
class TabSynonymesClavierTest : public TabSynonymesTest {};

// The page walks its links; the tab follows the one it selected.
TEST_F(TabSynonymesClavierTest, LesFlechesDuClavierSuiventLeLienVoisin)
{
    SynEssai syn(3);
    tab->afficheToi(&syn);
    syn.liens.clear();
    // The key is just the opening of the script. The page answers a dash followed by the link's
    // word, and the dash is removed: "-cabane" is followed as "cabane". Both an empty answer and a
    // lone "-" mean there is no link.
    article->reponses["(function(droite)"] = "-cabane";
    EXPECT_TRUE(tab->webViewDoCommandBySelector(*tab->monWebView, "moveRight:"));
    EXPECT_EQ(syn.liens, std::vector<std::string>{"cabane"});
    EXPECT_NE(article->scripts.back().find("(true);"), std::string::npos);
    EXPECT_TRUE(tab->webViewDoCommandBySelector(*tab->monWebView, "moveLeft:"));
    EXPECT_NE(article->scripts.back().find("(false);"), std::string::npos);
    // No link (or a page that answers nothing): not handled, nothing followed.
    article->reponses["(function(droite)"] = "";
    EXPECT_FALSE(tab->webViewDoCommandBySelector(*tab->monWebView, "moveRight:"));
    article->reponses["(function(droite)"] = "-";
    EXPECT_FALSE(tab->webViewDoCommandBySelector(*tab->monWebView, "moveRight:"));
    // Two links for four calls: one for each arrow that found a neighbour, none for the two
    // answers without a word.
    EXPECT_EQ(syn.liens.size(), 2U);
    const size_t scripts = article->scripts.size();
    EXPECT_FALSE(tab->webViewDoCommandBySelector(*tab->monWebView, "moveUp:"));
    // Other commands are turned down before the page is asked, so the number of scripts does not
    // move.
    EXPECT_EQ(article->scripts.size(), scripts);
}

TEST_F(TabSynonymesClavierTest, LeGlisserAjouteLeMotChoisiALArticleSeulement)
{
    SynEssai syn(3);
    tab->afficheToi(&syn);
    plat::ui::PressePapiers pp("essai-synonymes-glisser");
    // The text is already on the pasteboard when the tab is called. The tab adds the word object
    // beside it, and the text must still be there at the end.
    pp.MetsDonnees(plat::ui::PressePapiers::kTypeTexte, "cabane");
    tab->webViewWillPerformDragSourceAction(*tab->monWebView, 0, plat::ui::Point{}, pp);
    EXPECT_FALSE(pp.Donnees("DMotPBoardType")) << "no selected record";
    CtrlDictionnaires::Fiche fiche;
    syn.fiche = &fiche;
    tab->webViewWillPerformDragSourceAction(*tab->monWVDef, 0, plat::ui::Point{}, pp);
    EXPECT_FALSE(pp.Donnees("DMotPBoardType")) << "the side pane gives no word object";
    tab->webViewWillPerformDragSourceAction(*tab->monWebView, 0, plat::ui::Point{}, pp);
    const auto donnees = pp.Donnees("DMotPBoardType");
    ASSERT_TRUE(donnees);
    // Unarchiving proves that the data can be read back as a word result, which the mere presence
    // of the type would not.
    EXPECT_NE(InterfaceAnalexMotResultatObjC::Desarchive(*donnees), nullptr);
    EXPECT_EQ(pp.Chaine(), std::optional<std::string>("cabane"));
}

TEST(TabSynonymesUrl, LesEchappementsSontDefaits)
{
    struct Cas {
        const char* url;
        const char* attendu;
    };
    // The part up to the colon is dropped and escapes are decoded as UTF-8 bytes, so %C3%A9 gives
    // the single letter é. A "%" without two hexadecimal digits after it stays as written, as in
    // "100%" and "a%zzb", and text without a colon comes back whole.
    for (const Cas& c :
         {Cas{"texodico:maison%20de%20campagne", "maison de campagne"}, Cas{"texodico:%C3%A9t%C3%A9", "été"},
          Cas{"texodico:100%", "100%"}, Cas{"texodico:a%zzb", "a%zzb"}, Cas{"sans-schema", "sans-schema"}, Cas{"", ""}})
        EXPECT_EQ(TabSynonymes::resourceSpecifierSansPercentEscapes(c.url), c.attendu) << c.url;
}

TEST(TabSynonymesScindee, LaPoigneeEtLeBordDuPanneauTirentLeSeparateur)
{
    MoteursEssai moteurs;
    TabSynonymes tab;
    plat::ui::VueScindee& split = *tab.monSplit;
    ASSERT_EQ(split.NombrePanneaux(), 2);
    ASSERT_EQ(tab.dragView->SuperVue(), tab.titreOuvrageView) << "the handle sits in the article's header";
    const plat::ui::Rect article = tab.vueArticle->Cadre();
    const plat::ui::Rect poignee = tab.dragView->VersFenetre(tab.dragView->Limites());
    using plat::ui::Point;
    struct Cas {
        Point p;
        int attendu;
    };
    // Divider 0 can be taken from the handle or from a thin strip inside the article's right edge:
    // half a point from the edge catches it, two points do not. Elsewhere the article keeps its
    // clicks.
    for (const Cas& c :
         {Cas{Point{poignee.x + 3, poignee.y + 5}, 0}, Cas{Point{article.largeur - 0.5, article.hauteur / 2}, 0},
          Cas{Point{article.largeur / 2, article.hauteur / 2}, plat::ui::VueScindee::kAucunSeparateur},
          Cas{Point{article.largeur - 2, article.hauteur / 2}, plat::ui::VueScindee::kAucunSeparateur}})
        EXPECT_EQ(split.SeparateurAuPoint(c.p), c.attendu) << c.p.x << "," << c.p.y;
    const auto rects = split.RectsCurseur(0);
    ASSERT_EQ(rects.size(), 2U);
    // The cursor area starts one point left of the divider and is one point wider, so its right
    // end does not move. A divider at 300 would give an area starting at 299. The second area is
    // the handle's.
    EXPECT_DOUBLE_EQ(rects[0].x, split.RectSeparateur(0).x - 1);
    EXPECT_DOUBLE_EQ(rects[0].largeur, split.RectSeparateur(0).largeur + 1);
    EXPECT_DOUBLE_EQ(rects[1].x, poignee.x);
    // The divider moved: the panes' views follow.
    ASSERT_TRUE(split.MetsPositionSeparateur(0, 400));
    tab.afficheToi(nullptr);
    EXPECT_DOUBLE_EQ(tab.vueArticle->Cadre().largeur, 400);
}

TEST(TabSynonymesBulles, LesCasesPortentLeursTextesDAide)
{
    MoteursEssai moteurs;
    // Declared before the tab, so that it is in place when the boxes take their help texts.
    ouvrages_essai::AppliEnregistreuse appli;
    TabSynonymes tab;
    EXPECT_EQ(tab.caseHyponymes->Bulle(), "commande 23");
    EXPECT_EQ(tab.caseHyperonymes->Bulle(), "commande 24");
    // Bulle gives the stored text, BulleEnPoint what would appear under the pointer. Disabling the
    // box empties the second.
    EXPECT_EQ(tab.caseHyponymes->BulleEnPoint(plat::ui::Point{1, 1}), "commande 23");
    tab.activeHyponymes(false);
    EXPECT_EQ(tab.caseHyponymes->BulleEnPoint(plat::ui::Point{1, 1}), "") << "none while disabled";
}

TEST(TabSynonymesImpression, LArticleImprimeEtSaPositionRetablie)
{
    MoteursEssai moteurs;
    FenEssai fen;
    ImprimeurFactice imprimeur;
    TabSynonymes tab;
    tab.ctrlFen = &fen;
    plat::ui::Fenetre fenetre(plat::ui::Rect{0, 0, 700, 520});
    // The tab's view is placed in a real window, unlike in the other tests. The window is declared
    // after the tab and so goes away first.
    fenetre.VueContenu().AjouteSousVue(tab.prendsVuePropre());
    EXPECT_FALSE(tab.validateToolbarItem("Impr")) << "no work";
    SynEssai vide(0);
    tab.afficheToi(&vide);
    tab.print();
    ASSERT_EQ(imprimeur.pages.size(), 1U);
    const std::string titre = tab.titreOuvrageView->Titre().Texte();
    // Needed for the next check: searching for an empty string succeeds in any page.
    ASSERT_FALSE(titre.empty());
    // Looks for the first word of the title; a title without a space is searched whole, as find
    // then gives npos. Even a work without results prints one page with its title.
    EXPECT_NE(imprimeur.pages[0].find(titre.substr(0, titre.find(' '))), std::string::npos) << imprimeur.pages[0];
    SynEssai plein(3);
    tab.afficheToi(&plein);
    EXPECT_TRUE(tab.validateToolbarItem("Impr"));
    tab.print();
    EXPECT_FALSE(imprimeur.pages.empty()) << "the article printed";
}

}  // namespace
