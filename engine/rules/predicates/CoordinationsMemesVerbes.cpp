#include "engine/rules/predicates/CoordinationsMemesVerbes.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

bool MemeLexie(SArbre* a, SArbre* b)
{
    return a != nullptr && b != nullptr && a->DonneNoyau() != nullptr && b->DonneNoyau() != nullptr &&
           a->DonneNoyau()->EstMemeLexieQue(b->DonneNoyau(), 0);
}

}  // namespace

bool CoordinationDeMemesVerbesEtSujets(SArbre* noeud)
{
    const Coordonnant* c = outils_noeud::CommeCoordination(noeud);
    if (c == nullptr || c->DonneNbCoordonnes() < 2) return false;
    SArbre* a = c->DonneNiemeCoordonne(1);
    SArbre* b = c->DonneNiemeCoordonne(2);
    if (!MemeLexie(a, b)) return false;
    if ((a->DonneModes() & b->DonneModes()) == 0 || (a->DonneTemps() & b->DonneTemps()) == 0 ||
        (a->DonnePersonnes() & b->DonnePersonnes()) == 0)
        return false;
    SArbre* sujetA = a->DonneFilsDeFonction(fonction::sujet);
    typFils entree{};
    if (sujetA == nullptr || !b->AFilsDeFonction(fonction::sujet, &entree) || entree.A(typFils::kIgnorable))
        return false;
    SArbre* sujetB = entree.monFils;
    return MemeLexie(sujetA, sujetB) && (sujetA->DonneGenre() & sujetB->DonneGenre()) != 0;
}
