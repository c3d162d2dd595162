/*
 * Decides whether a dependant agrees with a noun node, and whether a node is marked by the traits
 * of its determiner or by a right child of function 92. Both tests refuse a null node or a node
 * without a head word before they look further, and neither calls the other.
 */
#include "engine/rules/predicates/NoeudsRattachement.h"

#include "engine/words/Mot.h"

bool NomCompatibleAvecDependant(SArbre* noeud, ValeurArbre valeur)
{
    SArbre* dependant = reinterpret_cast<SArbre*>(valeur);
    if (noeud == nullptr || dependant == nullptr || noeud->DonneNoyau() == nullptr) return false;
    const Mot* mot = noeud->DonneNoyau();
    if (!mot->EstCategorie(45, false)) return false;
    if (!noeud->SansFilsDroit(false) && !noeud->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 137, 85, 43, 36))
        return false;
    if (dependant->DonneCategorie() == 455 || dependant->DonneCategorie() == 456) return true;
    if (mot->ATraitSemantique(1862)) return false;
    // Masks are compared bit by bit: gender 3 against 1 gives 1 and agrees, 2 against 1 gives 0
    // and fails. Number must pass the same way.
    return (noeud->DonneGenre() & dependant->DonneGenre()) != 0 &&
           (noeud->DonneNombre() & dependant->DonneNombre()) != 0;
}

bool NoyauDetermineParTraits1066_1068_1072(SArbre* noeud, uint8_t /*drapeau*/)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return false;
    const Mot* mot = noeud->DonneNoyau();
    SArbre* determinant = noeud->DonneFilsDeFonction(110);
    const Mot* d = determinant != nullptr ? determinant->DonneNoyau() : nullptr;
    if (d != nullptr && (d->ATrait(1066) || d->ATrait(1068) || d->ATrait(1072)) &&
        (mot->ATrait(192) || mot->ATrait(243) || mot->ATrait(242) || mot->ATrait(234)))
        return true;
    return noeud->DonneFilsDroitDeFonction(92) != nullptr;
}
