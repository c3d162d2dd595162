#include "integration/trousse/IntegrationUtil.h"

#include "integration/trousse/IAActionCopie.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IAConditionSystemeMinimal.h"
#include "integration/trousse/ValeursArchivees.h"

namespace integ {

namespace {

IntegrationUtil::Actions CopieListe(const IntegrationUtil::Actions& actions)
{
    IntegrationUtil::Actions copies;
    for (const auto& a : actions) copies.push_back(a ? std::shared_ptr<IAAction>(a->Copie()) : nullptr);
    return copies;
}

IAScriptIntegration::Actions PourScript(const IntegrationUtil::Actions& actions)
{
    return IAScriptIntegration::Actions(actions.begin(), actions.end());
}

const char* const kListes[] = {"ActionsInstallation", "ActionsDesinstallation", "ActionsValidationIntegray",
                               "ActionsValidationAJour"};

}  // namespace

IntegrationUtil::IntegrationUtil() : mesVariables(plat::ValeurPref::DeDictionnaire()) {}

IntegrationUtil::IntegrationUtil(const IntegrationUtil& autre)
    : IAScriptEtat(autre),
      monIdentificateurApplication(autre.monIdentificateurApplication),
      monCreateurApplication(autre.monCreateurApplication),
      monNomApplication(autre.monNomApplication),
      monExtensionFichier(autre.monExtensionFichier),
      maClefPourVersion(autre.maClefPourVersion),
      maVersionMajeureMin(autre.maVersionMajeureMin),
      maVersionMajeureMax(autre.maVersionMajeureMax),
      maVersionMineureMin(autre.maVersionMineureMin),
      maVersionMineureMax(autre.maVersionMineureMax),
      mesAttributsPList(autre.mesAttributsPList),
      mesVariables(autre.mesVariables),
      monInstallationEnRoot(autre.monInstallationEnRoot),
      maPrecisionMin(autre.maPrecisionMin),
      maPrecisionMax(autre.maPrecisionMax),
      mesActionsInstallation(CopieListe(autre.mesActionsInstallation)),
      mesActionsDesinstallation(CopieListe(autre.mesActionsDesinstallation)),
      mesActionsValidationIntegray(CopieListe(autre.mesActionsValidationIntegray)),
      mesActionsValidationAJour(CopieListe(autre.mesActionsValidationAJour)),
      maConditionInstallation(autre.maConditionInstallation ? autre.maConditionInstallation->Copie() : nullptr)
{}

void IntegrationUtil::Marque(IAAction& action) const
{
    if (monInstallationEnRoot) action.MetsPrivilegeRootNecessaire(true);
}

void IntegrationUtil::MetsInstallationEnRoot(bool oui)
{
    monInstallationEnRoot = oui;
    if (!oui) return;
    for (Actions* liste : {&mesActionsInstallation, &mesActionsDesinstallation, &mesActionsValidationIntegray,
                           &mesActionsValidationAJour}) {
        for (const auto& a : *liste) {
            if (a) a->MetsPrivilegeRootNecessaire(true);
        }
    }
}

void IntegrationUtil::AjouteActionInstallation(std::shared_ptr<IAAction> action)
{
    Marque(*action);
    mesActionsInstallation.push_back(std::move(action));
}

void IntegrationUtil::AjouteActionDesinstallation(std::shared_ptr<IAAction> action)
{
    Marque(*action);
    mesActionsDesinstallation.push_back(std::move(action));
}

void IntegrationUtil::AjouteActionValidationIntegray(std::shared_ptr<IAAction> action)
{
    Marque(*action);
    mesActionsValidationIntegray.push_back(std::move(action));
}

void IntegrationUtil::AjouteActionValidationAJour(std::shared_ptr<IAAction> action)
{
    Marque(*action);
    mesActionsValidationAJour.push_back(std::move(action));
}

void IntegrationUtil::AjouteActionValidation(std::shared_ptr<IAAction> action)
{
    Marque(*action);
    mesActionsValidationIntegray.push_back(action);
    mesActionsValidationAJour.push_back(std::move(action));
}

void IntegrationUtil::AjouteSourceCopierVers(const std::string& source, const std::string& destination)
{
    std::shared_ptr<IAAction> efface = IAActionEfface::ActionAvecFichier(destination, 0);
    std::shared_ptr<IAAction> copie = IAActionCopie::ActionAvecSource(source, destination);
    std::shared_ptr<IAAction> test = IAActionFichierExiste::ActionAvecFichier(destination);
    AjouteActionInstallation(copie);
    AjouteActionDesinstallation(efface);
    AjouteActionValidation(test);
}

void IntegrationUtil::AjouteFichierPerimay(const std::string& chemin)
{
    AjouteActionDesinstallation(IAActionEfface::ActionAvecFichier(chemin, 0));
    AjouteActionValidationIntegray(IAActionFichierExiste::ActionAvecFichier(chemin, true));
    AjouteActionValidationAJour(IAActionFichierExiste::ActionAvecFichier(chemin, false));
}

void IntegrationUtil::AjouteFichierPerimayEnRoot(const std::string& chemin)
{
    const bool avant = monInstallationEnRoot;
    monInstallationEnRoot = true;
    AjouteFichierPerimay(chemin);
    monInstallationEnRoot = avant;
}

void IntegrationUtil::AjouteVariables(const plat::ValeurPref& variables)
{
    if (!mesVariables.EstDictionnaire()) mesVariables = plat::ValeurPref::DeDictionnaire();
    for (const auto* e : variables.DonneEntreesOrdonnees()) mesVariables.Ajoute(e->first, e->second);
}

void IntegrationUtil::MetsActionsInstallation(Actions actions)
{
    mesActionsInstallation = std::move(actions);
    for (const auto& a : mesActionsInstallation) Marque(*a);
}

void IntegrationUtil::MetsActionsDesinstallation(Actions actions)
{
    mesActionsDesinstallation = std::move(actions);
    for (const auto& a : mesActionsDesinstallation) Marque(*a);
}

void IntegrationUtil::MetsActionsValidationIntegray(Actions actions)
{
    mesActionsValidationIntegray = std::move(actions);
    for (const auto& a : mesActionsValidationIntegray) Marque(*a);
}

void IntegrationUtil::MetsActionsValidationAJour(Actions actions)
{
    mesActionsValidationAJour = std::move(actions);
    for (const auto& a : mesActionsValidationAJour) Marque(*a);
}

std::optional<IACritereRecherche> IntegrationUtil::CritereIntegration() const
{
    IACritereRecherche critere;
    if (monIdentificateurApplication)
        critere.MetsIdentificateur(monIdentificateurApplication);
    else if (monCreateurApplication)
        critere.MetsCreateur(monCreateurApplication);
    else
        return std::nullopt;
    if (maVersionMajeureMin >= 0)
        critere.MetsVersionMinimum(IANumeroVersion(maVersionMajeureMin, maVersionMineureMin), true);
    if (maVersionMajeureMax >= 0)
        critere.MetsVersionMaximum(IANumeroVersion(maVersionMajeureMax, maVersionMineureMax), false);
    if (maClefPourVersion) critere.MetsClefPourVersion(maClefPourVersion);
    if (mesAttributsPList) critere.MetsAttributsPList(mesAttributsPList);
    return critere;
}

std::unique_ptr<IACondition> IntegrationUtil::ConditionIntegration() const
{
    return std::make_unique<IAConditionSystemeMinimal>(IANumeroVersion(10, 4), true, IAErreur());
}

IAScriptIntegration IntegrationUtil::ScriptInstallation() const
{
    return IAScriptIntegration(PourScript(mesActionsInstallation),
                               maConditionInstallation ? maConditionInstallation->Copie() : nullptr,
                               monInstallationEnRoot);
}

IAScriptIntegration IntegrationUtil::ScriptDesinstallation() const
{
    return IAScriptIntegration(PourScript(mesActionsDesinstallation), nullptr, monInstallationEnRoot);
}

IAIntegration IntegrationUtil::Integration() const
{
    const auto condition = ConditionIntegration();
    return IAIntegration(monNomApplication.value_or(""), Version(), CritereIntegration(), condition.get(), this,
                         ScriptInstallation(), ScriptDesinstallation(), monCreateurApplication,
                         monExtensionFichier.value_or(""), mesVariables, maPrecisionMin, maPrecisionMax);
}

plat::ValeurPref IntegrationUtil::VariablesPour(IAApplication& application) const
{
    plat::ValeurPref variables = application.VariablesPourChemins();
    if (!variables.EstDictionnaire()) variables = plat::ValeurPref::DeDictionnaire();
    for (const auto* e : mesVariables.DonneEntreesOrdonnees()) variables.Ajoute(e->first, e->second);
    return variables;
}

void IntegrationUtil::Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                                  std::optional<std::string>&) const
{
    const plat::ValeurPref variables = VariablesPour(application);
    estIntegray = false;
    for (const auto& a : mesActionsValidationIntegray) {
        if (a && a->ExecuteAvecVariables(variables)) {
            estIntegray = true;
            break;
        }
    }
    estAJour = true;
    for (const auto& a : mesActionsValidationAJour) {
        if (!a || !a->ExecuteAvecVariables(variables)) {
            estAJour = false;
            break;
        }
    }
}

void IntegrationUtil::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    archive.EcrisBooleen("InstallationEnRoot", monInstallationEnRoot);
    const Actions* listes[] = {&mesActionsInstallation, &mesActionsDesinstallation, &mesActionsValidationIntegray,
                               &mesActionsValidationAJour};
    for (size_t k = 0; k < 4; ++k) {
        std::vector<plat::ArchiveCles> archives;
        for (const auto& a : *listes[k]) {
            if (a) archives.push_back(a->Archive());
        }
        archive.EcrisTableauArchives(kListes[k], archives);
    }
    if (maConditionInstallation) archive.EcrisArchive("ConditionInstallation", maConditionInstallation->Archive());
    EcrisCleOptionnelle(archive, "BundleId", monIdentificateurApplication);
    EcrisCleOptionnelle(archive, "CreateurApplication", monCreateurApplication);
    EcrisCleOptionnelle(archive, "NomApplication", monNomApplication);
    EcrisCleOptionnelle(archive, "ClefPourVersion", maClefPourVersion);
    archive.EcrisEntier("VersionMajeureMin", maVersionMajeureMin);
    archive.EcrisEntier("VersionMajeureMax", maVersionMajeureMax);
    archive.EcrisEntier("VersionMineureMin", maVersionMineureMin);
    archive.EcrisEntier("VersionMineureMax", maVersionMineureMax);
    if (mesAttributsPList) archive.EcrisValeur("AttributsPList", *mesAttributsPList);
    EcrisCleOptionnelle(archive, "ExtensionFichier", monExtensionFichier);
    archive.EcrisValeur("Variables", mesVariables);
    archive.EcrisEntier("precisionMin", maPrecisionMin);
    archive.EcrisEntier("precisionMax", maPrecisionMax);
}

bool IntegrationUtil::LisValeurs(const plat::ArchiveCles& archive)
{
    monInstallationEnRoot = archive.LisBooleen("InstallationEnRoot").value_or(false);
    Actions* listes[] = {&mesActionsInstallation, &mesActionsDesinstallation, &mesActionsValidationIntegray,
                         &mesActionsValidationAJour};
    for (size_t k = 0; k < 4; ++k) {
        listes[k]->clear();
        const auto archives = archive.LisTableauArchives(kListes[k]);
        if (!archives) {
            if (archive.Contient(kListes[k])) return false;
            continue;
        }
        for (const auto& a : *archives) {
            auto action = IAAction::DepuisArchive(a);
            if (!action) return false;
            listes[k]->push_back(std::move(action));
        }
    }
    if (const auto c = archive.LisArchive("ConditionInstallation")) {
        maConditionInstallation = IACondition::DepuisArchive(*c);
        if (!maConditionInstallation) return false;
    }
    monIdentificateurApplication = archive.LisChaine("BundleId");
    monCreateurApplication = archive.LisChaine("CreateurApplication");
    monNomApplication = archive.LisChaine("NomApplication");
    maClefPourVersion = archive.LisChaine("ClefPourVersion");
    const auto entier32 = [&](const char* cle, std::int32_t defaut) {
        const auto v = archive.LisEntier(cle);
        return v && *v >= INT32_MIN && *v <= INT32_MAX ? static_cast<std::int32_t>(*v) : defaut;
    };
    maVersionMajeureMin = entier32("VersionMajeureMin", -1);
    maVersionMajeureMax = entier32("VersionMajeureMax", -1);
    maVersionMineureMin = entier32("VersionMineureMin", 0);
    maVersionMineureMax = entier32("VersionMineureMax", 0);
    if (const auto* v = archive.LisValeur("AttributsPList")) mesAttributsPList = *v;
    monExtensionFichier = archive.LisChaine("ExtensionFichier");
    const auto* variables = archive.LisValeur("Variables");
    mesVariables = variables && variables->EstDictionnaire() ? *variables : plat::ValeurPref::DeDictionnaire();
    maPrecisionMin = archive.LisEntier("precisionMin").value_or(0);
    maPrecisionMax = archive.LisEntier("precisionMax").value_or(0);
    return true;
}

void IntegrationUtil::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    archive.EcrisEntier(monInstallationEnRoot ? 1 : 0);
    for (const Actions* liste : {&mesActionsInstallation, &mesActionsDesinstallation, &mesActionsValidationIntegray,
                                 &mesActionsValidationAJour}) {
        std::int64_t n = 0;
        for (const auto& a : *liste) n += a != nullptr;
        archive.EcrisEntier(n);
        for (const auto& a : *liste) {
            if (a) a->Ecris(archive);
        }
    }
    if (maConditionInstallation)
        maConditionInstallation->EcrisSequentiel(archive);
    else
        archive.EcrisRien();
    EcrisChaineOuRien(archive, monIdentificateurApplication);
    EcrisChaineOuRien(archive, monCreateurApplication);
    EcrisChaineOuRien(archive, monNomApplication);
    EcrisChaineOuRien(archive, maClefPourVersion);
    for (std::int32_t v : {maVersionMajeureMin, maVersionMajeureMax, maVersionMineureMin, maVersionMineureMax})
        archive.EcrisEntier(v);
    EcrisValeurChaines(archive, mesAttributsPList ? *mesAttributsPList : plat::ValeurPref());
    EcrisChaineOuRien(archive, monExtensionFichier);
    EcrisValeurChaines(archive, mesVariables);
    archive.EcrisEntier(maPrecisionMin);
    archive.EcrisEntier(maPrecisionMax);
}

bool IntegrationUtil::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    const auto racine = lecture.LisEntier();
    if (!racine) return false;
    monInstallationEnRoot = *racine != 0;
    for (Actions* liste : {&mesActionsInstallation, &mesActionsDesinstallation, &mesActionsValidationIntegray,
                           &mesActionsValidationAJour}) {
        liste->clear();
        const auto n = lecture.LisEntier();
        if (!n || *n < 0) return false;
        for (std::int64_t k = 0; k < *n; ++k) {
            auto action = IAAction::Lis(lecture);
            if (!action) return false;
            liste->push_back(std::move(action));
        }
    }
    if (!lecture.LisRien()) {
        maConditionInstallation = IACondition::LisSequentiel(lecture);
        if (!maConditionInstallation) return false;
    }
    for (std::optional<std::string>* chaine :
         {&monIdentificateurApplication, &monCreateurApplication, &monNomApplication, &maClefPourVersion}) {
        if (!LisChaineOuRien(lecture, *chaine)) return false;
    }
    for (std::int32_t* v : {&maVersionMajeureMin, &maVersionMajeureMax, &maVersionMineureMin, &maVersionMineureMax}) {
        const auto e = lecture.LisEntier();
        if (!e || *e < INT32_MIN || *e > INT32_MAX) return false;
        *v = static_cast<std::int32_t>(*e);
    }
    plat::ValeurPref attributs;
    if (!LisValeurChaines(lecture, attributs)) return false;
    if (attributs.EstRien())
        mesAttributsPList.reset();
    else
        mesAttributsPList = std::move(attributs);
    if (!LisChaineOuRien(lecture, monExtensionFichier)) return false;
    plat::ValeurPref variables;
    if (!LisValeurChaines(lecture, variables)) return false;
    mesVariables = variables.EstDictionnaire() ? std::move(variables) : plat::ValeurPref::DeDictionnaire();
    const auto pmin = lecture.LisEntier();
    const auto pmax = lecture.LisEntier();
    if (!pmin || !pmax) return false;
    maPrecisionMin = *pmin;
    maPrecisionMax = *pmax;
    return true;
}

}  // namespace integ
