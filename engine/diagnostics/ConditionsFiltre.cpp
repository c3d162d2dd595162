// The word and node features the conditions read, under their names here:
// the moods, tenses and persons as stored are Mot::DonneModesCourants,
// DonneTempsCourants and DonnePersonnesCourantes; the 2-bit gender and
// number codes of the word's state (codes A and C) DonneGenreCourant and
// DonneNombreCourant; the hyphen-required mark (markB) Mot::AMarqueB4; the
// corrected-form mark (markC) Mot::AMarqueForme1; the mark of a word after a
// hyphen (markE) Mot::AEtatBit0; bit 3 of the first state byte (markH)
// Mot::ADrapeauEtat3; the significant capital of a node (capcheck)
// SArbre::AMajusculeSignificative(true); the node indicator sets
// SArbre::AIndicateurs and AIndicateursB.
//
// The words carry no feature codes B, D and E and no mark of an erroneous
// form of the lexeme (markG): those read 0 and false.

#include "engine/diagnostics/ConditionsFiltre.h"

#include "engine/diagnostics/FiltreDetections.h"
#include "engine/diagnostics/ListeNoeudsFiltre.h"
#include "engine/diagnostics/typNoeudFiltre.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

// Returns null both for a missing node and for a node without a head word, so a rule can pass a
// neighbour straight to the word queries without testing it first.
Mot* M(SArbre* x)
{
    return x != nullptr ? x->DonneNoyau() : nullptr;
}

// A query of the head word: false, or 0, without one.
template <bool (Mot::*Q)() const>
bool SurNoyau(SArbre* x)
{
    const Mot* m = M(x);
    return m != nullptr && (m->*Q)();
}

// Returning 0 without a head word makes a positive bit test fail, but it also makes a negated one
// such as (Personnes(x) & 1) == 0 succeed. Rules that need the neighbour to exist therefore add
// their own null test.
template <uint16_t (Mot::*Q)() const>
uint16_t CodeDuNoyau(SArbre* x)
{
    const Mot* m = M(x);
    return m != nullptr ? (m->*Q)() : 0;
}

// cat(X) is c: the word category of the head word.
bool Cat(SArbre* x, uint16_t c)
{
    const Mot* m = M(x);
    return m != nullptr && m->DonneCategorie() == c;
}

// ncat(X) is c: the node category.
bool NCat(SArbre* x, uint16_t c)
{
    return x != nullptr && x->DonneCategorie() == c;
}

// A missing node counts as childless: Kids(x) > 2 then fails, but Kids(x) == 0 and Kids(x) < 4
// hold, so a rule using those forms on a neighbour has to test the pointer as well.
int Kids(SArbre* x)
{
    return x != nullptr ? x->DonneNbFils() : 0;
}

bool Trait(SArbre* x, uint16_t t)
{
    const Mot* m = M(x);
    return m != nullptr && m->ATrait(t);
}

bool Sem(SArbre* x, uint16_t t)
{
    const Mot* m = M(x);
    return m != nullptr && m->ATraitSemantique(t);
}

constexpr auto Capitale = &SurNoyau<&Mot::FormeCommenceParMajuscule>;

constexpr auto MarqueB = &SurNoyau<&Mot::AMarqueB4>;

constexpr auto MarqueC = &SurNoyau<&Mot::AMarqueForme1>;

constexpr auto MarqueE = &SurNoyau<&Mot::AEtatBit0>;

// No stage marks a reading whose form is an erroneous form of its lexeme.
bool MarqueG(SArbre* /*x*/)
{
    return false;
}

constexpr auto MarqueH = &SurNoyau<&Mot::ADrapeauEtat3>;

constexpr auto CodeA = &CodeDuNoyau<&Mot::DonneGenreCourant>;

constexpr auto CodeC = &CodeDuNoyau<&Mot::DonneNombreCourant>;

// Codes B, D and E: the readings hold none.
uint16_t CodeB(SArbre* /*x*/)
{
    // Because codes B, D and E read 0, the rules that test them have a fixed outcome once reached.
    // In ConditionFiltreSujet a next word of category 68 hides, and in ConditionFiltre301 a parent
    // function of 110 hides.
    return 0;
}
uint16_t CodeD(SArbre* /*x*/)
{
    return 0;
}
uint16_t CodeE(SArbre* /*x*/)
{
    return 0;
}

constexpr auto Modes = &CodeDuNoyau<&Mot::DonneModesCourants>;

constexpr auto Temps = &CodeDuNoyau<&Mot::DonneTempsCourants>;

constexpr auto Personnes = &CodeDuNoyau<&Mot::DonnePersonnesCourantes>;

// The indicators belong to the node, yet a node without a head word is refused. The mask must stay
// 64 bits wide: ConditionFiltre131 passes 0x1000000000, which is bit 36.
bool Drapeaux(SArbre* x, uint64_t masque)
{
    return M(x) != nullptr && x->AIndicateurs(masque);
}

bool DrapeauxB(SArbre* x, uint64_t masque)
{
    return M(x) != nullptr && x->AIndicateursB(masque);
}

// Dets and Dets2 differ only in the argument given to CompteDetections. The thresholds in the
// rules are tied to one count or the other, so the two are not interchangeable.
int32_t Dets(SArbre* x)
{
    Mot* m = M(x);
    return m != nullptr ? m->CompteDetections(false) : 0;
}

int32_t Dets2(SArbre* x)
{
    Mot* m = M(x);
    return m != nullptr ? m->CompteDetections(true) : 0;
}

// Like the indicator helpers, this asks the node but requires a head word first.
bool Majuscule(SArbre* x)
{
    return M(x) != nullptr && x->AMajusculeSignificative(true);
}

// What every condition reads of the entry and the list.
struct Lecture {
    // Dereferences both pointers, so each condition tests e and s before building one. It keeps
    // borrowed pointers only and must not outlive the entry or the list.
    Lecture(const typNoeudFiltre* e, const ListeNoeudsFiltre* s)
        : n(e->monNoeud),
          pa(e->monParent),
          pr(e->monPrecedent),
          nx(e->monSuivant),
          f(e->maFonction),
          fp(e->maFonctionParent),
          fpr(e->maFonctionPrecedent),
          fnx(e->maFonctionSuivant),
          r(e->monRang),
          rr(static_cast<double>(e->monRangRelatif)),
          prop(static_cast<double>(s->maProportionAvecDetections)),
          liste(s),
          cellule(e->maCellule)
    {}
    // These three wrappers supply the list or the sentence cell from the entry, so that the rules
    // name only the node they measure.
    int32_t Len(SArbre* x) const { return LongueurTexteNoyau(x, cellule); }
    int32_t Poids(SArbre* x) const { return PoidsDuNoeud(liste, x); }
    int32_t Compare(SArbre* x) const { return CompareFormeEtTexte(x, cellule); }

    SArbre* n;
    SArbre* pa;
    SArbre* pr;
    SArbre* nx;
    uint16_t f, fp, fpr, fnx;
    int32_t r;
    // Widened from single precision once, here, so that comparisons with the rules' constants run
    // in double. A proportion of 7/30 (0.2333333) is already above the constant 0.233333 and fails
    // a <= test against it.
    double rr;
    double prop;
    const ListeNoeudsFiltre* liste;
    const CellulePhrase* cellule;
};

}  // namespace

// Runs through eleven numbered rules; the first whose test matches usually returns on all its
// paths. Reordering them changes results, since later rules assume that the earlier configurations
// are gone.
bool ConditionFiltreSujet(const typNoeudFiltre* e, const ListeNoeudsFiltre* s)
{
    // Without an entry, a list or a head word there is nothing to judge, so the detections are
    // kept. The other conditions open with the same guard, and below it n is known to have a head
    // word.
    if (e == nullptr || s == nullptr || M(e->monNoeud) == nullptr) return true;
    const Lecture l(e, s);
    SArbre* n = l.n;
    SArbre* nx = l.nx;
    SArbre* pr = l.pr;
    // 1.
    if (Trait(n, 1226) || Majuscule(n) || Trait(n, 1288) || Trait(n, 1350)) return false;
    // 2.
    if (Modes(n) & 32) return (CodeA(n) & 1) == 0;
    // 3.
    if (Cat(nx, 68)) return (CodeD(n) & 1) != 0;
    // 4.
    if (Temps(n) & 8) {
        // Trait 2066, no next node, a next node with two or more children, or a capitalised
        // previous word each keep. Otherwise trait 1268 alone decides.
        if (Trait(n, 2066) || nx == nullptr || Kids(nx) > 1 || Capitale(pr)) return true;
        return Trait(n, 1268);
    }
    // 5.
    if (NCat(n, 268)) return MarqueG(n);
    // 6.
    if (nx != nullptr && (l.Compare(nx) & 0x3000) != 0) return false;
    // 7.
    if (l.Poids(n) <= 76) {
        // A weight of 76 or less is settled inside this block, so rules 8 to 11 see only weights
        // from 77 up.
        if (Trait(n, 2043)) return false;
        if (l.Compare(n) == 1) {
            if ((Modes(n) & 64) || (nx != nullptr && (Personnes(nx) & 1)) || Trait(n, 1268)) return true;
            if (NCat(n, 342) || (nx != nullptr && l.Len(nx) <= 1)) return false;
            // Reached when Compare(n) is 1 and none of the tests above matched. A word without
            // person bit 1 and without trait 1282 is kept only if it has trait 1279; the others
            // fall to the return true below.
            if ((Personnes(n) & 1) == 0 && !Trait(n, 1282)) return Trait(n, 1279);
        }
        return true;
    }
    // 8.
    if (Modes(n) & 2) {
        // The explicit null test matters: Kids gives 0 for a missing node, which would otherwise
        // pass as a childless previous node.
        if (l.fnx != 1 && pr != nullptr && Kids(pr) == 0) {
            if (CodeA(pr) & 1) return true;
            return NCat(n, 469);
        }
        return false;
    }
    // 9.
    if (Cat(n, 208)) {
        if (!Trait(n, 1377) && Dets2(n) <= 1) return nx == nullptr || (Personnes(nx) & 4) == 0;
        return false;
    }
    // 10.
    if (Cat(nx, 176)) return (Modes(n) & 8) == 0;
    // 11.
    if (Cat(pr, 45)) {
        if (Cat(nx, 184)) return false;
        if (Trait(n, 2024) || (CodeB(n) & 1)) return true;
        if ((Personnes(n) & 2) || MarqueH(n)) return false;
        // Reached only when nothing above settled the category 45 case. The parent's number code
        // then decides, and without a parent the final return keeps the detections.
        if (l.pa != nullptr) return (CodeC(l.pa) & 1) != 0;
    }
    return true;
}

// Capital letters are examined first on the node, then on the parent, with the function 1 and
// corrected-form rules in between. A node that no earlier rule settles is kept only if it is
// childless.
bool ConditionFiltre301(const typNoeudFiltre* e, const ListeNoeudsFiltre* s)
{
    if (e == nullptr || s == nullptr || M(e->monNoeud) == nullptr) return true;
    const Lecture l(e, s);
    SArbre* n = l.n;
    SArbre* pa = l.pa;
    // 1.
    if (Capitale(n)) {
        if (Trait(n, 1066)) return true;
        return l.f == 270;
    }
    // 2.
    if (l.f == 1) return Trait(n, 1066);
    // 3.
    if (MarqueC(n)) {
        // A corrected form needs a childless node whose parent is absent or weighs more than 70;
        // if not, the block ends in return false.
        if (Kids(n) == 0 && (pa == nullptr || l.Poids(pa) > 70)) {
            if (l.fp != 1) {
                if (l.f == 74) return l.fp == 248;
                if (l.fp == 85 && l.pr != nullptr) return l.Len(l.pr) != 2;
                return true;
            }
            // With parent function 1, a parent of three or more children hides only function 95,
            // while a parent of one or two children falls through to return false.
            if (pa == nullptr || Kids(pa) > 2) return l.f != 95;
        }
        return false;
    }
    // 4.
    if (Capitale(pa)) {
        // Under a capitalised parent the weight must exceed 98. Function 227 also needs the node
        // to be the parent's only child: weight 99 with one child keeps, with two it hides.
        if (l.Poids(pa) > 98) {
            if (l.f != 227) return true;
            return Kids(pa) < 2;
        }
        return false;
    }
    // 5.
    if (l.fp == 110) return l.nx != nullptr && (CodeE(l.nx) & 1);
    // 6.
    if (l.nx != nullptr && (CodeE(l.nx) & 1)) return true;
    return Kids(n) == 0;
}

// The first rule handles a node with no previous node, or one whose previous word carries the
// hyphen mark. The remaining rules handle an ordinary previous word.
bool ConditionFiltre140(const typNoeudFiltre* e, const ListeNoeudsFiltre* s)
{
    if (e == nullptr || s == nullptr || M(e->monNoeud) == nullptr) return true;
    const Lecture l(e, s);
    SArbre* n = l.n;
    SArbre* pa = l.pa;
    SArbre* pr = l.pr;
    SArbre* nx = l.nx;
    // 1.
    if (pr == nullptr || MarqueB(pr)) {
        // This block returns on all its paths, so pr is not null in the rules after it. Its own
        // first test also removes a null parent, which lets the following lines read pa freely.
        if ((nx != nullptr && Drapeaux(nx, 16)) || pa == nullptr || (Temps(pa) & 4) || Cat(nx, 53) || Kids(pa) > 5)
            return false;
        if (l.fnx == 270) {
            if (nx != nullptr && (CodeC(nx) & 2)) return false;
            return (CodeA(pa) & 1) || l.prop <= 0.233333;
        }
        if ((CodeA(pa) & 1) || (nx != nullptr && (Personnes(nx) & 4)) || l.f != 66) return true;
        // Only function 66 gets here. The detections stay if the parent has some of its own and
        // its head word is not comparable according to EstNoyauComparable.
        return Dets(pa) > 0 && !EstNoyauComparable(pa);
    }
    // 2.
    if (Cat(nx, 176) || l.fpr == 282 || NCat(pr, 109) || NCat(pr, 420) || NCat(pa, 384) || Majuscule(nx) ||
        l.fp == 270 || Cat(pr, 71) || Cat(nx, 5))
        return false;
    // 3.
    if (l.fnx == 57) return (CodeA(n) & 2) == 0;
    // 4.
    if (l.fpr == 248) return false;
    // 5.
    if (Cat(nx, 170)) return (Personnes(pr) & 4) == 0;
    // 6.
    if (l.fnx == 59) {
        // The previous word's gender bit 1 hides before the parent is looked at. Otherwise a
        // parent weighing 78 or more, or no parent at all, keeps.
        if (CodeA(pr) & 1) return false;
        return pa == nullptr || l.Poids(pa) > 77;
    }
    // 7.
    if (!(pa != nullptr && (Modes(pa) & 2) == 0 && l.f != 69)) return false;
    // 8.
    if (l.Compare(pr) == 0x4000) return false;
    // 9.
    if (Cat(nx, 69)) return (CodeA(n) & 2) == 0;
    // Rule 7 has already returned for a null parent, so from here on the parent's length, children
    // and modes are read without a test.
    if (Cat(nx, 171)) return l.Len(pa) > 9;
    // 10.
    if (Cat(pr, 179)) return l.prop > 0.125;
    // 11.
    if (Cat(nx, 6)) return Kids(pa) < 4;
    // 12.
    if (Cat(nx, 4)) {
        if (CodeC(pr) & 2) return false;
        // The size limit counts only when the parent's number code has bit 1: a list of 23 nodes
        // then keeps and one of 24 hides. Without that bit the size is ignored.
        return (CodeC(pa) & 1) == 0 || s->monNombreNoeuds < 24;
    }
    // 13.
    if (NCat(pr, 68)) return Cat(nx, 113);
    // 14.
    if (Cat(pr, 184)) {
        // A previous word of category 184 is settled entirely here. The first line removes a null
        // next node, so the later tests on nx need no guard.
        if (nx == nullptr || Dets2(nx) > 0 || (Modes(pa) & 16) || s->monPoidsRacine <= 21) return false;
        if (l.f == 57) return true;
        if (Cat(nx, 53)) return false;
        if (Modes(nx) & 1) return true;
        return l.Len(pa) < 82;
    }
    // 15.
    if (Cat(nx, 35)) return l.fpr == 2;
    // 16.
    if (l.fnx == 77) return true;
    // Mode bit 16 is looked for on the next word before the parent. If both have it, only the
    // previous node's weight counts: 81 keeps even under a parent with five children.
    if (nx != nullptr && (Modes(nx) & 16)) return l.Poids(pr) > 80;
    if (Modes(pa) & 16) return Kids(pa) < 4;
    return true;
}

// Semantic traits and categories that hide come first, then a few functions, then words of at most
// four characters, which get a chain of their own. Longer words reach rule 7 and are kept unless
// one of its tests matches.
bool ConditionFiltreAdjectif(const typNoeudFiltre* e, const ListeNoeudsFiltre* s)
{
    if (e == nullptr || s == nullptr || M(e->monNoeud) == nullptr) return true;
    const Lecture l(e, s);
    SArbre* n = l.n;
    SArbre* pa = l.pa;
    SArbre* pr = l.pr;
    SArbre* nx = l.nx;
    // 1.
    if (Sem(n, 1783) || Sem(n, 1726) || Cat(n, 45) || NCat(n, 437)) return false;
    // 2.
    if (Trait(n, 1066)) {
        // The null test keeps a node that has no previous node. Without it, Personnes and Kids
        // would both read 0 and the node would be hidden, because 0 > 2 is false.
        if (pr != nullptr && (Personnes(pr) & 1) == 0) return Kids(pr) > 2;
        return true;
    }
    // 3.
    if (NCat(n, 68) || NCat(n, 407)) return false;
    // 4.
    if (l.f == 74) {
        // Under function 74 a previous word with number bit 1 is compulsory, and a parent of one
        // character or less hides. With code B reading 0, both lengths below then keep.
        if ((pa != nullptr && l.Len(pa) <= 1) || pr == nullptr || (CodeC(pr) & 1) == 0) return false;
        if (l.Len(n) > 4) return (CodeB(pr) & 1) == 0;
        return true;
    }
    // 5.
    if (l.f == 45) return false;
    // 6.
    if (l.Len(n) <= 4) {
        // Trait 1022 is tested before trait 1265, so a short word with both is hidden.
        if (Trait(n, 1022)) return false;
        if (Trait(n, 1265)) return true;
        if (Cat(pr, 184)) return false;
        if (l.fpr != 110) {
            if (nx != nullptr && l.Poids(nx) <= 124) return false;
            if (NCat(pr, 511)) return true;
            if (l.prop > 0.259259) return false;
            if (pr != nullptr && EstNoyauComparable(pr)) return true;
            if (l.fp == 1) return false;
            // Without number bit 2 on the next word, the relative rank decides: 0.42 keeps and
            // 0.41 hides. With that bit, control reaches the return true below.
            if (nx == nullptr || (CodeC(nx) & 2) == 0) return l.rr > 0.418605;
        }
        return true;
    }
    // 7.
    if (l.f == 137) return Cat(nx, 51);
    if (Cat(pa, 157)) return !Trait(n, 1016);
    if (Trait(n, 1085)) {
        if (CodeC(n) & 2) return false;
        // Without a parent, or under a parent that has detections, indicator 1 of the previous
        // node decides; otherwise the node's own weight must exceed 103.
        if (pa == nullptr || Dets(pa) > 0) return pr != nullptr && Drapeaux(pr, 1);
        return l.Poids(n) > 103;
    }
    if (Trait(n, 1027) && pr != nullptr) return (Personnes(pr) & 1) == 0;
    return true;
}

// Mostly sorts by the text length of the next word: up to 2, over 5, then 3 to 5, with category
// exceptions placed ahead of the length tests that would contradict them.
bool ConditionFiltre134(const typNoeudFiltre* e, const ListeNoeudsFiltre* s)
{
    if (e == nullptr || s == nullptr || M(e->monNoeud) == nullptr) return true;
    const Lecture l(e, s);
    SArbre* n = l.n;
    SArbre* pa = l.pa;
    SArbre* nx = l.nx;
    // 1.
    if (l.f == 85) return false;
    // 2.
    if (nx == nullptr || Capitale(nx)) {
        // Both paths return, so nx is present in the rules below.
        if (MarqueB(n)) return true;
        return l.f == 52 && NCat(n, 35);
    }
    // 3.
    if (NCat(n, 348)) return false;
    // 4.
    const int32_t longueurSuivant = l.Len(nx);
    // Lengths up to 2 are settled in this block. Category 176 is tested first, so function 52
    // keeps it before functions 51 and 223 are considered.
    if (longueurSuivant <= 2) {
        if (Cat(nx, 176)) return l.f == 52;
        if (l.f == 51 || Cat(nx, 191) || l.f == 223) return false;
        if (Cat(nx, 45) || Cat(nx, 185) || Cat(nx, 177)) return false;
        if (Cat(nx, 179) && !MarqueB(n)) return l.rr > 0.652174;
        return true;
    }
    // 5.
    if (MarqueB(n)) return true;
    // 6.
    if (Cat(nx, 4)) {
        if (pa != nullptr && (CodeB(pa) & 2)) return l.f != 59;
        return true;
    }
    // 7.
    if (NCat(n, 404) || l.rr > 0.777778 || Cat(nx, 151) || Cat(nx, 45) || Majuscule(n) || Cat(nx, 129)) return false;
    // 8.
    if (pa != nullptr && l.Len(pa) <= 4) return true;
    // 9.
    if (MarqueC(nx)) return false;
    // 10.
    if (longueurSuivant > 5) return Cat(nx, 35);
    // 11.
    if (Cat(nx, 35)) return l.f == 52;
    // Rules 4 and 10 leave only lengths 3 to 5, so this keeps length 5 alone. It must precede rule
    // 12, which would keep a category 36 word of length 4.
    if (Cat(nx, 36)) return longueurSuivant > 4;
    // 12.
    if (longueurSuivant == 4) return true;
    // Only length 3 gets here, and rule 8 has already kept parents of up to 4 characters. The test
    // therefore keeps parents of 5 or 6 characters and hides the rest.
    if (longueurSuivant <= 3) return pa != nullptr && l.Len(pa) < 7;
    // 13.
    return l.prop > 0.208333;
}

// The weight test stands before the switch, so a heavy node escapes the category list: category 68
// is kept at weight 112 and hidden at 111.
bool ConditionFiltreCategorie(const typNoeudFiltre* e, const ListeNoeudsFiltre* s)
{
    if (e == nullptr || s == nullptr || M(e->monNoeud) == nullptr) return true;
    const Lecture l(e, s);
    SArbre* n = l.n;
    // 1.
    if (Majuscule(n) || MarqueH(n)) return false;
    // 2.
    if (AuxiliaireSuitDeTrois(s, e)) {
        // When AuxiliaireSuitDeTrois holds, the only case hidden is a previous node weighing 83 or
        // less whose text has at most one character.
        if (l.pr != nullptr && l.Poids(l.pr) <= 83) return l.Len(l.pr) > 1;
        return true;
    }
    // 3.
    if (l.Poids(n) > 111) return true;
    // 4.
    switch (n->DonneCategorie()) {
        case 68:
        case 208:
        case 267:
        case 268:
        case 269:
        case 276:
        case 290:
        case 321:
        case 322:
        case 391:
        case 403:
        case 407:
        case 421:
        case 423:
        case 454:
        case 465:
        case 466:
        case 469:
        case 501:
        case 503: return false;
        case 151:
            // A proportion over 0.076923 is enough. Below it, the root weight must reach 48 and
            // the rank stay under 14: weight 50 at rank 13 keeps, at rank 14 hides.
            if (l.prop > 0.076923) return true;
            if (s->monPoidsRacine < 48) return false;
            return l.r < 14;
        case 420: return s->monNombreEntrees > 27;
        default: return true;
    }
}

// The previous word's category is checked first, then traits and categories of the node itself,
// then the next word. Position and detection counts come in mostly for the nodes still undecided.
bool ConditionFiltreParticipe(const typNoeudFiltre* e, const ListeNoeudsFiltre* s)
{
    if (e == nullptr || s == nullptr || M(e->monNoeud) == nullptr) return true;
    const Lecture l(e, s);
    SArbre* n = l.n;
    SArbre* pa = l.pa;
    SArbre* pr = l.pr;
    SArbre* nx = l.nx;
    // 1.
    if (Trait(n, 2039)) return false;
    // 2.
    if (NCat(n, 205)) return Cat(pr, 35) && l.Len(pr) < 5;
    // 3.
    if (pr != nullptr) {
        if (Cat(pr, 151) || Cat(pr, 51) || Cat(pr, 109) || NCat(pr, 437)) return false;
        // A previous word of category 184 is decided here by the next word's gender bit 1 and the
        // absence of trait 1371, so no later rule sees it.
        if (Cat(pr, 184)) return nx != nullptr && (CodeA(nx) & 1) && !Trait(n, 1371);
        if (Cat(pr, 45)) return false;
    }
    // 4.
    if (Trait(n, 1226) || Cat(pr, 164)) return false;
    // 5.
    if (NCat(n, 491)) {
        if (s->monNombrePresumes >= 1) return false;
        return pa == nullptr || (CodeC(pa) & 2) == 0;
    }
    // 6.
    if (Trait(n, 2067)) {
        // Trait 2067 alone keeps. Combined with trait 1425 it also needs gender bit 2.
        if (!Trait(n, 1425)) return true;
        return (CodeA(n) & 2) != 0;
    }
    // 7.
    if (Trait(n, 2043)) return nx != nullptr && (CodeA(nx) & 2);
    // 8.
    if (Cat(nx, 89)) return false;
    if (NCat(n, 464)) return false;
    // 9.
    if (Trait(n, 2026)) return Kids(n) < 7;
    // 10.
    if (Drapeaux(n, 4)) {
        // With indicator 4 the next word's person bit 4 selects between two sets of tests, and
        // both return; rules 11 to 19 concern only nodes without that indicator.
        if (nx != nullptr && (Personnes(nx) & 4)) {
            if (Trait(n, 1273) || Trait(n, 2041)) return false;
            if (Cat(nx, 84)) return false;
            return !NCat(nx, 511);
        }
        if (Trait(n, 1276) || (Personnes(pr) & 2)) return true;
        return DrapeauxB(n, 0x4000000);
    }
    // 11.
    if (Cat(pr, 167)) return false;
    // 12.
    if (NCat(n, 489)) return Trait(n, 1279);
    // 13.
    if (pr != nullptr) {
        // Category 157 is tested before the capital, so its rank limit (20 keeps, 21 hides) also
        // governs a capitalised word of that category.
        if (Cat(pr, 157)) return l.r < 21;
        if (Capitale(pr)) return s->monNombreAvecDetections > 3;
    }
    // 14.
    if (nx != nullptr && (MarqueB(nx) || Cat(nx, 127))) return false;
    // 15.
    if (Trait(n, 1287)) {
        if (Personnes(pr) & 2) return false;
        return l.r < 39;
    }
    // 16.
    if (MarqueE(nx)) {
        // No previous node keeps. Otherwise tense bit 4 on the previous word hides, and so does a
        // text of one character or less.
        if (pr == nullptr) return true;
        if (Temps(pr) & 4) return false;
        return l.Len(pr) > 1;
    }
    if (Cat(nx, 176)) return s->monNombreAvecDetections > 1;
    // 17.
    if (CodeC(pr) & 2) return true;
    // 18.
    if (NCat(n, 469)) {
        if (l.f == 87) return false;
        if (nx != nullptr) return !Cat(nx, 5);
        return true;
    }
    // 19.
    if (l.rr > 0.873239) {
        // Trait 2091 and category 321 hide only above this relative rank; the same node at 0.87 is
        // kept.
        if (Trait(n, 2091)) return false;
        return !NCat(n, 321);
    }
    return true;
}

// Unlike the other lists, many rules here serve to keep, because the later ones hide on weak
// evidence such as a missing next node.
bool ConditionFiltre131(const typNoeudFiltre* e, const ListeNoeudsFiltre* s)
{
    if (e == nullptr || s == nullptr || M(e->monNoeud) == nullptr) return true;
    const Lecture l(e, s);
    SArbre* n = l.n;
    SArbre* pr = l.pr;
    SArbre* nx = l.nx;
    // 1.
    if (Majuscule(n) || Drapeaux(n, 16)) return false;
    // Category 465 is decided by rank alone, 26 or more to keep, before the indicator and category
    // tests on the following line.
    if (NCat(n, 465)) return l.r > 25;
    if (Drapeaux(n, 0x1000000000ULL) || NCat(n, 268) || NCat(n, 423)) return false;
    // 2.
    if (Cat(nx, 109)) return false;
    // 3.
    if (s->monPoidsRacine >= 61) return (pr == nullptr || !Cat(pr, 176)) && l.f != 129;
    // 4.
    switch (n->DonneCategorie()) {
        // Reached only with a root weight of 60 or less, since rule 3 returns for 61 and above.
        case 338:
        case 376:
        case 424:
        case 436:
        case 469:
        case 489: return true;
        default: break;
    }
    if (Trait(n, 1330)) return true;
    // 5.
    if (l.fnx == 76 || Cat(nx, 149)) return true;
    if (Trait(n, 2024) || Trait(n, 2072) || Trait(n, 1283) || l.fnx == 46) return true;
    // 6.
    if (nx != nullptr) {
        if (MarqueB(nx)) return (Personnes(n) & 4) == 0;
        if ((l.Compare(nx) & 0x3000) != 0 || Cat(nx, 148)) return true;
    }
    // 7.
    if (l.f == 74) {
        if (pr != nullptr) {
            if (l.Len(pr) <= 1) return false;
            return !MarqueH(pr);
        }
        return true;
    }
    // 8.
    if (Trait(n, 1270)) return false;
    // Order matters: a word with both trait 1270 and trait 1427 has already been hidden by the
    // line above.
    if (Trait(n, 1427)) return true;
    if (l.fnx == 93) return true;
    // 9.
    if (Trait(n, 1272) || Trait(n, 1352)) return true;
    if (Trait(n, 1279)) {
        // Both conditions are needed: with a proportion of 1/7 (0.1428571, just above the
        // constant) and a next word of two characters it keeps; without a next node it hides.
        if (l.prop <= 0.142857) return false;
        return nx != nullptr && l.Len(nx) < 3;
    }
    // 10.
    if (l.fnx == 270 || Trait(n, 2066) || l.prop <= 0.037037) return false;
    // 11.
    if (Cat(nx, 120)) return true;
    // 12.
    if (Trait(n, 1281) || Trait(n, 2166)) return !NCat(n, 151) && l.r < 7;
    if (NCat(n, 455)) return l.fp == 129;
    if (Drapeaux(n, 4) || Trait(n, 1282)) return true;
    if (Trait(n, 2068)) {
        if (!Drapeaux(n, 8)) return false;
        if (nx != nullptr && (CodeC(nx) & 1)) return s->monNombreAvecDetections > 2;
        return true;
    }
    // 13.
    if (pr != nullptr && (Personnes(pr) & 4)) return Trait(n, 1426);
    // 14.
    if (Trait(n, 2042)) return false;
    // 15.
    if (l.fnx == 227) return true;
    // 16.
    if (nx == nullptr || Dets(nx) > 0) return false;
    if (Cat(nx, 21)) return true;
    if (Cat(nx, 35)) {
        // Here a high proportion counts against the detection: with number bit 1 on the node, 0.08
        // or less keeps and anything above hides.
        if (CodeC(n) & 1) return l.prop <= 0.08;
        return true;
    }
    // 17.
    if (!Trait(n, 2091) && !Trait(n, 1277)) {
        // Applies only without traits 2091 and 1277. A node with person bit 1, one detection and
        // rank 10 is hidden as soon as the list has two nodes with detections; at rank 16 it is
        // kept.
        if ((Personnes(n) & 1) == 0) return false;
        if (Dets2(n) <= 1 && l.r <= 15) return s->monNombreAvecDetections < 2;
    }
    // 18.
    return true;
}
