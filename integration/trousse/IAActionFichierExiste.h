#pragma once
// Tests whether a file or folder is at the path a pattern names, and
// succeeds when that is what is expected (presence, unless asked absence).
#include "integration/trousse/IAAction.h"

namespace integ {

class IAActionFichierExiste : public IAAction {
public:
    static std::unique_ptr<IAActionFichierExiste> ActionAvecFichier(const std::string& fichier,
                                                                    bool doitExister = true);
    // The «~» of the path is expanded here, once.
    explicit IAActionFichierExiste(const std::string& fichier, bool doitExister = true);

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionFichierExiste"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);

protected:
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;

private:
    struct DejaExpanse {};
    IAActionFichierExiste(DejaExpanse, std::string fichier, bool doitExister);

    std::string monFichier;
    bool monFichierDoitExister;
};

}  // namespace integ
