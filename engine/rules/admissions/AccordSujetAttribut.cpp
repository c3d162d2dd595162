/*
 * Weighs a subject against its node by comparing gender and number bit masks; both entry points
 * share one comparison and differ only in which masks they waive.
 */
#include "engine/rules/admissions/AccordSujetAttribut.h"

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

// Two masks agree when they share a bit or one of them is not known.
bool MasquesCompatibles(uint16_t a, uint16_t b)
{
    // With masks 1 and 2 the shared bits are 0, so they disagree; 3 and 2 share bit 2 and agree; 0
    // agrees with either.
    return a == 0 || b == 0 || (a & b) != 0;
}

bool Accordes(SArbre* sujet, SArbre* noeud, bool toutGenre, bool toutNombre)
{
    const bool genre = toutGenre || MasquesCompatibles(sujet->DonneGenre(), noeud->DonneGenre());
    const bool nombre = toutNombre || MasquesCompatibles(sujet->DonneNombre(), noeud->DonneNombre());
    return genre && nombre;
}

}  // namespace

bool PronomSujetAccordeAuNoeud(SArbre* sujet, SArbre* noeud)
{
    if (sujet == nullptr || noeud == nullptr) return true;
    const Mot* pronom = sujet->DonneNoyau();
    const bool on = pronom != nullptr && pronom->EstLexie(lexie::on);
    const bool vous = pronom != nullptr && pronom->EstLexie(lexie::vousSujet);
    PondereCandidat(50, !Accordes(sujet, noeud, on, on || vous));
    return true;
}

bool SujetAccordeAuNoeud(SArbre* sujet, SArbre* noeud)
{
    if (sujet == nullptr || noeud == nullptr) return true;
    // Number is waived only if the node's mask holds bit 2; a coordination before a node of number
    // 1 is still compared by its own mask.
    const bool coordination = sujet->EstCoordination() && (noeud->DonneNombre() & 2) != 0;
    PondereCandidat(50, !Accordes(sujet, noeud, false, coordination));
    return true;
}
