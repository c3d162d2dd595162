/*
 * Decides which nodes of the parse tree may serve as antecedents and turns each accepted node into
 * an Antecedent record carrying flags, agreement values, mother positions and a base salience
 * score. Collection runs in two steps: the acceptance tests, then Construis, which computes the
 * score with CalculeScoreBase before making the record. CollecteAntecedentApresPremiersTests skips
 * the first group of tests, so its caller must already have passed PremiersTestsAntecedent for the
 * same node. CreeAntecedent shares the same builder but, outside collection, gives no score and
 * registers an Anaphore with the current analyser. The only state shared between calls is an
 * atomic switch that decides when nodes of negative salience are dropped.
 */
#include "engine/predicates/anaphore/CollecteAntecedents.h"

#include <atomic>
#include <cstring>

#include "base/containers/Liste.h"
#include "engine/parse/AnaMere.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/EnregistrementProposition.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PonderationsRegles.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/ReglesAccord.h"
#include "engine/predicates/anaphore/AccordAnaphore.h"
#include "engine/predicates/anaphore/CompatibiliteAnaphore.h"
#include "engine/predicates/anaphore/DesignationAnaphore.h"
#include "engine/predicates/anaphore/EquivalenceAnaphore.h"
#include "engine/predicates/anaphore/OutilsAnaphore.h"
#include "engine/predicates/anaphore/ScoresAnaphore.h"
#include "engine/predicates/anaphore/StructuresAnaphore.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations of the word and the node under their names here: a
// semantic trait in one of the senses is Mot::ATraitSemantiqueQualifie with
// no qualifier, SArbre::SansFils is SArbre::SansFilsSignificatif, the value
// of trait 442 is Mot::DonnePersonnesLexie, the gender of the written form
// is Mot::DonneGenre, the agreement gender and number of a node are
// SArbre::DonneGenreOctet and DonneNombreOctet, SArbre::DonneFilsParmi is
// SArbre::DonneFilsParmiV, SArbre::UnDescendantSatisfaitAvec is
// SArbre::UnFilsSatisfaitAvecDansSousArbre, SArbre::SatisfaitPourChaqueCoordonne
// is Coordonnant::TousCoordonnesSatisfont, SArbre::UnNoeudDuBordGaucheSatisfait
// is SArbre::BordGaucheSatisfait, SArbre::DonneFilsDroitMarqueDeFonction is
// SArbre::DonneFilsDroitDeFonctionMarque, Mot::EstExpression is
// Mot::FormeLexieContientSeparateur, Mot::AEtatLecture2 is Mot::AEtatBit2,
// Mot::DonneSorteCasse is Mot::DonneCasse.

using namespace outils_noeud;

namespace {

using outils_anaphore::Bit;
using outils_anaphore::GrandParent;
using outils_anaphore::Identifiant;
using outils_anaphore::ListeMeres;
using outils_anaphore::Parent;
using outils_anaphore::Profondeur;
using outils_anaphore::SensA;
using outils_anaphore::TroisiemeMarque0;

// ---- Word and node services that the records need. ----

uint16_t CategorieMot(const Mot* mot)
{
    // A missing word gives category 0, which lets callers pass the result of Noyau directly into a
    // class test.
    return mot != nullptr ? mot->DonneCategorie() : 0;
}
// The case code of the written form (Mot::DonneSorteCasse is Mot::DonneCasse).
uint8_t SorteCasse(const Mot* mot)
{
    return mot != nullptr ? mot->DonneCasse() : 0;
}
// A multi-word expression: the lexeme's form holds a word separator.
bool EstExpression(const Mot* mot)
{
    return mot != nullptr && mot->FormeLexieContientSeparateur();
}
// Bit 2 of the reading's state byte.
bool EtatLecture2(const Mot* mot)
{
    return mot != nullptr && mot->AEtatBit2();
}
// The third evaluator of the dictionary conditions, asked without an output
// list: there is none yet, so it holds nowhere.
bool ConditionLexicaleC(SArbre*, const MaillonParcours*)
{
    return false;
}

// The link is not the root link.
bool PasRacine(const MaillonParcours* lien)
{
    return lien != nullptr && lien->parent != nullptr;
}
// The conjunct a coordination is focused on (its shared head), -1 for an
// unfocused coordination and every other node.
int IndicePartage(SArbre* n)
{
    Coordonnant* c = CommeCoordination(n);
    return c != nullptr ? c->DonneIndiceCoordonne() : -1;
}
// One common bit is enough; the mask is not required in full. A null node answers false, so a
// negated call such as !MarqueA(p, 0x10) holds for a missing node, and callers that need the node
// test it separately.
bool MarqueA(const SArbre* n, uint64_t bits)
{
    return n != nullptr && (n->DonneMarques() & bits) != 0;
}
// Reads the state marks, a separate word from the one MarqueA reads, so a mask meant for one
// function must not be passed to the other.
bool MarqueEtatA(const SArbre* n, uint64_t bits)
{
    return n != nullptr && (n->DonneMarquesEtat() & bits) != 0;
}
// Compares the node's own category. EstCategorie asks a different question: RefuseParStructure
// tests 322 on the node and 68 through EstCategorie in a single condition, so the two calls cannot
// be swapped.
bool DeCategorieArbre(const SArbre* n, uint16_t c)
{
    return n != nullptr && n->DonneCategorie() == c;
}
bool Verbal(SArbre* n)
{
    return n != nullptr && n->EstVerbe();
}
SArbre* Introducteur(SArbre* n)
{
    return n != nullptr ? n->DonneIntroducteur() : nullptr;
}
// Some child of the node (of its child array) has one of the functions.
template <typename... Codes>
SArbre* FilsParmi(SArbre* n, Codes... codes)
{
    if (n == nullptr) return nullptr;
    // The codes are converted to int32_t because the callee takes a count and an array. At least
    // one code must be given, since an empty list cannot initialise the array.
    const int32_t liste[] = {static_cast<int32_t>(codes)...};
    return n->DonneFilsParmiV(sizeof...(codes), liste);
}

// SArbre::FilsGauchesDeCategories (SArbre::CategoriesFilsGauchesVerbeParmiV).
template <typename... Codes>
bool FilsGauchesDeCategories(SArbre* n, Codes... codes)
{
    if (n == nullptr) return false;
    const int32_t liste[] = {static_cast<int32_t>(codes)...};
    // The count and the array come from the same parameter pack, so they cannot disagree when a
    // call gains or loses a code.
    return n->CategoriesFilsGauchesVerbeParmiV(sizeof...(codes), liste);
}

// ---- Acceptance of a node. ----

enum class Suite { Continue, Seul334, Refus };

// Rule 6: the head word's category decides whether the node goes on.
Suite SelonCategorie(SArbre* x, const Mot* h, uint16_t c, uint16_t f, SArbre* p)
{
    // The first switch settles the categories that no lexical exception may change. Seul334 is a
    // conditional answer: the caller then accepts the node only if its own category is 334.
    switch (c) {
        case 45:
            // Under function 46 the decision rests on the parent alone: mark 0x2 lets the node go
            // on, and a missing parent refuses it because MarqueA answers false for null.
            if (f == 46) return MarqueA(p, 0x2) ? Suite::Continue : Suite::Refus;
            if ((f == 39 || f == 129) && x->SansFilsSignificatif(true)) return Suite::Refus;
            return Suite::Continue;
        case 68:
        case 109:
        case 123:
        case 134:
        case 146: return Suite::Continue;
        default: break;
    }
    // Placed between the two switches so that these words pass whatever the second one would say,
    // while a refusal already given for category 45 still stands.
    if (EstDemonstratifNeutre(x) || NoyauEstLexie119Ou499(x)) return Suite::Continue;
    switch (c) {
        // Trait 1418 or the indefinite pronoun test does not refuse the node outright; it only
        // narrows acceptance to nodes of category 334.
        case 129: return h->ATrait(1418) || EstPronomIndefiniATrait1431_1433_1445(x) ? Suite::Seul334 : Suite::Continue;
        case 149:
        case 84:
        case 148: return Suite::Continue;
        case 133: return EstLexie(p, 929) ? Suite::Seul334 : Suite::Continue;
        case 73: return EstCategorie(p, 45) || EstCategorie(p, 68) ? Suite::Seul334 : Suite::Continue;
        case 113:
            // A word of category 113 goes on only in person 4, and then only without a parent or
            // under a verb lacking mark 0x10. Under a parent that is not a verb it falls back to
            // the 334 condition.
            return x->DonnePersonnes() == 4 && (p == nullptr || (p->EstVerbe() && !MarqueA(p, 0x10))) ? Suite::Continue
                                                                                                      : Suite::Seul334;
        case 69: return Parmi(f, {110, 197, 14}) ? Suite::Seul334 : Suite::Continue;
        case 71:
            // Both children are needed: a determiner on the left and a function 36 child on the
            // right. With only one of them the node must be of category 334.
            return FilsGauche(x, fonction::determinant) != nullptr && FilsDroit(x, 36) != nullptr ? Suite::Continue
                                                                                                  : Suite::Seul334;
        default: return Suite::Seul334;
    }
}

// Rules 7 to 18: false when one of them refuses the node.
bool RefuseParStructure(const MaillonParcours* lien, SArbre* x, const Mot* h, uint16_t f, SArbre* p)
{
    // A true result here refuses the node, the reverse of VerificationsFinales;
    // TestsStructureEtFinaux negates this answer and takes the other as it stands.
    if (x->DonneCategorie() == 49) return true;
    if (ATrait372EtIntroducteur1410(x) || NoyauEstLexie252Ou212(x)) return true;
    SArbre* d = FilsGauche(x, fonction::determinant);
    SArbre* intro = Introducteur(x);
    if (p != nullptr) {
        // Applies only below a parent and without a determiner on either side, since Fils is asked
        // rather than the left child in d. An introducer other than enPreposition saves the node
        // unless its head has semantic trait 1668.
        if (Fils(x, fonction::determinant) == nullptr && x->DonneCategorie() == 437 &&
            (intro == nullptr || EstLexie(intro, lexie::enPreposition) || h->ATraitSemantique(1668)))
            return true;
        if (ATrait(d, 1068) && EstLexie(intro, 145) && h->ATraitSemantique(1840)) return true;
    }
    // The word an is refused when bare or when its determiner is of category 71; any other
    // determiner lets it through to the following rules.
    if (h->EstLexie(lexie::an) && (d == nullptr || EstCategorie(d, 71))) return true;
    if (p != nullptr) {
        if (EstLexie(p, 757) && f == 85) return true;
        if (EstLexie895AvecSeulSujetNomAvant(p)) return true;
    }
    if (EstLexie519AvecFils137Ou138(x)) return true;
    if (x->DonneCategorie() == 390 && EstCategorie(p, 45) && FilsGauche(x, 224) != nullptr && Fils(x, 137) != nullptr)
        return true;
    if (x->DonneCategorie() == 405 && EstCategorie(p, 45) && FilsGauche(x, 227) != nullptr &&
        FilsGauche(x, 138) == nullptr && !SensA(h, 1645))
        return true;
    // The determiner's number is tested bit by bit, so a value of 3 meets both conditions below, 1
    // meets only the first and 2 only the second. Each of them also needs its own trait or lexeme
    // on the head.
    if (d != nullptr && h->ATrait(1114) && FilsGauche(x, 234) != nullptr) {
        if (h->ATrait(568) && (d->DonneNombre() & 1) != 0) return true;
        if ((h->ATrait(556) || (PermetReglesNiveau1Strict() && h->EstLexie(lexie::temps))) &&
            (d->DonneNombre() & 2) != 0)
            return true;
    }
    if (h->EstLexie(lexie::fois) && EstLexie(intro, lexie::pour)) return true;
    if (EpitheteLexie189Virgule(x, f)) return true;
    if (x->DonneCategorie() == 322 && (EstCategorie(x, 68) || h->ATrait(1370)) && Fils(x, 125) != nullptr &&
        x->FonctionsFilsParmi(nullptr, nullptr, true, 194, 193, 125, 211, 219))
        return true;
    if (x->DonneCategorie() == 290) return true;
    if (h->EstLexie(926) && d == nullptr) return true;
    if (p != nullptr && f == 35 && AttacheApresInterjection(x, p)) return true;
    if (p == nullptr && x->DonneCategorie() == 512) return true;
    // The dictionary condition comes last, once the structural rules have found nothing against
    // the node. Its answer is returned directly, so a condition that holds refuses the node.
    return EvalueConditionLexicaleA(lien, nullptr);
}

// Rules 19 and 20.
bool VerificationsFinales(const MaillonParcours* lien, SArbre* x, const Mot* h, uint16_t f, SArbre* p)
{
    // A root node has no function to check. The only nodes at risk are those of category 322
    // without trait 1645 and without a left determiner: a right child 41 refuses them, and a left
    // child 138 admits them only if it is not of category 73.
    if (lien->parent == nullptr) {
        if (x->DonneCategorie() == 322 && !SensA(h, 1645) && FilsGauche(x, fonction::determinant) == nullptr) {
            if (FilsDroit(x, 41) != nullptr) return false;
            if (SArbre* e = FilsGauche(x, 138); e != nullptr) return !EstCategorie(e, 73);
        }
        return true;
    }
    const MaillonParcours* lienP = lien->parent;
    // Only functions 58, 64 and 194 put conditions on the nodes above; every other function
    // passes.
    switch (f) {
        case 58: {
            SArbre* g = Parent(lienP);
            // Function 58 needs a grandparent and refuses the node without one, whereas function
            // 64 below accepts the node when the grandparent is missing.
            if (g == nullptr) return false;
            if (EstCategorie(p, 208) || EstLexie(FilsDroit(g, 76), lexie::faire)) return true;
            // Reading lienP->parent relies on the check of g just above, because g is the node
            // found through that same link.
            return EstCategorie(g, 151) && lienP->fonction == fonction::objetDirect && lienP->parent->fonction == 76 &&
                   EstLexie(Parent(lienP->parent), lexie::faire);
        }
        case 64: {
            SArbre* g = Parent(lienP);
            return g == nullptr || EstLexie(FilsDroit(g, 76), lexie::faire);
        }
        // Function 194 is accepted only two levels down at least: the parent must itself hang by
        // function 85 from another node and must not be of category 68.
        case 194: return PasRacine(lienP) && lienP->fonction == 85 && !EstCategorie(p, 68);
        default: return true;
    }
}

// The tests of the link's function, the head word and the category that
// follow the person of a pronoun (and, for a coordination, its own tests).
bool TestsFonctionEtCategorie(SArbre* x, const Mot* h, uint16_t c, uint16_t f, SArbre* p)
{
    if (f == 135 || h->ATrait(346) || f == 268 || f == 106) return false;
    // Both ends of the range belong to it: 180 and 187 are refused, 179 and 188 go on to the
    // category rules.
    if (c >= 180 && c <= 187) return false;
    switch (SelonCategorie(x, h, c, f, p)) {
        case Suite::Refus: return false;
        // The condition attached to Seul334 is resolved here, on the node's own category rather
        // than on the category c of its head word.
        case Suite::Seul334: return x->DonneCategorie() == 334;
        case Suite::Continue: break;
    }
    return true;
}

// The last tests: the structure around the node, then the final checks.
bool TestsStructureEtFinaux(const MaillonParcours* lien, SArbre* x, const Mot* h, uint16_t f, SArbre* p)
{
    // The structural rules go first, and a refusal there ends the test without running the final
    // checks.
    return !RefuseParStructure(lien, x, h, f, p) && VerificationsFinales(lien, x, h, f, p);
}

}  // namespace

// Takes the node, its function and its parent instead of a link, so a caller can sort out nodes
// before it builds one. The node must be non-null and have a head, because the head is read
// unchecked.
bool PremiersTestsAntecedent(SArbre* x, uint16_t f, SArbre* p)
{
    const Mot* h = x->DonneNoyau();
    const uint16_t c = h->DonneCategorie();
    // The person is compared for equality, so a word of category 109 in person 4 goes on and the
    // same word in any other person stops here.
    if (c == 109 && x->DonnePersonnes() != 4) return false;
    return TestsFonctionEtCategorie(x, h, c, f, p);
}

namespace {

// The tests of EstAntecedentPossible after PremiersTestsAntecedent, for a
// node with a head that is no coordination.
bool DerniersTestsAntecedent(const MaillonParcours* lien)
{
    // Relies on the first tests for a non-null node with a head, since neither is checked again.
    SArbre* x = lien->noeud;
    return TestsStructureEtFinaux(lien, x, x->DonneNoyau(), lien->fonction, Parent(lien));
}

}  // namespace

// Accepts a node along one of three ways. A plain node goes through both groups of tests, an
// unfocused coordination is judged by its conjuncts and the final checks, and a focused one is
// judged by its head like a plain node. A null link or a node without a head is refused first.
bool EstAntecedentPossible(const MaillonParcours* lien)
{
    if (lien == nullptr || !AvecNoyau(lien->noeud)) return false;
    SArbre* x = lien->noeud;
    // A plain node: no shared conjunct, no coordination of sort 4.
    if (!x->EstCoordination())
        return PremiersTestsAntecedent(x, lien->fonction, Parent(lien)) && DerniersTestsAntecedent(lien);
    const Mot* h = x->DonneNoyau();
    const uint16_t c = h->DonneCategorie();
    const uint16_t f = lien->fonction;
    SArbre* p = Parent(lien);
    const int partage = IndicePartage(x);

    // A coordination of sort 4 with a focused conjunct is kept only when a function 85 child
    // stands on its right.
    if (x->EstCoordinationDeSorte4() && partage != -1 && FilsDroit(x, 85) == nullptr) return false;
    if (c == 109 && x->DonnePersonnes() != 4) return false;
    if (x->EstCoordination() && partage == -1) {
        const bool sorte = x->EstCoordinationDeSorte4() || x->EstCoordinationDeSorte8() || x->EstCoordinationDeSorte1();
        // Every conjunct has to pass, so one that is neither a determined noun nor a determined
        // adjective excludes the whole coordination. The cast is valid because the enclosing
        // condition has established that x is a coordination.
        if (!sorte || !static_cast<Coordonnant*>(x)->TousCoordonnesSatisfontAvec(EstNomOuAdjectifDetermine, x))
            return false;
        // The category and structure rules are left out for an unfocused coordination; only the
        // checks that depend on its place in the tree remain.
        return VerificationsFinales(lien, x, h, f, p);
    }
    return TestsFonctionEtCategorie(x, h, c, f, p) && TestsStructureEtFinaux(lien, x, h, f, p);
}

// ---- Determiner and epithet tests ----

namespace {

Mot* Determinant(SArbre* n)
{
    return Noyau(FilsGauche(n, fonction::determinant));
}

}  // namespace

bool DeterminantTrait1072Valeur32(SArbre* n)
{
    const Mot* d = Determinant(n);
    return d != nullptr && d->ATrait(1072) && d->DonnePersonnesLexie() == 32;
}

bool DeterminantTrait1072Valeur4(SArbre* n)
{
    const Mot* d = Determinant(n);
    return d != nullptr && d->ATrait(1072) && d->DonnePersonnesLexie() == 4;
}

// Writes to the output only on success, so a caller's variable keeps its old value when the answer
// is false, and null may be passed when only the answer matters. The two tests compare one value
// with 4 and 32, so at most one of them can hold.
bool ValeurDeterminantTrait1072(SArbre* n, uint8_t* valeur)
{
    uint8_t v = 0;
    if (DeterminantTrait1072Valeur4(n))
        v = 4;
    else if (DeterminantTrait1072Valeur32(n))
        v = 32;
    else
        return false;
    if (valeur != nullptr) *valeur = v;
    return true;
}

bool DeterminantATrait1068(SArbre* n)
{
    return ATrait(FilsGauche(n, fonction::determinant), 1068);
}

// Either left child suffices: a function 138 child without trait 2050 does not stop the function
// 137 child from being tried.
bool EpitheteGaucheATrait2050(SArbre* n)
{
    if (SArbre* e = FilsGauche(n, 138); e != nullptr && ATrait(e, 2050)) return true;
    return ATrait(FilsGauche(n, 137), 2050);
}

// ---- Base salience ----

void AjusteScoreBaseParComplement(SArbre* x, int32_t* score, uint16_t f, SArbre* p, SArbre* complement)
{
    // Semantic trait 1862 on the node switches off every adjustment of this function, the bonuses
    // as well as the penalties.
    if (x == nullptr || score == nullptr || p == nullptr || SensA(x, 1862)) return;
    SArbre* intro = Introducteur(x);
    SArbre* d = FilsGauche(x, fonction::determinant);
    if (f == 85) {
        // The adjustments under function 85 add up. An admitted complement whose introducer has
        // trait 1250, with no exemption and node category 405, gets -1 - 2 - 1 = -4.
        if (ComplementAdmisSelonCategorieEtSemantique(p, x, CategorieMot(Noyau(x)))) *score -= 1;
        if (intro != nullptr && (ATrait(intro, 1250) || ATrait(intro, 1340) ||
                                 (EstLexie(intro, 145) && (d == nullptr || ATrait(d, 1068))) ||
                                 (EstLexie(intro, lexie::enPreposition) && d == nullptr))) {
            // The exemption needs a verb of category 338 or 469 whose left edge holds a
            // subordinator or conjunction; it cancels only the penalty for the introducer.
            const bool exempt =
                p->EstVerbe() && DeCategorie(p, {338, 469}) && p->BordGaucheSatisfait(EstSubordonnantOuConjonction);
            if (!exempt) *score -= 2;
        }
        if (x->DonneCategorie() == 437) *score += 2;
        if (x->DonneCategorie() == 405) *score -= 1;
    }
    if (ATrait(intro, 1263)) *score -= 2;
    // A right function 137 child brings 1 point, or 2 when it is itself a coordination. One whose
    // head reading has state bit 2 set brings nothing.
    if (SArbre* e = FilsDroit(x, 137); e != nullptr && !EtatLecture2(Noyau(e))) {
        *score += 1;
        if (e->EstCoordination()) *score += 1;
    }
    if (FilsDroit(x, 248) != nullptr && d != nullptr &&
        ((!ATrait(d, 1080) && !ATrait(d, 1064)) || d->DonneNombre() == 2))
        *score += 2;
    // The remaining penalty concerns a node with both a determiner and an introducer, and is
    // dropped when the caller supplied a complement to stand for the node.
    if (ATrait(p, 2077) || d == nullptr || intro == nullptr || complement != nullptr) return;
    const Mot* md = Noyau(d);
    if (!md->ATrait(1066) || !NoyauEstPreposition6(intro) || !md->AEtatBit0()) return;
    // The larger penalty excludes the smaller, so a node with trait 1677 loses 5 and not 7.
    if (SensA(x, 1677))
        *score -= 5;
    else if (x->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant) || FilsParmi(x, 36, 248) == nullptr)
        *score -= 2;
}

// Rewards certain verb constructions. Each rule returns once it has added its points, so the order
// sets the priority and at most 5 points are gained.
void AjusteScoreBaseParVerbe(const MaillonParcours* lien, int32_t* score)
{
    SArbre* p = Parent(lien);
    if (p == nullptr || score == nullptr) return;
    SArbre* n0 = lien->noeud;
    const uint16_t f = lien->fonction;
    SArbre* g = GrandParent(lien);
    if (VerbeLexie110AvecSujetLexie200(p, nullptr, false, false, false)) {
        *score += 3;
        return;
    }
    if (f == 74 && EstCategorie(p, 151) && EstLexie(p, lexie::avoir) && FilsGauchesDeCategories(p, 113) &&
        !ATraitSemantique(n0, 1834)) {
        *score += 3;
        return;
    }
    // The class test excludes words of class 613 from the attribute rule only; the rules for other
    // functions do not look at it.
    const bool horsClasse = !EstCategorieDeClasse(CategorieMot(Noyau(n0)), 613);
    if (horsClasse && f == 45) {
        SArbre* s = FilsGauche(p, fonction::sujet);
        if (EstLexie(p, lexie::etre) && EstCategorie(s, 122) && Fils(p, 187) == nullptr &&
            (!PasRacine(lien->parent) || lien->parent->fonction != 211)) {
            *score += 3;
            return;
        }
    } else if (f == 270 && EstLexie(p, lexie::etre) && ATrait(FilsDroit(p, 59), 1026) && FilsDroit(p, 57) != nullptr) {
        *score += 5;
        return;
    }
    // Only the first rule that applies counts; the last one is reached when
    // none of the above did.
    if (g != nullptr && !p->EstVerbe() && ATrait(p, 2481) && EstLexie(FilsDroit(g, 52), 190)) *score += 5;
}

// Applies two penalties that do not exclude each other: 2 for the dictionary condition and 6 for
// trait 2665 on the parent. A node under function 52 that meets both loses 8.
void AjusteScoreBaseParCondition(const MaillonParcours* lien, int32_t* score)
{
    if (lien == nullptr || score == nullptr) return;
    SArbre* n0 = lien->noeud;
    const uint16_t f = lien->fonction;
    SArbre* p = Parent(lien);
    if (EvalueConditionLexicaleB(lien, nullptr) && !MaillonAdmisSelonComplements(lien, true) && f != 270 && f != 271) {
        SArbre* objet = p != nullptr ? p->DonneFilsDroitDeFonctionMarque(fonction::objetDirect) : nullptr;
        SArbre* c57 = Fils(p, 57);
        // Two arrangements protect the node from the first penalty: under function 52, an object
        // of category 45 placed against it, or a function 57 child of category 464 placed against
        // it.
        const bool garde =
            (NoyauEstLexie189_1027Ou286(p) && f == 52 && EstCategorie(objet, 45) && FinitOuCommence(objet, n0)) ||
            (DeCategorieArbre(c57, 464) && FinitOuCommence(n0, c57));
        if (!garde) {
            SArbre* o = p != nullptr ? Fils(p->DonneNoeudDesFils(), fonction::objetDirect) : nullptr;
            // A node without a parent takes the penalty directly. With a parent, an object must
            // exist and be of a category other than 108, so a verb without an object costs
            // nothing.
            if (p == nullptr || (o != nullptr && !EstCategorie(o, 108))) *score -= 2;
        }
    }
    if (p != nullptr && ATrait(p, 2665) && f == 52 && SensA(n0, 1677)) *score -= 6;
}

namespace {

// A child of P other than the ignorable ones starts where the link's node
// ends, under the link's function.
bool VoisinAdjacent(SArbre* p, const MaillonParcours* lien)
{
    // The children are read from the node that DonneNoeudDesFils returns, so both the array and
    // its count must come from this carrier and not from p.
    SArbre* porteur = p->DonneNoeudDesFils();
    const typFils* e = porteur->DonneEntrees();
    for (int i = 0; i < porteur->DonneNbFils(); ++i) {
        // An entry may have no child, so the null test must come before the adjacency test that
        // uses the child.
        if (e[i].A(typFils::kIgnorable) || e[i].monFils == nullptr) continue;
        if (EstAdjacentParFonction(e[i].monFils, lien, e[i].maFonction)) return true;
    }
    return false;
}

// Step 25 of the base salience: the subject of a verb marked 0x1000.
void AjusteSelonSujet(SArbre* x, SArbre* p, int32_t* score)
{
    // Compares the node with the subject: no subject costs 3, the same referent gives 3, and the
    // cases that return early below leave the score as it was.
    SArbre* s = Fils(p, fonction::sujet);
    if (s == nullptr) {
        *score -= 3;
        return;
    }
    // The null test above must come first, because DesignentMemeReferent answers true for a null
    // node and a missing subject would earn the bonus.
    if (DesignentMemeReferent(x, s, true, nullptr)) {
        *score += 3;
        return;
    }
    if (EstLexie(s, lexie::cePronomSujet)) return;
    // A subject of category 113 in a person other than 4 says nothing for or against the node, so
    // the score stays unchanged.
    if (EstCategorie(s, 113) && s->DonnePersonnes() != 4) return;
    // Under mark 0x10 the function 271 child is compared in place of the subject. A match gives 3
    // and a mismatch costs nothing, whereas without the mark the differing subject costs 3.
    if (MarqueA(p, 0x10)) {
        SArbre* o = Fils(p, 271);
        if (o != nullptr && DesignentMemeReferent(x, o, true, nullptr)) *score += 3;
    } else {
        *score -= 3;
    }
}

// Asked of both the parent and the grandparent in CalculeScoreBase, where each positive answer
// takes off 4, so a node can lose 8 to this test.
bool MarqueFonction24(SArbre* n)
{
    return MarqueA(n, 0x100) && FilsDroit(n, 24) != nullptr && FilsDroit(n, 245) == nullptr && !MarqueA(n, 0x1000) &&
           !ATrait(n, 2389);
}

}  // namespace

// Adds up the salience of a node from its function, words and surroundings. Most steps are
// independent sums, but a few test or raise the running total, so the order of steps is part of
// the result. A missing link or head gives 0, which counts as non-negative.
int32_t CalculeScoreBase(const MaillonParcours* lien, uint8_t drapeaux, SArbre* complement)
{
    if (lien == nullptr || !AvecNoyau(lien->noeud)) return 0;
    SArbre* n0 = lien->noeud;
    // The complement, when it has a head, stands in for the node in the tests on x. Tests on n0
    // still concern the node of the link, so the two names must not be merged.
    SArbre* x = AvecNoyau(complement) ? complement : n0;
    const Mot* hx = x->DonneNoyau();
    const uint16_t f = lien->fonction;
    SArbre* p = Parent(lien);
    const int profondeur = Profondeur(lien);
    int32_t score = 0;

    AjusteDeterminant(x, &score, p, f, true);
    if (f == 129) score += 5;
    // The heavy penalty is for a bare noun that has a function. Any one exception lifts it
    // entirely, among them a left child 227, a right child 193, case code 6 or a multi-word
    // expression.
    if (EstCategorie(x, 45) && FilsGauche(x, fonction::determinant) == nullptr && FilsGauche(x, 227) == nullptr &&
        f != 0 && !hx->EstLexie(846) && FilsDroit(x, 193) == nullptr && SorteCasse(hx) != 6 && !TroisiemeMarque0(x) &&
        !EstExpression(hx) && f != 46)
        score -= 10;
    if (p != nullptr && (f == 77 || f == 270)) {
        if (SArbre* a = Fils(p, fonction::attributDuSujet); a != nullptr) {
            if (f == 77) {
                // Function 77 beside an attribute gives 3 points, and a node of category 149 gets
                // 5 more, for 8 in all.
                if (x->DonneCategorie() == 149) score += 5;
                score += 3;
            } else {
                SArbre* r = FilsDroit(x, 85);
                if ((EstNominalOuPronom(a) && SensA(a, 1645)) ||
                    (x->DonneCategorie() == 71 && r != nullptr && ComplementNumeralAdmis(x, r)))
                    score += 4;
                // Counted on top of the bonus above, so a node under function 270 can gain 4 + 2 =
                // 6 here.
                if (EstNominalOuPronom(x) && EstCategorie(a, 51)) score += 2;
            }
        }
    }
    if (f == 45 && p != nullptr) {
        if (hx->ATrait(1166)) score -= 8;
        SArbre* s = Fils(p, fonction::sujet);
        // The word fois is held back from the bonuses below unless its determiner has trait 1068
        // and a function 204 child follows it; every other word passes this test.
        const bool lexie696 = !hx->EstLexie(lexie::fois) ||
                              (ATrait(FilsGauche(x, fonction::determinant), 1068) && FilsDroit(x, 204) != nullptr);
        if (s != nullptr && !EstCategorie(s, 128) && !hx->EstLexie(lexie::temps) && lexie696 && !hx->EstLexie(842) &&
            !hx->EstLexie(747) && !hx->EstLexie(246) && !hx->ATrait(1364)) {
            // A qualifying node gains between 2 and 6: 2 at once, 2 for a subject outside class
            // 613 and 2 for a function 248 child. If its head also has trait 1166, the full 6 - 8
            // leaves -2.
            score += 2;
            if (!EstCategorieDeClasse(CategorieMot(Noyau(s)), 613)) score += 2;
            if (Fils(x, 248) != nullptr) score += 2;
        }
    }
    if (SArbre* e = Fils(x, 19); e != nullptr) score += EstCategorie(e, 4) && ATrait(e, 1263) ? -3 : 3;
    // A focused coordination loses 3, except one of sort 8 with exactly two conjuncts. The sort is
    // tested before the cast that reads the number of conjuncts.
    if (n0->EstCoordination() && IndicePartage(n0) != -1 &&
        !(n0->EstCoordinationDeSorte8() && static_cast<Coordonnant*>(n0)->DonneNbCoordonnes() == 2))
        score -= 3;
    if (p != nullptr && VoisinAdjacent(p, lien)) score -= 5;
    if (f == 270 && p != nullptr && !MarqueA(p, 0x2)) score += profondeur == 1 ? 4 : 3;
    if (drapeaux != 0) {
        if (f == 270) score += 2;
        if (f == 74) score += 1;
    }
    if (f == 74 && p != nullptr) {
        // This condition and a later one for function 74 overlap: a verb with state mark 0x4000,
        // no subject and no right child 78 brings 5 here and 4 more there, 9 in all.
        const bool passif = p->EstVerbe() && !p->EstCoordination() && MarqueEtatA(p, 0x4000) &&
                            Fils(p, fonction::sujet) == nullptr && FilsDroit(p, 78) == nullptr;
        score += passif ? 5 : 3;
    }
    if (EstCategorie(n0, 68) && !TroisiemeMarque0(n0) && Introducteur(n0) == nullptr) score += 3;
    if (ConditionLexicaleC(n0, lien)) score += 3;
    if (TroisiemeMarque0(n0)) score += 2;
    // Semantic trait 1941 blocks both bonuses below, even when the node also has trait 1645 or
    // 1688.
    if (!SensA(n0, 1941)) {
        if (SensA(n0, 1645) && !TroisiemeMarque0(n0)) score += 3;
        if (SensA(n0, 1688)) score += 2;
    }
    if (p != nullptr && f == 74) {
        if (MarqueFonction24(p)) score -= 4;
        SArbre* g = GrandParent(lien);
        // The second penalty looks one level higher and needs two nested verbs joined by the
        // direct object function or function 76.
        if (g != nullptr && p->EstVerbe() && g->EstVerbe() && MarqueFonction24(g) &&
            (lien->parent->fonction == fonction::objetDirect || lien->parent->fonction == 76))
            score -= 4;
    }
    // Must stay before the two threshold tests, since it receives the address of the score and
    // they read the total it leaves.
    AjusteTete(lien, &score);
    // Only a score that is already above 3 is lowered, and the second threshold sees the result. A
    // total of 6 falls to 4 here and then to 0 if the next rule applies too, while 4 falls to 2
    // and escapes it.
    if (score > 3 && ATrait(FilsGauche(x, fonction::determinant), 1064) && FilsDroit(x, 248) == nullptr &&
        FilsDroit(x, 85) == nullptr && FilsDroit(x, 138) == nullptr && FilsDroit(x, 137) == nullptr)
        score -= 2;
    if (score > 3 && DeCategorie(x, {390, 391, 405, 407, 437}) && Fils(x, fonction::determinant) != nullptr) score -= 4;
    // The conditional covers the whole sum, so functions 77 and 78 always bring at least 2 points,
    // and 4 when both parts of the condition hold.
    if (p != nullptr && (f == 77 || f == 78))
        score += (Fils(p, fonction::objetDirect) != nullptr || MarqueA(p, 0x2)) &&
                         (SensA(x, 1645) || hx->DonneCategorie() == 68)
                     ? 4
                     : 2;
    if (MarqueA(x, 0x80000000ULL) && x->DonneCategorie() != 276) score -= 5;
    if (f == 270 && PasRacine(lien->parent) && lien->parent->fonction == 166) score -= 3;
    if (p != nullptr && f == 85 && SensA(p, 1744)) score += 3;
    AjusteScoreBaseParComplement(x, &score, f, p, complement);
    if (f == 193) score -= 10;
    if (p != nullptr) {
        if (p->EstVerbe() && MarqueEtatA(p, 0x4000) && Fils(p, fonction::sujet) == nullptr && f == 74) score += 4;
        if (MarqueA(p, 0x1000)) AjusteSelonSujet(x, p, &score);
    }
    SArbre* intro = Introducteur(x);
    if (!SensA(x, 1862) && EstLexie(intro, lexie::pour)) score += 3;
    if (p != nullptr && f == 45) {
        SArbre* c285 = Fils(p, 285);
        // Equal positions mean that the function 285 child ends exactly where the node begins,
        // with nothing between them.
        if (c285 != nullptr && c285->DonneFin() == x->DonneDebut()) score += 4;
    }
    AjusteScoreBaseParVerbe(lien, &score);
    if (ATrait(FilsGauche(x, fonction::determinant), 1068)) score += 2;
    AjusteSansDeterminant(x, &score, lien);
    if (profondeur == 0 && x->DonneCategorie() == 322) score += 10;
    if (ATrait(intro, 2389) || ATrait(intro, 1250)) score -= 2;
    if (ATrait(FilsGauche(x, fonction::determinant), 1418)) score -= 3;
    if (EstLexie(intro, 458) && !hx->ATraitSemantique(1645) && hx->ATrait(2392)) score -= 3;
    // The effect of function 57 extends one level down, except to a function 193 child. Bit 0 of
    // the link's flags then cancels it altogether.
    const bool sous57 = f == 57 || (PasRacine(lien->parent) && lien->parent->fonction == 57 && f != 193);
    if (p != nullptr && sous57 && (lien->drapeaux & 1) == 0) {
        const bool introAdmis =
            intro == nullptr || (x->DonneDebut() != 0 && !ATrait(intro, 2389) && !EstLexie(intro, 145) &&
                                 (!EstLexie(intro, 458) || hx->ATraitSemantique(1645)));
        if (introAdmis && !ATrait(Fils(x, fonction::determinant), 1418)) {
            // Losses so far are wiped out before the bonus: a total of -12 becomes 0, then 2 if
            // the functions below are admitted. Moving an earlier penalty after this point would
            // let it count again; only the two steps that follow can make the score negative.
            if (score < 0) score = 0;
            if (p->DonneNoeudDesFils()->FonctionsFilsParmi(nullptr, nullptr, true, fonction::sujet,
                                                           fonction::auxiliaire, 57))
                score += 2;
        }
    }
    AjusteScoreBaseParCondition(lien, &score);
    if (f == 39 && !DeCategorieArbre(DonneMaillonRacine(lien)->noeud, 322) && !Verbal(p) &&
        NoeudsCompatibles(x, p, false))
        score -= 5;
    return score;
}

// ---- Referent identity ----

bool DesignentMemeReferent(SArbre* a, SArbre* b, bool rapide, const MaillonParcours* lien)
{
    // Null nodes and nodes with the same start count as the same referent, so callers for whom a
    // missing node matters must test for it first.
    if (a == nullptr || b == nullptr || a->DonneDebut() == b->DonneDebut()) return true;
    Mot* ma = a->DonneNoyau();
    Mot* mb = b->DonneNoyau();
    if (ma == nullptr || mb == nullptr) return false;
    if (ma->ATrait(1370) && mb->ATrait(1370) && Fils(a, 193) != nullptr && Fils(b, 193) != nullptr) {
        const char* fa = ma->DonneForme();
        const char* fb = mb->DonneForme();
        // The second form is looked up inside the first, so the order of arguments matters: "abcd"
        // against "bc" matches, and "bc" against "abcd" does not.
        return fa != nullptr && fb != nullptr && std::strstr(fa, fb) != nullptr;
    }
    Anaphore* ca = ma->DonneAnaphore();
    Anaphore* cb = mb->DonneAnaphore();
    // Candidates take priority over word numbers. With two, they are compared with each other;
    // with one, it is compared with the other node, and b's candidate is then set against a.
    if (ca != nullptr && cb != nullptr) return MemeReferent(ca, cb, rapide);
    if (ca != nullptr) return CandidatDesigneNoeudDirect(ca, b, rapide, lien);
    if (cb != nullptr) return CandidatDesigneNoeudDirect(cb, a, rapide, lien);
    if (Identifiant(ma) != Identifiant(mb)) return false;
    // The quick form settles for equal word numbers; the full form goes on to exclude pairs of
    // pronouns and to look at positions.
    if (rapide) return true;
    // Both starts differ here (step 1) and neither word carries a candidate.
    if ((ma->EstCategorie(148) && mb->EstCategorie(148)) || (ma->EstCategorie(113) && mb->EstCategorie(113)))
        return false;
    // Without a link the positions cannot be examined, and equal word numbers are then enough for
    // a positive answer.
    return lien == nullptr || !SontCoreferentsParPosition(a, b, lien);
}

namespace {

// The path link of node N found from a link: the link itself or one above
// it; null when N is not on the path.
const MaillonParcours* LienDe(SArbre* n, const MaillonParcours* lien)
{
    for (; lien != nullptr; lien = lien->parent)
        if (lien->noeud == n) return lien;
    return nullptr;
}

}  // namespace

// Works on the two nodes in text order, whichever order they are passed in. Null nodes or equal
// starts give false, the opposite of DesignentMemeReferent for the same input.
bool SontCoreferentsParPosition(SArbre* a, SArbre* b, const MaillonParcours* lien)
{
    if (a == nullptr || b == nullptr || a->DonneDebut() == b->DonneDebut()) return false;
    SArbre* e = a->DonneDebut() < b->DonneDebut() ? a : b;
    SArbre* f = e == a ? b : a;
    // Incompatible numbers end the test, unless the later node is of category 391 or 407.
    if (!NombresNoeudsCompatibles(e, f) && !DeCategorie(f, {391, 407})) return false;
    if (EstCategorie(e, 69) && EstCategorie(f, 69)) return true;
    // Comes before the epithet test, so a later node with both a trait 1068 determiner and a trait
    // 2050 epithet is refused.
    if (ATrait(FilsGauche(f, fonction::determinant), 1068)) return false;
    if (EpitheteGaucheATrait2050(f)) return true;
    // The mother records are compared on the path links; a node off the
    // given path has no link to compare.
    const MaillonParcours* le = LienDe(e, lien);
    const MaillonParcours* lf = LienDe(f, lien);
    // A node off the path does not fail the comparison; it only skips it, and the answer then
    // depends on both nodes having a right function 85 child.
    if (le != nullptr && lf != nullptr && MeresEgales(le, lf, 2)) return true;
    return FilsDroit(e, 85) != nullptr && FilsDroit(f, 85) != nullptr;
}

// ---- The record of a node ----

namespace {

bool AutreNomDeGenre(Mot* mot, void* genre)
{
    // The pointer carries the gender as a number and must never be dereferenced. DecritDeterminant
    // packs it with the inverse cast.
    return EstNomDeGenreDifferent(mot, static_cast<uint8_t>(reinterpret_cast<uintptr_t>(genre)));
}

// Step 3: the gender that the meaning of a person noun gives.
void DecritSemantiqueGenree(SArbre* x, uint8_t genre, uint64_t* f)
{
    const Mot* h = x->DonneNoyau();
    if (!h->ATraitSemantique(1645) || EstCategorieDeClasse(x->DonneCategorie(), 613)) return;
    const uint16_t s = DonneSemantiqueGenree(x, 1645);
    bool coherent = true;
    // Trait 1335 is checked first and hides the semantic value: such a head with gender 2 raises
    // no flag, and with gender 1 it raises bit 39. Bits 40 and 41 record the values 1387 and 1388
    // and never go together with bit 39.
    if (h->ATrait(1335))
        coherent = genre == 2;
    else if (s == 1389)
        coherent = h->EstLexie(lexie::il) && x->DonneNombre() == 1;
    else if (s == 1388)
        *f |= Bit(41);
    else if (s == 1387)
        *f |= Bit(40);
    if (!coherent) *f |= Bit(39);
}

// Step 10: what the determiner says.
void DecritDeterminant(SArbre* y, SArbre* z, uint64_t* f)
{
    SArbre* d = FilsGauche(y, fonction::determinant);
    if (d == nullptr) {
        *f |= Bit(31);
        return;
    }
    const Mot* md = d->DonneNoyau();
    if (DeterminantUnitaire(d)) *f |= Bit(32);
    SArbre* sujet = FilsGauche(z, fonction::sujet);
    // False only for the right object of avoir whose subject exists and lacks trait 1645. The
    // flags drawn from trait 1072 are then withheld, and the other determiner flags are still set.
    const bool lues = !(EstLexie(z, lexie::avoir) && FilsDroit(z, fonction::objetDirect) == y && sujet != nullptr &&
                        !SensA(sujet, 1645));
    const bool singulier = DeterminantSingulierOuLexie432_120OuTrait1079_1067(d);
    if (Coordonnant* c = CommeCoordination(y); c != nullptr) {
        if (lues) {
            // The flag speaks for the whole coordination, so all conjuncts must satisfy the test.
            // The return below keeps bits 9, 14, 25, 55, 56 and 58 for nodes that are not
            // coordinations.
            if (c->TousCoordonnesSatisfont(DeterminantTrait1072Valeur4)) *f |= Bit(28);
            if (c->TousCoordonnesSatisfont(DeterminantTrait1072Valeur32)) *f |= Bit(29);
        }
        if (c->TousCoordonnesSatisfont(DeterminantATrait1068)) *f |= Bit(44);
        if (singulier) *f |= Bit(6);
        return;
    }
    if (ADeterminantLexie510Ou432(y)) *f |= Bit(56);
    if (singulier) *f |= Bit(6);
    if (SingulierAdmisDevantAutre(d, y) || d->DonneNombre() == 2) *f |= Bit(9);
    const uint16_t genreForme = md != nullptr ? md->DonneGenre() : 0;
    const uint16_t genre = y->DonneGenre();
    // Gender 3 agrees with everything. A form of gender 1 before a node of gender 2 sets bit 14 if
    // the determiner counts as singular, but a form of gender 3 sets nothing.
    if (md != nullptr && genreForme != genre && genre != 3 && genreForme != 3 && singulier) {
        *f |= Bit(14);
        // Bit 58 qualifies the mismatch just recorded, so this function never sets it without bit
        // 14.
        if (y->AAutreLectureMemeEtendue(AutreNomDeGenre, reinterpret_cast<void*>(uintptr_t{genre})) ||
            SorteCasse(y->DonneNoyau()) == 2)
            *f |= Bit(58);
    }
    if (md == nullptr) return;
    if (lues && md->ATrait(1072)) {
        *f |= Bit(25);
        if (md->DonnePersonnesLexie() == 4) *f |= Bit(28);
        if (md->DonnePersonnesLexie() == 32) *f |= Bit(29);
    }
    if (md->ATrait(1418)) *f |= Bit(55);
    if (md->ATrait(1068)) *f |= Bit(44);
}

// Step 17: the subject of the governing verb; its word number.
uint32_t DecritSujet(const MaillonParcours* lien, SArbre* y, SArbre* complement, uint64_t* f)
{
    // The link must have a parent; Construis checks this before the call. The result is 0 when the
    // parent is no verb, has no subject, or the node is itself the subject.
    SArbre* v = lien->parent->noeud;
    SArbre* s = Fils(v, fonction::sujet);
    if (!Verbal(v) || s == nullptr || lien->fonction == fonction::sujet) return 0;
    // Genders are compared as masks: 1 and 2 share no bit and set the flag, while 3 and 1 share
    // one and do not.
    if (lien->fonction == fonction::attributDuSujet && !s->EstVerbe() && (s->DonneGenre() & y->DonneGenre()) == 0 &&
        !EstCategorie(s, 122) && !NoyauEstLexie119Ou499(s))
        *f |= Bit(63);
    // The subject is not on the path that led here, so a temporary link of function 270 under the
    // same verb stands in for it. It lives on the stack and is valid only during this call.
    const MaillonParcours lienSujet{lien->parent, s, 270, 0};
    SArbre* controleur = DonneControleurNoeud(s, &lienSujet);
    // Without a controller the subject's own head word is used. A controller with trait 1421 gives
    // way to the complement, provided that one has a head.
    if (controleur == nullptr) return Identifiant(Noyau(s));
    if (ATrait(controleur, 1421) && AvecNoyau(complement)) return Identifiant(Noyau(complement));
    return Identifiant(Noyau(controleur));
}

bool SansFilsHors(SArbre* z, uint16_t fonction)
{
    return Fils(z, fonction) == nullptr;
}

// Step 19: a verb marked 0x20000000 that lacks the complement its trait
// calls for.
bool VerbeSansComplementAttendu(SArbre* z)
{
    if (!MarqueA(z, 0x20000000)) return false;
    // One unmet expectation is enough: a verb with trait 1277 and no direct object answers true
    // even if its other traits are satisfied.
    return (ATrait(z, 1277) && SansFilsHors(z, fonction::objetDirect)) || (ATrait(z, 1278) && SansFilsHors(z, 77)) ||
           (ATrait(z, 1272) && SansFilsHors(z, 78)) ||
           (ATrait(z, 1279) &&
            z->FonctionsFilsParmi(nullptr, nullptr, false, fonction::sujet, fonction::auxiliaire, 57, 24));
}

// Whether the collection leaves out a node of negative salience before its
// label and record are made (true), or makes the record and deletes it.
std::atomic<bool> gCollecteCourte{true};

// The record of CreeAntecedent. With `sansSaillanceNegative`, a collected
// node whose base salience is negative gets no record (null): what comes
// after the salience, the label's text and the record, only reads the tree
// (the label is written with form 11, whose words and dependants are chosen
// by their functions and head words alone, asking no coordination to walk
// its conjuncts) and writes nothing else, and the salience was the last
// step before them.
Antecedent* Construis(const MaillonParcours* lien, CellulePhrase* cellule, bool collecte, bool coordination,
                      Anaphore** anaphore, bool sansSaillanceNegative)
{
    // Cleared before any test, so that every early return leaves the caller with null and not with
    // a stale candidate.
    if (anaphore != nullptr) *anaphore = nullptr;
    if (lien == nullptr || !AvecNoyau(lien->noeud)) return nullptr;
    Analyseur* analyseur = DonneAnalyseurCourant();
    // A candidate has no owner without an analyser.
    if (!collecte && analyseur == nullptr) return nullptr;
    SArbre* x = lien->noeud;
    SArbre* p = Parent(lien);
    if (ExclutReprisePar285(p, x)) return nullptr;
    const Mot* hx = x->DonneNoyau();

    const uint8_t genre = static_cast<uint8_t>(x->DonneGenre());
    uint8_t nombre = static_cast<uint8_t>(x->DonneNombre());
    uint8_t genreAccord = x->DonneGenreOctet();
    uint8_t nombreAccord = x->DonneNombreOctet();
    // A coordination is recorded as number 1 when its agreement number is 1 or all its conjuncts
    // are non-plural nouns without determiner. Only the main number changes; the agreement number
    // keeps its value.
    if (Coordonnant* c = CommeCoordination(x);
        c != nullptr && (nombreAccord == 1 || c->TousCoordonnesSatisfont(EstNomSansDeterminantNonPluriel)))
        nombre = 1;
    uint64_t f = 0;
    DecritSemantiqueGenree(x, genre, &f);
    // Word number and category are taken from x before the substitution, so the record still names
    // the original word when y becomes its parent.
    const uint32_t noMot = Identifiant(hx);
    const uint16_t categorieMot = hx->DonneCategorie();

    // A proper noun that is the attribute of lexeme 271 is recorded as the
    // node it is the attribute of.
    const bool substitue =
        p != nullptr && lien->fonction == 85 && (hx->ATrait(1370) || x->DonneCategorie() == 68) && EstLexie(p, 271);
    // The link, node and parent move up together. From here the structural description concerns y,
    // and mixing in the old link would pair the node with the wrong function or depth.
    const MaillonParcours* lienY = substitue ? lien->parent : lien;
    SArbre* y = substitue ? p : x;
    SArbre* z = Parent(lienY);
    uint8_t genreAutre = 0, nombreAutre = 0;
    uint32_t noMotLie = 0;
    if (substitue) {
        genreAutre = static_cast<uint8_t>(p->DonneGenre());
        nombreAutre = static_cast<uint8_t>(p->DonneNombre());
        noMotLie = Identifiant(Noyau(p));
        f |= 4;
        if (genre != genreAutre) f |= 0x400;
        f |= Bit(23);
    }
    const Mot* hy = y->DonneNoyau();
    // The head of x was checked at the start, but after a substitution y is the parent, whose head
    // has not been.
    if (hy == nullptr) return nullptr;
    const int profondeur = Profondeur(lienY);
    const uint16_t fonction = lienY->fonction;

    if (SorteCasse(hy) == 2 && !hy->ATrait(1370)) f |= Bit(61);
    // Both edges must be marked, each in its own way if need be: a mark on the node at the left
    // and an end node of category 176 at the right are enough together.
    if ((MarqueA(y, 0x40000000) || EstCategorie(y->DonnePremierNoeud(), 176)) &&
        (MarqueA(y, 0x80000000ULL) || EstCategorie(y->DonneDernierNoeud(), 176)))
        f |= Bit(61);
    if (coordination) f |= 1;
    SArbre* complement = nullptr;
    // Fills in the complement and may rewrite the agreement values through their addresses, so it
    // has to run before DecritSujet and CalculeScoreBase, which both use the complement.
    DecritQuantite(y, &f, &genreAccord, &nombreAccord, &genreAutre, &nombreAutre, &noMotLie, &complement, substitue);
    DecritDeterminant(y, z, &f);
    if ((lienY->drapeaux & 1) != 0) f |= Bit(27);
    if (NoyauNom45AvecComplement137Ou85Pondere(y, false)) f |= Bit(46);

    // The mother records, kept as (word number, start) pairs.
    ListeMeres meres;
    CollecteMeres(lienY, z, y, &meres.liste);
    DecritNoeud(y, &f);

    SArbre* porteur = coordination ? y->DonneNoeudDesFils() : y;
    // The person of a coordination comes from the node that holds its children, or from y itself
    // if there is none.
    const uint8_t personne = static_cast<uint8_t>(porteur != nullptr ? porteur->DonnePersonnes() : y->DonnePersonnes());
    if (SArbre* intro = Introducteur(y); intro != nullptr) {
        if (EstLexie(intro, lexie::quant)) f |= Bit(30);
        if (EstCategorie(intro, 136)) f |= Bit(43);
        if (ATrait(intro, 2389)) f |= Bit(47);
        if (ATrait(intro, 1263)) f |= Bit(60);
    } else if (Fils(y, 227) != nullptr) {
        // This flag is considered only when there is no introducer, so a function 227 child beside
        // an introducer leaves it clear.
        f |= Bit(18);
    }
    if (DeCategorie(y, {407, 391})) f |= Bit(54);
    if (FilsDroit(y, 85) != nullptr) f |= Bit(3);
    if (FilsDroit(y, 87) != nullptr) f |= Bit(33);
    if (FilsDroit(y, 248) != nullptr) f |= Bit(26);
    if (z != nullptr && AFilsEpitheteOuAttribut(y, z)) f |= Bit(21);
    if (EpitheteGaucheATrait2050(y)) f |= Bit(45);
    // The comparison may be the node's own function or its parent's. The flag also requires
    // something after or around the node: a right child 85, 87 or 248, or an epithet or attribute.
    if (SArbre* q = Parent(lienY);
        q != nullptr && (fonction == fonction::pointDeComparaison ||
                         (PasRacine(lienY->parent) && lienY->parent->fonction == fonction::pointDeComparaison))) {
        if (FilsDroit(y, 85) != nullptr || FilsDroit(y, 87) != nullptr || FilsDroit(y, 248) != nullptr ||
            AFilsEpitheteOuAttribut(y, q))
            f |= Bit(52);
    }
    uint32_t noMotAssocie = 0;
    if (lienY->parent != nullptr) {
        const EnregistrementProposition proposition = DonneEnregistrementProposition(y);
        if (proposition.relative) f |= Bit(48);
        if (proposition.subordonnee) f |= Bit(49);
        noMotAssocie = DecritSujet(lienY, y, complement, &f);
    }

    // These values start as the node's own word and serve as defaults for whatever
    // DonneReferentDeNoeud does not replace.
    uint32_t noMotSecond = noMot;
    uint16_t categorieMotSecond = categorieMot;
    uint16_t categorieNoeudSecond = Antecedent::kSansCategorieNoeud;
    SArbre* copie = nullptr;
    char* texteSecond = nullptr;
    Anaphore* attache = nullptr;
    DonneReferentDeNoeud(y, lienY, &noMotSecond, &categorieMotSecond, &categorieNoeudSecond, &f, &copie, &texteSecond,
                         &attache);
    if (SensA(hy, 10191) || hy->ATraitSemantique(1513)) f |= Bit(42);
    if (Fils(y, fonction::anteriorite) != nullptr) f |= Bit(56);
    if (VerbeSansComplementAttendu(z)) f |= Bit(59);

    int32_t score = 0;
    if (collecte) {
        // The score uses lienY, so after a substitution the salience is that of the parent's place
        // in the tree.
        score = CalculeScoreBase(lienY, analyseur != nullptr ? analyseur->DonneDrapeauPhrase() : 0, complement);
        if (score < 0) f |= Bit(36);
        if (score < 0 && sansSaillanceNegative) {
            // This text is released on both ways out: here when the node is dropped, and after the
            // record is built otherwise.
            delete[] texteSecond;
            return nullptr;
        }
    } else {
        // Outside collection the score stays 0 and bit 12 is set, which distinguishes such a
        // record from a collected one whose salience happens to be 0.
        f |= Bit(12);
    }
    Liste* positions = nullptr;
    // Word numbers and starts are put into new objects because the mother list is local to this
    // function. Without any mother the pointer stays null, so readers must not expect an empty
    // list.
    for (Cellule* c = meres.liste.Debut; c != nullptr; c = c->suivant) {
        const auto* mere = static_cast<const AnaMere*>(c->donnee);
        if (positions == nullptr) positions = new Liste();
        positions->AjouteFin(new NoMotEtPosition(mere->noMot, mere->debut));
    }
    int32_t rang = 0;
    // The label comes from x even when the record describes its parent. This call must come before
    // the constructor, which receives the rank passed here by address.
    char* texte = DonneTexteNoeud(substitue ? x : y, cellule, &rang, (f & Bit(5)) != 0 && attache != nullptr);

    auto* a = new Antecedent(f, categorieMot, noMot, genre, nombre, personne, texteSecond, texte, copie, cellule, rang);
    // Both buffers are freed right after construction, so the Antecedent constructor must not keep
    // these pointers.
    delete[] texte;
    delete[] texteSecond;
    a->genreSecond = genreAccord;
    a->nombreSecond = nombreAccord;
    a->genreAutre = genreAutre;
    a->nombreAutre = nombreAutre;
    a->noMotLie = static_cast<int32_t>(noMotLie);
    a->valeurSupplementaire = profondeur;
    a->fonction = fonction;
    // The field is unsigned, so a score of -3 is stored as 4294967293. Readers must convert it
    // back to a signed value or rely on bit 36 to recognise a negative salience.
    a->scoreBase = static_cast<uint32_t>(score);
    a->positions = positions;
    // The extent is that of y, so after a substitution it covers the parent and not just the
    // original node.
    a->debut = y->DonneDebut();
    a->fin = y->DonneFin();
    a->position = y->DonneDebutNoyau();
    a->noMotAssocie = noMotAssocie;
    a->noMotSecond = noMotSecond;
    a->categorieMotSecond = categorieMotSecond;
    a->categorieNoeudSecond = collecte ? categorieNoeudSecond : Antecedent::kSansCategorieNoeud;
    a->genreSecondaire = 0;
    if (!collecte) {
        auto* candidat = new Anaphore(a, true, 0);
        // The analyser can be used without a test because the function has already returned when
        // it is missing outside collection.
        analyseur->AjouteAnaphore(candidat);
        if (anaphore != nullptr) *anaphore = candidat;
    }
    return a;
}

}  // namespace

// Never takes the short way out: in collection mode a node of negative salience still yields a
// record, with bit 36 set for the caller to test.
Antecedent* CreeAntecedent(const MaillonParcours* lien, CellulePhrase* cellule, bool collecte, bool coordination,
                           Anaphore** anaphore)
{
    return Construis(lien, cellule, collecte, coordination, anaphore, false);
}

void MetsCollecteCourte(bool courte)
{
    // Relaxed order suffices because the switch protects no other data. It changes the work done
    // but not the collected list, since Collecte drops negative nodes in both settings.
    gCollecteCourte.store(courte, std::memory_order_relaxed);
}

namespace {

// The description of a node that EstAntecedentPossible accepted, appended.
void Collecte(const MaillonParcours* lien, Liste* liste, CellulePhrase* cellule)
{
    SArbre* x = lien->noeud;
    // A coordination focused on one conjunct is described as a single node, so only an index of -1
    // passes the coordination flag.
    const bool coordination = x->EstCoordination() && IndicePartage(x) == -1;
    Antecedent* a =
        Construis(lien, cellule, true, coordination, nullptr, gCollecteCourte.load(std::memory_order_relaxed));
    if (a == nullptr) return;
    // Reached with the flag set only when the short collection is off; the finished record is then
    // deleted, so the list receives no node of negative salience.
    if (a->ADrapeau(Bit(36))) {
        delete a;
        return;
    }
    liste->AjouteFin(a);
}

}  // namespace

// Runs the complete acceptance test itself, so it can be called on any link, even null. Refused
// nodes leave the list unchanged.
void CollecteAntecedent(const MaillonParcours* lien, Liste* liste, CellulePhrase* cellule)
{
    if (liste == nullptr || !EstAntecedentPossible(lien)) return;
    Collecte(lien, liste, cellule);
}

// The caller must have run PremiersTestsAntecedent successfully with the same node, function and
// parent. The link must be non-null and its node must have a head and be no coordination, because
// none of this is checked again.
void CollecteAntecedentApresPremiersTests(const MaillonParcours* lien, Liste* liste, CellulePhrase* cellule)
{
    if (liste == nullptr || !DerniersTestsAntecedent(lien)) return;
    Collecte(lien, liste, cellule);
}
