#pragma once
// Removes every path a pattern names, each with everything below it, after
// ascending as many folders as asked from each (one folder up from a
// package names the extension folder that holds it). Nothing to remove is a
// success; every path is tried even after a failure, and the action
// succeeds when nothing remains at any of them. Protected places (the
// root, the user's home and the folders above it, paths of fewer than three
// components) are never removed.
#include <optional>

#include "integration/trousse/IAAction.h"

namespace integ {

class IAActionEfface : public IAAction {
public:
    static std::unique_ptr<IAActionEfface> ActionAvecFichier(std::optional<std::string> fichier,
                                                             std::int32_t nbRepAuDessus = 0);
    IAActionEfface(std::optional<std::string> fichier, std::int32_t nbRepAuDessus);

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionEfface"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);

    const std::optional<std::string>& Fichier() const { return monFichier; }
    std::int32_t NbDeRepertoireAuDessus() const { return monNbDeRepertoireAuDessus; }

protected:
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;

private:
    std::optional<std::string> monFichier;
    std::int32_t monNbDeRepertoireAuDessus;
};

}  // namespace integ
