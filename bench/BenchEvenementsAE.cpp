// Speed of the services between processes and of the event toolkit, against
// the fake scriptable host (tests/hotes/hote-scriptable) in another process:
//
//   BM_AppelTypeEntreProcessus  a typed call round trip ("somme", two 32-bit
//                               integers): median and 99th percentile;
//                               goal: median at most 100 us.
//   BM_GetdTexte1000            core getd of a 1,000-character text (UTF-16)
//                               through the toolkit; goal: median at most
//                               300 us.
//   BM_AplatitListe10000Long    flattening a list of 10,000 'long' and
//                               reading it back; goal: at most 2 ms.
//
// Each also measures, in the same run and on the same input, a peer: the
// round trip of the same number of bytes through a bare Unix-domain socket
// to a child process that echoes them (for the first two), and the copy of
// the 10,000 integers into bytes and back by a plain loop (for the third);
// "ratio" is ours over the peer's median.
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

#include "bench/MesuresAllerRetour.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/AplatissementAE.h"
#include "platform/ipc/ConnexionIPC.h"
#include "tests/hotes/LanceHote.h"

using namespace plat;
using Horloge = std::chrono::steady_clock;

namespace {

using mesures::Compteurs;
using mesures::Microsecondes;
using mesures::Quantile;

std::string CheminHote()
{
    std::filesystem::path moi = std::filesystem::read_symlink("/proc/self/exe");
    return (moi.parent_path().parent_path() / "tests/hotes/hote-scriptable/HoteScriptable.app/Contents/MacOS" /
            "hote-scriptable")
        .string();
}

essai::HoteLance& Hote()
{
    static essai::HoteLance hote(CheminHote());
    return hote;
}

// A child process that sends back every byte it reads, and our end of the
// socket to it.
class Echo {
public:
    Echo()
    {
        int s[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s);
        monPid = fork();
        if (monPid == 0) {
            close(s[0]);
            char tampon[65536];
            for (;;) {
                ssize_t n = read(s[1], tampon, sizeof tampon);
                if (n <= 0) _exit(0);
                if (write(s[1], tampon, static_cast<size_t>(n)) != n) _exit(0);
            }
        }
        close(s[1]);
        monFd = s[0];
    }
    ~Echo()
    {
        close(monFd);
        waitpid(monPid, nullptr, 0);
    }
    void AllerRetour(std::vector<char>& octets)
    {
        (void)!write(monFd, octets.data(), octets.size());
        size_t recus = 0;
        while (recus < octets.size()) {
            ssize_t n = read(monFd, octets.data() + recus, octets.size() - recus);
            if (n <= 0) return;
            recus += static_cast<size_t>(n);
        }
    }

private:
    pid_t monPid = 0;
    int monFd = -1;
};

void BM_AppelTypeEntreProcessus(benchmark::State& state)
{
    Echo echo;
    auto c = ConnexionIPC::Connecte("essai-" + std::to_string(Hote().Pid()));
    if (!c) {
        state.SkipWithError("pas de connexion à l'hôte");
        return;
    }
    MessageIPC m;
    m.selecteur = "somme";
    m.arguments = {ValeurIPC::Entier32(20), ValeurIPC::Entier32(22)};
    std::vector<uint8_t> trame = m.Trame();
    std::vector<char> memes(trame.begin(), trame.end());
    std::vector<double> nous, pair;
    for (auto _ : state) {
        std::vector<ValeurIPC> args{ValeurIPC::Entier32(20), ValeurIPC::Entier32(22)};
        ValeurIPC r;
        nous.push_back(Microsecondes([&] { c->Appelle("somme", args, &r); }));
        benchmark::DoNotOptimize(r);
        state.PauseTiming();
        pair.push_back(Microsecondes([&] { echo.AllerRetour(memes); }));
        state.ResumeTiming();
    }
    Compteurs(state, nous, pair);
}
BENCHMARK(BM_AppelTypeEntreProcessus)->Iterations(5000)->Unit(benchmark::kMicrosecond);

void BM_GetdTexte1000(benchmark::State& state)
{
    Echo echo;
    AEDesc cible, doc;
    UtilAE::CreeAdresseClient(ProcessSerialNumber{0, static_cast<uint32_t>(Hote().Pid())}, cible);
    UtilAE::CreeSpecIndex(2, CodeQuatreCar("docu"), AEDesc(), doc);
    UniChaine texte;
    if (!UtilAE::DonneTexte(cible, doc, texte) || texte.Longueur() != 1000) {
        state.SkipWithError("texte de 1 000 caractères introuvable");
        return;
    }
    // The peer carries the bytes of the request and of the reply.
    std::vector<char> memes(2 * 1000 + 400);
    std::vector<double> nous, pair;
    for (auto _ : state) {
        nous.push_back(Microsecondes([&] { UtilAE::DonneTexte(cible, doc, texte); }));
        state.PauseTiming();
        pair.push_back(Microsecondes([&] { echo.AllerRetour(memes); }));
        state.ResumeTiming();
    }
    Compteurs(state, nous, pair);
}
BENCHMARK(BM_GetdTexte1000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_AplatitListe10000Long(benchmark::State& state)
{
    DescripteurAE liste = DescripteurAE::Liste();
    std::vector<int32_t> entiers;
    for (int32_t i = 0; i < 10000; ++i) {
        liste.MetsItem(0, DescripteurAE::Entier32(i * 7));
        entiers.push_back(i * 7);
    }
    std::vector<double> nous, pair;
    for (auto _ : state) {
        DescripteurAE relue;
        nous.push_back(Microsecondes([&] {
            std::vector<uint8_t> octets = AplatissementAE::Aplatis(liste);
            AplatissementAE::Deplie(octets, relue);
        }));
        benchmark::DoNotOptimize(relue);
        state.PauseTiming();
        std::vector<int32_t> relus(entiers.size());
        pair.push_back(Microsecondes([&] {
            std::vector<uint8_t> octets(entiers.size() * 4);
            for (size_t i = 0; i < entiers.size(); ++i) {
                uint32_t u = static_cast<uint32_t>(entiers[i]);
                for (int k = 0; k < 4; ++k) octets[4 * i + k] = static_cast<uint8_t>(u >> (24 - 8 * k));
            }
            for (size_t i = 0; i < relus.size(); ++i) {
                relus[i] = static_cast<int32_t>((uint32_t{octets[4 * i]} << 24) | (uint32_t{octets[4 * i + 1]} << 16) |
                                                (uint32_t{octets[4 * i + 2]} << 8) | octets[4 * i + 3]);
            }
        }));
        benchmark::DoNotOptimize(relus);
        state.ResumeTiming();
    }
    Compteurs(state, nous, pair);
}
BENCHMARK(BM_AplatitListe10000Long)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
