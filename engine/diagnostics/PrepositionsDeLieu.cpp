/*
 * Tests whether the introducer of a proper noun of place suits the kind of place, and raises a
 * remark when it does not. VerifiePrepositionDeLieu reads the node, its introducer and its
 * determiner from the link, gives up on names of uncertain kind, hands introducers of category 6
 * to VerifieDeDevantRegion and sorts the others by kind of place. The kind comes from semantic
 * traits of the head word and from predicates on the node. Nothing is kept between calls: each
 * remark gets its own context, composed just before it is raised.
 */
#include "engine/diagnostics/PrepositionsDeLieu.h"

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/PrepositionsLieu.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: Mot::ATraitSemantiqueDUnSens is
// Mot::ATraitSemantiqueQualifie with no qualifier; SArbre::NombreEstVariable
// is SArbre::EstNombreVariable; the link's flag bit 4 is the entry's
// combination flag (typFils::kCombinaison).

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;

namespace {

bool UnSens(const Mot* w, uint16_t code)
{
    return w->ATraitSemantiqueQualifie(code, 0);
}

// Another retained reading over the node's span is a proper noun whose
// senses carry one of the two traits (given as a pair).
bool AutreNomPropreAvec(Mot* mot, void* argument)
{
    // The untyped argument must point to two codes, as AutreLectureDeLieu passes them; a third
    // trait would need both places changed.
    const auto* codes = static_cast<const uint16_t*>(argument);
    return mot != nullptr && mot->DonneCategorie() == 68 && (UnSens(mot, codes[0]) || UnSens(mot, codes[1]));
}

bool AutreLectureDeLieu(SArbre* n, uint16_t a, uint16_t b)
{
    uint16_t codes[2] = {a, b};
    return n->AAutreLectureMemeEtendue(&AutreNomPropreAvec, codes);
}

const void* Designe(SArbre* x)
{
    SArbre* mots = x->DonneNoeudDesFils();
    return mots != nullptr ? mots : x;
}

uint16_t CategorieMot(SArbre* x)
{
    // 0 stands for a missing head word, so a comparison with 5 or 6 simply fails.
    return AvecNoyau(x) ? x->DonneNoyau()->DonneCategorie() : 0;
}

// A region (or country) name that also reads as a town or an island, or the
// reverse: the kind of place is not known.
bool LieuAmbigu(SArbre* n, const Mot* w)
{
    const bool region = UnSens(w, 1811) || UnSens(w, 1560);
    const bool localite = UnSens(w, 1524) || UnSens(w, 1647);
    if (region && localite) return true;
    // Only the opposite kind is sought in the other readings: a word with trait 1811 is ambiguous
    // when another reading has 1524 or 1647, not when it has 1560.
    if (region && AutreLectureDeLieu(n, 1524, 1647)) return true;
    return localite && AutreLectureDeLieu(n, 1811, 1560);
}

// «de» before a masculine or plural region without determiner.
void VerifieDeDevantRegion(SArbre* n, const typLien* lien, SArbre* i, SArbre* d, const Mot* w)
{
    if (d != nullptr || (!w->ATrait(1128) && !w->ATrait(2016))) return;
    if (!UnSens(w, 1811) || UnSens(w, 1560) || UnSens(w, 1783) || UnSens(w, 1726)) return;
    if (n->DonneGenre() != 1) return;
    const bool pluriel = n->DonneNombre() == 2 && !n->EstNombreVariable();
    // «du» gives way to «de l’» before a vowel while «des» does not change, so a name with an
    // initial vowel goes on only when its plural is fixed.
    if (w->CommenceParVoyelle(nullptr) && !pluriel) return;
    if ((lien->mesDrapeaux & typFils::kCombinaison) != 0) return;
    typContexte contexte;
    // The low bit picks the form: number 3 gives 3 & 1 = 1 and «du», as number 1 does; number 2
    // gives 0 and «des».
    if ((n->DonneNombre() & 1) != 0) {
        ComposeRegionDeDu(contexte, Designe(n), Designe(i));
        SignaleAvecValeurs(i, kRegionDeDu, contexte);
    } else {
        ComposeRegionDeDes(contexte, Designe(n), Designe(i));
        SignaleAvecValeurs(i, kRegionDeDes, contexte);
    }
}

void Remarque(SArbre* i, SArbre* n, void (*compose)(typContexte&, const void*), const ValeursDetection& v)
{
    typContexte contexte;
    compose(contexte, Designe(n));
    SignaleAvecValeurs(i, v, contexte);
}

}  // namespace

void VerifiePrepositionDeLieu(const typLien* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n)) return;
    SArbre* i = n->DonneIntroducteur();
    if (!AvecNoyau(i)) return;
    const Mot* w = n->DonneNoyau();
    if (LieuAmbigu(n, w)) return;
    SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
    if (FilsDroit(n, 194) != nullptr || (d != nullptr && !ATrait(d, 1066))) return;
    // Settled before the function filter below, so the «de» check runs whatever the link's
    // function.
    if (CategorieMot(i) == 6) {
        VerifieDeDevantRegion(n, lien, i, d, w);
        return;
    }
    const uint16_t f = lien->maFonction;
    if (f != 52 && f != 53 && f != 57 && f != 58) return;
    const bool p5 = CategorieMot(i) == 5;
    const bool p166 = EstLexie(i, lexie::enPreposition);
    const bool p145 = EstLexie(i, 145);
    // Lexeme 145 by itself passes only without a determiner; a category 5 introducer or «en»
    // passes with or without one.
    if (!p5 && !p166 && (!p145 || d != nullptr)) return;
    if (!i->EstImmediatementAvant(n) && (d == nullptr || !i->EstImmediatementAvant(d) || !d->EstImmediatementAvant(n)))
        return;
    const bool avecDeterminant = d != nullptr;
    const bool traitsDeterminant = w->ATrait(1128) || w->ATrait(2016);
    // Trait 1219 outranks the tests of kind and ends the check even when no remark is raised, so
    // such a name does not reach the plural remark at the end.
    if (w->ATrait(1219)) {
        if (!p145) Remarque(i, n, &ComposeLieuDansLes, kLieuDansLes);
        return;
    }
    // The first kind that matches wins, so the order of these branches decides for a name that
    // would satisfy two of them.
    if (EstPaysOuRegionFeminin(n)) {
        if (UnSens(w, 1560) && p145 && avecDeterminant) return;
        if (!p166) Remarque(i, n, &ComposeLieuEn, kLieuEn);
    } else if (EstNomDeRegionMasculin(n)) {
        if (!p5)
            Remarque(i, n, &ComposeLieuAu, kLieuAu);
        else if (!avecDeterminant && traitsDeterminant)
            Remarque(i, n, &ComposeLieuAuSansDeterminant, kLieuAuSansDeterminant);
    } else if (NoyauEstLocaliteOuIleSinguliere(n)) {
        SArbre* c = nullptr;
        bool marque = false;
        if (p166)
            Remarque(i, n, &ComposeLieuA, kLieuA);
        else if (avecDeterminant && n->FonctionsFilsParmi(&c, &marque, true, 224, 223, fonction::determinant))
            Remarque(i, n, &ComposeLieuASansDeterminant, kLieuASansDeterminant);
    } else if (EstIleOuRegionPlurielle(n)) {
        if (p166)
            Remarque(i, n, &ComposeLieuAux, kLieuAux);
        else if (p5 && !avecDeterminant && traitsDeterminant)
            Remarque(i, n, &ComposeLieuAuxSansDeterminant, kLieuAuxSansDeterminant);
        // Leaves before the plural remark below, which would otherwise fall on names that are
        // plural by nature.
        return;
    } else {
        return;
    }
    // The plural where the singular is usual.
    if (n->DonneNombre() == 2) {
        // This remark can follow a preposition remark in the same call; it sits on the determiner
        // when there is one, and names that same node.
        SArbre* cible = avecDeterminant ? d : n;
        Remarque(cible, cible, &ComposeLieuAuSingulier, kLieuAuSingulier);
    }
}
