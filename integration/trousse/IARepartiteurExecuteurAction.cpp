#include "integration/trousse/IARepartiteurExecuteurAction.h"

#include <mutex>

namespace integ {

namespace {

std::mutex gVerrou;
std::shared_ptr<IARepartiteurExecuteurAction> gRepartiteur;

}  // namespace

std::shared_ptr<IARepartiteurExecuteurAction> IARepartiteurExecuteurAction::Partage()
{
    std::lock_guard<std::mutex> verrou(gVerrou);
    return gRepartiteur;
}

void IARepartiteurExecuteurAction::Installe(std::shared_ptr<IARepartiteurExecuteurAction> repartiteur)
{
    std::lock_guard<std::mutex> verrou(gVerrou);
    gRepartiteur = std::move(repartiteur);
}

}  // namespace integ
