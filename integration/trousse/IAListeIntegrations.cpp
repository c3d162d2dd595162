#include "integration/trousse/IAListeIntegrations.h"

#include <mutex>
#include <utility>

#include "integration/trousse/IntegrationChromium.h"
#include "integration/trousse/IntegrationFirefoxESR.h"
#include "integration/trousse/IntegrationHoteDeTable.h"
#include "integration/trousse/IntegrationLibreOffice3.h"
#include "integration/trousse/IntegrationLibreOffice7.h"
#include "integration/trousse/IntegrationNeoOffice3.h"
#include "integration/trousse/IntegrationOpenOffice3.h"
#include "integration/trousse/IntegrationThunderbirdESR.h"

namespace integ {

namespace {

std::shared_ptr<const IAIntegration> Une(IAIntegration integration)
{
    return std::make_shared<const IAIntegration>(integration);
}

template <std::size_t... Rangs>
void EnregistreTable(std::index_sequence<Rangs...>)
{
    (IntegrationUtil::EnregistreLecteurs<IntegrationDeTable<Rangs>>(), ...);
}

std::vector<IAListeIntegrations::Element> Construit()
{
    IAListeIntegrations::EnregistreClasses();
    std::vector<IAListeIntegrations::Element> liste;
    const auto ligne = [&](const char* classe) {
        liste.emplace_back(
            Une(IntegrationHoteDeTable::IntegrationDeLigne(IntegrationHoteDeTable::RangDeClasse(classe))));
    };
    for (const char* c :
         {"IntegrationIllustratorCS2", "IntegrationIllustratorCS3", "IntegrationIllustratorCS4",
          "IntegrationIllustratorCS5", "IntegrationInCopyCS3", "IntegrationInCopyCS4", "IntegrationInCopyCS5",
          "IntegrationInCopyCS5_5", "IntegrationInDesignCS2", "IntegrationInDesignCS3", "IntegrationInDesignCS4",
          "IntegrationInDesignCS5", "IntegrationInDesignCS5_5"})
        ligne(c);
    liste.emplace_back(Une(IntegrationLibreOffice3::Integration()));
    liste.emplace_back(Une(IntegrationLibreOffice7::Integration()));
    liste.emplace_back(Une(IntegrationNeoOffice3::Integration()));
    liste.emplace_back(Une(IntegrationOpenOffice3::Integration()));
    liste.emplace_back(Une(IntegrationQuarkXPress6::IntegrationAvecVersionMajeureMinMax(6, 10)));
    // The mail clients' family: the other desktop's generations are still
    // to come before Debian's.
    liste.emplace_back(IAListeIntegrations::Famille{Une(IntegrationThunderbirdESR::Integration())});
    // The browsers' family: the other desktop's generations are still to
    // come before Debian's.
    liste.emplace_back(IAListeIntegrations::Famille{Une(IntegrationFirefoxESR::Integration())});
    for (const char* c :
         {"IntegrationEntourage2004", "IntegrationEntourage2008", "IntegrationOutlook2011", "IntegrationExcel2004",
          "IntegrationExcel2008", "IntegrationExcel2011", "IntegrationPowerPoint2004", "IntegrationPowerPoint2008",
          "IntegrationPowerPoint2011", "IntegrationWord2004", "IntegrationWord2008", "IntegrationWord2011"})
        ligne(c);
    // The Chrome family: the other desktop's generations are still to come
    // before Debian's.
    liste.emplace_back(IAListeIntegrations::Famille{Une(IntegrationChromium::Integration())});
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
        IntegrationUtil::EnregistreLecteurs<IntegrationFirefoxESR>();
        IntegrationUtil::EnregistreLecteurs<IntegrationThunderbirdESR>();
        IntegrationUtil::EnregistreLecteurs<IntegrationChromium>();
        EnregistreTable(std::make_index_sequence<IntegrationHoteDeTable::kNbLignes>());
    });
}

std::vector<IAListeIntegrations::Element> IAListeIntegrations::Liste()
{
    static const std::vector<Element> catalogue = Construit();
    return catalogue;
}

}  // namespace integ
