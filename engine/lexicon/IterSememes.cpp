/*
 * Steps through a sememe array; false can mean the end or a reported sememe outside the semantic
 * range.
 */
#include "engine/lexicon/IterSememes.h"

bool IterSememes::Suivant(int16_t& classe, uint16_t& trait, const SememeLexie** entree)
{
    if (monCourant == nullptr || monCourant->monTrait == 0) return false;
    classe = monCourant->maClasse;
    trait = monCourant->monTrait;
    if (entree != nullptr) *entree = monCourant;
    ++monCourant;
    return trait >= 1454 && trait <= 2008;
}
