#include "platform/ui/FabriquePairs.h"

#include <mutex>

#include "platform/ui/Pair.h"

namespace plat::ui {

namespace {

std::mutex gMutexFabrique;
std::shared_ptr<FabriquePairs> gFabrique;

}  // namespace

Pair::~Pair() = default;
FabriquePairs::~FabriquePairs() = default;

std::shared_ptr<FabriquePairs> FabriquePairs::Installe(std::shared_ptr<FabriquePairs> fabrique)
{
    std::lock_guard l(gMutexFabrique);
    auto ancienne = std::move(gFabrique);
    gFabrique = std::move(fabrique);
    return ancienne;
}

std::shared_ptr<FabriquePairs> FabriquePairs::Installee()
{
    std::lock_guard l(gMutexFabrique);
    return gFabrique;
}

}  // namespace plat::ui
