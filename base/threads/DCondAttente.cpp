#include "base/threads/DCondAttente.h"

#include "base/threads/DMutex.h"

#include <cmath>
#include <ctime>

namespace bdx {

DCondAttente::DCondAttente()
{
    pthread_cond_init(&maCondition, nullptr);
}

DCondAttente::~DCondAttente()
{
    pthread_cond_destroy(&maCondition);
}

void DCondAttente::Attends(DMutex& m)
{
    pthread_cond_wait(&maCondition, &m.mutex);
}

void DCondAttente::AttendsTemps(DMutex& m, float secondes)
{
    if (!(secondes > 0.0f)) return;  // also rejects NaN
    // Far-away limits are clamped (about 31 years) so the sum cannot overflow.
    double duree = std::fmin(static_cast<double>(secondes), 1.0e9);
    timespec limite{};
    clock_gettime(CLOCK_MONOTONIC, &limite);
    double entier = std::floor(duree);
    limite.tv_sec += static_cast<time_t>(entier);
    limite.tv_nsec += static_cast<long>((duree - entier) * 1.0e9);
    if (limite.tv_nsec >= 1000000000L) {
        limite.tv_sec += 1;
        limite.tv_nsec -= 1000000000L;
    }
    // The monotonic clock: a change of the wall clock neither shortens nor
    // stretches the wait.
    pthread_cond_clockwait(&maCondition, &m.mutex, CLOCK_MONOTONIC, &limite);
}

void DCondAttente::ReveilUn()
{
    pthread_cond_signal(&maCondition);
}

void DCondAttente::ReveilTous()
{
    pthread_cond_broadcast(&maCondition);
}

}  // namespace bdx
