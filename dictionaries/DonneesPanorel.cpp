/*
 * Keeps one lazily made data object and the function that makes it, both in a single state reached
 * through Etat. Installing a maker creates nothing: DonneDonneesPanorel calls it when no data are
 * held, and releasing the data keeps the maker, so the next request builds them anew.
 */
#include "dictionaries/DonneesPanorel.h"

#include <cassert>
#include <utility>

#include "platform/runloop/FilPrincipal.h"

namespace {

struct EtatPanorel {
    panorel::FabriqueDonneesPanorel fabrique;
    std::unique_ptr<panorel::DonneesPanorelFormatElvorin> donnees;
};

EtatPanorel& Etat()
{
    // Never destroyed: the data may be asked for until the process ends.
    static EtatPanorel* etat = new EtatPanorel;
    return *etat;
}

}  // namespace

namespace panorel {

void InstalleFabriqueDonneesPanorel(FabriqueDonneesPanorel fabrique)
{
    assert(plat::EstFilPrincipal());
    Etat().fabrique = std::move(fabrique);
}

void InstalleDonneesPanorelInstallees()
{
    InstalleFabriqueDonneesPanorel([] { return std::make_unique<DonneesPanorelFormatElvorin>(); });
}

void LibereDonneesPanorel()
{
    assert(plat::EstFilPrincipal());
    Etat().donnees.reset();
}

void RechargeDonneesPanorel()
{
    LibereDonneesPanorel();
    DonneDonneesPanorel();
}

}  // namespace panorel

panorel::DonneesPanorelFormatElvorin* DonneDonneesPanorel()
{
    assert(plat::EstFilPrincipal());
    EtatPanorel& etat = Etat();
    // A maker that answers null leaves the pointer empty, so the following call tries again.
    if (!etat.donnees && etat.fabrique) etat.donnees = etat.fabrique();
    return etat.donnees.get();
}
