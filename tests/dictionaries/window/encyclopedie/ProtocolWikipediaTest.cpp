/*
 * Drives ProtocolWikipedia against an HTTP server in the same process, first directly through the
 * fixture and a recording Client, then through a VueWeb. The fixture empties the shared cache and
 * cookies, starts a server on the socket reserved by ServeurEncyclopedie.cpp and builds two
 * controllers, one able to build pages and one not. Charge ties a controller to a request, starts
 * the load and turns the run loop until the client has heard an end or a failure. The cache, the
 * cookies, the settings instance and the listening socket outlive each test, so a test that
 * changes one must put it back or rely on SetUp.
 */
#include "dictionaries/window/ProtocolWikipedia.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/constants/ConstantesEncyclopedie.h"
#include "dictionaries/window/CtrlWikipedia.h"
#include "platform/net/CacheURL.h"
#include "platform/net/MagasinCookies.h"
#include "platform/runloop/Boucle.h"
#include "platform/web/VueWeb.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/dictionaries/window/encyclopedie/ServeurEncyclopedie.h"

using plat::web::ErreurWeb;
using plat::web::ReponseSchema;
using plat::web::RequeteSchema;

namespace {

UniChaine U(const std::string& s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

// Runs during the dynamic initialisation of this file, when Hote() can already read the port:
// ReserveServeur has a constructor priority that puts it ahead.
const std::string H = encyclopedie_essai::Hote();

// Records what the protocol reports, for the tests to read once the load is over. The protocol
// gets it by reference, so a test declares its Client before the pointer Charge returns and the
// client is destroyed last.
struct Client : plat::web::ClientSchema {
    std::vector<ReponseSchema> reponses;
    std::string donnees;
    bool fin = false;
    bool echec = false;
    ErreurWeb erreur;
    void Reponse(const ReponseSchema& r) override { reponses.push_back(r); }
    // Appends by length, since the body may come in several pieces and the PNG holds zero bytes.
    void Donnees(const char* o, size_t n) override { donnees.append(o, n); }
    void Fin() override { fin = true; }
    // Keeps the last error only: a second failure would replace the code of the first.
    void Echec(const ErreurWeb& e) override
    {
        echec = true;
        erreur = e;
    }
    bool Fini() const { return fin || echec; }
};

// Turns the current run loop until the condition holds or the time is up, and the result says
// whether it held. Given a condition that stays false, it is a pause during which timers and
// connections still run.
bool Attends(const std::function<bool()>& c, std::chrono::milliseconds max = std::chrono::seconds(10))
{
    return plat::Boucle::Courante().TourneJusquaSansPilote(c, max);
}

// The settings' adult-content filter, on for the life of the object.
struct FiltreActif {
    PrefsEnMemoire prefs;
    // Read before the constructor body installs the new settings, so it holds the instance to
    // restore. The destructor body puts it back while prefs still exists, so the global pointer is
    // not left on a destroyed object.
    Prefs* avant = Prefs::DonneInstance();
    FiltreActif()
    {
        prefs.accesWikipedia.filtrerContenuAdulte = 1;
        Prefs::MetsInstance(&prefs);
    }
    ~FiltreActif() { Prefs::MetsInstance(avant); }
};

class ProtocolWikipediaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cache and the cookie store are shared by the whole process. Without this, a page
        // kept by an earlier test could answer a load and upset the request counts below.
        plat::net::CacheURL::Partage().Vide();
        plat::net::MagasinCookies::Partage().Vide();
        // A fatal failure in SetUp skips the test body, so no test runs without a listening
        // socket.
        ASSERT_GE(encyclopedie_essai::Ecoute(), 0);
        // Takes the socket opened at program start instead of a new one: H was built from its port
        // and must still name this server.
        serveur =
            std::make_unique<essai::ServeurHTTPEssai>(encyclopedie_essai::PagesEssai(), 40, std::chrono::seconds(30),
                                                      encyclopedie_essai::Ecoute(), encyclopedie_essai::Port());
        ctrl = std::make_unique<CtrlWikipedia>(nullptr);
        ASSERT_TRUE(ctrl->ALecteurWiki());
        // The controller without a page builder: articles and file pages fail with it, while
        // images and internal resources still pass.
        sansLecteur = std::make_unique<CtrlWikipedia>(nullptr, std::string());
    }
    void TearDown() override { serveur.reset(); }

    // Loads the URL with that controller (none: null) to its end.
    std::unique_ptr<ProtocolWikipedia> Charge(const std::string& url, CtrlWikipedia* c, Client& client,
                                              std::chrono::milliseconds garde = std::chrono::seconds(10),
                                              bool attendre = true)
    {
        // The order matters: the controller goes on the request and takes the page's address
        // before startLoading, because an internal resource or a refused host is answered inside
        // that call.
        RequeteSchema r;
        r.url = url;
        setCtrlWikipedia(r, c);
        if (c != nullptr) c->ChangeAdresse(U(url));
        auto p = std::make_unique<ProtocolWikipedia>(r, client, garde);
        p->startLoading();
        // The result is ignored on purpose: after a timeout both flags of the client are still
        // false, and the caller's assertion on fin or echec reports it.
        if (attendre) Attends([&] { return client.Fini(); });
        return p;
    }

    std::unique_ptr<essai::ServeurHTTPEssai> serveur;
    std::unique_ptr<CtrlWikipedia> ctrl;
    std::unique_ptr<CtrlWikipedia> sansLecteur;
};

TEST_F(ProtocolWikipediaTest, ClasseEtProprietesDesRequetes)
{
    EXPECT_STREQ(ProtocolWikipedia::protocolScheme(), "wikipedia");
    EXPECT_STREQ(ProtocolWikipedia::ctrlWikipediaKey(), "CtrlWikipedia");
    // The scheme matches whatever its case, but it needs its colon: the bare word "wikipedia" is
    // refused.
    EXPECT_TRUE(ProtocolWikipedia::canInitWithRequest("WikiPedia:" + H + "/wiki/Chat"));
    EXPECT_FALSE(ProtocolWikipedia::canInitWithRequest("http://" + H + "/wiki/Chat"));
    EXPECT_FALSE(ProtocolWikipedia::canInitWithRequest("wikipedia"));
    RequeteSchema r;
    r.url = "wikipedia:" + H + "/wiki/Chat";
    // The property is absent until set, and reading it then gives null rather than an error.
    EXPECT_EQ(ctrlWikipedia(r), nullptr);
    setCtrlWikipedia(r, ctrl.get());
    EXPECT_EQ(ctrlWikipedia(r), ctrl.get());
    // Compares addresses: the very request passed in comes back, not an equal copy.
    EXPECT_EQ(&ProtocolWikipedia::canonicalRequestForRequest(r), &r);
    EXPECT_EQ(wikipediaAsHttpRequest(r), "http://" + H + "/wiki/Chat");
    r.url = "wikipedia://" + H + "/x";
    EXPECT_EQ(wikipediaAsHttpRequest(r), "http://" + H + "/x");
}

TEST_F(ProtocolWikipediaTest, ArticleAvecLeBlocDEnTete)
{
    Client c;
    auto p = Charge("wikipedia:" + H + "/wiki/Maison", ctrl.get(), c);
    ASSERT_TRUE(c.fin) << c.erreur.message;
    ASSERT_EQ(c.reponses.size(), 1u);
    EXPECT_EQ(c.reponses[0].typeMIME, "text/html");
    EXPECT_EQ(c.reponses[0].codage, "UTF-8");
    // Neither this tag nor the name checked next is in the page the server sends, so finding them
    // proves that the header block was inserted.
    EXPECT_NE(c.donnees.find("<meta content=\"initial-scale=1.0\" name=\"viewport\"/>"), std::string::npos);
    EXPECT_NE(c.donnees.find("quorelLecteurWiki"), std::string::npos);
    EXPECT_NE(c.donnees.find("Maison — Wikipédia"), std::string::npos) << "the text crosses unchanged";
    EXPECT_FALSE(p->EstConnecte());
}

TEST_F(ProtocolWikipediaTest, PageFichierReconstruite)
{
    Client c;
    Charge("wikipedia:" + H + "/wiki/Fichier:Dessin.svg", ctrl.get(), c);
    ASSERT_TRUE(c.fin) << c.erreur.message;
    // The served history row only links to a/ab/Dessin.svg and says 800 × 400. The thumbnail path
    // and its width of 799, one pixel under the original, come from rebuilding the page.
    EXPECT_NE(c.donnees.find("thumb/a/ab/Dessin.svg/799px-Dessin.svg.png"), std::string::npos) << c.donnees;
    // The name and the date are taken from cells of the same row, "Ana" and "1 juin".
    EXPECT_NE(c.donnees.find("Envoy&eacute; par Ana le 1 juin"), std::string::npos);
}

TEST_F(ProtocolWikipediaTest, CodagesDeLaReponse)
{
    Client latin;
    Charge("wikipedia:" + H + "/wiki/Latin1", ctrl.get(), latin);
    ASSERT_TRUE(latin.fin);
    // Encoded back in the page's own charset.
    EXPECT_NE(latin.donnees.find("\xC9t\xE9 \xE0 la maison"), std::string::npos);
    // The literals in this file are UTF-8, so the one byte \xC9 has to come out as the two bytes
    // of É.
    EXPECT_EQ(DecodeTexteWeb("\xC9t\xE9", "ISO-8859-1"), "Été");
    Client inconnu;
    Charge("wikipedia:" + H + "/wiki/Inconnu", ctrl.get(), inconnu);
    ASSERT_TRUE(inconnu.fin);
    EXPECT_NE(inconnu.donnees.find("Été"), std::string::npos) << "an unknown charset reads as UTF-8";
    // Invalid bytes are replaced, never a failure.
    Client abimee;
    Charge("wikipedia:" + H + "/wiki/Abimee", ctrl.get(), abimee);
    ASSERT_TRUE(abimee.fin);
    // The server sends "caf", a lone \xC3 and a space. The lone byte becomes one U+FFFD and the
    // space after it is kept, so a broken sequence does not swallow its neighbour.
    EXPECT_NE(abimee.donnees.find("caf\uFFFD "), std::string::npos) << abimee.donnees;
    EXPECT_NE(abimee.donnees.find("crème"), std::string::npos);
    EXPECT_EQ(abimee.donnees.find("\xED\xA0\x80"), std::string::npos) << "no surrogate crosses";
    EXPECT_EQ(EncodeTexteWeb("Été", "ISO-8859-1"), "\xC9t\xE9");
    EXPECT_EQ(EncodeTexteWeb("Été", "x-inconnu"), "Été");
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // "\xFFb" would be read as a single escape.
    EXPECT_EQ(DecodeTexteWeb("a\xFF"
                             "b",
                             "UTF-8"),
              "a\uFFFD"
              "b");
    EXPECT_EQ(DecodeTexteWeb("", "nimporte"), "");
}

// Well-formed UTF-8 crosses as it is and any other is repaired, wherever a
// character falls against the sixteen-byte blocks the check reads.
TEST(TexteWeb, UTF8BienFormeOuRepareAToutePosition)
{
    // One sequence of bytes and whether it is valid UTF-8. A valid one must come back byte for
    // byte, an invalid one must leave at least one U+FFFD.
    struct Cas {
        const char* octets;
        bool bienForme;
    };
    const Cas cas[] = {
        {"\xC3\xA9", true},          // é
        {"\xE2\x80\x99", true},      // ’
        {"\xEF\xBF\xBD", true},      // U+FFFD
        {"\xE0\xA0\x80", true},      // U+0800, the first of three bytes
        {"\xED\x9F\xBF", true},      // U+D7FF, before the surrogates
        {"\xF0\x9D\x84\x9E", true},  // U+1D11E
        {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
        {"\xC3\xA9\xE2\x80\x99\xC2\xB0", true},
        {"\xC0\x80", false},          // overlong
        {"\xC1\xBF", false},          // overlong
        {"\xE0\x9F\xBF", false},      // overlong
        {"\xF0\x8F\xBF\xBF", false},  // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"\xA9", false},          // a continuation alone
        {"\xC3", false},          // cut short
        {"\xE2\x80", false},      // cut short
        {"\xC3\xA9\xA9", false},  // one continuation too many
        {"\xE2\xC3\xA9", false},  // a leading byte where a continuation goes
        {"\xC3"
         "a",
         false},
    };
    for (const Cas& c : cas) {
        // Offsets 0 to 20 move the sequence through a whole block and into the next. At offset 14,
        // a character of three bytes has two in the first block and one in the second.
        for (size_t avant = 0; avant <= 20; ++avant) {
            // With 0 the sequence ends the text, so a cut character has nothing after it. With 13,
            // three bytes at offset 0 fill exactly one block; with 40, at least two full blocks
            // are read.
            for (const size_t apres : {size_t{0}, size_t{1}, size_t{13}, size_t{40}}) {
                const std::string texte = std::string(avant, 'a') + c.octets + std::string(apres, 'z');
                const std::string lu = DecodeTexteWeb(texte, "UTF-8");
                // The number of replacement characters is left open: only their presence is
                // required.
                if (c.bienForme)
                    EXPECT_EQ(lu, texte) << "offset " << avant << " + " << apres;
                else
                    EXPECT_NE(lu.find("\uFFFD"), std::string::npos) << "offset " << avant << " + " << apres;
            }
        }
    }
    // A long text of French characters, then the same spoiled at its end.
    std::string long_;
    // Each repeat takes 32 bytes in UTF-8, so the text makes 6400 bytes, or 400 full blocks. The
    // two spoiling bytes added below then fall alone after the last block.
    for (int i = 0; i < 200; ++i) long_ += "destinée à l’habitation n° ";
    EXPECT_EQ(DecodeTexteWeb(long_, "UTF-8"), long_);
    EXPECT_NE(DecodeTexteWeb(long_ + "\xE2\x80", "UTF-8").find("\uFFFD"), std::string::npos);
}

TEST_F(ProtocolWikipediaTest, LeGardienSeDesarmeALaReponse)
{
    // The slow page answers after 3 s: a guard of 200 ms fires first.
    Client lent;
    // The pointer is kept so that the connection can be questioned after the failure.
    auto p = Charge("wikipedia:" + H + "/wiki/Lente", ctrl.get(), lent, std::chrono::milliseconds(200));
    ASSERT_TRUE(lent.echec);
    EXPECT_EQ(lent.erreur.domaine, ProtocolWikipedia::kDomaineErreur);
    EXPECT_EQ(lent.erreur.code, ProtocolWikipedia::kErreurDelai);
    EXPECT_FALSE(p->EstConnecte()) << "the connection is cancelled";
    // A response within the delay disarms it: the load ends well past it.
    Client rapide;
    Charge("wikipedia:" + H + "/wiki/Maison", ctrl.get(), rapide, std::chrono::milliseconds(300));
    ASSERT_TRUE(rapide.fin);
    Attends([] { return false; }, std::chrono::milliseconds(400));
    EXPECT_FALSE(rapide.echec);
    // So does a failure.
    Client coupee;
    Charge("wikipedia:" + H + "/wiki/Coupee", ctrl.get(), coupee, std::chrono::milliseconds(300));
    ASSERT_TRUE(coupee.echec);
    EXPECT_EQ(coupee.erreur.code, ProtocolWikipedia::kErreurConnexion) << "a body cut short";
    Attends([] { return false; }, std::chrono::milliseconds(400));
    EXPECT_EQ(coupee.erreur.code, ProtocolWikipedia::kErreurConnexion);
}

TEST_F(ProtocolWikipediaTest, FiltreDuContenuAdulte)
{
    // Loaded before FiltreActif exists, so this load runs under the settings in place by default.
    Client sansFiltre;
    Charge("wikipedia:" + H + "/wiki/Exclue", ctrl.get(), sansFiltre);
    EXPECT_TRUE(sansFiltre.fin) << "the filter is off unless the settings turn it on";
    FiltreActif filtre;
    Client filtree;
    Charge("wikipedia:" + H + "/wiki/Exclue", ctrl.get(), filtree);
    ASSERT_TRUE(filtree.echec);
    EXPECT_EQ(filtree.erreur.code, ProtocolWikipedia::kErreurContenuAdulte);
    EXPECT_TRUE(filtree.donnees.empty()) << "a failed load passes no data";
    // Maison links to a portal as well, Architecture, so a portal link alone must not exclude a
    // page.
    Client permise;
    Charge("wikipedia:" + H + "/wiki/Maison", ctrl.get(), permise);
    EXPECT_TRUE(permise.fin);
}

TEST_F(ProtocolWikipediaTest, RessourcesInternes)
{
    Client feuille;
    // The last argument skips the run loop: the client can only be finished here if startLoading
    // answered before returning.
    Charge("wikipedia:elvorin/PageWiki.css", ctrl.get(), feuille, std::chrono::seconds(10), false);
    ASSERT_TRUE(feuille.fin) << "answered at once";
    ASSERT_EQ(feuille.reponses.size(), 1u);
    EXPECT_EQ(feuille.reponses[0].typeMIME, "text/html");
    EXPECT_TRUE(feuille.reponses[0].pasDeCache);
    // The announced length counts the bytes delivered, not characters.
    EXPECT_EQ(feuille.reponses[0].longueur, static_cast<long long>(feuille.donnees.size()));
    EXPECT_NE(feuille.donnees.find("body"), std::string::npos);
    // Without builder too.
    Client sans;
    // A folder ahead of the file name does not prevent the answer.
    Charge("wikipedia:elvorin/dossier/PageWiki.css", sansLecteur.get(), sans, std::chrono::seconds(10), false);
    EXPECT_TRUE(sans.fin);
    // Four ways to have no resource: an unknown name, a name without extension, a path climbing to
    // a parent folder and an extension without a name. All must give the same error.
    for (const char* absente : {"wikipedia:elvorin/Absente.css", "wikipedia:elvorin/SansPoint",
                                "wikipedia:elvorin/../CMakeLists.txt", "wikipedia:elvorin/.css"}) {
        Client c;
        Charge(absente, ctrl.get(), c, std::chrono::seconds(10), false);
        ASSERT_TRUE(c.echec) << absente;
        EXPECT_EQ(c.erreur.code, ProtocolWikipedia::kErreurRessourceAbsente) << absente;
    }
    EXPECT_EQ(serveur->NbTotal(), 0) << "no internal page goes to the network";
}

TEST_F(ProtocolWikipediaTest, SansConstructeurLesPagesEchouent)
{
    for (const char* chemin : {"/wiki/Maison", "/wiki/Fichier:Chat.jpg"}) {
        Client c;
        Charge("wikipedia:" + H + chemin, sansLecteur.get(), c);
        ASSERT_TRUE(c.echec) << chemin;
        EXPECT_EQ(c.erreur.code, ProtocolWikipedia::kErreurConstructionPage) << chemin;
    }
    // A page without "</head>" fails even with the builder.
    Client sansFin;
    ::testing::internal::CaptureStderr();
    // What the failed build writes to stderr is captured and dropped. The capture is closed before
    // the assertions, because a fatal one leaves the test at once and would leave stderr diverted.
    Charge("wikipedia:" + H + "/wiki/SansFin", ctrl.get(), sansFin);
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(sansFin.echec);
    EXPECT_EQ(sansFin.erreur.code, ProtocolWikipedia::kErreurConstructionPage);
    // An image passes as it came, builder or not.
    Client image;
    // The controller without builder is used here, which shows that images do not go through page
    // building.
    Charge("wikipedia:" + H + "/images/point.png", sansLecteur.get(), image);
    ASSERT_TRUE(image.fin);
    EXPECT_EQ(image.donnees, encyclopedie_essai::PointPNG());
    // Without controller a page passes as it came.
    Client brut;
    Charge("wikipedia:" + H + "/wiki/SansFin", nullptr, brut);
    ASSERT_TRUE(brut.fin);
    EXPECT_EQ(brut.donnees, "<html><head><title>Sans fin</title><body>rien</body></html>");
}

TEST_F(ProtocolWikipediaTest, RedirectionEtCache)
{
    Client premier;
    // The server answers this path with a 301 to /wiki/Maison, so the client must end up with the
    // target's text.
    Charge("wikipedia:" + H + "/wiki/Ancien", ctrl.get(), premier);
    ASSERT_TRUE(premier.fin) << premier.erreur.message;
    EXPECT_NE(premier.donnees.find("<h1>Maison</h1>"), std::string::npos);
    Client c1, c2;
    Charge("wikipedia:" + H + "/wiki/Fichier:Chat.jpg", ctrl.get(), c1);
    Charge("wikipedia:" + H + "/wiki/Fichier:Chat.jpg", ctrl.get(), c2);
    ASSERT_TRUE(c1.fin);
    ASSERT_TRUE(c2.fin);
    EXPECT_EQ(c1.donnees, c2.donnees);
    // One request for two complete loads; c1 and c2 being equal shows that the cached page gives
    // the same result as the fetched one.
    EXPECT_EQ(serveur->NbRequetes("/wiki/Fichier:Chat.jpg"), 1) << "the second load comes from the cache";
}

TEST_F(ProtocolWikipediaTest, SeulLHoteConfigureEstContacte)
{
    // Another address and port, another host name, and the right address with a user name but no
    // port. All three must fail inside startLoading, since Charge does not turn the loop here.
    for (const char* url : {"wikipedia:127.0.0.2:1/wiki/Chat", "wikipedia:exemple.invalid/wiki/Chat",
                            "wikipedia:user@127.0.0.1/wiki/Chat"}) {
        Client c;
        Charge(url, ctrl.get(), c, std::chrono::seconds(10), false);
        ASSERT_TRUE(c.echec) << url;
        EXPECT_EQ(c.erreur.code, ProtocolWikipedia::kErreurConnexion);
    }
    EXPECT_EQ(serveur->NbTotal(), 0);

    // A redirect to another host is refused; to the HTTPS form of the same
    // host it is followed (nobody answers there on this machine).
    Client ailleurs;
    Charge("wikipedia:" + H + "/wiki/Ailleurs", ctrl.get(), ailleurs);
    ASSERT_TRUE(ailleurs.echec);
    EXPECT_EQ(ailleurs.erreur.code, ProtocolWikipedia::kErreurConnexion);
    EXPECT_NE(ailleurs.erreur.informations[ProtocolWikipedia::kCleErreurConnexion].find("redirect refused"),
              std::string::npos);
    // The error code is the same in both cases; only the text tells a refused redirect from a
    // followed one whose connection failed.
    Client securisee;
    Charge("wikipedia:" + H + "/wiki/Securisee", ctrl.get(), securisee);
    ASSERT_TRUE(securisee.echec);
    EXPECT_EQ(securisee.erreur.informations[ProtocolWikipedia::kCleErreurConnexion].find("redirect refused"),
              std::string::npos);
    // The two requests are the ones for /wiki/Ailleurs and /wiki/Securisee: neither redirect
    // target was asked of this server.
    EXPECT_EQ(serveur->NbTotal(), 2);
}

TEST_F(ProtocolWikipediaTest, ArreterAnnuleLaConnexion)
{
    Client c;
    auto p = Charge("wikipedia:" + H + "/wiki/Lente", ctrl.get(), c, std::chrono::milliseconds(500), false);
    // Waits until the request has reached the server, so that stopLoading acts on a live
    // connection and not on a load still to be sent.
    ASSERT_TRUE(Attends([&] { return serveur->NbTotal() > 0; }));
    p->stopLoading();
    EXPECT_FALSE(p->EstConnecte());
    // The guard was set to 500 ms from the start, so a pause of 800 ms outlasts it while p is
    // still alive.
    Attends([] { return false; }, std::chrono::milliseconds(800));
    EXPECT_FALSE(c.Fini()) << "a stopped load tells nothing, not even its guard";
}

TEST_F(ProtocolWikipediaTest, ConnexionRefuseeOublieLaPageDuCache)
{
    // The server goes before its socket is closed; after both, nothing listens on the port and the
    // connection is refused.
    serveur.reset();
    encyclopedie_essai::FermeEcoute();
    Client c;
    const std::string url = "wikipedia:" + H + "/wiki/Maison";
    // Built by hand instead of through Charge, because the cache entry must be added between the
    // start and the end of the load.
    RequeteSchema r;
    r.url = url;
    auto p = std::make_unique<ProtocolWikipedia>(r, c);
    p->startLoading();
    // A page of that URL kept meanwhile is dropped by the failure.
    plat::net::CacheURL::Partage().Stocke("http://" + H + "/wiki/Maison", {}, "ancienne");
    Attends([&] { return c.Fini(); });
    ASSERT_TRUE(c.echec);
    EXPECT_EQ(c.erreur.code, ProtocolWikipedia::kErreurConnexion);
    EXPECT_NE(c.erreur.informations[ProtocolWikipedia::kCleErreurConnexion].find("org.elvorin.http 1"),
              std::string::npos);
    // The cache is keyed by the HTTP form of the address, not by the "wikipedia:" one.
    EXPECT_FALSE(plat::net::CacheURL::Partage().Cherche("http://" + H + "/wiki/Maison"));
    // Reopens the same port: H does not change, and the next SetUp needs a valid socket.
    ASSERT_TRUE(encyclopedie_essai::RouvreEcoute());
}

// ---- In a web view

TEST_F(ProtocolWikipediaTest, VueWebChargeLaPageParLeProtocole)
{
    ProtocolWikipedia::registerProtocol();
    plat::web::VueWeb vue;
    // The view puts this property on its requests, doing what setCtrlWikipedia does in Charge. The
    // controller's address is still set by hand before the load.
    vue.MetsProprieteRequetes(ProtocolWikipedia::ctrlWikipediaKey(), ctrl.get());
    std::vector<std::string> evenements;
    vue.MetsEcouteur([&](plat::web::EvenementChargement e, const std::string&) {
        evenements.push_back(e == plat::web::EvenementChargement::Commence  ? "commence"
                             : e == plat::web::EvenementChargement::Termine ? "termine"
                                                                            : "echoue");
    });
    std::vector<std::string> ressources;
    plat::web::VueWeb::EcouteurRessources ecoute;
    ecoute.identifiant = [&](std::uint64_t id, const RequeteSchema& r) {
        ressources.push_back(std::to_string(id) + " " + r.url);
    };
    ecoute.terminee = [&](std::uint64_t id) { ressources.push_back(std::to_string(id) + " fin"); };
    ecoute.echouee = [&](std::uint64_t id, const ErreurWeb& e) {
        ressources.push_back(std::to_string(id) + " echec " + std::to_string(e.code));
    };
    vue.MetsEcouteurRessources(ecoute);
    const std::string url = "wikipedia:" + H + "/wiki/Maison";
    ctrl->ChangeAdresse(U(url));
    vue.ChargeURL(url);
    EXPECT_TRUE(vue.EstEnChargement());
    ASSERT_TRUE(Attends([&] { return !vue.EstEnChargement(); }));
    EXPECT_EQ(evenements, (std::vector<std::string>{"commence", "termine"}));
    EXPECT_EQ(vue.TitrePage(), "Maison — Wikipédia");
    // Exactly two entries, the start and the end of the page itself: the image in Maison adds
    // none.
    ASSERT_EQ(ressources.size(), 2u);
    EXPECT_EQ(ressources[0], "1 " + url);
    EXPECT_EQ(ressources[1], "1 fin");

    // A failure shows an empty page with its error.
    vue.ChargeURL("wikipedia:elvorin/Absente.css");
    ASSERT_TRUE(Attends([&] { return !vue.EstEnChargement(); }));
    EXPECT_EQ(evenements.back(), "echoue");
    EXPECT_EQ(vue.DerniereErreur().code, ProtocolWikipedia::kErreurRessourceAbsente);
    // Identifiers run on from one load to the next, so the second load is number 2; the last
    // figure is the error's code.
    EXPECT_EQ(ressources.back(), "2 echec 3");

    // Stopping the view stops its load.
    vue.ChargeURL("wikipedia:" + H + "/wiki/Lente");
    ASSERT_TRUE(Attends([&] { return serveur->NbRequetes("/wiki/Lente") > 0; }));
    EXPECT_EQ(vue.NbRequetesEnCours(), 1u);
    vue.Arrete();
    EXPECT_EQ(vue.NbRequetesEnCours(), 0u);
    EXPECT_FALSE(vue.EstEnChargement());
    Attends([] { return false; }, std::chrono::milliseconds(300));
    // The last event is still the start of the slow page: stopping reports neither an end nor a
    // failure.
    EXPECT_EQ(evenements.back(), "commence") << "a stopped page is not shown";
}

// A headless view browsing privately: its pages leave nothing in the shared
// cache or cookies; browsing normally, they are kept.
TEST_F(ProtocolWikipediaTest, VueWebPriveeNeGardeNiPageNiCookie)
{
    ProtocolWikipedia::registerProtocol();
    const std::string url = "wikipedia:" + H + "/wiki/Gateau";
    const std::string http = "http://" + H + "/wiki/Gateau";
    ctrl->ChangeAdresse(U(url));
    // Both modes run the same checks with opposite results. The stores are emptied and the view is
    // created anew in each round, so nothing passes from one to the other.
    for (const bool privee : {true, false}) {
        SCOPED_TRACE(privee ? "private" : "not private");
        plat::net::CacheURL::Partage().Vide();
        plat::net::MagasinCookies::Partage().Vide();
        plat::web::VueWeb vue;
        vue.MetsProprieteRequetes(ProtocolWikipedia::ctrlWikipediaKey(), ctrl.get());
        vue.MetsNavigationPrivee(privee);
        EXPECT_EQ(vue.NavigationPrivee(), privee);
        vue.ChargeURL(url);
        ASSERT_TRUE(Attends([&] { return !vue.EstEnChargement(); }));
        // An empty domain means that no error was recorded. It is checked because a failed load
        // also ends the wait above.
        ASSERT_TRUE(vue.DerniereErreur().domaine.empty()) << vue.DerniereErreur().message;
        EXPECT_EQ(vue.TitrePage(), "Gâteau");
        EXPECT_EQ(plat::net::CacheURL::Partage().Cherche(http).has_value(), !privee);
        // The server sets one cookie with this page, hence 1 in normal browsing and 0 in private.
        EXPECT_EQ(plat::net::MagasinCookies::Partage().NbCookies(), privee ? 0u : 1u);
    }
}

}  // namespace
