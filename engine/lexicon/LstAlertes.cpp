/*
 * Walks an alert list and has each alert check itself on the cell; one template serves the three
 * list classes, which differ here only in their iterator and alert types.
 */
#include "engine/lexicon/LstAlertes.h"

#include "engine/lexicon/IterAlertes.h"
#include "engine/lexicon/typAlerte.h"

namespace {

template <class Iter, class Alerte>
void VerifieTout(const LstAlertes& liste, typLien* cellule, int argument, const CandidatCooc* candidat)
{
    // The value 0 is the empty list, so no iterator is built for it.
    if (liste.DonneValeur() == 0) return;
    Iter iter(liste);
    // One alert object serves the whole walk, passed to Suivant before each check.
    Alerte alerte;
    while (iter.Suivant(alerte)) alerte.Verifie(cellule, argument, candidat);
}

}  // namespace

void LstAlertesCooc::VerifieAlertes(typLien* cellule, int argument, const CandidatCooc* candidat)
{
    VerifieTout<IterAlertesCooc, typAlerteCooc>(*this, cellule, argument, candidat);
}

void LstAlertesRegime::VerifieAlertes(typLien* cellule, int argument, const CandidatCooc* candidat)
{
    VerifieTout<IterAlertesRegime, typAlerteRegime>(*this, cellule, argument, candidat);
}

void LstAlertesAdj::VerifieAlertes(typLien* cellule, int argument, const CandidatCooc* candidat)
{
    VerifieTout<IterAlertesAdj, typAlerteAdj>(*this, cellule, argument, candidat);
}
