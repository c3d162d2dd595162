#pragma once
// What the search found for one description: the description (shared) and
// the hosts it applies to, whose records carry the integrator's state.
#include <memory>
#include <vector>

#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IAIntegration.h"

namespace integ {

class IAListeApplicationsIntegration {
public:
    IAListeApplicationsIntegration(std::shared_ptr<const IAIntegration> integration,
                                   std::vector<IAApplication> applications = {})
        : monIntegration(std::move(integration)), maListeApplications(std::move(applications))
    {}
    const std::shared_ptr<const IAIntegration>& Integration() const { return monIntegration; }
    std::vector<IAApplication>& ListeApplications() { return maListeApplications; }
    const std::vector<IAApplication>& ListeApplications() const { return maListeApplications; }
    // Orders two lists by their descriptions' names, for sorting: negative,
    // 0 or positive.
    int CompareNomIntegration(const IAListeApplicationsIntegration& autre) const;
    // Refreshes the installed state of every host of the list, in order.
    void RechercheIntegrationsExistantes();
    // «Firefox ((<IAApplication : …>, …))».
    std::string Description() const;

private:
    std::shared_ptr<const IAIntegration> monIntegration;
    std::vector<IAApplication> maListeApplications;
};

}  // namespace integ
