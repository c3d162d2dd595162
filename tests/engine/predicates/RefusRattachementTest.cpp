// The attachment refusals and weighting conditions on fixture nodes: the
// steps of the generic refusal with their effects on the candidate (weight,
// mark 45, removal mask), the indefinite-pronoun refusal, the weighting by
// category code, the pronoun agreement and antecedent tests, and the
// clause-attachment condition through its seam.

#include "engine/predicates/RefusRattachement.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/DrapeauxFonction.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

// The one is widened to uint64_t before the shift because the marks used here include bits 32, 33,
// 43, 44 and 45, beyond the reach of a shifted 32-bit int. `n` must stay within 0 to 63.
constexpr uint64_t Bit(int n)
{
    return uint64_t{1} << n;
}

// The first category of a class.
uint16_t MembreDe(int classe)
{
    // The scan goes upward from 0, so the lowest code of the class is returned. Tests can then
    // build a node of class 583, 634 or 635 without fixing which code belongs to it.
    for (int c = 0; c < kNbCategoriesClassees; ++c)
        if (EstCategorieDeClasse(c, classe)) return static_cast<uint16_t>(c);
    // ADD_FAILURE records the failure without returning, so the function still needs a value to
    // give back. The calling test goes on with category 0 and is reported as failed.
    ADD_FAILURE() << "class " << classe << " has no member";
    return 0;
}

// Fixture for the refusals and weightings. The functions under test answer with a bool and may
// also change the current candidate, so tests read `candidat` after a call. Effects add up from
// one call to the next until `Reinitialise` is called.
class RefusRattachement : public TetesEssai {
protected:
    // `courant` is set up with the analyser before `DonneCandidatCourant` is asked for the
    // candidate. The reset gives each test a weight factor of 128 and empty mark masks to start
    // from.
    RefusRattachement() : courant(&analyseur), candidat(DonneCandidatCourant()) { candidat->Reinitialise(); }

    // Sets the second marks of a node, which are apart from the first marks given through
    // `.marques`. The node is changed in place and handed back, so the call can be nested inside
    // `Avec` or a table row.
    SArbre* AvecEtat(SArbre* n, uint64_t marquesEtat)
    {
        n->MetsMarquesEtat(marquesEtat);
        return n;
    }

    // The order of these three members matters: C++ initialises them as declared and destroys them
    // in reverse. `courant` takes the address of `analyseur`, so it must come after it and be
    // destroyed before it.
    Analyseur analyseur;
    Analyseur::Courant courant;
    CandidatArbre* candidat;
};

// ---------------------------------------------------------------------------
// The generic refusal

TEST_F(RefusRattachement, TheStepsRefuseInOrder)
{
    // Each call builds a new head, so a child attached to one row's head, such as the subject
    // under 270, does not show up in another row.
    auto tete = [&](uint64_t marques = 0, uint64_t etat = 0) {
        return AvecEtat(N({.categorie = 151, .debut = 0, .marques = marques}), etat);
    };
    // Shared by many rows and free of marks and traits, so in those rows the answer comes from the
    // head, the function or the side.
    SArbre* dependant = N({.debut = 1});
    struct Cas {
        const char* quoi;
        SArbre* h;
        SArbre* d;
        uint16_t f;
        // The side is given by this flag; the token positions do not follow it. The same head and
        // dependant appear with both values.
        bool gauche;
        // True means that the attachment is refused, since the function under test answers whether
        // it is forbidden.
        bool attendu;
    };
    // Many rows come in pairs that differ in one respect, to show an exemption beside its rule.
    // Second mark 0x10000 on the right refuses under 74 but not under 110, and 0x2 refuses only
    // once the head has a subject under 270.
    const Cas cas[] = {
        {"a plain pair", tete(), dependant, 74, true, false},
        {"a noun of 1197 under 74", N({.traits = {T(1197)}}), dependant, 74, true, true},
        {"a noun of 1197 under 51, of the list", N({.traits = {T(1197)}}), dependant, 51, true, false},
        {"head first-mark bit 43", tete(Bit(43)), dependant, 74, true, true},
        {"head second-mark 0x10000 on the right", tete(0, 0x10000), dependant, 74, false, true},
        {"head second-mark 0x10000 on the right, under 110", tete(0, 0x10000), dependant, 110, false, false},
        {"head second-mark 0x200 on the right", tete(0, 0x200), dependant, 74, false, true},
        {"head second-mark 0x200 under 69", tete(0, 0x200), dependant, 69, false, false},
        {"head second-mark 0x2 without a subject", tete(0, 0x2), dependant, 74, false, false},
        {"head second-mark 0x2 with a subject", Avec(tete(0, 0x2), F(45, 2), 270, 2), dependant, 74, false, true},
        {"head second-mark 0x2 with a subject, under 96", Avec(tete(0, 0x2), F(45, 2), 270, 2), dependant, 96, false,
         false},
        {"dependant second-mark bit 32 under a past participle", N({.categorie = 205}),
         AvecEtat(N({.debut = 1}), Bit(32)), 74, true, true},
        {"a head of 1417 on the right", N({.traits = {T(1417)}}), dependant, 74, false, true},
        {"a head of 1417 on the right, a bracket of 179 under 51", N({.traits = {T(1417)}}), F(179, 1), 51, false,
         false},
        {"a head of 1417 on the left under 203", N({.traits = {T(1417)}}), dependant, 203, true, false},
        {"a head of 1417 on the left under 74", N({.traits = {T(1417)}}), dependant, 74, true, true},
        {"no head", nullptr, dependant, 74, true, false},
        {"no dependant", tete(Bit(43)), nullptr, 74, true, false},
    };
    // Only the answer is compared in this loop. The candidate is not reset between rows, so its
    // weight and masks should not be read here.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(RattachementInterdit(c.h, c.d, c.f, c.gauche), c.attendu);
    }
}

TEST_F(RefusRattachement, ADependantOfBit44IsAllowedBeforeTheLaterSteps)
{
    // Second mark 0x400000 makes a later step refuse. Without such a mark, the early exit for bit
    // 44 could not be told apart from a pair that passes anyway.
    SArbre* tete = AvecEtat(N({.categorie = 151}), 0x400000);
    EXPECT_TRUE(RattachementInterdit(tete, N({.debut = 1}), 74, false));
    EXPECT_FALSE(RattachementInterdit(tete, N({.debut = 1, .marques = Bit(44)}), 74, false));
    // Not under 51 nor 2: the later step refuses.
    EXPECT_TRUE(RattachementInterdit(tete, N({.debut = 1, .marques = Bit(44)}), 2, false));
    // Under 9, a head word of 2165 skips the step too.
    EXPECT_FALSE(RattachementInterdit(tete, N({.debut = 1, .marques = Bit(44)}), 9, false));
    // The same dependant and function 9 as just above, with trait 2165 added to the head. Bit 44
    // no longer ends the checks, so the 0x400000 step is reached and refuses.
    SArbre* tete2165 = AvecEtat(N({.categorie = 151, .traits = {T(2165)}}), 0x400000);
    EXPECT_TRUE(RattachementInterdit(tete2165, N({.debut = 1, .marques = Bit(44)}), 9, false));
}

// Steps 3 and 8 over every head word of traits 1417, 2165 and 2658, every
// dependant of marks 44 and 45 and of the categories 177 to 179 or another,
// functions of each kind and both sides, against the steps as written: the
// answer and what the candidate is given (the traits are looked up only
// where their answer counts).
TEST_F(RefusRattachement, TheHeadWordsTraitsDecideAsTheStepsSay)
{
    // 51 and 2 skip the mark step, 9 skips it only with trait 2165 or 2658, and 85 marks instead
    // of weighing. 202 and 203 are exempt in the trait 1417 step even when the list does not hold
    // them.
    const uint16_t fonctions[] = {2, 9, 51, 52, 74, 85, 114, 137, 202, 203, 274};
    int refus = 0;
    // The counter is a mask of three bits, one for each trait. For instance, 5 is binary 101 and
    // gives a head with 1417 and 2658 but not 2165.
    for (int traits = 0; traits < 8; ++traits) {
        const bool t1417 = (traits & 1) != 0;
        const bool t2165 = (traits & 2) != 0;
        const bool t2658 = (traits & 4) != 0;
        std::vector<TraitLexie> liste;
        if (t1417) liste.push_back(T(1417));
        if (t2165) liste.push_back(T(2165));
        if (t2658) liste.push_back(T(2658));
        for (uint64_t marques : {uint64_t{0}, Bit(44), Bit(45), Bit(44) | Bit(45)})
            for (uint16_t categorie : {45, 177, 178, 179})
                for (uint16_t f : fonctions)
                    for (bool gauche : {true, false}) {
                        SCOPED_TRACE(testing::Message()
                                     << "traits " << traits << ", marks " << marques << ", category " << categorie
                                     << ", function " << f << (gauche ? ", left" : ", right"));
                        // The steps as written, on nodes the other steps let through.
                        bool attendu = false;
                        // Set when bit 44 settles the matter: the answer stays false, and neither
                        // the bit 45 effect nor the trait 1417 step applies.
                        bool decide = false;
                        bool marque = false;
                        bool pondere = false;
                        // Function 9 loses the mark step only when the head has 2165 or 2658. With
                        // neither trait it behaves like 74 here.
                        if (f != 51 && f != 2 && !(f == 9 && (t2165 || t2658))) {
                            if ((marques & Bit(44)) != 0) decide = true;
                            // The conditional yields one of the two variables itself, so the
                            // assignment sets `marque` under 85 and `pondere` under the other
                            // functions. When bits 44 and 45 are both present, 44 wins and neither
                            // is set.
                            if (!decide && (marques & Bit(45)) != 0) (f == 85 ? marque : pondere) = true;
                        }
                        // Two separate reasons to refuse. With trait 1417 under 203, category 45
                        // on the right is refused by the first test, category 177 on the right
                        // passes both, and the left side passes whatever the category.
                        if (!decide && t1417) {
                            if (!gauche && categorie != 177 && categorie != 178 && categorie != 179) attendu = true;
                            // Membership is asked of the shared predicate, so the expected answer
                            // follows the list and this test does not pin down its contents.
                            if (!EstFonctionDeLaListe51_274(f) && f != 203 && f != 202) attendu = true;
                        }
                        // The reset must be made on each pass, or a mark or weight from the
                        // previous combination would be counted again in the checks below.
                        candidat->Reinitialise();
                        SArbre* tete = N({.categorie = 151, .traits = liste});
                        SArbre* dependant = N({.categorie = categorie, .debut = 1, .marques = marques});
                        // A refusal does not undo what the mark step did. With trait 1417, bit 45
                        // and function 74 on the left, the answer is true and the candidate has
                        // still been weighed by 85 %.
                        EXPECT_EQ(RattachementInterdit(tete, dependant, f, gauche), attendu);
                        EXPECT_EQ(candidat->marquesAAjouter, marque ? Bit(45) : 0u);
                        EXPECT_EQ(candidat->marquesARetirer, pondere ? Bit(45) : 0u);
                        EXPECT_EQ(candidat->facteurPoids, pondere ? PoidsPondere(128, 85) : 128);
                        refus += attendu ? 1 : 0;
                    }
    }
    // Both answers are met.
    EXPECT_GT(refus, 0);
    // The product is the number of combinations: 8 trait sets, 4 mark values, 4 categories, 11
    // functions and 2 sides, 2816 in all. It must follow any change to those lists, or the bound
    // stops proving that some pair was allowed.
    EXPECT_LT(refus, 8 * 4 * 4 * 11 * 2);
}

TEST_F(RefusRattachement, Mark45WeighsOrMarksTheCandidate)
{
    SArbre* tete = N({.categorie = 151});
    // The head has no trait and no second mark, so no refusal hides the effect of bit 45. The
    // three calls differ only in the function.
    SArbre* dependant = N({.debut = 1, .marques = Bit(45)});
    // Under 85: the mark, no weight.
    EXPECT_FALSE(RattachementInterdit(tete, dependant, 85, true));
    EXPECT_EQ(candidat->facteurPoids, 128);
    EXPECT_EQ(candidat->marquesAAjouter, Bit(45));
    EXPECT_EQ(candidat->marquesARetirer, 0u);
    // Under 137: 85 % and bit 45 in the removal mask.
    candidat->Reinitialise();
    EXPECT_FALSE(RattachementInterdit(tete, dependant, 137, true));
    // The expected weight goes through `PoidsPondere` rather than a literal because 85 % of 128 is
    // 108.8, and the rounding belongs to that function.
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 85));
    EXPECT_EQ(candidat->marquesARetirer, Bit(45));
    EXPECT_EQ(candidat->marquesAAjouter, 0u);
    // Under 51: the step is skipped.
    candidat->Reinitialise();
    EXPECT_FALSE(RattachementInterdit(tete, dependant, 51, true));
    EXPECT_EQ(candidat->facteurPoids, 128);
    EXPECT_EQ(candidat->marquesARetirer, 0u);
}

TEST_F(RefusRattachement, AHeadOfSecondMark400000AcceptsFourFunctionsOnTheLeft)
{
    SArbre* tete = AvecEtat(N({.categorie = 151}), 0x400000);
    SArbre* dependant = N({.debut = 1});
    // The first four functions are those let through on the left. The other five check that the
    // exemption is not wider, and on the right the mark refuses all nine.
    for (uint16_t f : {248, 206, 85, 87, 74, 45, 2, 110, 270}) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(RattachementInterdit(tete, dependant, f, false));
        const bool passe = f == 248 || f == 206 || f == 85 || f == 87;
        EXPECT_EQ(RattachementInterdit(tete, dependant, f, true), !passe);
    }
}

TEST_F(RefusRattachement, SecondMark33ReadsTheFunctionFlagsThroughTheirAccessor)
{
    // The test installs the function flags itself before reading them, so it does not depend on
    // another test having run first.
    InstalleDrapeauxFonction();
    // A head with a right child (its span over it), the dependant after it.
    SArbre* tete = Avec(AvecEtat(N({.categorie = 151}), Bit(33)), F(45, 1), 41, 2);
    // The span runs from 0 up to 2: it covers the child at token 1 and stops where the dependant
    // at token 2 begins.
    tete->MetsEtendue(0, 2);
    // Function 74 has flag 2, 41 has not; codes from 300 up read 0.
    EXPECT_NE(DonneDrapeauxFonction(74) & 2, 0);
    EXPECT_TRUE(RattachementInterdit(tete, N({.debut = 2}), 74, true));
    EXPECT_FALSE(RattachementInterdit(tete, N({.debut = 2}), 41, true));
    // 300 is the first code past the range that has flags and 65535 is the largest uint16_t, so
    // both ends of the range that reads as 0 are tried.
    EXPECT_FALSE(RattachementInterdit(tete, N({.debut = 2}), 300, true));
    EXPECT_FALSE(RattachementInterdit(tete, N({.debut = 2}), 65535, true));
    // Without right children: a dependant that ends the sentence.
    SArbre* seule = AvecEtat(N({.categorie = 151}), Bit(33));
    // With 3 tokens the last one is token 2. Function 41 lacks flag 2, so the refusal just below
    // can only come from the dependant's place at the end, and the same call with token 1 passes.
    candidat->nbJetons = 3;
    EXPECT_TRUE(RattachementInterdit(seule, N({.debut = 2}), 41, true));
    EXPECT_FALSE(RattachementInterdit(seule, N({.debut = 1}), 41, true));
    // The head after the dependant: the step does not apply.
    SArbre* apres = Avec(AvecEtat(N({.categorie = 151, .debut = 3}), Bit(33)), F(45, 4), 41, 2);
    // Function 74 has the flag that led to a refusal above, and this head also has a right child.
    // The order alone, head at 3 and dependant at 1, makes the pair pass.
    EXPECT_FALSE(RattachementInterdit(apres, N({.debut = 1}), 74, true));
}

TEST_F(RefusRattachement, TheHeadOnTheLeftRefusesADeterminedGroupOf407AfterLexeme597)
{
    const uint16_t classe583 = MembreDe(583);
    // Builds a group of node category 407 whose determiner, of class 583, hangs under the function
    // given. The refusal holds for 110 and 186 but not for 138.
    auto groupe = [&](uint16_t fonction) {
        return Avec(N({.debut = 2, .categorieArbre = 407}),
                    N({.categorie = 53, .debut = 1, .categorieArbre = classe583}), fonction);
    };
    SArbre* tete597 = N({.lexie = 597});
    EXPECT_TRUE(RattachementInterdit(tete597, groupe(110), 74, true));
    EXPECT_TRUE(RattachementInterdit(tete597, groupe(186), 74, true));
    EXPECT_FALSE(RattachementInterdit(tete597, groupe(138), 74, true));
    // This check and the next each take away one condition, first the head's lexeme and then the
    // determiner, to show that both are needed.
    EXPECT_FALSE(RattachementInterdit(N({.lexie = 598}), groupe(110), 74, true));
    EXPECT_FALSE(RattachementInterdit(tete597, N({.debut = 2, .categorieArbre = 407}), 74, true));
}

TEST_F(RefusRattachement, TheIndefinitePronounRefusal)
{
    // First mark 0x20000000 on the head is what refuses the plain noun, and only with the bool set
    // and a function other than 219.
    SArbre* verbe = N({.categorie = 151, .marques = 0x20000000});
    SArbre* pronom = N({.categorie = 133, .traits = {T(1445)}, .debut = 1, .categorieArbre = 129});
    SArbre* nom = N({.debut = 1});
    EXPECT_TRUE(RattachementInterditPronomIndefini(verbe, nom, true, 74));
    EXPECT_FALSE(RattachementInterditPronomIndefini(verbe, nom, false, 74));
    // Under 219 the pronoun test decides.
    EXPECT_FALSE(RattachementInterditPronomIndefini(verbe, nom, true, 219));
    EXPECT_TRUE(RattachementInterditPronomIndefini(verbe, pronom, true, 219));
    // The pronoun is refused even with a bare head and the bool false, so this test stands apart
    // from the one on the verb's mark.
    EXPECT_TRUE(RattachementInterditPronomIndefini(N({}), pronom, false, 74));
    // A missing head gives false before the pronoun is considered, although the same pronoun was
    // refused under the other heads.
    EXPECT_FALSE(RattachementInterditPronomIndefini(nullptr, pronom, true, 74));
}

// ---------------------------------------------------------------------------
// Weighting conditions

TEST_F(RefusRattachement, TheWeightingByCategoryCode)
{
    struct Cas {
        uint16_t code;
        // Controls the weight only, not the answer. Code 391 with false still gives true but
        // leaves the factor at 128.
        bool applique;
        bool attendu;
        uint8_t poids;
    };
    const Cas cas[] = {
        {391, true, true, PoidsPondere(128, 85)},
        {391, false, true, 128},
        {390, true, true, PoidsPondere(128, 85)},
        {405, true, true, PoidsPondere(128, 85)},
        {407, true, true, PoidsPondere(128, 85)},
        {45, true, false, 128},
        {437, true, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        // Weighting multiplies the factor already there, so without a reset the second weighed row
        // would hold 85 % of 85 %.
        candidat->Reinitialise();
        // The nodes are not looked at for these codes.
        EXPECT_EQ(PondereSelonCategorie390a437(nullptr, nullptr, c.code, c.applique), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
    // 437: an introducer of 421, not a conjunction of 154.
    auto introduit = [&](uint16_t categorie, std::vector<TraitLexie> traits) {
        // Attaches the introducer under function 223. Code 437 depends on this child, which is why
        // its row in the table, with null nodes, expects false.
        return Avec(N({.debut = 1, .categorieArbre = 437}), N({.categorie = categorie, .traits = traits}), 223);
    };
    EXPECT_TRUE(PondereSelonCategorie390a437(nullptr, introduit(5, {T(421)}), 437, true));
    // Trait 421 is present here too, so only category 154 makes the difference from the call
    // above.
    EXPECT_FALSE(PondereSelonCategorie390a437(nullptr, introduit(154, {T(421)}), 437, true));
    EXPECT_FALSE(PondereSelonCategorie390a437(nullptr, introduit(5, {}), 437, true));
}

TEST_F(RefusRattachement, TheLexemes108_751And457)
{
    EXPECT_TRUE(NoyauEstLexie108Ou751OuLexie457Pondere85(N({.lexie = 108})));
    // Lexeme 108 is accepted without a weight. It is tried before 457, because the 85 % given by
    // that one stays on the candidate for the rest of the test.
    EXPECT_EQ(candidat->facteurPoids, 128);
    EXPECT_TRUE(NoyauEstLexie108Ou751OuLexie457Pondere85(N({.lexie = 457})));
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 85));
    EXPECT_FALSE(NoyauEstLexie108Ou751OuLexie457Pondere85(N({.lexie = 456})));
    EXPECT_FALSE(NoyauEstLexie108Ou751OuLexie457Pondere85(nullptr));
}

TEST_F(RefusRattachement, ANounWithoutCapitalBySemantics)
{
    EXPECT_FALSE(AccepteNomSansMajusculeSelonSemantique(N({.traits = {T(1297)}}), nullptr, true));
    // The capital in the second node refuses. The same call with "paris" further down is accepted
    // and weighed.
    EXPECT_FALSE(AccepteNomSansMajusculeSelonSemantique(N({}), N({.forme = "Paris"}), true));
    // Semantic 1783 without indicators: true, no weight.
    EXPECT_TRUE(AccepteNomSansMajusculeSelonSemantique(N({.sens = {S(0, 1783)}}), nullptr, true));
    // No reset has been made since the start, so the 128 also shows that the two refusals above
    // left the weight alone.
    EXPECT_EQ(candidat->facteurPoids, 128);
    // Otherwise 85 % with `renforce`, then no sense of 1677.
    EXPECT_TRUE(AccepteNomSansMajusculeSelonSemantique(N({}), N({.forme = "paris"}), true));
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 85));
    candidat->Reinitialise();
    // The last bool is false, so no 85 % is applied, and sense 1677 alone decides the refusal.
    EXPECT_FALSE(AccepteNomSansMajusculeSelonSemantique(N({.sens = {S(0, 1677)}}), nullptr, false));
    EXPECT_EQ(candidat->facteurPoids, 128);
}

TEST_F(RefusRattachement, AComplementOfLexeme108_751Or457)
{
    SArbre* noeud = N({});
    // No comma follows (no lexical analyser): 85 % from the comma test.
    EXPECT_TRUE(AccepteComplementLexie108_751_457(noeud, N({.lexie = 751, .debut = 1}), false));
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 85));
    // Lexeme 751 raises no analyser flag, neither here nor with the bool set below. Only 108 with
    // the bool raises 0x20000.
    EXPECT_EQ(candidat->drapeauxAnalyseur, 0u);
    // With the bool: lexeme 108 raises 0x20000, and 85 % more.
    candidat->Reinitialise();
    EXPECT_TRUE(AccepteComplementLexie108_751_457(noeud, N({.lexie = 108, .debut = 1}), true));
    EXPECT_EQ(candidat->drapeauxAnalyseur, 0x20000u);
    // Two factors are applied in turn, each with its own rounding, so the expected value nests the
    // calls instead of using one combined percentage.
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(PoidsPondere(128, 85), 85));
    candidat->Reinitialise();
    EXPECT_TRUE(AccepteComplementLexie108_751_457(noeud, N({.lexie = 751, .debut = 1}), true));
    EXPECT_EQ(candidat->drapeauxAnalyseur, 0u);
    // Refused: another lexeme, a mark of 0x18f00000, a right child.
    EXPECT_FALSE(AccepteComplementLexie108_751_457(noeud, N({.lexie = 750, .debut = 1}), true));
    // 0x100000 is one of the bits of the mask 0x18f00000.
    EXPECT_FALSE(AccepteComplementLexie108_751_457(noeud, N({.lexie = 751, .debut = 1, .marques = 0x100000}), true));
    SArbre* avecFils = Avec(N({.lexie = 751, .debut = 1}), F(45, 2), 85, 2);
    // The span is widened to cover the child at token 2, so that the complement counts as having a
    // right child.
    avecFils->MetsEtendue(1, 3);
    EXPECT_FALSE(AccepteComplementLexie108_751_457(noeud, avecFils, true));
    EXPECT_FALSE(AccepteComplementLexie108_751_457(nullptr, N({.lexie = 751}), true));
}

TEST_F(RefusRattachement, AComplementOfNounsOfTrait2638)
{
    SArbre* noeud = N({.traits = {T(2638)}});
    auto complement = [&](std::vector<SememeLexie> sens, uint16_t categorieArbre = 0) {
        return N({.sens = sens, .debut = 1, .categorieArbre = categorieArbre});
    };
    // `nombre` is 1 for a singular determiner and 2 for a plural one. The trait chooses the
    // weighting, and the number decides whether the group can still be accepted afterwards.
    auto determinant = [&](std::vector<TraitLexie> traits, uint16_t nombre) {
        return N({.categorie = 53, .traits = traits, .nombre = nombre, .categorieArbre = 255});
    };
    // Not of trait 2638, or a complement of neither 1703 nor 1717: false.
    EXPECT_FALSE(PondereComplementDeNomTrait2638(N({}), complement({S(0, 1703)}, 380)));
    EXPECT_FALSE(PondereComplementDeNomTrait2638(noeud, complement({}, 380)));
    EXPECT_TRUE(PondereComplementDeNomTrait2638(noeud, complement({S(0, 1717)}, 380)));
    // A determiner of 1074 weighs by 50 %, then a singular determiner with
    // complements of 138 and 197 gives true.
    SArbre* groupe =
        Avec(Avec(Avec(complement({S(0, 1703)}), determinant({T(1074)}, 1), 110), F(51, 0), 138), F(71, 0), 197);
    EXPECT_TRUE(PondereComplementDeNomTrait2638(noeud, groupe));
    // A single factor of 50 % from 128 with no reset before it, so the three calls at the top of
    // the test must not have weighed the candidate.
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 50));
    // A plural determiner of 1066 with a number of 197: 50 %, false.
    candidat->Reinitialise();
    SArbre* pluriel = Avec(Avec(complement({S(0, 1703)}), determinant({T(1066)}, 2), 110), F(71, 0), 197);
    EXPECT_FALSE(PondereComplementDeNomTrait2638(noeud, pluriel));
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 50));
    // With a cardinal of 69 instead: 60 %.
    candidat->Reinitialise();
    // Only the category under 197 changes from the previous group, 69 in place of 71, and the
    // factor goes from 50 % to 60 %. The answer stays false in both cases.
    SArbre* cardinal = Avec(Avec(complement({S(0, 1703)}), determinant({T(1066)}, 2), 110), F(69, 0), 197);
    EXPECT_FALSE(PondereComplementDeNomTrait2638(noeud, cardinal));
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 60));
    EXPECT_FALSE(PondereComplementDeNomTrait2638(noeud, nullptr));
}

TEST_F(RefusRattachement, AVerbBySubject)
{
    // An inverted subject (right of the verb) and a left pronoun of 249
    // sharing the persons of a plural verb: refused; singular: 80 %.
    auto verbe = [&](uint16_t nombre, int lexieGauche) {
        // `personnes` 4 stands for the third person. The verb is at token 1 so that a subject can
        // be placed on either side of it.
        SArbre* v = N({.categorie = 151, .debut = 1, .nombre = nombre, .personnes = 4});
        Avec(v, N({.debut = 2, .personnes = 4}), 270, 2);
        // A lexeme of 0 means no left pronoun. The last argument of `Avec` is the side, 1 for left
        // and 2 for right, and the child is added to `v` itself, so the result can be dropped.
        if (lexieGauche != 0) Avec(v, N({.categorie = 109, .lexie = lexieGauche, .personnes = 4}), 74, 1);
        return v;
    };
    EXPECT_FALSE(AccepteVerbeSelonSujet(verbe(2, 249), nullptr, true));
    // The refusal must leave the weight alone. The next call relies on this too, since it expects
    // exactly 80 % of 128 without a reset.
    EXPECT_EQ(candidat->facteurPoids, 128);
    EXPECT_TRUE(AccepteVerbeSelonSujet(verbe(1, 249), nullptr, true));
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 80));
    candidat->Reinitialise();
    EXPECT_TRUE(AccepteVerbeSelonSujet(verbe(2, 0), nullptr, false));
    EXPECT_EQ(candidat->facteurPoids, 128);
    // A subject before the verb: true, no weight.
    SArbre* direct = Avec(N({.categorie = 151, .debut = 1, .nombre = 2, .personnes = 4}), F(45, 0), 270, 1);
    EXPECT_TRUE(AccepteVerbeSelonSujet(direct, nullptr, true));
    EXPECT_EQ(candidat->facteurPoids, 128);
    EXPECT_FALSE(AccepteVerbeSelonSujet(nullptr, nullptr, true));
}

bool GroupeDeQuantiteEssai(SArbre* /*noeud*/, bool /*etendu*/, bool option, bool sorties[5])
{
    sorties[1] = option;
    return true;
}

TEST_F(RefusRattachement, ASubordinateOrAQuantityGroup)
{
    EXPECT_TRUE(EstSubordonneeOuGroupeDeQuantite(N({.categorieArbre = MembreDe(635)}), nullptr, false));
    EXPECT_TRUE(EstSubordonneeOuGroupeDeQuantite(N({.sens = {S(0, 1862)}, .categorieArbre = 35}), nullptr, false));
    EXPECT_FALSE(EstSubordonneeOuGroupeDeQuantite(N({.categorieArbre = 41}), nullptr, false));
    EXPECT_TRUE(EstSubordonneeOuGroupeDeQuantite(N({.categorieArbre = 386}), nullptr, false));
    EXPECT_FALSE(EstSubordonneeOuGroupeDeQuantite(N({.categorieArbre = 45}), nullptr, false));
    // Node category 511: the quantity-group analysis and its second flag;
    // without an analysis installed, no quantity group.
    SArbre* quantite = N({.categorieArbre = 511});
    // This check needs to run before the installation: with no analysis, node category 511 gives
    // false even with the option set.
    EXPECT_FALSE(EstSubordonneeOuGroupeDeQuantite(quantite, nullptr, true));
    InstalleAnalyseGroupeDeQuantite(&GroupeDeQuantiteEssai);
    EXPECT_TRUE(EstSubordonneeOuGroupeDeQuantite(quantite, nullptr, true));
    EXPECT_FALSE(EstSubordonneeOuGroupeDeQuantite(quantite, nullptr, false));
    // The analysis is installed through a free function rather than held by the fixture, so the
    // test takes it out itself. The EXPECT checks above do not leave the test when they fail; an
    // ASSERT there could skip this line.
    InstalleAnalyseGroupeDeQuantite(nullptr);
}

// ---------------------------------------------------------------------------
// Pronouns

TEST_F(RefusRattachement, APronounAgreesByPersonNumberAndGender)
{
    // Persons are 1 for the first and 4 for the third, and numbers 1 for singular and 2 for
    // plural. Gender 3 on both sides fits either gender, so gender plays no part unless a case
    // sets it.
    auto noeud = [&](uint16_t personnes, uint16_t nombre, int lexie = 0, uint16_t genre = 3) {
        return N({.lexie = lexie, .genre = genre, .nombre = nombre, .personnes = personnes});
    };
    auto pronom = [&](uint16_t personnes, uint16_t nombre, int lexie = 0, uint16_t genre = 3) {
        return N({.categorie = 109, .lexie = lexie, .genre = genre, .nombre = nombre, .personnes = personnes});
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        SArbre* pronom;
        bool attendu;
    };
    // Lexeme 883 turns the number rule around in the first person: a singular pronoun is refused
    // with a singular node and accepted with a plural one, while another lexeme needs equal
    // numbers.
    const Cas cas[] = {
        {"first person plural against a third person: lexeme 252", noeud(4, 2, 252), pronom(1, 2), true},
        {"first person plural against a third person: another lexeme", noeud(4, 2), pronom(1, 2), false},
        {"first person, same number", noeud(1, 1), pronom(1, 1), true},
        {"first person, lexeme 883, singular", noeud(1, 1), pronom(1, 1, 883), false},
        {"first person, lexeme 883 singular, the node plural", noeud(1, 2), pronom(1, 1, 883), true},
        {"first person, numbers apart", noeud(1, 2), pronom(1, 1), false},
        {"third person", noeud(4, 1), pronom(4, 1), true},
        {"third person, a demonstrative node of 122", N({.categorie = 122, .personnes = 4}), pronom(4, 1), false},
        {"third person, node category 334", N({.personnes = 4, .categorieArbre = 334}), pronom(4, 1), false},
        {"a verbal node", N({.categorie = 151, .personnes = 4}), pronom(4, 1), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(EstAccordableAvecPronom(c.noeud, c.pronom, false, false), c.attendu);
    }
    // Genders apart: 75 % when applied; strict refuses lexeme 217.
    EXPECT_TRUE(EstAccordableAvecPronom(noeud(4, 1, 0, 2), pronom(4, 1, 0, 1), true, false));
    // One factor of 75 % from 128 without a reset after the table, so the calls made there with
    // both flags false must not weigh the candidate.
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 75));
    EXPECT_FALSE(EstAccordableAvecPronom(noeud(4, 1, 0, 2), pronom(4, 1, 217, 1), false, true));
    // The same pair as just above with the strict flag off: the gender difference alone does not
    // refuse it.
    EXPECT_TRUE(EstAccordableAvecPronom(noeud(4, 1, 0, 2), pronom(4, 1, 217, 1), false, false));
}

TEST_F(RefusRattachement, ThePronounAntecedentTest)
{
    // Gender 3 and number 3 fit both values, so this pronoun agrees with the singular group
    // without a weighting.
    SArbre* personnel = N({.categorie = 150, .genre = 3, .nombre = 3, .personnes = 4});
    SArbre* groupe = N({.genre = 1, .nombre = 1, .personnes = 4, .categorieArbre = MembreDe(634)});
    // Function 258 refuses whatever the nodes; so does first-mark bit 0x10.
    EXPECT_TRUE(EstPronomAntecedentCompatible(personnel, groupe, 74));
    EXPECT_FALSE(EstPronomAntecedentCompatible(personnel, groupe, 258));
    EXPECT_FALSE(EstPronomAntecedentCompatible(N({.categorie = 150, .personnes = 4, .marques = 0x10}), groupe, 74));
    // Not a pronoun.
    EXPECT_FALSE(EstPronomAntecedentCompatible(N({.personnes = 4}), groupe, 74));
    // Class 634: persons shared; numbers apart weigh by 75 %.
    EXPECT_FALSE(EstPronomAntecedentCompatible(N({.categorie = 150, .personnes = 1}), groupe, 74));
    // Still 128 after one acceptance and several refusals, so the 75 % checked next comes from the
    // difference in number alone.
    EXPECT_EQ(candidat->facteurPoids, 128);
    EXPECT_TRUE(EstPronomAntecedentCompatible(N({.categorie = 150, .nombre = 2, .personnes = 4}), groupe, 74));
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 75));
    // Clause 421: a pronoun of 150 under 77 or 93.
    SArbre* clause = N({.categorie = 151, .categorieArbre = 421});
    EXPECT_TRUE(EstPronomAntecedentCompatible(personnel, clause, 77));
    // The same pronoun and clause as above, refused because of the function: 74 in place of 77.
    EXPECT_FALSE(EstPronomAntecedentCompatible(personnel, clause, 74));
    // Clause 464: a pronoun of 150.
    EXPECT_TRUE(EstPronomAntecedentCompatible(personnel, N({.categorie = 151, .categorieArbre = 464}), 74));
    EXPECT_FALSE(EstPronomAntecedentCompatible(personnel, nullptr, 74));
}

TEST_F(RefusRattachement, ThePronounAntecedentTestOnOtherGroups)
{
    // A group of none of the classes and categories with steps of their
    // own, without the marks of 0x18f00000.
    uint16_t categorie = 0;
    // The loop stops at the first code that fits, since `categorie` is then no longer 0. The codes
    // left out have their own steps in the function under test and would hide the general path.
    for (uint16_t c = 300; c < 574 && categorie == 0; ++c)
        if (!EstCategorieDeClasse(c, 634) && !EstCategorieDeClasse(c, 636) && c != 421 && c != 464 && c != 465 &&
            c != 469 && c != 424)
            categorie = c;
    // An ASSERT, because the table below has no meaning without a suitable category: 0 would mean
    // that the search found none.
    ASSERT_NE(categorie, 0);
    // A null determiner leaves the group bare; otherwise the determiner is attached under 110, the
    // function it has in the other determined groups here.
    auto groupe = [&](SArbre* determinant) {
        SArbre* n = N({.debut = 2, .genre = 1, .nombre = 1, .personnes = 4, .categorieArbre = categorie});
        return determinant != nullptr ? Avec(n, determinant, 110) : n;
    };
    auto determinant = [&](uint16_t trait) {
        return N({.categorie = 53, .traits = {T(trait)}, .debut = 1, .nombre = 1, .categorieArbre = 255});
    };
    struct Cas {
        const char* quoi;
        SArbre* x;
        SArbre* n;
        bool attendu;
        uint8_t poids;
    };
    // Neighbouring rows isolate one condition each. Reading kind 2 adds an 85 % weight to an
    // accepted demonstrative, and trait 1068 does not help a pronoun of 150, though it makes one
    // of 148 acceptable in the check after the table.
    const Cas cas[] = {
        {"a demonstrative of 122", N({.categorie = 122, .personnes = 4}), groupe(nullptr), true, 128},
        {"a demonstrative of 122 of reading kind 2", N({.categorie = 122, .personnes = 4, .sorte = 2}), groupe(nullptr),
         true, PoidsPondere(128, 85)},
        {"a demonstrative of 119 after a singular determiner of 1066", N({.categorie = 119, .personnes = 4}),
         groupe(determinant(1066)), true, PoidsPondere(128, 50)},
        {"a personal pronoun of 148 without a determiner", N({.categorie = 148, .genre = 1, .nombre = 1}),
         groupe(nullptr), false, 128},
        {"a personal pronoun of 148 after a determiner of 1064", N({.categorie = 148, .genre = 1, .nombre = 1}),
         groupe(determinant(1064)), false, 128},
        {"a personal pronoun of 150 after a determiner of 1068", N({.categorie = 150, .genre = 1, .nombre = 1}),
         groupe(determinant(1068)), false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        EXPECT_EQ(EstPronomAntecedentCompatible(c.x, c.n, 74), c.attendu);
        // The refused rows expect 128, so a refusal on this path must not leave a weight on the
        // candidate.
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
    // Of 148 after a determiner of 1068: true, weighed at least by 70 %.
    candidat->Reinitialise();
    EXPECT_TRUE(
        EstPronomAntecedentCompatible(N({.categorie = 148, .genre = 1, .nombre = 1}), groupe(determinant(1068)), 74));
    // An upper bound rather than an exact value: further factors may lower the weight below 70 %
    // of 128, but it may not stay above that.
    EXPECT_LE(candidat->facteurPoids, PoidsPondere(128, 70));
}

// ---------------------------------------------------------------------------
// The clause-attachment condition

bool PropositionEssai(SArbre* noeud, SArbre* /*autre*/, bool option)
{
    // `noeud` is read without a null check once `option` is true. The check below with a null
    // node, made while this function is installed, therefore requires the caller to answer false
    // before reaching it.
    return option && noeud->DonneCategorie() == 151;
}

TEST_F(RefusRattachement, TheClauseConditionSeamAnswersFalseUntilInstalled)
{
    SArbre* verbe = N({.categorie = 151});
    SArbre* autre = N({.debut = 1, .categorieArbre = 437});
    EXPECT_FALSE(ConditionRattachementProposition(verbe, autre, true));
    // Without an installed condition the subordinate test refuses this pair as well; the same call
    // is accepted after the installation, so the condition decides its answer.
    EXPECT_FALSE(AccepteRattachementSubordonnee(verbe, autre, false));
    InstalleConditionRattachementProposition(&PropositionEssai);
    EXPECT_TRUE(ConditionRattachementProposition(verbe, autre, true));
    // The installed function gives true only when its option is true, yet this call passes false.
    // The option it receives is therefore not simply this third argument.
    EXPECT_TRUE(AccepteRattachementSubordonnee(verbe, autre, false));
    EXPECT_TRUE(AccepteRattachementSubordonnee(verbe, autre, true));
    EXPECT_EQ(candidat->facteurPoids, 128);
    EXPECT_FALSE(AccepteRattachementSubordonnee(N({}), autre, false));
    EXPECT_FALSE(ConditionRattachementProposition(nullptr, autre, true));
    // Puts the condition back to none, so later tests start without it, and the last check
    // confirms that the answer is false again for a pair accepted a moment before.
    InstalleConditionRattachementProposition(nullptr);
    EXPECT_FALSE(ConditionRattachementProposition(verbe, autre, true));
}

}  // namespace
