#include "agent/RequetesHotes.h"

#include "connectors/core/UtilAE.h"
#include "platform/appleevents/ProcessusAE.h"
#include "platform/appleevents/RegistreApplications.h"

namespace agent {

std::optional<std::string> PaquetDuProcessus(const plat::ProcessSerialNumber& psn)
{
    if (psn.highLongOfPSN != 0 || psn.lowLongOfPSN == 0 || psn.lowLongOfPSN > 0x7FFFFFFFu) return std::nullopt;
    std::string programme;
    if (!plat::LisCheminProgramme(static_cast<pid_t>(psn.lowLongOfPSN), programme)) return std::nullopt;
    std::string paquet = plat::ProcessusAE::PaquetDuProgramme(programme);
    if (paquet.empty()) return std::nullopt;
    return paquet;
}

bool EstWord2008(const plat::ProcessSerialNumber& psn)
{
    const auto paquet = PaquetDuProcessus(psn);
    if (!paquet) return false;
    return plat::RegistreApplications::ChaineInfo(*paquet, "CFBundleVersion").rfind("12.", 0) == 0;
}

bool PowerPointEnDiaporama(const plat::ProcessSerialNumber& psn)
{
    try {
        AEDesc cible;
        UtilAE::CreeAdresseClient(psn, cible);
        AEDesc application;
        UtilAE::CreeDescNul(application);
        AppleEvent evenement = AEDesc::Evenement(plat::CodeQuatreCar("core"), plat::CodeQuatreCar("cnte"), cible);
        evenement.MetsParametre(plat::keyDirectObject, application);
        evenement.MetsParametre(plat::CodeQuatreCar("kocl"), AEDesc::Code(plat::typeType, plat::CodeQuatreCar("pSSw")));
        AppleEvent reponse;
        if (UtilAE::EnvoieSurFil(evenement, reponse, kDelaiQuestion) != plat::noErr) return false;
        if (const AEDesc* errn = reponse.Parametre(plat::keyErrorNumber)) {
            if (UtilAE::LisEntierDesc(*errn) != 0) return false;
        }
        const AEDesc* nombre = reponse.Parametre(plat::keyDirectObject);
        return nombre != nullptr && UtilAE::LisEntierDesc(*nombre) > 0;
    } catch (...) {
        return false;
    }
}

}  // namespace agent
