#include "engine/predicates/NoeudsDernieresConditions.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"

bool EstCoordinationSorte1DeTaille2(SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstCoordinationDeSorte1()) return false;
    const Coordonnant* c = outils_noeud::CommeCoordination(noeud);
    return c != nullptr && c->DonneNiemeCoordonne(2) != nullptr && c->DonneNiemeCoordonne(3) == nullptr;
}

bool ConstructionPronominaleAdmiseSelonObjet(SArbre* noeud, bool* parObjet)
{
    if (parObjet != nullptr) *parObjet = false;
    return ConstructionPronominaleAdmise(noeud);
}
