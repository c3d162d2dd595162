#pragma once
// The search tool's delegate: for every host the search found, the
// description that found it tests it; a host whose connector is there and
// current is passed over, any other one is printed with the name the
// integrator's window shows for it, the description's name with the
// host's version («Application a integrer: LibreOffice 7.4», in UTF-8),
// and counted. Unlike the
// integrator's window, the members of a family are not merged: every copy
// of a host found by any description of a family is tested and counted.
#include <cstdint>
#include <ostream>
#include <vector>

#include "integration/trousse/IAListeIntegrations.h"
#include "integration/trousse/IARechercheApplications.h"

namespace integ {

class DelegueRecherche : public DelegueRechercheApplications {
public:
    // The lines go to `sortie` (the standard output in the program).
    explicit DelegueRecherche(std::ostream& sortie) : maSortie(sortie) {}

    // The count starts again at 0; each list is tested, those of a
    // family's members as well.
    void RechercheApplicationsATrouvayApplicationsPourIntegrations(IARechercheApplications& recherche,
                                                                   const std::vector<Element>& resultats) override;
    // Tests the hosts of one list (copies: the search's lists stay as
    // found) and counts those that need an installation.
    void RechercheApplications(const IAListeApplicationsIntegration& resultat);
    void RechercheApplicationsAnnulee(IARechercheApplications& recherche) override;
    // Prints the count line and answers the count.
    std::int32_t DonneNombreApplications();

private:
    std::ostream& maSortie;
    std::int32_t monNombreApplications = 0;
};

// The program's run over a catalogue, on the calling thread: the start
// line printed and logged, the search with the delegate, the end line
// printed and logged. Answers the exit status: 1 when a host needs an
// installation, 0 otherwise.
int ChercheApplications(std::ostream& sortie, const std::vector<IAListeIntegrations::Element>& catalogue);

}  // namespace integ
