/*
 * Classifies a single reading by category, traits and lexeme record, mostly for use as callbacks.
 * Each test answers false for a null word and keeps no state.
 */
#include "engine/predicates/mots/PredicatsMot.h"

#include "engine/lexicon/Lexie.h"
#include "engine/words/Mot.h"

bool MotEstNomPropreATrait1212(const Mot* mot)
{
    return mot != nullptr && mot->DonneCategorie() == 68 && mot->ATrait(1212);
}

bool MotEstInterjectionHorsTraits1223a1227(const Mot* mot)
{
    return mot != nullptr && mot->DonneCategorie() == 1 && !MotATrait1223Ou1224Ou1227OuPoidsFaible(mot);
}

// The indicator check comes first and overrides the traits. A reading with semantic trait 1783 and
// morphology flag 0 is not refused outright: it can still pass through trait 1177, which needs
// 1127 or 1370 beside it.
bool MotEstPrenomOuATrait1177Et1127Ou1370(const Mot* mot)
{
    if (mot == nullptr || mot->AIndicateurs33A36()) return false;
    if (mot->ATraitSemantique(1783) && !mot->ADrapeauMorpho0()) return true;
    return mot->ATrait(1177) && (mot->ATrait(1127) || mot->ATrait(1370));
}

bool MotEstGuillemetAvecMarque303(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(176) && mot->EstOuvrant();
}

bool MotEstGuillemetSansMarque303(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(176) && !mot->EstOuvrant();
}

bool MotEstPronomRelatif(const Mot* mot)
{
    if (mot == nullptr) return false;
    const uint16_t c = mot->DonneCategorie();
    return EstCategoriePronomRelatif(c) && c != 128 && c != 130;
}

bool MotNEstNiTrait1229NiIdentificateur(const Mot* mot)
{
    // The query reads the reading only; it is not marked const.
    return mot != nullptr && const_cast<Mot*>(mot)->RefuseElision();
}

// Reads one bit of the record instead of trying the list traits one by one; it does not tell which
// list is present.
bool MotALexieListesCooc(const Mot* mot)
{
    const Lexie* lexie = mot != nullptr ? mot->DonneLexieLecture() : nullptr;
    return lexie != nullptr && (lexie->DonneMarque(0) & 1) != 0;
}

bool MotALexieTrait1341(const Mot* mot)
{
    const Lexie* lexie = mot != nullptr ? mot->DonneLexieLecture() : nullptr;
    return lexie != nullptr && lexie->AOption(1);
}
