#include "engine/rules/MajusculesPresentatif.h"

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

// The word kinds that ask for the capital after a presentative are not
// settled: no word passes.
bool PresentatifDemandeMajuscule(const Mot* /*premier*/)
{
    return false;
}
bool ElementDemandeMajuscule(const Mot* /*tete*/)
{
    return false;
}

}  // namespace

// Waits for the node that follows a presentative under its governor.
static SArbre* DonneNoeudApresEnAttente(SArbre* /*gouverneur*/, SArbre* /*dependant*/)
{
    return nullptr;
}

// Waits for the report of a presentative without its capital.
static void SignalePresentatifSansMajusculeEnAttente(SArbre* /*noeud*/) {}

// Waits for the report of a presented element without its capital.
static void SignaleElementPresenteSansMajusculeEnAttente(SArbre* /*presente*/, SArbre* /*presentatif*/) {}

void VerifieMajusculePresentatif(SArbre* noeud)
{
    if (noeud == nullptr) return;
    SArbre* premier = noeud->DonnePremierNoeud();
    if (premier == nullptr || !PresentatifDemandeMajuscule(premier->DonneNoyau())) return;
    SignalePresentatifSansMajusculeEnAttente(noeud);
}

void VerifieMajusculeElementPresente(SArbre* gouverneur, SArbre* dependant)
{
    if (gouverneur == nullptr || dependant == nullptr) return;
    SArbre* presente = DonneNoeudApresEnAttente(gouverneur, dependant);
    if (presente == nullptr || !ElementDemandeMajuscule(presente->DonneNoyau())) return;
    SignaleElementPresenteSansMajusculeEnAttente(presente, dependant);
}
