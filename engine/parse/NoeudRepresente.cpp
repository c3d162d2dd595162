/*
 * Goes from head word to anaphora record to antecedent tree, and falls back to the node itself as
 * soon as one is missing.
 */
#include "engine/parse/NoeudRepresente.h"

#include "engine/parse/Anaphore.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

SArbre* ResousNoeudRepresente(SArbre* noeud, const typLien* /*lien*/)
{
    if (noeud == nullptr) return nullptr;
    const Mot* tete = noeud->DonneNoyau();
    Anaphore* anaphore = tete != nullptr ? tete->DonneAnaphore() : nullptr;
    SArbre* antecedent = anaphore != nullptr ? anaphore->DonneArbre() : nullptr;
    return antecedent != nullptr ? antecedent : noeud;
}
