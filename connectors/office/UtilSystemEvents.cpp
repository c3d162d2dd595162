/*
 * Finds the UI-scripting service by its creator code, launches it when needed and sends it Apple
 * events. EnvoieASystemEvents is the one path to the service, and it runs TrouveSystemEvents first
 * each time, so the held address is rebuilt for every send. Clique and the enabled-attribute tests
 * are thin layers over that path, while ActiveProcessus sends straight to the process it is given.
 * Exceptions raised while sending become false, an empty text or nothing done.
 */
#include "connectors/office/UtilSystemEvents.h"

#include <sys/stat.h>
#include <unistd.h>

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/ProcessusAE.h"
#include "platform/appleevents/RegistreApplications.h"
#include "platform/ipc/DossierServicesIPC.h"

namespace {

UtilSystemEvents* gInstance = nullptr;

bool PortJoignable(pid_t pid)
{
    struct stat st {};
    const std::string port = plat::DossierServicesIPC::Chemin(plat::PortEvenementsAE::NomPort(pid));
    // lstat does not follow a symbolic link, so only a socket at that very path counts.
    return !port.empty() && lstat(port.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

}  // namespace

UtilSystemEvents::UtilSystemEvents() : UtilSystemEvents(true) {}

UtilSystemEvents::UtilSystemEvents(bool chercheMaintenant)
{
    try {
        UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, static_cast<std::uint32_t>(getpid())},
                                  monAdresseApplication);
    } catch (...) {
        monAdresseApplication = AEDesc();
    }
    // During construction the virtual calls inside the look-up resolve to this class's own
    // versions, so a subclass that overrides them passes false and looks up later.
    if (chercheMaintenant) TrouveSystemEvents();
}

UtilSystemEvents::~UtilSystemEvents()
{
    // Destroying an instance that is not the installed one leaves the installed one in place.
    if (gInstance == this) gInstance = nullptr;
}

UtilSystemEvents* UtilSystemEvents::DonneInstance()
{
    return gInstance;
}

void UtilSystemEvents::MetsInstance(UtilSystemEvents* instance)
{
    gInstance = instance;
}

pid_t UtilSystemEvents::TrouveProcessus()
{
    const pid_t pid = plat::ProcessusAE::TrouveParSignature(kCreateur);
    // A process without its port gives 0, exactly as if none ran, which leads TrouveSystemEvents
    // to try a launch.
    return pid != 0 && PortJoignable(pid) ? pid : 0;
}

bool UtilSystemEvents::LanceService()
{
    std::string paquet;
    if (plat::RegistreApplications::TrouveParSignature(kCreateur, false, paquet) != 0) return false;
    pid_t pid = 0;
    return plat::RegistreApplications::Lance(paquet, {}, pid) == 0;
}

void UtilSystemEvents::Attends(int ticks)
{
    // A tick is 1/60 s: 15 ticks give 15 * 1000000 / 60 = 250000 microseconds.
    if (ticks > 0) usleep(static_cast<useconds_t>(ticks) * 1000000 / 60);
}

bool UtilSystemEvents::TrouveSystemEvents()
{
    // Cleared before looking, so that a failed look-up leaves no address of a process that has
    // quit.
    monAdresseSystemEvents = AEDesc();
    jaiSystemEvents = false;
    try {
        pid_t pid = TrouveProcessus();
        if (pid == 0 && LanceService()) {
            pid = TrouveProcessus();
            if (pid == 0) {
                Attends(kAttenteLancement);
                pid = TrouveProcessus();
            }
        }
        if (pid == 0) return false;
        UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, static_cast<std::uint32_t>(pid)},
                                  monAdresseSystemEvents);
        // Set only once the address is built; an exception above leaves it false.
        jaiSystemEvents = true;
    } catch (...) {
        monAdresseSystemEvents = AEDesc();
        jaiSystemEvents = false;
    }
    return jaiSystemEvents;
}

bool UtilSystemEvents::EnvoieASystemEvents(plat::OSType classe, plat::OSType id, plat::OSType motCle,
                                           const AEDesc& parametre, plat::OSType typeReponse, AEDesc* reponse)
{
    try {
        if (!TrouveSystemEvents()) return false;
        StAppleEvent evenement(classe, id, monAdresseSystemEvents);
        evenement.AjouteParametre(motCle, parametre);
        if (reponse == nullptr) {
            evenement.Envoie(1);
        } else {
            evenement.EnvoieEtLisReponse(typeReponse, *reponse);
        }
        // Reached only when nothing threw, which includes reading the reply when one is wanted.
        return true;
    } catch (...) {
        return false;
    }
}

void UtilSystemEvents::Clique(const AEDesc& element)
{
    EnvoieASystemEvents(plat::CodeQuatreCar("prcs"), plat::CodeQuatreCar("clic"), plat::keyDirectObject, element);
}

std::string UtilSystemEvents::LisActive(const AEDesc& element)
{
    try {
        AEDesc propriete;
        UtilAE::CreeSpecPropriete(kActive, element, propriete);
        AEDesc reponse;
        if (!EnvoieASystemEvents(plat::CodeQuatreCar("core"), plat::CodeQuatreCar("getd"), plat::keyDirectObject,
                                 propriete, plat::typeChar, &reponse)) {
            return {};
        }
        // The extra byte leaves room for the terminator that the conversion to std::string relies
        // on.
        char tampon[kTailleMaxReponse + 1];
        UtilAE::LisTexteDesc(reponse, tampon, sizeof tampon);
        return tampon;
    } catch (...) {
        return {};
    }
}

bool UtilSystemEvents::ElementExiste(const AEDesc& element)
{
    // A disabled element answers a text too, so it exists without being active.
    return !LisActive(element).empty();
}

bool UtilSystemEvents::ElementEstActif(const AEDesc& element)
{
    return LisActive(element) == "true";
}

void UtilSystemEvents::ActiveProcessus(const AEDesc& adresse)
{
    try {
        StAppleEvent evenement(plat::CodeQuatreCar("misc"), plat::CodeQuatreCar("actv"), adresse);
        evenement.Envoie(1);
    } catch (...) {
    }
}
