// The complement tests that conditions of several functions share.
//
// The word's lexeme flags 0 and 1 are Mot::DonneOctetLexie0 and
// DonneOctetLexie1 (not 0); "the head precedes the other" is
// SArbre::EstImmediatementAvant.

#include "engine/rules/conditions/ComplementsPartages.h"

#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"

using outils_noeud::Noyau;

bool EstComplementDeLexieTrait274(SArbre* tete, SArbre* autre)
{
    const Mot* t = Noyau(tete);
    const Mot* a = Noyau(autre);
    if (t == nullptr || a == nullptr) return false;
    return t->DonneOctetLexie0() != 0 && t->ATrait(274) && a->DonneOctetLexie1() != 0 &&
           t->TraitContientLexieDe(a, 274) && tete->EstImmediatementAvant(autre);
}
