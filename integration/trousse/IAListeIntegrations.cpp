#include "integration/trousse/IAListeIntegrations.h"

#include <mutex>
#include <utility>

#include "integration/trousse/IALog_.h"
#include "integration/trousse/IntegrationChrome14.h"
#include "integration/trousse/IntegrationChrome16.h"
#include "integration/trousse/IntegrationChrome5.h"
#include "integration/trousse/IntegrationChromium.h"
#include "integration/trousse/IntegrationEudoraOSE.h"
#include "integration/trousse/IntegrationFirefox.h"
#include "integration/trousse/IntegrationFirefox36.h"
#include "integration/trousse/IntegrationFirefox4.h"
#include "integration/trousse/IntegrationFirefox7.h"
#include "integration/trousse/IntegrationFirefoxESR.h"
#include "integration/trousse/IntegrationHoteDeTable.h"
#include "integration/trousse/IntegrationLibreOffice3.h"
#include "integration/trousse/IntegrationLibreOffice7.h"
#include "integration/trousse/IntegrationNeoOffice3.h"
#include "integration/trousse/IntegrationOpenOffice3.h"
#include "integration/trousse/IntegrationPostbox2.h"
#include "integration/trousse/IntegrationPostboxExpress1.h"
#include "integration/trousse/IntegrationThunderbird.h"
#include "integration/trousse/IntegrationThunderbird2.h"
#include "integration/trousse/IntegrationThunderbird3.h"
#include "integration/trousse/IntegrationThunderbird7.h"
#include "integration/trousse/IntegrationThunderbirdESR.h"

namespace integ {

namespace {

// A description of the catalogue, named by its builder's expression.
#define UNE(expression) IAListeIntegrations::DescriptionOuRien([&] { return expression; }, #expression)

template <std::size_t... Rangs>
void EnregistreTable(std::index_sequence<Rangs...>)
{
    (IntegrationUtil::EnregistreLecteurs<IntegrationDeTable<Rangs>>(), ...);
}

std::vector<IAListeIntegrations::Element> Construit()
{
    IAListeIntegrations::EnregistreClasses();
    std::vector<IAListeIntegrations::Element> liste;
    const auto ajoute = [&](std::shared_ptr<const IAIntegration> d) {
        if (d) liste.emplace_back(std::move(d));
    };
    const auto ligne = [&](const char* classe) {
        ajoute(UNE(IntegrationHoteDeTable::IntegrationDeLigne(IntegrationHoteDeTable::RangDeClasse(classe))));
    };
    for (const char* c :
         {"IntegrationIllustratorCS2", "IntegrationIllustratorCS3", "IntegrationIllustratorCS4",
          "IntegrationIllustratorCS5", "IntegrationInCopyCS3", "IntegrationInCopyCS4", "IntegrationInCopyCS5",
          "IntegrationInCopyCS5_5", "IntegrationInDesignCS2", "IntegrationInDesignCS3", "IntegrationInDesignCS4",
          "IntegrationInDesignCS5", "IntegrationInDesignCS5_5"})
        ligne(c);
    ajoute(UNE(IntegrationLibreOffice3::Integration()));
    ajoute(UNE(IntegrationLibreOffice7::Integration()));
    ajoute(UNE(IntegrationNeoOffice3::Integration()));
    ajoute(UNE(IntegrationOpenOffice3::Integration()));
    ajoute(UNE(IntegrationQuarkXPress6::IntegrationAvecVersionMajeureMinMax(6, 10)));
    const auto familleDe = [&](std::initializer_list<std::shared_ptr<const IAIntegration>> membres) {
        IAListeIntegrations::Famille f;
        for (const auto& d : membres)
            if (d) f.push_back(d);
        if (!f.empty()) liste.emplace_back(std::move(f));
    };
    // The mail clients' family: the other desktop's generations, then
    // Debian's.
    familleDe({UNE(IntegrationThunderbird2::Integration()),
               UNE(IntegrationThunderbird3::IntegrationAvecVersionCourte("3", 3, 5)),
               UNE(IntegrationThunderbird3::IntegrationAvecVersionCourte("5", 5, 6)),
               UNE(IntegrationThunderbird3::IntegrationAvecVersionCourte("6", 6, 7)),
               UNE(IntegrationThunderbird7::IntegrationAvecVersionCourte("7+", 7, 0)),
               UNE(IntegrationEudoraOSE::Integration()),
               UNE(IntegrationPostbox2::IntegrationAvecVersionCourte("2", 2, 3)),
               UNE(IntegrationPostbox2::IntegrationAvecVersionCourte("3", 3, 4)),
               UNE(IntegrationPostboxExpress1::Integration()), UNE(IntegrationThunderbirdESR::Integration())});
    // The browsers' family: the other desktop's generations, then Debian's.
    familleDe({UNE(IntegrationFirefox::Integration()), UNE(IntegrationFirefox36::Integration()),
               UNE(IntegrationFirefox4::IntegrationAvecVersionCourte("4", 4, 5)),
               UNE(IntegrationFirefox4::IntegrationAvecVersionCourte("5", 5, 6)),
               UNE(IntegrationFirefox4::IntegrationAvecVersionCourte("6", 6, 7)),
               UNE(IntegrationFirefox7::IntegrationAvecVersionCourte("7+", 7, 0)),
               UNE(IntegrationFirefoxESR::Integration())});
    for (const char* c :
         {"IntegrationEntourage2004", "IntegrationEntourage2008", "IntegrationOutlook2011", "IntegrationExcel2004",
          "IntegrationExcel2008", "IntegrationExcel2011", "IntegrationPowerPoint2004", "IntegrationPowerPoint2008",
          "IntegrationPowerPoint2011", "IntegrationWord2004", "IntegrationWord2008", "IntegrationWord2011"})
        ligne(c);
    // The Chrome family: the other desktop's three generations, then
    // Debian's Chromium.
    familleDe({UNE(IntegrationChrome5::Integration()), UNE(IntegrationChrome14::Integration()),
               UNE(IntegrationChrome16::Integration()), UNE(IntegrationChromium::Integration())});
    return liste;
#undef UNE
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
        IntegrationUtil::EnregistreLecteurs<IntegrationFirefox>();
        IntegrationUtil::EnregistreLecteurs<IntegrationFirefox36>();
        IntegrationUtil::EnregistreLecteurs<IntegrationFirefox4>();
        IntegrationUtil::EnregistreLecteurs<IntegrationFirefox7>();
        IntegrationUtil::EnregistreLecteurs<IntegrationThunderbird>();
        IntegrationUtil::EnregistreLecteurs<IntegrationThunderbird2>();
        IntegrationUtil::EnregistreLecteurs<IntegrationThunderbird3>();
        IntegrationUtil::EnregistreLecteurs<IntegrationThunderbird7>();
        IntegrationUtil::EnregistreLecteurs<IntegrationEudoraOSE>();
        IntegrationUtil::EnregistreLecteurs<IntegrationPostbox2>();
        IntegrationUtil::EnregistreLecteurs<IntegrationPostboxExpress1>();
        IntegrationUtil::EnregistreLecteurs<IntegrationFirefoxESR>();
        IntegrationUtil::EnregistreLecteurs<IntegrationThunderbirdESR>();
        IntegrationUtil::EnregistreLecteurs<IntegrationChrome>();
        IntegrationUtil::EnregistreLecteurs<IntegrationChrome5>();
        IntegrationUtil::EnregistreLecteurs<IntegrationChrome14>();
        IntegrationUtil::EnregistreLecteurs<IntegrationChrome16>();
        IntegrationUtil::EnregistreLecteurs<IntegrationChromium>();
        EnregistreTable(std::make_index_sequence<IntegrationHoteDeTable::kNbLignes>());
    });
}

std::shared_ptr<const IAIntegration> IAListeIntegrations::DescriptionOuRien(
    const std::function<IAIntegration()>& construis, const std::string& nom)
{
    try {
        return std::make_shared<const IAIntegration>(construis());
    } catch (const std::exception& e) {
        IALog_::Partagee().Log("Description laissee de cote (" + nom + ") : " + e.what());
    } catch (...) {
        IALog_::Partagee().Log("Description laissee de cote (" + nom + ")");
    }
    return nullptr;
}

std::vector<IAListeIntegrations::Element> IAListeIntegrations::Liste()
{
    static const std::vector<Element> catalogue = Construit();
    return catalogue;
}

}  // namespace integ
