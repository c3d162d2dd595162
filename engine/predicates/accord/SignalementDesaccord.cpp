#include "engine/predicates/accord/SignalementDesaccord.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/ReglesAccord.h"
#include "engine/words/contexte/typContexte.h"

namespace {

// A coordination with both a masculine and a feminine conjunct.
bool CoordinationDeGenreMixte(SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstCoordination()) return false;
    const auto* k = static_cast<const Coordonnant*>(noeud);
    bool masculin = false;
    bool feminin = false;
    for (int i = 1; i <= k->DonneNbCoordonnes(); ++i) {
        SArbre* c = k->DonneNiemeCoordonne(i);
        if (c == nullptr) continue;
        const uint16_t g = c->DonneGenre();
        masculin = masculin || g == 1;
        feminin = feminin || g == 2;
    }
    return masculin && feminin;
}

}  // namespace

void SignaleDesaccord(SArbre* premier, SArbre* second, uint8_t octet, uint16_t numero, uint16_t type, int32_t categorie)
{
    if (premier == nullptr || second == nullptr || premier->DonneNoyau() == nullptr) return;
    typContexte contexte;
    contexte.AjouteMot(premier, 6);
    contexte.AjouteTexte(" et ");
    contexte.AjouteMot(second, 6);
    contexte.AjouteTexte(" doivent être du même "_mr);
    if (numero == 27 || numero == 28)
        contexte.AjouteTexte("nombre");
    else if (numero == 14 || numero == 15)
        contexte.AjouteTexte("genre");
    else
        contexte.AjouteTexte("genre et du même nombre"_mr);
    contexte.AjouteTexte(".");
    if (octet != 0 && CoordinationDeGenreMixte(second)) {
        contexte.AjouteTexte(" Une coordination de genre mixte, comme ");
        contexte.AjouteMot(second, 6);
        contexte.AjouteTexte(", demande le masculin.");
    }
    ExpliqueDesaccord(&contexte, second, octet);
    premier->SignaleDetection(type, 2, numero, &contexte, categorie, 1, 10);
}
