/*
 * Builds a Postbox description for one short version and carries that version through both archive
 * forms. Writing and reading follow the same order, inherited values first and the short version
 * after them.
 */
#include "integration/trousse/IntegrationPostbox2.h"

#include "integration/trousse/GestionVariables.h"

namespace integ {

IAIntegration IntegrationPostbox2::IntegrationAvecVersionCourte(const std::string& versionCourte,
                                                                std::int32_t majeureMin, std::int32_t majeureMax)
{
    IntegrationPostbox2 b;
    // This must precede ModeleThunderbird3AvecIntegration, which calls ModeleXPI and stores its
    // result: with "2" the package name ends in "Postbox.2.xpi".
    b.MetsVersionCourte(versionCourte);
    b.ConfigureCourrielleur("Postbox", "com.postbox-inc.postbox", 1, 2, "Postbox", 3);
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
    return b.IntegrationUtil::Integration();
}

std::string IntegrationPostbox2::ModeleXPI() const
{
    return AvecVersionCourte("${D}/Installer dans Postbox/Installation.Elvorin.Postbox.%@.xpi", maVersionCourte);
}

std::vector<std::string> IntegrationPostbox2::CheminsPerimes() const
{
    return {
        ExpandeTilde("~/Library/Application Support/Postbox/Profiles/*/extensions/**/Elvorin_Thunderbird_*.jar/.."),
        "/Library/Application Support/Mozilla/Extensions/postbox@postbox-inc.com/**/Elvorin.Thunderbird.P100.jar/.."};
}

void IntegrationPostbox2::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    IntegrationThunderbird::ArchiveValeurs(archive);
    archive.EcrisChaine("VersionCourte", maVersionCourte);
}

void IntegrationPostbox2::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    IntegrationThunderbird::EcrisValeurs(archive);
    // The sequential form has no key, so position alone identifies this value; LisValeurs must
    // take it at the same place.
    archive.EcrisChaine(maVersionCourte);
}

bool IntegrationPostbox2::LisValeurs(const plat::ArchiveCles& archive)
{
    if (!IntegrationUtil::LisValeurs(archive)) return false;
    auto v = archive.LisChaine("VersionCourte");
    // A missing value makes the whole reading fail. maVersionCourte is then unchanged, but the
    // inherited values have already been read into the object.
    if (!v) return false;
    maVersionCourte = std::move(*v);
    return true;
}

bool IntegrationPostbox2::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    if (!IntegrationUtil::LisValeurs(lecture)) return false;
    auto v = lecture.LisChaine();
    if (!v) return false;
    maVersionCourte = std::move(*v);
    return true;
}

}  // namespace integ
