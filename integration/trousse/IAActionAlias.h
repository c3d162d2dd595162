#pragma once
// Makes a symbolic link at the source path whose content is the
// destination path.
#include "integration/trousse/IAActionDeuxChemins.h"

namespace integ {

class IAActionAlias : public IAActionDeuxChemins {
public:
    static std::unique_ptr<IAActionAlias> ActionAvecSource(std::optional<std::string> source,
                                                           std::optional<std::string> destination);
    IAActionAlias(std::optional<std::string> source, std::optional<std::string> destination);

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionAlias"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);
};

}  // namespace integ
