/*
 * Decides yes-or-no questions about one reading by joining Mot queries (category, traits, gender,
 * number, numeric value) with predicates declared in the neighbouring headers. The small helpers
 * in the unnamed namespace carry the range checks and the cooccurrence lookup, and expect a word
 * that is not null. The public tests refuse a null word themselves or begin with another
 * predicate. Gender and number are read as bit sets in some tests and as whole values in others,
 * so a reading holding both bits gets different answers from them.
 */
#include "engine/predicates/mots/PredicatsComposites.h"

#include <cstdint>

#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/LexiesEtMarques.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"

// The word queries under their names here: the value of trait 442 of a
// reading with morphology is Mot::DonnePersonnesLexie, the approximation
// byte Mot::DonneEcart, the opening sign MotEstOuvrant, the forms that a
// valued trait admits Mot::ATraitPourForme, the full capital check
// Mot::PeutEtreNomPropre, the initial vowel Mot::CommenceParVoyelle.

namespace {

// Both bounds are included: with 108 and 150, category 150 passes and 151 fails. The word is
// dereferenced at once, so callers test for null first.
bool CategorieNueEntre(const Mot* mot, uint16_t premiere, uint16_t derniere)
{
    const uint16_t c = mot->DonneCategorie();
    return c >= premiere && c <= derniere;
}

bool ValeurNombreEntre(const Mot* mot, int64_t min, int64_t max)
{
    const int64_t v = mot->DonneValeurNombre();
    return v >= min && v <= max;
}

// Whether the cooccurrence dictionary of a verb reading's lexeme holds the
// code under the relation; false for any other reading. The dictionary is
// built on the first demand, as for the verb's auxiliary.
bool ACooccurrence(const Mot* mot, int relation, uint16_t code)
{
    Lexie* lexie = mot->DonneLexieLecture();
    LexieVerbe* verbe = lexie != nullptr ? lexie->CommeVerbe() : nullptr;
    if (verbe == nullptr) return false;
    // The lookup can change the lexeme although the word is const: the preparation has to run
    // before the dictionary is fetched. A dictionary still null afterwards counts as no
    // cooccurrence.
    verbe->PrepareCooccurrences();
    const CoocDico* dico = verbe->DonneCoocDico();
    return dico != nullptr && dico->ContientConditionRelation(relation, code, false);
}

// The relations are tried in the order of the template arguments and the fold stops at the first
// hit. Readings of kind 1 to 5 are refused beforehand, so no dictionary is prepared for them.
template <int... Relations>
bool FormeVerbaleAvecCooccurrence(const Mot* mot, uint16_t code)
{
    if (!MotEstVerbeOuParticipeHorsTraits1223a1227(mot) || mot->ANiveau1A5()) return false;
    return (ACooccurrence(mot, Relations, code) || ...);
}

bool CommenceParVoyelle(const Mot* mot)
{
    return mot->CommenceParVoyelle(nullptr);
}

}  // namespace

// A null word and a reading without a lexeme both give 0, so the result alone does not say why a
// value is missing.
uint8_t OctetTraitMot(const Mot* mot, uint16_t code)
{
    const Lexie* lexie = mot != nullptr ? mot->DonneLexieLecture() : nullptr;
    return lexie != nullptr ? lexie->DonnePoidsTrait(code) : 0;
}

// The number must equal 2: a reading with both number bits (3) fails here, though it passes a test
// on bit 2 alone.
bool MotEstDeterminantATrait1072Valeur8Pluriel(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(53, false) && mot->ATrait(1072) && mot->DonnePersonnesLexie() == 8 &&
           mot->DonneNombre() == 2;
}

// A reading whose number is 3 does not count as singular; it passes only through value 32.
bool MotEstSingulierOuValeur442Egale32(const Mot* mot)
{
    return mot != nullptr && (mot->DonneNombre() == 1 || mot->DonnePersonnesLexie() == 32);
}

bool MotEstPronom108a150(const Mot* mot)
{
    return mot != nullptr && CategorieNueEntre(mot, 108, 150);
}

bool MotEstSigneTypographique176a197(const Mot* mot)
{
    return mot != nullptr && CategorieNueEntre(mot, 176, 197);
}

// Not the plain negation of MotEstGuillemetOuvrant: a null word or a reading outside category 176
// fails both tests.
bool MotEstGuillemetNonOuvrant(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(176, false) && !MotEstOuvrant(mot);
}

bool MotEstGuillemetOuvrant(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(176, false) && MotEstOuvrant(mot);
}

bool MotEstParentheseOuvrante(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(179, false) && MotEstOuvrant(mot);
}

// Only the value 1 is excluded, so a numeral worth 0 passes.
bool MotEstNombreAutreQueUn(const Mot* mot)
{
    return MotEstNumeralCardinalOuNombre71(mot) && mot->DonneValeurNombre() != 1;
}

// No category is asked, unlike in MotEstNombre71DeJour. 1 and 31 pass, 0 and 32 fail.
bool MotEstNombreDeJour(const Mot* mot)
{
    return mot != nullptr && ValeurNombreEntre(mot, 1, 31);
}

bool MotEstNombre71DeJour(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(71, false) && ValeurNombreEntre(mot, 1, 31);
}

bool MotEstNomDeRegionMasculinSansVoyelle(const Mot* mot)
{
    return mot != nullptr && !MotEstNomPropreClasse(mot) && MotEstNomDeRegionMasculin(mot) && !CommenceParVoyelle(mot);
}

bool MotEstRegionFeminineOuVocalique(const Mot* mot)
{
    if (mot == nullptr || !mot->EstCategorie(68, false) || MotEstNomPropreClasse(mot)) return false;
    // Sense 1560 settles the answer here, before number, gender or initial letter is looked at.
    if (mot->ATraitSemantiqueQualifie(1560, 0)) return true;
    if (!mot->ATraitSemantiqueQualifie(1811, 0) || mot->ATrait(346)) return false;
    // Number 3 has bit 1 and goes on; number 2 goes on only when the number is variable.
    if ((mot->DonneNombre() & 1) == 0 && !mot->EstNombreVariable()) return false;
    // Gender is compared whole: a reading of gender 3 needs an initial vowel to pass.
    return mot->DonneGenre() == 2 || CommenceParVoyelle(mot);
}

bool MotEstAdjectifHorsTraitsATrait2529Valeur128(const Mot* mot)
{
    return MotEstAdjectif51HorsTraits1223a1227(mot) && !mot->EstLexie(467) && mot->ATrait(2529) &&
           OctetTraitMot(mot, 2529) == 128;
}

bool MotEstFormeVerbaleAvecCooccurrence2532(const Mot* mot)
{
    return FormeVerbaleAvecCooccurrence<1, 4, 7, 8, 2>(mot, 2532);
}

bool MotEstFormeVerbaleAvecCooccurrence2529(const Mot* mot)
{
    return FormeVerbaleAvecCooccurrence<1, 3, 7, 8, 2>(mot, 2529);
}

bool MotATraitsDAccordParticulier(const Mot* mot)
{
    if (mot == nullptr) return false;
    const bool formeVerbale =
        mot->EstCategorie(151, false) || mot->EstCategorie(205, false) || mot->EstCategorie(208, false);
    // Trait 288 has the last word on these forms: when its value does not admit the form, the
    // answer is false even if the lexeme also carries trait 94 or 97.
    if (formeVerbale && mot->ATrait(288)) return mot->ATraitPourForme(288);
    if (mot->ATrait(94) || mot->ATrait(97)) return true;
    // Gender is tested by bit here, so a reading of gender 3 satisfies both this line and the one
    // for trait 104.
    if (mot->ATrait(95) && (mot->DonneGenre() & 2) != 0) return true;
    if (mot->ATrait(104) && (mot->DonneGenre() & 1) != 0) return true;
    if (mot->ATrait(96) && (mot->DonneNombre() & 2) != 0) return true;
    return mot->ATrait(103) && mot->EstCategorie(208, false);
}

bool MotSansMajusculeNiTraits337a346(const Mot* mot)
{
    if (mot == nullptr) return false;
    const uint8_t approximation = mot->DonneEcart();
    // The limit is tighter for a bare category 68: an approximation of 2 is refused there and
    // accepted for other categories, which stop at 4.
    if (approximation > 4 || (mot->DonneCategorie() == 68 && approximation > 1)) return false;
    return !mot->EstLexie(276) && !mot->ATrait337A339Ou345() && !mot->ATrait(346) && !mot->ANiveau5() &&
           !mot->FormeCommenceParMajuscule();
}

bool MotPeutEtreNomPropreMajuscule(const Mot* mot)
{
    if (mot == nullptr || mot->FormeLexieContientEspace() || mot->FormeLexieContientTrait()) return false;
    if (!mot->AMajusculeSignificative(false)) return false;
    if (!mot->EstCategorie(45, false) && !mot->EstCategorie(51, false) && !mot->EstCategorie(208, false) &&
        !mot->EstCategorie(151, false))
        return false;
    // The check works on a copy of the weight: the answer alone is asked.
    return MotVerifieMajuscule(mot);
}
