#pragma once
// Sets the POSIX permissions of the path a pattern names; recursive on a
// folder, of every item below it at every depth (not the folder itself).
#include <optional>

#include "integration/trousse/IAAction.h"

namespace integ {

class IAActionChangePermission : public IAAction {
public:
    static std::unique_ptr<IAActionChangePermission> ActionAvecFichier(std::optional<std::string> fichier,
                                                                       std::uint32_t permissions, bool recursif);
    IAActionChangePermission(std::optional<std::string> fichier, std::uint32_t permissions, bool recursif);

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionChangePermission"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);

protected:
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;

private:
    std::uint32_t mesPermissions;
    std::optional<std::string> monFichier;
    bool monRecursif;
};

}  // namespace integ
