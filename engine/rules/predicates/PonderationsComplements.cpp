/*
 * Both functions judge a pair of nodes from the head word of the first, the category of the second
 * and what stands around them. The first function only scales the candidate's weight, while the
 * second answers yes or no and touches the weight on one path. Each reads both head words before
 * anything else and leaves when one is absent, which is what lets the later steps use the two
 * nodes without testing them again. Percentages multiply, so steps that apply to the same pair
 * compound.
 */
#include "engine/rules/predicates/PonderationsComplements.h"

#include <cstdint>

#include "engine/parse/Analyseur.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"

// The operations under their names here: the weight of a trait is
// OctetTraitMot, a sense of a semantic trait Mot::ATraitSemantiqueQualifie
// with no qualifier, SArbre::EstEntreVirgules SArbre::EstDetache,
// SArbre::EstEntreVirgulesOuApresFrontiere SArbre::EstDetacheOuEnDebut,
// SArbre::DonneDescendantDeFonction SArbre::ChercheDescendantDeFonctionB,
// SArbre::BordDroitSatisfaitNoeud SArbre::BordDroitSatisfait, the node's
// cooccurrence flags SArbre::ADrapeauCoocs and their second flags
// SArbre::ASorteCoocs, Mot::EstEnumere529 Mot::ANiveau1A4,
// Mot::AccepteGenreNombre Mot::DonneInfoMorpho2.

namespace {

using lectures_noeud::Avant;

Mot* Noyau(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

bool AMarque(SArbre* noeud, uint64_t marque)
{
    return (noeud->DonneMarques() & marque) != 0;
}

// Another reading of the head word (over its token) passes the word test.
template <bool (*Predicat)(const Mot*)>
bool AutreLecture(SArbre* noeud)
{
    return noeud->AAutreLecture(&lectures_noeud::SurMot<Predicat>, nullptr);
}

}  // namespace

void PondereComplementNom437(SArbre* a, SArbre* b)
{
    const Mot* tete = Noyau(a);
    if (tete == nullptr || Noyau(b) == nullptr) return;
    const Mot* introducteur = Noyau(b->DonneIntroducteur());
    // Weighed before the category test below, so an introducer of trait 1363 counts for a b of any
    // category and also when the head is not a noun.
    if (introducteur != nullptr && introducteur->ATrait(1363)) PondereCandidat(90, true);
    if (!tete->EstCategorie(45) || b->DonneCategorie() != 437) return;
    if (tete->EstLexie(1128) && a->DonneNombre() == 1 && Avant<&MotDeterminant1066SingulierMasculinSans277>(a)) {
        PondereCandidat(50, true);
        // Nested in the test above: with the mark the two halvings give 25 %, and the mark alone
        // changes nothing here.
        if (AMarque(b, 0x200000)) PondereCandidat(50, true);
    }
    if (a->BordDroitSatisfait(&EstClasse602)) PondereCandidat(35, true);
    if (!SansMarques18F00000(b) || !tete->ATraitSemantique(1711)) return;
    PondereCandidat(85, true);
    // Reached after the 85 % step, so a number word that ends where the head group needs it brings
    // the pair to 85 % x 70 % = 59.5 %.
    SArbre* nombre = a->DonneFilsGaucheDeFonction(197);
    if (nombre != nullptr && nombre->DonneCategorie() == 71 && nombre->EstImmediatementAvant(a))
        PondereCandidat(70, true);
}

bool AdmetCorrelative238(SArbre* a, SArbre* b)
{
    const Mot* tete = Noyau(a);
    const Mot* mot = Noyau(b);
    if (tete == nullptr || mot == nullptr) return false;
    const uint16_t c = b->DonneCategorie();
    // The tests on b come first and return without weighing, so a participle head without trait
    // 1290 escapes the 75 % when b is admitted by its own category.
    if (c == 558 || EstCategorieDeClasse(c, 632)) return true;
    if ((c == 561 || c == 151) && b->ADrapeauCoocs(516)) return true;
    if ((c == 560 || c == 511) && b->DonneFilsDroitDeFonction(137) != nullptr) return true;
    if (tete->EstCategorie(208)) {
        if (!tete->ATrait(1290)) PondereCandidat(75, true);
        return true;
    }
    if (!tete->EstCategorie(51) || (!tete->EstLexie(973) && !tete->EstLexie(863))) return false;
    const Mot* modifieur = Noyau(b->DonneFilsGaucheDeFonction(18));
    // One alternative is enough. For a b that is not an adverb the answer is already true; an
    // adverb needs the children of function 215, the modifier 108 or an a of category 324.
    return a->FonctionsFilsParmi(nullptr, nullptr, true, 215) || !mot->EstCategorie(35) ||
           (modifieur != nullptr && modifieur->EstLexie(108)) || a->DonneCategorie() == 324;
}
