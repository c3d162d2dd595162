#include "integration/trousse/IAIntegration.h"

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IALog_.h"
#include "platform/sys/Processus.h"

namespace integ {

IAIntegration::IAIntegration(std::string nom, std::string version, std::optional<IACritereRecherche> critere,
                             const IACondition* condition, const IAScriptEtat* scriptEtat,
                             const IAScriptIntegration& script, const IAScriptIntegration& desinstallation,
                             std::optional<std::string> createurHFS, std::string extensionFichier,
                             plat::ValeurPref variables, std::int64_t precisionMin, std::int64_t precisionMax)
    : monNom(std::move(nom)),
      monCritere(std::move(critere)),
      monScriptEtat(scriptEtat ? scriptEtat->Copie() : nullptr),
      maCondition(condition ? condition->Copie() : nullptr),
      monScript(script),
      monScriptDesinstallation(desinstallation),
      maVersion(std::move(version)),
      monCreateurHFS(std::move(createurHFS)),
      monExtensionFichier(std::move(extensionFichier)),
      mesVariables(DictSelonVariables(variables, plat::ValeurPref::DeDictionnaire())),
      precisionMinVersionDansNom(precisionMin),
      precisionMaxVersionDansNom(precisionMax)
{}

IAIntegration::IAIntegration(const IAIntegration& autre)
    : IAIntegration(autre.monNom, autre.maVersion, autre.monCritere, autre.maCondition.get(), autre.monScriptEtat.get(),
                    autre.monScript, autre.monScriptDesinstallation, autre.monCreateurHFS, autre.monExtensionFichier,
                    autre.mesVariables, autre.precisionMinVersionDansNom, autre.precisionMaxVersionDansNom)
{}

std::string IAIntegration::NomAvecApplication(IAApplication& application) const
{
    if (precisionMinVersionDansNom <= 0) return monNom;
    const IANumeroVersion v = application.Version().value_or(IANumeroVersion());
    const std::int32_t composantes[3] = {v.Majeur(), v.Mineur(), v.Revision()};
    std::string nom = monNom + " " + std::to_string(composantes[0]);
    const std::int64_t minimum = std::min<std::int64_t>(precisionMinVersionDansNom, 3);
    const std::int64_t maximum = std::min<std::int64_t>(precisionMaxVersionDansNom, 3);
    for (std::int64_t k = 1; k < minimum; ++k) nom += "." + std::to_string(composantes[k]);
    for (std::int64_t k = std::max<std::int64_t>(minimum, 1); k < maximum; ++k) {
        if (composantes[k] <= 0) break;
        nom += "." + std::to_string(composantes[k]);
    }
    return nom;
}

bool IAIntegration::AccepteApplication(IAApplication& application) const
{
    if (!monCritere || !monCritere->AccepteApplication(application)) return false;
    return !maCondition ||
           maCondition->EstSatisfaitePourApplication(application, application.VariablesPourChemins(), nullptr);
}

void IAIntegration::RechercheIntegrationExistantePourApp(IAApplication& application) const
{
    if (!monScriptEtat) return;
    bool estIntegray = false, estAJour = false;
    std::optional<std::string> version;
    monScriptEtat->Application(application, estIntegray, estAJour, version);
    application.MetsVersionIntegrationInstallee(version);
    application.MetsEstIntegray(estIntegray);
    application.MetsIntegrationEstAJour(estAJour);
}

bool IAIntegration::ApplicationEnCours(const IAApplication& application)
{
    const std::string programme = application.Hote() ? application.Hote()->programme : application.Emplacement();
    for (const pid_t pid : plat::ListeProcessus()) {
        std::string chemin;
        if (plat::LisCheminProgramme(pid, chemin) && chemin == programme) return true;
    }
    return false;
}

bool IAIntegration::VerifieConditionIntegrationPourApplication(IAApplication& application, bool onIntegre,
                                                               std::optional<IAErreur>* erreur) const
{
    if (erreur) erreur->reset();
    if (!onIntegre && !application.EstIntegray()) return true;
    if (ApplicationEnCours(application)) {
        if (erreur) *erreur = IAErreur(IAErreur::kApplicationOuverte);
        return false;
    }
    const plat::ValeurPref variables = application.VariablesPourChemins();
    if (onIntegre) {
        if (application.EstIntegray() &&
            !monScriptDesinstallation.PasseLesConditionsPourApplication(application, variables, erreur)) {
            return false;
        }
        return monScript.PasseLesConditionsPourApplication(application, variables, erreur);
    }
    return monScriptDesinstallation.PasseLesConditionsPourApplication(application, variables, erreur);
}

bool IAIntegration::EffectueIntegrationPourApplication(IAApplication& application, bool onIntegre, bool onForce,
                                                       std::optional<IAErreur>* erreur) const
{
    if (erreur) erreur->reset();
    if (!VerifieConditionIntegrationPourApplication(application, onIntegre, erreur)) return false;
    if (!onIntegre && !application.EstIntegray() && !onForce) return true;
    plat::ValeurPref variables = application.VariablesPourChemins();
    for (const auto* e : mesVariables.DonneEntreesOrdonnees()) variables.Ajoute(e->first, e->second);
    bool reussi = false;
    if (onIntegre) {
        RechercheIntegrationExistantePourApp(application);
        if (application.EstIntegray() && application.IntegrationEstAJour()) {
            IALog_::Partagee().Log("On saute l'intégration de " + application.Description() +
                                   " car l'application est déjà intégrée et à jour.");
            return true;
        }
        if (application.EstIntegray() &&
            !monScriptDesinstallation.EffectueScriptPourApplication(application, variables, erreur)) {
            RechercheIntegrationExistantePourApp(application);
            return false;
        }
        reussi = monScript.EffectueScriptPourApplication(application, variables, erreur);
    } else {
        reussi = monScriptDesinstallation.EffectueScriptPourApplication(application, variables, erreur);
    }
    RechercheIntegrationExistantePourApp(application);
    return reussi;
}

plat::ArchiveCles IAIntegration::Archive() const
{
    plat::ArchiveCles a;
    a.EcrisChaine("nom", monNom);
    a.EcrisChaine("version", maVersion);
    if (monCritere) {
        plat::ArchiveCles critere;
        monCritere->Archive(critere);
        a.EcrisArchive("critere", critere);
    }
    if (maCondition) a.EcrisArchive("condition", maCondition->Archive());
    if (monScriptEtat) a.EcrisArchive("scriptEtat", monScriptEtat->Archive());
    a.EcrisArchive("script", monScript.Archive());
    a.EcrisArchive("scriptDesinstallation", monScriptDesinstallation.Archive());
    if (monCreateurHFS) a.EcrisChaine("createurHFS", *monCreateurHFS);
    a.EcrisChaine("extensionFichier", monExtensionFichier);
    a.EcrisValeur("variables", mesVariables);
    a.EcrisEntier("precisionMin", precisionMinVersionDansNom);
    a.EcrisEntier("precisionMax", precisionMaxVersionDansNom);
    return a;
}

std::optional<IAIntegration> IAIntegration::DepuisArchive(const plat::ArchiveCles& a)
{
    const auto nom = a.LisChaine("nom");
    const auto version = a.LisChaine("version");
    const auto critereA = a.Contient("critere") ? a.LisArchive("critere") : std::optional<plat::ArchiveCles>();
    const auto scriptA = a.LisArchive("script");
    const auto desinstallationA = a.LisArchive("scriptDesinstallation");
    const auto extension = a.LisChaine("extensionFichier");
    const plat::ValeurPref* variables = a.LisValeur("variables");
    const auto precisionMin = a.LisEntier("precisionMin");
    const auto precisionMax = a.LisEntier("precisionMax");
    if (!nom || !version || (a.Contient("critere") && !critereA) || !scriptA || !desinstallationA || !extension ||
        !variables || !variables->EstDictionnaire() || !precisionMin || !precisionMax) {
        return std::nullopt;
    }
    const auto critere = critereA ? IACritereRecherche::DepuisArchive(*critereA) : std::nullopt;
    const auto script = IAScriptIntegration::DepuisArchive(*scriptA);
    const auto desinstallation = IAScriptIntegration::DepuisArchive(*desinstallationA);
    if ((critereA && !critere) || !script || !desinstallation) return std::nullopt;
    std::unique_ptr<IACondition> condition;
    if (a.Contient("condition")) {
        const auto c = a.LisArchive("condition");
        if (!c || !(condition = IACondition::DepuisArchive(*c))) return std::nullopt;
    }
    std::unique_ptr<IAScriptEtat> etat;
    if (a.Contient("scriptEtat")) {
        const auto e = a.LisArchive("scriptEtat");
        if (!e || !(etat = IAScriptEtat::DepuisArchive(*e))) return std::nullopt;
    }
    return IAIntegration(*nom, *version, *critere, condition.get(), etat.get(), *script, *desinstallation,
                         a.LisChaine("createurHFS"), *extension, *variables, *precisionMin, *precisionMax);
}

void IAIntegration::EcrisSequentiel(plat::ArchiveSequentielle& a) const
{
    a.EcrisObjet("IAIntegration");
    a.EcrisChaine(monNom);
    a.EcrisChaine(maVersion);
    if (monCritere) {
        monCritere->EcrisSequentiel(a);
    } else {
        a.EcrisRien();
    }
    if (maCondition) {
        maCondition->EcrisSequentiel(a);
    } else {
        a.EcrisRien();
    }
    if (monScriptEtat) {
        monScriptEtat->EcrisSequentiel(a);
    } else {
        a.EcrisRien();
    }
    monScript.EcrisSequentiel(a);
    monScriptDesinstallation.EcrisSequentiel(a);
    EcrisChaineOuRien(a, monCreateurHFS);
    a.EcrisChaine(monExtensionFichier);
    EcrisValeurChaines(a, mesVariables);
    a.EcrisEntier(precisionMinVersionDansNom);
    a.EcrisEntier(precisionMaxVersionDansNom);
}

std::optional<IAIntegration> IAIntegration::LisSequentiel(plat::LectureArchiveSequentielle& l)
{
    if (!l.LisObjet("IAIntegration")) return std::nullopt;
    const auto nom = l.LisChaine();
    const auto version = l.LisChaine();
    if (!nom || !version) return std::nullopt;
    std::optional<IACritereRecherche> critere;
    if (!l.LisRien() && !(critere = IACritereRecherche::LisSequentiel(l))) return std::nullopt;
    std::unique_ptr<IACondition> condition;
    if (!l.LisRien() && !(condition = IACondition::LisSequentiel(l))) return std::nullopt;
    std::unique_ptr<IAScriptEtat> etat;
    if (!l.LisRien() && !(etat = IAScriptEtat::LisSequentiel(l))) return std::nullopt;
    const auto script = IAScriptIntegration::LisSequentiel(l);
    if (!script) return std::nullopt;
    const auto desinstallation = IAScriptIntegration::LisSequentiel(l);
    if (!desinstallation) return std::nullopt;
    std::optional<std::string> createur;
    if (!LisChaineOuRien(l, createur)) return std::nullopt;
    const auto extension = l.LisChaine();
    plat::ValeurPref variables;
    if (!extension || !LisValeurChaines(l, variables) || !variables.EstDictionnaire()) return std::nullopt;
    const auto precisionMin = l.LisEntier();
    const auto precisionMax = l.LisEntier();
    if (!precisionMin || !precisionMax) return std::nullopt;
    return IAIntegration(*nom, *version, *critere, condition.get(), etat.get(), *script, *desinstallation, createur,
                         *extension, variables, *precisionMin, *precisionMax);
}

}  // namespace integ
