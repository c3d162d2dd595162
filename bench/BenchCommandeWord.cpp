// The word processor's command call awaited: ten 32-bit arguments sent to
// the fake word processor in another process and read back (counter
// "mediane_us", goal 1 ms median), against the bare round trip of one test
// event to the same process in the same run (counter "ratio"). Also the
// later agent's checks before a corrector request on the same fake (goal
// 5 ms median), against the same round trip.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/wordproc/CommandeWord.h"
#include "connectors/wordproc/TexteurWordCtrl.h"
#include "platform/appleevents/EnvoiAE.h"
#include "tests/hotes/LanceHote.h"

namespace {

using Horloge = std::chrono::steady_clock;

struct Fausse {
    Fausse() : hote(ELVORIN_TRAITEMENT_TEXTE)
    {
        UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, static_cast<uint32_t>(hote.Pid())}, cible);
    }
    essai::HoteLance hote;
    AEDesc cible;
};

Fausse& LaFausse()
{
    essai::PrepareDossierServices();
    static Fausse f;
    return f;
}

double Mediane(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double gAllerRetourNu = 0;

// The peer: one test event to the same process, answered at once.
void BM_AllerRetourNu(benchmark::State& etat)
{
    Fausse& f = LaFausse();
    AppleEvent e = AEDesc::Evenement(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar("sele"), f.cible);
    std::vector<double> durees;
    for (auto _ : etat) {
        AppleEvent reponse;
        const auto debut = Horloge::now();
        OSErr err = plat::EnvoiAE::Envoie(e, &reponse, plat::kAEWaitReply | plat::kAENeverInteract, 600);
        durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - debut).count());
        if (err != plat::noErr) {
            etat.SkipWithError("the fake did not answer");
            break;
        }
    }
    gAllerRetourNu = Mediane(durees);
    etat.counters["mediane_us"] = gAllerRetourNu;
}
BENCHMARK(BM_AllerRetourNu)->Unit(benchmark::kMicrosecond);

void BM_CommandeDixArguments(benchmark::State& etat)
{
    // The call finds the fake by its signature.
    LaFausse();
    std::vector<double> durees;
    for (auto _ : etat) {
        AppelWord bloc;
        const auto debut = Horloge::now();
        int16_t r = AppelleCommandeWord(true, bloc, 665, kResultatAucun, nullptr, 0, "llllllllll", 1, 2, 3, 4, 5, 6, 7,
                                        8, 9, 10);
        durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - debut).count());
        if (r != 0) {
            etat.SkipWithError("the command call failed");
            break;
        }
    }
    const double m = Mediane(durees);
    etat.counters["mediane_us"] = m;
    if (gAllerRetourNu > 0) etat.counters["ratio"] = m / gAllerRetourNu;
}
BENCHMARK(BM_CommandeDixArguments)->Unit(benchmark::kMicrosecond);

void BM_VerifiePourCorrection(benchmark::State& etat)
{
    Fausse& f = LaFausse();
    TexteurWordCtrl agent(std::string("/nulle-part"));
    const char16_t nom[] = u"Brouillon";
    agent.AttacheConnexion(plat::ProcessSerialNumber{0, static_cast<uint32_t>(f.hote.Pid())},
                           UniChaine(reinterpret_cast<const UniChar*>(nom), 9));
    std::vector<double> durees;
    for (auto _ : etat) {
        const auto debut = Horloge::now();
        const bool ok = agent.VerifiePourCorrection(true);
        durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - debut).count());
        if (!ok) {
            etat.SkipWithError("the checks refused the fake's document");
            break;
        }
    }
    const double m = Mediane(durees);
    etat.counters["mediane_us"] = m;
    if (gAllerRetourNu > 0) etat.counters["ratio"] = m / gAllerRetourNu;
}
BENCHMARK(BM_VerifiePourCorrection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
