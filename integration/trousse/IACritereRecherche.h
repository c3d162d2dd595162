#pragma once
// Which host programs a description applies to: a name, an identifier, a
// creator code, version bounds (each with or without equality) and values
// the host's information must hold. A missing part sets no requirement; a
// host whose version cannot be read passes every bound.
#include <optional>
#include <string>

#include "integration/trousse/IANumeroVersion.h"
#include "platform/defaults/ValeurPref.h"

namespace integ {

class IAApplication;

class IACritereRecherche {
public:
    IACritereRecherche(std::optional<std::string> nom = {}, std::optional<std::string> identificateur = {},
                       std::optional<std::string> createur = {})
        : monNom(std::move(nom)), monIdentificateur(std::move(identificateur)), monCreateurHFS(std::move(createur))
    {}

    void MetsNom(std::optional<std::string> nom) { monNom = std::move(nom); }
    void MetsIdentificateur(std::optional<std::string> id) { monIdentificateur = std::move(id); }
    void MetsCreateur(std::optional<std::string> createur) { monCreateurHFS = std::move(createur); }
    void MetsClefPourVersion(std::optional<std::string> clef) { maClefPourVersion = std::move(clef); }
    void MetsVersionMinimum(std::optional<IANumeroVersion> v, bool accepteEgal)
    {
        maVersionMinimum = v;
        accepteEgalAVersionMinimum = accepteEgal;
    }
    void MetsVersionMaximum(std::optional<IANumeroVersion> v, bool accepteEgal)
    {
        maVersionMaximum = v;
        accepteEgalAVersionMaximum = accepteEgal;
    }
    // A dictionary of strings (other values are left out).
    void MetsAttributsPList(std::optional<plat::ValeurPref> attributs);

    const std::optional<std::string>& Nom() const { return monNom; }
    const std::optional<std::string>& Identificateur() const { return monIdentificateur; }
    const std::optional<std::string>& CreateurHFS() const { return monCreateurHFS; }
    const std::optional<std::string>& ClefPourVersion() const { return maClefPourVersion; }
    const std::optional<IANumeroVersion>& VersionMinimum() const { return maVersionMinimum; }
    const std::optional<IANumeroVersion>& VersionMaximum() const { return maVersionMaximum; }
    bool AccepteEgalAVersionMinimum() const { return accepteEgalAVersionMinimum; }
    bool AccepteEgalAVersionMaximum() const { return accepteEgalAVersionMaximum; }
    const std::optional<plat::ValeurPref>& AttributsInfoPList() const { return mesAttributsInfoPList; }

    bool AccepteVersion(const std::optional<IANumeroVersion>& version) const;
    // In order, refusing at the first that fails: the name, the identifier
    // (compared in lower case; a host without one refused), the creator, the
    // information's values; then the host takes the criterion's version key
    // and its version is judged by the bounds.
    bool AccepteApplication(IAApplication& application) const;
    std::string Description() const;

    void Archive(plat::ArchiveCles& archive) const;
    static std::optional<IACritereRecherche> DepuisArchive(const plat::ArchiveCles& archive);
    void EcrisSequentiel(plat::ArchiveSequentielle& archive) const;
    static std::optional<IACritereRecherche> LisSequentiel(plat::LectureArchiveSequentielle& lecture);

    bool operator==(const IACritereRecherche&) const = default;

private:
    std::optional<std::string> monNom;
    std::optional<std::string> monIdentificateur;
    std::optional<std::string> monCreateurHFS;
    std::optional<std::string> maClefPourVersion;
    std::optional<IANumeroVersion> maVersionMinimum;
    bool accepteEgalAVersionMinimum = true;
    std::optional<IANumeroVersion> maVersionMaximum;
    bool accepteEgalAVersionMaximum = true;
    std::optional<plat::ValeurPref> mesAttributsInfoPList;
};

}  // namespace integ
