// The WebKit engine behind the web-view model, in a window on a virtual
// display: a page's title read by script, a link followed (by the model's
// click and by a real click in the page) and Back returning, the page's
// messages to a named object, a failed load, the text-only zoom; a request
// of a scheme of ours that WebKit cancels stops its load; private browsing
// puts the page in an ephemeral session, keeping what was set on the view.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/Fenetre.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using plat::web::EvenementChargement;
using plat::web::VueWeb;
using plat::web::webkit::MoteurWebKit;

// Two pages in a folder of the test's build folder.
struct Pages {
    // The folder may already exist from an earlier test; the pages are simply written again. Each
    // unnamed stream is closed at the end of its statement, so both files are complete when the
    // constructor returns. The link is set in large type to give the real clicks a wide target.
    Pages()
    {
        dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/pages";
        std::filesystem::create_directories(dossier);
        std::ofstream(dossier + "/accueil.html")
            << "<html><head><title>Accueil des essais</title></head><body>"
               "<p><a id='lien' href='suite.html' style='font-size:40px'>la suite</a></p></body></html>";
        std::ofstream(dossier + "/suite.html")
            << "<html><head><title>La suite des essais</title></head><body><p>Fin.</p></body></html>";
    }
    std::string Url(const std::string& nom) const { return "file://" + dossier + "/" + nom; }
    std::string dossier;
};

// A window holding one web view, with the view's load events recorded in order. The window's
// content owns the view and vue merely points to it. The listener captures this, so the object
// must stay where it was built.
struct FenetreWeb {
    FenetreWeb() : fenetre(plat::ui::Rect{60, 60, 500, 360})
    {
        fenetre.MetsTitre("Documentation d’essai");
        // The view sits at 10, 10 in the window's content. The tests that click add these 10
        // points to the positions they read in the page, so the two must change together.
        vue = &fenetre.VueContenu().AjouteNouvelle<VueWeb>(plat::ui::Rect{10, 10, 480, 340});
        vue->MetsEcouteur([this](EvenementChargement e, const std::string& url) { evenements.push_back({e, url}); });
        fenetre.OrdonneDevant();
    }
    // The cast is unchecked and relies on the fixture having installed the WebKit engine before
    // the view was made. The first test verifies that with a dynamic_cast.
    MoteurWebKit& Moteur() { return static_cast<MoteurWebKit&>(vue->Moteur()); }
    plat::ui::Fenetre fenetre;
    VueWeb* vue;
    std::vector<std::pair<EvenementChargement, std::string>> evenements;
};

// Loads of a scheme of ours that answer only when the test says: their
// starts and stops counted, the client of the last one started kept.
struct Retenues {
    int commences = 0;
    int arretes = 0;
    plat::web::ClientSchema* client = nullptr;
};

// Commence sends no answer, so the request stays open until the test calls Reponse, Donnees and
// Fin on the kept client, or until the load is stopped. The loader owns neither the counters nor
// the client.
struct ChargeurRetenu final : plat::web::ChargeurSchema {
    ChargeurRetenu(Retenues& r, plat::web::ClientSchema& c) : retenues(r), client(c) {}
    void Commence() override
    {
        ++retenues.commences;
        retenues.client = &client;
    }
    void Arrete() override
    {
        ++retenues.arretes;
        // The kept client is forgotten only if it belongs to the load being stopped. If a second
        // load has started since, its client stays available to the test.
        if (retenues.client == &client) retenues.client = nullptr;
    }
    Retenues& retenues;
    plat::web::ClientSchema& client;
};

// The scheme is declared on both sides: the view gets the factory that makes a loader for a
// request, and the engine is prepared for the same name. That name must match the addresses
// DemandeImage builds. The counters are captured by reference, so all loads of one test add up in
// the same place.
void EnregistreRetenu(VueWeb& vue, MoteurWebKit& moteur, Retenues& r)
{
    vue.EnregistreSchemaAsynchrone("retenu", [&r](const plat::web::RequeteSchema&, plat::web::ClientSchema& c) {
        return std::unique_ptr<plat::web::ChargeurSchema>(new ChargeurRetenu(r, c));
    });
    moteur.PrepareSchemaAsynchrone("retenu");
}

// The page asks for an image of the scheme "retenu".
void DemandeImage(VueWeb& vue, const std::string& nom)
{
    // The name serves as both element id and file name: "premiere" gives the id premiere and the
    // address retenu:premiere.png. It is pasted between apostrophes, so it must not contain one.
    // The closing 'ok' makes the script's value a plain string instead of the appended element.
    vue.EvalueScript("var i = new Image(); i.id = '" + nom + "'; i.src = 'retenu:" + nom +
                     ".png'; document.body.appendChild(i); 'ok'");
}

bool Ephemere(WebKitWebView* v)
{
    // The session itself is asked, so the tests compare WebKit's own state with what the engine
    // reports in NavigationPrivee.
    return webkit_network_session_is_ephemeral(webkit_web_view_get_network_session(v));
}

// A PNG of one pixel.
std::string PixelPNG()
{
    gsize n = 0;
    guchar* octets = g_base64_decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=", &n);
    // The length is passed explicitly because a PNG holds zero bytes, at which a plain C string
    // would end. The decoded buffer belongs to the caller and is freed once copied.
    std::string png(reinterpret_cast<const char*>(octets), n);
    g_free(octets);
    return png;
}

// Installs the display back end, then the WebKit engine, before the test body builds its window
// and view. A failed back end ends the test in SetUp, before any window is made.
class WebKitEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(essai_ecran::InstalleBackEnd());
        MoteurWebKit::InstallePourToutesLesVues();
    }
    // The factory is shared by the whole program, so it is removed after each test to keep WebKit
    // out of views made later.
    void TearDown() override { plat::web::MoteurWeb::InstalleFabrique(nullptr); }
};

}  // namespace

// Follows a link through the model's click and comes back, comparing at each stage what the page's
// script says with what the model says.
TEST_F(WebKitEssai, LeTitreLuParScriptEstCeluiDeLaPageEtUnLienSuiviPuisRetour)
{
    Pages pages;
    FenetreWeb f;
    ASSERT_NE(dynamic_cast<MoteurWebKit*>(&f.vue->Moteur()), nullptr) << "the installed engine";
    f.vue->ChargeURL(pages.Url("accueil.html"));
    // The script runs right after ChargeURL with no wait, so the test relies on the load being
    // over when that call returns.
    EXPECT_EQ(f.vue->EvalueScript("document.title"), "Accueil des essais");
    EXPECT_EQ(f.vue->TitrePage(), "Accueil des essais");
    const auto liens = f.vue->Moteur().Liens();
    ASSERT_EQ(liens.size(), 1u);
    // Liens gives the address as written in the page; it is resolved against the page's address
    // when the link is followed, as the check after the click shows.
    EXPECT_EQ(liens[0].href, "suite.html");
    EXPECT_EQ(liens[0].texte, "la suite");
    f.vue->CliqueLien(0);
    EXPECT_EQ(f.vue->URLCourante(), pages.Url("suite.html"));
    EXPECT_EQ(f.vue->EvalueScript("document.title"), "La suite des essais");
    ASSERT_TRUE(f.vue->PeutReculer());
    f.vue->Recule();
    EXPECT_EQ(f.vue->EvalueScript("document.title"), "Accueil des essais");
    EXPECT_EQ(f.vue->URLCourante(), pages.Url("accueil.html"));
    // Going back is a load as well, with its own events, the last of which is a success.
    EXPECT_EQ(f.evenements.back().first, EvenementChargement::Termine);
    f.fenetre.Ferme();
}

// The same link is clicked twice through the X server, first with the policy refusing, then
// allowing. This covers navigation that starts inside WebKit and has to be put to the model before
// it goes ahead.
TEST_F(WebKitEssai, UnVraiClicSurLeLienDeLaPageVaALaPolitiqueEtALHistoriqueDuModele)
{
    Pages pages;
    FenetreWeb f;
    std::vector<std::string> demandees;
    bool permis = false;
    f.vue->MetsPolitiqueNavigation([&](const std::string& url) {
        demandees.push_back(url);
        return permis;
    });
    f.vue->ChargeURL(pages.Url("accueil.html"));
    // The click goes to the window on the display, so the window must be there first.
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f.fenetre));
    // The link's centre in the page, then in the window's content.
    const std::string x = f.vue->EvalueScript(
        "(() => { const r = document.getElementById('lien').getBoundingClientRect(); return r.left + r.width / 2; "
        "})()");
    const std::string y = f.vue->EvalueScript(
        "(() => { const r = document.getElementById('lien').getBoundingClientRect(); return r.top + r.height / 2; "
        "})()");
    // An empty answer would be read as 0 by atof and send the click to the view's corner, so it is
    // caught here.
    ASSERT_FALSE(x.empty());
    // The script's position is relative to the page's visible area, and the view starts at 10, 10:
    // a centre at 80, 40 in the page is clicked at 90, 50 in the window.
    const plat::ui::Point p{10 + std::atof(x.c_str()), 10 + std::atof(y.c_str())};
    essai_ecran::ServeurX serveur;
    ASSERT_TRUE(serveur.Clique(f.fenetre, p));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !demandees.empty(); })) << "the model's policy was asked";
    EXPECT_EQ(demandees[0], pages.Url("suite.html"));
    // A refusal produces no event to wait for, so time is given for a wrongly followed link to
    // show in the title.
    essai_ecran::Laisse();
    EXPECT_EQ(f.vue->EvalueScript("document.title"), "Accueil des essais") << "refused: WebKit stayed";
    permis = true;
    // The refused page has not moved, so the point computed before is still on the link.
    ASSERT_TRUE(serveur.Clique(f.fenetre, p));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return f.vue->URLCourante() == pages.Url("suite.html"); }));
    EXPECT_EQ(f.vue->EvalueScript("document.title"), "La suite des essais");
    // The two entries are the first page and the one reached by the allowed click; the refused
    // click added none.
    EXPECT_EQ(f.vue->Historique().size(), 2u);
    f.vue->Recule();
    EXPECT_EQ(f.vue->EvalueScript("document.title"), "Accueil des essais");
    f.fenetre.Ferme();
}

TEST_F(WebKitEssai, LesMessagesDeLaPageVontALObjetNommeEtUnEchecDonneSonEvenement)
{
    FenetreWeb f;
    std::vector<std::string> recus;
    // The object is registered before the page loads, and the page then finds it under
    // window.webkit.messageHandlers by that name.
    f.Moteur().EnregistreObjet("carnet", [&](const std::string& m) { recus.push_back(m); });
    f.vue->ChargeHTML("<html><head><title>Messages</title></head><body></body></html>", "file:///tmp/");
    f.vue->EvalueScript("window.webkit.messageHandlers.carnet.postMessage('bonjour')");
    // The message comes back through the event loop after the script has returned, hence the wait.
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return !recus.empty(); }));
    EXPECT_EQ(recus, std::vector<std::string>{"bonjour"});

    // Clearing the list leaves just the events of the failing load: its start, then its failure.
    // The size is asserted before the second one is read.
    f.evenements.clear();
    f.vue->ChargeURL("file:///nulle/part/absente.html");
    ASSERT_EQ(f.evenements.size(), 2u);
    EXPECT_EQ(f.evenements[1].first, EvenementChargement::Echoue);

    f.vue->MetsMultiplicateurTexte(1.5);
    EXPECT_DOUBLE_EQ(webkit_web_view_get_zoom_level(f.Moteur().Vue()), 1.5);
    // The level alone would enlarge pictures too, so the text-only setting is checked along with
    // it.
    EXPECT_TRUE(webkit_settings_get_zoom_text_only(webkit_web_view_get_settings(f.Moteur().Vue())));
    f.fenetre.Ferme();
}

// Takes three requests through their possible ends: answered in full, cancelled while waiting, and
// cancelled while the view is still starting them. The counters are never reset, so the expected
// numbers add up from one part to the next.
TEST_F(WebKitEssai, UneRequeteDuSchemaQueWebKitAnnuleArreteSonChargement)
{
    FenetreWeb f;
    Retenues r;
    EnregistreRetenu(*f.vue, f.Moteur(), r);
    ASSERT_TRUE(
        f.vue->Moteur().ChargeHTML("<html><head><title>Attente</title></head><body></body></html>", "retenu:page"));
    // Answered, the image is shown.
    DemandeImage(*f.vue, "premiere");
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return r.commences == 1; }));
    EXPECT_EQ(f.vue->NbRequetesEnCours(), 1u);
    const std::string png = PixelPNG();
    plat::web::ClientSchema* client = r.client;
    ASSERT_NE(client, nullptr);
    // The answer goes in order: the header with its type, the bytes, then the end. The bytes
    // belong to png, which outlives the exchange.
    client->Reponse(plat::web::ReponseSchema{"retenu:premiere.png", "image/png", "", 0, false});
    client->Donnees(png.data(), png.size());
    client->Fin();
    // An image's natural width is 0 until it has been decoded, so reading 1, the width of the test
    // picture, proves that the bytes arrived and were understood.
    EXPECT_TRUE(essai_ecran::AttendsQue(
        [&] { return f.vue->EvalueScript("String(document.getElementById('premiere').naturalWidth)") == "1"; }));
    // A load that ran to its end is not counted as stopped.
    EXPECT_EQ(r.arretes, 0);

    // Left waiting, it is cancelled by WebKit when the page goes: its load
    // is stopped.
    DemandeImage(*f.vue, "seconde");
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return r.commences == 2; }));
    EXPECT_EQ(f.vue->NbRequetesEnCours(), 1u);
    // Replacing the page drops the image that was still waiting, which is what makes WebKit cancel
    // its request.
    f.vue->ChargeHTML("<html><head><title>Suite</title></head><body></body></html>", "file:///tmp/");
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return r.arretes == 1; }));
    EXPECT_EQ(f.vue->NbRequetesEnCours(), 0u);
    EXPECT_EQ(r.client, nullptr);

    // Let go while the view starts its load (the page goes from inside the
    // view's own event of the request): the load is stopped once started.
    ASSERT_TRUE(
        f.vue->Moteur().ChargeHTML("<html><head><title>Encore</title></head><body></body></html>", "retenu:page"));
    plat::web::VueWeb::EcouteurRessources ecoute;
    // This event comes before the loader starts, and loading another page from inside it takes
    // away the page that made the request. The test on the address keeps the replacement from
    // being triggered by other requests.
    ecoute.identifiant = [&](std::uint64_t, const plat::web::RequeteSchema& requete) {
        if (requete.url == "retenu:lachee.png")
            f.vue->ChargeHTML("<html><head><title>Partie</title></head><body></body></html>", "file:///tmp/");
    };
    f.vue->MetsEcouteurRessources(ecoute);
    DemandeImage(*f.vue, "lachee");
    // Three starts: premiere, seconde and lachee. Two stops: seconde and lachee. The last loader
    // is thus started and then stopped, leaving no request open.
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return r.commences == 3 && r.arretes == 2; }));
    EXPECT_EQ(f.vue->NbRequetesEnCours(), 0u);
    EXPECT_EQ(f.vue->EvalueScript("document.title"), "Partie");
    f.fenetre.Ferme();
}

// Switches to private browsing, back, and to private again, with a request left open before each
// of the first two switches. Everything set on the view beforehand has to survive the change of
// WebKit view.
TEST_F(WebKitEssai, LaNavigationPriveeMetLaPageDansUneSessionEphemereEnGardantCeQuiEtaitMis)
{
    FenetreWeb f;
    std::vector<std::string> recus;
    f.Moteur().EnregistreObjet("carnet", [&](const std::string& m) { recus.push_back(m); });
    f.vue->MetsMultiplicateurTexte(1.25);
    Retenues r;
    EnregistreRetenu(*f.vue, f.Moteur(), r);
    const std::string page = "<html><head><title>Privée</title></head><body></body></html>";
    // Cookies need a page with an http address. The .invalid ending is reserved and resolves to no
    // host, and the text is given directly, so no server is involved.
    f.vue->ChargeHTML(page, "http://essai.invalid/");
    // The old view is kept for comparison with the new one and is not used after the switch.
    WebKitWebView* avant = f.Moteur().Vue();
    EXPECT_FALSE(Ephemere(avant));
    DemandeImage(*f.vue, "attente");
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return r.commences == 1; }));

    f.vue->MetsNavigationPrivee(true);
    // No wait here: the request must already be stopped when MetsNavigationPrivee returns.
    EXPECT_EQ(r.arretes, 1) << "the old view's request is stopped";
    EXPECT_EQ(f.vue->NbRequetesEnCours(), 0u);
    WebKitWebView* privee = f.Moteur().Vue();
    // WebKit fixes a view's network session when the view is created, so changing session means
    // having another view.
    EXPECT_NE(privee, avant);
    EXPECT_TRUE(Ephemere(privee));
    EXPECT_TRUE(f.Moteur().NavigationPrivee());
    // What was set on the view is kept, the page loaded again, the new view
    // in the window.
    EXPECT_EQ(f.vue->EvalueScript("document.title"), "Privée");
    EXPECT_DOUBLE_EQ(webkit_web_view_get_zoom_level(privee), 1.25);
    EXPECT_TRUE(webkit_settings_get_zoom_text_only(webkit_web_view_get_settings(privee)));
    // The handler was registered on the old view, so a message that arrives shows it was
    // registered again on the new one.
    f.vue->EvalueScript("window.webkit.messageHandlers.carnet.postMessage('en privé')");
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return !recus.empty(); }));
    EXPECT_EQ(recus, std::vector<std::string>{"en privé"});
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return gtk_widget_get_parent(GTK_WIDGET(privee)) != nullptr; }));
    EXPECT_TRUE(f.Moteur().DessineLaPage());
    // The schemes of ours reach the view's loads from the new view too.
    DemandeImage(*f.vue, "privee");
    // The second start is the image just asked for. The one named attente was added by script and
    // is not in the page's text, so reloading that text does not ask for it again.
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return r.commences == 2; }));
    EXPECT_EQ(f.vue->NbRequetesEnCours(), 1u);

    // A cookie of the private page lives in that session only.
    f.vue->EvalueScript("document.cookie = 'gout=beurre'; 'ok'");
    EXPECT_EQ(f.vue->EvalueScript("document.cookie"), "gout=beurre");
    f.vue->MetsNavigationPrivee(false);
    EXPECT_EQ(r.arretes, 2) << "the private view's request is stopped in turn";
    EXPECT_FALSE(Ephemere(f.Moteur().Vue()));
    EXPECT_FALSE(f.Moteur().NavigationPrivee());
    EXPECT_EQ(f.vue->EvalueScript("document.title"), "Privée");
    // The page has the same address as before, so the empty answer comes from the change of
    // session and not from a different site.
    EXPECT_EQ(f.vue->EvalueScript("document.cookie"), "");
    f.vue->MetsNavigationPrivee(true);
    EXPECT_EQ(f.vue->EvalueScript("document.cookie"), "") << "a new private session starts empty";
    f.fenetre.Ferme();
}

namespace {

// Records what the view tells its user-interface delegate.
struct DelegueEnregistreur final : plat::web::DelegueInterfaceWeb {
    std::vector<plat::web::EvenementWeb> relachements;
    void webViewMouseDidMoveOverElement(VueWeb& v, const plat::web::ElementWeb&, unsigned) override
    {
        // The view's current event is read during the call, and plain moves are skipped so that
        // the list holds button releases alone. Copies are stored because the list is examined
        // after the call.
        if (v.EvenementCourant().genre == plat::web::EvenementWeb::Relachee)
            relachements.push_back(v.EvenementCourant());
    }
};

}  // namespace

// Covers what a real click tells the model: the type of navigation for a link, the click count for
// the delegate, and the selection for its observer.
TEST_F(WebKitEssai, UnDoubleClicEstDitAuDelegueLaSelectionSuitLaPageEtLesLiensDisentLeurType)
{
    Pages pages;
    FenetreWeb f;
    DelegueEnregistreur d;
    f.vue->MetsDelegueInterface(&d);
    std::vector<plat::web::TypeNavigation> types;
    // The policy notes the type and refuses, so the clicked link does not replace the page. That
    // the first type noted is a clicked link shows that the earlier ChargeURL did not put another
    // type before it.
    f.vue->MetsPolitiqueAction([&](const plat::web::ActionNavigation& a) {
        types.push_back(a.type);
        return false;
    });
    int selections = 0;
    f.vue->MetsObservateurSelection([&](VueWeb&) { ++selections; });
    f.vue->ChargeURL(pages.Url("accueil.html"));
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f.fenetre));
    const std::string x = f.vue->EvalueScript(
        "(() => { const r = document.getElementById('lien').getBoundingClientRect(); return r.left + 8; })()");
    const std::string y = f.vue->EvalueScript(
        "(() => { const r = document.getElementById('lien').getBoundingClientRect(); return r.top + r.height / 2; "
        "})()");
    ASSERT_FALSE(x.empty());
    const plat::ui::Point p{10 + std::atof(x.c_str()), 10 + std::atof(y.c_str())};
    essai_ecran::ServeurX serveur;
    ASSERT_TRUE(serveur.Clique(f.fenetre, p));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !types.empty(); }));
    EXPECT_EQ(types[0], plat::web::TypeNavigation::LienClique);
    // A word of a paragraph, double-clicked.
    f.vue->ChargeHTML("<html><body><p id='mot' style='font-size:40px'>bonjour monde</p></body></html>",
                      pages.Url("mot.html"));
    // Twenty points in from the left, at a type size of 40, falls within the first word.
    const std::string xm = f.vue->EvalueScript(
        "(() => { const r = document.getElementById('mot').getBoundingClientRect(); return r.left + 20; })()");
    const std::string ym = f.vue->EvalueScript(
        "(() => { const r = document.getElementById('mot').getBoundingClientRect(); return r.top + r.height / 2; "
        "})()");
    const plat::ui::Point q{10 + std::atof(xm.c_str()), 10 + std::atof(ym.c_str())};
    ASSERT_TRUE(serveur.Clique(f.fenetre, q, 2));
    // The earlier click on the link and the first half of the double click may be in the list as
    // well, so it is searched for a release with a count of 2.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        for (const auto& e : d.relachements)
            if (e.nbClics == 2) return true;
        return false;
    })) <<
        [&] {
            // Run only when the wait fails: it lists the click counts received, for example "1 1
            // ".
            std::string n;
            for (const auto& e : d.relachements) n += std::to_string(e.nbClics) + " ";
            return n;
        }();
    // The page's selection, made by its script, reaches the view and its
    // observer.
    f.vue->EvalueScript("getSelection().selectAllChildren(document.getElementById('mot')); 'ok'");
    // The double click selects one word at most, so the full "bonjour monde" can only come from
    // the script's selection.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return f.vue->Selection() == "bonjour monde"; }))
        << "[" << f.vue->Selection() << "]";
    EXPECT_GT(selections, 0);
    EXPECT_TRUE(d.relachements.back().boutonGauche);
    // The delegate is declared after the window and so destroyed before it; the view must let go
    // of it first.
    f.vue->MetsDelegueInterface(nullptr);
    f.fenetre.Ferme();
}

TEST_F(WebKitEssai, LesPreferencesDeLIdentifiantDeviennentLesReglagesDeLaVue)
{
    Pages pages;
    FenetreWeb f;
    auto p = plat::web::PreferencesWeb::PourIdentifiant("essai.webkit");
    p.taillePolice = 21;
    // The changed copy is published before the view is given the identifier, so the view finds 21
    // on taking it up.
    plat::web::PreferencesWeb::Publie(p);
    f.vue->MetsIdentifiantPreferences("essai.webkit");
    EXPECT_EQ(webkit_settings_get_default_font_size(webkit_web_view_get_settings(f.Moteur().Vue())), 21u);
    f.vue->ChargeURL(pages.Url("suite.html"));
    // The page sets no size of its own, so its computed size is the default from the settings.
    EXPECT_EQ(f.vue->EvalueScript("getComputedStyle(document.body).fontSize"), "21px");
    f.fenetre.Ferme();
}

TEST_F(WebKitEssai, LeMenuContextuelEstCeluiDuModele)
{
    Pages pages;
    FenetreWeb f;
    struct Delegue final : plat::web::DelegueInterfaceWeb {
        int demandes = 0;
        std::string lien;
        // The proposed items are ignored and a menu of one item is returned, its ownership passing
        // to the caller. The link under the pointer is noted for the check below.
        plat::web::ElementsMenuWeb webViewContextMenuItemsForElement(VueWeb&, const plat::web::ElementWeb& e,
                                                                     plat::web::ElementsMenuWeb) override
        {
            ++demandes;
            lien = e.urlLien;
            plat::web::ElementsMenuWeb r;
            r.push_back(std::make_unique<plat::ui::ElementMenu>("Consulter", 1));
            return r;
        }
    } d;
    f.vue->MetsDelegueInterface(&d);
    f.vue->ChargeURL(pages.Url("accueil.html"));
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f.fenetre));
    const std::string x = f.vue->EvalueScript(
        "(() => { const r = document.getElementById('lien').getBoundingClientRect(); return r.left + 8; })()");
    const std::string y = f.vue->EvalueScript(
        "(() => { const r = document.getElementById('lien').getBoundingClientRect(); return r.top + r.height / 2; "
        "})()");
    essai_ecran::ServeurX serveur;
    // One click of button 3, the right button in X numbering, on the link.
    ASSERT_TRUE(serveur.Clique(f.fenetre, plat::ui::Point{10 + std::atof(x.c_str()), 10 + std::atof(y.c_str())}, 1, 3));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return d.demandes > 0; }));
    // The page has suite.html, but the delegate receives the full address.
    EXPECT_EQ(d.lien, pages.Url("suite.html"));
    // Escape dismisses the menu before the delegate is removed and the window closed.
    serveur.Frappe(XK_Escape);
    essai_ecran::Laisse();
    f.vue->MetsDelegueInterface(nullptr);
    f.fenetre.Ferme();
}
