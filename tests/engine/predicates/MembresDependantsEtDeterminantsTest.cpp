// The tests on the dependants of a node on fixture nodes: the determiner's
// traits, number and place, the complements of given functions, the child
// list and the chains of cases on the head word's traits.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

// Shared base of the tests below. Trees are built by hand from the helpers of TetesEssai: N makes
// a node from a description of its head word, F a plain one from a category and a token, and Avec
// hangs a child under a function. Avec puts the child on the left unless a last argument of 2
// sends it to the right. Token positions matter, because several predicates ask whether two words
// touch. Nodes come from the arena `tas`, so no test deletes one.
class DependantsEtDeterminants : public TetesEssai {
protected:
    // A determiner of category 53 with the traits given, of that number.
    SArbre* Det(std::vector<TraitLexie> traits, uint16_t nombre = 1, int lexie = 0, int debut = 0, uint16_t genre = 0)
    {
        // The number is a mask: 1 is singular, 2 plural, 3 either, 0 nothing known. With the
        // defaults the determiner is singular and stands at token 0, which makes it adjacent to a
        // head placed at token 1. A test whose head stands further right passes `debut` itself.
        return N({.categorie = 53,
                  .lexie = lexie,
                  .traits = std::move(traits),
                  .debut = debut,
                  .genre = genre,
                  .nombre = nombre});
    }
    // A determiner of trait 1072 whose trait 442 has the lexicon's value
    // given (2704 for 1, one bit per value up to 2709 for 32).
    SArbre* Det442(int32_t valeur, uint8_t nombre)
    {
        // This word is initialised directly instead of through N. It carries two traits, 1072 and
        // 442, and the second one holds a value. The values run in powers of two from 2704: 2705
        // stands for 2, 2707 for 8 and 2709 for 32. The number mask is passed apart from them, so
        // a test can set a value and a number that point different ways.
        auto* m = new (&tas) Mot_AvecMorpho();
        m->InitialiseAvecMorpho(0, 1, "des", "des", 3, 0, &Lexie(53, {T(1072), T(442, valeur)}), 3, nombre);
        return new (&tas) SArbre(m, &tas);
    }
    // A noun at token 1 with the determiner given as its left child.
    SArbre* Determine(SArbre* det, tetes_essai::Tete tete = {.debut = 1}) { return Avec(N(tete), det, 110); }
    // The coordinating word has category 167 and takes the token where `a` ends, so `b` has to
    // start one token later for the three to follow one another. With `a` at token 0 the
    // coordinator stands at 1 and `b` belongs at 2; with `a` at 1, `b` belongs at 3.
    Coordonnant* Coordination(SArbre* a, SArbre* b)
    {
        return noeuds_essai::Coordination(tas, a, F(167, a->DonneFin()), b);
    }
};

// Four predicates share the signature bool(SArbre*), so one table can hold a pointer to the
// predicate beside the node and the expected answer. Adding a case means adding a row, provided
// that the predicate takes nothing but the node.
TEST_F(DependantsEtDeterminants, TheDeterminersTraitsAndNumber)
{
    struct Cas {
        const char* quoi;
        bool (*membre)(SArbre*);
        SArbre* noeud;
        bool attendu;
    };
    // Rows come in near pairs that differ in one thing. The determiner at token 1 attached on the
    // right fails with the same trait 1064 that passes on the left. Mask 3 is refused for 1068, so
    // "may be plural" is not enough there. For 1072 the value decides instead of the number: a
    // singular determiner passes with value 32 and fails with value 8. A plural one without any of
    // the traits fails too.
    const Cas cas[] = {
        {"1064", &DeterminantATrait1064Ou1080OuNombre71, Determine(Det({T(1064)})), true},
        {"1080", &DeterminantATrait1064Ou1080OuNombre71, Determine(Det({T(1080)})), true},
        {"a number", &DeterminantATrait1064Ou1080OuNombre71, Determine(F(71)), true},
        {"another determiner", &DeterminantATrait1064Ou1080OuNombre71, Determine(Det({T(1066)})), false},
        {"on the right", &DeterminantATrait1064Ou1080OuNombre71, Avec(F(), Det({T(1064)}, 1, 0, 1), 110, 2), false},
        {"1066 plural", &DeterminantPlurielOuValeur32, Determine(Det({T(1066)}, 2)), true},
        {"1068 of mask 3", &DeterminantPlurielOuValeur32, Determine(Det({T(1068)}, 3)), false},
        {"1072 of value 32", &DeterminantPlurielOuValeur32, Determine(Det442(2709, 1)), true},
        {"1072 of value 8", &DeterminantPlurielOuValeur32, Determine(Det442(2707, 1)), false},
        {"plural without the traits", &DeterminantPlurielOuValeur32, Determine(Det({}, 2)), false},
        {"338, singular 1066", &NoyauEstLexie338AvecDeterminant1066Singulier,
         Determine(Det({T(1066)}), {.lexie = 338, .debut = 1}), true},
        {"338, plural 1066", &NoyauEstLexie338AvecDeterminant1066Singulier,
         Determine(Det({T(1066)}, 2), {.lexie = 338, .debut = 1}), false},
        {"1336 with a number", &NoyauATrait1336OuLexie974Ou975AvecDeterminantArbre71,
         Determine(F(71), {.traits = {T(1336)}, .debut = 1}), true},
        {"974 with a determiner", &NoyauATrait1336OuLexie974Ou975AvecDeterminantArbre71,
         Determine(Det({}), {.lexie = 974, .debut = 1}), false},
        {"no node", &DeterminantPlurielOuValeur32, nullptr, false},
    };
    for (const Cas& c : cas) {
        // The trace adds the row's label to a failure message. Since EXPECT does not stop the
        // test, one run reports each failing row by name.
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(c.membre(c.noeud), c.attendu);
    }
}

// The two predicates are asked about the same node because they are not opposites: both can be
// true, and both can be false. A change that derives one by negating the other would break the
// rows with mask 3 and those with nothing known.
TEST_F(DependantsEtDeterminants, SingularOrPluralByTheDeterminer)
{
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool singulier, pluriel;
    };
    // The node's own mask answers first in the plain rows: 1 gives singular, 2 plural. With mask 0
    // the determiner is consulted, and its mask 3 makes both answers true. A determiner with mask
    // 0 but value 32 also gives both. With mask 0 and no determiner both are false. Two singular
    // nouns in a coordination count as plural and no longer as singular.
    const Cas cas[] = {
        {"no node", nullptr, false, false},
        {"a singular node", N({.nombre = 1}), true, false},
        {"a plural node", N({.nombre = 2}), false, true},
        {"a node of mask 0 with a determiner of mask 3", Determine(Det({}, 3)), true, true},
        {"a determiner of value 32", Determine(Det442(2709, 0)), true, true},
        {"a node of mask 0 without determiner", N({}), false, false},
        {"a coordination", Coordination(N({.nombre = 1}), N({.debut = 2, .nombre = 1})), false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(PeutEtreSingulierSelonDeterminant(c.noeud), c.singulier);
        EXPECT_EQ(PeutEtrePlurielSelonDeterminant(c.noeud), c.pluriel);
    }
}

// Adjacency is the theme here: the determiner must end where the head begins, or a child of
// function 224 must come right before the determiner.
TEST_F(DependantsEtDeterminants, TheDeterminerRightBeforeTheHead)
{
    auto det1064 = [&](uint16_t nombre, int debut) {
        return N({.categorie = 53, .traits = {T(1064)}, .debut = debut, .nombre = nombre});
    };
    // The determiner covers token 0, so a head at 1 touches it and a head at 2 leaves a gap. The
    // next two lines keep the head at 1 and take away the singular number, then the determiner
    // itself.
    EXPECT_TRUE(NoyauEstLexie508AvecDeterminantContigu(Determine(det1064(1, 0), {.lexie = 508, .debut = 1})));
    EXPECT_FALSE(NoyauEstLexie508AvecDeterminantContigu(Determine(det1064(1, 0), {.lexie = 508, .debut = 2})));
    EXPECT_FALSE(NoyauEstLexie508AvecDeterminantContigu(Determine(det1064(2, 0), {.lexie = 508, .debut = 1})));
    EXPECT_FALSE(NoyauEstLexie508AvecDeterminantContigu(N({.lexie = 508, .debut = 1})));

    // Trait 1066 of the number given, mark 0, right after the function-224
    // child.
    auto det = [&](uint16_t nombre, uint8_t marques) {
        // The determiner stands at token 1 to leave token 0 for the child of function 224. In
        // `marquesMot` the value 1 sets bit 0, which is the mark numbered 0; passing 0 clears it.
        return N({.categorie = 53, .traits = {T(1066)}, .debut = 1, .nombre = nombre, .marquesMot = marques});
    };
    auto apres = [&](SArbre* d) { return Avec(d, F(5, 0), 224); };
    // The first call has what the predicate wants; the next three each remove one condition: the
    // number asked for, then the mark, then the child of 224. The last call checks that a null
    // node gives false instead of being dereferenced.
    EXPECT_TRUE(Trait1066EtNombreMarque0PrecedeDePreposition(apres(det(1, 1)), 1));
    EXPECT_FALSE(Trait1066EtNombreMarque0PrecedeDePreposition(apres(det(1, 1)), 2));
    EXPECT_FALSE(Trait1066EtNombreMarque0PrecedeDePreposition(apres(det(1, 0)), 1));
    EXPECT_FALSE(Trait1066EtNombreMarque0PrecedeDePreposition(det(1, 1), 1));
    EXPECT_FALSE(Trait1066EtNombreMarque0PrecedeDePreposition(nullptr, 1));

    // 407 or 237 with 234 or 277 (node category 331) under 232 under 197.
    auto tete = [&](int lexie, SArbre* d, int quantite) {
        // Three levels are needed: the quantity word hangs under a node of category 6 by function
        // 232, and that node hangs under the head by 197. The predicate therefore has to go down
        // two links before it can compare the lexeme with 234 or 277.
        SArbre* q = N({.categorie = 35, .lexie = quantite, .categorieArbre = 331});
        SArbre* complement = Avec(F(6, 1), q, 232);
        SArbre* n = Avec(N({.lexie = lexie, .debut = 3}), complement, 197);
        return Avec(n, d, 110);
    };
    // The two heads pass with different determiners. Lexeme 407 is paired with a plural one of
    // 1066 at token 2, right before the head at 3. Lexeme 237 is paired with a singular one that
    // bears mark 0 and has a child of 224 before it; without that child the same head is refused.
    // The last two lines change the quantity to 278 and the head to 408.
    EXPECT_TRUE(NoyauEstLexie407Ou237AvecComplement197Lexie234Ou277(tete(407, Det({T(1066)}, 2, 0, 2), 277)));
    EXPECT_TRUE(NoyauEstLexie407Ou237AvecComplement197Lexie234Ou277(tete(237, apres(det(1, 1)), 234)));
    EXPECT_FALSE(NoyauEstLexie407Ou237AvecComplement197Lexie234Ou277(tete(237, det(1, 1), 234)));
    EXPECT_FALSE(NoyauEstLexie407Ou237AvecComplement197Lexie234Ou277(tete(407, Det({T(1066)}, 2, 0, 2), 278)));
    EXPECT_FALSE(NoyauEstLexie407Ou237AvecComplement197Lexie234Ou277(tete(408, Det({T(1066)}, 2, 0, 2), 277)));
}

TEST_F(DependantsEtDeterminants, TheChildListAroundTheDeterminer)
{
    // A lambda and not a shared node, because Avec changes the node it is given. Reusing one node
    // would carry the children of one case into the next and alter the child list under test.
    auto n407 = [&] { return N({.debut = 2, .categorieArbre = 407}); };
    // The noun is at token 2, its determiner at 1 and the child of 227 at 0. This is the list that
    // is accepted: a determiner of 110 plus a child of 227.
    SArbre* avec227 = Avec(Avec(n407(), Det({T(1066)}, 2, 0, 1), 110), F(4, 0), 227);
    EXPECT_TRUE(EstArbre407AvecDeterminant1066DeNombre(avec227, 2));
    EXPECT_FALSE(EstArbre407AvecDeterminant1066DeNombre(avec227, 1));
    // The determiner is still right and plural, but a child of function 23 takes the place of the
    // one of 227. That one foreign child is enough to refuse the node.
    EXPECT_FALSE(EstArbre407AvecDeterminant1066DeNombre(Avec(Avec(n407(), Det({T(1066)}, 2, 0, 1), 110), F(), 23), 2));
    EXPECT_FALSE(EstArbre407AvecDeterminant1066DeNombre(n407(), 2));

    auto n469 = [&](uint16_t nombre) { return N({.lexie = 469, .debut = 1, .nombre = nombre}); };
    // Mask 3 passes and mask 2 fails, so the head only has to be able to be singular. This is
    // looser than the predicates above that refuse mask 3. The remaining lines show that the
    // determiner is required and that a right child of function 36 rules the node out.
    EXPECT_TRUE(NoyauEstLexie469Ou467SingulierAvecDeterminant1066(Avec(n469(3), Det({T(1066)}), 110)));
    EXPECT_FALSE(NoyauEstLexie469Ou467SingulierAvecDeterminant1066(Avec(n469(2), Det({T(1066)}), 110)));
    EXPECT_FALSE(NoyauEstLexie469Ou467SingulierAvecDeterminant1066(n469(1)));
    EXPECT_FALSE(
        NoyauEstLexie469Ou467SingulierAvecDeterminant1066(Avec(Avec(n469(1), F(45, 2), 36, 2), Det({T(1066)}), 110)));

    // 565: a masculine determiner, plural before a coordinated complement.
    auto n565 = [&](SArbre* complement, SArbre* d) {
        // The head sits at token 4 to leave room on its left: the determiner at 0, then a
        // complement from 1, which reaches 3 when it is a coordination of two nouns and their
        // coordinator.
        return Avec(Avec(N({.lexie = 565, .debut = 4}), complement, 197), d, 110);
    };
    auto det = [&](uint16_t nombre) { return Det({T(1068)}, nombre, 0, 0, 1); };
    SArbre* coordonne = Coordination(F(45, 1), F(45, 3));
    // Number and complement have to match. A simple complement goes with a singular determiner and
    // a coordinated one with a plural; the two crossed pairs are refused. The fifth line repeats
    // the first accepted case with gender 2 in place of 1, and the last drops both dependants.
    EXPECT_TRUE(NoyauEstLexie565AvecDeterminantEtComplement197(n565(F(45, 1), det(1))));
    EXPECT_FALSE(NoyauEstLexie565AvecDeterminantEtComplement197(n565(F(45, 1), det(2))));
    EXPECT_TRUE(NoyauEstLexie565AvecDeterminantEtComplement197(n565(coordonne, det(2))));
    EXPECT_FALSE(NoyauEstLexie565AvecDeterminantEtComplement197(n565(coordonne, det(1))));
    EXPECT_FALSE(NoyauEstLexie565AvecDeterminantEtComplement197(n565(F(45, 1), Det({T(1068)}, 1, 0, 0, 2))));
    EXPECT_FALSE(NoyauEstLexie565AvecDeterminantEtComplement197(N({.lexie = 565})));
}

TEST_F(DependantsEtDeterminants, ThePluralBareDeterminer)
{
    // With the bool: children of 110 and 227 only; the determiner plural,
    // bare, of trait 1064, else of mark 0 under a left child of 227.
    auto groupe = [&](SArbre* d, bool avec227) {
        // The noun is at token 2, the determiner at 1, and the optional child of 227 at 0, so the
        // word that may introduce the group comes before the determiner.
        SArbre* n = Avec(N({.debut = 2}), d, 110);
        return avec227 ? Avec(n, F(4, 0), 227) : n;
    };
    auto det = [&](std::vector<TraitLexie> traits, uint16_t nombre, uint8_t marques = 0) {
        return N({.categorie = 53, .traits = std::move(traits), .debut = 1, .nombre = nombre, .marquesMot = marques});
    };
    // Both values of the bool run over the same nodes, whose children stay within functions 110
    // and 227, so the flag must not change the answer here. Only the node with a complement of 85,
    // after the loop, makes it count.
    for (bool tous : {false, true}) {
        SCOPED_TRACE(tous);
        EXPECT_TRUE(DeterminantPlurielSimpleATrait1064OuMarque0(groupe(det({T(1064)}, 2), false), tous));
        // The plural must be exact: mask 3, which also allows the singular, is refused even with
        // trait 1064.
        EXPECT_FALSE(DeterminantPlurielSimpleATrait1064OuMarque0(groupe(det({T(1064)}, 3), false), tous));
        // Without trait 1064 the determiner needs two things together: mark 0 on its word and a
        // child of 227 beside it. The two lines that follow remove the child, then the mark, and
        // each removal alone is enough to refuse.
        EXPECT_TRUE(DeterminantPlurielSimpleATrait1064OuMarque0(groupe(det({}, 2, 1), true), tous));
        EXPECT_FALSE(DeterminantPlurielSimpleATrait1064OuMarque0(groupe(det({}, 2, 1), false), tous));
        EXPECT_FALSE(DeterminantPlurielSimpleATrait1064OuMarque0(groupe(det({}, 2, 0), true), tous));
        // A determiner with a child of its own (that widens it).
        EXPECT_FALSE(DeterminantPlurielSimpleATrait1064OuMarque0(
            groupe(det({T(1064)}, 2)->AttacheAvecFonction(F(35, 0), 18, &tas), false), tous));
        EXPECT_FALSE(DeterminantPlurielSimpleATrait1064OuMarque0(N({}), tous));
        EXPECT_FALSE(DeterminantPlurielSimpleATrait1064OuMarque0(nullptr, tous));
    }
    // A right complement of 85: only the left children count without the
    // bool.
    SArbre* avec85 = Avec(Avec(N({.debut = 2}), F(45, 3), 85, 2), det({T(1064)}, 2), 110);
    // The same node gives both answers. The noun at 2 has its determiner on the left and a
    // complement of 85 at token 3. With false the right complement is not looked at and the node
    // passes; with true it counts as a foreign child and the node fails.
    EXPECT_TRUE(DeterminantPlurielSimpleATrait1064OuMarque0(avec85, false));
    EXPECT_FALSE(DeterminantPlurielSimpleATrait1064OuMarque0(avec85, true));
}

// Numerals carry their amount in `valeur`, as category 71 for cardinals and 73 for ordinals. The
// predicates compare that amount and not the written form, which these nodes leave unset.
TEST_F(DependantsEtDeterminants, CardinalsAndOrdinalsBeforeTheHead)
{
    auto cardinal = [&](int64_t valeur) { return N({.categorie = 71, .debut = 1, .valeur = valeur}); };
    auto n726 = [&](SArbre* c, uint16_t nombreDet) {
        // The order is determiner at 0, cardinal at 1, head at 2. The cardinal hangs under
        // function 197, so a plain noun can be put in the same place to show that the function
        // alone is not enough.
        return Avec(Avec(N({.lexie = 726, .debut = 2}), c, 197), Det({T(1066)}, nombreDet), 110);
    };
    // Value 35 passes and 36 fails, so the number is compared exactly. Mask 3 on the determiner
    // fails as well, and so does a noun of category 45 in the place of the cardinal.
    EXPECT_TRUE(NoyauEstLexie726AvecDeterminantPlurielEtCardinal35(n726(cardinal(35), 2)));
    EXPECT_FALSE(NoyauEstLexie726AvecDeterminantPlurielEtCardinal35(n726(cardinal(36), 2)));
    EXPECT_FALSE(NoyauEstLexie726AvecDeterminantPlurielEtCardinal35(n726(cardinal(35), 3)));
    EXPECT_FALSE(NoyauEstLexie726AvecDeterminantPlurielEtCardinal35(n726(F(45, 1), 2)));

    auto n696 = [&](int64_t rang, bool complement) {
        // A right complement that widens the node.
        SArbre* n = N({.lexie = 696, .debut = 2});
        // AttacheAvecFonction returns the node to go on with, so `n` has to be reassigned before
        // the ordinal and the determiner are hung on it. Dropping the result would leave them on
        // the node as it was before the complement.
        if (complement) n = n->AttacheAvecFonction(F(45, 3), 85, &tas);
        Avec(n, N({.categorie = 73, .debut = 1, .valeur = rang}), 138);
        return Avec(n, Det({T(1064)}), 110);
    };
    // The bool limits the rank. With true, rank 2 passes and rank 3 fails; with false, rank 3
    // passes. The last line has an allowed rank but a right complement of 85, and that complement
    // is what refuses it.
    EXPECT_TRUE(NoyauEstLexie696AvecOrdinalEtDeterminant1064(n696(2, false), true));
    EXPECT_FALSE(NoyauEstLexie696AvecOrdinalEtDeterminant1064(n696(3, false), true));
    EXPECT_TRUE(NoyauEstLexie696AvecOrdinalEtDeterminant1064(n696(3, false), false));
    EXPECT_FALSE(NoyauEstLexie696AvecOrdinalEtDeterminant1064(n696(2, true), false));

    auto cardinalPluriel = [&](int64_t valeur) {
        SArbre* n = Avec(N({.categorie = 71, .debut = 2, .valeur = valeur}), F(45, 1), 234);
        return Avec(n, Det({T(1066)}, 2), 110);
    };
    // The determiner is plural in both calls, and so is not what separates them: a cardinal of
    // value 3 is accepted and one of value 1 refused.
    EXPECT_TRUE(AvecFils234EtDeterminantPlurielCardinal(cardinalPluriel(3)));
    EXPECT_FALSE(AvecFils234EtDeterminantPlurielCardinal(cardinalPluriel(1)));
}

TEST_F(DependantsEtDeterminants, ProperNounsAndTheWordsOf1080And1163)
{
    // A proper noun with a singular determiner of value 1 and 515 before.
    auto nomPropre = [&](SArbre* d, int epithete) {
        // The name is at token 2 with its epithet at 1 under function 138 and the determiner at 0,
        // which is where Det442 puts its word. The epithet is identified by lexeme, so the tests
        // can swap 515 for 516 and leave the tree alone.
        return Avec(Avec(N({.categorie = 68, .debut = 2}), N({.lexie = epithete, .debut = 1}), 138), d, 110);
    };
    // Value 1 of trait 442 is written 2704. The second line moves to 2705, which is value 2, and
    // fails although the determiner is still singular; the third fails on the epithet.
    EXPECT_TRUE(NomPropre68AvecDeterminant1072Valeur1SingulierEtEpithete515(nomPropre(Det442(2704, 1), 515)));
    EXPECT_FALSE(NomPropre68AvecDeterminant1072Valeur1SingulierEtEpithete515(nomPropre(Det442(2705, 1), 515)));
    EXPECT_FALSE(NomPropre68AvecDeterminant1072Valeur1SingulierEtEpithete515(nomPropre(Det442(2704, 1), 516)));

    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // The lexemes do not share one rule. Lexeme 548 passes with no determiner or with one of 1080,
    // and fails with any other tried here. Lexeme 447 fails without a determiner, and in node
    // category 291 it fails even with one of 1080. Lexeme 446 passes bare.
    const Cas cas1080[] = {
        {"446 without children", N({.lexie = 446}), true},
        {"548 without determiner", N({.lexie = 548, .debut = 1}), true},
        {"548 with 1080", Determine(Det({T(1080)}), {.lexie = 548, .debut = 1}), true},
        {"548 with another determiner", Determine(Det({}), {.lexie = 548, .debut = 1}), false},
        {"447 without determiner", N({.lexie = 447, .debut = 1}), false},
        {"447 of node category 291", Determine(Det({T(1080)}), {.lexie = 447, .debut = 1, .categorieArbre = 291}),
         false},
        {"another lexeme", N({.lexie = 549}), false},
    };
    for (const Cas& c : cas1080) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(NoyauEstLexie548_535_534_447AvecDeterminant1080(c.noeud), c.attendu);
    }

    auto mot = [&](int lexie, uint16_t trait) { return N({.lexie = lexie, .traits = {T(trait)}, .debut = 1}); };
    // Some head lexemes have their own demand and the rest follow the trait. Lexeme 407 needs a
    // right child of 41, and 630 passes with a complement of 193 but not with one of 85. For the
    // unremarkable lexeme 1, trait 1163 admits children of 110 and 223 and refuses one of 41,
    // while trait 1164 requires a complement of 85. Without either trait, 407 is refused.
    const Cas cas1163[] = {
        {"407 with a right child of 41", Avec(mot(407, 1163), F(71, 2), 41, 2), true},
        {"407 without it", mot(407, 1163), false},
        {"630 with 193", Avec(mot(630, 1164), F(45, 2), 193, 2), true},
        {"630 with 85 of class 636", Avec(mot(630, 1163), N({.debut = 2, .categorieArbre = 405}), 85, 2), false},
        {"1163, children of 223 and 110", Avec(Avec(mot(1, 1163), F(53, 0), 110), F(4, 0), 223), true},
        {"1163, a child of 41", Avec(mot(1, 1163), F(71, 2), 41, 2), false},
        {"1164 with 85 of node category 405", Avec(mot(1, 1164), N({.debut = 2, .categorieArbre = 405}), 85, 2), true},
        {"1164 without 85", mot(1, 1164), false},
        {"neither trait", N({.lexie = 407}), false},
    };
    for (const Cas& c : cas1163) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(NoyauATrait1163Ou1164AvecComplement(c.noeud), c.attendu);
    }
}

TEST_F(DependantsEtDeterminants, ACoordinatedAdjectiveWithAPluralDeterminer)
{
    // With `pas`, the word of lexeme 269 is attached one token before the adjective under function
    // 23. The caller must therefore leave that token free, which is why the second adjective below
    // starts at 5 when the coordinator is at 3.
    auto adjectif = [&](int debut, bool pas) {
        SArbre* a = N({.categorie = 51, .debut = debut});
        return pas ? Avec(a, N({.categorie = 21, .lexie = 269, .debut = debut - 1}), 23) : a;
    };
    // The coordinator's category gives the kind: 157 is kind 4, 164 kind
    // 8, 167 kind 32.
    auto coordination = [&](uint16_t coordonnant, bool pas, uint16_t nombreDet) {
        // The coordination is built in two steps: a first node joins the first adjective to the
        // coordinator with no second member, then a second node adds the other adjective. The
        // tokens are 2 for the first adjective, 3 for the coordinator, 4 for the optional word of
        // 269 and 5 for the last adjective.
        Coordonnant* premier = Coordonnant::Construit(adjectif(2, false), F(coordonnant, 3), nullptr, &tas);
        auto* c = new (&tas) Coordonnant(premier, adjectif(5, pas), Coordonnant::kFonctionConjoint, 2, false, false,
                                         false, false, 2, &tas);
        return Avec(c, Det({T(1064)}, nombreDet), 110);
    };
    // Kinds 4 and 8 pass and kind 32 fails with the rest unchanged. Then come, one at a time, the
    // second adjective without its word of 269, a singular determiner, and a lone adjective that
    // has both the word and the plural determiner but no coordination.
    EXPECT_TRUE(AdjectifCoordonneAvecDeterminantPluriel1064(coordination(157, true, 2)));
    EXPECT_TRUE(AdjectifCoordonneAvecDeterminantPluriel1064(coordination(164, true, 2)));
    EXPECT_FALSE(AdjectifCoordonneAvecDeterminantPluriel1064(coordination(167, true, 2)));
    EXPECT_FALSE(AdjectifCoordonneAvecDeterminantPluriel1064(coordination(157, false, 2)));
    EXPECT_FALSE(AdjectifCoordonneAvecDeterminantPluriel1064(coordination(157, true, 1)));
    EXPECT_FALSE(AdjectifCoordonneAvecDeterminantPluriel1064(Avec(adjectif(2, true), Det({T(1064)}, 2), 110)));
    EXPECT_FALSE(AdjectifCoordonneAvecDeterminantPluriel1064(nullptr));
}

// The head word decides what is asked of its determiner. The table is therefore grouped by the
// trait or lexeme of the head, and the same determiner gets different answers from one group to
// the next: a singular one of 1066 passes under 1419 and fails under a plain head.
TEST_F(DependantsEtDeterminants, TheDeterminerAgreesWithWhatTheHeadWordAsks)
{
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // The head is placed at token 2 because det53 puts the determiner at 1. Only the description
    // is returned, so a row can hand it either to N or to Determine.
    auto tete = [&](std::vector<TraitLexie> traits, int lexie = 0) {
        return tetes_essai::Tete{.lexie = lexie, .traits = std::move(traits), .debut = 2};
    };
    auto det53 = [&](std::vector<TraitLexie> traits, uint16_t nombre, int lexie = 0) {
        // Unlike Det, this sets the node category to 53 as well as the word category, and places
        // the word at token 1.
        return N({.categorie = 53,
                  .lexie = lexie,
                  .traits = std::move(traits),
                  .debut = 1,
                  .nombre = nombre,
                  .categorieArbre = 53});
    };
    // 871 with trait 1375: exactly one of a left 138 and a right 137.
    auto n871 = [&](bool gauche, bool droite) {
        // The node is made afresh in each call, then gets the right child of 137 at token 3 and
        // the left one of 138 at token 0 as asked. The singular determiner of 1066 is added in all
        // four combinations, so the two flags alone explain the answers.
        SArbre* n = N(tete({T(1375)}, 871));
        if (droite) Avec(n, F(51, 3), 137, 2);
        if (gauche) Avec(n, F(51, 0), 138);
        return Avec(n, det53({T(1066)}, 1), 110);
    };
    // Under 1419 a determiner of 1066 or 1064 passes in the numbers tried, except that 1066 with
    // mask 0 fails; lexeme 307 passes in the plural. Under 1166 a number of category 71 passes
    // when the head also has 1336. Trait 1195 takes a singular of 1064, and needs 2103 beside it
    // to take one of 1066. A plain head takes the singular of 1064 alone among the two tried.
    // Lexeme 871 refuses the plural.
    const Cas cas[] = {
        {"no determiner", N(tete({})), false},
        {"1419, singular 1066", Determine(det53({T(1066)}, 1), tete({T(1419)})), true},
        {"1419, plural 1064", Determine(det53({T(1064)}, 2), tete({T(1419)})), true},
        {"1419, plural 307", Determine(det53({}, 2, 307), tete({T(1419)})), true},
        {"1419, plural without the traits", Determine(det53({}, 2), tete({T(1419)})), false},
        {"1419, singular without the traits", Determine(det53({}, 1), tete({T(1419)})), false},
        {"1419, plural 1066", Determine(det53({T(1066)}, 2), tete({T(1419)})), true},
        {"1419, either number 1064", Determine(det53({T(1064)}, 3), tete({T(1419)})), true},
        {"1419, singular 961", Determine(det53({}, 1, 961), tete({T(1419)})), false},
        {"1419, 1066 without a number", Determine(det53({T(1066)}, 0), tete({T(1419)})), false},
        {"a fraction, singular 1064", Determine(det53({T(1064)}, 1), tete({T(1166)})), true},
        {"a fraction, a number determiner", Determine(F(71, 1), tete({T(1166), T(1336)})), true},
        {"a fraction of 1336, a plural 1066", Determine(det53({T(1066)}, 2), tete({T(1166), T(1336)})), false},
        {"a fraction, a number determiner without 1336", Determine(F(71, 1), tete({T(1166)})), false},
        {"plain, singular 1064", Determine(det53({T(1064)}, 1), tete({})), true},
        {"plain, singular 1066", Determine(det53({T(1066)}, 1), tete({})), false},
        {"2040, neither 1066 nor 1072", Determine(det53({T(1064)}, 2), tete({T(2040)})), true},
        {"2040, 1072", Determine(det53({T(1072)}, 1), tete({T(2040)})), false},
        {"1195, singular 1064", Determine(det53({T(1064)}, 1), tete({T(1195)})), true},
        {"1195 and 2103, singular 1066", Determine(det53({T(1066)}, 1), tete({T(1195), T(2103)})), true},
        {"1195, singular 1066", Determine(det53({T(1066)}, 1), tete({T(1195)})), false},
        {"871 without 1375", Determine(det53({T(1066)}, 1), tete({}, 871)), true},
        {"871, plural", Determine(det53({T(1066)}, 2), tete({}, 871)), false},
        {"871 with 1375, a left 138", n871(true, false), true},
        {"871 with 1375, a right 137", n871(false, true), true},
        {"871 with 1375, both", n871(true, true), false},
        {"871 with 1375, neither", n871(false, false), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(DeterminantCompatibleAvecNoyauDeNombre(c.noeud), c.attendu);
    }
    EXPECT_FALSE(DeterminantCompatibleAvecNoyauDeNombre(nullptr));
}

TEST_F(DependantsEtDeterminants, DatesAndNounsOf1711WithTheirDependants)
{
    // The noun stands at token 3, leaving room on the left for a day number at 2 and a determiner
    // at 1. The sense is passed in as a list, so a case without 1711 uses an empty one.
    auto jour = [&](std::vector<SememeLexie> sens, uint16_t categorieArbre = 0) {
        return N({.sens = std::move(sens), .debut = 3, .categorieArbre = categorieArbre});
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // The sense alone is not enough: the bare noun fails and a child of 116 makes it pass. After
    // that each dependant is checked for itself. A determiner of 1066 must be singular, a numeral
    // of category 69 may serve as determiner, and a complement of 137 must be lexeme 996, so that
    // 995 fails despite the valid day. A left child of function 23 is refused.
    const Cas cas[] = {
        {"a day of the month alone", Avec(jour({S(0, 1711)}), F(71, 2), 116), true},
        {"nothing", jour({S(0, 1711)}), false},
        {"a singular determiner of 1066 with a day",
         Avec(Avec(jour({S(0, 1711)}), F(71, 2), 116), Det({T(1066)}, 1, 0, 1), 110), true},
        {"a plural determiner of 1066 with a day",
         Avec(Avec(jour({S(0, 1711)}), F(71, 2), 116), Det({T(1066)}, 2, 0, 1), 110), false},
        {"a cardinal determiner", Avec(jour({S(0, 1711)}), F(69, 1), 110), true},
        {"a complement of 137 of lexeme 996",
         Avec(Avec(jour({S(0, 1711)}), N({.lexie = 996, .debut = 4}), 137, 2), F(71, 2), 116), true},
        {"a complement of 137 of another lexeme",
         Avec(Avec(jour({S(0, 1711)}), N({.lexie = 995, .debut = 4}), 137, 2), F(71, 2), 116), false},
        {"a left child of another function", Avec(jour({S(0, 1711)}), F(35, 2), 23), false},
        {"without 1711", Avec(jour({}), F(71, 2), 116), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(NoyauASemantique1711AvecFils110_197_116(c.noeud), c.attendu);
    }
    // Three routes lead to true: node category 91 with no sense at all, sense 1711 with the
    // dependants checked above, and sense 1664 with a right child of function 100. The two
    // refusals split the last route and show that neither the sense nor the child is enough alone.
    EXPECT_TRUE(EstDateOuSemantique1711Ou1664(jour({}, 91)));
    EXPECT_TRUE(EstDateOuSemantique1711Ou1664(Avec(jour({S(0, 1711)}), F(71, 2), 116)));
    EXPECT_TRUE(EstDateOuSemantique1711Ou1664(Avec(jour({S(0, 1664)}), F(71, 4), 100, 2)));
    EXPECT_FALSE(EstDateOuSemantique1711Ou1664(jour({S(0, 1664)})));
    EXPECT_FALSE(EstDateOuSemantique1711Ou1664(Avec(jour({}), F(71, 4), 100, 2)));
}

TEST_F(DependantsEtDeterminants, MoneyFractionsAndTheDeterminersOf1419)
{
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    auto fraction = [&](SArbre* complement, uint16_t nombreDet) {
        // The fraction is a head of category 86 at token 2, with the determiner at 1 and, if
        // given, a complement of 85 on the right at 3. Passing nullptr leaves the complement out.
        SArbre* n = N({.categorie = 86, .debut = 2});
        if (complement != nullptr) Avec(n, complement, 85, 2);
        return Avec(n, Det({T(1066)}, nombreDet, 0, 1), 110);
    };
    // Independent ways to succeed are tried one by one. A right child of 184 is enough. A fraction
    // passes with its determiner, and a complement is then tolerated in node category 407 but not
    // in 405. Trait 1166 on a head that is not of category 86 does not count as a fraction here.
    // Under trait 1419 the lexeme of the determiner decides: 307 and 961 pass, 308 does not.
    const Cas cas[] = {
        {"a right child of 184", Avec(F(45, 1), F(71, 2), 184, 2), true},
        {"a fraction with its determiner", fraction(nullptr, 2), true},
        {"a fraction with a complement of class 636", fraction(N({.debut = 3, .categorieArbre = 407}), 2), true},
        {"a fraction with another complement", fraction(N({.debut = 3, .categorieArbre = 405}), 2), false},
        {"1166 with a plural determiner", Avec(N({.traits = {T(1166)}, .debut = 2}), Det({T(1066)}, 2, 0, 1), 110),
         false},
        {"1419 with 307", Determine(Det({}, 2, 307), {.traits = {T(1419)}, .debut = 1}), true},
        {"1419 with 961", Determine(Det({}, 2, 961), {.traits = {T(1419)}, .debut = 1}), true},
        {"1419 with another determiner", Determine(Det({}, 2, 308), {.traits = {T(1419)}, .debut = 1}), false},
        {"nothing", F(), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(AvecFils184OuFractionOuTrait1419Determine(c.noeud), c.attendu);
    }
    // Without left children: the traits and categories of the head word.
    EXPECT_TRUE(SansFilsGaucheEtTrait1090OuAdjectifOuNombre(N({.traits = {T(1090)}})));
    // Categories 69 and 51 pass whatever the lexeme is here, while category 53 depends on it: 931
    // passes and 932 fails. A plain noun without trait 1090 fails.
    EXPECT_TRUE(SansFilsGaucheEtTrait1090OuAdjectifOuNombre(F(69)));
    EXPECT_TRUE(SansFilsGaucheEtTrait1090OuAdjectifOuNombre(F(51)));
    EXPECT_TRUE(SansFilsGaucheEtTrait1090OuAdjectifOuNombre(N({.categorie = 53, .lexie = 931})));
    EXPECT_FALSE(SansFilsGaucheEtTrait1090OuAdjectifOuNombre(N({.categorie = 53, .lexie = 932})));
    EXPECT_FALSE(SansFilsGaucheEtTrait1090OuAdjectifOuNombre(F()));
    // A left child that widens the node.
    EXPECT_FALSE(SansFilsGaucheEtTrait1090OuAdjectifOuNombre(F(69, 1)->AttacheAvecFonction(F(35, 0), 23, &tas)));

    // Trait 996 is enough for a noun without a determiner, but the same trait on a word of
    // category 51 is refused. Lexeme 825 passes without the trait when its determiner is singular,
    // and the plural one turns it down.
    EXPECT_TRUE(NomSansTrait996OuLexie825AvecDeterminantSingulier(N({.traits = {T(996)}})));
    EXPECT_FALSE(NomSansTrait996OuLexie825AvecDeterminantSingulier(N({.categorie = 51, .traits = {T(996)}})));
    EXPECT_TRUE(
        NomSansTrait996OuLexie825AvecDeterminantSingulier(Determine(Det({T(1066)}), {.lexie = 825, .debut = 1})));
    EXPECT_FALSE(
        NomSansTrait996OuLexie825AvecDeterminantSingulier(Determine(Det({T(1066)}, 2), {.lexie = 825, .debut = 1})));
}

TEST_F(DependantsEtDeterminants, TheComplementOf59BeforeTheVerb)
{
    // A word of trait 1036 before a verb of 358; after it, or before
    // another verb, no.
    auto verbe = [&](int lexie, SArbre* complement, uint8_t sorte) {
        // `sorte` gives the side on which the complement is attached, 1 for the left and 2 for the
        // right. The verb is at token 1, so a complement on the left is at 0 and one on the right
        // at 2; position and side have to be changed together.
        return Avec(N({.categorie = 151, .lexie = lexie, .debut = 1}), complement, 59, sorte);
    };
    // A complement of trait 1036 before verb 358 passes. The next three calls move it after the
    // verb, change the verb to 359, and drop the trait. The last one goes to the variant that
    // receives the complement apart from the verb, and checks that a null complement gives false.
    EXPECT_TRUE(Complement59NomOuTrait1036Avant(verbe(358, N({.traits = {T(1036)}}), 1)));
    EXPECT_FALSE(Complement59NomOuTrait1036Avant(verbe(358, N({.traits = {T(1036)}, .debut = 2}), 2)));
    EXPECT_FALSE(Complement59NomOuTrait1036Avant(verbe(359, N({.traits = {T(1036)}}), 1)));
    EXPECT_FALSE(Complement59NomOuTrait1036Avant(verbe(358, F(), 1)));
    EXPECT_FALSE(Complement59NomOuTrait1036AvantNoyau(N({.lexie = 358, .debut = 1}), nullptr));
    // A name needs another reading as a proper noun: a fixture word has
    // none.
    EXPECT_FALSE(Complement59NomPropreAvant(
        Avec(N({.categorie = 151, .lexie = 361, .debut = 1, .nombre = 2, .personnes = 1, .modes = 8}),
             N({.traits = {T(1301)}}), 59)));
    EXPECT_FALSE(Complement59NomPropreAvant(nullptr));

    // 361: a first person plural imperative without a subject.
    auto imperatif = [&](uint16_t personnes) {
        // Number 2, person 1 and mode 8 describe the accepted form. The person is left to the
        // caller because its exact value is tested.
        return N({.categorie = 151, .lexie = 361, .debut = 1, .nombre = 2, .personnes = personnes, .modes = 8});
    };
    // Person 3 is refused where 1 passes, so a form that allows more than the first person is not
    // enough. The last call adds a child of function 270 on the left, the subject, and that
    // refuses a form that was otherwise accepted.
    EXPECT_TRUE(Lexie361Imperatif1PlurielSansSujet(imperatif(1)));
    EXPECT_FALSE(Lexie361Imperatif1PlurielSansSujet(imperatif(3)));
    EXPECT_FALSE(Lexie361Imperatif1PlurielSansSujet(Avec(imperatif(1), F(108, 0), 270)));

    // 1093 in the first person singular present with its object 148 and a
    // complement of 59 of trait 1450 or 1451.
    auto n1093 = [&](int trait) {
        // The object pronoun of category 148 goes to token 0 under function 74 and the complement
        // of 59 to token 2, on either side of the verb at 1. The trait of that complement is the
        // only thing that varies.
        SArbre* v =
            N({.categorie = 151, .lexie = 1093, .debut = 1, .nombre = 1, .personnes = 1, .modes = 1, .temps = 1});
        Avec(v, N({.traits = {T(static_cast<uint16_t>(trait))}, .debut = 2}), 59, 2);
        return Avec(v, N({.categorie = 148, .genre = 1, .nombre = 1}), 74);
    };
    // Trait 1451 passes and its neighbour 1452 fails with an identical tree, so the refusal comes
    // from the trait of the complement and not from the verb or its object.
    EXPECT_TRUE(EstLexie1093AvecComplement74Pronom148EtFils59Trait1450(n1093(1451)));
    EXPECT_FALSE(EstLexie1093AvecComplement74Pronom148EtFils59Trait1450(n1093(1452)));
}

TEST_F(DependantsEtDeterminants, TheSubjectOrComplementThatMakesAName)
{
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    auto etre = [&](uint64_t marques) {
        // The subject hangs under function 270 but on the right, after the verb at token 1. The
        // marks are a parameter so that bit 0x1000 can be set on an otherwise accepted verb.
        return Avec(N({.categorie = 151, .lexie = 185, .debut = 1, .marques = marques}), F(45, 2), 270, 2);
    };
    // 541 in the simple past after a pronoun 150 right before it, with a
    // subject of class 633 (node category 511).
    auto n541 = [&](uint16_t categorieSujet) {
        // Three things meet here: the form of the verb, the pronoun of category 150 attached under
        // 262 at the token right before it, and the node category of the subject on its right. The
        // caller changes only the last.
        SArbre* v =
            N({.categorie = 151, .lexie = 541, .debut = 2, .nombre = 1, .personnes = 5, .modes = 1, .temps = 8});
        Avec(v, N({.debut = 3, .categorieArbre = categorieSujet}), 270, 2);
        return Avec(v, F(150, 1), 262);
    };
    // Each accepted row is a separate reason to answer true, so most of them have a twin that
    // misses it by one detail: mark 0x1000 on verb 185, subject category 405 in place of 511, node
    // category 385 in place of 384. The coordination is built with a word of category 184 and not
    // through the fixture's helper, which would use 167, because the kind follows from that word.
    const Cas cas[] = {
        {"185 with a right subject", etre(0), true},
        {"185 with a right subject and mark 0x1000", etre(0x1000), false},
        {"a left subject of node category 514", Avec(F(151, 1), N({.categorieArbre = 514}), 270), true},
        {"541 with a subject of class 633", n541(511), true},
        {"541 with another subject", n541(405), false},
        {"a coordination of kind 1", noeuds_essai::Coordination(tas, F(45, 0), F(184, 1), F(45, 2)), true},
        {"a child of 134 of node category 342", Avec(F(), N({.debut = 1, .categorieArbre = 342}), 134, 2), true},
        {"a left child of 57 of node category 384", Avec(F(45, 1), N({.categorieArbre = 384}), 57), true},
        {"a left child of 57 of another category", Avec(F(45, 1), N({.categorieArbre = 385}), 57), false},
        {"nothing", F(), false},
        {"no node", nullptr, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(AvecSujet514OuNomPropreOuFils134_342(c.noeud), c.attendu);
    }
}

TEST_F(DependantsEtDeterminants, CapitalisedNamesAndTheirComplements)
{
    auto n = [&](uint16_t categorieArbre, const char* forme, uint16_t categorie = 45,
                 std::vector<TraitLexie> traits = {}, int debut = 1) {
        // `forme` is the written word, and its first letter is what these cases are about. The
        // same node can then be compared in capitals and in lower case.
        return N({.categorie = categorie,
                  .traits = std::move(traits),
                  .debut = debut,
                  .categorieArbre = categorieArbre,
                  .forme = forme});
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // Node category 405 needs the capital alone. In 407 a capitalised noun also needs a determiner
    // of 1066, while an adjective does not. With trait 1183 the test moves to the complement of
    // 85: "rue" in lower case passes before "Royale" and fails before "royale". A lower-case
    // complement of 137 spoils the node unless it has trait 996, and a right child of 41 spoils it
    // even when capitalised.
    const Cas cas[] = {
        {"405, capitalised", n(405, "Loire"), true},
        {"405, lower case", n(405, "loire"), false},
        {"407, a capitalised noun without determiner", n(407, "Loire"), false},
        {"407, a capitalised noun determined by 1066", Avec(n(407, "Loire"), Det({T(1066)}), 110), true},
        {"407, a capitalised adjective", n(407, "Grand", 51), true},
        {"407, 1183 before a capitalised 405", Avec(n(407, "rue", 51, {T(1183)}), n(405, "Royale", 45, {}, 2), 85, 2),
         true},
        {"407, 1183 before a lower-case 405", Avec(n(407, "rue", 51, {T(1183)}), n(405, "royale", 45, {}, 2), 85, 2),
         false},
        {"405 with a lower-case complement of 137", Avec(n(405, "Loire"), n(0, "bleue", 51, {}, 2), 137, 2), false},
        {"405 with a complement of 137 of trait 996", Avec(n(405, "Loire"), n(0, "bleue", 51, {T(996)}, 2), 137, 2),
         true},
        {"405 with a right child of 41", Avec(n(405, "Loire"), n(0, "Bleue", 51, {}, 2), 41, 2), false},
        {"another node category", n(391, "Loire"), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(EstArbre407Ou405AvecComplementsEnMajuscule(c.noeud), c.attendu);
    }
    // A malformed tree whose complement of 85 is the node itself ends.
    SArbre* boucle = n(407, "rue", 51, {T(1183)});
    // The head has trait 1183, so the predicate goes on to the complement of 85, which is the same
    // node again. A descent that did not notice this would never return; the expectation is that
    // it stops and answers false.
    Avec(boucle, boucle, 85, 2);
    EXPECT_FALSE(EstArbre407Ou405AvecComplementsEnMajuscule(boucle));

    // 391 of 1645 with children of 224; a capitalised noun determined by
    // 1066 with children of 224 and 110.
    SArbre* titre = N({.sens = {S(0, 1645)}, .debut = 1, .categorieArbre = 391});
    // `titre` is shared by this line and the next, and Avec adds to it in place. The first call
    // sees a child of 224 only; the second sees it together with one of 110 and fails. Swapping
    // the two lines would put the refused child there from the start.
    EXPECT_TRUE(EstArbre407Ou405Ou391AvecComplementsEnMajuscule(Avec(titre, F(5, 0), 224)));
    EXPECT_FALSE(EstArbre407Ou405Ou391AvecComplementsEnMajuscule(Avec(titre, F(53, 0), 110)));
    // Node category 410 takes neither of the earlier routes: a capitalised noun with a determiner
    // of 1066 passes, and the lower-case form with the same determiner does not.
    EXPECT_TRUE(EstArbre407Ou405Ou391AvecComplementsEnMajuscule(Avec(n(410, "Loire"), Det({T(1066)}), 110)));
    EXPECT_FALSE(EstArbre407Ou405Ou391AvecComplementsEnMajuscule(Avec(n(410, "loire"), Det({T(1066)}), 110)));
}

TEST_F(DependantsEtDeterminants, TheComplementsOf480And40)
{
    auto n480 = [&](SArbre* complement, bool avec138) {
        // The head is at token 2, with the complement of 85 after it, the optional epithet of 138
        // at 1 and a singular determiner of 1064 at 0.
        SArbre* n = N({.lexie = 480, .debut = 2});
        Avec(n, complement, 85, 2);
        if (avec138) Avec(n, F(51, 1), 138);
        return Avec(n, N({.categorie = 53, .traits = {T(1064)}, .nombre = 1}), 110);
    };
    // Two kinds of complement are accepted. This one qualifies by sense 1862 in node category 407;
    // the next one by lexeme 338 in node category 405 with a child of function 227 at the token
    // before it.
    SArbre* lieu = N({.sens = {S(0, 1862)}, .debut = 3, .categorieArbre = 407});
    SArbre* fois = Avec(N({.lexie = 338, .debut = 4, .categorieArbre = 405}), F(4, 3), 227);
    // The second line drops the epithet of 138 and fails with the same complement, so the epithet
    // is required. The last line keeps it but uses an ordinary noun as complement.
    EXPECT_TRUE(NoyauEstLexie480Ou942AvecComplement85(n480(lieu, true)));
    EXPECT_FALSE(NoyauEstLexie480Ou942AvecComplement85(n480(lieu, false)));
    EXPECT_TRUE(NoyauEstLexie480Ou942AvecComplement85(n480(fois, true)));
    EXPECT_FALSE(NoyauEstLexie480Ou942AvecComplement85(n480(F(45, 3), true)));

    // The out node: written once the head word is a noun of 2020.
    SArbre* sentinelle = F(999);
    SArbre* complement = Avec(N({.debut = 2}), Det({T(1066)}, 1, 0, 1), 110);
    SArbre* autre = F(45, 2);
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        SArbre* sortie;
        bool attendu;
    };
    // The out node and the answer are independent. With trait 2020 the complement of 40 is handed
    // back even when its determiner is missing and the answer is false, and null is written when
    // there is no such complement. Without the trait, or without a node, the caller's variable
    // keeps its old value. Callers may not take a non-null result for success.
    const Cas cas[] = {
        {"a complement of 40 determined by 1066", Avec(N({.traits = {T(2020)}}), complement, 40, 2), complement, true},
        {"a complement of 40 otherwise determined", Avec(N({.traits = {T(2020)}}), autre, 40, 2), autre, false},
        {"no complement of 40", N({.traits = {T(2020)}}), nullptr, false},
        {"no trait 2020", Avec(N({}), complement, 40, 2), sentinelle, false},
        {"no node", nullptr, sentinelle, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The variable is set again in each row; otherwise a row that must leave it untouched
        // would see what the row before had written.
        SArbre* sortie = sentinelle;
        EXPECT_EQ(NomAvecComplement40Determine1066(c.noeud, &sortie), c.attendu);
        EXPECT_EQ(sortie, c.sortie);
        // The variant without an out parameter has to give the same answer for the same node,
        // including the null one.
        EXPECT_EQ(NomAvecComplement40Determine1066SansSortie(c.noeud), c.attendu);
    }
}

TEST_F(DependantsEtDeterminants, NounsIntroducedByAWordOf1127Or1247)
{
    auto introduit = [&](std::vector<TraitLexie> traitsNom, std::vector<TraitLexie> traitsIntro,
                         std::vector<SememeLexie> sens = {}, uint16_t categorieArbre = 0) {
        // The noun is at token 1 and its introducer, of category 4, at token 0 under function 223.
        // The traits of the two are given separately because the predicates look at both.
        SArbre* n =
            N({.traits = std::move(traitsNom), .sens = std::move(sens), .debut = 1, .categorieArbre = categorieArbre});
        return Avec(n, N({.categorie = 4, .traits = std::move(traitsIntro)}), 223);
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool par, sans, avec;
    };
    // In each row the first answer equals the second or the third, and those two are never true
    // together: they share out the introduced nouns according to trait 1127 on the noun itself. An
    // introducer of 1248 does not count. Node category 347 and sense 1664 exclude the noun in
    // spite of a valid introducer, and node category 384 gives no introduction by itself.
    const Cas cas[] = {
        {"an introducer of 1127", introduit({}, {T(1127)}), true, true, false},
        {"an introducer of 1247, a head of 1127", introduit({T(1127)}, {T(1247)}), true, false, true},
        {"another introducer", introduit({}, {T(1248)}), false, false, false},
        {"node category 347", introduit({}, {T(1127)}, {}, 347), false, false, false},
        {"a noun of 1664", introduit({}, {T(1127)}, {S(0, 1664)}), false, false, false},
        {"node category 384 without introducer", N({.categorieArbre = 384}), false, false, false},
        {"node category 384 with an introducer", introduit({}, {T(1127)}, {}, 384), true, true, false},
        {"no introducer", F(), false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(EstNomIntroduitParTrait1127Ou1247(c.noeud), c.par);
        EXPECT_EQ(EstNomIntroduitSansTrait1127(c.noeud), c.sans);
        EXPECT_EQ(EstNomIntroduitAvecTrait1127(c.noeud), c.avec);
    }
}

TEST_F(DependantsEtDeterminants, AnAppositionOf36WithoutComplements)
{
    // r, the right child of function 36 of a head of trait 372; mark 4 as
    // bit 16 of marquesMot, second mark 4 set on the word.
    struct Apposition {
        // The default 16 is bit 4, hence mark 4. With the other defaults it describes an
        // apposition that is accepted, so a row has to name only what it changes.
        uint8_t marques = 16;
        bool marqueB = false;
        std::vector<TraitLexie> traits = {};
        // Zero means that the apposition gets no child of its own; another value is the function
        // of a right child placed at token 2.
        uint16_t fonctionFils = 0;
        uint16_t nombre = 1;
    };
    auto appose = [&](const Apposition& a) {
        SArbre* r = N({.traits = a.traits, .debut = 1, .nombre = a.nombre, .marquesMot = a.marques});
        // The second set of marks is not part of the description given to N. It is written on the
        // head word once the node exists, and 0x10 is again bit 4.
        if (a.marqueB) r->DonneNoyau()->MetsMarqueB(0x10, true);
        if (a.fonctionFils != 0) Avec(r, F(45, 2), a.fonctionFils, 2);
        return Avec(N({.traits = {T(372)}}), r, 36, 2);
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool trait372;
        bool attendu;
    };
    // One of the two marks is enough, and without both the apposition is refused. Its own child
    // may be of function 134 but not of 23. The bool forbids that head and apposition both have
    // trait 372: with the trait on the two it turns true into false, and with the trait on the
    // head alone it changes nothing. An apposition attached on the left does not count.
    const Cas cas[] = {
        {"mark 4", appose({}), false, true},
        {"second mark 4", appose({.marques = 0, .marqueB = true}), false, true},
        {"neither mark", appose({.marques = 0}), false, false},
        {"a child of 134", appose({.fonctionFils = 134}), false, true},
        {"a child of 23", appose({.fonctionFils = 23}), false, false},
        {"both of 372, with the bool", appose({.traits = {T(372)}}), true, false},
        {"both of 372, without the bool", appose({.traits = {T(372)}}), false, true},
        {"the head alone of 372, with the bool", appose({}), true, true},
        // No other reading over r's span: its number is not asked.
        {"a plural apposition", appose({.nombre = 2}), false, true},
        {"on the left", Avec(F(45, 1), N({.marquesMot = 16}), 36, 1), false, false},
        {"no apposition", F(), false, false},
        {"no node", nullptr, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(AvecApposition36SansComplement134(c.noeud, c.trait372), c.attendu);
    }
}

TEST_F(DependantsEtDeterminants, Trait1208BeforeACapitalisedComplement)
{
    // A head of trait 1208 at token 0 and one right complement of the
    // function given at token `debut`: a proper noun (68), or a noun.
    struct Complement {
        // The function has no default, so each row states it. The other fields describe a proper
        // noun without children right after the head, and a row overrides what it needs.
        uint16_t fonction;
        uint16_t categorie = 68;
        int debut = 1;
        uint16_t categorieArbre = 0;
        bool marqueB = false;
        uint16_t fonctionFils = 0;
    };
    auto tete = [&](const Complement& c, std::vector<TraitLexie> traits = {T(1208)}) {
        // The head keeps token 0 and ends at 1, so a complement with `debut` 1 touches it and one
        // with 2 leaves a gap. The optional child of the complement goes to the token after the
        // complement, whatever its place.
        SArbre* x = N({.categorie = c.categorie, .debut = c.debut, .categorieArbre = c.categorieArbre});
        if (c.marqueB) x->DonneNoyau()->MetsMarqueB(0x10, true);
        if (c.fonctionFils != 0) Avec(x, F(45, c.debut + 1), c.fonctionFils, 2);
        return Avec(N({.traits = std::move(traits)}), x, c.fonction, 2);
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // Under 193 the name must touch the head, have no second mark 4 and no right child of 51, and
    // the head must have trait 1208; four rows break these one at a time. Under 85 the node
    // category decides, 407 passing and 45 not. A noun of category 45 in the place of the name
    // fails, as does a name under function 36.
    const Cas cas[] = {
        {"a name of 193 right after it", tete({.fonction = 193}), true},
        {"a name of 194 right after it", tete({.fonction = 194}), true},
        {"a name of 193 with second mark 4", tete({.fonction = 193, .marqueB = true}), false},
        {"a name of 193 further on", tete({.fonction = 193, .debut = 2}), false},
        {"a name of 193 with a right child of 51", tete({.fonction = 193, .fonctionFils = 51}), false},
        {"a name of 193 without trait 1208", tete({.fonction = 193}, {}), false},
        {"a bare name of 137", tete({.fonction = 137}), true},
        {"a name of 85 of node category 407", tete({.fonction = 85, .categorieArbre = 407}), true},
        {"a name of 85 of node category 45", tete({.fonction = 85, .categorieArbre = 45}), false},
        {"a noun of 193 without a significant capital", tete({.fonction = 193, .categorie = 45}), false},
        {"a name of 36", tete({.fonction = 36}), false},
        {"no node", nullptr, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(NoyauATrait1208AvecComplementEnMajuscule(c.noeud), c.attendu);
    }
}

// The settings of the sentence under analysis, read at every call.
class DependantsEtReglages : public DependantsEtDeterminants {
protected:
    // The order counts. The analyser is initialised before its Analex is asked for, and the
    // defaults are written before the settings are handed over. ASSERT_NE ends the set-up if there
    // is no Analex, because the lines after it dereference the pointer.
    void SetUp() override
    {
        DependantsEtDeterminants::SetUp();
        InstallePredicats();
        analyseur.Initialise();
        ASSERT_NE(analyseur.DonneAnalex(), nullptr);
        MetsReglagesParDefaut(reglages);
        // The address is passed and not a copy, so a test that changes `reglages` afterwards
        // changes what the next predicate call reads.
        analyseur.DonneAnalex()->MetsReglages(&reglages);
    }
    void TearDown() override
    {
        // The Analex is detached from the settings while both still exist, before the base class
        // undoes its own set-up.
        analyseur.DonneAnalex()->MetsReglages(nullptr);
        DependantsEtDeterminants::TearDown();
    }
    // Members are destroyed in reverse order, so `reglages` goes before the analyser that was
    // given its address. That is why TearDown clears the pointer first.
    Analyseur analyseur;
    _Reglages reglages;
};

TEST_F(DependantsEtReglages, TheGroupsThatAdmitTheirComplementsAndDeterminer)
{
    // The predicates take only a node, and find the analyser and its settings through the current
    // one. This object makes the fixture's analyser current and has to live as long as the calls
    // do, so it is declared at the top of the test.
    Analyseur::Courant courant(&analyseur);
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    auto introduit = [&](int lexie) {
        // The complement is at token 4 and its introducer at 3. The rows differ in the lexeme of
        // that introducer, 641 or 642.
        return Avec(N({.debut = 4}), N({.categorie = 4, .lexie = lexie, .debut = 3}), 223);
    };
    auto t1429 = [&](int lexie, uint16_t nombre, SArbre* c108) {
        SArbre* n = N({.lexie = lexie, .traits = {T(1429)}, .debut = 1, .nombre = nombre});
        return c108 != nullptr ? Avec(n, c108, 108, 2) : n;
    };
    auto seul = [&](int lexie, SArbre* det) {
        SArbre* n = N({.lexie = lexie, .debut = 1});
        return det != nullptr ? Avec(n, det, 110) : n;
    };
    // The introducer of the complement decides in two groups: 641 is admitted and 642 refused,
    // under function 108 for trait 1429 and under 106 for node categories 69 and 71. Lexeme 1018
    // is an exception inside 1429, refused in the singular and accepted in the plural. Lexeme 447
    // needs a determiner of 1064, and neither its absence nor one of 1066 will do; 448 is refused
    // even with the right one.
    const Cas cas[] = {
        {"1429 alone", t1429(1, 0, nullptr), true},
        {"1429 with a complement of 108 after 641", t1429(1, 0, introduit(641)), true},
        {"1429 with a complement of 108 after 642", t1429(1, 0, introduit(642)), false},
        {"1429 on 1018, singular", t1429(1018, 1, nullptr), false},
        {"1429 on 1018, plural", t1429(1018, 2, nullptr), true},
        {"class 583 with a complement of 106 after 642",
         Avec(N({.debut = 1, .categorieArbre = 71}), introduit(642), 106, 2), false},
        {"class 583 with a complement of 106 after 641",
         Avec(N({.debut = 1, .categorieArbre = 69}), introduit(641), 106, 2), true},
        {"node category 378, a cardinal without determiner", N({.categorie = 71, .categorieArbre = 378}), true},
        {"1065 with a determiner of 1064", seul(1065, Det({T(1064)})), true},
        {"447 without determiner", seul(447, nullptr), false},
        {"447 with a determiner of 1066", seul(447, Det({T(1066)})), false},
        {"447 with a singular determiner of 1064", seul(447, Det({T(1064)})), true},
        {"another lexeme", seul(448, Det({T(1064)})), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(GroupeATrait1429OuClasse583OuArbre378Admis(c.noeud), c.attendu);
    }
    // A plural determiner of 1064 on 447: only for a non-French speaker
    // below skill 2.
    SArbre* pluriel = seul(447, Det({T(1064)}, 2));
    // The node stays the same through the next calls and only the settings change. With the
    // defaults the plural is refused; it passes with `nonFrancophone` 1 and skill 1, and is
    // refused again at skill 2. An answer kept from an earlier call would show up here.
    EXPECT_FALSE(GroupeATrait1429OuClasse583OuArbre378Admis(pluriel));
    reglages.auteur.nonFrancophone = 1;
    reglages.auteur.habilete = 1;
    EXPECT_TRUE(GroupeATrait1429OuClasse583OuArbre378Admis(pluriel));
    reglages.auteur.habilete = 2;
    EXPECT_FALSE(GroupeATrait1429OuClasse583OuArbre378Admis(pluriel));
    EXPECT_FALSE(GroupeATrait1429OuClasse583OuArbre378Admis(nullptr));
}

TEST_F(DependantsEtReglages, TheIntroducerThatTheNounAdmits)
{
    Analyseur::Courant courant(&analyseur);
    // The candidate is the object whose weight some predicates change as they answer. It is
    // fetched after the analyser has been made current, and the pointer is then kept for reading
    // the weight.
    CandidatArbre* candidat = DonneCandidatCourant();
    // A node of the category given whose head word has the traits and
    // senses given, after an introducer of known lexeme `intro` and trait
    // 1247.
    auto apres = [&](int intro, uint16_t categorieArbre, uint16_t categorie, std::vector<TraitLexie> traits,
                     std::vector<SememeLexie> sens = {}) {
        SArbre* n = N({.categorie = categorie,
                       .traits = std::move(traits),
                       .sens = std::move(sens),
                       .debut = 1,
                       .categorieArbre = categorieArbre});
        return Avec(n, N({.categorie = 4, .lexie = intro, .traits = {T(1247)}}), 223);
    };
    // Both uses clear: false for every node.
    const std::vector<SArbre*> noeuds = {
        apres(166, 437, 68, {T(176)}, {S(0, 1524)}),
        apres(166, 390, 68, {}, {S(0, 1524)}),
        apres(166, 45, 45, {T(1127), T(247)}),
        apres(263, 437, 45, {T(177), T(249)}),
        apres(145, 437, 45, {T(174), T(246)}),
        apres(166, 391, 45, {T(171)}),
        F(),
        nullptr,
    };
    for (SArbre* n : noeuds) EXPECT_FALSE(IntroducteurAdmisParNom(n, false, false));

    // Use A, after 166, node category 437 (complete for a proper noun), a
    // proper noun of 1524 but neither 1811 nor 1560 nor trait 176: true,
    // and the candidate weighs 85 %.
    candidat->Reinitialise();
    // 128 is the neutral weight, that is 100 %. The test stops here if the reset does not restore
    // it, since the figures below would then mean nothing.
    ASSERT_EQ(candidat->facteurPoids, 128);
    EXPECT_TRUE(IntroducteurAdmisParNom(apres(166, 437, 68, {}, {S(0, 1524)}), true, false));
    // 85 % of 128 is 108.8, and the weight is a whole number rounded down to 108. Rounding to the
    // nearest would give 109 and fail.
    EXPECT_EQ(candidat->facteurPoids, 108);
    // The same head word in node category 390: accepted without weighing.
    candidat->Reinitialise();
    // The weight has to be neutral again before this call, otherwise the 108 left by the previous
    // one would hide whether this node weighs or not.
    EXPECT_TRUE(IntroducteurAdmisParNom(apres(166, 390, 68, {}, {S(0, 1524)}), true, false));
    EXPECT_EQ(candidat->facteurPoids, 128);
    // 1811: true without weighing.
    EXPECT_TRUE(IntroducteurAdmisParNom(apres(166, 437, 68, {}, {S(0, 1811)}), true, false));
    // There was no reset before this call: the previous one left 128, so any weighing would show.
    EXPECT_EQ(candidat->facteurPoids, 128);

    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool a, b, attendu;
    };
    // The two flags open different sets of traits, and several rows repeat one node with the other
    // flag. Trait 171 in node category 391 and trait 175 after 166 belong to use A; trait 244
    // after 420 belongs to use B, as do trait 247 and sense 1828 after 166. A head word of
    // category 151 and node category 403 are refused under A, although they have trait 176.
    const Cas cas[] = {
        {"a verbal node", apres(166, 437, 151, {T(176)}), true, false, false},
        {"node category 403", apres(166, 403, 68, {T(176)}), true, false, false},
        {"391 with trait 171", apres(5, 391, 45, {T(171)}), true, false, true},
        {"391 with trait 171, use B", apres(5, 391, 45, {T(171)}), false, true, false},
        {"407 with trait 173", apres(5, 407, 45, {T(173)}), true, false, true},
        {"263 with 177 after a noun of 1127", apres(263, 45, 45, {T(1127), T(177)}), true, false, true},
        {"263 with 249 after a noun of 1127", apres(263, 45, 45, {T(1127), T(249)}), true, false, false},
        {"an introducer of 1363, use B",
         Avec(N({.traits = {T(1127)}, .debut = 1}), N({.categorie = 4, .traits = {T(1363), T(1127)}}), 223), false,
         true, true},
        {"420 with 244, use B", apres(420, 45, 45, {T(244)}), false, true, true},
        {"420 with 244, use A", apres(420, 45, 45, {T(244)}), true, false, false},
        {"166 with 247, use B", apres(166, 45, 45, {T(247)}), false, true, true},
        {"166 with 1828, use B", apres(166, 45, 45, {}, {S(0, 1828)}), false, true, true},
        {"166, a noun of 1711 is not introduced so", apres(166, 45, 45, {}, {S(0, 1711)}), false, true, false},
        {"166 with 175, use A", apres(166, 45, 45, {T(175)}), true, false, true},
        {"166 with 175, use B", apres(166, 45, 45, {T(175)}), false, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(IntroducteurAdmisParNom(c.noeud, c.a, c.b), c.attendu);
    }
}

TEST_F(DependantsEtReglages, TheIntroducerOrHeadWordOf1677)
{
    Analyseur::Courant courant(&analyseur);
    auto apres = [&](std::vector<TraitLexie> traitsIntro, std::vector<SememeLexie> sensIntro, int intro,
                     uint16_t categorieIntro, std::vector<TraitLexie> traits, std::vector<SememeLexie> sens,
                     uint16_t categorieArbre = 45) {
        // The introducer and the noun have separate lists of traits and senses because sense 1677
        // may be on either or on both. Node category 45 is the ordinary case; rows about 391
        // override it.
        SArbre* n =
            N({.traits = std::move(traits), .sens = std::move(sens), .debut = 1, .categorieArbre = categorieArbre});
        return Avec(n,
                    N({.categorie = categorieIntro,
                       .lexie = intro,
                       .traits = std::move(traitsIntro),
                       .sens = std::move(sensIntro)}),
                    223);
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // An introducer of sense 1677 needs the head word to have that sense too, except for lexeme
    // 518, which passes alone. In the other direction, trait 1183 on the head needs an introducer
    // of category 5, and category 4 is refused. Node category 391 with trait 171 passes by the
    // introducer rule tested before. In 328 no introducer is needed, but sense 1862 beside 1677
    // cancels the match.
    const Cas cas[] = {
        {"an introducer of 1677, a head word of 1677 in a sense", apres({}, {S(0, 1677)}, 0, 4, {}, {S(0, 1677)}),
         true},
        {"an introducer of 1677, another head word", apres({}, {S(0, 1677)}, 0, 4, {}, {}), false},
        {"an introducer 518 of 1677", apres({}, {S(0, 1677)}, 518, 4, {}, {}), true},
        {"a preposition before a head word of 1183", apres({}, {}, 0, 5, {T(1183)}, {}), true},
        {"335 before a head word of 1201 and 1677", apres({}, {}, 335, 4, {T(1201)}, {S(0, 1677)}), true},
        {"another introducer before a head word of 1183", apres({}, {}, 0, 4, {T(1183)}, {}), false},
        {"391 of trait 171 (use A)", apres({}, {}, 0, 4, {T(171)}, {}, 391), true},
        {"328 of 1677 without introducer", N({.sens = {S(0, 1677)}, .categorieArbre = 328}), true},
        {"328 of 1677 and 1862", N({.sens = {S(0, 1677), S(0, 1862)}, .categorieArbre = 328}), false},
        {"no node", nullptr, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(NoyauEstLexie776OuIntroduitSemantique1677(c.noeud), c.attendu);
    }
    // 776 of node category 391 right after its determiner of 1066, its
    // complement of class 636 starting where the head word ends: refused
    // before the introducer is asked.
    SArbre* n = N({.lexie = 776, .traits = {T(171)}, .debut = 2, .categorieArbre = 391});
    // The head at token 2 ends at 3, which is where this complement starts, and the determiner at
    // 1 touches it on the other side. The introducer goes in last, at token 0.
    Avec(n, N({.debut = 3, .categorieArbre = 407}), 85, 2);
    Avec(n, Det({T(1066)}, 1, 0, 1), 110);
    Avec(n, N({.categorie = 4}), 223);
    // Trait 171 in node category 391 was accepted in the table above, so this false can only come
    // from the earlier test on lexeme 776. Asking the introducer first would turn it into true.
    EXPECT_FALSE(NoyauEstLexie776OuIntroduitSemantique1677(n));
    // The same tree with the complement at token 4, one past the end of the head word. The early
    // refusal no longer applies, the introducer is asked, and trait 171 gives true.
    SArbre* ecart = N({.lexie = 776, .traits = {T(171)}, .debut = 2, .categorieArbre = 391});
    Avec(ecart, N({.debut = 4, .categorieArbre = 407}), 85, 2);
    Avec(ecart, Det({T(1066)}, 1, 0, 1), 110);
    Avec(ecart, N({.categorie = 4}), 223);
    EXPECT_TRUE(NoyauEstLexie776OuIntroduitSemantique1677(ecart));
}

TEST_F(DependantsEtDeterminants, NumbersInWordsOrOfTrait1082)
{
    // The trait alone is enough on a word with no other sign of being a number, and the same word
    // without it is refused.
    EXPECT_TRUE(EstNombreOuTrait1082(N({.traits = {T(1082)}})));
    EXPECT_FALSE(EstNombreOuTrait1082(F()));
    EXPECT_FALSE(EstNombreOuTrait1082(nullptr));
}

TEST_F(DependantsEtDeterminants, TheTableIsInscribed)
{
    // The fixture with settings installs the predicates in its set-up as well, so this function
    // may run several times in one test program and has to stand repetition.
    InstallePredicats();
    const MembrePredicat* m = ChercheMembrePredicat("DeterminantCompatibleAvecNoyauDeNombre");
    ASSERT_NE(m, nullptr);
    // The table stores the address without its type. It is cast back to the exact signature before
    // the comparison, which is also what a caller has to do before calling through it.
    EXPECT_EQ(reinterpret_cast<bool (*)(SArbre*)>(m->adresse), &DeterminantCompatibleAvecNoyauDeNombre);
    ASSERT_NE(ChercheMembrePredicat("EstArbre407AvecDeterminant1066DeNombre"), nullptr);
    // `forme` tells a caller which signature hides behind the untyped address: a node and a number
    // here, a node and a bool in the next line. A wrong form would lead to a call with the wrong
    // arguments.
    EXPECT_EQ(ChercheMembrePredicat("EstArbre407AvecDeterminant1066DeNombre")->forme, FormePredicat::NoeudCode);
    EXPECT_EQ(ChercheMembrePredicat("DeterminantPlurielSimpleATrait1064OuMarque0")->forme, FormePredicat::NoeudBool);
}

}  // namespace

namespace {

TEST_F(DependantsEtReglages, AWalkLinkAcceptsTheChildrenOfItsNode)
{
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* candidat = DonneCandidatCourant();
    // The acceptance line: a bare leaf at the root (function 0) without
    // another reading over its span.
    SArbre* feuille = N({.debut = 1});
    // A link holds the link above it, its node, the function that joins the two, and flags. The
    // root has no link above and function 0.
    const MaillonParcours racine{nullptr, feuille, 0, 0};
    EXPECT_TRUE(MaillonAccepteFils202_203_110_138(&racine));

    // A node whose head word is given, with children of the functions
    // given (a negative function: on the left), one token each.
    auto noeud = [&](tetes_essai::Tete tete, std::vector<int> fonctions, bool marque = false) {
        // The head is always put at token 5, whatever the description says, so left children can
        // take 4 and right ones 6.
        tete.debut = 5;
        SArbre* n = N(tete);
        // The byte is raised on the candidate only while the children are being attached, and is
        // lowered again below. The mark therefore belongs to the child entries made in between,
        // not to the head word or to later nodes.
        candidat->octetMarqueEntree = marque ? 1 : 0;
        // The right children are attached first (each goes in front).
        for (auto it = fonctions.rbegin(); it != fonctions.rend(); ++it)
            Avec(n, *it > 0 ? F(45, 6) : F(45, 4), static_cast<uint16_t>(*it > 0 ? *it : -*it), *it > 0 ? 2 : 1);
        candidat->octetMarqueEntree = 0;
        return n;
    };
    // The head has trait 2016, the one under which the determiner is examined; a row below shows a
    // head without it taking a plural determiner with no trait.
    auto det = [&](std::vector<TraitLexie> traits, uint16_t nombre) {
        return Avec(N({.traits = {T(2016)}, .debut = 5}), Det(std::move(traits), nombre, 0, 4), 110);
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        uint16_t fonction;
        uint16_t drapeaux;
        bool attendu;
    };
    // Functions 203 and 202 are accepted as a pair: 203 alone fails, and so does the pair with a
    // child of 23 added. Trait 1108 needs both function 36 and flag 0x1, and each is removed in
    // turn. Lexeme 653 refuses a plain child of 23 but passes if the entry is marked or the link
    // has flag 0x40; that flag does nothing for 654. An epithet before 914 must be lexeme 755.
    const Cas cas[] = {
        {"a bare leaf under another function", N({.debut = 1}), 23, 0, false},
        {"a leaf with a child at the root", noeud({}, {-23}), 0, 0, false},
        {"children of 203 and a right one of 202", noeud({}, {-203, 202}), 23, 0, true},
        {"only a child of 203", noeud({}, {-203}), 23, 0, false},
        {"202 and 203 with a child of 23", noeud({}, {-203, 202, 23}), 23, 0, false},
        {"a determiner under a head without 2016", Avec(N({.debut = 5}), Det({}, 2, 0, 4), 110), 23, 0, true},
        {"a singular determiner of 1066 under 2016", det({T(1066)}, 1), 23, 0, true},
        {"a plural determiner of 1066 under 2016", det({T(1066)}, 2), 23, 0, false},
        {"914 after an epithet of 755",
         Avec(N({.lexie = 914, .debut = 5}), N({.categorie = 51, .lexie = 755, .debut = 4}), 138), 23, 0, true},
        {"914 after another epithet",
         Avec(N({.lexie = 914, .debut = 5}), N({.categorie = 51, .lexie = 756, .debut = 4}), 138), 23, 0, false},
        {"1108 under 36 with link flag 0x1", noeud({.traits = {T(1108)}}, {}), 36, 0x1, true},
        {"1108 under 36 without the flag", noeud({.traits = {T(1108)}}, {}), 36, 0, false},
        {"1108 under 23 with the flag", noeud({.traits = {T(1108)}}, {}), 23, 0x1, false},
        {"653 with a plain child", noeud({.lexie = 653}, {-23}), 23, 0, false},
        {"653 with a marked child entry", noeud({.lexie = 653}, {-23}, true), 23, 0, true},
        {"653 under link flag 0x40", noeud({.lexie = 653}, {-23}), 23, 0x40, true},
        {"654 under link flag 0x40", noeud({.lexie = 654}, {-23}), 23, 0x40, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Each node is given a link below the root, so the function and flags of the row are those
        // of the link and not of the node. The same node could pass under one function and fail
        // under another.
        const MaillonParcours lien{&racine, c.noeud, c.fonction, c.drapeaux};
        EXPECT_EQ(MaillonAccepteFils202_203_110_138(&lien), c.attendu);
    }
    // Two different nulls are checked: a valid link whose node is missing, then no link at all.
    const MaillonParcours vide{&racine, nullptr, 0, 0};
    EXPECT_FALSE(MaillonAccepteFils202_203_110_138(&vide));
    EXPECT_FALSE(MaillonAccepteFils202_203_110_138(nullptr));
}

TEST_F(DependantsEtReglages, TheComplementsOf138And194WeighTheCandidate)
{
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* candidat = DonneCandidatCourant();
    // A head at token 1 with one child of the function given (a negative
    // function: on the left, at token 0; else on the right, at token 2).
    auto avec = [&](tetes_essai::Tete tete, int fonction, tetes_essai::Tete fils = {}) {
        // The position of both words is overwritten here from the sign of the function, so a row
        // must not count on a `debut` of its own. The head stays at 1 and the child goes to 0 or
        // 2.
        tete.debut = 1;
        fils.debut = fonction < 0 ? 0 : 2;
        return Avec(N(tete), N(fils), static_cast<uint16_t>(fonction < 0 ? -fonction : fonction), fonction < 0 ? 1 : 2);
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool sansQuantifieur;
        bool attendu;
        uint8_t poids;
    };
    // A refusal leaves the weight at 128. The accepted rows show the three weights: 128 for no
    // change, 64 for 50 %, and 115 for 90 %, since 115.2 is cut to a whole number. A capital on
    // the epithet makes the difference between acceptance at 64 and refusal, and lexeme 1046
    // passes without one, unless the head has mark 4.
    const Cas cas[] = {
        {"a bare noun", N({}), false, true, 128},
        {"a coordination", Coordination(F(45, 0), F(45, 2)), false, false, 128},
        {"a quantifier of 197 asked without", avec({}, -197), true, false, 128},
        {"a quantifier of 197", avec({}, -197), false, true, 128},
        {"a right child of 51", avec({}, 51), false, false, 128},
        {"a right child of 41", avec({}, 41), false, false, 128},
        {"trait 1212", N({.traits = {T(1212)}}), false, false, 128},
        {"lexeme 1047", N({.lexie = 1047}), false, false, 128},
        {"1218 without 990, before a lower-case epithet", avec({.traits = {T(1218)}}, -138, {.categorie = 51}), false,
         true, 128},
        {"1218 and 990 with a right child of 193", avec({.traits = {T(1218), T(990)}}, 193), false, true, 128},
        {"1218 and 990 after a lower-case epithet", avec({.traits = {T(1218), T(990)}}, -138, {.categorie = 51}), false,
         false, 128},
        {"a capitalised epithet", avec({}, -138, {.categorie = 51, .forme = "Grand"}), false, true, 64},
        {"a lower-case epithet", avec({}, -138, {.categorie = 51, .forme = "grand"}), false, false, 128},
        {"the epithet 1046", avec({}, -138, {.categorie = 51, .lexie = 1046}), false, true, 64},
        {"the epithet 1046 before a head of mark 4", avec({.marquesMot = 16}, -138, {.categorie = 51, .lexie = 1046}),
         false, false, 128},
        {"a complement of 194 without 1524", avec({}, 194), false, true, 128},
        {"a complement of 194 of 1524", avec({}, 194, {.sens = {S(0, 1524)}}), false, true, 64},
        {"a complement of 194 of 1524 and 1645 in a sense, ending the sentence",
         avec({}, 194, {.sens = {S(0, 1524), S(0, 1645)}}), false, true, 115},
        {"no node", nullptr, false, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Weights accumulate on the candidate, so each row starts from a fresh one. The number of
        // tokens is set after the reset and is 3, so that a right child at token 2 is the last
        // word of the sentence.
        candidat->Reinitialise();
        candidat->nbJetons = 3;
        EXPECT_EQ(AccepteEtPondereSelonComplements138Et194(c.noeud, c.sansQuantifieur, true), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
        // Without `applique` the answer is the same and nothing is weighed.
        candidat->Reinitialise();
        candidat->nbJetons = 3;
        EXPECT_EQ(AccepteEtPondereSelonComplements138Et194(c.noeud, c.sansQuantifieur, false), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, 128);
    }
    // A complement of 194 of 1524 and 1645 that does not end the sentence:
    // 50 %.
    SArbre* loin = avec({}, 194, {.sens = {S(0, 1524), S(0, 1645)}});
    candidat->Reinitialise();
    // With four tokens the complement at token 2 is followed by one more word and no longer ends
    // the sentence. That alone takes the weight from 115 down to 64; the tree is the same as in
    // the table.
    candidat->nbJetons = 4;
    EXPECT_TRUE(AccepteEtPondereSelonComplements138Et194(loin, false, true));
    EXPECT_EQ(candidat->facteurPoids, 64);
}

TEST_F(DependantsEtReglages, ATitleHeadAndTheComplementsItTakes)
{
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* candidat = DonneCandidatCourant();
    // A title head at token 0 (debut) with right complements given as
    // (function, head word), each one token after the one before.
    struct Droit {
        uint16_t fonction;
        tetes_essai::Tete tete = {};
    };
    auto titre = [&](tetes_essai::Tete tete, std::vector<Droit> droits, uint16_t gauche = 0) {
        // The head is placed at token 1, whatever the row says, so it is never the first word of
        // the sentence. The row with trait 1187 depends on this.
        tete.debut = 1;
        SArbre* n = N(tete);
        // Attaching puts a child in front of those already there, so the list is walked from its
        // end. With two complements the last goes to token 3 and then the first to token 2, which
        // leaves both the child order and the tokens as the row wrote them.
        int debut = 1 + static_cast<int>(droits.size());
        for (auto it = droits.rbegin(); it != droits.rend(); ++it, --debut) {
            tetes_essai::Tete t = it->tete;
            t.debut = debut;
            Avec(n, N(t), it->fonction, 2);
        }
        // The left child is an adjective at token 0, right before the head; function 0 means that
        // there is none.
        if (gauche != 0) Avec(n, F(51, 0), gauche, 1);
        return n;
    };
    // This is a complement that the rows accept: a proper noun with a capital in node category
    // 407. The row that fails on node category 45 keeps the category and the capital.
    const tetes_essai::Tete nom = {.categorie = 68, .categorieArbre = 407, .forme = "Nom"};
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool admisGauche;
        bool attendu;
    };
    // One of the traits 1183 and 1184 is required, then the other traits say which complement
    // completes the title: a child of 41 for 1125, a name of 193 for 1181. On the left, a child of
    // 23 depends on the bool while one of 138 passes without it. A complement of 137 lacking trait
    // 996 refuses the node even when a valid name of 85 follows, so a good complement does not
    // make up for a bad one.
    const Cas cas[] = {
        {"1125 with a right child of 41", titre({.traits = {T(1184), T(1125)}}, {{41}}), false, true},
        {"1125 without complement", titre({.traits = {T(1184), T(1125)}}, {}), false, false},
        {"without 1183 or 1184", titre({.traits = {T(1125)}}, {{41}}), false, false},
        {"1187 not at the sentence start", titre({.traits = {T(1187), T(1125)}}, {{41}}), false, false},
        {"a left child of 23 not admitted", titre({.traits = {T(1184), T(1125)}}, {{41}}, 23), false, false},
        {"a left child of 23 admitted", titre({.traits = {T(1184), T(1125)}}, {{41}}, 23), true, true},
        {"a left child of 138", titre({.traits = {T(1184), T(1125)}}, {{41}}, 138), false, true},
        {"a complement of 137 without 996", titre({.traits = {T(1184), T(1186)}}, {{137}, {85, nom}}), false, false},
        {"a complement of 137 of 996 after 1186", titre({.traits = {T(1184), T(1186)}}, {{137, {.traits = {T(996)}}}}),
         false, false},
        {"a complement of 137 of 996 under 1184 alone", titre({.traits = {T(1184)}}, {{137, {.traits = {T(996)}}}}),
         false, false},
        {"a capitalised name of 85 right after it", titre({.traits = {T(1184)}}, {{85, nom}}), false, true},
        {"a name of 85 of node category 45", titre({.traits = {T(1184)}}, {{85, {.categorie = 68, .forme = "Nom"}}}),
         false, false},
        {"1181 with a name of 193 right after it", titre({.traits = {T(1183), T(1181)}}, {{193, nom}}), false, true},
        {"1181 with a name of 193 of 1212", titre({.traits = {T(1183), T(1181)}}, {{193, {.traits = {T(1212)}}}}),
         false, false},
        {"no node", nullptr, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        EXPECT_EQ(NoyauATrait1183Ou1184AvecComplements137_193_85(c.noeud, c.admisGauche), c.attendu);
    }
    // 1125 with a right complement of 36 of trait 1182 that has its own right
    // child of 41 and starts where the head ends.
    SArbre* c36 = Avec(N({.traits = {T(1182)}, .debut = 2}), F(45, 3), 41, 2);
    // The head at token 1 ends at 2, where the complement of 36 starts. That complement brings the
    // child of 41 which the head itself lacks, and this satisfies trait 1125.
    EXPECT_TRUE(NoyauATrait1183Ou1184AvecComplements137_193_85(
        Avec(N({.traits = {T(1184), T(1125)}, .debut = 1}), c36, 36, 2), false));
    // The same complement one token further: false.
    SArbre* loin = Avec(N({.traits = {T(1182)}, .debut = 3}), F(45, 4), 41, 2);
    // Here the complement starts at 3 and leaves token 2 uncovered. Its trait and its own child of
    // 41 have not changed, so the gap is what refuses it.
    EXPECT_FALSE(NoyauATrait1183Ou1184AvecComplements137_193_85(
        Avec(N({.traits = {T(1184), T(1125)}, .debut = 1}), loin, 36, 2), false));
}

}  // namespace
