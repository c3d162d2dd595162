/*
 * Holds back an installation while the current user still runs a given application. Each check
 * walks the process list, derives a bundle from each program path and compares its identifier with
 * the wanted one. A match brings up a modal alert and posts another check to the run loop; no
 * match calls the end callback.
 */
#include "tools/attente/AttenteFinElvorinAppDelegate.h"

#include <sys/stat.h>
#include <unistd.h>

#include "connectors/core/RoutinesConnexionElvorin.h"
#include "platform/appleevents/RegistreApplications.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Processus.h"
#include "platform/ui/Alerte.h"

namespace outils {

namespace {

// The bundle of a program «<bundle>/Contents/MacOS/<program>»; empty
// otherwise.
std::string PaquetDuProgramme(const std::string& programme)
{
    const std::string kMilieu = "/Contents/MacOS/";
    const auto p = programme.rfind(kMilieu);
    // Nothing may follow the program name, so a path deeper under MacOS gives no bundle.
    // "/opt/X.app/Contents/MacOS/x" gives "/opt/X.app".
    if (p == std::string::npos || p == 0 || programme.find('/', p + kMilieu.size()) != std::string::npos) return {};
    return programme.substr(0, p);
}

}  // namespace

bool ApplicationLancee(const std::string& identifiant)
{
    const uid_t moi = ::getuid();
    for (const pid_t pid : plat::ListeProcessus()) {
        struct stat etat {};
        // A process can end after it was listed; the failed stat then just skips it.
        if (::stat(("/proc/" + std::to_string(pid)).c_str(), &etat) != 0 || etat.st_uid != moi) continue;
        std::string programme;
        if (!plat::LisCheminProgramme(pid, programme)) continue;
        const std::string paquet = PaquetDuProgramme(programme);
        if (!paquet.empty() && plat::RegistreApplications::ChaineInfo(paquet, "CFBundleIdentifier") == identifiant)
            return true;
    }
    return false;
}

AttenteFinElvorinAppDelegate::AttenteFinElvorinAppDelegate(std::function<void()> fin, std::string identifiant)
    : maFin(std::move(fin)), monIdentifiant(std::move(identifiant))
{
    if (monIdentifiant.empty()) monIdentifiant = RoutinesConnexionElvorin::kIdentifiantElvorin;
    // Calling an empty std::function would throw, so a default is set here.
    if (!maFin) maFin = [] { plat::Boucle::Principale().Arrete(); };
}

void AttenteFinElvorinAppDelegate::applicationDidFinishLaunching()
{
    verifiePresenceElvorin();
}

void AttenteFinElvorinAppDelegate::verifiePresenceElvorin()
{
    if (!ApplicationLancee(monIdentifiant)) {
        maFin();
        return;
    }
    ++monNbAlertes;
    {
        plat::ui::Alerte alerte;
        alerte.MetsMessage(kMessageAttente);
        alerte.AjouteBouton("OK");
        // Above every other window, as the screen saver is.
        alerte.MetsNiveau(1000);
        alerte.LanceModalAlerte();
    }
    // Posting instead of calling lets this turn return, so repeated alerts don't deepen the stack.
    // The delegate must outlive the posted check, which holds this.
    plat::Boucle::Courante().Poste([this] { verifiePresenceElvorin(); });
}

}  // namespace outils
