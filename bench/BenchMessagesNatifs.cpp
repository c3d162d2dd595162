// The browser's messages: one native message of 1 MiB of JSON text (the
// script's synchronisation, a French text with quotes, backslashes and line
// ends to escape) cut out of the stream and read to a value, against
// CPython's json.loads on the same JSON bytes in the same run (python3,
// through pair_json.py beside this file; goal: at most 3 ms, and at most
// 1.5 times the peer's median); and the same message written.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "hostplugins/navigateur/MessagesNatifs.h"
#include "platform/foundation/JSON.h"

namespace {

using navigateur::MessagesNatifs;
using plat::ValeurPref;

// The synchronisation message whose JSON text is about 1 MiB.
const ValeurPref& Message()
{
    static const ValeurPref message = [] {
        const std::string phrase =
            "Il écrit son 19ème carnet « de voyage » — \"cité\" plus haut\\ailleurs ; l'été dernier, à Noël…\n";
        std::string texte;
        while (texte.size() < (1u << 20) - 4096) texte += phrase;
        ValeurPref m;
        m.Ajoute("fonction", ValeurPref::Chaine("ReponseSynchronisePositions_c"));
        m.Ajoute("arguments", ValeurPref::DeTableau({ValeurPref::Chaine(texte), ValeurPref::Chaine(""),
                                                     ValeurPref::Entier(0), ValeurPref::Entier(0),
                                                     ValeurPref::Entier(static_cast<std::int64_t>(texte.size()))}));
        return m;
    }();
    return message;
}

const std::string& TexteJSON()
{
    static const std::string texte = plat::JSON::Ecris(Message()).value_or("");
    return texte;
}

void BM_LisMessage1Mio(benchmark::State& etat)
{
    const std::string trame = MessagesNatifs::Trame(TexteJSON());
    std::size_t recus = 0;
    MessagesNatifs::Decoupeur decoupeur([&](const ValeurPref& m) { recus += m.EstDictionnaire() ? 1 : 0; });
    for (auto _ : etat) decoupeur.Ajoute(trame);
    if (recus != static_cast<std::size_t>(etat.iterations())) etat.SkipWithError("a message was not read");
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * trame.size()));
    etat.counters["octets"] = static_cast<double>(TexteJSON().size());
}
BENCHMARK(BM_LisMessage1Mio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_CPythonJsonLoads1Mio(benchmark::State& etat)
{
    const std::string chemin = "/tmp/elvorin-bench-json-" + std::to_string(::getpid()) + ".json";
    {
        std::ofstream f(chemin, std::ios::binary);
        f << TexteJSON();
    }
    const std::string commande = "/usr/bin/python3 " ELVORIN_SOURCE_BANC "/pair_json.py " + chemin + " 200";
    for (auto _ : etat) {
        double secondes = -1;
        FILE* p = ::popen(commande.c_str(), "r");
        char ligne[128] = {};
        if (p != nullptr && std::fgets(ligne, sizeof ligne, p) != nullptr)
            std::sscanf(ligne, "secondes %lf", &secondes);
        if (p == nullptr || ::pclose(p) != 0 || secondes <= 0) {
            etat.SkipWithError("python3 did not run");
            break;
        }
        etat.SetIterationTime(secondes);
    }
    std::remove(chemin.c_str());
}
BENCHMARK(BM_CPythonJsonLoads1Mio)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EcritMessage1Mio(benchmark::State& etat)
{
    for (auto _ : etat) benchmark::DoNotOptimize(plat::JSON::Ecris(Message()));
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * TexteJSON().size()));
}
BENCHMARK(BM_EcritMessage1Mio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
