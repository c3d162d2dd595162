// What the connectors share with the application: a tool request to the
// running application, its process walk included (this machine's process
// table walked with the application's test on every process, this process
// standing for the application), beside the bare send of the same event to
// this process in the same run (goal: 2 ms at most); the header filter of a
// mail's quoted text on a 100 KB message (goal: 1 ms) beside one search of
// the same text for a line end followed by "From:".

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "connectors/core/RoutinesConnexionElvorin.h"
#include "connectors/core/UtilAE.h"
#include "hostplugins/courriel/ImplInterfaceCourrielleur.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"

namespace {

namespace rce = RoutinesConnexionElvorin;

void Installe()
{
    static bool fait = false;
    if (fait) return;
    fait = true;
    plat::TableGestionnairesAE::Installe(rce::kClasseRequete, rce::kIdRequeteOutil,
                                         [](const AEDesc&, AEDesc&) { return plat::noErr; });
    // The application's own walk of the process table, this process
    // standing for the application found at its end.
    rce::Acces().trouveProcessus = [](const std::function<bool(const plat::DescriptionProcessus&)>& test,
                                      plat::ProcessSerialNumber& psn) {
        rce::AccesApplicationElvorin::TrouveProcessusDePaquet(test, psn);
        psn = {0, static_cast<std::uint32_t>(getpid())};
        return true;
    };
}

void BM_LanceOutil(benchmark::State& etat)
{
    Installe();
    for (auto _ : etat) benchmark::DoNotOptimize(rce::LanceOutil("Lettre à Paul", 400, "Synonymes", "Texteur"));
}
BENCHMARK(BM_LanceOutil)->Unit(benchmark::kMicrosecond);

void BM_EnvoiAENu(benchmark::State& etat)
{
    Installe();
    AEDesc cible;
    UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, static_cast<std::uint32_t>(getpid())}, cible);
    AppleEvent e = AEDesc::Evenement(rce::kClasseRequete, rce::kIdRequeteOutil, cible, -1, 0);
    AEDesc d;
    UtilAE::CreeDescEnum(plat::CodeQuatreCar("ODic"), d);
    e.MetsParametre(plat::keyDirectObject, d);
    UtilAE::CreeDescTexte("Texteur", d);
    e.MetsParametre(plat::CodeQuatreCar("txtr"), d);
    for (auto _ : etat)
        benchmark::DoNotOptimize(plat::EnvoiAE::Envoie(e, nullptr, plat::kAENoReply | plat::kAENeverInteract, 400));
}
BENCHMARK(BM_EnvoiAENu)->Unit(benchmark::kMicrosecond);

class CourrielBanc : public ImplInterfaceCourrielleur {
public:
    CourrielBanc() : InterfaceCourrielleur("banc"), ImplInterfaceCourrielleur("banc") {}
    int DonneNombrePiecesJointes() const override { return 0; }
    UniChaine DonneTexteDuCourriel() const override { return UniChaine(); }
    void InitialiseInterfaceCourriel() override {}
};

// About 100 KB of UTF-16: a reply over a quoted message whose header comes
// at the end.
const std::u16string& Message()
{
    static const std::u16string m = [] {
        std::u16string t;
        while (t.size() * 2 < 100 * 1024)
            t += u"Bonjour Paul, la réunion est reportée à jeudi matin ; je t'envoie l'ordre du jour.\n";
        t += u"From: Paul <paul@exemple.org>\nTo: moi@exemple.org\nSent: mercredi\nSubject: Réunion\nLe texte cité.";
        return t;
    }();
    return m;
}

void BM_FiltreTexteEntete(benchmark::State& etat)
{
    CourrielBanc c;
    const UniChaine source(Message().data(), static_cast<int>(Message().size()));
    for (auto _ : etat) {
        UniChaine t = source;
        c.FiltreTexteEntete(t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_FiltreTexteEntete)->Unit(benchmark::kMicrosecond);

void BM_RechercheSeule(benchmark::State& etat)
{
    const std::u16string_view v = Message();
    for (auto _ : etat) benchmark::DoNotOptimize(v.find(u"\nFrom:"));
}
BENCHMARK(BM_RechercheSeule)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
