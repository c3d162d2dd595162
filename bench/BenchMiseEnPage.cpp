// The layout program's agent: a flat position found in its piece over
// 1,000 pieces (counter "ns", goal 5 µs), against a binary search over the
// same pieces' starts in the same run (counter "ratio"); and the building
// of the flat text of a document of 200 stories, one frame each on its own
// page, from the fake page-layout program in another process (counter
// "mediane_ms", goal 100 ms), the events it sends counted ("evenements")
// and printed, against as many bare round trips to the same process
// (counter "ratio").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "connectors/core/UtilAE.h"
#include "connectors/publishing/StoryInDesign.h"
#include "connectors/publishing/TexteurInDesign.h"
#include "platform/appleevents/EnvoiAE.h"
#include "tests/hotes/LanceHote.h"

namespace {

using Horloge = std::chrono::steady_clock;

// Takes a copy because nth_element reorders what it works on. For an even count it gives the upper
// of the two middle values: with 20 durations, index 10, the eleventh smallest. An empty list
// gives 0.
double Mediane(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// 1,000 pieces of 1 to 200 units.
struct Pieces {
    Pieces()
    {
        // The fixed seed gives the same lengths and positions on every run, so results can be
        // compared from one run to the next.
        std::mt19937 hasard(315);
        std::int32_t s = 0;
        for (int i = 0; i < 1000; ++i) {
            auto p = std::make_unique<StoryInDesign>();
            p->maLongueur = static_cast<std::int32_t>(hasard() % 200 + 1);
            // Each start is the sum of the lengths before it: lengths 5, 7 and 3 give starts 0, 5
            // and 12, and fin 15. The starts therefore rise strictly, as the binary search
            // requires.
            debuts.push_back(s);
            s += p->maLongueur;
            // The agent gets a bare pointer; ownership stays with pieces.
            agent.mesElements.push_back(p.get());
            pieces.push_back(std::move(p));
        }
        fin = s;
        // Positions are drawn from 0 to s - 1, so each falls inside a piece. The count is a power
        // of two so that the loops can wrap their index with a mask.
        for (int i = 0; i < 4096; ++i)
            positions.push_back(static_cast<std::int32_t>(hasard() % static_cast<unsigned>(s)));
    }
    // The vector pieces is destroyed before agent, which is declared first. Clearing the list here
    // keeps the agent from being left with pointers to freed pieces.
    ~Pieces() { agent.mesElements.clear(); }
    TexteurInDesign agent;
    std::vector<std::unique_ptr<StoryInDesign>> pieces;
    std::vector<std::int32_t> debuts, positions;
    std::int32_t fin = 0;
};

// Built on the first call, before either loop starts its clock, then shared, so both searches work
// on the same pieces and positions.
Pieces& LesPieces()
{
    static Pieces p;
    return p;
}

// Time per search left by the binary search for the agent's benchmark, which is registered after
// it. It stays 0 if the peer has not run, and the ratio is then left out.
double gRechercheNs = 0;

void BM_RechercheDichotomique(benchmark::State& etat)
{
    Pieces& p = LesPieces();
    std::size_t i = 0;
    const auto debut = Horloge::now();
    for (auto _ : etat) {
        const std::int32_t pos = p.positions[i++ & 4095];
        // Finds the first start beyond pos, so the piece holding pos is the one just before it.
        // With starts 0, 5 and 12, position 5 gives the iterator to 12, hence the second piece.
        auto it = std::upper_bound(p.debuts.begin(), p.debuts.end(), pos);
        benchmark::DoNotOptimize(it);
    }
    // The mean is taken by hand because the other benchmark needs it as a number; the maximum with
    // 1 guards against dividing by zero.
    gRechercheNs = std::chrono::duration<double, std::nano>(Horloge::now() - debut).count() /
                   static_cast<double>(std::max<benchmark::IterationCount>(etat.iterations(), 1));
    // The rate is iterations over time; inverting it gives the time per search.
    etat.counters["ns"] = benchmark::Counter(static_cast<double>(etat.iterations()),
                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RechercheDichotomique);

// Goes through the positions in the same order as the binary search, so the ratio compares equal
// work.
void BM_PositionVersPiece(benchmark::State& etat)
{
    Pieces& p = LesPieces();
    std::size_t i = 0;
    const auto t0 = Horloge::now();
    for (auto _ : etat) {
        std::int32_t debut = 0;
        benchmark::DoNotOptimize(p.agent.TrouveElement(p.positions[i++ & 4095], debut));
        benchmark::DoNotOptimize(debut);
    }
    const double ns = std::chrono::duration<double, std::nano>(Horloge::now() - t0).count() /
                      static_cast<double>(std::max<benchmark::IterationCount>(etat.iterations(), 1));
    if (gRechercheNs > 0) etat.counters["ratio"] = ns / gRechercheNs;
    etat.counters["ns"] = benchmark::Counter(static_cast<double>(etat.iterations()),
                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PositionVersPiece);

// The fake with a document of 200 stories.
struct Fausse {
    // Starts the fake program, then describes its whole document in one event. Waiting for the
    // reply keeps the first measurement from starting before the fake has answered.
    Fausse() : hote(ELVORIN_MISE_EN_PAGE)
    {
        psn = plat::ProcessSerialNumber{0, static_cast<uint32_t>(hote.Pid())};
        UtilAE::CreeAdresseClient(psn, cible);
        AEDesc document;
        // The empty descriptor is the container: the document is named from the application
        // itself.
        UtilAE::CreeSpecNom(plat::CodeQuatreCar("docu"), "Revue", AEDesc(), document);
        AEDesc stories = AEDesc::Liste(), pages = AEDesc::Liste();
        for (int i = 1; i <= 200; ++i) {
            AEDesc s = AEDesc::Enregistrement();
            s.MetsParametre(plat::CodeQuatreCar("pcnt"),
                            AEDesc::Texte(plat::typeUTF8Text, "Histoire " + std::to_string(i) + " : le chat dort. "));
            s.MetsParametre(plat::CodeQuatreCar("ID  "), AEDesc::Entier32(1000 + i));
            // Index 0 adds at the end of the list, so the stories keep the order of the loop.
            stories.MetsItem(0, s);
            AEDesc article;
            // The frame refers to its story by its index in the document, counted from 1, and not
            // by the identifier, which runs from 1001 to 1200.
            UtilAE::CreeSpecIndex(i, plat::CodeQuatreCar("cflo"), document, article);
            AEDesc cadre = AEDesc::Enregistrement();
            cadre.MetsParametre(plat::CodeQuatreCar("strp"), article);
            AEDesc cadres = AEDesc::Liste();
            cadres.MetsItem(0, cadre);
            AEDesc page = AEDesc::Enregistrement();
            page.MetsParametre(plat::CodeQuatreCar("txtf"), cadres);
            pages.MetsItem(0, page);
        }
        AEDesc doc = AEDesc::Enregistrement();
        doc.MetsParametre(plat::CodeQuatreCar("pnam"), AEDesc::Texte(plat::typeUTF8Text, "Revue"));
        doc.MetsParametre(plat::CodeQuatreCar("cflo"), stories);
        doc.MetsParametre(plat::CodeQuatreCar("page"), pages);
        AEDesc docs = AEDesc::Liste();
        docs.MetsItem(0, doc);
        AEDesc app = AEDesc::Enregistrement();
        app.MetsParametre(plat::CodeQuatreCar("vers"), AEDesc::Texte(plat::typeUTF8Text, "7.0"));
        app.MetsParametre(plat::CodeQuatreCar("docu"), docs);
        AppleEvent e = Test("etat");
        e.MetsParametre(plat::keyDirectObject, app);
        AppleEvent r;
        plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600);
    }
    AppleEvent Test(const char* id) const
    {
        return AEDesc::Evenement(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar(id), cible);
    }
    // Asks the fake for its event count. The request is an event too, which callers must allow
    // for. A reply without a direct object gives -1.
    long Compte() const
    {
        AppleEvent r;
        plat::EnvoiAE::Envoie(Test("cpte"), &r, plat::kAEWaitReply | plat::kAENeverInteract, 600);
        const AEDesc* d = r.Parametre(plat::keyDirectObject);
        return d != nullptr ? UtilAE::LisEntierDesc(*d) : -1;
    }
    essai::HoteLance hote;
    plat::ProcessSerialNumber psn{};
    AEDesc cible;
};

// The services folder is prepared before the static object launches the process. Both benchmarks
// then talk to that same process.
Fausse& LaFausse()
{
    essai::PrepareDossierServices();
    static Fausse f;
    return f;
}

// Median round trip, kept for the ratio of the building benchmark registered below; 0 means that
// it was not measured.
double gAllerRetourMs = 0;

// The peer: one test event to the same process, answered at once.
void BM_AllerRetourNu(benchmark::State& etat)
{
    Fausse& f = LaFausse();
    // Built once outside the loop, so that only the sending and the wait for the reply are timed.
    const AppleEvent e = f.Test("cpte");
    std::vector<double> durees;
    for (auto _ : etat) {
        AppleEvent reponse;
        const auto debut = Horloge::now();
        plat::EnvoiAE::Envoie(e, &reponse, plat::kAEWaitReply | plat::kAENeverInteract, 600);
        durees.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
    }
    gAllerRetourMs = Mediane(durees);
    etat.counters["mediane_ms"] = gAllerRetourMs;
}
BENCHMARK(BM_AllerRetourNu)->Unit(benchmark::kMicrosecond);

void BM_ConstruisListeElements200(benchmark::State& etat)
{
    Fausse& f = LaFausse();
    TexteurInDesign agent;
    // The agent is attached to the process and its document before the loop, so the events this
    // takes are not counted.
    agent.Initialise(f.psn, "Revue");
    agent.DesigneDocument();
    std::vector<double> durees;
    long evenements = 0;
    for (auto _ : etat) {
        // Both count requests fall outside the interval measured by hand, so "mediane_ms" leaves
        // them out, whereas the library's own time for the loop includes them.
        const long avant = f.Compte();
        const auto debut = Horloge::now();
        agent.ConstruisListeElements();
        durees.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
        // One of the two count requests always falls within the difference and is taken off:
        // counts of 10 and then 16 mean 5 events sent by the building. The value of the last
        // iteration is the one reported.
        evenements = f.Compte() - avant - 1;
    }
    const double m = Mediane(durees);
    etat.counters["mediane_ms"] = m;
    etat.counters["evenements"] = static_cast<double>(evenements);
    etat.counters["pieces"] = static_cast<double>(agent.mesElements.size());
    // Compares the building with the same number of bare round trips. For example, 30 ms for 400
    // events at 0.05 ms each gives 30 / 20 = 1.5. Both divisors must be positive.
    if (gAllerRetourMs > 0 && evenements > 0)
        etat.counters["ratio"] = m / (gAllerRetourMs * static_cast<double>(evenements));
    std::printf("ConstruisListeElements, 200 stories: %ld events, median %.2f ms\n", evenements, m);
}
// The number of iterations is fixed, so the median rests on 20 buildings.
BENCHMARK(BM_ConstruisListeElements200)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
