/*
 * Holds the one installed factory of peers and hands it out as a shared pointer, which keeps it
 * alive for a caller while another is installed.
 */
#include "platform/ui/FabriquePairs.h"

#include "platform/sys/Installable.h"
#include "platform/ui/Pair.h"

namespace plat::ui {

namespace {

Installable<FabriquePairs> gFabrique;

}  // namespace

Pair::~Pair() = default;
FabriquePairs::~FabriquePairs() = default;

std::shared_ptr<FabriquePairs> FabriquePairs::Installe(std::shared_ptr<FabriquePairs> fabrique)
{
    return gFabrique.Installe(std::move(fabrique));
}

std::shared_ptr<FabriquePairs> FabriquePairs::Installee()
{
    return gFabrique.Courant();
}

}  // namespace plat::ui
