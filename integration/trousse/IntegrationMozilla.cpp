#include "integration/trousse/IntegrationMozilla.h"

#include "integration/trousse/LecteurInstallRDFMozilla.h"

namespace integ {

IANumeroVersion IntegrationMozilla::DonneVersionInstallation() const
{
    return LecteurInstallRDFMozilla::DonneVersionDansXPI(CheminXPI()).value_or(IANumeroVersion());
}

std::string IntegrationMozilla::Version() const
{
    return DonneVersionInstallation().Chaine();
}

void IntegrationMozilla::VerifieVersionInstallee(IAApplication& application, bool& estAJour,
                                                 std::optional<std::string>& versionInstallee) const
{
    const auto installee = DonneVersionInstalleeSousApp(application);
    const IANumeroVersion paquet = DonneVersionInstallation();
    if (installee) versionInstallee = installee->Chaine();
    estAJour = installee && installee->EstPlusGrandOuEgal(&paquet);
}

void IntegrationMozilla::Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                                     std::optional<std::string>& versionInstallee) const
{
    IntegrationUtil::Application(application, estIntegray, estAJour, versionInstallee);
    if (estIntegray && estAJour) VerifieVersionInstallee(application, estAJour, versionInstallee);
}

}  // namespace integ
