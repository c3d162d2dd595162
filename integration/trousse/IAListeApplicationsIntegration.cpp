#include "integration/trousse/IAListeApplicationsIntegration.h"

namespace integ {

int IAListeApplicationsIntegration::CompareNomIntegration(const IAListeApplicationsIntegration& autre) const
{
    const std::string& a = monIntegration ? monIntegration->Nom() : std::string();
    const std::string& b = autre.monIntegration ? autre.monIntegration->Nom() : std::string();
    return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
}

void IAListeApplicationsIntegration::RechercheIntegrationsExistantes()
{
    if (!monIntegration) return;
    for (IAApplication& application : maListeApplications)
        monIntegration->RechercheIntegrationExistantePourApp(application);
}

std::string IAListeApplicationsIntegration::Description() const
{
    std::string liste = "(";
    for (size_t i = 0; i < maListeApplications.size(); ++i) {
        if (i > 0) liste += ", ";
        liste += maListeApplications[i].Description();
    }
    return (monIntegration ? monIntegration->Nom() : std::string("(null)")) + " (" + liste + "))";
}

}  // namespace integ
