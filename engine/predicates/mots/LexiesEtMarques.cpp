/*
 * Answers four yes-or-no questions about a word, each through one query on it and with false for
 * null; the capitalisation check gets a local weight that is discarded on return.
 */
#include "engine/predicates/mots/LexiesEtMarques.h"

#include <cstdint>

#include "engine/words/Mot.h"

bool MotSorteCasseEgale2(const Mot* mot)
{
    return mot != nullptr && mot->DonneCasse() == 2;
}

bool MotSorteJetonEgale2(const Mot* mot)
{
    return mot != nullptr && mot->DonneRang() == 2;
}

bool MotVerifieMajuscule(const Mot* mot)
{
    if (mot == nullptr) return false;
    uint8_t poids = mot->DonnePoids();
    return const_cast<Mot*>(mot)->PeutEtreNomPropre(&poids, false);
}

bool EstMotSimple(const Mot* mot)
{
    return mot != nullptr && mot->CommenceParMinusculeEnTete();
}
