#include "base/threads/DMessagerSurFilCourant.h"

#include "base/threads/PasserelleCocoaFilCourant.h"

namespace bdx {

DMessagerSurFilCourant::DMessagerSurFilCourant() : maPasserelle(PasserelleCocoaFilCourant::initAvecMessager(this)) {}

DMessagerSurFilCourant::~DMessagerSurFilCourant()
{
    if (maPasserelle) {
        maPasserelle->arreter();
        // A run under way (this destructor called from inside Execute) keeps
        // its own reference until it returns.
        maPasserelle.reset();
    }
}

const std::string& DMessagerSurFilCourant::DonneNomPort() const
{
    static const std::string kAucun;
    return maPasserelle ? maPasserelle->nomPort() : kAucun;
}

void DMessagerSurFilCourant::Envoie()
{
    if (maPasserelle) maPasserelle->lanceExecution();
}

}  // namespace bdx
