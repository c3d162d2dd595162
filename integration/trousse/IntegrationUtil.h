#pragma once
// The builder of one host's description. Each kind of host the connectors
// install into is a class derived from it: a class function configures an
// instance (the host's identifier or creator, its versions, what to copy,
// run and remove, how to tell the connector is there and current) and
// answers what the instance builds, an IAIntegration, whose state object
// the builder itself is.
//
// A new builder asks for administrator rights (its actions are marked as
// they are added while the flag is on), has no version bound (-1 for the
// majors, 0 for the minors), precisions 0, no variables and no condition.
//
// The state test runs the test lists here, never through the executor: the
// host is present at the first present-test that succeeds (never with an
// empty list), current unless a current-test fails (always with an empty
// list).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "integration/trousse/IAAction.h"
#include "integration/trousse/IACondition.h"
#include "integration/trousse/IACritereRecherche.h"
#include "integration/trousse/IAIntegration.h"
#include "integration/trousse/IAScriptEtat.h"
#include "integration/trousse/IAScriptIntegration.h"
#include "platform/defaults/ValeurPref.h"

namespace integ {

class IntegrationUtil : public IAScriptEtat {
public:
    using Actions = std::vector<std::shared_ptr<IAAction>>;

    IntegrationUtil();
    IntegrationUtil(const IntegrationUtil& autre);
    IntegrationUtil& operator=(const IntegrationUtil&) = delete;

    void MetsNomApplication(std::optional<std::string> nom) { monNomApplication = std::move(nom); }
    void MetsIdentificateurApplication(std::optional<std::string> id) { monIdentificateurApplication = std::move(id); }
    void MetsCreateurApplication(std::optional<std::string> c) { monCreateurApplication = std::move(c); }
    void MetsExtensionFichier(std::optional<std::string> e) { monExtensionFichier = std::move(e); }
    void MetsClefPourVersion(std::optional<std::string> c) { maClefPourVersion = std::move(c); }
    void MetsVersionMajeureMin(std::int32_t v) { maVersionMajeureMin = v; }
    void MetsVersionMajeureMax(std::int32_t v) { maVersionMajeureMax = v; }
    void MetsVersionMineureMin(std::int32_t v) { maVersionMineureMin = v; }
    void MetsVersionMineureMax(std::int32_t v) { maVersionMineureMax = v; }
    void MetsPrecisionMin(std::int64_t p) { maPrecisionMin = p; }
    void MetsPrecisionMax(std::int64_t p) { maPrecisionMax = p; }
    void MetsAttributsPList(std::optional<plat::ValeurPref> attributs) { mesAttributsPList = std::move(attributs); }
    void MetsConditionInstallation(std::unique_ptr<IACondition> condition)
    {
        maConditionInstallation = std::move(condition);
    }

    const std::optional<std::string>& IdentificateurApplication() const { return monIdentificateurApplication; }
    const std::optional<std::string>& CreateurApplication() const { return monCreateurApplication; }
    const std::optional<std::string>& NomApplication() const { return monNomApplication; }
    const std::optional<std::string>& ExtensionFichier() const { return monExtensionFichier; }
    const std::optional<std::string>& ClefPourVersion() const { return maClefPourVersion; }
    const IACondition* ConditionInstallation() const { return maConditionInstallation.get(); }
    bool InstallationEnRoot() const { return monInstallationEnRoot; }
    const plat::ValeurPref& Variables() const { return mesVariables; }
    const Actions& ActionsInstallation() const { return mesActionsInstallation; }
    const Actions& ActionsDesinstallation() const { return mesActionsDesinstallation; }
    const Actions& ActionsValidationIntegray() const { return mesActionsValidationIntegray; }
    const Actions& ActionsValidationAJour() const { return mesActionsValidationAJour; }

    // On: marks every action of the four lists; off marks nothing back.
    void MetsInstallationEnRoot(bool oui);
    void AjouteActionInstallation(std::shared_ptr<IAAction> action);
    void AjouteActionDesinstallation(std::shared_ptr<IAAction> action);
    void AjouteActionValidationIntegray(std::shared_ptr<IAAction> action);
    void AjouteActionValidationAJour(std::shared_ptr<IAAction> action);
    // The same action in both test lists.
    void AjouteActionValidation(std::shared_ptr<IAAction> action);
    // Installs by copy: the copy, its removal, its presence in both tests.
    void AjouteSourceCopierVers(const std::string& source, const std::string& destination);
    // A file of an older connector: removed, its presence makes the host
    // present, its absence is needed for the host to be current.
    void AjouteFichierPerimay(const std::string& chemin);
    void AjouteFichierPerimayEnRoot(const std::string& chemin);
    // Later entries replace earlier ones of the same key.
    void AjouteVariables(const plat::ValeurPref& variables);
    void MetsActionsInstallation(Actions actions);
    void MetsActionsDesinstallation(Actions actions);
    void MetsActionsValidationIntegray(Actions actions);
    void MetsActionsValidationAJour(Actions actions);

    // The search's criterion: by identifier, else by creator, else none;
    // the version bounds that are 0 or more, the minimum accepted when
    // equal, the maximum not; the version key and the required values.
    std::optional<IACritereRecherche> CritereIntegration() const;
    // The system the integration needs (by default: any, the builder's
    // «10.4 or later» held by every system here).
    virtual std::unique_ptr<IACondition> ConditionIntegration() const;
    IAScriptIntegration ScriptInstallation() const;
    IAScriptIntegration ScriptDesinstallation() const;
    // The connector's version this integration installs; empty by default.
    virtual std::string Version() const { return {}; }
    IAIntegration Integration() const;

    void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& versionInstallee) const override;
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationUtil>(*this); }
    std::string NomClasse() const override { return "IntegrationUtil"; }
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    // The values back into this builder; false when they do not read.
    bool LisValeurs(const plat::ArchiveCles& archive);
    bool LisValeurs(plat::LectureArchiveSequentielle& lecture);

    // Registers the class T (a builder) so that a description archived
    // with it reads back whole.
    template <class T>
    static void EnregistreLecteurs()
    {
        IAScriptEtat::EnregistreClasse(
            T().NomClasse(),
            [](const plat::ArchiveCles& archive) -> std::unique_ptr<IAScriptEtat> {
                auto b = std::make_unique<T>();
                return b->LisValeurs(archive) ? std::move(b) : nullptr;
            },
            [](plat::LectureArchiveSequentielle& lecture) -> std::unique_ptr<IAScriptEtat> {
                auto b = std::make_unique<T>();
                return b->LisValeurs(lecture) ? std::move(b) : nullptr;
            });
    }

protected:
    // The host's path variables with this integration's over them.
    plat::ValeurPref VariablesPour(IAApplication& application) const;
    void Marque(IAAction& action) const;

private:
    std::optional<std::string> monIdentificateurApplication;
    std::optional<std::string> monCreateurApplication;
    std::optional<std::string> monNomApplication;
    std::optional<std::string> monExtensionFichier;
    std::optional<std::string> maClefPourVersion;
    std::int32_t maVersionMajeureMin = -1, maVersionMajeureMax = -1, maVersionMineureMin = 0, maVersionMineureMax = 0;
    std::optional<plat::ValeurPref> mesAttributsPList;
    plat::ValeurPref mesVariables;
    bool monInstallationEnRoot = true;
    std::int64_t maPrecisionMin = 0, maPrecisionMax = 0;
    Actions mesActionsInstallation;
    Actions mesActionsDesinstallation;
    Actions mesActionsValidationIntegray;
    Actions mesActionsValidationAJour;
    std::unique_ptr<IACondition> maConditionInstallation;
};

}  // namespace integ
