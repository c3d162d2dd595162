#pragma once
// Creates a folder whose parent a pattern names («~/.mozilla/firefox/*/» then
// «extensions»), with its missing intermediate folders when allowed and the
// given permissions when there are some. A folder already there is a
// success when intermediate folders are allowed.
#include <optional>

#include "integration/trousse/IAAction.h"

namespace integ {

class IAActionCreeDossier : public IAAction {
public:
    static std::unique_ptr<IAActionCreeDossier> ActionAvecChemin(std::optional<std::string> chemin,
                                                                 std::optional<std::uint32_t> permissions,
                                                                 bool creeIntermediaire);
    IAActionCreeDossier(std::optional<std::string> chemin, std::optional<std::uint32_t> permissions,
                        bool creeIntermediaire);

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionCreeDossier"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);

protected:
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;

private:
    std::optional<std::uint32_t> mesPermissions;
    std::optional<std::string> monChemin;
    bool monCreeIntermediaire;
};

}  // namespace integ
