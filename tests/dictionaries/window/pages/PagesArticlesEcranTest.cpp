// An article shown by the article tab base in a WebKit view: the style
// rules of its folder apply, the page functions fold and unfold its parts,
// its anchor is found, and a real click on a homograph link reaches the tab
// while the article stays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dictionaries/window/TabOuvrages.h"
#include "platform/ui/Fenetre.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using plat::web::VueWeb;

class TabEssai final : public TabOuvrages, public RepondLienCliquay {
public:
    TabEssai() : TabOuvrages("def", "Définitions", nullptr) {}
    void prendsOuvrage(CtrlDictionnaires*) override {}
    // Copies the link, because the click is handled later, while the test waits for the list to
    // fill.
    void webViewLienCliquay(VueWeb&, const std::u16string& lien) override { liens.push_back(lien); }
    std::vector<std::u16string> liens;
};

// Two nested levels, of which the outer one alone has a sub-level, and a remark block: two parts
// that can fold. The homograph's id is percent-encoded so that the test can see it decoded in the
// link received.
const char* const kArticle =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<dicos plateforme=\"linux\" sous_plateforme=\"\" position=\"principal\"><ouvrage>"
    "<entete type=\"def\" nb=\"2\" categorie=\"nom\" categorie_abreg=\"n.\">"
    "<formecanonique id=\"texodico:versvedette_5_1_caf%C3%A9\">café</formecanonique>"
    "<homographes><homographe categ_courte=\"adjectif\" categ_longue=\"adjectif\" "
    "id=\"texodico:homographe_12_3_caf%C3%A9\" perso=\"faux\"/>\n</homographes></entete>\n"
    "<niveau type=\"normal\"><sens><atome>Une <premiersurlignement/><surlignay>boisson</surlignay>.</atome></sens>"
    "<niveau type=\"normal\"><sens><atome>Le lieu.</atome></sens></niveau></niveau>"
    "<blocremarque type=\"remarque\" nb=\"1\"><titre><long><sing>Remarque</sing><plur>Remarques</plur></long>"
    "</titre><remarque>Une remarque.</remarque></blocremarque>\n"
    "</ouvrage></dicos>";

class PagesArticles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a display.
        ASSERT_TRUE(essai_ecran::InstalleBackEnd());
        // Must come before the test creates its web view, which gets its engine from the installed
        // factory. `TearDown` removes it, so that later tests do not inherit WebKit.
        plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    }
    void TearDown() override { plat::web::MoteurWeb::InstalleFabrique(nullptr); }
};

TEST_F(PagesArticles, LArticleALeStyleLesFlechesLAncreEtSesLiens)
{
    plat::ui::Fenetre fenetre(plat::ui::Rect{60, 60, 500, 400});
    fenetre.MetsTitre("Article d’essai");
    auto& vue = fenetre.VueContenu().AjouteNouvelle<VueWeb>(plat::ui::Rect{10, 10, 480, 380});
    fenetre.OrdonneDevant();
    TabEssai tab;
    // Attached before the article is loaded, so that the tab is in place to receive its links.
    tab.AttacheVueWeb(vue);
    TabOuvrages::afficheXMLDansWebView(vue, kArticle);
    // The scripts below read computed styles and positions, so the window must be up first.
    ASSERT_TRUE(essai_ecran::AttendsFenetre(fenetre));
    // The style rules of the folder apply.
    EXPECT_EQ(vue.EvalueScript("getComputedStyle(document.querySelector('h1.formecanonique')).fontSize"), "18px");
    // Two parts fold: the level with a sub-level and the remark block.
    EXPECT_EQ(vue.EvalueScript("a_au_moins_une_fleche()"), "2");
    // One letter for each foldable part, "o" when open and "f" when folded.
    EXPECT_EQ(vue.EvalueScript("donne_positions_fleches()"), "oo");
    // Here a single letter applies to every part, while `mets_positions_fleches` below takes one
    // letter for each, in order.
    vue.EvalueScript("mets_positions_toutes_fleches('f')");
    EXPECT_EQ(vue.EvalueScript("donne_positions_fleches()"), "ff");
    vue.EvalueScript("mets_positions_fleches('of')");
    EXPECT_EQ(vue.EvalueScript("donne_positions_fleches()"), "of");
    EXPECT_EQ(vue.EvalueScript("elem_id_est_visible('PremierSurlignement')"), "true");
    EXPECT_EQ(vue.EvalueScript("elem_id_est_visible('absent')"), "false");
    EXPECT_EQ(vue.EvalueScript("document.anchors['PremierSurlignement'] ? 'oui' : 'non'"), "oui");

    // A real click on the homograph link.
    const std::string x = vue.EvalueScript(
        "(() => { const r = document.querySelector('a.homographe').getBoundingClientRect(); return r.left + r.width "
        "/ 2; })()");
    const std::string y = vue.EvalueScript(
        "(() => { const r = document.querySelector('a.homographe').getBoundingClientRect(); return r.top + r.height "
        "/ 2; })()");
    // An empty result would be read as 0 by `atof`, and the click would land at the edge of the
    // view.
    ASSERT_FALSE(x.empty());
    essai_ecran::ServeurX serveur;
    // The script gives the link's centre relative to the view; adding 10 on each axis, the view's
    // offset in the window, turns it into a window point.
    ASSERT_TRUE(serveur.Clique(fenetre, plat::ui::Point{10 + std::atof(x.c_str()), 10 + std::atof(y.c_str())}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !tab.liens.empty(); }));
    // The scheme is removed and "%C3%A9" is decoded to "é".
    EXPECT_EQ(tab.liens[0], u"homographe_12_3_café");
    // Leaves time for a navigation to happen, since one that had not started yet would go unseen
    // by the checks below.
    essai_ecran::Laisse();
    EXPECT_EQ(vue.URLCourante(), TabOuvrages::urlBaseAffichage());
    EXPECT_NE(vue.EvalueScript("document.body.innerText").find("boisson"), std::string::npos);
    // The tab is declared after the window and so destroyed before it; detaching keeps the view
    // from holding on to a tab that is gone.
    tab.DetacheVueWeb(vue);
    fenetre.Ferme();
}

}  // namespace
