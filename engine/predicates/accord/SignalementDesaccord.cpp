/*
 * Composes the message for a disagreement between two nodes and raises it on the first one. The
 * detection number chooses the wording of the traits, then the notes about the second node are
 * added to the same context. Raising comes last because it takes the completed context.
 */
#include "engine/predicates/accord/SignalementDesaccord.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/ReglesAccord.h"
#include "engine/predicates/accord/donnees/Desaccord.h"
#include "engine/words/contexte/typContexte.h"

namespace {

// A coordination with both a masculine and a feminine conjunct.
bool CoordinationDeGenreMixte(SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstCoordination()) return false;
    // The cast relies on the coordination test just above.
    const auto* k = static_cast<const Coordonnant*>(noeud);
    bool masculin = false;
    bool feminin = false;
    // Conjuncts are numbered from 1, so the upper bound is included.
    for (int i = 1; i <= k->DonneNbCoordonnes(); ++i) {
        SArbre* c = k->DonneNiemeCoordonne(i);
        if (c == nullptr) continue;
        const uint16_t g = c->DonneGenre();
        // Genders are compared whole, so a conjunct of gender 3 counts for neither side: 1 with 3
        // is not mixed, while 1, 3 and 2 is.
        masculin = masculin || g == 1;
        feminin = feminin || g == 2;
    }
    return masculin && feminin;
}

}  // namespace

void AjouteNoteCoordinationGenreMixte(SArbre* noeud, bool note, typContexte& contexte)
{
    if (note && CoordinationDeGenreMixte(noeud)) ComposeNoteCoordinationGenreMixte(contexte, noeud);
}

void SignaleDesaccord(SArbre* premier, SArbre* second, uint8_t octet, uint16_t numero, uint16_t type, int32_t categorie)
{
    if (premier == nullptr || second == nullptr || premier->DonneNoyau() == nullptr) return;
    // Only the accented text needs the _mr literal; the other two are plain ASCII.
    const char* traits = numero == 27 || numero == 28   ? "nombre"
                         : numero == 14 || numero == 15 ? "genre"
                                                        : "genre et du même nombre"_mr;
    typContexte contexte;
    ComposeDesaccord(contexte, premier, second, traits);
    AjouteNoteCoordinationGenreMixte(second, octet != 0, contexte);
    ExpliqueDesaccord(&contexte, second, octet);
    premier->SignaleDetection(type, kDesaccord.gravite, numero, &contexte, categorie, kDesaccord.drapeaux,
                              kDesaccord.extra);
}
