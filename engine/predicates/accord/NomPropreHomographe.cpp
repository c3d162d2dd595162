/*
 * Looks for a proper-noun reading that covers the same span as a capitalised common noun, and
 * tests its gender and number against requested values.
 */
#include "engine/predicates/accord/NomPropreHomographe.h"

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

constexpr uint16_t kNom = 45;
constexpr uint16_t kNomPropre = 68;

bool NomPropreMemeFin(Mot* c, void* mot)
{
    return c->DonneCategorie() == kNomPropre && c->DonneFin() == static_cast<const Mot*>(mot)->DonneFin();
}

bool Compatibles(uint16_t a, uint16_t b)
{
    // The value 3 goes with anything: 3 and 2 pass, 1 and 2 fail.
    return a == 3 || b == 3 || a == b;
}

}  // namespace

Mot* NomPropreHomographe(SArbre* noeud)
{
    Mot* m = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (m == nullptr || m->DonneCategorie() != kNom || !m->FormeCouranteCommenceParMajuscule() ||
        m->SuitDebutOuMarque())
        return nullptr;
    // The readings searched start where the head word starts.
    return m->ChercheAutreLecture(&NomPropreMemeFin, m);
}

bool NomPropreHomographeAdmet(SArbre* noeud, uint16_t genre, uint16_t nombre)
{
    const Mot* p = NomPropreHomographe(noeud);
    // With genre 1, a recorded gender of 3 fails the strict comparison, whereas nombre 2 passes
    // against a recorded 3.
    return p != nullptr && (genre == 3 || p->DonneGenre() == genre) && Compatibles(p->DonneNombre(), nombre);
}
