#include "engine/predicates/mots/MemoMot.h"

#include "engine/words/Mot.h"

bool TesteMemorise(const Mot* mot, uint8_t bit, bool (*calcul)(const Mot*))
{
    if (mot == nullptr || calcul == nullptr) return false;
    const bool cache = bit == 1 || bit == 2 || bit == 4 || bit == 8;
    if (!cache) return calcul(mot);
    if (mot->ACalculFait(bit)) return mot->AIndicateursOctet(bit);
    const bool valeur = calcul(mot);
    // The cache is the reading's own: the test writes it through the word it
    // was given, which the analysis owns.
    Mot* ecrit = const_cast<Mot*>(mot);
    ecrit->MetsValeurCalculee(bit, valeur);
    ecrit->MetsCalculFait(bit, true);
    return valeur;
}
