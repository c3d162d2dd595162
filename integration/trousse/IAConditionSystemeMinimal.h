#pragma once
// The system is at least a version (strictly above it without equality); a
// system version that cannot be read does not hold.
#include "integration/trousse/IACondition.h"

namespace integ {

class IAConditionSystemeMinimal : public IACondition {
public:
    IAConditionSystemeMinimal(IANumeroVersion minimum, bool accepteEgal, IAErreur erreur)
        : IACondition(erreur), maVersionMinimale(minimum), accepteEgal(accepteEgal)
    {}
    bool EstSatisfaitePourApplication(IAApplication& application, const plat::ValeurPref& variables,
                                      std::optional<IAErreur>* erreur) const override;
    std::unique_ptr<IACondition> Copie() const override { return std::make_unique<IAConditionSystemeMinimal>(*this); }
    std::string NomClasse() const override { return "_IAConditionSystemeMinimal"; }
    std::string Description() const override
    {
        return "<" + NomClasse() + " : " + maVersionMinimale.Description() + ">";
    }
    // The test on a given system version (none: does not hold).
    bool EstSatisfaitePourSysteme(const std::optional<IANumeroVersion>& systeme) const;

    static std::unique_ptr<IACondition> LisValeurs(const plat::ArchiveCles& archive, IAErreur erreur);
    static std::unique_ptr<IACondition> LisValeurs(plat::LectureArchiveSequentielle& lecture, IAErreur erreur);

protected:
    void ArchiveValeurs(plat::ArchiveCles& archive) const override;
    void EcrisValeurs(plat::ArchiveSequentielle& archive) const override;

private:
    IANumeroVersion maVersionMinimale;
    bool accepteEgal;
};

}  // namespace integ
