#include "engine/rules/predicates/PredicatsCoordination.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

bool RienApresDernierCoordonne(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (!noeud->EstCoordination()) return true;
    return !static_cast<const Coordonnant*>(noeud)->ADependantPartageADroite(false);
}

bool EstCoordinationSansMarqueurOuFils160(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->EstCoordination()) return RienApresDernierCoordonne(noeud);
    return noeud->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 160);
}

bool ADependant10OuParticipeCoordonne536(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (EstCoordinationSansMarqueurOuFils160(noeud) || noeud->DonneFilsGaucheDeFonction(10) != nullptr) return true;
    const Mot* mot = noeud->DonneNoyau();
    if (!noeud->EstVerbe() || mot == nullptr || !mot->EstCategorie(205)) return false;
    const SArbre* coordonne = noeud->DonneFilsDroitDeFonction(12);
    return coordonne != nullptr && coordonne->DonneCategorie() == 536;
}
