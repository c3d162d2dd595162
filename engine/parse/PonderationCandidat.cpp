/*
 * Edits the pending state of the candidate node: percentages shrink its weight factor, mark masks
 * gather bits by OR, and the category is overwritten. The writers fetch the candidate through one
 * helper and skip the write when it gives null, so a true result tells that the node passed its
 * test, not that a candidate changed.
 */
#include "engine/parse/PonderationCandidat.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/NomsFonctions.h"

namespace {

// The candidate of the current analyser; null without one.
CandidatArbre* CandidatDeLAnalyseur()
{
    return DonneAnalyseurCourant() != nullptr ? DonneCandidatCourant() : nullptr;
}

}  // namespace

uint8_t PoidsPondere(uint8_t poids, int pourcentage)
{
    if (pourcentage <= 0) return 0;
    // A weighting never raises the weight: percentages above 100 (a trait
    // weight read as up to 199 %) count as 100, so the factor stays within
    // 128 and the byte never wraps.
    if (pourcentage > 100) pourcentage = 100;
    // Both divisions round down: 99 % gives factor 126, so a weight of 100 becomes 12600 / 128 =
    // 98 and a weight of 1 becomes 0.
    const uint32_t facteur = static_cast<uint32_t>(pourcentage) * 128u / 100u;
    return static_cast<uint8_t>(poids * facteur / 128u);
}

void PondereCandidat(int pourcentage, bool applique)
{
    if (!applique) return;
    // Weightings compound: two calls at 50 % take 128 to 64, then to 32.
    if (CandidatArbre* c = CandidatDeLAnalyseur()) c->facteurPoids = PoidsPondere(c->facteurPoids, pourcentage);
}

bool AjouteMarqueSiCompatible(uint64_t marque, SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstCompatibleAvecMarques(marque)) return false;
    if (marque == 512 && (noeud->DonneMarques() & 0x80) == 0) return false;
    if (CandidatArbre* c = CandidatDeLAnalyseur()) c->marquesAAjouter |= marque;
    return true;
}

void AjouteMarquesARetirer(uint64_t marques)
{
    if (CandidatArbre* c = CandidatDeLAnalyseur()) c->marquesARetirer |= marques;
}

void AjouteMarquesSecondairesARetirer(uint64_t marques)
{
    if (CandidatArbre* c = CandidatDeLAnalyseur()) c->marquesEtatARetirer |= marques;
}

void MetsCategorieCandidat(uint16_t categorie)
{
    if (CandidatArbre* c = CandidatDeLAnalyseur()) c->categorie = categorie;
}

bool AjouteMarquesSecondaires(uint64_t marques, SArbre* noeud)
{
    // A refusal drops the whole mask, its other bits included. A null node, or one without such a
    // child, passes.
    if ((marques & 0x2000) != 0 && noeud != nullptr) {
        SArbre* sujet = noeud->DonneFilsDeFonction(fonction::sujet);
        if (sujet != nullptr && (SArbre::Precede(sujet, noeud) || !EstCategorieDeClasse(sujet->DonneCategorie(), 633)))
            return false;
    }
    if (CandidatArbre* c = CandidatDeLAnalyseur()) c->marquesEtatAAjouter |= marques;
    return true;
}
