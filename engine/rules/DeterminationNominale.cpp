/*
 * Decides whether a nominal node may stand without a determiner, from its head, its children and
 * the links above it. VerifiesMarquesSecondaires16Et17 accepts a determined group at once, sends
 * heads of category 68 to NomPropreNonDetermine and judges the others by their link. A true result
 * keeps the tree even where AbaisseRacine has lowered it on the way.
 */
#include "engine/rules/DeterminationNominale.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/ComplementsEssentiels.h"
#include "engine/rules/PredicatsValidation.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstLexie;

bool ATrait1417Ou2151(SArbre* n)
{
    return ATrait(n, 1417) || ATrait(n, 2151);
}

bool CategorieNoeud265_267_268(SArbre* n)
{
    const uint16_t c = n->DonneCategorie();
    return c == 265 || c == 267 || c == 268;
}

bool SousLien51DuParent(const typCadreNoeud* f)
{
    return f->monPrecedent != nullptr && SousLienDeFonction51(f->monPrecedent);
}

// A proper noun under a link that lets it stand alone: no left child of
// function 138 of lexeme 507.
bool NomPropreSansEpithete507(SArbre* n)
{
    SArbre* v = n->DonneFilsGaucheDeFonction(138);
    return v == nullptr || !EstLexie(v, lexie::certainAdjectif);
}

// The links and shapes under which a proper noun goes on to that test.
bool NomPropreAdmisSeul(SArbre* n, const typCadreNoeud* f, const Mot* w)
{
    const uint16_t c = f->maFonction;
    if (CategorieNoeud265_267_268(n) || n->DonneFilsDroitDeFonction(194) != nullptr) return true;
    if (ATrait1417Ou2151(n->DonneFilsDroitDeFonction(137)) || ATrait1417Ou2151(n->DonneFilsDroitDeFonction(36)))
        return true;
    if (w->ATrait(1415) && c == 292) return true;
    // This trait decides nothing by itself: without one of these introducers, the tests on the
    // link below still apply.
    if (w->ATraitSemantiqueQualifie(1811, 0)) {
        SArbre* introduit = n->DonneFilsGaucheDeFonction(223);
        if (n->IntroducteurEstDeCategorie(6) || n->IntroducteurEstDeCategorie(5) ||
            EstLexie(introduit, lexie::enPreposition) || EstLexie(introduit, 731))
            return true;
    }
    if (c == 51 || (c != 0 && SousLien51DuParent(f))) return true;
    return n->DonneFilsDroitDeFonction(41) != nullptr;
}

bool NomPropreNonDetermine(SArbre* n, const typCadreNoeud* f, const Mot* w)
{
    const uint16_t c = f->maFonction;
    // Being admitted by the link is not final: the test on lexeme 507 has the last word, and the
    // coordination cases below are not tried.
    if (c == 0 || c == 35 || c == 39 || c == 193 || c == 194 || c == 210 || NomPropreAdmisSeul(n, f, w))
        return NomPropreSansEpithete507(n);
    const Coordonnant* k = n->EstCoordination() ? static_cast<Coordonnant*>(n) : nullptr;
    if (k == nullptr) return false;
    // With one or two members, the whole must be a place name and each member must lack a
    // determiner. From three members on, the node is accepted, lowered to 85 unless its link is
    // 270.
    if (k->DonneNbCoordonnes() <= 2) return EstNomPropreDeLieu(n) && k->TousCoordonnesSatisfont(SansDrapeau400);
    if (c != 270) AbaisseRacine(f, 85);
    return true;
}

}  // namespace

bool SansDrapeau400(SArbre* n)
{
    return n != nullptr && !n->ADeterminant();
}

bool VerifiesMarquesSecondaires16Et17(const typCadreNoeud* f)
{
    SArbre* n = f != nullptr ? f->monNoeud : nullptr;
    const Mot* w = n != nullptr ? n->DonneNoyau() : nullptr;
    // Without a frame, node or head there is nothing to judge, and the tree is kept.
    if (w == nullptr) return true;
    const uint16_t c = f->maFonction;
    if (NoyauATrait1128Ou2016OuFilsGauche197(n)) {
        if (GroupeNominalDetermine(f)) return true;
        if (w->EstCategorie(68)) return NomPropreNonDetermine(n, f, w);
        if (w->EstCategorie(45)) return w->ExisteAutreLectureDeCategorie(49) && (c == 193 || c == 36);
        if (CategorieNoeud265_267_268(n) || c == 51) {
            AbaisseRacine(f, 60);
            return true;
        }
        // A node with no function on its link is refused without looking at the link above.
        if (c == 0 || !SousLien51DuParent(f)) return false;
        AbaisseRacine(f, 60);
        return true;
    }
    // The requirement is reversed here: with bit 17 set, having a determiner is what refuses the
    // node.
    if ((n->DonneMarquesEtat() & (uint64_t{1} << 17)) != 0) return !n->ADeterminant();
    // A bare, non-plural lexeme 271 passes only under function 36 with state bit 4; whatever else
    // gets this far is accepted.
    if (w->EstLexie(271) && !n->ADeterminant() && n->SansFilsSignificatif(false) && n->DonneNombre() != 2)
        return c == 36 && w->AEtatBit4();
    return true;
}
