/*
 * Chooses a time budget from the measured duration of a fixed amount of work.
 * MesureTravailCalibrage runs the memory passes and then the recursion between two readings of the
 * thread's clock, and BudgetTempsPourDuree turns the difference into a budget. The bands hold for
 * this amount of work, so the two must change together.
 */
#include "app/shell/CalibreBudgetTemps.h"

#include <array>
#include <atomic>
#include <memory>

#include "app/shell/RoutinesGeneralesMac.h"
#include "settings/Prefs.h"

namespace {

constexpr uint32_t kPasEtalon = 0x100000;

// Where the recursion's sums go, so that the work cannot be dropped.
std::atomic<int32_t> gPuitsEtalon{-1};

template <typename T, typename Passe>
void Cycles(T* elements, uint32_t n, std::initializer_list<Passe> passes)
{
    uint32_t total = 0;
    // The total grows by the length of one pass per round, not by the sum of the passes: 262144
    // integers (k = 1024) take four rounds of all four passes.
    while (total < kPasEtalon) {
        uint32_t derniere = 0;
        for (const Passe& passe : passes) {
            uint32_t i = 0;
            for (; i < n && total + i < kPasEtalon; ++i) passe(elements[i]);
            derniere = i;
        }
        // An empty buffer or an empty list of passes would otherwise loop for ever.
        if (derniere == 0) break;
        total += derniere;
        // The buffer is handed to an empty barrier so that the passes stay.
        asm volatile("" : : "r"(elements) : "memory");
    }
}

}  // namespace

uint32_t BudgetTempsPourDuree(int64_t ms)
{
    struct Bande {
        int64_t jusqua;  // inclusive upper bound of the band, in ms
        uint32_t budget;
    };
    static constexpr std::array<Bande, 8> kBandes = {
        {{184, 50}, {229, 60}, {289, 75}, {359, 90}, {599, 120}, {899, 150}, {1399, 180}, {1999, 210}}};
    // The first band that fits wins, so the bounds must stay in ascending order: 185 gives 60, and
    // 2000 falls through to 240.
    for (const Bande& b : kBandes)
        if (ms <= b.jusqua) return b.budget;
    return 240;
}

void TravailEtalon(int k)
{
    if (k <= 0) return;
    const auto octets = static_cast<uint32_t>(k) * 1024u;
    {
        const uint32_t n = octets / 4;
        auto entiers = std::make_unique<int32_t[]>(n);
        using P = void (*)(int32_t&);
        // Each round begins with a store, so the values stay small: 18, 31, 527, 105.
        Cycles<int32_t, P>(entiers.get(), n,
                           {[](int32_t& v) { v = 18; }, [](int32_t& v) { v += 13; }, [](int32_t& v) { v *= 17; },
                            [](int32_t& v) { v /= 5; }});
    }
    {
        const uint32_t n = octets / 8;
        auto reels = std::make_unique<double[]>(n);
        using P = void (*)(double&);
        Cycles<double, P>(reels.get(), n, {[](double& v) { v = 183.7463123456; }, [](double& v) { v *= 17; }});
    }
}

int32_t SuiteEtalon(int n)
{
    if (n < 3) return 1;
    const int32_t a = SuiteEtalon(n - 1);
    const int32_t b = SuiteEtalon(n - 2);
    // Added as unsigned, where a sum that is too large wraps instead of being undefined.
    const int32_t somme = static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    gPuitsEtalon.store(
        gPuitsEtalon.load(std::memory_order_relaxed) & static_cast<int32_t>(4u * static_cast<uint32_t>(somme)),
        std::memory_order_relaxed);
    return somme;
}

int64_t MesureTravailCalibrage()
{
    // 1.
    const uint64_t t0 = DonneTempsFil(1000);
    // 2. The times read between the parts are not used.
    TravailEtalon(1024);
    (void)DonneTempsFil(1000);
    TravailEtalon(4096);
    (void)DonneTempsFil(1000);
    SuiteEtalon(34);
    // 3.
    return static_cast<int64_t>(static_cast<uint32_t>(DonneTempsFil(1000) - t0));
}

uint32_t CalibreBudgetTemps(uint32_t budgetActuel)
{
    // Returned before the measure, so a fixed budget costs no calibration work.
    if (budgetActuel == kBudgetTempsFixe) return budgetActuel;
    return BudgetTempsPourDuree(MesureTravailCalibrage());
}

uint32_t CalibreVitesse()
{
    // 4. and 5.
    const uint32_t facteur = BudgetTempsPourDuree(MesureTravailCalibrage());
    CalibreTempsMaxParPhrase(static_cast<int32_t>(facteur));
    return facteur;
}
