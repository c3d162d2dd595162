/*
 * Two independent tests on tree nodes, each a run of refusals in which the null and head-word
 * checks come before any other read of the node. They keep no state and can be called in any
 * order.
 */
#include "engine/predicates/NoeudsGenreNombre.h"
#include "engine/words/NomsLexies.h"

#include "engine/predicates/OutilsNoeud.h"

using outils_noeud::ATrait;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;

bool EstNomPropreFemininApresMasculin(SArbre* noeud, SArbre* determinant)
{
    if (!EstCategorie(noeud, 68) || !outils_noeud::AvecNoyau(determinant)) return false;
    if (noeud->DonneCategorie() != 379 && noeud->DonneCategorieAnterieure() != 379) return false;
    if (determinant->DonneCategorie() != 255 && !ATrait(determinant, 1081)) return false;
    return determinant->DonneGenre() == 1 && noeud->DonneGenre() == 2;
}

bool EstLexie268AvecComplement636(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::partie)) return false;
    SArbre* premier = nullptr;
    bool marque = false;
    // FonctionsFilsParmi fills `premier` while checking the functions, so it has to stay to the
    // left of DeClasse.
    return noeud->FonctionsFilsParmi(&premier, &marque, false, 85) && DeClasse(premier, 636);
}
