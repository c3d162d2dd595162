// The settings' speed goals, absolute (no peer program does the same work):
// reading the whole key tree from the user defaults within 10 ms, writing it
// within 20 ms (both with the property-list file, and from the domain in
// memory), and asking whether a word is silenced among 10,000 within 100 ns.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "settings/PrefsMacCocoa.h"
#include "settings/Profil.h"

namespace {

std::string DossierBanc()
{
    static const std::string dossier = [] {
        char modele[] = "/tmp/elvorin-banc-reglages-XXXXXX";
        const char* d = ::mkdtemp(modele);
        return std::string(d != nullptr ? d : "/tmp");
    }();
    return dossier;
}

// A store whose domain holds every key of the tree, with a few hundred
// favourites and ignored strings as a heavy user would have.
std::unique_ptr<PrefsMacCocoa> CreePrefs()
{
    auto prefs =
        std::make_unique<PrefsMacCocoa>("ca.quorel.Banc", DossierBanc() + "/Preferences", DossierBanc() + "/Systeme");
    for (std::uint32_t i = 0; i < 300; ++i) {
        prefs->filtresFavoris.push_back(i);
        prefs->reglesFavorites.push_back(1000 + i);
    }
    for (int i = 0; i < 100; ++i)
        prefs->motsExclus.AjouteFin(new UniChaine(("Signature " + std::to_string(i)).c_str(), UniChaine::kCodageUTF8));
    prefs->EcrisPrefs();
    return prefs;
}

void BM_LectureArbreEnMemoire(benchmark::State& state)
{
    auto prefs = CreePrefs();
    for (auto _ : state) benchmark::DoNotOptimize(prefs->LisPrefs());
}

void BM_LectureArbreDepuisFichier(benchmark::State& state)
{
    auto prefs = CreePrefs();
    for (auto _ : state) {
        prefs->DonnePreferences().Relis();
        prefs->motsExclus.EnleveTout();
        benchmark::DoNotOptimize(prefs->LisPrefs());
    }
}

void BM_EcritureArbre(benchmark::State& state)
{
    auto prefs = CreePrefs();
    for (auto _ : state) {
        prefs->numeroDeLArticle ^= 1;  // a change, so that the file is written
        benchmark::DoNotOptimize(prefs->EcrisPrefs());
    }
}

void BM_EstMotTu(benchmark::State& state)
{
    const std::string support = DossierBanc() + "/Donnees";
    std::filesystem::create_directories(support + "/Quorel");
    ::setenv("XDG_DATA_HOME", support.c_str(), 1);
    Profil profil;
    std::mt19937 alea(25);
    std::vector<std::int32_t> mots;
    for (int i = 0; i < 10000; ++i) mots.push_back(static_cast<std::int32_t>(alea() % 2000000) - 1000000);
    profil.AjouteMotsTus(mots);
    std::vector<std::int32_t> questions;
    for (int i = 0; i < 4096; ++i)
        questions.push_back(i % 2 == 0 ? mots[alea() % mots.size()] : static_cast<std::int32_t>(alea()));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(profil.EstMotTu(questions[i]));
        i = (i + 1) & 4095;
    }
}

}  // namespace

BENCHMARK(BM_LectureArbreEnMemoire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LectureArbreDepuisFichier)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EcritureArbre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstMotTu)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(DossierBanc());
    return 0;
}
