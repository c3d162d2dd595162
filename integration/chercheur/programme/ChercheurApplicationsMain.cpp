// ChercheurApplications: whether a host program of this machine waits for
// a connector (exit status 1) or not (0). No argument is read.
#include <iostream>

#include "integration/chercheur/DelegueRecherche.h"

int main()
{
    return integ::ChercheApplications(std::cout, integ::IAListeIntegrations::Liste());
}
