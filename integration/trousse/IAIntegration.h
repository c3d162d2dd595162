#pragma once
// One kind of host (a browser generation, a mail program, an office
// program): which hosts it applies to, the extra condition a host must
// satisfy to be offered, its two scripts, what tells whether its connector
// is there, the connector's version, how the hosts are found (a creator
// code, a document extension), the description's own variables, and how
// many version components its display name shows. Every part is a copy of
// what it was given; a description never changes.
#include <memory>
#include <optional>
#include <string>

#include "integration/trousse/IACondition.h"
#include "integration/trousse/IACritereRecherche.h"
#include "integration/trousse/IAScriptEtat.h"
#include "integration/trousse/IAScriptIntegration.h"

namespace integ {

class IAIntegration {
public:
    IAIntegration(std::string nom, std::string version, std::optional<IACritereRecherche> critere,
                  const IACondition* condition, const IAScriptEtat* scriptEtat, const IAScriptIntegration& script,
                  const IAScriptIntegration& desinstallation, std::optional<std::string> createurHFS,
                  std::string extensionFichier, plat::ValeurPref variables, std::int64_t precisionMinVersionDansNom,
                  std::int64_t precisionMaxVersionDansNom);
    IAIntegration(const IAIntegration& autre);
    IAIntegration& operator=(const IAIntegration&) = delete;

    const std::string& Nom() const { return monNom; }
    const std::string& Version() const { return maVersion; }
    // None: the description applies to no host.
    const std::optional<IACritereRecherche>& Critere() const { return monCritere; }
    const IACondition* Condition() const { return maCondition.get(); }
    const IAScriptEtat* ScriptEtat() const { return monScriptEtat.get(); }
    const IAScriptIntegration& Script() const { return monScript; }
    const IAScriptIntegration& ScriptDesinstallation() const { return monScriptDesinstallation; }
    const std::optional<std::string>& CreateurHFS() const { return monCreateurHFS; }
    const std::string& ExtensionFichier() const { return monExtensionFichier; }
    const plat::ValeurPref& Variables() const { return mesVariables; }
    std::int64_t PrecisionMinVersionDansNom() const { return precisionMinVersionDansNom; }
    std::int64_t PrecisionMaxVersionDansNom() const { return precisionMaxVersionDansNom; }

    // The name with the host's version: the minimum of components always,
    // then up to the maximum while they are above 0 («Firefox 3.6», «Firefox
    // 3» for 3.0 with 1 and 2); the name alone for a minimum of 0; an
    // unreadable version counts as 0.0.0.
    std::string NomAvecApplication(IAApplication& application) const;
    // The criterion accepts the host and, when the description has a
    // condition, it holds with the host's variables.
    bool AccepteApplication(IAApplication& application) const;
    // The host's installed state, as the state object tells it (nothing
    // changes without one).
    void RechercheIntegrationExistantePourApp(IAApplication& application) const;
    // Whether installing (or removing) may go on: not while the host runs
    // (error 0); the removal script's conditions first when a connector is
    // installed, then the installation's; nothing to check for a removal
    // from a host without connector.
    bool VerifieConditionIntegrationPourApplication(IAApplication& application, bool onIntegre,
                                                    std::optional<IAErreur>* erreur) const;
    // Installs (an older connector removed first; a current one left, with
    // a log line) or removes (only when a connector is there, unless
    // forced), then refreshes the host's state.
    bool EffectueIntegrationPourApplication(IAApplication& application, bool onIntegre, bool onForce,
                                            std::optional<IAErreur>* erreur) const;
    // Whether a process of this machine runs the host's program.
    static bool ApplicationEnCours(const IAApplication& application);

    plat::ArchiveCles Archive() const;
    static std::optional<IAIntegration> DepuisArchive(const plat::ArchiveCles& archive);
    void EcrisSequentiel(plat::ArchiveSequentielle& archive) const;
    static std::optional<IAIntegration> LisSequentiel(plat::LectureArchiveSequentielle& lecture);

private:
    std::string monNom;
    std::optional<IACritereRecherche> monCritere;
    std::unique_ptr<IAScriptEtat> monScriptEtat;
    std::unique_ptr<IACondition> maCondition;
    IAScriptIntegration monScript;
    IAScriptIntegration monScriptDesinstallation;
    std::string maVersion;
    std::optional<std::string> monCreateurHFS;
    std::string monExtensionFichier;
    plat::ValeurPref mesVariables;
    std::int64_t precisionMinVersionDansNom;
    std::int64_t precisionMaxVersionDansNom;
};

}  // namespace integ
