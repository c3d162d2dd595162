#pragma once
// Clocks: the tick count (60 ticks per second since the system started) and
// the absolute time (seconds since 1 January 2001, 00:00 UTC).

#include <cstdint>

namespace plat {

// Seconds between the Unix epoch and 1 January 2001, 00:00 UTC.
inline constexpr double kSecondesEpoqueUnixA2001 = 978307200.0;

// Ticks (1/60 s) since the system started, as a 64-bit count.
uint64_t DonneTicks();

// The current time in seconds since 1 January 2001, 00:00 UTC.
double DonneTempsAbsolu();

// Converts a Unix time (seconds and nanoseconds since 1970) to seconds since
// 1 January 2001.
inline double TempsAbsoluDepuisUnix(int64_t secondes, int64_t nanosecondes)
{
    return static_cast<double>(secondes) - kSecondesEpoqueUnixA2001 + static_cast<double>(nanosecondes) / 1e9;
}

}  // namespace plat
