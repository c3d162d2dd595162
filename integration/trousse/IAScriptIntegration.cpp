/*
 * Runs a list of actions behind an optional condition, stopping at the first failure, and turns
 * the whole script into keyed or sequential archives and back. Each action runs either directly or
 * through its privilege-checking call, according to its own flag and one process-wide switch; the
 * script's own root flag is only carried and archived. Both readers are all or nothing: one
 * unreadable part gives no script.
 */
#include "integration/trousse/IAScriptIntegration.h"

#include <atomic>

#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/IARepartiteurExecuteurAction.h"

namespace integ {

namespace {

// Read again for each action, so a change made during a run applies from the next step on.
std::atomic<bool> gLocalement{false};

}  // namespace

// The condition has a single owner, so it must be cloned; the actions are const and can be shared.
IAScriptIntegration::IAScriptIntegration(const IAScriptIntegration& autre)
    : executionEnTantQueRoot(autre.executionEnTantQueRoot),
      maCondition(autre.maCondition ? autre.maCondition->Copie() : nullptr),
      mesActions(autre.mesActions)
{}

void IAScriptIntegration::OnEffectueScriptLocalement(bool oui)
{
    IALog_::Partagee().Log(std::string("IAScriptIntegration onEffectueScriptLocalement:") + (oui ? "true" : "false"));
    gLocalement = oui;
}

bool IAScriptIntegration::EffectueScriptPourApplication(IAApplication& application, const plat::ValeurPref& variables,
                                                        std::optional<IAErreur>* erreur) const
{
    IALog_& log = IALog_::Partagee();
    // On a refusal the error is whatever the condition left in erreur; nothing is added here.
    if (!PasseLesConditionsPourApplication(application, variables, erreur)) {
        log.Log("IAScriptIntegration Les conditions n'ont pas ete respectees");
        return false;
    }
    log.Log("IAScriptIntegration Les conditions ont ete respectees");
    log.Log("IAScriptIntegration Debut de l'integration pour " + application.Description());
    for (const auto& action : mesActions) {
        // A null step is passed over without failing the script; both archive writers leave it out
        // too.
        if (!action) continue;
        // With the switch off and only the second of three steps flagged, the first and third run
        // directly and the second through its privilege check. If the second fails, the third
        // never runs and the first is not undone.
        const bool reussi = EffectueScriptLocalement() || !action->EstPrivilegeRootNecessaire()
                                ? action->ExecuteAvecVariables(variables)
                                : action->ExecuteEtVerifiePrivilegesAvecVariables(variables);
        if (!reussi) {
            log.Log("IAScriptIntegration Une erreur est survenue durant l'integration");
            // A privileged step refused for want of rights says so (the
            // run stops there); any other failure is the installation's.
            const bool sansDroits = action->EstPrivilegeRootNecessaire() && !EffectueScriptLocalement() &&
                                    IARepartiteurExecuteurAction::Partage()->DroitsRefuses();
            // DroitsRefuses remembers the last privileged start, so the two tests before it keep
            // an old refusal from being blamed on a step that never needed the executor.
            if (erreur) *erreur = IAErreur(sansDroits ? IAErreur::kDroitsAdministrateur : IAErreur::kEchecInstallation);
            log.Log("IAScriptIntegration Fin de l'integration pour " + application.Description());
            return false;
        }
    }
    log.Log("IAScriptIntegration Fin de l'integration pour " + application.Description());
    return true;
}

bool IAScriptIntegration::EffectueScriptLocalement()
{
    return gLocalement;
}

bool IAScriptIntegration::PasseLesConditionsPourApplication(IAApplication& application,
                                                            const plat::ValeurPref& variables,
                                                            std::optional<IAErreur>* erreur) const
{
    if (!maCondition) return true;
    const bool passe = maCondition->EstSatisfaitePourApplication(application, variables, erreur);
    IALog_::Partagee().Log("Condition : " + maCondition->Description() + " Application : " + application.Description() +
                           " (" + (passe ? "PASSE" : "ECHEC") + ")");
    return passe;
}

plat::ArchiveCles IAScriptIntegration::Archive() const
{
    plat::ArchiveCles archive;
    std::vector<plat::ArchiveCles> actions;
    for (const auto& a : mesActions) {
        if (a) actions.push_back(a->Archive());
    }
    // Written even for an empty list, since DepuisArchive refuses an archive without this key.
    archive.EcrisTableauArchives("actions", actions);
    if (maCondition) archive.EcrisArchive("condition", maCondition->Archive());
    archive.EcrisBooleen("executionEnTantQueRoot", executionEnTantQueRoot);
    return archive;
}

std::optional<IAScriptIntegration> IAScriptIntegration::DepuisArchive(const plat::ArchiveCles& archive)
{
    const auto liste = archive.LisTableauArchives("actions");
    const auto root = archive.LisBooleen("executionEnTantQueRoot");
    // A missing flag is refused, not taken as false.
    if (!liste || !root) return std::nullopt;
    Actions actions;
    for (const plat::ArchiveCles& a : *liste) {
        auto action = IAAction::DepuisArchive(a);
        // Dropping just this step would give a script that silently does less than the archived
        // one.
        if (!action) return std::nullopt;
        actions.push_back(std::move(action));
    }
    std::unique_ptr<IACondition> condition;
    // An absent key means no condition, but a present one that cannot be read must fail: otherwise
    // the script would run unconditionally.
    if (archive.Contient("condition")) {
        const auto c = archive.LisArchive("condition");
        if (!c) return std::nullopt;
        condition = IACondition::DepuisArchive(*c);
        if (!condition) return std::nullopt;
    }
    return IAScriptIntegration(std::move(actions), std::move(condition), *root);
}

void IAScriptIntegration::EcrisSequentiel(plat::ArchiveSequentielle& archive) const
{
    archive.EcrisObjet("IAScriptIntegration");
    // Null steps are left out of the count because the reader asks for exactly that many actions:
    // A, null, B is written as 2, A, B.
    std::int64_t n = 0;
    for (const auto& a : mesActions) n += a != nullptr;
    archive.EcrisEntier(n);
    for (const auto& a : mesActions) {
        if (a) a->Ecris(archive);
    }
    archive.EcrisEntier(maCondition ? 1 : 0);
    if (maCondition) maCondition->EcrisSequentiel(archive);
    archive.EcrisEntier(executionEnTantQueRoot ? 1 : 0);
}

std::optional<IAScriptIntegration> IAScriptIntegration::LisSequentiel(plat::LectureArchiveSequentielle& lecture)
{
    if (!lecture.LisObjet("IAScriptIntegration")) return std::nullopt;
    const auto n = lecture.LisEntier();
    // Zero is valid and gives a script without steps.
    if (!n || *n < 0) return std::nullopt;
    Actions actions;
    for (std::int64_t k = 0; k < *n; ++k) {
        auto action = IAAction::Lis(lecture);
        if (!action) return std::nullopt;
        actions.push_back(std::move(action));
    }
    const auto avecCondition = lecture.LisEntier();
    if (!avecCondition) return std::nullopt;
    std::unique_ptr<IACondition> condition;
    if (*avecCondition == 1) {
        condition = IACondition::LisSequentiel(lecture);
        if (!condition) return std::nullopt;
    } else if (*avecCondition != 0) {
        // Any other marker means the stream is not at the expected place, so reading on would
        // misread what follows.
        return std::nullopt;
    }
    const auto root = lecture.LisEntier();
    if (!root) return std::nullopt;
    return IAScriptIntegration(std::move(actions), std::move(condition), *root != 0);
}

}  // namespace integ
