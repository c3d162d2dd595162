#pragma once
// What must hold, for one host and its variables, before a description is
// offered or a script runs: a folder of the user exists (the host was
// started once), the system is recent enough, all or one of several
// conditions hold, the host's program was ever started. A condition that
// does not hold hands back its error, which the integrator explains.
//
// The plain condition never holds and hands back error 4. The five kinds
// are archived under the class names «_IAConditionDossier»,
// «_IAConditionSystemeMinimal», «_IAConditionConjonction»,
// «_IAConditionAlternative» and «_IAConditionAEteLancee» (their C++ classes
// drop the underscore, which C++ reserves before a capital).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "integration/trousse/IAErreur.h"
#include "integration/trousse/IANumeroVersion.h"
#include "platform/defaults/ValeurPref.h"

namespace integ {

class IAApplication;

class IACondition {
public:
    using Conditions = std::vector<std::unique_ptr<IACondition>>;

    // The plain condition.
    explicit IACondition(IAErreur erreur = IAErreur(IAErreur::kConditionImpossible)) : monErreur(erreur) {}
    virtual ~IACondition() = default;
    IACondition& operator=(const IACondition&) = delete;

    // A folder relative to one of the user's standard folders: kind 1 or 4
    // the home folder, 2 the configuration folder, 3 the data folder;
    // domain 1 (the user's) only. Looked for in the folders of the real
    // user, whatever identity the process runs with.
    static std::unique_ptr<IACondition> ConditionAvecDossier(std::string dossier, std::int32_t endroit,
                                                             std::int32_t domaine, IAErreur erreur);
    static std::unique_ptr<IACondition> CondititonAvecSystemeMinimal(IANumeroVersion minimum, bool accepteEgal,
                                                                     IAErreur erreur);
    // A conjunction without error of its own hands back its failing member's.
    static std::unique_ptr<IACondition> ConditionAvecConjonction(Conditions conditions, std::optional<IAErreur> erreur);
    static std::unique_ptr<IACondition> ConditionAvecAlternative(Conditions conditions, IAErreur erreur);
    static std::unique_ptr<IACondition> ConditionAEteLanceeAvecErreur(IAErreur erreur);

    // Whether the condition holds; when not, the error it hands back goes
    // into `erreur` when given.
    virtual bool EstSatisfaitePourApplication(IAApplication& application, const plat::ValeurPref& variables,
                                              std::optional<IAErreur>* erreur) const;
    virtual std::unique_ptr<IACondition> Copie() const;
    virtual std::string NomClasse() const { return "IACondition"; }
    virtual std::string Description() const { return "<" + NomClasse() + ">"; }
    const IAErreur& Erreur() const { return monErreur; }
    // Whether the condition has an error of its own (a conjunction may not).
    virtual bool AUneErreur() const { return true; }

    // Keyed: «$classe», «erreur», then the kind's keys; sequential: the
    // class, the error, the kind's values. Read back only as the
    // framework's kinds, nested at most kProfondeurMax deep.
    plat::ArchiveCles Archive() const;
    static std::unique_ptr<IACondition> DepuisArchive(const plat::ArchiveCles& archive, int profondeur = 0);
    void EcrisSequentiel(plat::ArchiveSequentielle& archive) const;
    static std::unique_ptr<IACondition> LisSequentiel(plat::LectureArchiveSequentielle& lecture, int profondeur = 0);
    static constexpr int kProfondeurMax = 32;

protected:
    IACondition(const IACondition&) = default;
    void RendsErreur(std::optional<IAErreur>* erreur) const
    {
        if (erreur) *erreur = monErreur;
    }
    virtual void ArchiveValeurs(plat::ArchiveCles&) const {}
    virtual void EcrisValeurs(plat::ArchiveSequentielle&) const {}

    IAErreur monErreur;
};

}  // namespace integ
