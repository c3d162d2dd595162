/*
 * Runs HTTP loads against a small local server and checks what their delegate is told, in which
 * order, and what stays in the shared cache and cookie store. A test sets up the server's pages,
 * starts a load with Commence, then turns the current thread's loop through Attends, because the
 * delegate's response, data and end calls arrive from that loop. Journal records those calls and
 * lets a test step in through its hooks. The cache and cookie store are shared by the whole
 * process, so the fixture empties them before a test. The last test exercises a bounded cache
 * without any network.
 */
#include "platform/net/ChargementHTTP.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/CacheURL.h"
#include "platform/net/MagasinCookies.h"
#include "tests/platform/net/ServeurHTTPEssai.h"

using namespace plat::net;
using essai::PageEssai;
using essai::ServeurHTTPEssai;

namespace {

// Delegate that records what a load tells it. A load keeps using it until it ends, is cancelled or
// is destroyed, so the tests declare the journal before the load and it outlives it. erreur means
// something only once echoue is true.
struct Journal : DelegueChargementHTTP {
    std::vector<std::string> requetes;  // each URL asked for
    std::vector<ReponseHTTP> reponses;
    std::string donnees;
    bool termine = false;
    bool echoue = false;
    ErreurChargement erreur;
    std::function<bool(RequeteHTTP&, const ReponseHTTP*)> surRequete;
    std::function<void()> surReponse;

    bool RequeteAEnvoyer(RequeteHTTP& r, const ReponseHTTP* redirection) override
    {
        // The URL is noted before the hook runs, so requetes holds what the load proposed, not
        // what a hook may have changed. Without a hook the request is accepted.
        requetes.push_back(r.url);
        return surRequete ? surRequete(r, redirection) : true;
    }
    void ReponseRecue(const ReponseHTTP& r) override
    {
        reponses.push_back(r);
        // The hook may destroy the load that is making this call, so it comes last. The journal
        // itself is not owned by the load and stays valid.
        if (surReponse) surReponse();
    }
    // Data may come in several pieces; appending them rebuilds the body.
    void DonneesRecues(const char* o, size_t n) override { donnees.append(o, n); }
    void ChargementTermine() override { termine = true; }
    void ChargementEchoue(const ErreurChargement& e) override
    {
        echoue = true;
        erreur = e;
    }
    bool Fini() const { return termine || echoue; }
};

// Turns the loop until the condition holds or max has passed, and returns whether it held. With a
// condition that is always false it simply lets the loop run for max, which is how the tests show
// that nothing more arrives.
bool Attends(const std::function<bool()>& condition, std::chrono::milliseconds max = std::chrono::seconds(10))
{
    return plat::Boucle::Courante().TourneJusquaSansPilote(condition, max);
}

PageEssai Page(std::string corps, int statut = 200)
{
    PageEssai p;
    p.corps = std::move(corps);
    p.statut = statut;
    return p;
}

class ChargementHTTPTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A page or cookie left by an earlier test could change the number of connections or the
        // headers sent, so both shared stores start empty.
        CacheURL::Partage().Vide();
        MagasinCookies::Partage().Vide();
    }
};

TEST_F(ChargementHTTPTest, PageSonEnteteSesDonneesPuisLaFin)
{
    PageEssai p = Page("<html><head></head><body>Maison</body></html>");
    // The quotes belong to the header's syntax: the type and the charset must come out separately,
    // and the charset without them.
    p.type = "text/html; charset=\"ISO-8859-1\"";
    ServeurHTTPEssai serveur({{"/wiki/Maison", p}}, 4);
    ASSERT_TRUE(serveur.EstPret());
    Journal j;
    ChargementHTTP c({"http://" + serveur.Hote() + "/wiki/Maison"}, j);
    c.Commence();
    EXPECT_TRUE(j.reponses.empty()) << "nothing is told from inside Commence";
    ASSERT_TRUE(Attends([&] { return j.Fini(); }));
    ASSERT_TRUE(j.termine) << j.erreur.message;
    ASSERT_EQ(j.reponses.size(), 1u);
    EXPECT_EQ(j.reponses[0].statut, 200);
    EXPECT_EQ(j.reponses[0].typeMIME, "text/html");
    EXPECT_EQ(j.reponses[0].codage, "ISO-8859-1");
    EXPECT_EQ(j.reponses[0].longueur, static_cast<long long>(p.corps.size()));
    EXPECT_EQ(j.donnees, p.corps);
    EXPECT_EQ(c.NbConnexions(), 1);
    EXPECT_FALSE(c.EstEnCours());
}

TEST_F(ChargementHTTPTest, UneErreurDuServeurEstUneReponseNonUnEchec)
{
    ServeurHTTPEssai serveur({}, 2);
    Journal j;
    ChargementHTTP c({"http://" + serveur.Hote() + "/absent"}, j);
    c.Commence();
    ASSERT_TRUE(Attends([&] { return j.Fini(); }));
    ASSERT_TRUE(j.termine);
    // The load ends normally with a 404, so a caller has to look at the status; echoue is for
    // loads that could not be completed.
    EXPECT_EQ(j.reponses.at(0).statut, 404);
    EXPECT_EQ(CacheURL::Partage().NbEntrees(), 0u) << "only pages of status 200 are kept";
}

TEST_F(ChargementHTTPTest, LaRedirectionEstDemandeeAuDelegueEtSuivie)
{
    PageEssai r = Page("", 301);
    // The location has no host, so the load must resolve it against the URL that sent it; the
    // second requested URL below is the absolute form.
    r.entetes = {"Location: /wiki/Maison"};
    ServeurHTTPEssai serveur({{"/wiki/Ancien", r}, {"/wiki/Maison", Page("ici")}}, 4);
    Journal j;
    const ReponseHTTP* vue = nullptr;
    long statutRedirection = 0;
    j.surRequete = [&](RequeteHTTP& requete, const ReponseHTTP* redirection) {
        // The response is lent for the duration of the call. The pointer is compared with null
        // later but not followed, and the status is copied out here.
        vue = redirection;
        if (redirection != nullptr) statutRedirection = redirection->statut;
        // The request is passed by reference, so the delegate can adjust it before it is sent,
        // here its time limit.
        requete.delai = std::chrono::seconds(5);
        return true;
    };
    ChargementHTTP c({"http://" + serveur.Hote() + "/wiki/Ancien"}, j);
    c.Commence();
    ASSERT_TRUE(Attends([&] { return j.Fini(); }));
    ASSERT_TRUE(j.termine) << j.erreur.message;
    // The delegate is asked twice: first for the original URL with a null redirection, then for
    // the target with the 301 response.
    ASSERT_EQ(j.requetes.size(), 2u);
    EXPECT_EQ(j.requetes[1], "http://" + serveur.Hote() + "/wiki/Maison");
    EXPECT_NE(vue, nullptr);
    EXPECT_EQ(statutRedirection, 301);
    EXPECT_EQ(j.donnees, "ici");
    EXPECT_EQ(j.reponses.size(), 1u) << "the redirect's response is not the page's";
    EXPECT_EQ(c.NbConnexions(), 2) << "one connection per request, none shared";
}

TEST_F(ChargementHTTPTest, OnzeRedirectionsEchouentUneRefuseeAussi)
{
    PageEssai boucle = Page("", 302);
    boucle.entetes = {"Location: /boucle"};
    ServeurHTTPEssai serveur({{"/boucle", boucle}}, 20);
    Journal j;
    ChargementHTTP c({"http://" + serveur.Hote() + "/boucle"}, j);
    c.Commence();
    ASSERT_TRUE(Attends([&] { return j.Fini(); }));
    ASSERT_TRUE(j.echoue);
    EXPECT_EQ(j.erreur.code, kErreurRedirection);
    // The first request plus kRedirectionsMax followed redirections reach the server; the
    // redirection in the last answer is one too many and fails without another request.
    EXPECT_EQ(serveur.NbRequetes("/boucle"), ChargementHTTP::kRedirectionsMax + 1);

    Journal premier;
    // Refusing the very first request fails the load before any connection. It is no longer
    // running when Commence returns, yet the failure is still told later, from the loop.
    premier.surRequete = [](RequeteHTTP&, const ReponseHTTP*) { return false; };
    ChargementHTTP c0({"http://" + serveur.Hote() + "/boucle"}, premier);
    c0.Commence();
    EXPECT_FALSE(c0.EstEnCours());
    ASSERT_TRUE(Attends([&] { return premier.Fini(); }));
    EXPECT_EQ(premier.erreur.code, kErreurRedirection);
    EXPECT_EQ(c0.NbConnexions(), 0);
    Journal annule;
    annule.surRequete = [](RequeteHTTP&, const ReponseHTTP*) { return false; };
    ChargementHTTP c1({"http://" + serveur.Hote() + "/boucle"}, annule);
    c1.Commence();
    // At this point the refusal has already happened but has not been told. Cancelling must also
    // drop that pending notice, which the 50 ms of loop below would otherwise deliver.
    c1.Annule();
    Attends([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_FALSE(annule.Fini()) << "a cancelled load tells nothing, not even a failure it had";

    Journal refus;
    // Accepts the original request, whose redirection is null, and refuses what follows. One
    // connection is therefore made before the failure.
    refus.surRequete = [](RequeteHTTP&, const ReponseHTTP* redirection) { return redirection == nullptr; };
    ChargementHTTP c2({"http://" + serveur.Hote() + "/boucle"}, refus);
    c2.Commence();
    ASSERT_TRUE(Attends([&] { return refus.Fini(); }));
    ASSERT_TRUE(refus.echoue);
    EXPECT_EQ(refus.erreur.code, kErreurRedirection);
    EXPECT_EQ(c2.NbConnexions(), 1);
}

TEST_F(ChargementHTTPTest, UnePageTropGrandeEchoueCommeTelle)
{
    PageEssai grande = Page(std::string(4000, 'x'));
    PageEssai sansLongueur = grande;
    // Without an announced length the excess shows only as the bytes come in, whereas /grande
    // gives its 4000 bytes in the header. Both must end in the same error.
    sansLongueur.sansLongueur = true;
    ServeurHTTPEssai serveur({{"/grande", grande}, {"/flot", sansLongueur}}, 4);
    for (const char* chemin : {"/grande", "/flot"}) {
        Journal j;
        ChargementHTTP c({"http://" + serveur.Hote() + chemin}, j, 1000);
        c.Commence();
        ASSERT_TRUE(Attends([&] { return j.Fini(); })) << chemin;
        ASSERT_TRUE(j.echoue) << chemin;
        EXPECT_EQ(j.erreur.code, kErreurTropGrand) << chemin;
        EXPECT_NE(j.erreur.message.find("too large"), std::string::npos);
    }
    Journal juste;
    // The limit is inclusive: a 4000-byte body passes with a limit of 4000.
    ChargementHTTP c({"http://" + serveur.Hote() + "/grande"}, juste, 4000);
    c.Commence();
    ASSERT_TRUE(Attends([&] { return juste.Fini(); }));
    EXPECT_TRUE(juste.termine);
}

// A page kept for the cache is told from the kept buffer: whole, with or
// without an announced length (the buffer then grows into new ones), and
// still readable by a delegate that ends the load in its call.
TEST_F(ChargementHTTPTest, LaPageGardeeEstDiteEntiereAvecOuSansLongueur)
{
    std::string corps;
    // The numbered pieces make a lost, repeated or misplaced block visible, which a body of one
    // repeated character would hide.
    for (int i = 0; corps.size() < 600000; ++i) corps += "morceau " + std::to_string(i) + " destinée à l’essai\n";
    PageEssai avec = Page(corps);
    PageEssai sans = avec;
    sans.sansLongueur = true;
    ServeurHTTPEssai serveur({{"/avec", avec}, {"/sans", sans}, {"/fin", avec}}, 4);
    for (const char* chemin : {"/avec", "/sans"}) {
        Journal j;
        const std::string url = "http://" + serveur.Hote() + chemin;
        ChargementHTTP c({url}, j);
        c.Commence();
        ASSERT_TRUE(Attends([&] { return j.Fini(); })) << chemin;
        ASSERT_TRUE(j.termine) << chemin << " " << j.erreur.message;
        // Compared inside EXPECT_TRUE so that a failure reports the size instead of printing two
        // bodies of 600000 bytes.
        EXPECT_TRUE(j.donnees == corps) << chemin << ": " << j.donnees.size() << " bytes";
        auto entree = CacheURL::Partage().Cherche(url);
        ASSERT_TRUE(entree) << chemin;
        EXPECT_TRUE(entree->donnees == corps) << chemin;
    }

    // The delegate destroys the load, then reads what it was given.
    struct Destructeur : Journal {
        // Owned by the delegate itself, so the load can be destroyed from inside one of its own
        // calls.
        std::unique_ptr<ChargementHTTP> chargement;
        void DonneesRecues(const char* o, size_t n) override
        {
            // From here the load is gone, but o must still be readable until this call returns. No
            // end call can follow, so termine is set by hand to release the wait.
            chargement.reset();
            donnees.assign(o, n);
            termine = true;
        }
    } d;
    // The load needs a reference to d, so it can only be created once d exists.
    d.chargement = std::make_unique<ChargementHTTP>(RequeteHTTP{"http://" + serveur.Hote() + "/fin"}, d);
    d.chargement->Commence();
    ASSERT_TRUE(Attends([&] { return d.termine; }));
    EXPECT_FALSE(d.chargement);
    ASSERT_FALSE(d.donnees.empty());
    // The call may have carried only the first part of the page, so what was read is compared with
    // the beginning of the body.
    EXPECT_EQ(corps.compare(0, d.donnees.size(), d.donnees), 0);
}

TEST_F(ChargementHTTPTest, CorpsTronqueConnexionRefuseeEtSchemaEtranger)
{
    PageEssai coupe = Page("debut");
    coupe.tronque = true;
    ServeurHTTPEssai serveur({{"/coupe", coupe}}, 2);
    Journal j;
    ChargementHTTP c({"http://" + serveur.Hote() + "/coupe"}, j);
    c.Commence();
    ASSERT_TRUE(Attends([&] { return j.Fini(); }));
    ASSERT_TRUE(j.echoue);
    EXPECT_EQ(j.erreur.code, kErreurTronque);

    int port = 0;
    // Opening a listening socket and closing it gives a port number that was free a moment ago, so
    // that connecting to it is refused.
    const int ferme = essai::OuvreEcouteLocale(&port);  // a free port
    ASSERT_GE(ferme, 0);
    ::close(ferme);  // nobody listens there now
    Journal refuse;
    ChargementHTTP c2({"http://127.0.0.1:" + std::to_string(port) + "/"}, refuse);
    c2.Commence();
    ASSERT_TRUE(Attends([&] { return refuse.Fini(); }));
    ASSERT_TRUE(refuse.echoue);
    EXPECT_EQ(refuse.erreur.code, kErreurConnexion);
    EXPECT_EQ(refuse.erreur.domaine, kDomaineErreurHTTP);

    // These schemes are refused as a bad URL without a connection, even for file URLs that name a
    // local path.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
        Journal etranger;
        ChargementHTTP c3({url}, etranger);
        c3.Commence();
        EXPECT_FALSE(etranger.echoue) << "told from the loop, not from inside Commence";
        ASSERT_TRUE(Attends([&] { return etranger.Fini(); })) << url;
        EXPECT_TRUE(etranger.echoue) << url;
        EXPECT_EQ(etranger.erreur.code, kErreurURL) << url;
        EXPECT_EQ(c3.NbConnexions(), 0);
    }
}

TEST_F(ChargementHTTPTest, LeDelaiDeLaRequeteEchoue)
{
    PageEssai lente = Page("tard");
    // The page takes 3 s and the request allows 200 ms, so the load's own limit expires well
    // before the answer, and well before the 10 s that Attends allows.
    lente.delai = std::chrono::seconds(3);
    ServeurHTTPEssai serveur({{"/lente", lente}}, 2, std::chrono::seconds(10));
    Journal j;
    RequeteHTTP r{"http://" + serveur.Hote() + "/lente"};
    r.delai = std::chrono::milliseconds(200);
    ChargementHTTP c(r, j);
    c.Commence();
    ASSERT_TRUE(Attends([&] { return j.Fini(); }));
    ASSERT_TRUE(j.echoue);
    EXPECT_EQ(j.erreur.code, kErreurDelai);
    serveur.Arrete();
}

TEST_F(ChargementHTTPTest, AnnulerArreteToutEtLeDelegueNeSaitPlusRien)
{
    PageEssai lente = Page("tard");
    lente.delai = std::chrono::milliseconds(400);
    ServeurHTTPEssai serveur({{"/lente", lente}}, 2, std::chrono::seconds(10));
    Journal j;
    ChargementHTTP c({"http://" + serveur.Hote() + "/lente"}, j);
    c.Commence();
    // Waits for the request to reach the server, so that the cancellation hits a load already
    // under way and not one still to be sent.
    Attends([&] { return serveur.NbTotal() > 0; }, std::chrono::seconds(5));
    c.Annule();
    EXPECT_FALSE(c.EstEnCours());
    // 700 ms is longer than the page's 400 ms delay, so an answer still being listened for would
    // have shown up in the journal by then.
    Attends([] { return false; }, std::chrono::milliseconds(700));
    EXPECT_FALSE(j.Fini());
    EXPECT_TRUE(j.reponses.empty());
    serveur.Arrete();
}

TEST_F(ChargementHTTPTest, LeDelegueDetruitLeChargementDansSonAppel)
{
    ServeurHTTPEssai serveur({{"/p", Page("corps")}}, 2);
    Journal j;
    auto c = std::make_unique<ChargementHTTP>(RequeteHTTP{"http://" + serveur.Hote() + "/p"}, j);
    // Destroys the load in the middle of its own response call. The load must not touch its
    // members or its delegate afterwards: the journal keeps one response and sees neither end nor
    // failure.
    j.surReponse = [&] { c.reset(); };
    c->Commence();
    ASSERT_TRUE(Attends([&] { return c == nullptr; }));
    Attends([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(j.reponses.size(), 1u);
    EXPECT_FALSE(j.Fini());
}

TEST_F(ChargementHTTPTest, LeCacheSertLaSecondeFoisSansConnexion)
{
    ServeurHTTPEssai serveur({{"/wiki/Chat", Page("miaou")}}, 4);
    const std::string url = "http://" + serveur.Hote() + "/wiki/Chat";
    Journal premier;
    ChargementHTTP c1({url}, premier);
    c1.Commence();
    ASSERT_TRUE(Attends([&] { return premier.Fini(); }));
    ASSERT_TRUE(premier.termine);
    EXPECT_EQ(CacheURL::Partage().NbEntrees(), 1u);

    Journal second;
    RequeteHTTP r{url};
    // Takes the cached page if there is one and goes to the server only otherwise. The first load
    // filled the cache, so no connection is made and the server's count stays at 1.
    r.politique = PolitiqueCache::DonneesEnCacheSinonCharge;
    ChargementHTTP c2(r, second);
    c2.Commence();
    ASSERT_TRUE(Attends([&] { return second.Fini(); }));
    ASSERT_TRUE(second.termine);
    EXPECT_TRUE(second.reponses.at(0).depuisCache);
    EXPECT_EQ(second.donnees, "miaou");
    EXPECT_EQ(c2.NbConnexions(), 0);
    EXPECT_EQ(serveur.NbRequetes("/wiki/Chat"), 1);

    Journal ignore;
    RequeteHTTP r3{url};
    // The page is still in the cache, so a second request at the server proves that this policy
    // passes over it.
    r3.politique = PolitiqueCache::IgnoreCache;
    ChargementHTTP c3(r3, ignore);
    c3.Commence();
    ASSERT_TRUE(Attends([&] { return ignore.Fini(); }));
    EXPECT_EQ(serveur.NbRequetes("/wiki/Chat"), 2);
}

// A page that sets a cookie, loaded twice, both loads private or neither:
// out of private browsing the page is kept in the cache and its cookie in
// the store (and sent by the second load); in it, nothing is kept or sent.
TEST_F(ChargementHTTPTest, LaNavigationPriveeNeGardeNiPageNiCookie)
{
    for (const bool privee : {false, true}) {
        SCOPED_TRACE(privee ? "private" : "not private");
        // The pass out of private browsing leaves a page and a cookie behind; without this, the
        // private pass would find them and seem to have kept them.
        CacheURL::Partage().Vide();
        MagasinCookies::Partage().Vide();
        PageEssai p = Page("sablé");
        p.entetes = {"Set-Cookie: gout=beurre; Path=/"};
        ServeurHTTPEssai serveur({{"/wiki/Biscuit", p}}, 4);
        const std::string url = "http://" + serveur.Hote() + "/wiki/Biscuit";
        for (int fois = 0; fois < 2; ++fois) {
            Journal j;
            RequeteHTTP r{url};
            // The second load must really reach the server for its headers to be examined, so it
            // ignores the page the first one may have cached.
            r.politique = fois == 0 ? PolitiqueCache::Protocole : PolitiqueCache::IgnoreCache;
            r.privee = privee;
            ChargementHTTP c(r, j);
            c.Commence();
            ASSERT_TRUE(Attends([&] { return j.Fini(); }));
            ASSERT_TRUE(j.termine) << j.erreur.message;
        }
        // The added line end lets the search below match a whole header line even when Cookie is
        // the last one, so a longer value beginning with "beurre" would not pass.
        const std::string tete = serveur.DerniereRequete("/wiki/Biscuit") + "\r\n";
        EXPECT_EQ(tete.find("\r\nCookie: gout=beurre\r\n") != std::string::npos, !privee) << tete;
        auto entree = CacheURL::Partage().Cherche(url);
        ASSERT_EQ(entree.has_value(), !privee);
        if (entree) {
            EXPECT_EQ(entree->donnees, "sablé");
        }
        const auto cookies = MagasinCookies::Partage().Cookies();
        ASSERT_EQ(cookies.size(), privee ? 0u : 1u);
        if (!privee) {
            // The store gives a cookie as a line of text in which a tab separates the name from
            // the value.
            EXPECT_NE(cookies[0].find("gout\tbeurre"), std::string::npos) << cookies[0];
        }
    }
    MagasinCookies::Partage().Vide();
    EXPECT_EQ(MagasinCookies::Partage().NbCookies(), 0u);
}

TEST_F(ChargementHTTPTest, EnNavigationPriveeLeCacheNestPasLuNiLesCookiesEnvoyes)
{
    PageEssai donneCookie = Page("");
    donneCookie.entetes = {"Set-Cookie: gout=chocolat; Path=/"};
    ServeurHTTPEssai serveur({{"/wiki/Biscuit", Page("sablé")}, {"/donne", donneCookie}}, 4);
    const std::string url = "http://" + serveur.Hote() + "/wiki/Biscuit";
    // A cookie of the shared store for this server, and its page in the cache.
    Journal cookie;
    ChargementHTTP c0({"http://" + serveur.Hote() + "/donne", std::chrono::seconds(10), PolitiqueCache::IgnoreCache},
                      cookie);
    c0.Commence();
    ASSERT_TRUE(Attends([&] { return cookie.Fini(); }));
    ASSERT_EQ(MagasinCookies::Partage().NbCookies(), 1u);
    // The cached text differs from the page the server holds, so the data received tell which of
    // the two was used. The length 6 is that of "ancien".
    CacheURL::Partage().Stocke(url, ReponseHTTP{url, 200, "text/html", "", 6, false}, "ancien");

    Journal j;
    RequeteHTTP r{url};
    // Out of private browsing this policy would serve "ancien"; the private flag has to win over
    // it.
    r.politique = PolitiqueCache::DonneesEnCacheSinonCharge;
    r.privee = true;
    ChargementHTTP c(r, j);
    c.Commence();
    ASSERT_TRUE(Attends([&] { return j.Fini(); }));
    ASSERT_TRUE(j.termine);
    EXPECT_FALSE(j.reponses.at(0).depuisCache);
    EXPECT_EQ(j.donnees, "sablé");
    EXPECT_EQ(serveur.NbRequetes("/wiki/Biscuit"), 1);
    EXPECT_EQ(serveur.DerniereRequete("/wiki/Biscuit").find("Cookie:"), std::string::npos);
    EXPECT_EQ(CacheURL::Partage().Cherche(url)->donnees, "ancien") << "the shared page is left as it was";
}

TEST_F(ChargementHTTPTest, HorsDeSonFilRefuse)
{
    ServeurHTTPEssai serveur({{"/p", Page("x")}}, 2);
    Journal j;
    ChargementHTTP c({"http://" + serveur.Hote() + "/p"}, j);
    c.Commence();
    bool refuse = false;
    std::thread autre([&] {
        try {
            // A load belongs to the thread that started it. The exception is caught inside this
            // thread, because one that escaped a std::thread would end the program.
            c.Annule();
        } catch (const std::logic_error&) {
            refuse = true;
        }
    });
    // Joining before refuse is read makes the plain bool sufficient: the other thread's write is
    // finished and visible.
    autre.join();
    EXPECT_TRUE(refuse);
    // The refused cancellation has changed nothing, and the load still runs to its normal end.
    ASSERT_TRUE(Attends([&] { return j.Fini(); }));
    EXPECT_TRUE(j.termine);
}

TEST(CacheURL, BorneEtRetraitParURL)
{
    // The bound is 10 bytes of data. "a" and "b" fill it with 5 each; adding the 3 of "c" would
    // make 13, so one entry must go. Looking up "a" just before makes "b" the least recently used,
    // and 8 bytes remain.
    CacheURL cache(10);
    EXPECT_TRUE(cache.Stocke("a", {}, "12345"));
    EXPECT_TRUE(cache.Stocke("b", {}, "12345"));
    ASSERT_TRUE(cache.Cherche("a"));  // a becomes the most recent
    EXPECT_TRUE(cache.Stocke("c", {}, "123"));
    EXPECT_FALSE(cache.Cherche("b")) << "the oldest-used goes first";
    EXPECT_TRUE(cache.Cherche("a"));
    EXPECT_LE(cache.Taille(), 10u);
    // 11 bytes cannot fit even in an empty cache, so the page is refused outright.
    EXPECT_FALSE(cache.Stocke("d", {}, std::string(11, 'x')));
    EXPECT_FALSE(cache.Cherche("d"));
    EXPECT_TRUE(cache.Retire("a"));
    // Retire reports whether there was something to remove, so a second call for the same URL
    // returns false.
    EXPECT_FALSE(cache.Retire("a"));
    cache.Vide();
    EXPECT_EQ(cache.NbEntrees(), 0u);
    EXPECT_EQ(cache.Taille(), 0u);
}

}  // namespace
