#include "integration/trousse/IAActionMetsPreferences.h"

#include <cstdio>

#include "base/io/DossierPreferences.h"
#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IALog_.h"
#include "platform/defaults/PreferencesUtilisateur.h"

namespace integ {

std::unique_ptr<IAActionMetsPreferences> IAActionMetsPreferences::ActionAvecClefBool(std::string clef, bool valeur,
                                                                                     std::string applicationId)
{
    return std::make_unique<IAActionMetsPreferences>(std::move(clef), valeur ? 1.0 : 0.0, std::move(applicationId),
                                                     kSorteBooleen, std::nullopt);
}

std::unique_ptr<IAActionMetsPreferences> IAActionMetsPreferences::ActionAvecClefInt(std::string clef,
                                                                                    std::int32_t valeur,
                                                                                    std::string applicationId)
{
    return std::make_unique<IAActionMetsPreferences>(std::move(clef), valeur, std::move(applicationId), kSorteNombre,
                                                     kTypeEntier32);
}

std::unique_ptr<IAActionMetsPreferences> IAActionMetsPreferences::ActionAvecClefDouble(std::string clef, double valeur,
                                                                                       std::string applicationId)
{
    return std::make_unique<IAActionMetsPreferences>(std::move(clef), valeur, std::move(applicationId), kSorteNombre,
                                                     kTypeReel64);
}

IAActionMetsPreferences::IAActionMetsPreferences(std::string clef, double valeur, std::string applicationId,
                                                 std::int32_t typeDeValeur, std::optional<std::int32_t> typeDeNombre)
    : maClef(std::move(clef)),
      maValeur(valeur),
      monAppId(std::move(applicationId)),
      monTypeValeur(typeDeValeur),
      monTypeNombre(typeDeNombre)
{}

bool IAActionMetsPreferences::ExecuteAvecVariables(const plat::ValeurPref& variables) const
{
    IALog_& log = IALog_::Partagee();
    log.Log("IAActionMetsPreferences - executeAvecVariables:" + DecrisValeur(variables));
    plat::PreferencesUtilisateur preferences(monAppId, DonneCheminDossierPreferences());
    if (monTypeValeur == kSorteBooleen) {
        const bool oui = maValeur != 0.0;
        log.Log("IAActionMetsPreferences - booleen - setAppValue(" + maClef + ", " + (oui ? "1" : "0") + ", " +
                monAppId + ")");
        preferences.Mets(maClef, plat::ValeurPref::Booleen(oui));
    } else if (monTypeValeur == kSorteNombre) {
        if (monTypeNombre == kTypeEntier32) {
            const auto entier = static_cast<std::int32_t>(maValeur);
            log.Log("IAActionMetsPreferences - int - setAppValue(" + maClef + ", " + std::to_string(entier) + ", " +
                    monAppId + ")");
            preferences.Mets(maClef, plat::ValeurPref::Entier(entier));
        } else if (monTypeNombre == kTypeReel64) {
            char nombre[64];
            std::snprintf(nombre, sizeof nombre, "%f", maValeur);
            log.Log("IAActionMetsPreferences - double - setAppValue(" + maClef + ", " + nombre + ", " + monAppId + ")");
            preferences.Mets(maClef, plat::ValeurPref::Reel(maValeur));
        }
    } else {
        log.Log("Type de donnee invalide.");
        return false;
    }
    log.Log("Synchronisation des préférences.");
    if (!preferences.Synchronise()) {
        log.Log("IAActionMetsPreferences - Échec de l'écriture des préférences.");
        return false;
    }
    return true;
}

std::unique_ptr<IAAction> IAActionMetsPreferences::Copie() const
{
    return std::make_unique<IAActionMetsPreferences>(maClef, maValeur, monAppId, monTypeValeur, monTypeNombre);
}

void IAActionMetsPreferences::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    archive.EcrisChaine(maClef);
    archive.EcrisReel(maValeur);
    archive.EcrisChaine(monAppId);
    archive.EcrisEntier(monTypeValeur);
    if (monTypeNombre) {
        archive.EcrisEntier(*monTypeNombre);
    } else {
        archive.EcrisRien();
    }
}

std::unique_ptr<IAAction> IAActionMetsPreferences::LisValeurs(plat::LectureArchiveSequentielle& lecture)
{
    const auto clef = lecture.LisChaine();
    const auto valeur = lecture.LisReel();
    const auto appId = lecture.LisChaine();
    const auto typeValeur = lecture.LisEntier();
    if (!clef || !valeur || !appId || !typeValeur) return nullptr;
    std::optional<std::int32_t> typeNombre;
    if (!lecture.LisRien()) {
        const auto t = lecture.LisEntier();
        if (!t) return nullptr;
        typeNombre = static_cast<std::int32_t>(*t);
    }
    return std::make_unique<IAActionMetsPreferences>(*clef, *valeur, *appId, static_cast<std::int32_t>(*typeValeur),
                                                     typeNombre);
}

void IAActionMetsPreferences::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    archive.EcrisChaine("Clef", maClef);
    archive.EcrisReel("Valeur", maValeur);
    archive.EcrisChaine("AppId", monAppId);
    archive.EcrisEntier("TypeValeur", monTypeValeur);
    if (monTypeNombre) archive.EcrisEntier("TypeNombre", *monTypeNombre);
}

std::unique_ptr<IAAction> IAActionMetsPreferences::LisCles(const plat::ArchiveCles& archive)
{
    const auto clef = archive.LisChaine("Clef");
    const auto valeur = archive.LisReel("Valeur");
    const auto appId = archive.LisChaine("AppId");
    const auto typeValeur = archive.LisEntier("TypeValeur");
    if (!clef || !valeur || !appId || !typeValeur) return nullptr;
    std::optional<std::int32_t> typeNombre;
    if (archive.Contient("TypeNombre")) {
        const auto t = archive.LisEntier("TypeNombre");
        if (!t) return nullptr;
        typeNombre = static_cast<std::int32_t>(*t);
    }
    return std::make_unique<IAActionMetsPreferences>(*clef, *valeur, *appId, static_cast<std::int32_t>(*typeValeur),
                                                     typeNombre);
}

}  // namespace integ
