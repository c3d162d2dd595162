/*
 * Checks whether a noun fits the word that introduces it, mainly by pairing the introducer's
 * lexeme with traits of the noun. EstNomIntroduitAdmis looks in two constant tables, each behind
 * its own condition on the node, whereas EstComplementIntroduitAdmis works through a chain of
 * direct tests. Three value tests share ValeurTraitEgale and differ in the value they look for.
 * The last pair handles a noun repeated after an introducer, and RepriseMemeLexieEnCategorie384
 * also sets the candidate's category.
 */
#include "engine/predicates/CorrespondancesIntroducteurs.h"

#include <array>
#include <cstddef>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The queries under their names here: Mot::MemeLexieQue is
// Mot::MemeLexieHorsListeC, a semantic trait in a sense
// Mot::ATraitSemantiqueQualifie with no qualifier, the category-field flag
// 0x400 SArbre::ADeterminant.

using namespace outils_noeud;

namespace {

// One row of a correspondence table: the introducer's known lexeme and the
// noun traits (any of them) that admit it.
struct Correspondance {
    uint16_t lexie;
    std::array<uint16_t, 4> traits;
    // Unfilled places in `traits` are zero, so this count keeps the search from asking for trait
    // 0. It must match the number of traits listed in the row.
    std::size_t nbTraits;
};

constexpr std::array<Correspondance, 10> kPremiereTable = {{
    {458, {213}, 1},
    {145, {198, 215}, 2},
    {612, {217}, 1},
    {166, {200, 219}, 2},
    {263, {202, 223}, 2},
    {284, {203, 224}, 2},
    {319, {227}, 1},
    {323, {228}, 1},
    {1081, {207, 230}, 2},
    {335, {208, 232}, 2},
}};

// Several introducers are in both tables but with different traits: 458 goes with 213 in the first
// and with 211 here. A row cannot be moved across without changing which nodes it admits.
constexpr std::array<Correspondance, 13> kSecondeTable = {{
    {420, {210}, 1},
    {451, {212}, 1},
    {458, {211}, 1},
    {612, {216}, 1},
    {527, {214}, 1},
    {166, {199, 218, 175, 247}, 4},
    {642, {220}, 1},
    {263, {201, 222}, 2},
    {284, {225, 233}, 2},
    {319, {204, 226}, 2},
    {1051, {205}, 1},
    {1081, {229}, 1},
    {335, {209, 231}, 2},
}};

// The first row whose introducer lexeme the introducer's head word is and
// one of whose traits the noun carries.
template <std::size_t N>
bool Correspond(const std::array<Correspondance, N>& table, const Mot* nom, const Mot* introducteur)
{
    if (nom == nullptr || introducteur == nullptr) return false;
    for (const Correspondance& c : table) {
        if (!introducteur->EstLexie(c.lexie)) continue;
        // One trait is enough: in the first table, introducer 166 admits a noun that has 219 but
        // not 200.
        for (std::size_t i = 0; i < c.nbTraits; ++i)
            if (nom->ATrait(c.traits[i])) return true;
    }
    return false;
}

// The value of a valued trait of the node's head word, then the test of the
// second node for that value; `trait2538` adds the last step of 2274.
bool ValeurTraitEgale(SArbre* noeud, SArbre* autre, bool strict, uint16_t valeur, bool trait2538)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (mot->DonneValeurTrait(2536) == valeur && EstCategorie405_403_407AvecIntroducteur227(autre, valeur)) return true;
    // With `strict`, only trait 2536 can give true; traits 2551 and 2538 are read only without it.
    if (strict) return false;
    if (mot->DonneValeurTrait(2551) == valeur && EstNomIntroduitParLexie166SansTrait1127(autre)) return true;
    return trait2538 && mot->DonneValeurTrait(2538) == valeur && DeCategorie(autre, {390});
}

}  // namespace

bool IntroducteurCorrespondATraitDuNom(SArbre* noeud, SArbre* introducteur)
{
    return Correspond(kPremiereTable, Noyau(noeud), Noyau(introducteur));
}

bool EstNomIntroduitAdmis(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr || noeud->EstVerbe() || noeud->DonneCategorie() == 403) return false;
    SArbre* introducteur = noeud->DonneIntroducteur();
    if (introducteur == nullptr) return false;
    if ((EstNomIntroduitAvecTrait1127(noeud) || EstCategorieArbre347_433OuClasse637Complete(noeud)) &&
        IntroducteurCorrespondATraitDuNom(noeud, introducteur))
        return true;
    // A failed lookup in the first table is not final: the node may still pass through the second
    // if it meets this other condition.
    if (!EstNomIntroduitParTrait1127Ou1247(noeud)) return false;
    return Correspond(kSecondeTable, Noyau(noeud), Noyau(introducteur));
}

bool EstComplementIntroduitAdmis(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !DeCategorie(noeud, {328, 391, 437})) return false;
    SArbre* introducteur = noeud->DonneIntroducteur();
    const Mot* i = Noyau(introducteur);
    const auto sens1862 = [mot] { return mot->ATraitSemantiqueQualifie(1862, 0); };
    if (IntroducteurAdmisParNom(noeud, false, true)) {
        // The lexeme and trait pairs below concern only a head of category 45 with a known
        // introducer; in other cases the acceptance above is enough.
        if (!mot->EstCategorie(45, false) || i == nullptr) return true;
        const bool traitDeLIntroducteur = (mot->ATrait(245) && i->EstLexie(458)) ||
                                          (mot->ATrait(246) && i->EstLexie(145)) ||
                                          (mot->ATrait(248) && i->EstLexie(lexie::enPreposition)) ||
                                          (mot->ATrait(254) && i->EstLexie(lexie::surPreposition));
        if (!traitDeLIntroducteur) return true;
        // A matching pair with a right child 85 needs semantic trait 1862. Without it the node is
        // not refused here but goes on to the introducer tests below: trait 245 after 458 can
        // still pass there.
        if (noeud->DonneFilsDroitDeFonction(85) == nullptr || sens1862()) return true;
    }
    if (i == nullptr) return false;
    if (i->ATrait(1363)) return true;
    if (!i->ATrait(1258) && !i->EstLexie(lexie::apres) && !i->EstCategorie(5, false)) return false;
    if (sens1862() || mot->EstLexie(389) || (noeud->DonneCategorie() == 328 && mot->ATrait(1017))) return true;
    bool unTrait = false;
    for (uint16_t t : {196, 197, 242, 243, 246, 247, 248, 249, 250, 251, 252}) unTrait = unTrait || mot->ATrait(t);
    if (!unTrait) return false;
    // An introducer that also reads as category 5 has to meet the determiner conditions below,
    // even if it got this far through trait 1258.
    if (!i->EstCategorie(5, false)) return true;
    if (!noeud->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 224)) return false;
    SArbre* determinant = noeud->DonneFilsDeFonction(fonction::determinant);
    // For category 5, the determiner must have trait 1066 and the number exactly 1, so an
    // ambiguous 3 is refused.
    return ATrait(determinant, 1066) && determinant->DonneNombre() == 1;
}

bool ValeurTrait2536Ou2551Egale2291(SArbre* noeud, SArbre* autre, bool strict)
{
    return ValeurTraitEgale(noeud, autre, strict, 2291, false);
}

bool ValeurTrait2536Ou2551Egale2275(SArbre* noeud, SArbre* autre, bool strict)
{
    return ValeurTraitEgale(noeud, autre, strict, 2275, false);
}

bool ValeurTrait2536_2551_2538Egale2274(SArbre* noeud, SArbre* autre, bool strict)
{
    return ValeurTraitEgale(noeud, autre, strict, 2274, true);
}

bool EstRepriseMemeLexie(SArbre* noeud, SArbre* autre, bool a, bool b)
{
    const Mot* mot = Noyau(noeud);
    const Mot* repris = Noyau(autre);
    if (mot == nullptr || repris == nullptr || !mot->MemeLexieHorsListeC(repris)) return false;
    // The noun must either be introduced in the expected way or have semantic trait 1664 and no
    // determiner.
    if (autre->DonneFilsGaucheDeFonction(229) != nullptr) return false;
    if (!EstNomIntroduitParTrait1127Ou1247(autre) && (!repris->ATraitSemantique(1664) || autre->ADeterminant()))
        return false;
    if (a && IntroducteurEstLexie420_335_917_263(autre)) return true;
    // `a` and `b` each open one set of introducers; with both false the result is false even for
    // the same word.
    return b && autre->IntroducteurEstLexie(lexie::enPreposition);
}

bool RepriseMemeLexieEnCategorie384(SArbre* noeud, SArbre* autre)
{
    if (!EstRepriseMemeLexie(noeud, autre, false, true)) return false;
    if (!noeud->FonctionsFilsParmi(nullptr, nullptr, false, 227)) return false;
    // The head word can be used directly because EstRepriseMemeLexie has already refused a node
    // without one. The category is set after the last test, so a refusal here leaves it as it was.
    MetsCategorieCandidat(noeud->DonneNoyau()->ATraitSemantique(1862) ? 388 : 384);
    return true;
}
