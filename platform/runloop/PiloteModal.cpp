#include "platform/runloop/PiloteModal.h"

#include <mutex>

namespace plat {

namespace {

std::mutex gMutexPilote;
std::shared_ptr<PiloteModal> gPilote;

}  // namespace

PiloteModal::~PiloteModal() = default;

std::shared_ptr<PiloteModal> PiloteModal::Installe(std::shared_ptr<PiloteModal> pilote)
{
    std::lock_guard l(gMutexPilote);
    auto ancien = std::move(gPilote);
    gPilote = std::move(pilote);
    return ancien;
}

std::shared_ptr<PiloteModal> PiloteModal::Courant()
{
    std::lock_guard l(gMutexPilote);
    return gPilote;
}

}  // namespace plat
