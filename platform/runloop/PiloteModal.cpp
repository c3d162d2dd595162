/*
 * Keeps the process-wide modal driver in a single holder, through which both static functions
 * install it and read it.
 */
#include "platform/runloop/PiloteModal.h"

#include "platform/sys/Installable.h"

namespace plat {

namespace {

Installable<PiloteModal> gPilote;

}  // namespace

PiloteModal::~PiloteModal() = default;

std::shared_ptr<PiloteModal> PiloteModal::Installe(std::shared_ptr<PiloteModal> pilote)
{
    return gPilote.Installe(std::move(pilote));
}

std::shared_ptr<PiloteModal> PiloteModal::Courant()
{
    return gPilote.Courant();
}

}  // namespace plat
