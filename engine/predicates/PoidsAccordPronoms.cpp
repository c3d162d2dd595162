#include "engine/predicates/PoidsAccordPronoms.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/words/Mot.h"

// The operations under their names here: Mot::AMarque2 is Mot::AEtatBit2.

using namespace outils_noeud;

namespace {

// The list trait that lists v's lexeme for n, by v's node category; 0 for
// other categories.
uint16_t TraitDeListe(uint16_t categorie)
{
    switch (categorie) {
        case 405: return 269;
        case 390: return 268;
        case 407: return 267;
        case 391: return 264;
        default: return 0;
    }
}

bool Accepte(int pourcentage)
{
    PondereCandidat(pourcentage, true);
    return true;
}

// The last step: accepted, with 95 % unless G, or N or H differing from T
// with a masculine singular p.
bool Conclut(bool g, bool n, bool h, bool t, uint16_t gp, uint16_t np)
{
    if (g || ((n || h != t) && gp == 1 && np == 1)) return true;
    return Accepte(95);
}

}  // namespace

bool AccordGenreNombreAdmisOuPondere(SArbre* p, SArbre* n, SArbre* v, bool a, SArbre* s)
{
    Mot* mp = Noyau(p);
    Mot* mn = Noyau(n);
    if (mp == nullptr || mn == nullptr || v == nullptr) return false;
    // 1-2.
    if (v->EstVerbe() || DeCategorie(v, {404, 250}) || EstCategorie(v, 1)) return true;
    if (FilsDroit(n, 137) == p && PrecedeComplementDeClasse632(n, p)) return true;
    // 3.
    bool lie = false;
    if (a && SArbre::Precede(n, v)) {
        const uint16_t trait = TraitDeListe(v->DonneCategorie());
        lie = n->EstFilsMarque(v) || (trait != 0 && Noyau(v) != nullptr && mn->TraitContientLexieDe(Noyau(v), trait));
    }
    // 4-5.
    Coordonnant* coordination = CommeCoordination(p);
    const uint16_t gp = coordination != nullptr ? coordination->DonneGenreDesCoordonnes() : p->DonneGenre();
    const uint16_t np = p->DonneNombre();
    uint16_t gn = n->DonneGenre();
    uint16_t nn = n->DonneNombre();
    if (s != nullptr && gn == 3 && s->DonneGenre() != 3) gn = s->DonneGenre();
    if (s != nullptr && nn == 3 && s->DonneNombre() != 3) nn = s->DonneNombre();
    const bool marque2 = mp->AEtatBit2();
    const bool g = (gn & gp) != 0 || marque2;
    const bool h = (gp & v->DonneGenre()) != 0 || marque2;
    const bool nb = (nn & np) != 0;
    const bool t = (np & v->DonneNombre()) == 0;
    // 6.
    if (g && nb && (!h || h == t)) return true;
    if (!g && !nb && h && !t) {
        if (gp == 2 || np == 2 || (a && !lie)) return false;
        return Accepte(90);
    }
    // 7.
    if (h && !t) {
        if (g == nb) return Conclut(g, nb, h, t, gp, np);
        if (a) return lie && Accepte(90);
        if (gp == 2) return (np == 2 || g) && Accepte(95);
        if (np == 2) return Accepte(95);
        if (n->DonneGenre() == 3 || n->DonneNombre() == 3) return Accepte(90);
        // A form that stays the same between p's own pair and n's: accepted
        // as it is; one that changes costs 95 %.
        bool decide = false;
        if (mp->VarieEntreAccords(gn, nn, &decide)) return Accepte(95);
        return true;
    }
    // 8.
    if (g == nb) return Conclut(g, nb, h, t, gp, np);
    if (h == t) {
        if ((g || !h || gp != 2) && (nb || t || np != 2 || gp != 1)) return true;
        return Accepte(95);
    }
    if (!h) return true;
    return Conclut(g, nb, h, t, gp, np);
}
