// The later word-processor agent's map. A copy position to its host
// position over a map of 1,000 segments (goal 20 µs), against one plain
// pass summing the same lengths in the same run (counter "ratio"). The
// map of a document of 200 sections, 100 footnotes and 50 text frames
// built from the fake word processor in another process (goal 200 ms
// median), the events it sends counted ("evenements"), against the bare
// round trip of one test event to the same process. And the
// synchronisation of that document with a deleted text in every other
// section followed by the reading of its whole copy, as a corrector's pass
// reads it, revisions handled (every segment read once at the
// synchronisation and kept) against the same pass without (counter
// "ratio_revisions"; no goal).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/wordproc/TexteurWordCtrl.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "tests/hotes/LanceHote.h"

namespace {

using Horloge = std::chrono::steady_clock;

double Mediane(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// A map of 1,000 segments: main-text stretches of 40 characters with a
// frame of 10 after every fourth.
void Remplis(TexteurWordCtrl& a)
{
    int32_t hote = 0;
    for (int i = 0; i < 1000; ++i) {
        ZoneWord& z = a.monPoolSegments.emplace_back();
        if (i % 5 == 4) {
            z.type = 5;
            z.debut = z.fin = hote;
            z.debut2 = 0;
            z.fin2 = z.longueur = 10;
        } else {
            z.type = 1;
            z.debut = hote;
            z.fin = hote + 40;
            z.longueur = 40;
            hote += 40;
        }
    }
    a.maFinDocument = a.DonneLongueurCarte();
}

double gSomme = 0;

void BM_SommeDesLongueurs(benchmark::State& etat)
{
    std::vector<int32_t> longueurs;
    for (int i = 0; i < 1000; ++i) longueurs.push_back(i % 5 == 4 ? 10 : 40);
    int32_t p = 0;
    for (auto _ : etat) {
        int32_t s = 0;
        for (int32_t l : longueurs) {
            if (s + l > p) break;
            s += l;
        }
        benchmark::DoNotOptimize(s);
        p = (p + 7919) % 42000;
    }
    gSomme = 1;
}
BENCHMARK(BM_SommeDesLongueurs);

void BM_PositionLocaleVersHote(benchmark::State& etat)
{
    TexteurWordCtrl a(std::string("/nulle-part"));
    Remplis(a);
    int32_t p = 0;
    for (auto _ : etat) {
        int32_t s = 0;
        const SegmentCarte* z = a.SegmentDe(p, p + 1, s);
        int32_t hote = z == nullptr ? -1 : (z->type == 1 ? z->debut : z->debut2) + (p - s);
        benchmark::DoNotOptimize(hote);
        p = (p + 7919) % a.maFinDocument;
    }
}
BENCHMARK(BM_PositionLocaleVersHote);

struct Fausse {
    Fausse() : hote(ELVORIN_TRAITEMENT_TEXTE)
    {
        UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, static_cast<uint32_t>(hote.Pid())}, cible);
        UtilAE::sDelaiMaxAE = 400;
    }
    AEDesc Essai(const char* id, std::initializer_list<std::pair<const char*, AEDesc>> parametres = {})
    {
        StAppleEvent ae(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar(id), cible);
        for (const auto& [cle, valeur] : parametres) ae.AjouteParametre(plat::CodeQuatreCar(cle), valeur);
        UtilAE::EnvoieSurFil(ae.mEvenement, ae.mReponse, 400);
        return ae.mReponse;
    }
    static AEDesc Texte(const std::u16string& t) { return AEDesc(plat::typeUnicodeText, t.data(), t.size() * 2); }
    long Compte(const char* classe, const char* id)
    {
        AEDesc r = Essai("cpte", {{"evcl", AEDesc::Code(plat::typeType, plat::CodeQuatreCar(classe))},
                                  {"evid", AEDesc::Code(plat::typeType, plat::CodeQuatreCar(id))}});
        return UtilAE::LisEntierDesc(*r.Parametre(plat::keyDirectObject));
    }
    long Evenements()
    {
        long n = 0;
        for (auto [c, i] : {std::pair{"core", "getd"},
                            {"core", "cnte"},
                            {"core", "slct"},
                            {"core", "setd"},
                            {"sWRD", "1430"},
                            {"sTXT", "wSrn"},
                            {"sTXT", "wMeR"}})
            n += Compte(c, i);
        return n;
    }
    essai::HoteLance hote;
    AEDesc cible;
};

// 200 sections of 100 characters, a footnote at every other one and a
// frame at every fourth; with `revisions`, a deleted text of 6
// characters in every other section.
void PrepareDocument(Fausse& f, bool revisions)
{
    std::u16string texte;
    for (int i = 0; i < 200; ++i) texte += std::u16string(99, u'a') + u'\r';
    f.Essai("docu", {{"pnam", Fausse::Texte(u"Carnet")}, {"text", Fausse::Texte(texte)}});
    for (int i = 1; i < 200; ++i) f.Essai("sect", {{"posi", AEDesc::Entier32(100 * i)}});
    for (int i = 0; i < 100; ++i)
        f.Essai("note", {{"posi", AEDesc::Entier32(200 * i + 50)}, {"text", Fausse::Texte(u"Une note.")}});
    for (int i = 0; i < 50; ++i)
        f.Essai("cadr", {{"pnam", Fausse::Texte(u"Cadre " + std::u16string(1, char16_t(u'A' + i % 26)) +
                                                std::u16string(1, char16_t(u'a' + i / 26)))},
                         {"posi", AEDesc::Entier32(400 * i + 20)},
                         {"text", Fausse::Texte(u"Le texte du cadre.")}});
    f.Essai("vers", {{"valu", Fausse::Texte(u"14.0")}});
    for (int i = 0; revisions && i < 100; ++i)
        f.Essai("elem", {{"kocl", AEDesc::Code(plat::typeType, plat::CodeQuatreCar("w219"))},
                         {"debu", AEDesc::Entier32(200 * i + 10)},
                         {"fin ", AEDesc::Entier32(200 * i + 16)},
                         {"type", AEDesc::Entier32(2)}});
}

void Attache(TexteurWordCtrl& agent, Fausse& f)
{
    const char16_t nom[] = u"Carnet";
    agent.AttacheConnexion(plat::ProcessSerialNumber{0, static_cast<uint32_t>(f.hote.Pid())},
                           UniChaine(reinterpret_cast<const UniChar*>(nom), 6));
    agent.InitPourCorrecteur();
}

void BM_ConstruisCarte(benchmark::State& etat)
{
    essai::PrepareDossierServices();
    Fausse f;
    PrepareDocument(f, false);
    TexteurWordCtrl agent(std::string("/nulle-part"));
    Attache(agent, f);
    // The round trip of one test event, the peer.
    std::vector<double> allers;
    for (int i = 0; i < 50; ++i) {
        const auto d = Horloge::now();
        f.Essai("sele");
        allers.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - d).count());
    }
    std::vector<double> durees;
    long evenements = 0;
    for (auto _ : etat) {
        const long avant = f.Evenements();
        const auto debut = Horloge::now();
        agent.ConstruisCarte();
        durees.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
        evenements = f.Evenements() - avant;
        if (agent.DonneCarte().size() != 200 + 50 + 50) {
            etat.SkipWithError("the map does not have its segments");
            break;
        }
    }
    const double m = Mediane(durees);
    etat.counters["mediane_ms"] = m;
    etat.counters["evenements"] = static_cast<double>(evenements);
    const double a = Mediane(allers);
    if (a > 0) etat.counters["ratio"] = m * 1000.0 / a;
}
BENCHMARK(BM_ConstruisCarte)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SynchroniseAvecRevisions(benchmark::State& etat)
{
    essai::PrepareDossierServices();
    const std::string dossier =
        (std::filesystem::temp_directory_path() / ("bench-revisions-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dossier);
    {
        plat::DomainePreferences domaine(kIdentifiantApplication, dossier);
        domaine.Mets("contournement",
                     plat::ValeurPref::DeDictionnaire({{"traiteRevisionsDsWord2008", plat::ValeurPref::Entier(1)}}));
        domaine.Synchronise();
    }
    Fausse f;
    PrepareDocument(f, true);
    TexteurWordCtrl sans(std::string("/nulle-part")), avec(dossier);
    Attache(sans, f);
    Attache(avec, f);
    std::vector<double> durees, pairs;
    long evenements = 0;
    for (auto _ : etat) {
        UniChaine lu;
        sans.Suspends();
        auto debut = Horloge::now();
        sans.SynchronisePositions();
        sans.DonneTexteSelectionnay(0, sans.maFinDocument, lu);
        pairs.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
        avec.Suspends();
        const long avant = f.Evenements();
        debut = Horloge::now();
        avec.SynchronisePositions();
        avec.DonneTexteSelectionnay(0, avec.maFinDocument, lu);
        durees.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
        evenements = f.Evenements() - avant;
        // Every other section's deleted text out of the copy.
        if (avec.maFinDocument != sans.maFinDocument - 600) {
            etat.SkipWithError("the deleted texts are not out of the copy");
            break;
        }
    }
    const double m = Mediane(durees), p = Mediane(pairs);
    etat.counters["mediane_ms"] = m;
    etat.counters["mediane_sans_ms"] = p;
    etat.counters["evenements"] = static_cast<double>(evenements);
    if (p > 0) etat.counters["ratio_revisions"] = m / p;
    std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_SynchroniseAvecRevisions)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
