// The module's host through the text relay: 32,700 characters read by the
// plug-in agent from the text view of `hote-cocoa` (served by the module's
// text-view adapter under its connection name; counter "mediane_ms", goal
// 5 ms), beside the same read from the fake text host `hote-texte` (an
// in-memory host behind the same server) in the same run ("ratio").

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "connectors/core/TexteurPlugin.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/runloop/Boucle.h"
#include "tests/hotes/LanceHote.h"

namespace {

using Horloge = std::chrono::steady_clock;
using plat::ValeurIPC;

double Mediane(std::vector<double> d)
{
    if (d.empty()) return 0;
    std::sort(d.begin(), d.end());
    return d[d.size() / 2];
}

// 32,700 characters (UTF-16 units) of French text with accents, as a file.
std::string FichierTexte()
{
    const std::string phrase = "Hier soir, Paul est arrivé à la gare vers 22 h avec son 19e carnet. ";
    std::string t;
    std::size_t unites = 0;
    while (unites < 32700) {
        for (unsigned char c : phrase) {
            if (unites == 32700) break;
            t += static_cast<char>(c);
            if ((c & 0xC0) != 0x80) ++unites;
        }
    }
    const std::string chemin = "/tmp/elvorin-banc-hote-cocoa-" + std::to_string(::getpid()) + ".txt";
    std::ofstream(chemin, std::ios::binary) << t;
    return chemin;
}

ValeurIPC Dis(const std::string& service, const std::string& selecteur)
{
    auto c = plat::ConnexionIPC::Connecte(service);
    std::vector<ValeurIPC> a;
    ValeurIPC r;
    if (c) c->Appelle(selecteur, a, &r, nullptr, &plat::Boucle::Courante());
    return r;
}

// One read of the whole text through the agent, timed; false when it was
// not read whole.
bool Lis(TexteurPlugin& agent, std::vector<double>& durees)
{
    UniChaine t;
    const auto debut = Horloge::now();
    agent.DonneTexteIntervalle(0, 32700, t, false);
    durees.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
    return t.Longueur() == 32700 && !agent.ConnexionPerdue();
}

void BM_Lecture32700CaracteresDuModule(benchmark::State& etat)
{
    const std::string fichier = FichierTexte();
    const std::string controle = "banc-hote-cocoa-" + std::to_string(::getpid());
    const std::string idTexte = "banc-hote-texte-" + std::to_string(::getpid()) + "-texte-de-l-hote-de-texte-du-banc";
    essai::HoteLance cocoa(ELVORIN_HOTE_COCOA, {"--texte", fichier, "--controle", controle});
    essai::HoteLance texte(ELVORIN_HOTE_TEXTE, {"--id", idTexte, "--texte", fichier});
    // The module serves the view once a menu was examined.
    Dis(controle, "essaiMenu");
    const std::string nom = Dis(controle, "essaiNomConnexion").EnUtf8();
    TexteurPlugin module;
    module.MetsIdentConnexion(nom.c_str());
    TexteurPlugin faux;
    faux.MetsIdentConnexion(idTexte.c_str());
    if (!module.InitPourCorrecteur() || !faux.InitPourCorrecteur()) {
        etat.SkipWithError("a host cannot be reached");
        std::remove(fichier.c_str());
        return;
    }
    std::vector<double> parModule, parFaux;
    for (auto _ : etat) {
        if (!Lis(module, parModule) || !Lis(faux, parFaux)) {
            etat.SkipWithError("the text was not read whole");
            break;
        }
    }
    std::remove(fichier.c_str());
    etat.counters["mediane_ms"] = Mediane(parModule);
    etat.counters["hote_texte_ms"] = Mediane(parFaux);
    etat.counters["ratio"] = Mediane(parFaux) > 0 ? Mediane(parModule) / Mediane(parFaux) : 0;
}
BENCHMARK(BM_Lecture32700CaracteresDuModule)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
