#pragma once
// A folder of the user's, relative to a standard folder, exists: the host
// makes it at its first start («.mozilla/firefox» in the home folder).
#include "integration/trousse/IACondition.h"

namespace integ {

class IAConditionDossier : public IACondition {
public:
    IAConditionDossier(std::string dossier, std::int32_t typeDossier, std::int32_t domaine, IAErreur erreur)
        : IACondition(erreur),
          monDossier(std::move(dossier)),
          monTypeDossier(static_cast<std::uint8_t>(typeDossier)),
          monDomaine(static_cast<std::uint8_t>(domaine))
    {}
    bool EstSatisfaitePourApplication(IAApplication& application, const plat::ValeurPref& variables,
                                      std::optional<IAErreur>* erreur) const override;
    std::unique_ptr<IACondition> Copie() const override { return std::make_unique<IAConditionDossier>(*this); }
    std::string NomClasse() const override { return "_IAConditionDossier"; }
    std::string Description() const override;
    // The standard folder of a kind, for the real user; empty for another
    // kind or when there is none.
    static std::string DossierStandard(std::int32_t typeDossier);

    static std::unique_ptr<IACondition> LisValeurs(const plat::ArchiveCles& archive, IAErreur erreur);
    static std::unique_ptr<IACondition> LisValeurs(plat::LectureArchiveSequentielle& lecture, IAErreur erreur);

protected:
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;

private:
    std::string monDossier;
    std::uint8_t monTypeDossier;
    std::uint8_t monDomaine;
};

}  // namespace integ
