// The program elvorin-pair: the native side of the connector's extension,
// which the browser or the mail client starts through native messaging and
// speaks to over the program's standard input and output.
//
// It reads its caller from its arguments (AppelNavigateur) and ends with
// status 1, writing nothing on its output, when the caller is not the
// connector's extension. The relay road (Chromium, the mail client) serves
// the script library's functions: every message {"fonction": name,
// "arguments": [...]} runs one of them; the relay servers it registers send
// their requests to the extension on the standard output. The Firefox
// windows take the component road (ComposantMozilla): the messages
// "LanceOutilSurFenetre" and "Desinitialise", and the numbered answers of
// the windows' editors' requests, which go to their waits. Both roads
// answer the extension's "DonneEtat" with the application's state and the
// user's tools menu (InfoMenuElvorinNavigateur). The end of the
// standard input (the browser closing the port) unregisters the servers and
// ends the program with status 0; so do SIGTERM and SIGINT.
//
// The alerts of the mail check are windows of the program on the display
// the browser passes on (AlertesPair), log lines without one.
//
// Log lines go to the standard error, which the browser keeps in its own
// log.

#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "hostplugins/navigateur/AppelNavigateur.h"
#include "hostplugins/navigateur/AppelScript.h"
#include "hostplugins/navigateur/BibliothequeScript.h"
#include "hostplugins/navigateur/CanalComposant.h"
#include "hostplugins/navigateur/ComposantMozilla.h"
#include "hostplugins/navigateur/InfoMenuElvorinNavigateur.h"
#include "hostplugins/navigateur/MessagesNatifs.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Journal.h"
#ifdef ELVORIN_AVEC_GTK
#include "hostplugins/navigateur/programme/AlertesPair.h"
#endif

namespace {

constexpr const char* kNom = "elvorin-pair";
constexpr int kSortieRefus = 1;

int gFdFin = -1;

void DemandeFin(int)
{
    if (gFdFin >= 0) eventfd_write(gFdFin, 1);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string raison;
    const auto appel = navigateur::AppelNavigateur::Lis(std::vector<std::string>(argv, argv + argc), raison);
    if (!appel) {
        plat::JournalF(kNom, "caller refused: %s", raison.c_str());
        return kSortieRefus;
    }
    // A browser gone is seen as a failed write, not as a signal.
    ::signal(SIGPIPE, SIG_IGN);

    auto& boucle = plat::Boucle::Courante();
#ifdef ELVORIN_AVEC_GTK
    // The mail check's alerts as this program's windows on the display.
    navigateur::AlertesPair::Installe();
#endif
    navigateur::MessagesNatifs lien(STDIN_FILENO, STDOUT_FILENO);
    auto& bibliotheque = navigateur::BibliothequeScript::Instance();
    bibliotheque.Configure(appel->DonneNomServeurRelais(), appel->DonneSorteBibliotheque(), appel->DonneLettre(),
                           [&lien](const plat::ValeurPref& requete) { return lien.Envoie(requete); });

    // The component road: its numbered requests and the windows' editors.
    navigateur::CanalComposant canal([&lien](const plat::ValeurPref& requete) { return lien.Envoie(requete); });
    std::unique_ptr<navigateur::ComposantMozilla> composant;
    if (appel->DonneRoute() == navigateur::Route::kComposant)
        composant = std::make_unique<navigateur::ComposantMozilla>(canal, bibliotheque.DonneServices().lanceOutil,
                                                                   bibliotheque.DonneServices().versionElvorin);
    lien.Ecoute(
        [&](const plat::ValeurPref& message) {
            if (composant && (canal.Recoit(message) || composant->Appelle(message))) return;
            if (navigateur::AppelScript::EstFonction(message, "DonneEtat")) {
                const auto& version = bibliotheque.DonneServices().versionElvorin;
                lien.Envoie(navigateur::InfoMenuElvorinNavigateur::DonneMessageEtat(version ? version() : ""));
                lien.Envoie(navigateur::InfoMenuElvorinNavigateur().DonneMessageMenu());
                return;
            }
            if (!bibliotheque.Appelle(message)) plat::Journal(kNom, "a message naming no function is ignored");
        },
        [&boucle] { boucle.Arrete(); });

    gFdFin = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = DemandeFin;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    if (gFdFin >= 0) boucle.AjouteSourceFd(gFdFin, POLLIN, [&boucle](int, short) { boucle.Arrete(); });

    boucle.Tourne();
    if (composant) composant->Arrete();
    bibliotheque.Arrete();
    return 0;
}
