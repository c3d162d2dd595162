#include "integration/trousse/IntegrationThunderbird7.h"

#include "integration/trousse/GestionVariables.h"

namespace integ {

IAIntegration IntegrationThunderbird7::IntegrationAvecVersionCourte(const std::string& versionCourte,
                                                                    std::int32_t majeureMin, std::int32_t majeureMax)
{
    IntegrationThunderbird7 b;
    b.MetsVersionCourte(versionCourte);
    b.ConfigureCourrielleur("Thunderbird", "org.mozilla.thunderbird", 1, 2, "Thunderbird", 1);
    // A bound above 0 sets that major with minor 0; 0 leaves it open.
    if (majeureMin > 0) {
        b.MetsVersionMajeureMin(majeureMin);
        b.MetsVersionMineureMin(0);
    }
    if (majeureMax > 0) {
        b.MetsVersionMajeureMax(majeureMax);
        b.MetsVersionMineureMax(0);
    }
    ModeleThunderbird3AvecIntegration(b);
    b.AjouteFichierPerimay(
        ExpandeTilde("~/Library/Thunderbird/Profiles/*/extensions/**/Elvorin.Thunderbird.P100.jar/.."));
    return b.IntegrationUtil::Integration();
}

std::string IntegrationThunderbird7::ModeleXPI() const
{
    return AvecVersionCourte("${D}/Installer dans Thunderbird/Installation.Elvorin.Thunderbird.%@.xpi",
                             maVersionCourte);
}

std::vector<std::string> IntegrationThunderbird7::CheminsPerimes() const
{
    return PerimesThunderbird();
}

void IntegrationThunderbird7::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    IntegrationThunderbird::ArchiveValeurs(archive);
    archive.EcrisChaine("VersionCourte", maVersionCourte);
}

void IntegrationThunderbird7::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    IntegrationThunderbird::EcrisValeurs(archive);
    archive.EcrisChaine(maVersionCourte);
}

bool IntegrationThunderbird7::LisValeurs(const plat::ArchiveCles& archive)
{
    if (!IntegrationUtil::LisValeurs(archive)) return false;
    auto v = archive.LisChaine("VersionCourte");
    if (!v) return false;
    maVersionCourte = std::move(*v);
    return true;
}

bool IntegrationThunderbird7::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    if (!IntegrationUtil::LisValeurs(lecture)) return false;
    auto v = lecture.LisChaine();
    if (!v) return false;
    maVersionCourte = std::move(*v);
    return true;
}

}  // namespace integ
