// The encyclopedia work's page loads: a 300 KB article served on loopback,
// fetched through the wikipedia: protocol (the page builder inserting its
// head block) and shown in a headless web view (goal 30 ms, counter
// "ratio" against libcurl's easy interface fetching the same page in the
// same run, goal 1.3); the head insertion on that page (goal 1 ms) and the
// excluded-portal test (goal 2 ms).

#include <benchmark/benchmark.h>

#include <curl/curl.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/constants/ConstantesEncyclopedie.h"
#include "dictionaries/window/CtrlWikipedia.h"
#include "dictionaries/window/ProtocolWikipedia.h"
#include "platform/net/CacheURL.h"
#include "platform/runloop/Boucle.h"
#include "platform/web/VueWeb.h"
#include "plugins/LecteurWiki/LecteurWiki.h"
#include "tests/platform/net/ServeurHTTPEssai.h"

namespace {

using Horloge = std::chrono::steady_clock;

// Both variables have constant initialisers, so they hold their values before any constructor runs
// and no later initialisation overwrites what ReserveServeur stores. Serveur() takes over the
// socket, while URLHTTP() and the wikipedia: addresses read the port, which brings both clients to
// the same page.
int gEcoute = -1;
int gPort = 0;

// The encyclopedia setting names the bench's server before the constants
// of its addresses are built.
__attribute__((constructor(101))) void ReserveServeur()
{
    gEcoute = essai::OuvreEcouteLocale(&gPort);
    // The last argument, 1, replaces a value already present in the environment.
    if (gEcoute >= 0) ::setenv("ELVORIN_ENCYCLOPEDIE", ("127.0.0.1:" + std::to_string(gPort)).c_str(), 1);
}

// An article of about 300 KB: paragraphs with links, as the server's pages.
std::string Article()
{
    std::string page =
        "<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"UTF-8\"/><title>Maison</title>"
        "<link rel=\"stylesheet\" href=\"/w/load.php\"/></head><body><h1>Maison</h1>";
    int i = 0;
    // The size is counted in bytes and tested before each paragraph, so the page passes 307,200
    // bytes by at most one paragraph and the closing lines. Accented letters take more than one
    // byte in UTF-8.
    while (page.size() < 300 * 1024) {
        page += "<p>La <a href=\"/wiki/Maison\">maison</a> n° " + std::to_string(i++) +
                " est une construction destinée à l’habitation, voir le <a href=\"/wiki/Portail:Architecture\">"
                "portail de l’architecture</a> et la <a href=\"#Histoire\">section Histoire</a>.</p>\n";
    }
    return page + "<h2 id=\"Histoire\">Histoire</h2></body></html>";
}

const std::string& Page()
{
    static const std::string page = Article();
    return page;
}

essai::ServeurHTTPEssai& Serveur()
{
    essai::PageEssai p;
    p.corps = Page();
    // The server is built by the first call and lives until the program ends; later calls prepare
    // a page that goes unused. The benchmarks that fetch call this before their loop, which keeps
    // the start out of the measures.
    static essai::ServeurHTTPEssai serveur({{"/wiki/Maison", p}}, 1 << 30, std::chrono::hours(1), gEcoute, gPort);
    return serveur;
}

const std::string& URLHTTP()
{
    static const std::string url = "http://127.0.0.1:" + std::to_string(gPort) + "/wiki/Maison";
    return url;
}

size_t Ajoute(char* o, size_t t, size_t n, void* s)
{
    // libcurl takes any return other than the number of bytes offered as a write error and stops
    // the transfer.
    static_cast<std::string*>(s)->append(o, t * n);
    return t * n;
}

double MsCurl(CURL* curl)
{
    std::string corps;
    // The destination is local, so it is set again for each transfer; between calls the handle
    // keeps a pointer to a string that no longer exists.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &corps);
    const auto t0 = Horloge::now();
    curl_easy_perform(curl);
    return std::chrono::duration<double, std::milli>(Horloge::now() - t0).count();
}

CURL* CurlPret()
{
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, URLHTTP().c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Ajoute);
    // The connection is closed after each transfer, so every fetch pays for a new one.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    return curl;
}

// The mean times of a run and their ratio.
void Compte(benchmark::State& etat, double total, double totalCurl)
{
    const double n = static_cast<double>(etat.iterations());
    if (n <= 0) return;
    etat.counters["ms"] = total / n;
    etat.counters["ms_curl"] = totalCurl / n;
    // Both totals cover the same iterations, so their quotient is the ratio of the means: 1000 ms
    // against 800 ms over 40 iterations gives 25, 20 and 1.25. A zero curl total gives 0 instead
    // of a division by zero.
    etat.counters["ratio"] = totalCurl > 0 ? total / totalCurl : 0;
}

void BM_PageParLeProtocoleDansUneVue(benchmark::State& etat)
{
    Serveur();
    CtrlWikipedia ctrl(nullptr);
    if (!ctrl.ALecteurWiki()) {
        etat.SkipWithError("no page builder in the plug-ins folder");
        return;
    }
    ProtocolWikipedia::registerProtocol();
    plat::web::VueWeb vue;
    // The controller is declared before the view and so destroyed after it: the pointer given to
    // the view's requests stays valid as long as the view.
    vue.MetsProprieteRequetes(ProtocolWikipedia::ctrlWikipediaKey(), &ctrl);
    const std::string url = "wikipedia:127.0.0.1:" + std::to_string(gPort) + "/wiki/Maison";
    ctrl.ChangeAdresse(UniChaine(url, UniChaine::kCodageUTF8));
    CURL* curl = CurlPret();
    double total = 0, totalCurl = 0;
    for (auto _ : etat) {
        // Emptied before the clock starts, so that a page kept from the previous iteration cannot
        // answer this one.
        plat::net::CacheURL::Partage().Vide();
        const auto t0 = Horloge::now();
        vue.ChargeURL(url);
        // The load advances on this thread's run loop, which must turn here until the view has
        // finished, for 10 s at most.
        plat::Boucle::Courante().TourneJusquaSansPilote([&] { return !vue.EstEnChargement(); },
                                                        std::chrono::seconds(10));
        total += std::chrono::duration<double, std::milli>(Horloge::now() - t0).count();
        if (!vue.DerniereErreur().domaine.empty()) {
            etat.SkipWithError(vue.DerniereErreur().message.c_str());
            // SkipWithError does not leave the loop by itself.
            break;
        }
        // Fetched in the same iteration, so that a busy machine weighs on both sides. The
        // library's own time therefore includes the curl fetch; the counters separate the two.
        totalCurl += MsCurl(curl);
    }
    curl_easy_cleanup(curl);
    Compte(etat, total, totalCurl);
}
BENCHMARK(BM_PageParLeProtocoleDansUneVue)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same fetch and build without the view, to part the protocol's cost
// from the view's reading of the page.
struct ClientBanc : plat::web::ClientSchema {
    size_t octets = 0;
    bool fini = false;
    bool echec = false;
    void Reponse(const plat::web::ReponseSchema&) override {}
    void Donnees(const char*, size_t n) override { octets += n; }
    void Fin() override { fini = true; }
    // A failure also sets fini, otherwise the wait would last its full 10 s; echec then tells the
    // two endings apart.
    void Echec(const plat::web::ErreurWeb&) override { fini = echec = true; }
};

void BM_PageParLeProtocoleSeul(benchmark::State& etat)
{
    Serveur();
    CtrlWikipedia ctrl(nullptr);
    if (!ctrl.ALecteurWiki()) {
        etat.SkipWithError("no page builder in the plug-ins folder");
        return;
    }
    const std::string url = "wikipedia:127.0.0.1:" + std::to_string(gPort) + "/wiki/Maison";
    ctrl.ChangeAdresse(UniChaine(url, UniChaine::kCodageUTF8));
    plat::web::RequeteSchema requete;
    requete.url = url;
    setCtrlWikipedia(requete, &ctrl);
    CURL* curl = CurlPret();
    double total = 0, totalCurl = 0;
    for (auto _ : etat) {
        plat::net::CacheURL::Partage().Vide();
        // A new client each time starts with fini false, without which the wait would end at once.
        // Declared before the protocol, it also outlives it.
        ClientBanc client;
        const auto t0 = Horloge::now();
        ProtocolWikipedia protocole(requete, client);
        protocole.startLoading();
        plat::Boucle::Courante().TourneJusquaSansPilote([&] { return client.fini; }, std::chrono::seconds(10));
        total += std::chrono::duration<double, std::milli>(Horloge::now() - t0).count();
        if (client.echec) {
            etat.SkipWithError("the load failed");
            break;
        }
        totalCurl += MsCurl(curl);
    }
    curl_easy_cleanup(curl);
    Compte(etat, total, totalCurl);
}
BENCHMARK(BM_PageParLeProtocoleSeul)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CurlEasySeul(benchmark::State& etat)
{
    Serveur();
    CURL* curl = CurlPret();
    for (auto _ : etat) benchmark::DoNotOptimize(MsCurl(curl));
    curl_easy_cleanup(curl);
}
BENCHMARK(BM_CurlEasySeul)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_InsereDansEntete(benchmark::State& etat)
{
    // Loaded once before the loop, so the measure covers the insertion alone.
    lecteurwiki::ChargeRessources(ELVORIN_RESSOURCES_LECTEUR_WIKI);
    std::string resultat;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(lecteurwiki::InsereDansEntete(Page(), URLHTTP(), resultat));
        benchmark::DoNotOptimize(resultat.data());
    }
}
BENCHMARK(BM_InsereDansEntete)->Unit(benchmark::kMicrosecond);

void BM_EstPageExclue(benchmark::State& etat)
{
    for (auto _ : etat) benchmark::DoNotOptimize(lecteurwiki::EstPageExclue(Page()));
}
BENCHMARK(BM_EstPageExclue)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
