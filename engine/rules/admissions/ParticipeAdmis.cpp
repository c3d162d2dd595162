#include "engine/rules/admissions/ParticipeAdmis.h"

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

// The node category of a clause's verb, and the word category of a
// participle reading.
constexpr uint16_t kCategorieVerbe = 151;
constexpr uint16_t kCategorieParticipe = 205;

}  // namespace

bool AdmetVerbeParticipeSelonCategorie(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return false;
    const bool participe = noeud->DonneNoyau()->DonneCategorie() == kCategorieParticipe;
    if (!participe && !noeud->EstVerbe()) return true;
    if (noeud->DonneModes() == 0) return false;
    if (noeud->EstFormeComposee()) return true;
    if (participe)
        return noeud->DonneCategorie() != kCategorieVerbe && noeud->DonneFilsDeFonction(fonction::sujet) == nullptr;
    return true;
}
