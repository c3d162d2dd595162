/*
 * Has actions carried out by a separate executor process and waits for its answers. ExecuteAction
 * obtains an executor with administrator rights from DemarreEnRoot, which reuses the running one
 * or starts another through pkexec; requests and replies then pass over a channel made on the
 * child's descriptors and are paired by number. The child is held in monProxy when pkexec started
 * it and in maTachePasRoot otherwise. EtabliConnection marks the executor as started once it has
 * registered, and Oublie undoes all of this state together, so that the next action can begin
 * afresh.
 */
#include "integration/trousse/IARepartiteurExecuteurAction.h"

#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "integration/trousse/CanalExecuteur.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAAction.h"
#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IACondition.h"
#include "integration/trousse/IAExecuteurAction.h"
#include "integration/trousse/IAExecuteurActionComm.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/ProcessusFils.h"

namespace integ {

namespace {

using namespace std::chrono_literals;

std::mutex gVerrou;
std::shared_ptr<IARepartiteurExecuteurAction> gInstancePartagee;

// How long pkexec may take to let the executor run: the user types a
// password meanwhile.
constexpr auto kAttenteAuthentification = std::chrono::milliseconds(300s);
// Tries are counted from 0 to kTentatives, so a silent executor is given up after eleven waits of
// 100 ms, about 1.1 s.
constexpr auto kIntervalleConnexion = 100ms;
constexpr int kTentatives = 10;
constexpr int kAnnule = -60006;
constexpr int kRefuse = -60005;

void Log(const std::string& ligne)
{
    IALog_::Partagee().Log("IARepartiteurExecuteurAction " + ligne);
}

// 0 when the program may be started with rights: an absolute path to a
// regular file that neither group nor others may write; otherwise minus
// the errno that says why.
int VerifieProgramme(const std::string& chemin)
{
    if (chemin.empty() || chemin[0] != '/') return -ENOENT;
    struct stat st {};
    // stat follows symbolic links, so the type and mode judged are those of the file that would
    // run.
    if (::stat(chemin.c_str(), &st) != 0) return -errno;
    if (!S_ISREG(st.st_mode)) return -EISDIR;
    // Mode 0755 passes this test; 0775 gives -EACCES.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return -EACCES;
    if (::access(chemin.c_str(), X_OK) != 0) return -errno;
    return 0;
}

plat::MessageIPC AppelSansReponse(std::string_view selecteur)
{
    plat::MessageIPC m;
    m.genre = plat::MessageIPC::Genre::AppelSansReponse;
    m.selecteur = std::string(selecteur);
    return m;
}

}  // namespace

IARepartiteurExecuteurAction::IARepartiteurExecuteurAction() = default;

IARepartiteurExecuteurAction::~IARepartiteurExecuteurAction()
{
    // An executor without rights is asked to stop before the channel closes. One started by pkexec
    // gets no message here and learns of the end from its closed input, in Oublie.
    if (maConnection && maTachePasRoot) maConnection->Envoie(AppelSansReponse(comm::kArreteProcessus));
    Oublie(maTachePasRoot ? 2000 : 1000);
}

std::string IARepartiteurExecuteurAction::CheminExecuteurParDefaut()
{
    // dladdr tells which loaded file holds this very function, so the executor is looked for
    // beside the library and not beside the program that uses it. An empty path, returned on
    // failure, is refused later by VerifieProgramme.
    Dl_info infos{};
    if (::dladdr(reinterpret_cast<const void*>(&IARepartiteurExecuteurAction::CheminExecuteurParDefaut), &infos) == 0 ||
        infos.dli_fname == nullptr)
        return {};
    std::error_code ec;
    // Links are resolved first, so that the folder is the one where the library really lies.
    const auto bibliotheque = std::filesystem::canonical(infos.dli_fname, ec);
    if (ec) return {};
    return (bibliotheque.parent_path() / "Ressources" / " ServiteurActions").string();
}

ProcessusFils* IARepartiteurExecuteurAction::Processus() const
{
    return monProxy ? monProxy.get() : maTachePasRoot.get();
}

int IARepartiteurExecuteurAction::PidExecuteur() const
{
    const ProcessusFils* p = Processus();
    return p ? p->Pid() : 0;
}

void IARepartiteurExecuteurAction::Oublie(int attenteMs)
{
    // The channel goes first, since it was made on descriptors obtained from the child.
    maConnection.reset();
    for (auto* p : {&monProxy, &maTachePasRoot}) {
        if (!*p) continue;
        // Its input closed, the executor stops by itself; one that does not
        // is killed (when it is ours to kill).
        (*p)->FermeEntree();
        // The child is checked every 10 ms: 2000 allows 200 checks, about two seconds, and 0 does
        // not wait at all.
        for (int k = 0; k < attenteMs / 10 && !(*p)->Termine(false); ++k) std::this_thread::sleep_for(10ms);
        p->reset();
    }
    // Cleared with the child and the channel, because ConditionEstSatisfaitePourApplication and
    // DemarreEnRoot trust these flags to say that an executor is there.
    jeSuisDemarray = false;
    jeSuisRoot = false;
}

bool IARepartiteurExecuteurAction::DemarreEnRoot(bool enRoot)
{
    // An executor that ended meanwhile is forgotten: the next action starts
    // another.
    if (ProcessusFils* p = Processus(); p && p->Termine(false)) Oublie(0);
    if (jeSuisDemarray) {
        // An executor with rights also serves a request that needs none. The reverse does not
        // hold: one without rights is stopped below and replaced.
        if (jeSuisRoot || !enRoot) return true;
        Log("arret du processus non root");
        maConnection->Envoie(AppelSansReponse(comm::kArreteProcessus));
        Oublie(2000);
    }
    const std::string programme = monExecuteur.empty() ? CheminExecuteurParDefaut() : monExecuteur;
    const bool demarre = enRoot ? DemarreRoot(programme) : DemarrePasRoot(programme);
    // Set on success alone; a failed start leaves it false.
    if (demarre) jeSuisRoot = enRoot;
    return demarre;
}

bool IARepartiteurExecuteurAction::DemarreRoot(const std::string& programme)
{
    Log("Demarrage du processus root");
    // Cleared at each attempt, so that it describes the latest one.
    mesDroitsRefuses = false;
    int no = VerifieProgramme(programme);
    // pkexec must be executable and named by an absolute path. Its own failure is reported as
    // -ENOENT, whichever of the two tests failed.
    if (no == 0) no = ::access(monPkexec.c_str(), X_OK) == 0 && monPkexec[0] == '/' ? 0 : -ENOENT;
    auto fils = std::make_unique<ProcessusFils>();
    std::string raison;
    if (no == 0) {
        ProcessusFils::Lancement lancement;
        lancement.programme = monPkexec;
        // pkexec is the program launched, and the executor is its argument.
        lancement.arguments = {programme};
        lancement.entreeParTube = true;
        if (!fils->Lance(lancement, raison)) no = -1;
    }
    if (no != 0) {
        Log("Erreur survenu lors du demarrage root no=" + std::to_string(no) + " ");
        return false;
    }
    // The channel and the child are stored before the wait, so that each failure below can be
    // cleaned up by Oublie.
    maConnection = std::make_unique<CanalExecuteur>(fils->FdSortie(), fils->FdEntree(), fils->FdErreur());
    monProxy = std::move(fils);
    // pkexec lets the executor run once the user has authenticated: its
    // first message says so. pkexec's end before it says why not.
    plat::MessageIPC message;
    const auto recu = maConnection->Recois(message, kAttenteAuthentification);
    if (recu != CanalExecuteur::Reception::Message || message.selecteur != comm::kDemarre) {
        // Fin means that the other end has closed, so there is nobody to signal. After a delay
        // that ran out, or an unexpected first message, the child may still be running.
        if (recu != CanalExecuteur::Reception::Fin) monProxy->Signale(SIGKILL);
        monProxy->Termine(true);
        const int statut = monProxy->Statut();
        // pkexec exits with 126 when the user dismisses the authentication and with 127 when the
        // authorisation is not obtained: 126 becomes kAnnule and 127 kRefuse. Another status is
        // kept as it is and counts as a plain failure.
        no = statut == 126 ? kAnnule : (statut == 127 ? kRefuse : statut);
        mesDroitsRefuses = no == kAnnule || no == kRefuse;
        if (mesDroitsRefuses)
            Log("L'utilisateur n'a pas les droits ou a annule no=" + std::to_string(no) + " ");
        else
            Log("Erreur survenu lors du demarrage root no=" + std::to_string(no) + " ");
        // What pkexec wrote on its error output often holds the cause. It must be logged before
        // Oublie destroys the channel that keeps it.
        if (!maConnection->Erreurs().empty()) Log("pkexec : " + maConnection->Erreurs());
        Oublie(0);
        return false;
    }
    // The start message has been consumed above; what remains is the executor's registration.
    const bool connecte = EtabliConnection();
    Log(connecte ? "La connexion a été établie." : "Impossible d'établir la connexion.");
    if (!connecte) Oublie(1000);
    return connecte;
}

bool IARepartiteurExecuteurAction::DemarrePasRoot(const std::string& programme)
{
    Log("Demarrage du processus non root");
    const int no = VerifieProgramme(programme);
    auto fils = std::make_unique<ProcessusFils>();
    // A refused program gets its reason from the errno that VerifieProgramme returned; otherwise
    // the text is left for Lance to fill in.
    std::string raison = no != 0 ? std::string(strerror(-no)) + " : " + programme : std::string();
    ProcessusFils::Lancement lancement;
    lancement.programme = programme;
    lancement.entreeParTube = true;
    if (no != 0 || !fils->Lance(lancement, raison)) {
        Log("Exception durant le demarrage (ErreurLancement) : " + raison);
        return false;
    }
    maConnection = std::make_unique<CanalExecuteur>(fils->FdSortie(), fils->FdEntree(), fils->FdErreur());
    maTachePasRoot = std::move(fils);
    if (EtabliConnection()) return true;
    Oublie(1000);
    return false;
}

bool IARepartiteurExecuteurAction::EtabliConnection()
{
    if (jeSuisDemarray) return true;
    if (!maConnection) return false;
    Log("Connection au processus");
    for (int tentative = 0;; ++tentative) {
        if (tentative > 0) Log("Tentative echouee (" + std::to_string(tentative) + ")");
        // One deadline covers the whole try, so repeated start messages cannot lengthen it.
        const auto limite = std::chrono::steady_clock::now() + kIntervalleConnexion;
        plat::MessageIPC message;
        CanalExecuteur::Reception recu;
        // The start message is skipped here because DemarrePasRoot, unlike DemarreRoot, has not
        // read it beforehand.
        do {
            const auto reste =
                std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
            // The time left may already be negative; it is raised to 0, which still lets Recois be
            // called once.
            recu = maConnection->Recois(message, std::max(reste, std::chrono::milliseconds(0)));
        } while (recu == CanalExecuteur::Reception::Message && message.selecteur == comm::kDemarre);
        if (recu == CanalExecuteur::Reception::Message && message.selecteur == comm::kEnregistre) {
            jeSuisDemarray = true;
            return true;
        }
        // An executor gone, or one that says something else, is not
        // waited for.
        if (recu != CanalExecuteur::Reception::Delai || tentative == kTentatives) {
            Log("Impossible de se connecter au processus");
            return false;
        }
    }
}

bool IARepartiteurExecuteurAction::ExecuteAction(const IAAction& action, const plat::ValeurPref& variables)
{
    // Actions always ask for rights, so an executor running without them is replaced here, and the
    // user may be asked to authenticate.
    if (!DemarreEnRoot(true)) return false;
    Log(std::string("executeAction:") + action.NomClasse() + " avecVariables:" + DecrisValeur(variables));
    const uint64_t numero = ++monNumero;
    if (maConnection->Envoie(IAExecuteurAction::Requete(numero, action, variables))) {
        for (;;) {
            plat::MessageIPC reponse;
            if (maConnection->Recois(reponse, std::nullopt) != CanalExecuteur::Reception::Message) break;
            // Other messages, and replies to another number, are passed over: an answer to request
            // 4 that arrives late is not taken for that of request 5.
            if (reponse.genre != plat::MessageIPC::Genre::Reponse || reponse.id != numero) continue;
            // False covers both a request that failed and an action that answered false. In either
            // case the executor has replied, so it is kept for the next action.
            return reponse.statut == plat::StatutIPC::Reussi && reponse.resultat.EnBooleen();
        }
    }
    Log("L'executeur ne repond plus");
    // Reached when the sending fails or the channel gives no more messages. Forgetting the
    // executor lets the next action start another.
    Oublie(1000);
    return false;
}

bool IARepartiteurExecuteurAction::ConditionEstSatisfaitePourApplication(const IACondition& condition,
                                                                         const IAApplication& application,
                                                                         const plat::ValeurPref&, IAErreur*)
{
    Log("condition:" + condition.Description() + " estSatisfaitePourApplication:" + application.Description());
    // A condition does not start an executor: without one already connected the answer is false,
    // and the user is not asked for a password.
    if (!jeSuisDemarray || !maConnection) return false;
    plat::MessageIPC appel;
    appel.genre = plat::MessageIPC::Genre::Appel;
    // Drawn from the same counter as the actions, so a number belongs to one request whatever its
    // kind.
    appel.id = ++monNumero;
    appel.selecteur = std::string(comm::kCondition);
    // The condition and the application travel as their descriptions, in text, not as archived
    // objects.
    appel.arguments = {plat::ValeurIPC::Utf8(condition.Description()),
                       plat::ValeurIPC::Utf8(application.Description())};
    if (!maConnection->Envoie(appel)) return false;
    plat::MessageIPC reponse;
    while (maConnection->Recois(reponse, std::nullopt) == CanalExecuteur::Reception::Message) {
        if (reponse.genre == plat::MessageIPC::Genre::Reponse && reponse.id == appel.id)
            return reponse.statut == plat::StatutIPC::Reussi && reponse.resultat.EnBooleen();
    }
    return false;
}

std::shared_ptr<IARepartiteurExecuteurAction> IARepartiteurExecuteurAction::Partage()
{
    std::lock_guard<std::mutex> verrou(gVerrou);
    // Made on first use, or again after Installe was given null.
    if (!gInstancePartagee) gInstancePartagee = std::make_shared<IARepartiteurExecuteurAction>();
    return gInstancePartagee;
}

void IARepartiteurExecuteurAction::Installe(std::shared_ptr<IARepartiteurExecuteurAction> repartiteur)
{
    std::lock_guard<std::mutex> verrou(gVerrou);
    // Callers that already hold the previous instance keep it alive and go on using it; later
    // calls of Partage get the new one.
    gInstancePartagee = std::move(repartiteur);
}

}  // namespace integ
