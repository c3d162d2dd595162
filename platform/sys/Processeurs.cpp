/*
 * Answers the processor count from the first source that gives a positive one: the test override,
 * the affinity mask, the online count, then plain 1.
 */
#include "platform/sys/Processeurs.h"

#include <sched.h>

#include <unistd.h>
#include <atomic>

namespace plat {

namespace {
std::atomic<int> gNbProcesseursEssai{0};
}

void MetsNbProcesseursEssai(int n)
{
    // A negative n is stored as 0, the value that means no override.
    gNbProcesseursEssai.store(n > 0 ? n : 0, std::memory_order_relaxed);
}

int NbProcesseurs()
{
    if (const int essai = gNbProcesseursEssai.load(std::memory_order_relaxed); essai > 0) return essai;
    cpu_set_t ensemble;
    CPU_ZERO(&ensemble);
    if (sched_getaffinity(0, sizeof ensemble, &ensemble) == 0) {
        int n = CPU_COUNT(&ensemble);
        if (n > 0) return n;
    }
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

}  // namespace plat
