// Tests of the web-view model over the headless engine.

#include "platform/web/MoteurWebSansTete.h"
#include "platform/web/VueWeb.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using plat::web::EvenementChargement;
using plat::web::VueWeb;

// The doubled and outer spaces of the title and the script body are there to be dropped by the
// engine. The tests click links by index: 0 is the relative one, 1 the one with target _blank.
const char* const kPage =
    "<html><head><title> Nouveautés  de la version </title><script>var x = 1;</script></head>"
    "<body><h1>Quoi de neuf</h1><p>Un <a href=\"suite.html\">lien</a> et "
    "<a href=\"https://exemple.org/\" target=\"_blank\">ailleurs</a>.</p></body></html>";

TEST(VueWeb, ChargeHTMLTitreLiensTexteEtEvenements)
{
    VueWeb v(plat::ui::Rect{0, 0, 400, 300});
    std::vector<std::string> evenements;
    // Each event becomes one word and its address, so a single comparison checks kind, address and
    // order together.
    v.MetsEcouteur([&](EvenementChargement e, const std::string& url) {
        evenements.push_back((e == EvenementChargement::Commence  ? "commence "
                              : e == EvenementChargement::Termine ? "termine "
                                                                  : "echoue ") +
                             url);
    });
    v.ChargeHTML(kPage, "file:///doc/index.html");
    EXPECT_EQ(v.TitrePage(), "Nouveautés de la version");
    auto liens = v.Moteur().Liens();
    ASSERT_EQ(liens.size(), 2u);
    EXPECT_EQ(liens[0].href, "suite.html");
    EXPECT_EQ(liens[1].cible, "_blank");
    // The pieces of text are joined by one space, hence the space before the full stop that
    // follows the second link. The title and the script are left out.
    EXPECT_EQ(v.Moteur().Texte(), "Quoi de neuf Un lien et ailleurs .");
    EXPECT_EQ(evenements,
              (std::vector<std::string>{"commence file:///doc/index.html", "termine file:///doc/index.html"}));
    // An empty text counts as a failed load: the old title goes and the last event is the failure.
    v.ChargeHTML("", "file:///vide.html");
    EXPECT_EQ(v.TitrePage(), "");
    EXPECT_EQ(evenements.back(), "echoue file:///vide.html");
}

TEST(VueWeb, NavigationPolitiquesHistoriqueEtSchemas)
{
    VueWeb v;
    std::vector<std::string> nouvelles;
    std::vector<std::string> demandees;
    bool permis = true;
    v.MetsPolitiqueNouvelleFenetre([&](const std::string& url) { nouvelles.push_back(url); });
    v.MetsPolitiqueNavigation([&](const std::string& url) {
        demandees.push_back(url);
        return permis;
    });
    // The handler knows one address. Any other returns false, which is how suite.html comes out
    // empty further down.
    v.EnregistreSchema("elvorin", [](const std::string& url, std::string& html) {
        if (url != "elvorin://accueil/index.html") return false;
        html = kPage;
        return true;
    });
    // This scheme begins like the other but refuses everything, so the title found below shows
    // that the name is matched whole.
    v.EnregistreSchema("elvorin-x", [](const std::string&, std::string&) { return false; });
    v.ChargeURL("elvorin://accueil/index.html");
    EXPECT_EQ(v.TitrePage(), "Nouveautés de la version");
    v.CliqueLien(1);
    EXPECT_EQ(nouvelles, (std::vector<std::string>{"https://exemple.org/"}));
    EXPECT_EQ(v.URLCourante(), "elvorin://accueil/index.html") << "a new-window link keeps the page";
    permis = false;
    v.CliqueLien(0);
    EXPECT_EQ(demandees, (std::vector<std::string>{"elvorin://accueil/suite.html"}));
    EXPECT_EQ(v.URLCourante(), "elvorin://accueil/index.html");
    permis = true;
    // Once allowed, the link moves the address and enters the history even though the handler has
    // no such page.
    v.CliqueLien(0);
    EXPECT_EQ(v.URLCourante(), "elvorin://accueil/suite.html");
    EXPECT_EQ(v.TitrePage(), "") << "the handler has no such page: empty";
    EXPECT_TRUE(v.PeutReculer());
    v.Recule();
    EXPECT_EQ(v.URLCourante(), "elvorin://accueil/index.html");
    EXPECT_TRUE(v.PeutAvancer());
    v.Avance();
    EXPECT_EQ(v.URLCourante(), "elvorin://accueil/suite.html");
    // The history still holds the index and suite.html: going back and forward moved within it and
    // added nothing.
    v.CliqueLien(99);  // no such link
    EXPECT_EQ(v.Historique().size(), 2u);
    v.ChargeURL("inconnu://x");
    EXPECT_EQ(v.TitrePage(), "");
}

TEST(VueWeb, FichiersScriptsTailleEtImpression)
{
    char modele[] = "/tmp/vuewebXXXXXX.html";
    // The 5 is the length of ".html", which tells mkstemps where the six X it replaces end. It
    // writes into the array, so the name cannot be a string constant.
    int fd = mkstemps(modele, 5);
    ASSERT_GE(fd, 0);
    close(fd);
    // The unnamed stream is closed at the end of the statement, so the page is on disk before it
    // is loaded.
    std::ofstream(modele) << kPage;
    VueWeb v(plat::ui::Rect{0, 0, 400, 300});
    v.ChargeURL(std::string("file://") + modele);
    EXPECT_EQ(v.TitrePage(), "Nouveautés de la version");
    std::remove(modele);
    bool echoue = false;
    // The flag is overwritten by each event, so it tells the kind of the last one.
    v.MetsEcouteur([&](EvenementChargement e, const std::string&) { echoue = e == EvenementChargement::Echoue; });
    v.ChargeURL(std::string("file://") + modele);
    EXPECT_TRUE(echoue) << "an unreadable page loads empty";
    EXPECT_EQ(v.TitrePage(), "");

    // The cast is unchecked: it holds as long as the view runs on the headless engine.
    auto& moteur = static_cast<plat::web::MoteurWebSansTete&>(v.Moteur());
    moteur.EnregistreFonction("guide.article", [](const std::string& a) { return "article " + a; });
    EXPECT_EQ(v.EvalueScript("guide.article('12')"), "article 12");
    // A registered name without parentheses is called with an empty argument; an unknown function
    // gives an empty result.
    EXPECT_EQ(v.EvalueScript("guide.article"), "article ");
    EXPECT_EQ(v.EvalueScript("inconnu()"), "");

    v.ChargeHTML(kPage, "file:///doc/index.html");
    v.MetsMultiplicateurTexte(1.5);
    // A negative multiplier is ignored and 1.5 stays in force.
    v.MetsMultiplicateurTexte(-1);
    EXPECT_EQ(v.MultiplicateurTexte(), 1.5);
    v.MetsSelection("Quoi");
    EXPECT_EQ(v.Selection(), "Quoi");
    plat::ui::ContexteDessin c;
    v.Imprime(c);
    ASSERT_EQ(c.Liste().size(), 2u);
    EXPECT_EQ(c.Liste()[0].texte, "Nouveautés de la version");
    EXPECT_EQ(c.Liste()[0].police.taille, 27);
}

}  // namespace
