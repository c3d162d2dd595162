#pragma once
// Copies a source, with everything below it, to a destination that names
// the new item (not a folder to copy into). An item already at the
// destination is removed first, so that a new installation replaces an old
// one; a protected destination, or one inside the source, is refused.
#include "integration/trousse/IAActionDeuxChemins.h"

namespace integ {

class IAActionCopie : public IAActionDeuxChemins {
public:
    static std::unique_ptr<IAActionCopie> ActionAvecSource(std::optional<std::string> source,
                                                           std::optional<std::string> destination);
    IAActionCopie(std::optional<std::string> source, std::optional<std::string> destination);

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionCopie"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);
};

}  // namespace integ
