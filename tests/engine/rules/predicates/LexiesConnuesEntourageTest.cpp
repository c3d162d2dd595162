// The known-lexeme tests that look at the determiner, the complements and
// the other node, on fixture nodes whose children the analyser's builder
// attaches (spans widened). Known lexeme n is the fixture's lexeme n.

#include "engine/rules/predicates/LexiesConnuesEntourage.h"

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

// Checks predicates that recognise a node by the lexeme of its head together with its determiner,
// its complements or a neighbouring node. Each test assembles a small tree with Reel, which
// attaches a child under a numbered function, then passes the root, and at times a second node, to
// the predicate. Local lambdas hold the accepted shape and vary one property, so a refusal can be
// traced to that property. Token positions matter as much as categories, since several predicates
// need one span to end where the next begins.
class LexiesConnuesEntourage : public TetesEssai {
protected:
    // A determiner (word category 53) at the token, of the traits and
    // number.
    SArbre* Determinant(std::vector<TraitLexie> traits, uint16_t nombre = 0, int debut = 0)
    {
        return N({.categorie = 53, .traits = std::move(traits), .debut = debut, .nombre = nombre});
    }
};

TEST_F(LexiesConnuesEntourage, Lexeme696WithANumeralDeterminerByCategory)
{
    // A cardinal of value 3 as the determiner of lexeme 696.
    auto noeud = [&](uint16_t categorie, int64_t valeur, const char* forme = "trois") {
        // The cardinal sits at token 0 and the head at token 1, joined by function 110. Node
        // category, value and written form vary independently, because each of them can decide the
        // outcome.
        return Reel(N({.lexie = 696, .debut = 1, .categorieArbre = categorie}),
                    N({.categorie = 71, .debut = 0, .forme = forme, .valeur = valeur}), 110);
    };
    EXPECT_TRUE(NoyauEstLexie696AvecDeterminantNumeral(noeud(511, 3), false, true, false, false));
    EXPECT_TRUE(NoyauEstLexie696AvecDeterminantNumeral(noeud(429, 3), false, true, false, false));
    // Any other category refuses, whatever the determiner.
    for (uint16_t c : {45, 407, 391}) {
        // The four bools are all set, so no disabled option can explain the refusal: the node
        // category is checked whatever the determiner offers. The next line repeats it with «x»,
        // which needs no bool in an admitted category.
        EXPECT_FALSE(NoyauEstLexie696AvecDeterminantNumeral(noeud(c, 3), true, true, true, true)) << c;
        EXPECT_FALSE(NoyauEstLexie696AvecDeterminantNumeral(noeud(c, 3, "x"), true, true, true, true)) << c;
    }
    // The value must be above 1; a number without an exact value is not
    // compared.
    EXPECT_FALSE(NoyauEstLexie696AvecDeterminantNumeral(noeud(511, 1), false, true, false, false));
    // The same node as the accepted one, but with the marker for a missing exact value. It must
    // not be taken for a number above 1.
    EXPECT_FALSE(NoyauEstLexie696AvecDeterminantNumeral(noeud(511, SArbre::kSansValeur), false, true, false, false));
    // Value 3 passes only through the second bool. With all four clear, a cardinal that is not
    // written «x» has no way in.
    EXPECT_FALSE(NoyauEstLexie696AvecDeterminantNumeral(noeud(511, 3), false, false, false, false));
    // Written «x»; of category 71 with the first bool.
    EXPECT_TRUE(NoyauEstLexie696AvecDeterminantNumeral(noeud(511, 0, "x"), false, false, false, false));
    EXPECT_TRUE(NoyauEstLexie696AvecDeterminantNumeral(noeud(511, 1), true, false, false, false));
    // Lexemes 961 and 307 with their bools.
    auto avec = [&](int lexie) {
        return Reel(N({.lexie = 696, .debut = 1, .categorieArbre = 511}), N({.categorie = 53, .lexie = lexie}), 110);
    };
    EXPECT_TRUE(NoyauEstLexie696AvecDeterminantNumeral(avec(961), false, false, true, false));
    // The fourth bool belongs to lexeme 307 and the third to 961, so setting the wrong one does
    // not help. The pairs keep a swap of the two arguments from going unnoticed.
    EXPECT_FALSE(NoyauEstLexie696AvecDeterminantNumeral(avec(961), false, false, false, true));
    EXPECT_TRUE(NoyauEstLexie696AvecDeterminantNumeral(avec(307), false, false, false, true));
    EXPECT_FALSE(NoyauEstLexie696AvecDeterminantNumeral(avec(307), false, false, false, false));
    // Without a determiner, or with a child of another function.
    EXPECT_FALSE(
        NoyauEstLexie696AvecDeterminantNumeral(N({.lexie = 696, .categorieArbre = 511}), true, true, true, true));
    // The determiner is again «x», which is enough by itself with the bools clear. The refusal
    // therefore comes from the extra right child 137.
    EXPECT_FALSE(NoyauEstLexie696AvecDeterminantNumeral(
        Reel(Reel(N({.lexie = 696, .debut = 1, .categorieArbre = 511}), N({.categorie = 71, .forme = "x"}), 110),
             F(51, 2), 137),
        false, false, false, false));
    EXPECT_FALSE(NoyauEstLexie696AvecDeterminantNumeral(nullptr, true, true, true, true));
}

TEST_F(LexiesConnuesEntourage, Lexeme1142IsAcceptedWithoutItsDeterminer)
{
    SArbre* seul = N({.lexie = 1142, .categorieArbre = 45});
    // Lexeme 1142 passes with no determiner and with tree category 45, both of which refuse lexeme
    // 696. It depends on the first bool alone: the other three together do not replace it.
    EXPECT_TRUE(NoyauEstLexie696AvecDeterminantNumeral(seul, true, false, false, false));
    EXPECT_FALSE(NoyauEstLexie696AvecDeterminantNumeral(seul, false, true, true, true));
}

TEST_F(LexiesConnuesEntourage, Lexeme447DeterminedByTrait1066)
{
    // The trait defaults to 1066, so most cases only state the number of the determiner; the case
    // for trait 1064 replaces the list.
    auto noeud = [&](uint16_t nombre, std::vector<TraitLexie> traits = {T(1066)}) {
        return Reel(N({.lexie = 447, .debut = 1}), Determinant(std::move(traits), nombre), 110);
    };
    // Code 0: any number.
    for (uint16_t nombre : {0, 1, 2, 3}) EXPECT_TRUE(NoyauEstLexie447DetermineTrait1066(noeud(nombre), 0)) << nombre;
    EXPECT_TRUE(NoyauEstLexie447DetermineTrait1066(noeud(2), 2));
    EXPECT_FALSE(NoyauEstLexie447DetermineTrait1066(noeud(3), 2));
    // Code 0 lifts the condition on number but not the one on the trait: a determiner of 1064 is
    // still refused.
    EXPECT_FALSE(NoyauEstLexie447DetermineTrait1066(noeud(2, {T(1064)}), 0));
    EXPECT_FALSE(NoyauEstLexie447DetermineTrait1066(N({.lexie = 447}), 0));
    EXPECT_FALSE(NoyauEstLexie447DetermineTrait1066(Reel(noeud(2), F(51, 2), 137), 0));  // another function
    EXPECT_FALSE(
        NoyauEstLexie447DetermineTrait1066(Reel(N({.lexie = 448, .debut = 1}), Determinant({T(1066)}), 110), 0));
}

TEST_F(LexiesConnuesEntourage, Lexeme696DeterminedAlone)
{
    auto noeud = [&](uint16_t nombre) {
        return Reel(N({.lexie = 696, .debut = 1}), Determinant({T(1066)}, nombre), 110);
    };
    EXPECT_TRUE(NoyauEstLexie696DetermineSeulement(noeud(2)));
    // There is no code argument here, and number 1 is refused where 2 passes, although the
    // determiner has trait 1066 in both cases.
    EXPECT_FALSE(NoyauEstLexie696DetermineSeulement(noeud(1)));
    EXPECT_FALSE(NoyauEstLexie696DetermineSeulement(N({.lexie = 696})));
    // The inner node is the one accepted above; one more child, of function 137, is enough to
    // refuse it.
    EXPECT_FALSE(NoyauEstLexie696DetermineSeulement(Reel(noeud(2), F(51, 2), 137)));
}

TEST_F(LexiesConnuesEntourage, ComplementsOfLexeme803AndOfTheQualifier138)
{
    // Function and category vary separately because they are accepted as pairs: 248 with 481, and
    // 87 with 424. The two crossed cases show that a valid function with the other pair's category
    // fails.
    auto n803 = [&](uint16_t fonction, uint16_t categorie) {
        return Reel(N({.lexie = 803, .debut = 0, .categorieArbre = 391}), N({.debut = 1, .categorieArbre = categorie}),
                    fonction);
    };
    EXPECT_TRUE(EstNoeud391Lexie803AvecComplement481Ou424(n803(248, 481)));
    EXPECT_TRUE(EstNoeud391Lexie803AvecComplement481Ou424(n803(87, 424)));
    EXPECT_FALSE(EstNoeud391Lexie803AvecComplement481Ou424(n803(248, 424)));
    EXPECT_FALSE(EstNoeud391Lexie803AvecComplement481Ou424(n803(87, 481)));
    // The qualifier 138 with its own modifiers.
    auto qualifie = [&](SArbre* q) { return Reel(F(45, 2), q, 138); };
    // Lexeme 946 as qualifier is not refused outright: with a modifier 597 in function 23 it
    // passes, while with a plain modifier in function 30 it does not. Lexeme 945 takes that same
    // function 30 without trouble.
    EXPECT_TRUE(AComplement138SansLexie946(qualifie(Reel(N({.lexie = 946, .debut = 1}), N({.lexie = 597}), 23))));
    EXPECT_TRUE(AComplement138SansLexie946(qualifie(Reel(N({.lexie = 945, .debut = 1}), F(35, 0), 30))));
    EXPECT_FALSE(AComplement138SansLexie946(qualifie(Reel(N({.lexie = 946, .debut = 1}), F(35, 0), 30))));
    // This qualifier is not of lexeme 946 and is refused all the same, because it has no modifier
    // of its own. Having a complement 138 is not enough.
    EXPECT_FALSE(AComplement138SansLexie946(qualifie(F(35, 1))));
    EXPECT_FALSE(AComplement138SansLexie946(F(45)));
}

TEST_F(LexiesConnuesEntourage, Lexeme1043WithASingularSubjectOfLexeme200)
{
    auto noeud = [&](uint16_t genre, uint16_t nombre) {
        return Reel(N({.categorie = 151, .lexie = 1043, .debut = 1}),
                    N({.categorie = 108, .lexie = 200, .debut = 0, .genre = genre, .nombre = nombre}), 270);
    };
    EXPECT_TRUE(EstLexie1043AvecSujetLexie200Singulier(noeud(1, 1)));
    // Gender and number are each changed once from the accepted pair (1, 1): gender 3 refuses with
    // the number still singular, and number 2 refuses with the gender unchanged.
    EXPECT_FALSE(EstLexie1043AvecSujetLexie200Singulier(noeud(3, 1)));
    EXPECT_FALSE(EstLexie1043AvecSujetLexie200Singulier(noeud(1, 2)));
    // An object (74) on either side is admitted, but on the left only of
    // lexeme 170; a child of another function refuses.
    EXPECT_TRUE(EstLexie1043AvecSujetLexie200Singulier(Reel(noeud(1, 1), F(45, 2), 74)));
    auto avecObjetGauche = [&](int lexie) {
        // Three tokens in a row: subject at 0, object at 1, verb at 2. The object is attached
        // first since it touches the verb, so the span grows outwards without a gap.
        SArbre* verbe = Reel(N({.categorie = 151, .lexie = 1043, .debut = 2}),
                             N({.categorie = 108, .lexie = lexie, .debut = 1}), 74);
        return Reel(verbe, N({.categorie = 108, .lexie = 200, .debut = 0, .genre = 1, .nombre = 1}), 270);
    };
    EXPECT_TRUE(EstLexie1043AvecSujetLexie200Singulier(avecObjetGauche(170)));
    EXPECT_FALSE(EstLexie1043AvecSujetLexie200Singulier(avecObjetGauche(171)));
    // Starts from the accepted subject and verb, so the child 137 on the right is the sole cause
    // of the refusal.
    EXPECT_FALSE(EstLexie1043AvecSujetLexie200Singulier(Reel(noeud(1, 1), F(51, 2), 137)));
}

TEST_F(LexiesConnuesEntourage, Lexeme185WithItsSubjectOrInTheInfinitive)
{
    // The infinitive alone passes without a subject.
    SArbre* infinitif = N({.categorie = 151, .lexie = 185, .debut = 0, .modes = 16});
    // An ordinary noun after the verb. It has no relative category 469, so the cases that use it
    // test the verb and its subject without the extra conditions on a relative node.
    SArbre* autre = F(45, 2);
    EXPECT_TRUE(EstVerbeLexie185InfinitifOuSujet122(infinitif, autre));
    // A finite form needs a subject whose head word is of category 122.
    auto fini = [&](uint16_t sujet) {
        // Mode 1 stands for a finite form here and 16 for the infinitive. The subject's category
        // is the parameter: 122 is accepted and 45 refused.
        return Reel(N({.categorie = 151, .lexie = 185, .debut = 1, .modes = 1}), F(sujet, 0), 270);
    };
    EXPECT_TRUE(EstVerbeLexie185InfinitifOuSujet122(fini(122), autre));
    EXPECT_FALSE(EstVerbeLexie185InfinitifOuSujet122(fini(45), autre));
    // A personal pronoun on the left refuses.
    EXPECT_FALSE(EstVerbeLexie185InfinitifOuSujet122(
        Reel(N({.categorie = 151, .lexie = 185, .debut = 1, .modes = 16}), F(108, 0), 74), autre));
    // An infinitive without children, like the accepted one, but of lexeme 186: the mode does not
    // make up for another lexeme.
    EXPECT_FALSE(EstVerbeLexie185InfinitifOuSujet122(N({.categorie = 151, .lexie = 186, .modes = 16}), autre));
    // Before a relative node (469) with a left child 187 and no child 24:
    // a child of function 245 decides.
    SArbre* relatif = N({.categorie = 45, .debut = 3, .categorieArbre = 469});
    // The verb at token 1 with its child 187 at token 0. Before the relative node it is refused
    // although it is an infinitive; adding a child 245 at token 2 turns the answer to true.
    SArbre* avec187 = Reel(N({.categorie = 151, .lexie = 185, .debut = 1, .modes = 16}), F(20, 0), 187);
    EXPECT_FALSE(EstVerbeLexie185InfinitifOuSujet122(avec187, relatif));
    EXPECT_TRUE(EstVerbeLexie185InfinitifOuSujet122(Reel(avec187, F(35, 2), 245), relatif));
    // Without a right child 11, before a node of class 633 or a pronoun.
    EXPECT_TRUE(EstVerbeLexie185SansFilsDroit11(infinitif, N({.categorie = 109, .debut = 1})));
    // The child 11 takes token 1, so the pronoun moves from 1 to 2 to stay directly after the
    // verb. The refusal thus comes from the child and not from a gap.
    EXPECT_FALSE(EstVerbeLexie185SansFilsDroit11(Reel(infinitif, F(35, 1), 11), N({.categorie = 109, .debut = 2})));
}

TEST_F(LexiesConnuesEntourage, TwoInfinitivesOfLexeme185)
{
    SArbre* premier = N({.categorie = 151, .lexie = 185, .debut = 0, .modes = 16});
    auto second = [&](int lexie24) {
        // The second verb stands at token 3 with its child 24 at 2 and its child 187 at 1. Its
        // span then starts at token 1, right after the first infinitive at token 0.
        SArbre* n = N({.categorie = 151, .lexie = 185, .debut = 3, .modes = 16});
        return Reel(Reel(n, N({.categorie = 35, .lexie = lexie24, .debut = 2}), 24), F(20, 1), 187);
    };
    EXPECT_TRUE(EstLexie185InfinitifAvecInfinitifLexie185(premier, second(269)));
    // Only the lexeme of the child 24 changes, from 269 to 270, so the second verb's shape is not
    // sufficient without that word.
    EXPECT_FALSE(EstLexie185InfinitifAvecInfinitifLexie185(premier, second(270)));
    EXPECT_FALSE(
        EstLexie185InfinitifAvecInfinitifLexie185(N({.categorie = 151, .lexie = 185, .modes = 1}), second(269)));
}

TEST_F(LexiesConnuesEntourage, ComplementOfFunction19BeforeOrAfter)
{
    // C (function 19) before the node, of lexeme 874, whose modifier 148
    // ends where it begins.
    SArbre* c = Reel(N({.categorie = 35, .lexie = 874, .debut = 1}), F(35, 0), 148);
    EXPECT_TRUE(EstComplement19Lexie874Ou813Avant(Reel(F(45, 2), c, 19)));
    // Rebuilt exactly like the accepted complement, modifier 148 included, so that lexeme 875 in
    // place of 874 is the one difference.
    SArbre* c875 = Reel(N({.categorie = 35, .lexie = 875, .debut = 1}), F(35, 0), 148);
    EXPECT_FALSE(EstComplement19Lexie874Ou813Avant(Reel(F(45, 2), c875, 19)));
    // After a node of category 501, C of category 35.
    SArbre* apres = Reel(N({.categorie = 35, .debut = 2}), F(35, 1), 148);
    // Here the complement follows: node at token 0, modifier 148 at 1, complement at 2. No lexeme
    // is given to the complement, so after a node of category 501 its category 35 is enough; under
    // category 45 the same complement is refused.
    EXPECT_TRUE(EstComplement19Lexie874Ou813Avant(Reel(N({.debut = 0, .categorieArbre = 501}), apres, 19)));
    SArbre* apres2 = Reel(N({.categorie = 35, .debut = 2}), F(35, 1), 148);
    EXPECT_FALSE(EstComplement19Lexie874Ou813Avant(Reel(N({.debut = 0, .categorieArbre = 45}), apres2, 19)));
    // Without the modifier 148.
    EXPECT_FALSE(EstComplement19Lexie874Ou813Avant(Reel(F(45, 2), N({.categorie = 35, .lexie = 874, .debut = 1}), 19)));
}

TEST_F(LexiesConnuesEntourage, PastParticipleOfLexeme607WithItsComplements)
{
    // Placed at token 0 so that complements fit on the right. The bare participle is accepted,
    // which means that complements are optional but restricted when present.
    auto participe = [&]() { return N({.categorie = 208, .lexie = 607, .debut = 0}); };
    EXPECT_TRUE(EstParticipePasse208Lexie607AvecComplements(participe()));
    // A complement 55 of category 407 needs a sense of semantic trait 1511.
    auto avec55 = [&](std::vector<SememeLexie> sens, uint16_t categorie) {
        return Reel(participe(), N({.sens = std::move(sens), .debut = 1, .categorieArbre = categorie}), 55);
    };
    EXPECT_TRUE(EstParticipePasse208Lexie607AvecComplements(avec55({S(0, 1511)}, 407)));
    // The two conditions on a complement 55 are taken away in turn: first the sense of trait 1511,
    // then the category 407. Either loss refuses.
    EXPECT_FALSE(EstParticipePasse208Lexie607AvecComplements(avec55({}, 407)));
    EXPECT_FALSE(EstParticipePasse208Lexie607AvecComplements(avec55({S(0, 1511)}, 391)));
    // A complement 78 must be of category 424; a left child refuses.
    EXPECT_TRUE(
        EstParticipePasse208Lexie607AvecComplements(Reel(participe(), N({.debut = 1, .categorieArbre = 424}), 78)));
    EXPECT_FALSE(
        EstParticipePasse208Lexie607AvecComplements(Reel(participe(), N({.debut = 1, .categorieArbre = 425}), 78)));
    // The participle moves to token 1 to make room for a left child, which no accepted case has.
    // The last case fails on the right instead, with a function 74 that is neither 55 nor 78.
    EXPECT_FALSE(EstParticipePasse208Lexie607AvecComplements(
        Reel(N({.categorie = 208, .lexie = 607, .debut = 1}), F(35, 0), 23)));
    EXPECT_FALSE(EstParticipePasse208Lexie607AvecComplements(Reel(participe(), F(45, 1), 74)));
}

TEST_F(LexiesConnuesEntourage, NegatedOrQualifiedComplementBeforeTheVerb)
{
    // Verb and other node form one run of tokens: child 187 at 0, verb at 1, lexeme 277 at 2, head
    // of the other node at 3. Both halves are needed, as the cases without the child 18 and
    // without the child 187 show.
    SArbre* verbe = Reel(N({.categorie = 151, .debut = 1}), F(20, 0), 187);
    SArbre* autre = Reel(N({.categorie = 51, .debut = 3}), N({.categorie = 35, .lexie = 277, .debut = 2}), 18);
    EXPECT_TRUE(EstComplement18Lexie277OuAdjectifNieSansComplement(verbe, autre));
    EXPECT_FALSE(EstComplement18Lexie277OuAdjectifNieSansComplement(verbe, F(51, 3)));
    EXPECT_FALSE(EstComplement18Lexie277OuAdjectifNieSansComplement(F(151, 1), autre));
    // Built like verbe but as a separate node, so that the mark 0x80 does not spill over to the
    // accepted case. The mark alone refuses it.
    SArbre* marque = Reel(N({.categorie = 151, .debut = 1}), F(20, 0), 187);
    marque->MetsMarques(0x80);
    EXPECT_FALSE(EstComplement18Lexie277OuAdjectifNieSansComplement(marque, autre));
}

TEST_F(LexiesConnuesEntourage, Lexeme960AfterItsDeterminer)
{
    SArbre* n = Reel(N({.lexie = 960, .debut = 1}), Determinant({T(1066)}), 110);
    EXPECT_TRUE(EstLexie960DetermineTrait1066Sans(n));
    // Same positions and same lexeme 960, with the determiner's trait 1064 in place of 1066. This
    // predicate does not treat the two traits as equivalent.
    EXPECT_FALSE(EstLexie960DetermineTrait1066Sans(Reel(N({.lexie = 960, .debut = 1}), Determinant({T(1064)}), 110)));
    // A determiner that does not end where the head word begins.
    EXPECT_FALSE(EstLexie960DetermineTrait1066Sans(
        Reel(Reel(N({.lexie = 960, .debut = 2}), F(51, 1), 138), Determinant({T(1066)}), 110)));
}

TEST_F(LexiesConnuesEntourage, OtherNodeAfterANumberWordOrBeforeTheSentenceEnd)
{
    // Node 1664 or lexeme 591/434 without children, before a number that
    // is not introduced by lexeme 166: false.
    EXPECT_FALSE(EstNom1664OuLexie591_434AvantCardinal8Ou15(N({.lexie = 591}), F(71, 1)));
    EXPECT_FALSE(EstNom1664OuLexie591_434AvantCardinal8Ou15(nullptr, F(71, 1)));
    // The modifiers 138, 40 and 193, the first 138 of lexeme 515.
    EXPECT_TRUE(ComplementsParmi138_40_193AvecLexie515(F(45)));
    EXPECT_TRUE(ComplementsParmi138_40_193AvecLexie515(Reel(F(45, 1), N({.categorie = 35, .lexie = 515}), 138)));
    // The lexeme matters for the first 138 but not for a 40: the plain F(35, 1) passes in function
    // 40, while in function 41, which is not among the three, it is refused.
    EXPECT_FALSE(ComplementsParmi138_40_193AvecLexie515(Reel(F(45, 1), N({.categorie = 35, .lexie = 516}), 138)));
    EXPECT_TRUE(ComplementsParmi138_40_193AvecLexie515(Reel(F(45, 0), F(35, 1), 40)));
    EXPECT_FALSE(ComplementsParmi138_40_193AvecLexie515(Reel(F(45, 0), F(35, 1), 41)));
}

TEST_F(LexiesConnuesEntourage, DeterminerReadingsBeforeClass636Or405)
{
    SArbre* n349 = N({.categorie = 45, .lexie = 349});
    SArbre* autre405 = N({.debut = 1, .categorieArbre = 405});
    // Both sides must fit: the word of lexeme 349 and the neighbour of tree category 405. The
    // cases that follow spoil one side at a time, then leave the neighbour out.
    EXPECT_TRUE(EstLectureDeterminantAvantClasse636Ou405(n349, autre405));
    EXPECT_FALSE(EstLectureDeterminantAvantClasse636Ou405(n349, N({.debut = 1, .categorieArbre = 404})));
    EXPECT_FALSE(EstLectureDeterminantAvantClasse636Ou405(F(45), autre405));
    EXPECT_FALSE(EstLectureDeterminantAvantClasse636Ou405(n349, nullptr));
}

TEST_F(LexiesConnuesEntourage, NounDeterminedByANumberOrAnOrdinal)
{
    // The determiner's category stays 69 and only its value varies, so 3 against 1 shows that the
    // value decides whether it counts as a number.
    auto determine = [&](int64_t valeur) {
        return Reel(F(45, 1), N({.categorie = 69, .debut = 0, .valeur = valeur}), 110);
    };
    EXPECT_TRUE(EstNomDetermineOuNumeral(determine(3)));
    EXPECT_FALSE(EstNomDetermineOuNumeral(determine(1)));  // «un» is no number here
    EXPECT_TRUE(EstNomDetermineOuNumeral(Reel(F(45, 1), N({.categorie = 53, .lexie = 510, .debut = 0}), 110)));
    // A child of function 197 is enough without any lexeme or value. The next case has no child at
    // all and passes because the head itself is of category 71.
    EXPECT_TRUE(EstNomDetermineOuNumeral(Reel(F(45, 1), F(35, 0), 197)));
    EXPECT_TRUE(EstNomDetermineOuNumeral(N({.categorie = 71})));
    // A qualifier 138 that is an ordinal or of lexeme 150 or 452.
    EXPECT_TRUE(EstNomDetermineOuNumeral(Reel(F(45, 1), N({.categorie = 73, .debut = 0}), 138)));
    EXPECT_TRUE(EstNomDetermineOuNumeral(Reel(F(45, 1), N({.categorie = 51, .lexie = 452, .debut = 0}), 138)));
    // Next to the accepted 452, with the same category 51 and function 138: an ordinary adjective
    // in that place does not make the noun numbered.
    EXPECT_FALSE(EstNomDetermineOuNumeral(Reel(F(45, 1), N({.categorie = 51, .lexie = 453, .debut = 0}), 138)));
    EXPECT_FALSE(EstNomDetermineOuNumeral(F(45)));
}

TEST_F(LexiesConnuesEntourage, Complement82OfLexeme217NotRepeatedOnTheOther)
{
    auto noeud = [&](uint16_t categorie, int lexie = 882) {
        return Reel(F(45, 0), N({.categorie = 133, .lexie = lexie, .debut = 1, .categorieArbre = categorie}), 82);
    };
    EXPECT_TRUE(AComplement82Lexie217SansAutre(noeud(391), F(151, 3), false));
    // The flag narrows the choice: 882 under category 391 passes without it and fails with it,
    // while 1167 under category 407 passes with it set.
    EXPECT_FALSE(AComplement82Lexie217SansAutre(noeud(391), F(151, 3), true));
    EXPECT_TRUE(AComplement82Lexie217SansAutre(noeud(407, 1167), F(151, 3), true));
    EXPECT_FALSE(AComplement82Lexie217SansAutre(noeud(391, 883), F(151, 3), false));
    // The other node has such a left child.
    SArbre* autre = Reel(F(151, 4), N({.categorie = 133, .lexie = 882, .debut = 3}), 74);
    // The first node and the clear flag are those of the first accepted case. What changes is the
    // other node, whose left child at token 3 is also of lexeme 882.
    EXPECT_FALSE(AComplement82Lexie217SansAutre(noeud(391), autre, false));
}

TEST_F(LexiesConnuesEntourage, Lexeme690AtTheRightEdgeBeforeLexeme1055)
{
    // The head is at token 0 and lexeme 690 at token 1, so the right edge of the node is the
    // child's word and not the head's. A node whose head is itself 690 is refused further down.
    SArbre* n = Reel(F(45, 0), N({.categorie = 35, .lexie = 690, .debut = 1}), 138);
    EXPECT_TRUE(EstBordDroitLexie690ApresLexie1055(n, N({.lexie = 1055, .debut = 2})));
    EXPECT_FALSE(EstBordDroitLexie690ApresLexie1055(n, N({.lexie = 1056, .debut = 2})));
    EXPECT_FALSE(
        EstBordDroitLexie690ApresLexie1055(N({.categorie = 35, .lexie = 690}), N({.lexie = 1055, .debut = 2})));
    // The child at token 2 keeps this node directly after n, whose span ends with token 1.
    // Adjacency still holds, so it is the child that refuses.
    SArbre* avecFils = Reel(N({.lexie = 1055, .debut = 3}), F(35, 2), 138);
    EXPECT_FALSE(EstBordDroitLexie690ApresLexie1055(n, avecFils));
}

TEST_F(LexiesConnuesEntourage, CardinalIntroducedByLexeme555_284Or263)
{
    auto introduit = [&](int lexie) {
        return Reel(N({.categorie = 71, .debut = 1, .valeur = 3}), N({.categorie = 6, .lexie = lexie}), 227);
    };
    for (int lexie : {555, 284, 263}) EXPECT_TRUE(EstCardinalAvecIntroducteur555_284_263(introduit(lexie))) << lexie;
    EXPECT_FALSE(EstCardinalAvecIntroducteur555_284_263(introduit(556)));
    // The cardinal without its introducer fails, and so does a head of category 45 with a valid
    // introducer 555: number and introducer are required together.
    EXPECT_FALSE(EstCardinalAvecIntroducteur555_284_263(N({.categorie = 71, .valeur = 3})));
    EXPECT_FALSE(EstCardinalAvecIntroducteur555_284_263(
        Reel(N({.categorie = 45, .debut = 1}), N({.categorie = 6, .lexie = 555}), 227)));
    // A node that passes in the loop above is marked afterwards, so the mark 0x800000 overrides an
    // otherwise full match.
    SArbre* marque = introduit(555);
    marque->MetsMarques(0x800000);
    EXPECT_FALSE(EstCardinalAvecIntroducteur555_284_263(marque));
}

TEST_F(LexiesConnuesEntourage, NounOfSemanticTrait1664BeforeEightOrFifteen)
{
    // «8» or «15» introduced by lexeme 166 (function 223).
    auto nombre = [&](int64_t valeur) {
        // The number takes token 2 and its introducer token 1, so the group starts right after a
        // noun at token 0.
        return Reel(N({.categorie = 71, .debut = 2, .valeur = valeur}), N({.categorie = 157, .lexie = 166, .debut = 1}),
                    223);
    };
    SArbre* nom = N({.sens = {S(0, 1664)}, .debut = 0, .categorieArbre = 45});
    EXPECT_TRUE(EstNom1664OuLexie591_434AvantCardinal8Ou15(nom, nombre(8)));
    // Tree category 391 does not hinder lexeme 434, whereas the semantic trait 1664 is refused
    // under that category in the last case. The lexeme and the trait are thus two routes with
    // different conditions.
    EXPECT_TRUE(EstNom1664OuLexie591_434AvantCardinal8Ou15(N({.lexie = 434, .categorieArbre = 391}), nombre(15)));
    EXPECT_FALSE(EstNom1664OuLexie591_434AvantCardinal8Ou15(nom, nombre(9)));
    // The semantic trait only on a node of category 45.
    EXPECT_FALSE(
        EstNom1664OuLexie591_434AvantCardinal8Ou15(N({.sens = {S(0, 1664)}, .categorieArbre = 391}), nombre(8)));
}

TEST_F(LexiesConnuesEntourage, Introducer166BeforeANounOfRole)
{
    // A noun of semantic trait 1667 after «que» (223, lexeme 166).
    auto noeud = [&](int lexie, std::vector<SememeLexie> sens) {
        // Varies the two requirements separately: the introducer's lexeme and the senses of the
        // noun it introduces. The cases show that neither is enough without the other.
        return Reel(N({.sens = std::move(sens), .debut = 1}), N({.categorie = 157, .lexie = lexie, .debut = 0}), 223);
    };
    EXPECT_TRUE(EstComplement223Lexie166AvecNom(noeud(166, {S(0, 1667)})));
    EXPECT_FALSE(EstComplement223Lexie166AvecNom(noeud(167, {S(0, 1667)})));
    EXPECT_FALSE(EstComplement223Lexie166AvecNom(noeud(166, {})));
    EXPECT_FALSE(EstComplement223Lexie166AvecNom(Reel(noeud(166, {S(0, 1667)}), F(51, 2), 137)));  // right child
}

}  // namespace
