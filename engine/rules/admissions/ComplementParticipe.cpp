#include "engine/rules/admissions/ComplementParticipe.h"

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

// A past participle standing alone: its head word a participle reading
// without an auxiliary, or a node of the participial group's category.
bool EstParticipeSeul(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneNoyau() != nullptr &&
           (noeud->EstParticipePasseSeul() || noeud->DonneCategorie() == 424);
}

}  // namespace

bool PrepositionApresParticipeDuNom(SArbre* nom, SArbre* preposition)
{
    if (nom == nullptr || preposition == nullptr) return false;
    const Mot* mot = nom->DonneNoyau();
    if (mot == nullptr || !mot->EstCategorie(45, false) || nom->DonneNombre() != 1) return false;
    SArbre* participe = nom->DonneDernierFilsDroit(nullptr);
    if (!EstParticipeSeul(participe) || participe->DonneNombre() != 1) return false;
    return preposition->DonneDebut() >= participe->DonneFin();
}
