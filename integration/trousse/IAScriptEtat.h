#pragma once
// What tells, for one host, whether its connector is installed, up to date,
// and which version is installed: in practice the builder of the host's
// description. Its class registers how it is read back from the two
// archives, so that a description archived with it reads back whole.
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/ArchiveCles.h"
#include "platform/foundation/ArchiveSequentielle.h"
#include "platform/foundation/LectureArchiveSequentielle.h"

namespace integ {

class IAApplication;

class IAScriptEtat {
public:
    virtual ~IAScriptEtat() = default;
    virtual void Application(IAApplication& application, bool& estIntegray, bool& estAJour,
                             std::optional<std::string>& versionInstallee) const = 0;
    virtual std::unique_ptr<IAScriptEtat> Copie() const = 0;
    virtual std::string NomClasse() const = 0;
    // The values of the class (its name is written by the framework).
    virtual void ArchiveValeurs(plat::ArchiveCles&) const {}
    virtual void EcrisValeurs(plat::ArchiveSequentielle&) const {}

    using LecteurCles = std::unique_ptr<IAScriptEtat> (*)(const plat::ArchiveCles&);
    using LecteurSequentiel = std::unique_ptr<IAScriptEtat> (*)(plat::LectureArchiveSequentielle&);
    static void EnregistreClasse(const std::string& nom, LecteurCles cles, LecteurSequentiel sequentiel);

    plat::ArchiveCles Archive() const;
    void EcrisSequentiel(plat::ArchiveSequentielle& archive) const;
    // None for a class nobody registered.
    static std::unique_ptr<IAScriptEtat> DepuisArchive(const plat::ArchiveCles& archive);
    static std::unique_ptr<IAScriptEtat> LisSequentiel(plat::LectureArchiveSequentielle& lecture);
};

}  // namespace integ
