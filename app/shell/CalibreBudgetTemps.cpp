#include "app/shell/CalibreBudgetTemps.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

int64_t TempsProcesseurMs()
{
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

}  // namespace

uint32_t BudgetTempsPourDuree(int64_t ms)
{
    struct Bande {
        int64_t jusqua;  // inclusive upper bound of the band, in ms
        uint32_t budget;
    };
    static constexpr std::array<Bande, 8> kBandes = {
        {{184, 50}, {230, 60}, {290, 75}, {360, 90}, {600, 120}, {900, 150}, {1400, 180}, {1999, 210}}};
    for (const Bande& b : kBandes)
        if (ms <= b.jusqua) return b.budget;
    return 240;
}

int64_t MesureTravailCalibrage()
{
    const int64_t debut = TempsProcesseurMs();
    // A fixed mix of integer arithmetic, table writes and small sorts, of
    // the kind a sentence analysis does; the result is kept so that the
    // work cannot be dropped.
    std::array<uint32_t, 64> table{};
    uint32_t x = 2463534242u;
    uint64_t somme = 0;
    for (int tour = 0; tour < 40000; ++tour) {
        for (uint32_t& v : table) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            v = x;
        }
        std::sort(table.begin(), table.end());
        somme += table[static_cast<std::size_t>(tour) & 63];
    }
    // The sum is handed to an empty barrier so that the work is not dropped.
    asm volatile("" : : "r"(somme) : "memory");
    return TempsProcesseurMs() - debut;
}

uint32_t CalibreBudgetTemps(uint32_t budgetActuel)
{
    if (budgetActuel == kBudgetTempsFixe) return budgetActuel;
    return BudgetTempsPourDuree(MesureTravailCalibrage());
}
