/*
 * Copies, compares and frees a history state; the record is an owned heap object, so a copied
 * state gets a record of its own and each destructor deletes its own.
 */
#include "dictionaries/window/EtatAbstrait.h"

EtatAbstrait::EtatAbstrait(const EtatAbstrait& autre)
    : estEtatCourant(autre.estEtatCourant),
      monTexte(autre.monTexte),
      monMot(autre.monMot),
      monTypeDictionnaire(autre.monTypeDictionnaire),
      monMotResultat(autre.monMotResultat != nullptr ? new MotResultat(*autre.monMotResultat) : nullptr),
      monIndexProposition(autre.monIndexProposition),
      maPositionDefilement(autre.maPositionDefilement)
{}

EtatAbstrait::~EtatAbstrait()
{
    delete monMotResultat;
}

bool EtatAbstrait::EstEgal(const EtatAbstrait& autre) const
{
    if (monTypeDictionnaire != autre.monTypeDictionnaire) return false;
    if (monIndexProposition != autre.monIndexProposition) return false;
    return monMot == autre.monMot;
}

bool EtatAbstrait::EstDifferent(const EtatAbstrait& autre) const
{
    return !EstEgal(autre);
}

void EtatAbstrait::MetsMotResultat(const MotResultat* resultat)
{
    if (resultat == monMotResultat) return;
    // The copy is made before the old record is deleted, so a failed allocation leaves the state
    // unchanged.
    MotResultat* copie = resultat != nullptr ? new MotResultat(*resultat) : nullptr;
    delete monMotResultat;
    monMotResultat = copie;
}
