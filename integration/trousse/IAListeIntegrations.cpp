#include "integration/trousse/IAListeIntegrations.h"

#include <mutex>

#include "integration/trousse/IntegrationLibreOffice3.h"
#include "integration/trousse/IntegrationLibreOffice7.h"
#include "integration/trousse/IntegrationNeoOffice3.h"
#include "integration/trousse/IntegrationOpenOffice3.h"

namespace integ {

namespace {

std::shared_ptr<const IAIntegration> Une(IAIntegration integration)
{
    return std::make_shared<const IAIntegration>(integration);
}

std::vector<IAListeIntegrations::Element> Construit()
{
    IAListeIntegrations::EnregistreClasses();
    std::vector<IAListeIntegrations::Element> liste;
    liste.emplace_back(Une(IntegrationLibreOffice3::Integration()));
    liste.emplace_back(Une(IntegrationLibreOffice7::Integration()));
    liste.emplace_back(Une(IntegrationNeoOffice3::Integration()));
    liste.emplace_back(Une(IntegrationOpenOffice3::Integration()));
    return liste;
}

}  // namespace

void IAListeIntegrations::EnregistreClasses()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        IntegrationUtil::EnregistreLecteurs<IntegrationUtil>();
        IntegrationUtil::EnregistreLecteurs<IntegrationOpenOfficeBase>();
        IntegrationUtil::EnregistreLecteurs<IntegrationOpenOffice3>();
        IntegrationUtil::EnregistreLecteurs<IntegrationNeoOffice3>();
        IntegrationUtil::EnregistreLecteurs<IntegrationLibreOffice3>();
        IntegrationUtil::EnregistreLecteurs<IntegrationLibreOffice7>();
    });
}

std::vector<IAListeIntegrations::Element> IAListeIntegrations::Liste()
{
    static const std::vector<Element> catalogue = Construit();
    return catalogue;
}

}  // namespace integ
