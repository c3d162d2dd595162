#include "platform/sys/Horloge.h"

#include <ctime>

namespace plat {

uint64_t DonneTicks()
{
    timespec t{};
    // The boot-time clock keeps counting while the machine sleeps, as the
    // platform's tick count does; the monotonic clock is the fallback.
    if (clock_gettime(CLOCK_BOOTTIME, &t) != 0) clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint64_t>(t.tv_sec) * 60u + static_cast<uint64_t>(t.tv_nsec) * 60u / 1000000000u;
}

double DonneTempsAbsolu()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return TempsAbsoluDepuisUnix(t.tv_sec, t.tv_nsec);
}

}  // namespace plat
