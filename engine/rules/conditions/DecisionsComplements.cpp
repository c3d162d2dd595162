// The complement, apposition and noun-phrase decisions of the rule
// conditions.
//
// The operations under their names here: SArbre::EstEntreVirgules is
// SArbre::EstDetache, SansFils, SansFilsDroits and SansFilsGauches are
// SansFilsSignificatif, SansFilsDroit and SansFilsGauche (the bool: comma
// pauses passed over), BordDroitSatisfaitNoeud is BordDroitSatisfait,
// DonneValeurNumerale is DonneValeurNombre, the secondary category is
// DonneCategorieAnterieure; Mot::DonneEtat is Mot::DonneNiveau,
// EstEnumere529 is ANiveau1A4, EtatEgal5 is ANiveau5, LexieContientEspace is
// FormeLexieContientEspace, DonneValeurAccord is DonnePersonnesLexie,
// AAutreLectureDeCategorie is ExisteAutreLectureDeCategorie,
// EstCategorie108Ou146a150 is EstCategorie108Ou146A150,
// UnSensATraitSemantique is ATraitSemantiqueQualifie(code, 0).

#include "engine/rules/conditions/DecisionsComplements.h"

#include <cstdint>
#include <initializer_list>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/ConditionsMinutes.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/TestsMotsVoisins.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace notation_conditions;
using namespace outils_noeud;

namespace {

// A null word answers false, so the function can be handed to MotApres as a plain word test. It
// asks the word's category, not the category of a node built on it.
bool EstNomPropre68(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(68, false);
}

// True when the node fails SansMarques18F00000. EstComplementNominalPostpose reads this once and
// uses it for two opposite purposes: a marked node must meet a position test, and an unmarked one
// may be weighed as a participle.
bool EstMarque(SArbre* n)
{
    return !SansMarques18F00000(n);
}

// The traits are alternatives: the first one found ends the walk, and an empty list answers false.
bool ATraitDe(SArbre* n, std::initializer_list<uint16_t> traits)
{
    for (uint16_t t : traits)
        if (ATrait(n, t)) return true;
    return false;
}

}  // namespace

// Category 68 is asked of the node, while the levels, senses and trait 1212 are asked of its head
// word. One of the semantic traits 1783 and 1726 is enough. EstComplementCirconstanciel uses this
// answer in its last two cases, where it leads to a reduced weight.
bool EstNomPropreSeulEnFin(SArbre* n)
{
    const Mot* mot = Noyau(n);
    if (mot == nullptr || n->DonneCategorie() != 68 || !n->EstEnFinDePhrase()) return false;
    if (!n->FonctionsFilsParmi(nullptr, nullptr, true, 194)) return false;
    if (mot->ANiveau1A4() || mot->ANiveau5()) return false;
    if (!mot->ATraitSemantique(1783) && !mot->ATraitSemantique(1726)) return false;
    // The final test looks beyond the chosen reading: a form that also has a reading passing the
    // category 45 test is refused, even when the current reading met all the conditions above.
    return !NoyauSansClasseDeNomPropre(n) && !mot->ATrait(1212) &&
           !AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(n);
}

// Decides whether `o` may be a circumstantial complement of `n`. The cases are tried in order and
// the first to answer ends the decision; each weight written in this body is followed at once by a
// return, so two of them never add up here. `strict` stops the search before case 6, and `b` opens
// the comma tests at the sentence edges.
bool EstComplementCirconstanciel(SArbre* n, SArbre* o, bool strict, bool b)
{
    if (Noyau(n) == nullptr || Noyau(o) == nullptr) return false;
    // 1, 2.
    if (o->EstDetache()) return true;
    if (b) {
        // The comma is looked for on the inner side: after `o` when it opens the sentence, before
        // it when it closes the sentence. The outer side is the sentence boundary itself.
        if (o->EstEnDebutDePhrase() && MotApres<&MotEstVirgule>(o)) return true;
        if (o->EstEnFinDePhrase() && MotAvant<&MotEstVirgule>(o)) return true;
    }
    // 3-5.
    if (o->DonneDebut() < n->DonneDebut()) {
        if (o->AMarque(0x100000)) return true;
        // This return closes the case of an `o` that starts before `n`. All the cases below can
        // therefore rely on `o` starting no earlier than `n`.
        return EstAutreEnDebutAvantNomPropre(n, o, b, false);
    }
    if (n->DonneCategorie() == 1) return true;
    if (NoyauATrait1177Et1127Ou1247(o) && !MotApres<&EstNomPropre68>(o)) {
        // Mark 0x100000 or a right child of function 193 is enough to accept without touching the
        // weight; otherwise the complement is still accepted, but weighed at 80.
        if (o->AMarque(0x100000) || o->DonneFilsDroitDeFonction(193) != nullptr) return true;
        PondereCandidat(80, true);
        return true;
    }
    // 6-8.
    if (strict) return false;
    if (EstNomSemantique1783OuTrait2164AvecDeterminant1072(o, n)) return true;
    if (EstNomPropreDetermine1072AvecModifieur515(o) && EstAutreEnDebutAvantNomPropre(n, o, false, false)) return true;
    // 9.
    SArbre* q = o->DonneFilsGaucheDeFonction(138);
    // Two shapes lead to the same case: `cher` as the left child of function 138, or `cher` as the
    // head word of `o` itself. The second shape needs the further checks below before it counts.
    bool modifieur515 = EstLexie(q, lexie::cher);
    if (!modifieur515 && EstLexie(o, lexie::cher)) {
        SArbre* premier = nullptr;
        // The determiner must end exactly where the head word begins, so nothing may stand between
        // them. It must also have trait 1072 and a person value of exactly 1; a mask with a
        // further person bit fails the equality.
        if (o->FonctionsFilsParmi(&premier, nullptr, true, fonction::determinant, 23) && premier != nullptr &&
            premier->DonneFin() == o->DonneDebutNoyau() && ATrait(premier, 1072)) {
            const Mot* determinant = Noyau(premier);
            modifieur515 = determinant != nullptr && determinant->DonnePersonnesLexie() == 1;
        }
    }
    if (modifieur515) {
        // At the end of the sentence the group is accepted at full weight. Elsewhere it costs 85
        // when `n` precedes `o` and 75 when it does not.
        if (o->EstEnFinDePhrase()) return true;
        PondereCandidat(SArbre::Precede(n, o) ? 85 : 75, true);
        return true;
    }
    // 10.
    if (EstLexie(n, lexie::etre)) {
        // With `etre` the attribute decides, and each path of this block returns. A verb `etre`
        // therefore never reaches case 11, even when `o` is a lone proper noun at the end of the
        // sentence.
        SArbre* r = n->DonneFilsDroitDeFonction(fonction::attributDuSujet);
        if (r == nullptr) return false;
        // When the attribute has a right child of function 82, that child settles the answer
        // alone: category 109, person mask 2 and an introducer of lexeme 458. `o` is not consulted
        // again, and no weight is written.
        if (SArbre* s = r->DonneFilsDroitDeFonction(82)) {
            SArbre* introducteur = s->DonneFilsGaucheDeFonction(223);
            return EstCategorie(s, 109) && s->DonnePersonnes() == 2 && EstLexie(introducteur, 458);
        }
        // Without such a child the attribute must be bare and `o` must pass EstNomPropreSeulEnFin,
        // for a weight of 50.
        if (!r->SansFilsSignificatif(false) || !EstNomPropreSeulEnFin(o)) return false;
        PondereCandidat(50, true);
        return true;
    }
    // 11.
    if (!EstNomPropreSeulEnFin(o) || !n->EstVerbe()) return false;
    if (EstVerbeTrait2681AvecCooccurrence2616(n)) return false;
    // Equal end and start positions mean that the two nodes touch: a verb ending at position 4 and
    // an `o` starting at 4 have no word between them. Contact needs trait 2684 without 2681 and
    // costs 75.
    if (n->DonneFin() == o->DonneDebut()) {
        if (ATrait(n, 2681) || !ATrait(n, 2684)) return false;
        PondereCandidat(75, true);
        return true;
    }
    // At a distance, the words between the two could offer `o` a closer attachment, so the last
    // node and the right edge of `n` are examined first. If neither objects, the pair is kept at
    // the low weight of 30.
    if (n->DernierNoeudSatisfait(&NoyauEstPrepositionDeterminantOuTraitListe) ||
        n->BordDroitSatisfait(&EstVerbeTrait2681AvecCooccurrence2616))
        return false;
    PondereCandidat(30, true);
    return true;
}

// Runs in three stages: outright refusals, then weighted acceptances of which the first match
// returns, then a few last refusals before PondereSelonAutreLecture43 gives the answer. Keep the
// order: a node caught by a weighted case is not shown to the tests that follow it.
bool EstComplementNominalPostpose(SArbre* n, bool b)
{
    const Mot* mot = Noyau(n);
    if (mot == nullptr) return false;
    const bool marque = EstMarque(n);
    // 1.
    if (!n->EstDetache() && marque && !EstPrecedeDeMotEnDebut(n)) return false;
    if (mot->EstLexie(708) || mot->EstLexie(lexie::aller) || mot->EstLexie(951)) return false;
    if (mot->ATrait(1417) || mot->ATrait(2151) || mot->ATrait(1002)) return false;
    if (AAutreLectureNomEtTrait1223Ou1224Ou1227(n)) return false;
    // The gender and number masks are compared whole, not bit by bit. A node of gender mask 1 and
    // number mask 1 is refused here when it is bare and has an adverb reading, whereas a gender
    // mask of 3 escapes this test.
    if (AutreLecture<&MotEstAdverbeAdmis>(n) && n->DonneGenre() == 1 && n->DonneNombre() == 1 &&
        n->SansFilsSignificatif(true))
        return false;
    if (mot->ATrait(1004) && !NoyauEstLexie532Ou639(n)) return false;
    // These three lexemes need a right child; standing without one they are refused.
    if ((mot->EstLexie(lexie::surAdjectif) || mot->EstLexie(lexie::sur) || mot->EstLexie(1112)) &&
        n->SansFilsDroit(false))
        return false;
    if (EstLexie863Modifie(n)) return false;
    if (EstParticipePasseLexie619Singulier(n) && !n->AMarque(0x200000)) return false;
    // 2: a past participle of state 1 may be weighed before the cases below.
    if (b && !marque) {
        // `m` is the node whose word is tested as a participle. For category 355 it is replaced by
        // the first conjunct of a coordination, and the cast is valid because EstCoordination is
        // asked first; a category 355 node that is no coordination leaves `m` null and the
        // weighing is skipped.
        SArbre* m = n;
        if (n->DonneCategorie() == 355)
            m = n->EstCoordination() ? static_cast<Coordonnant*>(n)->DonnePremierCoordonne() : nullptr;
        const Mot* participe = Noyau(m);
        if (participe != nullptr && participe->EstCategorie(208, false) && participe->DonneNiveau() == 1) {
            if (MotAvant<&MotATrait2042>(m)) return false;
            // This weighing does not return. A later case can add its own, for example 25 after
            // this 50, and a later test can still refuse the node once the weight has been
            // written.
            PondereCandidat(50, true);
        }
    }
    // 3-6.
    if (EstPrecedeComplement23Adverbial(n)) {
        PondereCandidat(25, true);
        return true;
    }
    // Two separate routes to the same weight of 70: an adverb reading with no comma after the
    // node, or a word of level 1 to 4 that also reads as category 1 and opens the sentence.
    if ((AutreLecture<&MotEstAdverbeATrait1052>(n) && !EstSuiviDeVirgule(n)) ||
        (mot->ANiveau1A4() && mot->ExisteAutreLectureDeCategorie(1) && n->EstEnDebutDePhrase())) {
        PondereCandidat(70, true);
        return true;
    }
    if (mot->EstLexie(467)) {
        PondereCandidat(50, true);
        return true;
    }
    if (mot->EstLexie(1104) && n->DonneNombre() == 1 && n->DonneGenre() == 1) {
        PondereCandidat(25, true);
        return true;
    }
    // 7, 8.
    if (NoyauEstLexie936MasculinSingulier(n)) {
        // The lexeme recognised here is settled on the spot: it must be detached, and its children
        // must fit functions 23, 18 and 215. The refusals below do not apply to it.
        if (!n->EstDetache()) return false;
        return n->FonctionsFilsParmi(nullptr, nullptr, true, 23, 18, 215);
    }
    if (mot->EstLexie(lexie::dire) && n->SansFilsSignificatif(true)) return false;
    if (mot->ATrait(1003) && !mot->EstCategorie(69, false)) return false;
    return PondereSelonAutreLecture43(n, 139);
}

// Here `o` is the adverb and `n` the group whose head word is examined; `o` must stand immediately
// before `n`. `b` is handed to PondereCandidat and also requires `n` to have no significant child.
bool EstAdverbeAdmisApresPreposition(SArbre* n, SArbre* o, bool b)
{
    const Mot* mot = Noyau(n);
    if (mot == nullptr || Noyau(o) == nullptr) return false;
    if (!o->SansFilsDroit(false) || EstLexie(o, lexie::aussi)) return false;
    // Trait 1058 admits the adverb without a weight; failing that, trait 1022 admits it at 85.
    // This weight comes before the tests on `n`, which may still refuse, and the one near the end
    // can come on top of it.
    if (!ATrait(o, 1058)) {
        if (!ATrait(o, 1022)) return false;
        PondereCandidat(85, b);
    }
    // A word of category 4 counts when its lexeme form contains a space, that is, when it is
    // written in several words. Categories 12, 14 and 15 have no such condition.
    if (!(mot->EstCategorie(4, false) && mot->FormeLexieContientEspace()) && !mot->EstCategorie(12, false) &&
        !mot->EstCategorie(14, false) && !mot->EstCategorie(15, false))
        return false;
    if (b && !n->SansFilsSignificatif(false)) return false;
    if (!o->EstImmediatementAvant(n)) return false;
    if (NoyauEstLexie326EnDebutAutreNonFinal(o, n)) PondereCandidat(85, b);
    return true;
}

// The switch holds filters for three categories, and a node of another category goes straight on
// to the final test. That test is common to them all: `n` opens the sentence, `o` closes it and
// the analyser state is favourable.
bool EstSemantique1645EnDebutAvantFin(SArbre* n, SArbre* o)
{
    const Mot* mot = Noyau(n);
    if (mot == nullptr || Noyau(o) == nullptr || !AUnSens(n, 1645)) return false;
    switch (n->DonneCategorie()) {
        case 45:
            if (!EstLexie(n->DonneFilsGaucheDeFonction(138), lexie::cher)) return false;
            break;
        case 511: {
            if (!mot->EstCategorie(45, false) && !mot->EstCategorie(68, false)) return false;
            if (SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant)) {
                const Mot* determinant = Noyau(d);
                const bool valeur1 =
                    determinant != nullptr && determinant->ATrait(1072) && determinant->DonnePersonnesLexie() == 1;
                // The determiner passes in one of two ways: trait 1072 with person value 1, or
                // trait 1066 with number 2. With trait 1066 a right child of function 248 then
                // refuses the group, as the next line checks.
                if (!valeur1 && !NoyauATrait1066EtNombre(d, 2)) return false;
                if (n->DonneFilsDroitDeFonction(248) != nullptr && ATrait(d, 1066)) return false;
            } else if (!NoyauATrait1202(n) && !NoyauATrait1177Et1127Ou1247(n)) {
                return false;
            }
            break;
        }
        case 512:
            if (n->DonneFilsDeFonction(176) == nullptr) return false;
            break;
        default: break;
    }
    return n->EstEnDebutDePhrase() && o->EstEnFinDePhrase() && EtatAnalyseurFavorable();
}

bool EstNoeudAdmettantAdjectif(SArbre* n, SArbre* o)
{
    const Mot* mot = Noyau(n);
    if (mot == nullptr || o == nullptr) return false;
    const uint16_t categorieO = o->DonneCategorie();
    switch (n->DonneCategorie()) {
        case 499:
            // When the head word is of category 35, `o` must be of category 420 or 424: 420 skips
            // this return and reaches the `true` below, 424 makes the comparison true, and another
            // category gives false. With a different head word, `o` is not restricted.
            if (mot->EstCategorie(35, false) && categorieO != 420) return categorieO == 424;
            return true;
        case 35:
            if (!EstVideAvecTrait1052(n)) return false;
            if (EstEnDebutOuPrecedeDeVirgule(n) || categorieO == 420) return true;
            return EstLexie(o, lexie::fois);
        default: break;
    }
    // This tests the word's category, so it is reached by nodes whose own category was neither 499
    // nor 35. The adverbial complement must pass EstVideAvecTrait1052 and a comma must precede the
    // node.
    if (mot->EstCategorie(167, false)) {
        if (!EstVideAvecTrait1052(n->DonneFilsDroitDeFonction(fonction::complementAdverbial))) return false;
        return EstPrecedeDeVirgule(n);
    }
    if (n->DonneCategorie() != 32 || !n->EstEnDebutDePhrase()) return false;
    return n->SansFilsSignificatif(false);
}

// `n` is the governing node and `o` the candidate. The central test calls
// EstNoeudAdmettantAdjectif with the two exchanged, so the categories examined there as the first
// node's are those of `o`. The refusals before it keep numbers, and adverbs handled by the
// function 232 conditions, away from this attachment.
bool EstAdjectifAdmisParNoeud(SArbre* n, SArbre* o, bool b)
{
    if (Noyau(n) == nullptr || Noyau(o) == nullptr) return false;
    const uint16_t categorie = n->DonneCategorie();
    // 1.
    if (DeClasse(n, 583) && n->DonneFilsGaucheDeFonction(232) != nullptr) return false;
    if (DeClasse(n->DonneFilsGaucheDeFonction(fonction::determinant), 583)) return false;
    // For an `o` of category 35, a pair that already satisfies a 232 condition is refused, so that
    // it is not accepted a second time under this relation.
    if (o->DonneCategorie() == 35 && ((NoyauEstCardinalHorsLexie1137NonUn(n) && Cond232AdverbeNombre(n, o)) ||
                                      (categorie == 511 && Cond232AdverbeGroupeNominal(n, o))))
        return false;
    // 2-4.
    if (!EstNoeudAdmettantAdjectif(o, n)) return false;
    if (EstCategorieDeClasse(categorie, 633)) {
        // Three categories of class 633 are excluded and 129 is kept at 80; the other members of
        // the class go on unweighed.
        if (categorie == 124 || categorie == 456 || categorie == 494) return false;
        if (categorie == 129) PondereCandidat(80, b);
    }
    if (categorie == 109) return n->SansFilsSignificatif(false);
    return true;
}

// Tries the possible hosts of the adverb in turn: the determiner of `n`, its left modifier of
// function 234, then `n` itself. A failed test on one host does not refuse the pair; the next one
// is tried. Category 511 comes last, and its condition gives the final answer.
bool EstComplementAdverbe35Admis(SArbre* n, SArbre* o)
{
    if (Noyau(n) == nullptr || Noyau(o) == nullptr || o->DonneCategorie() != 35) return false;
    if (SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant)) {
        if (DeClasse(d, 583) && Cond232AdverbeNombre(d, o)) return true;
        if (EstCategorie(d, 53) && Cond232AdverbeDeterminant(d, o)) return true;
    }
    SArbre* modifieur = n->DonneFilsGaucheDeFonction(234);
    if (modifieur != nullptr && AdverbeModifieurAdmis(o, modifieur)) return true;
    const uint16_t categorie = n->DonneCategorie();
    if ((categorie == 133 || categorie == 129 || categorie == 131 || categorie == 132) &&
        Cond232AdverbePronomIndefini(n, o))
        return true;
    if ((categorie == 467 || EstCategorieDeClasse(categorie, 583)) && Cond232AdverbeNombre(n, o)) return true;
    if (categorie == 511) return Cond232AdverbeGroupeNominal(n, o);
    return false;
}

bool EstNoyauAdmettantAntecedent(SArbre* n, SArbre* o, SArbre* c, SArbre* x)
{
    // C and X may be null; N and O may not.
    if (c == nullptr || Noyau(c) == nullptr || Noyau(n) == nullptr || o == nullptr) return false;
    const uint16_t categorie = c->DonneCategorie();
    // Categories 146 and 131 are accepted wherever they stand; 133 needs `n` to be `avoir`.
    if (categorie == 146 || categorie == 131 || (categorie == 133 && EstLexie(n, lexie::avoir))) return true;
    if (Noyau(c)->EstCategorie108Ou146A150() && x != nullptr && SArbre::Precede(n, x) && !EstCategorie(x, 113) &&
        !EstCategorie(x, 122))
        return true;
    if (PondereNomContiguSansComplement(c, o)) return true;
    SArbre* attribut = n->DonneFilsDroitDeFonction(62);
    // The order required is `n`, then `c`, then the attribute: `c` must lie between the verb and
    // its attribute, with right children that fit functions 137 and 85.
    if (attribut != nullptr && EstCategorie(c, 45) && SArbre::Precede(n, c) && SArbre::Precede(c, attribut) &&
        c->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 137, 85))
        return true;
    if (categorie == 109) return true;
    // For the remaining categories, a `c` placed before `o` is admitted if it is a verb; one that
    // does not precede `o` is refused.
    if (SArbre::Precede(c, o)) return c->EstVerbe();
    return false;
}

// A right child of function 23 refuses at once. Next, a left child of function 30 gives 85; other
// left children leave the choice to the category or the function 18 complement, without a weight.
// A node with no left child must follow a boundary or open the sentence, and costs 75.
bool PondereSelonComplements23_30(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr || noeud->DonneFilsDroitDeFonction(23) != nullptr) return false;
    if (noeud->DonneFilsGaucheDeFonction(30) != nullptr) {
        PondereCandidat(85, true);
        return true;
    }
    if (!noeud->SansFilsGauche(false)) {
        const uint16_t categorie = noeud->DonneCategorie();
        return categorie == 473 || categorie == 364 || EstComplement18Lexie108Ou326(noeud);
    }
    if (!EstEnDebutOuPrecedeDeVirgule(noeud) && !EstEnDebutOuPrecedeDeFrontiere(noeud, false)) return false;
    PondereCandidat(75, true);
    return true;
}

bool AComplementDroit248Ou87_436Ou206(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->DonneFilsDroitDeFonction(248) != nullptr || noeud->DonneFilsDroitDeFonction(206) != nullptr) return true;
    // Unlike functions 248 and 206, whose presence is enough, a child of function 87 counts when
    // its category is 436.
    SArbre* c = noeud->DonneFilsDroitDeFonction(87);
    return c != nullptr && c->DonneCategorie() == 436;
}

bool EstAdjectivalAdmis(SArbre* n)
{
    const Mot* mot = Noyau(n);
    if (mot == nullptr) return false;
    switch (n->DonneCategorie()) {
        case 208: return PondereSelonComplements23_30(n);
        case 473:
        case 364:
            // The category is written whatever the answer.
            if (mot->EstCategorie(51, false)) {
                // Category 242 goes with a word of category 51, 243 with the others. The first may
                // still be refused after it has been written, so a false answer does not mean that
                // the candidate's category is unchanged.
                MetsCategorieCandidat(242);
                return !EstTrait980OuSansComplement82(n);
            }
            MetsCategorieCandidat(243);
            return true;
        case 474:
        case 65: return true;
        case 511: {
            SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
            if (d == nullptr) return false;
            // The determiner is either `quelque` or of category 63, the latter provided there is
            // no left child of function 138. In both cases a right complement found by
            // AComplementDroit248Ou87_436Ou206 refuses the group.
            if (EstLexie(d, lexie::quelqueDeterminant) ||
                (d->DonneCategorie() == 63 && n->DonneFilsGaucheDeFonction(138) == nullptr))
                return !AComplementDroit248Ou87_436Ou206(n);
            return false;
        }
        case 51:
            if (mot->EstLexie(1112) || EstTrait980OuSansComplement82(n)) return false;
            return PondereSelonComplements23_30(n);
        case 45: {
            if (n->DonneFilsDeFonction(fonction::montant) != nullptr || EstNom45ATrait1703Ou2084AvecFilsGauche197(n))
                return false;
            SArbre* c = n->DonneFilsDroitDeFonction(87);
            if (c != nullptr && c->DonneCategorie() == 406) return false;
            SArbre* q = n->DonneFilsGaucheDeFonction(138);
            // A noun is not adjectival by itself: its left child of function 138 must carry either
            // the complement tested by EstComplement18Lexie108Ou326 or a left child of function
            // 30.
            if (q == nullptr) return false;
            if (EstComplement18Lexie108Ou326(q)) return true;
            return q->DonneFilsGaucheDeFonction(30) != nullptr;
        }
        default: return false;
    }
}

bool EstDateOuNoeud350Admis(SArbre* n, SArbre* o, bool b)
{
    const Mot* mot = Noyau(n);
    if (mot == nullptr || Noyau(o) == nullptr) return false;
    // Three alternative ways to qualify `n`. The absence of a right child of function 103 is
    // required for the middle one alone.
    const bool dateN = mot->EstCategorie(91, false) ||
                       ((EstNomSemantique1664Ou1711Complete(n) || EstSemantique1664AvecComplement137Lexie996(n)) &&
                        n->DonneFilsDroitDeFonction(103) == nullptr) ||
                       (n->DonneCategorie() == 350 && mot->ATraitSemantique(1664));
    if (!dateN) return false;
    const uint16_t categorieO = o->DonneCategorie();
    bool admisO =
        categorieO == 281 || categorieO == 212 || EstHeureOuNominalDetermine(o) || EstAdverbeOuNomDeQuantite(o);
    // Category 514 is a fallback, tried when the usual forms of `o` have failed. A child of
    // function 39 is optional, but if present it must itself be a proper noun of place or person
    // without significant children.
    if (!admisO && categorieO == 514 && NoyauEstNomPropreLieuOuPersonne(o)) {
        SArbre* premier = nullptr;
        admisO =
            o->FonctionsFilsDroitsParmi(&premier, nullptr, false, 39) &&
            (premier == nullptr || (NoyauEstNomPropreLieuOuPersonne(premier) && premier->SansFilsSignificatif(true)));
    }
    if (!admisO) return false;
    // `b` never changes the answer, just the weight: 70 unless `n` opens the sentence and `o`
    // closes it.
    if (b && !(n->EstEnDebutDePhrase() && o->EstEnFinDePhrase())) PondereCandidat(70, true);
    return true;
}

// Every step reads only (the minutes condition at the end is asked with the
// candidate saved and restored): in a step's conjunction of tests, the
// categories and lexemes, fields read in place, come before the word's
// semantic traits, whose lookup costs more; the answer is the same.
bool EstComplementDeNomAdmis(SArbre* a, SArbre* b, bool inverser)
{
    // G is the noun side, C the candidate complement.
    SArbre* g = inverser ? a : b;
    // `inverser` exchanges the roles, not the word order: when it is true `a` is the noun and `b`
    // the complement, when false the reverse. From here on the rules speak of `g` and `c`.
    SArbre* c = inverser ? b : a;
    const Mot* nom = Noyau(g);
    if (nom == nullptr || Noyau(c) == nullptr) return false;
    const uint16_t categorieG = g->DonneCategorie();
    const uint16_t categorieC = c->DonneCategorie();
    SArbre* dg = g->DonneFilsGaucheDeFonction(fonction::determinant);
    const bool dg1066_1064_1068 = ATraitDe(dg, {1066, 1064, 1068});
    // 1-3.
    if (categorieG == 511 && categorieC == 391 && ATrait(c, 1175)) {
        if (nom->EstLexie(lexie::veille)) return true;
        // A sense of trait 1711 is not enough alone; the noun also needs a left child that is a
        // quantifier or a day of the month.
        if (nom->ATraitSemantique(1711) && (g->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr ||
                                            g->DonneFilsGaucheDeFonction(fonction::jourDuMois) != nullptr))
            return true;
        if ((nom->EstCategorie(71, false) || nom->EstCategorie(69, false)) && dg1066_1064_1068) return true;
    }
    if ((categorieG == 511 || categorieG == 405) && categorieC == 35 && EstTrait1343Semantique1703OuAdverbe(g, c))
        return true;
    if (EstLexie(c, 597)) {
        if (nom->EstLexie(1142)) return true;
        if ((categorieG == 511 || categorieG == 405) && AUnSens(g, 1862) && !nom->ATraitSemantique(1711)) return true;
    }
    // 4.
    if (categorieG == 511 && categorieC == 51 && nom->ATraitSemantique(1664)) {
        // The presence of a determiner selects one of two lists of lexemes for `c`. A noun with a
        // determiner is never tested against the first list, nor one without against the second.
        if (dg == nullptr) {
            if (g->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 43) &&
                NoyauEstLexie150Ou996OuParticipePasseLexie929(c))
                return true;
        } else if (ATrait(dg, 1066) && (EstLexie(c, 1092) || EstLexie(c, 981))) {
            return true;
        }
    }
    // 5.
    if (categorieG == 511 && (EstCardinalNonChiffreSans1137(g) || (NoyauATrait1082(g) && (g->DonneGenre() & 1) != 0)) &&
        g->SansFilsDroit(false) && dg1066_1064_1068 && EstCategorie(c, 45) && ATraitSemantique(c, 1711) &&
        c->SansFilsGauche(false))
        return true;
    if (EstNomDeMesure1711(g) && g->SansFilsDroit(false) && categorieC == 71) return true;
    // 6.
    if (nom->EstCategorie(45, false) && nom->ATraitSemantique(1664)) {
        SArbre* l = nullptr;
        SArbre* p = nullptr;
        // `l` receives the determiner and `p` the right modifier, both optional. `prochain` is
        // accepted when there is no determiner: a bare noun with `prochain` passes this line, the
        // same noun with a determiner fails.
        if (g->FonctionsFilsGauchesParmi(&l, nullptr, true, fonction::determinant, 223) &&
            (l == nullptr || (l->DonneNombre() == 1 && (ATrait(l, 1066) || ATrait(l, 1068)))) &&
            g->FonctionsFilsDroitsParmi(&p, nullptr, false, 137) &&
            (p == nullptr || (EstLexie(p, lexie::prochain) && l == nullptr)) &&
            (categorieC == 511 || categorieC == 514) &&
            (EstNomDeMesure1711(c) || EstNombreDetermineSingulier(c) || c->DonneFilsDroitDeFonction(101) != nullptr))
            return true;
    }
    // 7-9.
    if ((EstLexie(c, 453) || EstLexie(c, 422)) && nom->ATraitSemantique(1664) && g->SansFilsDroit(false) &&
        c->SansFilsGauche(false))
        return true;
    // P's word first: its category and its sense are read in place, Q's
    // lexemes through a walk of the readings over its span. Every test of
    // the rule only reads (the walk of the other readings counts no
    // reading, its test asks two lexemes), so their order leaves the answer
    // and the counted work as they were.
    if (EstCategorie(c, 45) && ATraitSemantique(c, 1862) &&
        (NoyauEstLexie150_996_984(g) || AutreLecture<&MotEstLexie150Ou996>(g)) &&
        DeClasse(c->DonneFilsGaucheDeFonction(fonction::determinant), 583) && (ATrait(dg, 1066) || ATrait(dg, 1068)) &&
        dg->DonneNombre() == 2)
        return true;
    if (ASemantique1862AvecAutreParmiLexies(g, c)) return true;
    // 10.
    SArbre* pause = nullptr;
    // The child search can succeed without finding a pause, hence the separate test on `pause`: a
    // complement of category 71 with no pause must not pass.
    if (EstCategorie(c, 71) && nom->ATraitSemantique(1711) && c->FonctionsFilsParmi(&pause, nullptr, false, 295, 294) &&
        pause != nullptr)
        return true;
    // The answer only: a test of the attachment writes nothing, and the
    // minutes condition would weigh the candidate of a time of day. A noun
    // that may not head minutes is refused by it before it writes: the
    // candidate is neither saved nor asked.
    if (!PeutEtreHeureDeMinutes(g)) return false;
    EtatCandidat etat;
    SauveCandidat(&etat);
    // The answer is kept in a local because the candidate has to be restored between the question
    // and the return, on acceptance as on refusal.
    const bool minutes = Cond161Minutes(g, c);
    RestaureCandidat(&etat);
    return minutes;
}

// With `b` false this is a pure question and the candidate is left alone. With `b` true an
// accepted pair may also be weighed and given category 69 or 71.
bool EstCardinalSuiviDeCardinal(SArbre* n, SArbre* o, bool b)
{
    const Mot* mot = Noyau(n);
    const Mot* suivant = Noyau(o);
    if (mot == nullptr || suivant == nullptr) return false;
    if (!mot->EstCategorie(71, false) && !mot->EstCategorie(69, false) && !mot->EstCategorie(76, false)) return false;
    SArbre* premier = nullptr;
    if (!n->FonctionsFilsParmi(&premier, nullptr, false, 186, 14, 227, 223)) return false;
    // A first child is tolerated if it is `entre`; another one refuses the pair.
    if (premier != nullptr && !EstLexie(premier, lexie::entre)) return false;
    if (!o->FonctionsFilsParmi(nullptr, nullptr, false, 186, 14, 224, 147)) return false;
    // Equal values are refused: N's must be the lower. A number without a
    // value (too large, or not a number) is refused rather than compared.
    const int64_t valeurN = n->DonneValeurNombre();
    const int64_t valeurO = o->DonneValeurNombre();
    // The missing-value marker is tested before the comparison, since it would otherwise be
    // ordered like an ordinary number. Values 3 and 5 go on, 5 and 3 stop here.
    if (valeurN == SArbre::kSansValeur || valeurO == SArbre::kSansValeur || valeurN >= valeurO) return false;
    if ((suivant->EstCategorie(69, false) || suivant->EstCategorie(76, false)) && o->EstCardinal()) {
        if (!b) return true;
        // Mixing categories 71 and 69 costs 75 in either order. A 71 followed by a 69 gives
        // category 69 at 75, while two words of category 69 give 69 with no weight.
        if (mot->EstCategorie(71, false)) PondereCandidat(75, true);
        MetsCategorieCandidat(69);
        return true;
    }
    if (!suivant->EstCategorie(71, false) || !b) return true;
    if (mot->EstCategorie(69, false)) PondereCandidat(75, true);
    // Category 71 is kept when both words have it; a first word of category 69 or 76 makes the
    // result 69.
    MetsCategorieCandidat(mot->EstCategorie(71, false) ? 71 : 69);
    return true;
}

bool EstAdverbe1160EnDebutAdmis(SArbre* n, SArbre* o, bool b)
{
    if (Noyau(n) == nullptr || Noyau(o) == nullptr) return false;
    // The child of function 39 is examined first, so its weight of 50 is already written when the
    // tests on `n` and on the position run. These can still refuse.
    if (SArbre* r = o->DonneFilsDroitDeFonction(39)) {
        if (AdmetApostropheSelonDeterminant(r, n)) return false;
        PondereCandidat(50, b);
    }
    if (!n->SansFilsSignificatif(false) || !EstLexie(n, 1160) || !n->EstEnDebutDePhrase() ||
        !EstEnFinOuSuiviDeVirgule(o) || !(AUnSens(o, 1862) || AUnSens(o, 1511)))
        return false;
    // An `o` of category 35 must be bare; for other categories the sense and position tests above
    // suffice.
    if (o->DonneCategorie() == 35) return o->SansFilsSignificatif(false);
    return true;
}
