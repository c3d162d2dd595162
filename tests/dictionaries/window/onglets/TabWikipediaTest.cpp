// The encyclopedia tab on an engine that answers scripts from a table, its
// "wikipedia:" pages served by a loader of the test: the waiting page, the
// navigation policy (browser, anchors, other articles archived), the page
// shown not loaded again, the failure pages by code, the selection and the
// scroll position that waits for the page's height.
#include "dictionaries/window/onglets/TabWikipedia.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "base/constants/ConstantesEncyclopedie.h"
#include "dictionaries/window/CtrlWikipedia.h"
#include "dictionaries/window/ProtocolWikipedia.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Navigateur.h"
#include "platform/web/VueWeb.h"
#include "tests/dictionaries/window/onglets/OngletsEssai.h"

namespace {

using namespace onglets_essai;

// Answers a page at once, or fails with the error of the test, or (held)
// answers nothing and keeps loading; each stop is noted by its address.
class ChargeurEssai : public plat::web::ChargeurSchema {
public:
    // The request and the error are copied, so a test may change its error while a load is
    // pending. The client and the list of stops are held by reference and must outlive the loader.
    ChargeurEssai(const plat::web::RequeteSchema& r, plat::web::ClientSchema& client, const plat::web::ErreurWeb& e,
                  bool retenu, std::vector<std::string>& arrets)
        : requete_(r), client_(client), erreur_(e), retenu_(retenu), arrets_(arrets)
    {}
    void Commence() override
    {
        // A held load sends neither an answer nor an end, so the tab goes on loading until it
        // calls Arrete.
        if (retenu_) return;
        // An empty domain means success, so resetting the fixture's error to {} makes the next
        // load succeed.
        if (!erreur_.domaine.empty()) {
            client_.Echec(erreur_);
            return;
        }
        // The answer goes out in protocol order: response, then data, then end. All three calls
        // are made inside Commence, so no timer is involved.
        plat::web::ReponseSchema reponse;
        reponse.url = requete_.url;
        client_.Reponse(reponse);
        // The address is written into the body, so pages differ by article. The string is local,
        // and its bytes are handed over before it goes out of scope.
        const std::string page = "<html><head><title>Page</title></head><body>" + requete_.url + "</body></html>";
        client_.Donnees(page.data(), page.size());
        client_.Fin();
    }
    // Nothing needs cancelling here, since Commence either finished at once or sent nothing. The
    // noted address lets a test check which load was stopped and how often.
    void Arrete() override { arrets_.push_back(requete_.url); }

private:
    plat::web::RequeteSchema requete_;
    plat::web::ClientSchema& client_;
    plat::web::ErreurWeb erreur_;
    bool retenu_;
    std::vector<std::string>& arrets_;
};

class TabWikipediaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tab is made first because the next line asks for the engine made last. With another
        // order the test would hold an engine that is not the tab's.
        tab = std::make_unique<TabWikipedia>();
        moteur = MoteurEssai::Dernier();
        // A null engine ends the set-up here, and the test body is then not run, so the tests can
        // use the pointer without checking it.
        ASSERT_NE(moteur, nullptr);
        tab->ctrlFen = &fen;
        // The factory runs once per request and reads the error and the held flag at that moment.
        // A test therefore sets them before the load they are meant for.
        tab->monWebView->EnregistreSchemaAsynchrone(
            "wikipedia", [this](const plat::web::RequeteSchema& r, plat::web::ClientSchema& client) {
                // The request is noted before its loader exists, so failed and held loads count in
                // the totals too.
                requetes.push_back(r.url);
                ctrlsDesRequetes.push_back(ctrlWikipedia(r));
                return std::make_unique<ChargeurEssai>(r, client, erreur, retenir, arrets);
            });
        auto& centre = plat::CentreNotifications::ParDefaut();
        idArchive = centre.AjouteObservateur(TabWikipedia::kNotificationArchive, tab.get(),
                                             [this](const plat::Notification&) { ++nbArchives; });
        idRecherche = centre.AjouteObservateur(TabWikipedia::kNotificationRecherche, tab.get(),
                                               [this](const plat::Notification&) { ++nbRecherches; });
        idRemplacement = centre.AjouteObservateur("TexoDicoMotsRemplacementNotification", tab.get(),
                                                  [this](const plat::Notification&) { ++nbRemplacements; });
        // The opener puts addresses in a list instead of starting a browser. The previous opener
        // is kept so that TearDown can put it back.
        ancienOuvreur = plat::MetsOuvreurURL([this](const std::string& url) {
            ouverts.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        auto& centre = plat::CentreNotifications::ParDefaut();
        // The observers capture the fixture, while the notification centre is shared by the whole
        // process. Left in place, they would be called on a destroyed fixture by a later test.
        for (auto id : {idArchive, idRecherche, idRemplacement}) centre.RetireObservateur(id);
        plat::MetsOuvreurURL(ancienOuvreur);
    }

    // Shows the work on an article and lets the loop end the load.
    void Affiche(const std::string& article)
    {
        // The work receives the plain base address followed by the article. The tab turns it into
        // the "wikipedia:" form that the requests show.
        ctrl.ChangeAdresse(U(Utf8(kBaseArticleWikipedia) + article));
        tab->afficheToi(&ctrl);
        Tourne();
    }
    void Tourne(std::chrono::milliseconds duree = std::chrono::milliseconds(50))
    {
        // The loop runs for a fixed time, 50 ms by default. Work put off on the loop gets its turn
        // here, so what a test expects of a load is checked after this call.
        plat::Boucle::Courante().TournePendant(duree);
    }
    bool FinitPar(const std::string& url, const std::string& fin) const
    {
        // The length is compared first because the subtraction is unsigned. With an address of 8
        // characters and an ending of 20, 8 - 20 would wrap to a huge position and compare would
        // throw.
        return url.size() >= fin.size() && url.compare(url.size() - fin.size(), fin.size(), fin) == 0;
    }

    // Members are destroyed in reverse order. The engines, the window and the work stand before
    // the tab, so they are still alive while it is being destroyed.
    MoteursEssai moteurs;
    FenEssai fen;
    CtrlWikipedia ctrl{nullptr, std::string()};
    // Loads held from now on; the addresses of the loads stopped (they
    // outlive the tab, which stops what it still loads when it goes).
    bool retenir = false;
    std::vector<std::string> arrets;
    std::unique_ptr<TabWikipedia> tab;
    // A plain pointer that is not owned here. It is used to script the engine's answers and to
    // look at the scripts it was asked to run.
    MoteurEssai* moteur = nullptr;
    plat::web::ErreurWeb erreur;
    std::vector<std::string> requetes;
    std::vector<CtrlWikipedia*> ctrlsDesRequetes;
    std::vector<std::string> ouverts;
    // Held from SetUp to TearDown, since the opener is global to the process.
    plat::OuvreurURL ancienOuvreur;
    plat::CentreNotifications::IdObservateur idArchive = 0, idRecherche = 0, idRemplacement = 0;
    int nbArchives = 0, nbRecherches = 0, nbRemplacements = 0;
};

TEST_F(TabWikipediaTest, LaPageDAttenteDAbordPuisLaPageDeLOuvrage)
{
    // No work has been shown yet, so this is the page the tab loads by itself on creation.
    EXPECT_TRUE(FinitPar(tab->monWebView->URLCourante(), "/PageAttenteWiki.html"));
    EXPECT_TRUE(tab->monWebView->NavigationPrivee());
    for (const char* page : {TabWikipedia::kPageAttente, TabWikipedia::kPageAdulte, TabWikipedia::kPageErreur})
        EXPECT_TRUE(std::filesystem::exists(TabWikipedia::urlPage(page).substr(7))) << page;

    Affiche("Maison");
    // The size is asserted, not just expected, because the next lines read element 0.
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(requetes[0], "wikipedia://fr.wikipedia.org/wiki/Maison");
    EXPECT_EQ(ctrlsDesRequetes[0], &ctrl) << "the request carries its work";
    EXPECT_EQ(tab->monWebView->URLCourante(), requetes[0]);
    EXPECT_GE(nbRecherches, 1);
    EXPECT_FALSE(tab->estEnTrainDeCharger());
    EXPECT_EQ(tab->titreOuvrageView->TitreArbre(), Utf8(ctrl.DonneTexteResultat(UniChaine(), false)));
    // A side-pane work is not shown here.
    CtrlArticleEssai lateral(TexoDefs::kDefinitionsSecondaires, 1);
    // The tab is handed a work of the secondary definitions and must keep the one it had.
    tab->afficheToi(&lateral);
    EXPECT_EQ(tab->ouvrage(), &ctrl);
}

// A load still running when another article is asked is stopped once,
// before the next one starts; a load that ended is not stopped.
TEST_F(TabWikipediaTest, UnChargementEnCoursEstArreteUneFoisAvantLeSuivant)
{
    Affiche("Maison");
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_TRUE(arrets.empty()) << "nothing stopped before any load";

    // Set after «Maison» has ended, so the flag holds «Chien» and the loads after it.
    retenir = true;
    Affiche("Chien");
    ASSERT_EQ(requetes.size(), 2u);
    EXPECT_TRUE(arrets.empty()) << "the ended load of «Maison» is not stopped";
    EXPECT_TRUE(tab->estEnTrainDeCharger());

    // Released before «Niche» is asked. The loader of «Chien» keeps its own copy of the flag, so
    // it stays pending and has to be stopped.
    retenir = false;
    Affiche("Niche");
    ASSERT_EQ(requetes.size(), 3u);
    EXPECT_EQ(requetes[2], "wikipedia://fr.wikipedia.org/wiki/Niche");
    EXPECT_EQ(arrets, (std::vector<std::string>{"wikipedia://fr.wikipedia.org/wiki/Chien"}))
        << "the held load stopped once";
    EXPECT_EQ(tab->monWebView->URLCourante(), requetes[2]);
    EXPECT_FALSE(tab->estEnTrainDeCharger());
}

TEST_F(TabWikipediaTest, LaPageDejaAfficheeNeSeRechargePas)
{
    Affiche("Maison");
    // The same address a second time adds no request, so the count stays at one.
    Affiche("Maison");
    EXPECT_EQ(requetes.size(), 1u);
    Affiche("Chat");
    EXPECT_EQ(requetes.size(), 2u);
    // An address too short is refused.
    tab->chargePageWikipedia("http");
    EXPECT_EQ(requetes.size(), 2u);
}

TEST_F(TabWikipediaTest, UnLienExterneVaAuFureteurEtLOngletReste)
{
    Affiche("Maison");
    const std::string avant = tab->monWebView->URLCourante();
    // The tab refuses this navigation and passes the address on. The current address must not
    // move, and no archive is posted, because the article shown has not changed.
    tab->monWebView->Navigue("http://exemple.org/page");
    EXPECT_EQ(ouverts, (std::vector<std::string>{"http://exemple.org/page"}));
    EXPECT_EQ(tab->monWebView->URLCourante(), avant);
    EXPECT_EQ(nbArchives, 0);
    // A form, and a new window: the browser too, in their HTTP form.
    tab->monWebView->Navigue("wikipedia://fr.wikipedia.org/w/index.php?search=chat", false,
                             plat::web::TypeNavigation::FormulaireSoumis);
    tab->monWebView->Navigue("wikipedia://fr.wikipedia.org/wiki/Chien", true);
    ASSERT_EQ(ouverts.size(), 3u);
    // The scheme alone changes on the way to the browser, from "wikipedia" to "http". The path and
    // the query "?search=chat" are kept.
    EXPECT_EQ(ouverts[1], "http://fr.wikipedia.org/w/index.php?search=chat");
    EXPECT_EQ(ouverts[2], "http://fr.wikipedia.org/wiki/Chien");
    EXPECT_EQ(requetes.size(), 1u);
}

TEST_F(TabWikipediaTest, UneAncreDeLaPageDefileUneAutreChargeEtArchive)
{
    Affiche("Maison");
    // Same page with an added fragment: the engine moves to the anchor, with no second request and
    // nothing archived.
    tab->monWebView->Navigue("wikipedia://fr.wikipedia.org/wiki/Maison#Histoire");
    EXPECT_EQ(nbArchives, 0);
    EXPECT_EQ(requetes.size(), 1u);
    EXPECT_EQ(tab->monWebView->AncreCourante(), "Histoire");

    // The fragment does not make this a scroll, because the part before it names another article.
    tab->monWebView->Navigue("wikipedia://fr.wikipedia.org/wiki/Chat#Nom");
    Tourne();
    EXPECT_EQ(nbArchives, 1);
    ASSERT_EQ(requetes.size(), 2u);
    // The work keeps the "http" form and the request uses the "wikipedia" form. Both carry the
    // fragment.
    EXPECT_EQ(Utf8(ctrl.DonneAdresse()), "http://fr.wikipedia.org/wiki/Chat#Nom");
    EXPECT_EQ(requetes[1], "wikipedia://fr.wikipedia.org/wiki/Chat#Nom");

    // An article link: archived and loaded too.
    tab->monWebView->Navigue("wikipedia://fr.wikipedia.org/wiki/Chien");
    Tourne();
    EXPECT_EQ(nbArchives, 2);
    EXPECT_EQ(requetes.size(), 3u);
}

TEST_F(TabWikipediaTest, SansOuvrageUnClicEstIgnore)
{
    // No work was given to the tab, so there is nothing to archive or to move to the new address.
    // The click causes neither a load nor a call to the browser.
    tab->monWebView->Navigue("wikipedia://fr.wikipedia.org/wiki/Chat");
    EXPECT_TRUE(requetes.empty());
    EXPECT_TRUE(ouverts.empty());
    EXPECT_EQ(nbArchives, 0);
}

TEST_F(TabWikipediaTest, UnEchecDeCode5MontreLaPageDErreurEtRechargeEnsuite)
{
    erreur =
        plat::web::ErreurWeb{ProtocolWikipedia::kDomaineErreur, ProtocolWikipedia::kErreurConnexion, "refusée", {}};
    Affiche("Maison");
    EXPECT_TRUE(FinitPar(tab->monWebView->URLCourante(), "/PageErreurWiki.html")) << tab->monWebView->URLCourante();
    // The work is marked as still to be computed, which is what lets the same article be loaded
    // again below.
    EXPECT_TRUE(ctrl.EstCalculRequis());
    // Back to the work: its page again.
    erreur = {};
    tab->afficheToi(&ctrl);
    Tourne();
    // Two requests: the one that failed and the one made on return.
    EXPECT_EQ(requetes.size(), 2u);
    EXPECT_EQ(tab->monWebView->URLCourante(), "wikipedia://fr.wikipedia.org/wiki/Maison");
}

TEST_F(TabWikipediaTest, LeFiltreMontreSaPageUneAutreErreurResteALaVue)
{
    erreur = plat::web::ErreurWeb{ProtocolWikipedia::kDomaineErreur, ProtocolWikipedia::kErreurContenuAdulte, "", {}};
    Affiche("Maison");
    EXPECT_TRUE(FinitPar(tab->monWebView->URLCourante(), "/PageAdulteWiki.html"));
    // Unlike a connection failure, a filtered page counts as a final result, and the work does not
    // ask to be computed again.
    EXPECT_FALSE(ctrl.EstCalculRequis());

    // The domain is not the encyclopedia's, so no replacement page is loaded. The address asked
    // for stays current and the error can be read from the view.
    erreur = plat::web::ErreurWeb{"org.elvorin.web", 5, "autre", {}};
    Affiche("Chat");
    EXPECT_EQ(tab->monWebView->URLCourante(), "wikipedia://fr.wikipedia.org/wiki/Chat");
    EXPECT_EQ(tab->monWebView->DerniereErreur().domaine, "org.elvorin.web");
}

TEST_F(TabWikipediaTest, UneSelectionDePonctuationEffaceLeMotDeRemplacement)
{
    Affiche("Maison");
    tab->monWebView->MetsSelection("maison");
    EXPECT_EQ(tab->selectionHTML(), "maison");
    EXPECT_EQ(Utf8(ctrl.DonneMotSelectionne()), "maison");
    // The count is taken after the first selection, so a notification that one may have posted
    // does not enter the comparison.
    const int avant = nbRemplacements;
    tab->monWebView->MetsSelection(" ; ");
    EXPECT_EQ(tab->selectionHTML(), "");
    EXPECT_EQ(nbRemplacements, avant + 1);
    EXPECT_NE(Utf8(ctrl.DonneMotSelectionne()), "maison");
}

TEST_F(TabWikipediaTest, UnePositionAttendQueLaPageSoitAssezHaute)
{
    Affiche("Maison");
    // The engine reports a page 100 high, less than the 500 asked for, so the position must wait.
    moteur->reponses["document.documentElement.scrollHeight"] = "100";
    tab->prendsPositionDefilement(500);
    EXPECT_FALSE(moteur->ADemande("window.scrollTo"));
    moteur->reponses["document.documentElement.scrollHeight"] = "1000";
    // Nothing tells the tab that the height has changed. The loop runs long enough for it to
    // measure again and scroll.
    Tourne(std::chrono::milliseconds(700));
    EXPECT_TRUE(moteur->ADemande("window.scrollTo(0, 500);"));

    // Dropped when another page is shown first.
    moteur->scripts.clear();
    moteur->reponses["document.documentElement.scrollHeight"] = "100";
    tab->prendsPositionDefilement(800);
    Affiche("Chat");
    // The page is now tall enough for 800, so the absence of a scroll shows that the wait was
    // dropped and not merely unfinished.
    moteur->reponses["document.documentElement.scrollHeight"] = "5000";
    Tourne(std::chrono::milliseconds(700));
    EXPECT_FALSE(moteur->ADemande("window.scrollTo"));
}

TEST_F(TabWikipediaTest, LaPositionDeLOuvrageSAppliqueApresLaPage)
{
    moteur->reponses["document.documentElement.scrollHeight"] = "2000";
    // Set before the article is shown, since the tab takes the position from the work when its
    // page has loaded. The height of 2000 lets it apply without waiting.
    ctrl.MetsPositionARetablir(250);
    Affiche("Maison");
    EXPECT_TRUE(moteur->ADemande("window.scrollTo(0, 250);"));
    // The position is used once and set back to 0, so it does not apply again to a later page.
    EXPECT_EQ(ctrl.DonnePositionARetablir(), 0);
    // The engine answers in text. remplisEtat has to ask for the offset and turn "250" into a
    // number.
    moteur->reponses["window.pageYOffset"] = "250";
    EtatAbstrait etat;
    tab->remplisEtat(&etat, &ctrl);
    EXPECT_EQ(etat.maPositionDefilement, 250);
}

}  // namespace
