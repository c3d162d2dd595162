/*
 * Creates the kinds of condition, and writes and reads them in a keyed and a sequential archive.
 * Writing is shared: the class name and the error come from here, then a virtual method adds the
 * values of the kind. Reading goes the other way, from the class name to the LisValeurs of the
 * matching kind. A new kind therefore needs its name in both readers, spelled as its NomClasse()
 * gives it.
 */
#include "integration/trousse/IACondition.h"

#include "integration/trousse/IAConditionAEteLancee.h"
#include "integration/trousse/IAConditionAlternative.h"
#include "integration/trousse/IAConditionConjonction.h"
#include "integration/trousse/IAConditionDossier.h"
#include "integration/trousse/IAConditionSystemeMinimal.h"

namespace integ {

std::unique_ptr<IACondition> IACondition::ConditionAvecDossier(std::string dossier, std::int32_t endroit,
                                                               std::int32_t domaine, IAErreur erreur)
{
    return std::make_unique<IAConditionDossier>(std::move(dossier), endroit, domaine, erreur);
}

std::unique_ptr<IACondition> IACondition::CondititonAvecSystemeMinimal(IANumeroVersion minimum, bool accepteEgal,
                                                                       IAErreur erreur)
{
    return std::make_unique<IAConditionSystemeMinimal>(minimum, accepteEgal, erreur);
}

std::unique_ptr<IACondition> IACondition::ConditionAvecConjonction(Conditions conditions,
                                                                   std::optional<IAErreur> erreur)
{
    return std::make_unique<IAConditionConjonction>(std::move(conditions), erreur);
}

std::unique_ptr<IACondition> IACondition::ConditionAvecAlternative(Conditions conditions, IAErreur erreur)
{
    return std::make_unique<IAConditionAlternative>(std::move(conditions), erreur);
}

std::unique_ptr<IACondition> IACondition::ConditionAEteLanceeAvecErreur(IAErreur erreur)
{
    return std::make_unique<IAConditionAEteLancee>(erreur);
}

bool IACondition::EstSatisfaitePourApplication(IAApplication&, const plat::ValeurPref&,
                                               std::optional<IAErreur>* erreur) const
{
    // The fixed error is handed back here, not monErreur, even when the condition was built with
    // another one.
    if (erreur) *erreur = IAErreur(IAErreur::kConditionImpossible);
    return false;
}

std::unique_ptr<IACondition> IACondition::Copie() const
{
    // The copy constructor is protected, so make_unique could not reach it. A derived kind has to
    // override this method, or its copy would be a plain condition that never holds.
    return std::unique_ptr<IACondition>(new IACondition(*this));
}

plat::ArchiveCles IACondition::Archive() const
{
    plat::ArchiveCles archive;
    archive.EcrisChaine("$classe", NomClasse());
    // A conjunction without its own error writes no «erreur» key, and DepuisArchive takes the
    // missing key to mean just that.
    if (AUneErreur()) {
        plat::ArchiveCles erreur;
        monErreur.Archive(erreur);
        archive.EcrisArchive("erreur", erreur);
    }
    ArchiveValeurs(archive);
    return archive;
}

std::unique_ptr<IACondition> IACondition::DepuisArchive(const plat::ArchiveCles& archive, int profondeur)
{
    // The outermost condition has depth 0, so depth 32 is still read and 33 is refused. This
    // bounds the recursion that a deeply nested archive can cause.
    if (profondeur > kProfondeurMax) return nullptr;
    const auto classe = archive.LisChaine("$classe");
    if (!classe) return nullptr;
    std::optional<IAErreur> erreur;
    // An absent error and an unreadable one are kept apart: the first may be allowed, the second
    // refuses the condition.
    if (archive.Contient("erreur")) {
        const auto e = archive.LisArchive("erreur");
        if (!e) return nullptr;
        erreur = IAErreur::DepuisArchive(*e);
        if (!erreur) return nullptr;
    }
    // Only the conjunction goes without an error of its own.
    if (!erreur && *classe != "_IAConditionConjonction") return nullptr;
    // From here on the error is present for every kind but the conjunction, which is why that one
    // receives the optional itself and the others the value. The depth goes only to the two kinds
    // that hold other conditions.
    if (*classe == "IACondition") return std::make_unique<IACondition>(*erreur);
    if (*classe == "_IAConditionDossier") return IAConditionDossier::LisValeurs(archive, *erreur);
    if (*classe == "_IAConditionSystemeMinimal") return IAConditionSystemeMinimal::LisValeurs(archive, *erreur);
    if (*classe == "_IAConditionConjonction") return IAConditionConjonction::LisValeurs(archive, erreur, profondeur);
    if (*classe == "_IAConditionAlternative") return IAConditionAlternative::LisValeurs(archive, *erreur, profondeur);
    if (*classe == "_IAConditionAEteLancee") return std::make_unique<IAConditionAEteLancee>(*erreur);
    return nullptr;
}

void IACondition::EcrisSequentiel(plat::ArchiveSequentielle& archive) const
{
    archive.EcrisObjet(NomClasse());
    if (AUneErreur()) {
        monErreur.EcrisSequentiel(archive);
    } else {
        // The mark holds the error's place, since the reader knows the values by their order
        // alone.
        archive.EcrisRien();
    }
    EcrisValeurs(archive);
}

std::unique_ptr<IACondition> IACondition::LisSequentiel(plat::LectureArchiveSequentielle& lecture, int profondeur)
{
    if (profondeur > kProfondeurMax) return nullptr;
    const auto classe = lecture.LisNomObjet();
    if (!classe) return nullptr;
    std::optional<IAErreur> erreur;
    // Without the mark, an error must stand at this place, and failing to read it refuses the
    // condition.
    if (!lecture.LisRien()) {
        erreur = IAErreur::LisSequentiel(lecture);
        if (!erreur) return nullptr;
    }
    if (!erreur && *classe != "_IAConditionConjonction") return nullptr;
    if (*classe == "IACondition") return std::make_unique<IACondition>(*erreur);
    if (*classe == "_IAConditionDossier") return IAConditionDossier::LisValeurs(lecture, *erreur);
    if (*classe == "_IAConditionSystemeMinimal") return IAConditionSystemeMinimal::LisValeurs(lecture, *erreur);
    if (*classe == "_IAConditionConjonction") return IAConditionConjonction::LisValeurs(lecture, erreur, profondeur);
    if (*classe == "_IAConditionAlternative") return IAConditionAlternative::LisValeurs(lecture, *erreur, profondeur);
    if (*classe == "_IAConditionAEteLancee") return std::make_unique<IAConditionAEteLancee>(*erreur);
    // An unknown class name gives null, as in the keyed reader.
    return nullptr;
}

}  // namespace integ
