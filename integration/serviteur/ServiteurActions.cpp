// The privileged executor: runs, for the integration framework's dispatcher
// that started it (through pkexec), the installation steps that need
// administrator rights.
//
// It speaks only over the standard input and output it was started with
// (message frames, CanalExecuteur), so only its starter can reach it; those
// two descriptors are moved away at once, and the standard ones put on
// /dev/null and the error output, so that no program an action runs can
// write into the channel. Its registered name is the lock that keeps one
// executor per user: a second one ends at once, and a request that comes
// through the name runs nothing. It stops when told to, when its input
// closes (the integrator ended), or on a frame that does not read. Its exit
// status is 255, always.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "integration/trousse/CanalExecuteur.h"
#include "integration/trousse/IAExecuteurAction.h"
#include "integration/trousse/IAExecuteurActionComm.h"
#include "integration/trousse/IALog_.h"
#include "platform/ipc/ObjetIPC.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"

namespace {

constexpr int kSortie = 255;

void Log(const std::string& ligne)
{
    integ::IALog_::Partagee().Log(ligne);
}

// The object served under the name: every request is refused, with a line.
std::shared_ptr<plat::ObjetIPC> RacineRefusante()
{
    auto racine = std::make_shared<plat::ObjetIPC>();
    for (std::string_view selecteur : {integ::comm::kExecuteAction, integ::comm::kArreteProcessus}) {
        racine->Ajoute(
            std::string(selecteur),
            [selecteur](std::vector<plat::ValeurIPC>&, const plat::ContexteAppelIPC& appelant) -> plat::ValeurIPC {
                Log("ServiteurActions requete refusee du processus " + std::to_string(appelant.pid) + " : " +
                    std::string(selecteur));
                throw plat::RefusIPC("seul le processus qui a demarre l'executeur lui parle");
            });
    }
    return racine;
}

plat::MessageIPC Annonce(std::string_view selecteur)
{
    plat::MessageIPC m;
    m.genre = plat::MessageIPC::Genre::AppelSansReponse;
    m.selecteur = std::string(selecteur);
    return m;
}

}  // namespace

int main()
{
    const int lecture = ::fcntl(0, F_DUPFD_CLOEXEC, 3);
    const int ecriture = ::fcntl(1, F_DUPFD_CLOEXEC, 3);
    if (lecture < 0 || ecriture < 0) return kSortie;
    const int nul = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nul < 0 || ::dup2(nul, 0) < 0 || ::dup2(2, 1) < 0) return kSortie;
    ::close(nul);

    Log("Demarrage de l'executeur");
    integ::CanalExecuteur canal(lecture, ecriture);
    if (!canal.Envoie(Annonce(integ::comm::kDemarre))) return kSortie;

    integ::IAExecuteurAction executeur;
    plat::Boucle& boucle = plat::Boucle::Courante();
    auto service =
        plat::ServiceIPC::Enregistre(std::string(integ::IAExecuteurActionNomEnregistrement), RacineRefusante(), boucle);
    if (!service) {
        Log("ServiteurActions le nom ne peut etre pris : un autre executeur le tient, ou le dossier des services est "
            "refuse");
        return kSortie;
    }
    if (!canal.Envoie(Annonce(integ::comm::kEnregistre))) return kSortie;

    boucle.AjouteSourceFd(lecture, POLLIN, [&](int, short) {
        plat::MessageIPC requete;
        for (;;) {
            const auto recu = canal.Recois(requete, std::chrono::milliseconds(0));
            if (recu == integ::CanalExecuteur::Reception::Delai) return;
            if (recu == integ::CanalExecuteur::Reception::Fin) {
                executeur.ConnectionEstMorte(canal.TrameCoupee() ? "trame coupee" : "entree fermee");
                return;
            }
            if (recu == integ::CanalExecuteur::Reception::Refus) {
                Log("ServiteurActions trame refusee : on s'arrete");
                executeur.ArreteProcessus();
                return;
            }
            bool refusee = false;
            const auto reponse = executeur.Traite(requete, refusee);
            if (reponse && !canal.Envoie(*reponse)) executeur.ConnectionEstMorte("sortie fermee");
            if (executeur.EstArretay()) return;
        }
    });
    while (!executeur.EstArretay()) boucle.TournePendant(std::chrono::hours(1), true);
    return kSortie;
}
