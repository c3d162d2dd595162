/*
 * Draws 32-bit numbers from one Mersenne Twister for the process; drawing and reseeding take the
 * same mutex, since each of them changes the generator's state.
 */
#include "dictionaries/HasardDicos.h"

#include <chrono>
#include <mutex>
#include <random>

namespace {

std::mutex gVerrouHasard;

std::mt19937& Generateur()
{
    static std::mt19937 generateur(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generateur;
}

}  // namespace

std::uint32_t HasardDicos::Tire()
{
    std::lock_guard<std::mutex> verrou(gVerrouHasard);
    return Generateur()();
}

void HasardDicos::Seme(std::uint32_t graine)
{
    std::lock_guard<std::mutex> verrou(gVerrouHasard);
    Generateur().seed(graine);
}
