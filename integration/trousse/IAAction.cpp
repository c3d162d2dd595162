#include "integration/trousse/IAAction.h"

#include <cstring>

#include "integration/trousse/DesinstalleDeJSONPreferences.h"
#include "integration/trousse/EcrireFichierExternalExtensionsJSON.h"
#include "integration/trousse/EffacerExternalExtensionJSON.h"
#include "integration/trousse/IAActionAlias.h"
#include "integration/trousse/IAActionChangePermission.h"
#include "integration/trousse/IAActionCommandeUNIX.h"
#include "integration/trousse/IAActionCopie.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAActionEtLogique.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAActionMetsPreferences.h"
#include "integration/trousse/IAActionNonLogique.h"
#include "integration/trousse/IAActionOuLogique.h"
#include "integration/trousse/IAActionPaquetMozilla.h"
#include "integration/trousse/IAActionPrefMozilla.h"
#include "integration/trousse/IAActionSi.h"
#include "integration/trousse/IARepartiteurExecuteurAction.h"
#include "integration/trousse/InstalleDeJSONPreferences.h"

namespace integ {

bool IAAction::ExecuteEtVerifiePrivilegesAvecVariables(const plat::ValeurPref& variables) const
{
    if (!monPrivilegeRootNecessaire) return ExecuteAvecVariables(variables);
    return IARepartiteurExecuteurAction::Partage()->ExecuteAction(*this, variables);
}

std::string IAAction::EnArchiveSequentielle() const
{
    plat::ArchiveSequentielle archive;
    Ecris(archive);
    return archive.Donnees();
}

std::unique_ptr<IAAction> IAAction::DepuisArchiveSequentielle(const std::string& donnees)
{
    plat::LectureArchiveSequentielle lecture(donnees);
    auto action = Lis(lecture);
    if (!action || !lecture.EstTerminee()) return nullptr;
    return action;
}

void IAAction::Ecris(plat::ArchiveSequentielle& archive) const
{
    archive.EcrisObjet(NomClasse());
    EcrisValeurs(archive);
}

std::unique_ptr<IAAction> IAAction::Lis(plat::LectureArchiveSequentielle& lecture, int profondeur)
{
    if (profondeur > kProfondeurMax) return nullptr;
    const auto classe = lecture.LisNomObjet();
    if (!classe) return nullptr;
    // Only the framework's classes are read: a name of any other class is a
    // refusal.
    using LecteurSimple = std::unique_ptr<IAAction> (*)(plat::LectureArchiveSequentielle&);
    using LecteurImbrique = std::unique_ptr<IAAction> (*)(plat::LectureArchiveSequentielle&, int);
    static const struct {
        const char* nom;
        LecteurSimple simple;
        LecteurImbrique imbrique;
    } kClasses[] = {
        {"IAActionEfface", &IAActionEfface::LisValeurs, nullptr},
        {"IAActionCopie", &IAActionCopie::LisValeurs, nullptr},
        {"IAActionAlias", &IAActionAlias::LisValeurs, nullptr},
        {"IAActionChangePermission", &IAActionChangePermission::LisValeurs, nullptr},
        {"IAActionCreeDossier", &IAActionCreeDossier::LisValeurs, nullptr},
        {"IAActionFichierExiste", &IAActionFichierExiste::LisValeurs, nullptr},
        {"IAActionCommandeUNIX", &IAActionCommandeUNIX::LisValeurs, nullptr},
        {"IAActionMetsPreferences", &IAActionMetsPreferences::LisValeurs, nullptr},
        {"IAActionPrefMozilla", &IAActionPrefMozilla::LisValeurs, nullptr},
        {"IAActionPaquetMozilla", &IAActionPaquetMozilla::LisValeurs, nullptr},
        {"InstalleDeJSONPreferences", &InstalleDeJSONPreferences::LisValeurs, nullptr},
        {"DesinstalleDeJSONPreferences", &DesinstalleDeJSONPreferences::LisValeurs, nullptr},
        {"EcrireFichierExternalExtensionsJSON", &EcrireFichierExternalExtensionsJSON::LisValeurs, nullptr},
        {"EffacerExternalExtensionJSON", &EffacerExternalExtensionJSON::LisValeurs, nullptr},
        {"IAActionOuLogique", nullptr, &IAActionOuLogique::LisValeurs},
        {"IAActionEtLogique", nullptr, &IAActionEtLogique::LisValeurs},
        {"IAActionNonLogique", nullptr, &IAActionNonLogique::LisValeurs},
        {"IAActionSi", nullptr, &IAActionSi::LisValeurs},
    };
    for (const auto& c : kClasses) {
        if (*classe != c.nom) continue;
        return c.simple ? c.simple(lecture) : c.imbrique(lecture, profondeur);
    }
    return nullptr;
}

plat::ArchiveCles IAAction::Archive() const
{
    plat::ArchiveCles archive;
    archive.EcrisChaine("$classe", NomClasse());
    ArchiveValeurs(archive);
    return archive;
}

std::unique_ptr<IAAction> IAAction::DepuisArchive(const plat::ArchiveCles& archive, int profondeur)
{
    if (profondeur > kProfondeurMax) return nullptr;
    const auto classe = archive.LisChaine("$classe");
    if (!classe) return nullptr;
    using LecteurSimple = std::unique_ptr<IAAction> (*)(const plat::ArchiveCles&);
    using LecteurImbrique = std::unique_ptr<IAAction> (*)(const plat::ArchiveCles&, int);
    static const struct {
        const char* nom;
        LecteurSimple simple;
        LecteurImbrique imbrique;
    } kClasses[] = {
        {"IAActionEfface", &IAActionEfface::LisCles, nullptr},
        {"IAActionCopie", &IAActionCopie::LisCles, nullptr},
        {"IAActionAlias", &IAActionAlias::LisCles, nullptr},
        {"IAActionChangePermission", &IAActionChangePermission::LisCles, nullptr},
        {"IAActionCreeDossier", &IAActionCreeDossier::LisCles, nullptr},
        {"IAActionFichierExiste", &IAActionFichierExiste::LisCles, nullptr},
        {"IAActionCommandeUNIX", &IAActionCommandeUNIX::LisCles, nullptr},
        {"IAActionMetsPreferences", &IAActionMetsPreferences::LisCles, nullptr},
        {"IAActionPrefMozilla", &IAActionPrefMozilla::LisCles, nullptr},
        {"IAActionPaquetMozilla", &IAActionPaquetMozilla::LisCles, nullptr},
        {"InstalleDeJSONPreferences", &InstalleDeJSONPreferences::LisCles, nullptr},
        {"DesinstalleDeJSONPreferences", &DesinstalleDeJSONPreferences::LisCles, nullptr},
        {"EcrireFichierExternalExtensionsJSON", &EcrireFichierExternalExtensionsJSON::LisCles, nullptr},
        {"EffacerExternalExtensionJSON", &EffacerExternalExtensionJSON::LisCles, nullptr},
        {"IAActionOuLogique", nullptr, &IAActionOuLogique::LisCles},
        {"IAActionEtLogique", nullptr, &IAActionEtLogique::LisCles},
        {"IAActionNonLogique", nullptr, &IAActionNonLogique::LisCles},
        {"IAActionSi", nullptr, &IAActionSi::LisCles},
    };
    for (const auto& c : kClasses) {
        if (*classe != c.nom) continue;
        return c.simple ? c.simple(archive) : c.imbrique(archive, profondeur);
    }
    return nullptr;
}

}  // namespace integ
