#pragma once
// All hold, in order; at the first that does not, the conjunction's own
// error is handed back when it has one, else that member's. An empty list
// holds.
#include "integration/trousse/IAConditionListe.h"

namespace integ {

class IAConditionConjonction : public IAConditionListe {
public:
    IAConditionConjonction(Conditions conditions, std::optional<IAErreur> erreur)
        : IAConditionListe(std::move(conditions), erreur.value_or(IAErreur())), aSonErreur(erreur.has_value())
    {}
    bool EstSatisfaitePourApplication(IAApplication& application, const plat::ValeurPref& variables,
                                      std::optional<IAErreur>* erreur) const override;
    std::unique_ptr<IACondition> Copie() const override { return std::make_unique<IAConditionConjonction>(*this); }
    std::string NomClasse() const override { return "_IAConditionConjonction"; }
    bool AUneErreur() const override { return aSonErreur; }
    static std::unique_ptr<IACondition> LisValeurs(const plat::ArchiveCles& archive, std::optional<IAErreur> erreur,
                                                   int profondeur);
    static std::unique_ptr<IACondition> LisValeurs(plat::LectureArchiveSequentielle& lecture,
                                                   std::optional<IAErreur> erreur, int profondeur);

private:
    bool aSonErreur;
};

}  // namespace integ
