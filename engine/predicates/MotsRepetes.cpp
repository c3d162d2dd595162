/*
 * Attaches a fixed repeated-words message to a parse node, without itself checking that any words
 * repeat.
 */
#include "engine/predicates/MotsRepetes.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/words/contexte/typContexte.h"

void SignaleMotsRepetes(SArbre* noeud)
{
    // The null test must stay first, since the head word is read through the pointer.
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return;
    typContexte contexte;
    contexte.AjouteTexte("Ces mots semblent être répétés involontairement."_mr);
    noeud->SignaleDetectionListe0(26, 0, 505, &contexte, 580, 1, 0);
}
