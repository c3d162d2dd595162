// The application object on the compiled lexicon with recording windows:
// correctors made, reused and brought forward, the served corrector, the
// host agents kept exactly while a tool uses them, the dictionaries and the
// guides, the start-up window, the menus' commands, the dialogues, the
// notifications and the teardown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/IAppliCorrecteur.h"
#include "app/shell/Alertes.h"
#include "app/shell/DAlerteTranslucide.h"
#include "app/shell/DVueTranslucide.h"
#include "app/shell/ITexoDocument.h"
#include "app/shell/PreferencesAlertes.h"
#include "base/containers/Liste.h"
#include "guides/ArticleGuideCommande.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ControleurFondu.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "tests/app/shell/appli/AppliEssai.h"

namespace appli_essai {
namespace {

const char* const kTexte = "Le chat dort dans le jardin. Il fait beau ce matin. Les enfants jouent.";

// An agent whose host cannot serve a tool (no host object).
class AgentSansHote : public AgentTexteur {
public:
    // Returning no host makes a command on this agent fail before any window opens. The 2 is the
    // agent's kind.
    AgentSansHote() : AgentTexteur(2) {}
    TexoProtoTexteur* DonneHote() override { return nullptr; }
};

// An agent whose destructor fails.
class AgentQuiLeve : public AgentTexteur {
public:
    // The flag is held by reference because the test reads it once the agent is gone; it must
    // outlive the agent.
    explicit AgentQuiLeve(bool& detruit) : AgentTexteur(2), monDetruit(detruit) {}
    // A destructor is noexcept unless declared otherwise, and throwing from such a one ends the
    // process. The explicit noexcept(false) lets the exception reach the code that deletes the
    // agent, which is what the test is about.
    ~AgentQuiLeve() noexcept(false) override
    {
        monDetruit = true;
        throw std::runtime_error("the host's agent fails as it goes");
    }
    TexoProtoTexteur* DonneHote() override { return nullptr; }
    bool& monDetruit;
};

// An agent of a given kind, name, identifiers and mail identifier.
class AgentNomme : public AgentTexteur {
public:
    // Writes the fields directly, so that each agent differs from the others just in the keys that
    // TrouveTexteur compares: kind, document name, numeric identifier and connection name.
    AgentNomme(std::uint8_t sorte, const char* nom, long identifiant, const char* connexion, const char* courriel = "")
        : AgentTexteur(sorte)
    {
        MetsNomDocument(nom);
        monIdentifiantNumerique = identifiant;
        monNomTexteur = connexion;
        monIdCourriel = courriel;
    }
    TexoProtoTexteur* DonneHote() override { return nullptr; }
};

// One of the application's documents over an in-memory host.
class DocumentEssai : public ITexoDocument {
public:
    // The document keeps a plain pointer to its agent and does not delete it. Giving that pointer
    // back from DonneTexteur is what lets a second command find the agent made by the first.
    explicit DocumentEssai(const std::string& texte) : monHote(texte) {}
    std::string DonneIdConnexion() const override { return monHote.DonneIdentifiant(); }
    std::string DonneNomAffiche() const override { return "Sans titre"; }
    void MetsTexteur(AgentTexteur* agent) override { monAgent = agent; }
    AgentTexteur* DonneTexteur() const override { return monAgent; }
    TexteurMemoire monHote;
    AgentTexteur* monAgent = nullptr;
};

// ---- Correctors

TEST_F(AppliTest, ASecondDocumentReusesTheCorrectorUnlessEveryRequestHasItsOwn)
{
    // Each pass runs a whole application life, from Cree to Termine. The setting is changed
    // between creation and launch, so it is in force before the first command.
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multiCorr" : "one corrector");
        Cree();
        appli->DonnePrefs()->multiCorr = multi ? 1 : 0;
        ASSERT_TRUE(appli->InitialiseApresLancement());
        Hote a(kTexte);
        Hote b("Une autre lettre. Elle est courte.");
        TexteurPlugin* agentA = a.NouvelAgent("A");
        TexteurPlugin* agentB = b.NouvelAgent("B");
        // With no word or number given, the command asks for a corrector on the agent's host. The
        // agent was made by the test but is the application's from here on, which deletes it when
        // no tool uses it.
        Commande(agentA, FenModule::kCorrecteur);
        ASSERT_EQ(appli->DonneNbCorrecteurs(), 1);
        CtrlCorrecteur* premier = appli->DonneDernierCorrecteur();
        EXPECT_EQ(premier->DonneTexteur(), agentA);
        EXPECT_EQ(appli->DonneCorrecteurCourant(), premier);
        EXPECT_EQ(DonneCtrlCourant(), premier) << "the pool serves the new corrector";
        Commande(agentB, FenModule::kCorrecteur);
        if (multi) {
            EXPECT_EQ(appli->DonneNbCorrecteurs(), 2);
            EXPECT_EQ(appli->DonneNbFenModules(), 2);
            EXPECT_EQ(premier->DonneTexteur(), agentA) << "the first corrector keeps its document";
            EXPECT_EQ(appli->DonneNbTexteurs(), 2);
        } else {
            EXPECT_EQ(appli->DonneNbCorrecteurs(), 1);
            EXPECT_EQ(appli->DonneNbFenModules(), 1);
            EXPECT_EQ(appli->DonneDernierCorrecteur(), premier);
            EXPECT_EQ(premier->DonneTexteur(), agentB) << "deactivated, detached, attached again";
            EXPECT_EQ(appli->DonneNbTexteurs(), 1) << "A's agent, used by no tool, went";
            // The agent may already be deleted, so the test asks about its address and does not
            // follow the pointer.
            EXPECT_FALSE(appli->TexteurExiste(agentA));
            // The window was emptied before the second text came.
            const auto& j = EtatCorrecteur(0)->journal;
            EXPECT_NE(std::find(j.begin(), j.end(), "VideEditeur"), j.end());
        }
        CtrlCorrecteur* dernier = appli->DonneDernierCorrecteur();
        EXPECT_EQ(appli->DonneCorrecteurCourant(), dernier);
        EXPECT_EQ(DonneCtrlCourant(), dernier);
        // The users of an agent are a set of bits, one per kind of tool, at the position of the
        // kind's number: the corrector alone gives 1 << 1 = 2, the dictionaries alone 1 << 2 = 4,
        // both together 6.
        EXPECT_EQ(agentB->DonneUtilisateurs(), 1u << FenModule::kCorrecteur);
        appli->FermeTout(nullptr);
        EXPECT_EQ(appli->DonneNbCorrecteurs(), 0);
        EXPECT_EQ(appli->DonneNbFenModules(), 0);
        EXPECT_EQ(appli->DonneNbTexteurs(), 0) << "the agents went with their correctors";
        EXPECT_EQ(DonneCtrlCourant(), nullptr);
        appli->Termine();
        // The application goes before the fixture's lists are emptied. They must be empty for the
        // next pass, where EtatCorrecteur(0) has to mean the first corrector of that pass.
        appli.reset();
        mesCorrecteurs.clear();
        mesEtatsCorrecteurs.clear();
        mesModulesCorrecteurs.clear();
    }
}

TEST_F(AppliTest, ARequestForAHostWithACorrectorBringsItForward)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    Hote a(kTexte);
    TexteurPlugin* agent = a.NouvelAgent();
    Commande(agent, FenModule::kCorrecteur);
    ASSERT_EQ(appli->DonneNbCorrecteurs(), 1);
    // Making the corrector may already have brought its window forward, so the test compares with
    // this count and not with zero.
    const int premierPlan = EtatCorrecteur(0)->nbPremierPlan;
    // Not the main window: brought forward.
    Commande(agent, FenModule::kCorrecteur);
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 1);
    EXPECT_EQ(appli->DonneNbFenModules(), 1);
    EXPECT_EQ(EtatCorrecteur(0)->nbPremierPlan, premierPlan + 1);
    EXPECT_EQ(Correcteur(0)->nbReprends, 0);
    // The main window: resumed with its host.
    ModuleCorrecteur(0)->principale = true;
    // With its window already the main one there is nothing to bring forward: the corrector is
    // resumed instead, and the count of showings stays where the previous request left it.
    Commande(agent, FenModule::kCorrecteur);
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 1);
    EXPECT_EQ(Correcteur(0)->nbReprends, 1);
    EXPECT_EQ(EtatCorrecteur(0)->nbPremierPlan, premierPlan + 1);
    EXPECT_EQ(DonneCtrlCourant(), Correcteur(0));
}

TEST_F(AppliTest, TheServedCorrectorIsTheMainOneElseTheCurrentElseTheLast)
{
    Cree();
    appli->DonnePrefs()->multiCorr = 1;
    ASSERT_TRUE(appli->InitialiseApresLancement());
    // Long texts: without the main loop nothing is shown, so each keeps work.
    std::string long_;
    for (int i = 0; i < 40; ++i) long_ += "Le chat numéro " + std::to_string(i) + " dort. ";
    Hote h0(long_), h1(long_), h2(long_);
    Commande(h0.NouvelAgent(), FenModule::kCorrecteur);
    Commande(h1.NouvelAgent(), FenModule::kCorrecteur);
    Commande(h2.NouvelAgent(), FenModule::kCorrecteur);
    ASSERT_EQ(appli->DonneNbCorrecteurs(), 3);
    // A precondition of the table below: a corrector whose work were finished would not be a
    // candidate, and the expected choices would no longer follow from visibility alone.
    for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(Correcteur(i)->ATravailEnCours()) << i;
    // The order of choice is a visible main window, then the current corrector if it is visible,
    // then the last visible one. In the fourth case the current corrector, 2, is hidden, so the
    // last visible one, 1, is served. In the fifth, corrector 0 is both main and current but
    // hidden, which leaves 1.
    const struct {
        bool visible[3];
        bool principale[3];
        int courant;  // -1 none
        int attendu;  // -1 none
    } cas[] = {
        {{true, true, true}, {false, true, false}, 0, 1},       // the main one
        {{true, true, true}, {false, false, true}, 0, 2},       // the main one, not the current
        {{true, true, true}, {false, false, false}, 0, 0},      // the current one among them
        {{true, true, false}, {false, false, false}, 2, 1},     // the last of them
        {{false, true, false}, {true, false, false}, 0, 1},     // a hidden main window does not count
        {{false, false, false}, {false, false, false}, 1, -1},  // none
    };
    for (const auto& c : cas) {
        for (std::size_t i = 0; i < 3; ++i) {
            EtatCorrecteur(i)->visible = c.visible[i];
            ModuleCorrecteur(i)->principale = c.principale[i];
        }
        // Sets the starting point by hand for each case, so the result does not depend on the
        // choice made in the case before.
        appli->MetsCorrecteurCourant(c.courant < 0 ? nullptr : Correcteur(static_cast<std::size_t>(c.courant)));
        appli->ChoisisCorrecteurCourant();
        CtrlCorrecteur* attendu = c.attendu < 0 ? nullptr : Correcteur(static_cast<std::size_t>(c.attendu));
        // The application's current corrector and the one the worker pool serves must agree; a
        // pool left on another would go on working for a corrector the application has turned away
        // from.
        EXPECT_EQ(appli->DonneCorrecteurCourant(), attendu) << c.attendu;
        EXPECT_EQ(DonneCtrlCourant(), attendu) << c.attendu;
    }
}

TEST_F(AppliTest, AMissingCorrectorWindowIsAFailedCreation)
{
    // The maker is removed before the application is created. The request then fails with alert
    // 43/46, and the agent that came with it must go too, as no corrector has taken it.
    fabriques.fenCorrecteur = nullptr;
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    Hote a(kTexte);
    TexteurPlugin* agent = a.NouvelAgent();
    Commande(agent, FenModule::kCorrecteur);
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 0);
    ASSERT_EQ(alertes->mesAlertes.size(), 1u);
    EXPECT_EQ(alertes->mesAlertes[0].niveau, 4);
    EXPECT_EQ(alertes->mesAlertes[0].noMessage, 43);
    EXPECT_EQ(alertes->mesAlertes[0].noExplication, 46);
    EXPECT_FALSE(appli->TexteurExiste(agent)) << "the request's agent, used by no tool, went";
    EXPECT_EQ(appli->DonneNbTexteurs(), 0);
}

// The corrector window throws 0 when its window controller cannot be made:
// the same failed creation.
TEST_F(AppliTest, ACorrectorWindowThatThrowsZeroIsAFailedCreation)
{
    // The return type has to be written out: a body that just throws would make the lambda return
    // void, which does not fit a maker of windows. The thrown value is an int, so a handler for
    // std::exception alone would not catch it.
    fabriques.fenCorrecteur = [](CtrlCorrecteur&) -> FenModule* { throw 0; };
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    Hote a(kTexte);
    TexteurPlugin* agent = a.NouvelAgent();
    Commande(agent, FenModule::kCorrecteur);
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 0);
    ASSERT_EQ(alertes->mesAlertes.size(), 1u);
    EXPECT_EQ(alertes->mesAlertes[0].niveau, 4);
    EXPECT_EQ(alertes->mesAlertes[0].noMessage, 43);
    EXPECT_EQ(alertes->mesAlertes[0].noExplication, 46);
    EXPECT_FALSE(appli->TexteurExiste(agent)) << "the request's agent, used by no tool, went";
    EXPECT_EQ(appli->DonneNbTexteurs(), 0);
}

// ---- Dictionaries and guides

TEST_F(AppliTest, TheDictionariesWindowTakesTheAgentOfEachRequest)
{
    // Both passes send the same two dictionary requests; they differ in whether A's agent has a
    // second user. That decides if it survives when the dictionaries window turns to B: with the
    // corrector its bits go from 6 to 2 and it stays, without it they go from 4 to 0 and it is
    // deleted.
    for (bool avecCorrecteur : {false, true}) {
        SCOPED_TRACE(avecCorrecteur ? "A corrected too" : "A not corrected");
        Cree();
        ASSERT_TRUE(appli->InitialiseApresLancement());
        Hote a(kTexte), b("Une autre lettre.");
        TexteurPlugin* agentA = a.NouvelAgent("A");
        TexteurPlugin* agentB = b.NouvelAgent("B");
        if (avecCorrecteur) Commande(agentA, FenModule::kCorrecteur);
        Commande(agentA, FenModule::kDictionnaires, 1);
        // Masks the corrector's bit out, since this check is shared by both passes and the first
        // user is there in just one of them.
        EXPECT_EQ(agentA->DonneUtilisateurs() & (1u << 2), 1u << 2);
        Commande(agentB, FenModule::kDictionnaires, 1);
        EXPECT_EQ(agentB->DonneUtilisateurs(), 1u << 2);
        if (avecCorrecteur) {
            ASSERT_TRUE(appli->TexteurExiste(agentA)) << "its corrector still uses it";
            EXPECT_EQ(agentA->DonneUtilisateurs(), 1u << 1);
        } else {
            EXPECT_FALSE(appli->TexteurExiste(agentA)) << "released and deleted";
        }
        // The guides never hold an agent.
        TexteurPlugin* agentC = b.NouvelAgent("C");
        Commande(agentC, FenModule::kGuides, 3);
        EXPECT_FALSE(appli->TexteurExiste(agentC));
        EXPECT_EQ(appli->DonneFenModule(FenModule::kGuides)->DonneTexteur(), nullptr);
        EXPECT_EQ(appli->DonneFenModule(FenModule::kDictionnaires)->DonneTexteur(), agentB);
        appli->FermeTout(nullptr);
        EXPECT_EQ(appli->DonneNbTexteurs(), 0);
        appli->Termine();
        appli.reset();
        // The recorded state outlives the windows, so the next pass needs fresh objects, without
        // the calls of this one.
        dictionnaires = std::make_shared<EtatModule>();
        guides = std::make_shared<EtatModule>();
    }
}

TEST_F(AppliTest, TheStartUpWindowFollowsTheSetting)
{
    // Settings 0 and 1 both open the dictionaries on tab 1, 2 opens tab 2 and 3 opens tab 13.
    // Setting 4 opens the guides, 5 makes a new document, and 6 and 9 open nothing, so a value
    // without a window of its own is no error.
    const struct {
        int demarrage;
        const char* dictionnaires;  // null: no dictionaries window
        const char* guides;         // null: no guides window
        int documents;
    } cas[] = {
        {0, "MontreMot chat 1 sauve", nullptr, 0},
        {1, "MontreMot chat 1 sauve", nullptr, 0},
        {2, "MontreMot chat 2 sauve", nullptr, 0},
        {3, "MontreMot chat 13 sauve", nullptr, 0},
        {4, nullptr, "Article 136", 0},
        {5, nullptr, nullptr, 1},
        {6, nullptr, nullptr, 0},
        {9, nullptr, nullptr, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.demarrage);
        dictionnaires = std::make_shared<EtatModule>();
        guides = std::make_shared<EtatModule>();
        nbNouveauxDocuments = 0;
        Cree();
        appli->DonnePrefs()->demarrage = static_cast<std::uint8_t>(c.demarrage);
        std::strcpy(appli->DonnePrefs()->motDictionnaires, "chat");
        // An empty word for the guides, so that setting 4 opens an article and does not search for
        // a word.
        appli->DonnePrefs()->motGuides[0] = 0;
        ASSERT_TRUE(appli->InitialiseApresLancement());
        appli->OuvreFenetreDemarrage();
        // Asks whether the window exists and does not fetch it: DonneFenModule makes a missing
        // window, which would spoil the check that none was opened.
        EXPECT_EQ(appli->FenModuleExiste(FenModule::kDictionnaires), c.dictionnaires != nullptr);
        EXPECT_EQ(appli->FenModuleExiste(FenModule::kGuides), c.guides != nullptr);
        if (c.dictionnaires != nullptr) {
            ASSERT_EQ(dictionnaires->appels.size(), 1u);
            EXPECT_EQ(dictionnaires->appels[0], c.dictionnaires);
        }
        if (c.guides != nullptr) {
            ASSERT_EQ(guides->appels.size(), 1u);
            EXPECT_EQ(guides->appels[0], c.guides);
        }
        EXPECT_EQ(nbNouveauxDocuments, c.documents);
        appli->FermeTout(nullptr);
        appli->Termine();
        appli.reset();
    }
}

TEST_F(AppliTest, AGuidesRequestOpensTheGuideOrItsArticle)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    // Without an agent, the request's word.
    Commande(nullptr, FenModule::kGuides, 3, "");
    Commande(nullptr, FenModule::kGuides, 3, "accord");
    ASSERT_EQ(guides->appels.size(), 2u);
    // With an empty word, guide 3 opens at its own article, 317; with a word, the guide is asked
    // to look the word up.
    EXPECT_EQ(guides->appels[0], "Article 317");
    EXPECT_EQ(guides->appels[1], "Guide 3 accord");
    EXPECT_EQ(guides->nbMontre, 3) << "shown when made, then by each request";
    // With an agent, the host's selected word.
    Hote h("Le participe passé.");
    // The selection runs from 3 up to but not including 12, which are the nine letters of
    // \"participe\" after \"Le \". The accented letter comes after it and does not move these
    // positions.
    h.memoire.monDebutSelection = 3;
    h.memoire.maFinSelection = 12;
    Commande(h.NouvelAgent(), FenModule::kGuides, 3);
    ASSERT_EQ(guides->appels.size(), 3u);
    EXPECT_EQ(guides->appels[2], "Guide 3 participe");
    // Guides that cannot be used.
    guides->utilisable = false;
    // The window exists but reports itself unusable, so the request ends in alert 3/109. This
    // differs from a window that could not be made, which is told with other numbers.
    Commande(nullptr, FenModule::kGuides, 3, "accord");
    ASSERT_EQ(alertes->mesAlertes.size(), 1u);
    EXPECT_EQ(alertes->mesAlertes[0].noMessage, 3);
    EXPECT_EQ(alertes->mesAlertes[0].noExplication, 109);
}

TEST_F(AppliTest, TheMenusAskForTheNumberOfTheirTag)
{
    // Several tags share one number, so the same command can stand in more than one menu: 2, 13
    // and 113 all ask for 1, and 11 and 211 both ask for 13. Tags without a command, such as 12 or
    // 99, give 0.
    const struct {
        long tag;
        int valeur;
    } cas[] = {{2, 1},   {13, 1},   {113, 1}, {4, 2},   {14, 2},  {5, 3},   {15, 3},  {3, 4},
               {16, 4},  {6, 5},    {18, 5},  {7, 6},   {17, 6},  {8, 7},   {19, 7},  {9, 8},
               {20, 8},  {21, 9},   {23, 9},  {22, 10}, {10, 11}, {25, 11}, {24, 12}, {26, 12},
               {11, 13}, {211, 13}, {0, 0},   {1, 0},   {12, 0},  {27, 0},  {99, 0},  {100, 0}};
    for (const auto& c : cas) {
        plat::ui::ElementMenu element("Article", c.tag);
        EXPECT_EQ(DonneCommandeDeMenu(&element), c.valeur) << c.tag;
    }
    plat::ui::Fenetre fenetre;
    // The sender may be another object than a menu item, or none: both must give 0, the value that
    // stands for no command.
    EXPECT_EQ(DonneCommandeDeMenu(&fenetre), 0) << "not a menu item";
    EXPECT_EQ(DonneCommandeDeMenu(nullptr), 0);
    // A guides item of tag 4 opens guide 2 at its article.
    EXPECT_EQ(DonneArticleGuideDeCommande(static_cast<std::uint8_t>(
                  DonneCommandeDeMenu(std::make_unique<plat::ui::ElementMenu>("Guide", 4).get()))),
              268);
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    // The path taken by a guides item: its tag gives a number, the number gives an article, and
    // the article is opened. Tag 4 gives 2, and 2 gives article 268.
    appli->OuvreGuidesArticle(DonneArticleGuideDeCommande(2), 0, UniChaine());
    ASSERT_EQ(guides->appels.size(), 1u);
    EXPECT_EQ(guides->appels[0], "Article 268");
    // A dictionaries item of tag 113 opens tab 1.
    plat::ui::ElementMenu item("Définitions", 113);
    // Here the number from the tag is used as the tab: 113 gives 1, which is the number in the
    // recorded call.
    appli->OuvreDictionnaires(DonneCommandeDeMenu(&item), UniChaine("mot", UniChaine::kCodageUTF8), nullptr, nullptr);
    ASSERT_EQ(dictionnaires->appels.size(), 1u);
    EXPECT_EQ(dictionnaires->appels[0], "MontreMot mot 1 sauve");
}

TEST_F(AppliTest, TheCorrectorsToolsReachTheWindowsThroughTheApplication)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    IAppliCorrecteur* outils = IAppliCorrecteur::DonneInstance();
    // The correctors reach the application through this instance alone. Both sides are compared as
    // the same base type, as the address of a base may differ from that of the object.
    ASSERT_EQ(outils, static_cast<IAppliCorrecteur*>(appli.get()));
    // Without a word the record's written form; with a word, the word.
    InterfaceAnalexAbs::MotResultat resultat;
    // The record supplies the word just when the request has none: the first call falls back on
    // \"carnet\", the second keeps \"chat\" although the same record comes with it.
    std::strcpy(resultat.mot, "carnet");
    outils->OuvreDictionnairesSurMot(1, UniChaine(), nullptr, &resultat, 0, 0);
    outils->OuvreDictionnairesSurMot(4, UniChaine("chat", UniChaine::kCodageUTF8), nullptr, &resultat, 0, 0);
    ASSERT_EQ(dictionnaires->appels.size(), 2u);
    EXPECT_EQ(dictionnaires->appels[0], "MontreMot carnet 1 sauve");
    EXPECT_EQ(dictionnaires->appels[1], "MontreMot chat 4 sauve");
    // The import text goes to the editor, made for it; an empty one makes
    // nothing.
    outils->ImporteDansDicoPerso("");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("ImporteTexte ")), 0);
    // The tab and the final return must reach the editor unchanged. Nothing prepared the editor
    // beforehand, so the import has to make it first and then hand it the text.
    outils->ImporteDansDicoPerso("zibroulettes\tn.\r");
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "ImporteTexte zibroulettes\tn.\r");
}

TEST_F(AppliTest, ACommandBeforeTheLaunchInitialisationIsIgnored)
{
    Cree();
    Hote h(kTexte);
    // The test owns this agent, unlike those of most commands: a command refused before the launch
    // does not take it into the application's list, so nobody else would delete it.
    std::unique_ptr<TexteurPlugin> agent(h.NouvelAgent());
    for (int sorte : {1, 2, 3, 5}) Commande(agent.get(), sorte, 1, "chat");
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 0);
    EXPECT_EQ(appli->DonneNbFenModules(), 0);
    EXPECT_EQ(appli->DonneNbTexteurs(), 0);
    // No bit may be set by a refused command, else the agent would count as used by a tool that
    // was not opened.
    EXPECT_EQ(agent->DonneUtilisateurs(), 0u);
    // A command without a kind, or a correction without a host, neither.
    ASSERT_TRUE(appli->InitialiseApresLancement());
    // After the launch the refusals have other grounds: a command of kind 0 asks for nothing, and
    // a correction needs a host to take its text from, which a null agent cannot give when no tool
    // is in front either.
    Commande(nullptr, 0);
    Commande(nullptr, FenModule::kCorrecteur);
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 0);
    EXPECT_EQ(appli->DonneNbFenModules(), 0);
}

TEST_F(AppliTest, TheDirectFormOpensTheDictionariesAtOnce)
{
    Cree();
    // Even before the launch initialisation.
    Hote h("Le participe passé.");
    h.memoire.monDebutSelection = 3;
    h.memoire.maFinSelection = 12;
    TexteurPlugin* agent = h.NouvelAgent();
    // The window gets the word of the request, \"mot\", while the agent records the word selected
    // in its host, \"participe\". The two differ on purpose, to show that the host was read as
    // well although the request already had its word.
    appli->ExecuteCommande(agent, FenModule::kDictionnaires, 2, 0, 0, true, UniChaine("mot", UniChaine::kCodageUTF8));
    ASSERT_EQ(dictionnaires->appels.size(), 1u);
    EXPECT_EQ(dictionnaires->appels[0], "MontreMot mot 2 sauve");
    EXPECT_EQ(appli->DonneFenModule(FenModule::kDictionnaires)->DonneTexteur(), agent);
    EXPECT_EQ(agent->DonneUtilisateurs(), 1u << 2);
    EXPECT_EQ(agent->DonneDernierMot(), "participe") << "the host was prepared for the tools";
    // A host that cannot serve: the failed command, nothing more.
    auto* sansHote = new AgentSansHote;
    // The agent is allocated with new because the application deletes it when the command fails.
    // The count of calls stays at 1: the dictionaries window, already open, must not receive the
    // request.
    appli->ExecuteCommande(sansHote, FenModule::kDictionnaires, 1, 0, 0, true, UniChaine());
    EXPECT_FALSE(appli->TexteurExiste(sansHote));
    EXPECT_EQ(dictionnaires->appels.size(), 1u);
    // The alert is held by the class and not by the application of this test, so it is taken down
    // here and does not stay for the next one.
    DAlerteTranslucide::AnnuleAlerte();
}

TEST_F(AppliTest, AHostThatCannotServeGivesTheFailedCommandAlert)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    auto* agent = new AgentSansHote;
    Commande(agent, FenModule::kDictionnaires, 1);
    EXPECT_FALSE(appli->FenModuleExiste(FenModule::kDictionnaires)) << "nothing opens";
    EXPECT_FALSE(appli->TexteurExiste(agent)) << "the agent, used by no tool, went";
    // A fatal check, because the next statement goes through this pointer to read the view's
    // texts.
    ASSERT_NE(DAlerteTranslucide::AlerteAffichee(), nullptr);
    auto& vue = static_cast<DVueTranslucide&>(DAlerteTranslucide::AlerteAffichee()->FenetreFondue().VueContenu());
    EXPECT_EQ(vue.Title(), "La commande a échoué.");
    EXPECT_EQ(vue.Text(), "");
    DAlerteTranslucide::AnnuleAlerte();
}

TEST_F(AppliTest, ACorrectorClosedDuringItsEmptyTextAlertLeavesTheReleasedAgentAlone)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    // An empty host text makes the corrector raise its alert in the middle of the command, before
    // the command has finished with the agent.
    Hote hote("");
    TexteurPlugin* agent = hote.NouvelAgent();
    // The application quits while the alert of the empty text is up: its
    // correctors close and the agent, used by no tool any more, goes.
    alertes.reset();
    std::vector<DemandeAlerte> vues;
    // The answer closes the correctors from inside the alert, while the command that raised it is
    // still running further up the stack. When the alert returns, both the corrector and its agent
    // are gone, and the command must find this out without going through its old pointers.
    MetsRepondeurAlerte([this, &vues](const DemandeAlerte& d) {
        vues.push_back(d);
        appli->FermeCorrecteurs();
        return DDialogue::kBoutonOK;
    });
    Commande(agent, FenModule::kCorrecteur);
    // Removed as soon as the command is over: the lambda refers to a local list and to this test,
    // neither of which outlives the body.
    MetsRepondeurAlerte(nullptr);
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].noMessage, 90);
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 0);
    EXPECT_FALSE(appli->TexteurExiste(agent)) << "the agent went with the closing, and was not touched after";
}

TEST_F(AppliTest, ThePersonalDictionaryOpensOnTheWord)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    // No agent is needed for this kind: the word alone opens the editor, which the application
    // makes on the first request.
    Commande(nullptr, AppliElvorin::kAjoutDicoPerso, 0, "zibroulette");
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "OuvreEditeur zibroulette 000040 50");
    // The editor cannot be made: alert 43/51, nothing else.
    journal.clear();
    // The first application is wound down before the maker is changed, so that the second one
    // starts with the failing maker and no editor left from before.
    appli->Termine();
    appli.reset();
    fabriques.ajoutDico = []() -> IAjoutDico* { throw std::bad_alloc(); };
    Cree();
    EXPECT_FALSE(appli->PrepareAjoutDico());
    ASSERT_EQ(alertes->mesAlertes.size(), 1u);
    EXPECT_EQ(alertes->mesAlertes[0].noMessage, 43);
    EXPECT_EQ(alertes->mesAlertes[0].noExplication, 51);
}

// Without a maker of the personal dictionary's window, memory is not the
// cause: «Impossible d'ouvrir — le dictionnaire personnel.»
TEST_F(AppliTest, APersonalDictionaryWithoutItsWindowIsNotBlamedOnMemory)
{
    fabriques.fenAjoutDico = nullptr;
    Cree();
    EXPECT_FALSE(appli->PrepareAjoutDico());
    // The alert's second number, 51, is the same as for a failure of memory and names the work;
    // the first tells the cause, 43 for memory and 44 otherwise.
    ASSERT_EQ(alertes->mesAlertes.size(), 1u);
    EXPECT_EQ(alertes->mesAlertes[0].noMessage, 44);
    EXPECT_EQ(alertes->mesAlertes[0].noExplication, 51);
}

TEST_F(AppliTest, AModuleWindowThatCannotBeMadeOpensNothing)
{
    // Two ways of having no window: a maker that runs out of memory and a maker that is missing.
    // Asked for through DonneFenModule, the first raises an alert and the second gives a plain
    // null.
    fabriques.fenDictionnaires = []() -> FenModuleDictionnaires* { throw std::bad_alloc(); };
    fabriques.fenGuides = nullptr;
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    EXPECT_EQ(appli->DonneFenModule(FenModule::kDictionnaires), nullptr);
    ASSERT_EQ(alertes->mesAlertes.size(), 1u);
    EXPECT_EQ(alertes->mesAlertes[0].noExplication, 45);
    // No guides maker, an unknown kind: nothing, no alert.
    EXPECT_EQ(appli->DonneFenModule(FenModule::kGuides), nullptr);
    EXPECT_EQ(appli->DonneFenModule(7), nullptr);
    // Kind 1 is the corrector's. Correctors have windows of their own, made with each of them, so
    // no shared module window can be asked for under that number.
    EXPECT_EQ(appli->DonneFenModule(1), nullptr);
    EXPECT_EQ(alertes->mesAlertes.size(), 1u);
}

// The works whose window's maker is missing give the reason their
// commands show; those with one give none, nor does another kind. A request
// for them says what is missing, not memory.
TEST_F(AppliTest, AWorkWithoutItsWindowsMakerGivesItsReason)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    // With the fixture's makers in place no reason is given, not even for 7, which is no known
    // kind: an empty text thus means that there is nothing to say, and not that the work exists.
    for (int sorte : {FenModule::kDictionnaires, FenModule::kGuides, AppliElvorin::kAjoutDicoPerso, 7})
        EXPECT_EQ(appli->RaisonOuvrageIndisponible(sorte), "") << sorte;
    // The makers are changed between two applications, once the first has ended and been
    // destroyed.
    appli->Termine();
    appli.reset();
    fabriques.fenGuides = nullptr;
    fabriques.ajoutDico = nullptr;
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    EXPECT_EQ(appli->RaisonOuvrageIndisponible(FenModule::kDictionnaires), "");
    EXPECT_EQ(appli->RaisonOuvrageIndisponible(FenModule::kGuides),
              "Les guides : ce programme n\u2019a pas encore leur fen\u00eatre.");
    EXPECT_EQ(appli->RaisonOuvrageIndisponible(AppliElvorin::kAjoutDicoPerso),
              "Le dictionnaire personnel : ce programme n\u2019a pas encore sa fen\u00eatre.");
    EXPECT_EQ(appli->RaisonOuvrageIndisponible(7), "");
    // The settings window, which this fixture's application has not, then
    // with its maker.
    EXPECT_EQ(appli->RaisonOuvrageIndisponible(AppliElvorin::kReglages),
              "Les r\u00e9glages : ce programme n\u2019a pas encore leur fen\u00eatre.");
    alertes->mesAlertes.clear();
    // An explicit request for the guides does raise an alert, unlike a bare DonneFenModule, which
    // returns null without a word when the maker is missing.
    appli->OuvreGuidesTexte(0, UniChaine("accord", UniChaine::kCodageUTF8));
    ASSERT_EQ(alertes->mesAlertes.size(), 1u);
    EXPECT_EQ(alertes->mesAlertes[0].noMessage, 44);
    EXPECT_EQ(alertes->mesAlertes[0].noExplication, 181);
    // The dictionaries, which have their maker, open without an alert.
    appli->OuvreDictionnaires(1, UniChaine("rentrer", UniChaine::kCodageUTF8), nullptr, nullptr);
    EXPECT_EQ(alertes->mesAlertes.size(), 1u);
    EXPECT_TRUE(appli->FenModuleExiste(FenModule::kDictionnaires));
}

// A maker that fails for another cause than memory: «Impossible d’ouvrir —
// les dictionnaires.»
TEST_F(AppliTest, AModuleWindowThatFailsOtherwiseIsNotBlamedOnMemory)
{
    fabriques.fenDictionnaires = []() -> FenModuleDictionnaires* { throw std::runtime_error("no window"); };
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    EXPECT_EQ(appli->DonneFenModule(FenModule::kDictionnaires), nullptr);
    ASSERT_EQ(alertes->mesAlertes.size(), 1u);
    // Another exception than std::bad_alloc must lead to message 44. The explanation stays 45,
    // since it names the dictionaries whatever the cause.
    EXPECT_EQ(alertes->mesAlertes[0].noMessage, 44);
    EXPECT_EQ(alertes->mesAlertes[0].noExplication, 45);
}

// A module window's making, and the dictionaries' opening on a word, may
// run the event loop: the application says so while they last (a host's
// request then waits), and no longer once they are done, failed included.
TEST_F(AppliTest, AModuleWindowBeingMadeOrOpenedIsKnownUntilItIsDone)
{
    // The fixture's maker is copied before it is replaced, and the lambda holds that copy by
    // value. Reading it again from fabriques would make the new maker call itself without end.
    const auto fabrique = fabriques.fenDictionnaires;
    std::vector<bool> pendant;
    fabriques.fenDictionnaires = [&, fabrique]() -> FenModuleDictionnaires* {
        // Reads the flag from within the making, the one moment when it must be up; the checks
        // outside see it down before and after.
        pendant.push_back(appli->FabriqueFenModuleEnCours());
        return fabrique();
    };
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    EXPECT_FALSE(appli->FabriqueFenModuleEnCours());
    appli->OuvreDictionnaires(1, UniChaine("rentrer", UniChaine::kCodageUTF8), nullptr, nullptr);
    // Compares the whole list, so it proves two things at once: the maker ran exactly one time,
    // and the flag was up while it did.
    ASSERT_EQ(pendant, std::vector<bool>{true});
    EXPECT_FALSE(appli->FabriqueFenModuleEnCours());
    // The window made once: opened again, nothing is made.
    appli->OuvreDictionnaires(1, UniChaine("sortir", UniChaine::kCodageUTF8), nullptr, nullptr);
    EXPECT_EQ(pendant.size(), 1u);
    EXPECT_FALSE(appli->FabriqueFenModuleEnCours());
}

TEST_F(AppliTest, AModuleWindowWhoseMakingFailsIsNoLongerBeingMade)
{
    bool pendant = false;
    fabriques.fenDictionnaires = [&]() -> FenModuleDictionnaires* {
        // The flag is noted before the throw, since nothing after it runs. It has to come down on
        // this path too: left up, it would keep the requests of hosts waiting for a making that is
        // already over.
        pendant = appli->FabriqueFenModuleEnCours();
        throw std::runtime_error("no window");
    };
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    EXPECT_EQ(appli->DonneFenModule(FenModule::kDictionnaires), nullptr);
    EXPECT_TRUE(pendant);
    EXPECT_FALSE(appli->FabriqueFenModuleEnCours());
}

// ---- Host agents

TEST_F(AppliTest, TheHostAgentsAreFoundByTheirKindsRules)
{
    Cree();
    // Three agents of kind 5 that differ in what identifies them: nothing, a name, or a name with
    // a number. This lets the table tell a match by name from one by number and from taking the
    // first of the kind.
    auto* sansNom = new AgentNomme(5, "", 0, "");
    auto* nomme = new AgentNomme(5, "Document 1", 0, "");
    auto* numero = new AgentNomme(5, "Document 2", 42, "");
    auto* navigateur = new AgentNomme(30, "Page", 7, "onglet-3");
    auto* courriel = new AgentNomme(29, "Message", 8, "fenetre-1");
    Hote h(kTexte);
    TexteurPlugin* plugin = h.NouvelAgent();
    // A family's agent, given its document name as its key.
    auto* lettre = new TexteurPlugin(TexteurPlugin::kNomPlugin);
    lettre->Initialise("Carnet");
    // The order of adding matters to the table: where no key is given the first agent of the kind
    // is returned, so sansNom answers for kind 5 and plugin for kind 26.
    for (AgentTexteur* a :
         std::initializer_list<AgentTexteur*>{sansNom, nomme, numero, navigateur, courriel, plugin, lettre})
        appli->AjouteTexteur(a);
    const std::string id = h.memoire.DonneIdentifiant();
    // A key that is given but matches nothing gives null and does not fall back on the first of
    // the kind: connection \"onglet-4\" finds nothing, nor does identifier 99. The identifier
    // comes before the name, so \"Document 1\" with 42 finds the agent called \"Document 2\".
    const struct {
        int sorte;
        const char* nom;
        long identifiant;
        const char* connexion;
        AgentTexteur* attendu;
    } cas[] = {
        {26, nullptr, 0, id.c_str(), plugin},
        {26, nullptr, 0, "!!local!!-0", nullptr},
        {26, nullptr, 0, nullptr, plugin},   // the first of the kind
        {26, "Carnet", 0, nullptr, lettre},  // no connection: the document name
        {26, "Lettre", 0, nullptr, plugin},
        {30, nullptr, 0, "onglet-3", navigateur},
        {30, nullptr, 0, "onglet-4", nullptr},
        {29, nullptr, 0, "fenetre-1", courriel},
        {30, nullptr, 7, nullptr, navigateur},  // no connection name: the identifier
        {5, "Document 2", 42, nullptr, numero},
        {5, "Document 1", 42, nullptr, numero},  // the identifier before the name
        {5, "Document 1", 0, nullptr, nomme},
        {5, "Document 9", 0, nullptr, nullptr},
        {5, nullptr, 0, nullptr, sansNom},
        {5, nullptr, 99, nullptr, nullptr},
        {6, nullptr, 0, nullptr, nullptr},
    };
    for (const auto& c : cas)
        EXPECT_EQ(appli->TrouveTexteur(c.sorte, c.nom, c.identifiant, c.connexion), c.attendu)
            << c.sorte << " " << (c.nom ? c.nom : "-") << " " << c.identifiant << " "
            << (c.connexion ? c.connexion : "-");
    // The mail check's corrector: nothing for an unknown or empty identifier.
    appli->FermeCorrecteurDuCourriel(UniChaine());
    appli->FermeCorrecteurDuCourriel(UniChaine("autre", UniChaine::kCodageUTF8));
    // All seven agents are still there: neither call may take an agent whose mail identifier is
    // empty for the one it looks for.
    EXPECT_EQ(appli->DonneNbTexteurs(), 7);
    for (AgentTexteur* a :
         std::initializer_list<AgentTexteur*>{sansNom, nomme, numero, navigateur, courriel, plugin, lettre})
        appli->OublieTexteur(a);
    EXPECT_EQ(appli->DonneNbTexteurs(), 0);
}

TEST_F(AppliTest, AnAgentWhoseDestructorFailsLeavesTheListAllTheSame)
{
    Cree();
    bool detruit = false;
    auto* agent = new AgentQuiLeve(detruit);
    appli->AjouteTexteur(agent);
    auto* fen = static_cast<FenModuleDictionnaires*>(appli->DonneFenModule(FenModule::kDictionnaires));
    ASSERT_NE(fen, nullptr);
    // The link has two halves, set by hand here: the window points to the agent, and the agent has
    // the window's bit among its users. Forgetting the agent must undo the window's half, or the
    // window would keep a pointer to a deleted object.
    fen->AttacheTexteur(agent);
    agent->AjouteModule(FenModule::kDictionnaires);
    // The exception of the destructor must stop inside OublieTexteur, and the removal from the
    // list must hold all the same. The flag read next shows that the destructor really ran.
    EXPECT_NO_THROW(appli->OublieTexteur(agent));
    EXPECT_TRUE(detruit);
    EXPECT_EQ(appli->DonneNbTexteurs(), 0);
    EXPECT_EQ(fen->DonneTexteur(), nullptr) << "the window forgot it";
}

TEST_F(AppliTest, AHostThatWentLeavesItsCorrectorReadOnly)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    Hote a(kTexte);
    TexteurPlugin* agent = a.NouvelAgent();
    Commande(agent, FenModule::kCorrecteur);
    ASSERT_EQ(appli->DonneNbCorrecteurs(), 1);
    // Forgets the agent while a corrector still uses it. The corrector keeps its text but loses
    // its way back to the host, so the text can no longer be modified.
    appli->OublieTexteur(agent);
    EXPECT_EQ(appli->DonneNbTexteurs(), 0);
    EXPECT_EQ(Correcteur(0)->DonneTexteur(), nullptr);
    EXPECT_FALSE(Correcteur(0)->monTexteEstModifiable);
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 1) << "the corrector stays with its text";
}

TEST_F(AppliTest, AnAgentWhoseHostWentGoesWithItsCorrector)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    // The host is held by a unique_ptr so that it can be destroyed in the middle of the test. The
    // agent knows it by its identifier alone, and so does not keep it alive.
    auto hote = std::make_unique<TexteurMemoire>(std::string(kTexte));
    auto* agent = new TexteurPlugin;
    agent->Initialise("Lettre");
    agent->MetsIdentifiant(hote->DonneIdentifiant());
    Commande(agent, FenModule::kCorrecteur);
    ASSERT_EQ(appli->DonneNbCorrecteurs(), 1);
    // The host goes: the corrector forgets the agent, which the application
    // still holds.
    hote.reset();
    // Unlike OublieTexteur, the end of the host detaches the corrector but leaves the agent in the
    // application's list. It goes when the corrector closes, as it then has no user left.
    EXPECT_EQ(Correcteur(0)->DonneTexteur(), nullptr);
    EXPECT_EQ(appli->DonneNbTexteurs(), 1);
    Correcteur(0)->FermeCorrecteur(false);
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 0);
    EXPECT_EQ(appli->DonneNbTexteurs(), 0) << "no tool uses it any more";
}

TEST_F(AppliTest, ADocumentOfTheApplicationGetsOnePlugInAgent)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    DocumentEssai document(kTexte);
    // The document has no agent yet, so the command makes one and stores it in the document. The
    // last argument is the code that decides whether the whole document is taken.
    appli->ExecuteCommandeSurDocument(&document, FenModule::kCorrecteur, 1);
    ASSERT_NE(document.DonneTexteur(), nullptr);
    auto* plugin = dynamic_cast<TexteurPlugin*>(document.DonneTexteur());
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->DonneIdentifiant(), document.DonneIdConnexion());
    EXPECT_EQ(plugin->DonneNomPlugin(), "RelaisCocoa.plugin");
    EXPECT_EQ(plugin->DonneNomDocument(), "Sans titre");
    EXPECT_TRUE(plugin->monModeDocumentEntier) << "code 1: the whole document";
    ASSERT_EQ(appli->DonneNbCorrecteurs(), 1);
    ASSERT_NE(appli->DonneFenetreCorrecteurDuDocument(&document), nullptr);
    // The second command finds the same agent.
    appli->ExecuteCommandeSurDocument(&document, FenModule::kCorrecteur, 0);
    // Same pointer and same counts: the second command took the agent from the document. A new
    // agent each time would leave two of them on one host.
    EXPECT_EQ(document.DonneTexteur(), plugin);
    EXPECT_EQ(appli->DonneNbTexteurs(), 1);
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 1);
    // The identifier into a buffer: only when it fits with its end.
    const std::string id = document.DonneIdConnexion();
    // One byte more than the identifier, for the terminating zero: the smallest buffer that is
    // accepted.
    std::vector<char> tampon(id.size() + 1, 'x');
    EXPECT_TRUE(appli->DonneIdConnexionDocument(&document, static_cast<int>(tampon.size()), tampon.data()));
    EXPECT_EQ(std::string(tampon.data()), id);
    std::vector<char> court(id.size(), 'x');
    // One byte too short. The call must refuse and leave the buffer as it was, still filled with
    // \"x\", and not write a shortened identifier that would name no host.
    EXPECT_FALSE(appli->DonneIdConnexionDocument(&document, static_cast<int>(court.size()), court.data()));
    EXPECT_EQ(std::string(court.begin(), court.end()), std::string(id.size(), 'x'));
}

TEST_F(AppliTest, TheFrontToolGivesItsAgentAndAMailCheckClosesItsCorrector)
{
    Cree();
    appli->DonnePrefs()->multiCorr = 1;
    ASSERT_TRUE(appli->InitialiseApresLancement());
    Hote a(kTexte), b(kTexte);
    TexteurPlugin* agentA = a.NouvelAgent("A");
    TexteurPlugin* agentB = b.NouvelAgent("B");
    // This identifier links the agent to its message; the mail check further down finds the
    // corrector to close by it.
    agentB->monIdCourriel = "message-7";
    Commande(agentA, FenModule::kCorrecteur);
    Commande(agentB, FenModule::kCorrecteur);
    ASSERT_EQ(appli->DonneNbCorrecteurs(), 2);
    // Correctors being open is not enough: the active agent is that of the tool whose window is
    // the main one, and here no window is.
    EXPECT_EQ(appli->DonneTexteurActif(), nullptr) << "no main window";
    ModuleCorrecteur(1)->principale = true;
    EXPECT_EQ(appli->DonneTexteurActif(), agentB);
    EXPECT_EQ(appli->DonneCorrecteurPrincipal(), Correcteur(1));
    appli->ReprendsOutilPrincipal();
    EXPECT_EQ(Correcteur(1)->nbReprends, 1);
    EXPECT_EQ(Correcteur(0)->nbReprends, 0);
    // A request without an agent takes the front tool's.
    Commande(nullptr, FenModule::kDictionnaires, 1, "chat");
    EXPECT_EQ(appli->DonneFenModule(FenModule::kDictionnaires)->DonneTexteur(), agentB);
    // The agent was taken from the front corrector without leaving it, so it now has two users: 2
    // + 4 = 6. When the mail check closes the corrector, 4 remains and the agent stays.
    EXPECT_EQ(agentB->DonneUtilisateurs(), (1u << 1) | (1u << 2));
    // The mail check closes the visible corrector of its message; the agent
    // stays for the dictionaries.
    appli->FermeCorrecteurDuCourriel(UniChaine("message-7", UniChaine::kCodageUTF8));
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 1);
    EXPECT_EQ(appli->DonneDernierCorrecteur(), Correcteur(0));
    EXPECT_TRUE(appli->TexteurExiste(agentB));
    EXPECT_EQ(agentB->DonneUtilisateurs(), 1u << 2);
    // Suspended: every corrector and agent.
    appli->SuspendsTout();
    EXPECT_TRUE(Correcteur(0)->jeSuisSuspendu);
    EXPECT_TRUE(agentA->jeSuisSuspendu);
    EXPECT_TRUE(agentB->jeSuisSuspendu);
    // A module window resumes its agent once the application is active
    // again; a host that went is forgotten then.
    appli->FinSuspension();
    FenModule* dico = appli->DonneFenModule(FenModule::kDictionnaires);
    appli->ReprendsTexteurDuModule(dico);
    EXPECT_FALSE(agentB->jeSuisSuspendu);
    // The host is owned apart from its agent, so that it can go while the dictionaries window
    // still holds the agent.
    auto partant = std::make_unique<TexteurMemoire>(std::string("Un texte qui part."));
    auto* agentC = new TexteurPlugin;
    agentC->Initialise("C");
    agentC->MetsIdentifiant(partant->DonneIdentifiant());
    Commande(agentC, FenModule::kDictionnaires, 1);
    ASSERT_EQ(dico->DonneTexteur(), agentC);
    EXPECT_FALSE(appli->TexteurExiste(agentB)) << "B's agent, used by no tool any more, went";
    partant.reset();
    // Resuming is the moment when a lost host is noticed: the window lets the agent go and the
    // application deletes it, as nothing else uses it. Until this call the window still holds it.
    appli->ReprendsTexteurDuModule(dico);
    EXPECT_EQ(dico->DonneTexteur(), nullptr);
    EXPECT_FALSE(appli->TexteurExiste(agentC));
    // While the application is suspended an agent is not checked.
    AgentSansHote sansHote;
    appli->SuspendsTout();
    EXPECT_TRUE(sansHote.Reprends(FenModule::kDictionnaires));
    appli->FinSuspension();
    EXPECT_FALSE(sansHote.Reprends(FenModule::kDictionnaires));
}

TEST_F(AppliTest, AModuleWindowLetsGoAnAgentWhoseHostAsksItToClose)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    Hote a(kTexte);
    TexteurPlugin* agent = a.NouvelAgent("A");
    Commande(agent, FenModule::kDictionnaires, 1, "chat");
    FenModule* dico = appli->DonneFenModule(FenModule::kDictionnaires);
    ASSERT_NE(dico, nullptr);
    ASSERT_EQ(dico->DonneTexteur(), agent);
    // The same call is made before and after the request to close, so the difference can come from
    // nothing but the flag set in between.
    appli->ReprendsTexteurDuModule(dico);
    EXPECT_EQ(dico->DonneTexteur(), agent) << "nothing asked: the window keeps its agent";
    EXPECT_TRUE(appli->TexteurExiste(agent));
    // The host asked its tools to let it go (the dictionaries opened in
    // place of a check it could not give the text of).
    agent->estFermetureDemandee = true;
    // The window does not let go at the moment the flag is set, but when it is next resumed. The
    // corrector not being open, the dictionaries were the one user, and the agent is deleted.
    appli->ReprendsTexteurDuModule(dico);
    EXPECT_EQ(dico->DonneTexteur(), nullptr);
    EXPECT_FALSE(appli->TexteurExiste(agent)) << "used by no tool any more";
}

TEST_F(AppliTest, TheConfirmedPreferencesAreAppliedAndWritten)
{
    std::vector<int> panneaux;
    int reponse = 0;
    // The maker reads its answer by reference, so the test can change it between two calls: 0
    // stands for a cancelled dialogue and -1000 for a confirmed one. It also notes which panel was
    // asked for.
    fabriques.preferences = [&](int panneau) {
        panneaux.push_back(panneau);
        return reponse;
    };
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    EXPECT_FALSE(appli->DonnePrefs()->ReglagesExistent());
    appli->PrepareMoteur(3);
    EXPECT_EQ(panneaux, std::vector<int>{3});
    EXPECT_FALSE(appli->DonnePrefs()->ReglagesExistent()) << "cancelled: nothing written";
    // The profile is there even after a cancelled dialogue: preparing the engine makes it,
    // whatever the answer about the settings.
    EXPECT_NE(appli->DonneProfil(), nullptr);
    reponse = -1000;
    appli->PrepareMoteur(0);
    EXPECT_EQ(panneaux, (std::vector<int>{3, 0}));
    EXPECT_TRUE(appli->DonnePrefs()->ReglagesExistent()) << "confirmed: the user's settings written";
}

// ---- Notifications

TEST_F(AppliTest, TheSettingsReachTheVisibleCorrectorsWithSentences)
{
    Cree();
    appli->DonnePrefs()->multiCorr = 1;
    ASSERT_TRUE(appli->InitialiseApresLancement());
    Hote h0(kTexte), h1(kTexte), h2(kTexte);
    Commande(h0.NouvelAgent(), FenModule::kCorrecteur);
    Commande(h1.NouvelAgent(), FenModule::kCorrecteur);
    Commande(h2.NouvelAgent(), FenModule::kCorrecteur);
    ASSERT_EQ(appli->DonneNbCorrecteurs(), 3);
    // Fetching the two module windows makes them. They have to exist here, since the notifications
    // below are counted on them.
    ASSERT_NE(appli->DonneFenModule(FenModule::kGuides), nullptr);
    ASSERT_NE(appli->DonneFenModule(FenModule::kDictionnaires), nullptr);
    EtatCorrecteur(1)->visible = false;
    EXPECT_TRUE(appli->CorrectionEnCours());
    // The new settings lead to a new analysis in the two visible correctors and not in the hidden
    // one. The last argument, 3, is the mode they receive, and the module windows are told once
    // each.
    EXPECT_EQ(appli->AppliqueReglagesAuxCorrecteurs(false, true, false, false, 3), 0);
    EXPECT_EQ(Correcteur(0)->nbReanalyses, 1);
    EXPECT_EQ(Correcteur(1)->nbReanalyses, 0) << "hidden";
    EXPECT_EQ(Correcteur(2)->nbReanalyses, 1);
    EXPECT_EQ(Correcteur(2)->dernierMode, 3);
    EXPECT_EQ(guides->nbReglages, 1);
    EXPECT_EQ(dictionnaires->nbReglages, 1);
    Liste mots;
    Liste graphies;
    // A change of words takes another path than a change of settings: the correctors analyse again
    // for the given words and the module windows are refreshed, with counters of their own.
    appli->MotsDicoPersoChanges(&mots, &graphies, true);
    EXPECT_EQ(Correcteur(0)->nbReanalysesMots, 1);
    EXPECT_EQ(Correcteur(1)->nbReanalysesMots, 0);
    EXPECT_EQ(Correcteur(2)->nbReanalysesMots, 1);
    EXPECT_EQ(guides->nbRafraichis, 1);
    EXPECT_EQ(dictionnaires->nbRafraichis, 1);
    appli->RafraichisGuides();
    EXPECT_EQ(guides->nbRafraichis, 2);
    EXPECT_EQ(dictionnaires->nbRafraichis, 1) << "only the guides";
    // After the notifications the pool serves a visible corrector with work.
    CtrlCorrecteur* courant = appli->DonneCorrecteurCourant();
    ASSERT_NE(courant, nullptr);
    // Corrector 1 is hidden and so cannot be the one served, even though the notifications go
    // through the whole list.
    EXPECT_NE(courant, Correcteur(1));
    EXPECT_EQ(DonneCtrlCourant(), courant);
    // Nothing visible: no corrector is active.
    for (std::size_t i = 0; i < 3; ++i) EtatCorrecteur(i)->visible = false;
    EXPECT_FALSE(appli->CorrecteurEstActif());
    EXPECT_FALSE(appli->CorrectionEnCours());
    EXPECT_TRUE(appli->UnOutilEstOuvert()) << "the module windows are open";
}

TEST_F(AppliTest, TheCorrectorsShowTheirTextThroughTheDisplayWorker)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    Hote a(kTexte);
    Commande(a.NouvelAgent(), FenModule::kCorrecteur);
    ASSERT_EQ(appli->DonneNbCorrecteurs(), 1);
    CtrlCorrecteur* ctrl = appli->DonneDernierCorrecteur();
    // The analysis runs on workers, but its results are shown from the main loop, so the test has
    // to run the loop until the analysis has ended. The limit of 120 seconds makes a stuck worker
    // fail the test and not block it.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([ctrl] { return ctrl->DonneNbFinsAnalyse() > 0; },
                                                      std::chrono::seconds(120)));
    // Compares just the beginning, over the length of the host's text, so that anything the window
    // may hold after it does not matter.
    EXPECT_EQ(EtatCorrecteur(0)->Texte().substr(0, std::strlen(kTexte)), kTexte);
    EXPECT_FALSE(ctrl->ATravailEnCours());
}

// ---- Dialogues

TEST_F(AppliTest, TheConsentDialogueAnswersContinueAndRemembersIt)
{
    Cree();
    // mkdtemp writes the name it chose over the six final X, so this must be a modifiable array
    // and not a pointer to a literal. The settings then live in a folder of their own, apart from
    // the user's.
    char modele[] = "/tmp/elvorin-consentement-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    const std::string dossierPrefs = modele;
    auto prefs = std::make_unique<plat::PreferencesUtilisateur>("org.elvorin.essai", dossierPrefs);
    plat::PreferencesUtilisateur* anciennes = PreferencesAlertes::Installe(prefs.get());
    std::vector<std::string> titres;
    std::vector<std::string> boutons;
    int nbMontres = 0;
    // Answers in place of the user: it ticks the box that suppresses the dialogue, if shown, then
    // presses \"Continuer\". The box comes first, because the press is what gives the answer.
    auto ancienRepondeur = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        ++nbMontres;
        titres.push_back(a.Message());
        boutons.clear();
        for (plat::ui::Controle* b : a.Boutons()) boutons.push_back(b->Titre());
        if (a.CaseSuppressionMontree()) a.CaseSuppression().Clique();
        if (plat::ui::Controle* b = a.ControleDeTitre("Continuer")) b->Clique();
    });
    const UniChaine cle("confirmeEnvoi", UniChaine::kCodageUTF8);
    EXPECT_EQ(appli->ConfirmeEnvoiDonnees(cle), 0x80000001u);
    ASSERT_EQ(nbMontres, 1);
    EXPECT_EQ(titres[0], "Confidentialité");
    EXPECT_NE(std::find(boutons.begin(), boutons.end(), "Continuer"), boutons.end());
    EXPECT_NE(std::find(boutons.begin(), boutons.end(), "Annuler"), boutons.end());
    // Remembered: the answer without the dialogue.
    EXPECT_EQ(appli->ConfirmeEnvoiDonnees(cle), 0x80000001u);
    // Still one showing: the second call, with the same key, gave the same answer from the stored
    // choice.
    EXPECT_EQ(nbMontres, 1);
    plat::ui::Alerte::MetsRepondeur(ancienRepondeur);
    // The earlier preferences are put back before prefs is destroyed, as the installed pointer
    // does not own its object. The folder is removed last, once nothing uses it.
    PreferencesAlertes::Installe(anciennes);
    prefs.reset();
    std::filesystem::remove_all(dossierPrefs);
}

// ---- Teardown

TEST_F(AppliTest, TeardownRunsItsStepsInOrder)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    // The profile and the personal dictionary are prepared here so that they have something to
    // leave in the journal; parts that were not made would give no entry.
    ASSERT_TRUE(appli->PrepareProfil());
    ASSERT_TRUE(appli->PrepareAjoutDico());
    Hote a(kTexte);
    Commande(a.NouvelAgent(), FenModule::kCorrecteur);
    ASSERT_EQ(appli->DonneNbCorrecteurs(), 1);
    // Drops the entries written while the parts were made, so that the comparison below holds the
    // teardown alone.
    journal.clear();
    appli->Termine();
    EXPECT_EQ(appli->DonneNbCorrecteurs(), 0);
    EXPECT_TRUE(ModuleCorrecteur(0)->detruite) << "the correctors first";
    // Compared as a whole, so a missing, added or displaced step fails. The order keeps users
    // ahead of what they use: the editor's two parts go before the settings and the profile, and
    // the engine's data last.
    const Journal attendu = {"ajoutDico",   "fenAjoutDico",     "prefs",       "profil",
                             "hoteScripts", "utilSystemEvents", "pontPanorel", "donneesMoteur"};
    EXPECT_EQ(journal, attendu);
    EXPECT_EQ(DonneNbTravailleurs(), 0) << "the pool stopped";
    EXPECT_EQ(appli->DonnePrefs(), nullptr);
    // The process-wide pointers must be cleared as well, or the next application in this process
    // would find settings and a profile that no longer exist.
    EXPECT_EQ(Prefs::DonneInstance(), nullptr);
    EXPECT_EQ(CtrlCorrecteur::DonneProfilPartage(), nullptr);
    appli.reset();
}

TEST_F(AppliTest, TheModuleWindowsLeftOpenGoAtTheEndWhileWhatTheyObserveIsThere)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    Hote a(kTexte);
    TexteurPlugin* agent = a.NouvelAgent("A");
    Commande(agent, FenModule::kDictionnaires, 1);
    Commande(nullptr, FenModule::kGuides, 3, "accord");
    ASSERT_EQ(appli->DonneNbFenModules(), 2);
    ASSERT_EQ(appli->DonneFenModule(FenModule::kDictionnaires)->DonneTexteur(), agent);
    // No window closed: the end of the application deletes them.
    appli->Termine();
    EXPECT_EQ(appli->DonneNbFenModules(), 0);
    EXPECT_EQ(appli->DonneNbTexteurs(), 0) << "the dictionaries' host released";
    // The shared state outlives the windows, which is why it can be read after their deletion.
    // Each window noted as it went whether the application and the settings were still there; both
    // must have been, since a window may turn to them while it closes.
    for (const auto& e : {dictionnaires, guides}) {
        EXPECT_TRUE(e->detruite) << "the application deletes the windows it made";
        EXPECT_TRUE(e->appliALaFin);
        EXPECT_TRUE(e->reglagesALaFin) << "before the settings go";
    }
    appli.reset();
}

TEST_F(AppliTest, TheLaunchMakesTheBridgeOnceAndTheProfileOnce)
{
    Cree();
    EXPECT_EQ(appli->DonnePontPanorel(), nullptr);
    ASSERT_TRUE(appli->InitialiseApresLancement());
    EXPECT_NE(appli->DonnePontPanorel(), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "pont 1"), 1);
    // Asking again succeeds without making a second bridge: the journal still holds the single
    // entry \"pont 1\".
    EXPECT_TRUE(appli->PreparePontPanorel());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "pont 1"), 1);
    EXPECT_TRUE(appli->ChargeMoteur());
    EXPECT_TRUE(appli->EstMoteurCharge());
    EXPECT_TRUE(appli->PrepareProfil());
    Profil* profil = appli->DonneProfil();
    ASSERT_NE(profil, nullptr);
    // The correctors get the same object and not one of their own, so the second PrepareProfil
    // must keep the pointer: replacing the profile would leave them with the old one.
    EXPECT_EQ(CtrlCorrecteur::DonneProfilPartage(), profil) << "the correctors share it";
    EXPECT_TRUE(appli->PrepareProfil());
    EXPECT_EQ(appli->DonneProfil(), profil);
    EXPECT_TRUE(alertes->mesAlertes.empty());
}

TEST_F(AppliTest, TheHostCallFlagIsSetAndCleared)
{
    Cree();
    // Two separate states, each with its pair of calls: being inside a call to a host and being
    // suspended. Both are down in a new application, and neither needs the launch initialisation.
    EXPECT_FALSE(appli->EstEnAppelHote());
    appli->MarqueAppelHote();
    EXPECT_TRUE(appli->EstEnAppelHote());
    appli->EffaceAppelHote();
    EXPECT_FALSE(appli->EstEnAppelHote());
    appli->SuspendsTout();
    EXPECT_TRUE(appli->EstSuspendu());
    appli->FinSuspension();
    EXPECT_FALSE(appli->EstSuspendu());
}

}  // namespace
}  // namespace appli_essai
