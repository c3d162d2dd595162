#pragma once
// The agreement messages the attribute and detached-epithet rules give to
// two words before their own: «tel quel» (lexeme 1115) and a word that
// refers to another (node category 367).

#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/AccordsEtMessagesPartages.h"

// X agrees with S: raised and true for those two words, else false.
inline bool SignaleAccordTelQuelOuAvecMot(SArbre* s, SArbre* x, const typCadreNoeud* lien)
{
    if (outils_noeud::EstLexie(x, 1115)) {
        SignaleAccordTelQuel(s, x, lien);
        return true;
    }
    if (x != nullptr && x->DonneCategorie() == 367) {
        SignaleAccordGenreNombreAvecMot(s, x, lien);
        return true;
    }
    return false;
}
