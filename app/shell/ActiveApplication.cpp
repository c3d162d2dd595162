/*
 * Counts each request to come forward, then runs the installed callback if there is one, so
 * headless runs still register their calls.
 */
#include "app/shell/ActiveApplication.h"

#include <atomic>
#include <utility>

namespace {

// Main thread only, like the windows.
std::function<void()>& Activation()
{
    // Never deleted, so a call during static destruction still finds it.
    static auto* activation = new std::function<void()>();
    return *activation;
}

std::atomic<long> gNbActivations{0};

}  // namespace

void ActiveApplication()
{
    gNbActivations.fetch_add(1, std::memory_order_relaxed);
    if (Activation()) Activation()();
}

std::function<void()> InstalleActivation(std::function<void()> activation)
{
    return std::exchange(Activation(), std::move(activation));
}

long DonneNbActivations()
{
    return gNbActivations.load(std::memory_order_relaxed);
}
