/*
 * Answers three separate questions on a verb node: whether its verb word stands at an edge of the
 * sentence, whether its participle agrees with the subject child, and whether that subject is
 * plural. Nothing is marked or weighed.
 */
#include "engine/rules/admissions/VerbesEnPhrase.h"

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

bool EstVerbeAuBordDeLaPhrase(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr || !noeud->EstVerbe()) return false;
    if (noeud->EstEnDebutDePhrase() && noeud->DonneDebutNoyau() == noeud->DonneDebut()) return true;
    return noeud->EstEnFinDePhrase() && noeud->DonneFinNoyau() == noeud->DonneFin();
}

namespace {

bool Concordent(uint16_t a, uint16_t b)
{
    // An indefinite value agrees with whatever it meets: 0 against 2 passes, 2 against 2 passes, 1
    // against 2 fails.
    return a == b || (a != 1 && a != 2) || (b != 1 && b != 2);
}

}  // namespace

bool EstParticipeAccordeAuSujet(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    const Mot* participe = noeud->DonneNoyau();
    if (participe == nullptr || participe->DonneCategorie() != 205) return false;
    SArbre* sujet = noeud->DonneFilsDeFonction(fonction::sujet);
    if (sujet == nullptr) return false;
    return Concordent(participe->DonneGenre(), sujet->DonneGenre()) &&
           Concordent(participe->DonneNombre(), sujet->DonneNombre());
}

bool EstVerbeASujetPluriel(SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstVerbe()) return false;
    SArbre* sujet = noeud->DonneFilsDeFonction(fonction::sujet);
    // Exact comparison: a number mask of 3, singular or plural, is not plural.
    return sujet != nullptr && sujet->DonneNombre() == 2;
}
