#pragma once
// An installation or removal script: its steps, run in order, the
// condition checked before it runs (none: always passes), and whether its
// builder asked for it to run with administrator rights (archived; each
// step carries its own flag). The steps are shared between copies, the
// condition copied.
#include <memory>
#include <vector>

#include "integration/trousse/IAAction.h"
#include "integration/trousse/IACondition.h"

namespace integ {

class IAScriptIntegration {
public:
    using Actions = std::vector<std::shared_ptr<const IAAction>>;

    IAScriptIntegration(Actions actions, std::unique_ptr<IACondition> condition, bool executionRoot)
        : executionEnTantQueRoot(executionRoot), maCondition(std::move(condition)), mesActions(std::move(actions))
    {}
    static IAScriptIntegration ScriptAvecActions(Actions actions, bool executionRoot)
    {
        return IAScriptIntegration(std::move(actions), nullptr, executionRoot);
    }
    IAScriptIntegration(const IAScriptIntegration& autre);
    IAScriptIntegration(IAScriptIntegration&&) = default;
    IAScriptIntegration& operator=(const IAScriptIntegration&) = delete;

    // Every script runs all of its steps in the calling process (off at
    // start).
    static void OnEffectueScriptLocalement(bool oui);
    static bool EffectueScriptLocalement();

    bool ExecutionEnTantQueRoot() const { return executionEnTantQueRoot; }
    const IACondition* Condition() const { return maCondition.get(); }
    const Actions& DonneActions() const { return mesActions; }

    // A script without condition passes; otherwise its condition is
    // evaluated, with a line in the log, and hands back its error.
    bool PasseLesConditionsPourApplication(IAApplication& application, const plat::ValeurPref& variables,
                                           std::optional<IAErreur>* erreur) const;

    // Runs the script for a host: its conditions (with their lines), then
    // its steps in order, each here when the class-wide switch is on or it
    // needs no rights, else in the executor; the first that fails ends the
    // script with error 2 (earlier steps stay done).
    bool EffectueScriptPourApplication(IAApplication& application, const plat::ValeurPref& variables,
                                       std::optional<IAErreur>* erreur) const;

    // Keyed: «actions», «condition», «executionEnTantQueRoot»; sequential:
    // the actions, 1 and the condition or 0, the flag.
    plat::ArchiveCles Archive() const;
    static std::optional<IAScriptIntegration> DepuisArchive(const plat::ArchiveCles& archive);
    void EcrisSequentiel(plat::ArchiveSequentielle& archive) const;
    static std::optional<IAScriptIntegration> LisSequentiel(plat::LectureArchiveSequentielle& lecture);

private:
    bool executionEnTantQueRoot;
    std::unique_ptr<IACondition> maCondition;
    Actions mesActions;
};

}  // namespace integ
