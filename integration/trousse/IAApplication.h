#pragma once
// A host program found on this machine, as the integrator shows it: where
// it lies (its desktop entry, or a bundle folder), its name, identifier and
// creator code, its version (read once, with the version key of the
// description that accepted it), and the state the integrator shows and the
// user changes (connector installed, up to date, its installed version,
// the user's wish to install or remove).
//
// From a desktop entry the name is the entry's «Name», the identifier the
// entry's file name; from anything else (a bundle folder «Firefox.app») the
// name is the last component less its extension, its «%XX» escapes decoded,
// and the identifier the bundle's.
#include <mutex>
#include <optional>
#include <string>

#include "integration/trousse/IANumeroVersion.h"
#include "integration/trousse/InfoHote.h"
#include "platform/defaults/ValeurPref.h"

namespace integ {

class IACritereRecherche;

class IAApplication {
public:
    explicit IAApplication(std::string emplacement);
    // A copy loads its icon again when asked.
    IAApplication(const IAApplication& autre);
    IAApplication& operator=(const IAApplication& autre);
    IAApplication(IAApplication&&) = default;
    IAApplication& operator=(IAApplication&&) = default;

    const std::string& Emplacement() const { return monEmplacement; }
    const std::optional<std::string>& ClefPourVersion() const { return maClefPourVersion; }
    // The version, read on the first request only (a later version key
    // changes nothing); a name that ends with it loses it.
    std::optional<IANumeroVersion> Version();
    std::optional<std::string> VersionCourte() const;
    const std::optional<std::string>& VersionIntegrationInstallee() const { return maVersionIntegrationInstallee; }
    const std::string& Nom() const { return monNom; }
    const std::optional<std::string>& Identificateur() const { return monIdentificateur; }
    const std::optional<std::string>& CreateurHFS() const { return monCreateurHFS; }
    // The path of the entry's icon in the icon themes, found once; empty
    // when none.
    const std::string& Icone();
    bool EstIntegray() const { return estIntegray; }
    bool IntegrationEstAJour() const { return integrationEstAJour; }
    bool UtilisateurVeutIntegray() const { return monUtilisateurVeutIntegray; }
    bool UtilisateurVeutDesinstaller() const { return monUtilisateurVeutDesinstaller; }
    std::string NomAvecVersion() const;
    std::string Description() const;
    // The host as its desktop entry gives it; none for a bundle location.
    const std::optional<InfoHote>& Hote() const { return monHote; }
    // The information values a criterion may require: a bundle's Info.plist,
    // else the desktop entry's «Name», «Exec» and «Icon»; none without either.
    std::optional<plat::ValeurPref::Dictionnaire> Informations() const;

    void MetsClefPourVersion(std::optional<std::string> clef) { maClefPourVersion = std::move(clef); }
    void MetsVersionIntegrationInstallee(std::optional<std::string> v) { maVersionIntegrationInstallee = std::move(v); }
    void MetsEstIntegray(bool oui) { estIntegray = oui; }
    void MetsIntegrationEstAJour(bool oui) { integrationEstAJour = oui; }
    void MetsUtilisateurVeutIntegray(bool oui) { monUtilisateurVeutIntegray = oui; }
    void MetsUtilisateurVeutDesinstaller(bool oui) { monUtilisateurVeutDesinstaller = oui; }

    bool AccepteCritere(const IACritereRecherche& critere);
    bool operator==(const IAApplication& autre) const { return monEmplacement == autre.monEmplacement; }
    int CompareVersion(IAApplication& autre);
    // «D», «CHEMIN_APP» (the program's folder, or the bundle), «DOSSIER_APP»
    // (the folder above it), «VERSION_MAJ», «VERSION_MIN» (0 without
    // version).
    plat::ValeurPref VariablesPourChemins();

    void Archive(plat::ArchiveCles& archive) const;
    static std::optional<IAApplication> DepuisArchive(const plat::ArchiveCles& archive);
    void EcrisSequentiel(plat::ArchiveSequentielle& archive) const;
    static std::optional<IAApplication> LisSequentiel(plat::LectureArchiveSequentielle& lecture);

private:
    std::string CheminApp() const;

    std::string monEmplacement;
    std::optional<std::string> maClefPourVersion;
    std::optional<IANumeroVersion> maVersion;
    std::optional<std::string> maVersionIntegrationInstallee;
    std::string monNom;
    std::optional<std::string> monIdentificateur;
    std::optional<std::string> monCreateurHFS;
    std::optional<std::string> monIcone;
    bool maVersionEstCalculee = false;
    bool estIntegray = false;
    bool integrationEstAJour = false;
    bool monUtilisateurVeutIntegray = false;
    bool monUtilisateurVeutDesinstaller = false;
    std::optional<InfoHote> monHote;
};

}  // namespace integ
