#pragma once
// Writes one value into an application's preferences for the user the
// action runs as (the domain named by the application identifier, in the
// user's Preferences folder), then saves them: a boolean, a 32-bit integer
// (number type 9) or a double (number type 13). A number of another type
// writes nothing and answers the saving's result; a value of another kind
// writes nothing and fails.
#include <optional>

#include "integration/trousse/IAAction.h"

namespace integ {

class IAActionMetsPreferences : public IAAction {
public:
    static constexpr std::int32_t kTypeEntier32 = 9;
    static constexpr std::int32_t kTypeReel64 = 13;
    // The kinds of value: those of the platform's values.
    static constexpr std::int32_t kSorteBooleen = static_cast<std::int32_t>(plat::ValeurPref::Sorte::kBooleen);
    static constexpr std::int32_t kSorteNombre = static_cast<std::int32_t>(plat::ValeurPref::Sorte::kReel);

    static std::unique_ptr<IAActionMetsPreferences> ActionAvecClefBool(std::string clef, bool valeur,
                                                                       std::string applicationId);
    static std::unique_ptr<IAActionMetsPreferences> ActionAvecClefInt(std::string clef, std::int32_t valeur,
                                                                      std::string applicationId);
    static std::unique_ptr<IAActionMetsPreferences> ActionAvecClefDouble(std::string clef, double valeur,
                                                                         std::string applicationId);
    IAActionMetsPreferences(std::string clef, double valeur, std::string applicationId, std::int32_t typeDeValeur,
                            std::optional<std::int32_t> typeDeNombre);

    bool ExecuteAvecVariables(const plat::ValeurPref& variables) const override;
    std::unique_ptr<IAAction> Copie() const override;
    const char* NomClasse() const override { return "IAActionMetsPreferences"; }
    static std::unique_ptr<IAAction> LisValeurs(plat::LectureArchiveSequentielle& lecture);
    static std::unique_ptr<IAAction> LisCles(const plat::ArchiveCles& archive);

protected:
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;

private:
    std::string maClef;
    double maValeur;  // the number (a boolean as 0 or 1, an integer exactly)
    std::string monAppId;
    std::int32_t monTypeValeur;
    std::optional<std::int32_t> monTypeNombre;
};

}  // namespace integ
