#include "engine/predicates/anaphore/PasseAnaphore.h"

#include "engine/parse/CheminParcours.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/predicates/anaphore/CollecteAntecedents.h"

// Neutral until built: every test answers false, every search null.
void TraiteNoeudAnaphorique(SArbre*, const MaillonParcours*, bool, EnregistrementAntecedents*) {}

bool ResoutPronomDeuxiemePersonne(const MaillonParcours*, CellulePhrase*)
{
    return false;
}

bool ResoutPronomSujet(const MaillonParcours*, CellulePhrase*, bool)
{
    return false;
}

bool ResoutPronomObjet(const MaillonParcours*, bool, CellulePhrase*, bool)
{
    return false;
}

bool ChercheAntecedent(const MaillonParcours*, bool, CellulePhrase*, bool, bool)
{
    return false;
}

void ResoutAntecedentsCadre(SArbre* noeud, const typCadreNoeud* cadre, bool confiance,
                            EnregistrementAntecedents* contexte)
{
    if (noeud == nullptr || cadre == nullptr) return;
    const CheminParcours chemin(cadre);
    TraiteNoeudAnaphorique(noeud, chemin.DonneMaillon(), confiance, contexte);
}

void RecenseAntecedentCadre(const typCadreNoeud* cadre, Liste* liste, CellulePhrase* cellule)
{
    if (cadre == nullptr || liste == nullptr) return;
    const CheminParcours chemin(cadre);
    CollecteAntecedent(chemin.DonneMaillon(), liste, cellule);
}
