// An encyclopedia article in a WebKit view, in a window on a virtual
// display: the view loads "wikipedia:" + the loopback server + "/wiki/Maison"
// with the work's controller attached; the page shown carries the page
// builder's head block, and its image, under the same scheme, loads through
// the protocol without the builder. The picture goes to the test's folder.
// An image request WebKit cancels stops the protocol's load.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/window/CtrlWikipedia.h"
#include "dictionaries/window/ProtocolWikipedia.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Fenetre.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/dictionaries/window/encyclopedie/ServeurEncyclopedie.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using plat::web::VueWeb;
using plat::web::webkit::MoteurWebKit;

class PageEncyclopedie : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(essai_ecran::InstalleBackEnd());
        MoteurWebKit::InstallePourToutesLesVues();
        ProtocolWikipedia::registerProtocol();
    }
    void TearDown() override { plat::web::MoteurWeb::InstalleFabrique(nullptr); }
};

TEST_F(PageEncyclopedie, LArticleAvecLeBlocDEnTeteEtSonImageParLeProtocole)
{
    ASSERT_GE(encyclopedie_essai::Ecoute(), 0);
    essai::ServeurHTTPEssai serveur(encyclopedie_essai::PagesEssai(), 20, std::chrono::seconds(30),
                                    encyclopedie_essai::Ecoute(), encyclopedie_essai::Port());
    CtrlWikipedia ctrl(nullptr);
    ASSERT_TRUE(ctrl.ALecteurWiki());

    plat::ui::Fenetre fenetre(plat::ui::Rect{60, 60, 640, 420});
    fenetre.MetsTitre("Encyclopédie");
    VueWeb& vue = fenetre.VueContenu().AjouteNouvelle<VueWeb>(plat::ui::Rect{0, 0, 640, 420});
    ASSERT_NE(dynamic_cast<MoteurWebKit*>(&vue.Moteur()), nullptr);
    vue.MetsProprieteRequetes(ProtocolWikipedia::ctrlWikipediaKey(), &ctrl);
    std::vector<std::string> ressources;
    VueWeb::EcouteurRessources ecoute;
    ecoute.identifiant = [&](std::uint64_t, const plat::web::RequeteSchema& r) { ressources.push_back(r.url); };
    ecoute.terminee = [&](std::uint64_t) { ressources.push_back("fin"); };
    ecoute.echouee = [&](std::uint64_t, const plat::web::ErreurWeb& e) {
        ressources.push_back("echec " + std::to_string(e.code));
    };
    vue.MetsEcouteurRessources(ecoute);
    fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(fenetre));

    const std::string url = "wikipedia:" + encyclopedie_essai::Hote() + "/wiki/Maison";
    ctrl.ChangeAdresse(UniChaine(url, UniChaine::kCodageUTF8));
    vue.ChargeURL(url);
    ASSERT_TRUE(
        plat::Boucle::Courante().TourneJusqua([&] { return !vue.EstEnChargement(); }, std::chrono::seconds(15)));
    ASSERT_TRUE(vue.DerniereErreur().domaine.empty()) << vue.DerniereErreur().message;

    // The builder's head block is in the page shown.
    EXPECT_EQ(vue.EvalueScript("document.querySelector('meta[name=viewport]').getAttribute('content')"),
              "initial-scale=1.0");
    EXPECT_EQ(vue.EvalueScript("typeof quorelLecteurWiki"), "string") << "the builder's script ran";
    EXPECT_EQ(vue.EvalueScript("document.querySelector('h1').textContent"), "Maison");

    // The image under the same scheme came through the protocol.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua(
        [&] { return vue.EvalueScript("String(document.getElementById('point').naturalWidth)") == "4"; },
        std::chrono::seconds(10)));
    EXPECT_EQ(serveur.NbRequetes("/images/point.png"), 1);
    ASSERT_GE(ressources.size(), 4u);
    EXPECT_EQ(ressources[0], url);
    EXPECT_EQ(ressources[1], "fin");
    EXPECT_EQ(ressources[2], "wikipedia:" + encyclopedie_essai::Hote() + "/images/point.png");
    EXPECT_EQ(ressources[3], "fin");

    // Time for the page's drawing to reach the window.
    essai_ecran::Laisse(std::chrono::milliseconds(500));
    const std::string png = std::string(ELVORIN_DOSSIER_ESSAI) + "/encyclopedie-page.png";
    EXPECT_TRUE(essai_ecran::Capture(fenetre, png));

    // An image of the page still loading when the page goes: WebKit cancels
    // its request, and the protocol's connection is cancelled with it; its
    // load tells nothing more.
    vue.EvalueScript("var i = new Image(); i.src = 'wikipedia:" + encyclopedie_essai::Hote() +
                     "/wiki/Lente'; document.body.appendChild(i); 'ok'");
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return serveur.NbRequetes("/wiki/Lente") == 1; },
                                                      std::chrono::seconds(5)));
    EXPECT_EQ(vue.NbRequetesEnCours(), 1u);
    const size_t avant = ressources.size();
    vue.ChargeHTML("<html><head><title>Ailleurs</title></head><body>ailleurs</body></html>", "file:///tmp/");
    EXPECT_TRUE(
        plat::Boucle::Courante().TourneJusqua([&] { return vue.NbRequetesEnCours() == 0; }, std::chrono::seconds(2)));
    // Past the slow page's delay: had its connection lived, it would have
    // answered by now.
    essai_ecran::Laisse(std::chrono::milliseconds(3500));
    EXPECT_EQ(ressources.size(), avant);
    EXPECT_EQ(vue.EvalueScript("document.title"), "Ailleurs");
}

}  // namespace
