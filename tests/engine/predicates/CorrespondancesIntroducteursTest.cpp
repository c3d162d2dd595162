// The introducer and noun-trait correspondences on fixture nodes: the two
// tables by introducer lexeme, the admitted introduced nouns and
// complements, the valued-trait tests of 2291 and 2274, and the repetition
// of a lexeme that gives the candidate its category.

#include "engine/predicates/CorrespondancesIntroducteurs.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

// Checks which introducers and nouns the correspondence predicates accept, on small trees built by
// hand. The tests make nodes with N, hang children on them with Avec under a function number, and
// pass the result to a predicate. Most run a local table of labelled rows, where SCOPED_TRACE
// names the failing row and EXPECT lets the later ones still run. Neighbouring rows often differ
// by a single trait, category or function, so a change of answer points to the condition
// concerned. The last test also reads the category written into the current candidate.
class CorrespondancesIntroducteurs : public TetesEssai {
protected:
    // A noun of the traits given (undetermined, node category 45) after an
    // introducer (a preposition) of that lexeme and traits, under that
    // function.
    SArbre* Introduit(int lexie, std::vector<TraitLexie> traitsNom, std::vector<TraitLexie> traitsIntroducteur = {},
                      uint16_t categorieArbre = 0, std::vector<SememeLexie> sens = {}, uint16_t fonction = 223)
    {
        // The noun starts at 1, leaving position 0 in front of it for the introducer.
        SArbre* nom = N({.traits = traitsNom, .sens = sens, .debut = 1, .categorieArbre = categorieArbre});
        return Avec(nom, N({.categorie = 5, .lexie = lexie, .traits = traitsIntroducteur}), fonction);
    }
};

// Lexeme and trait are matched as a pair: 219 is accepted for 166 but refused for 145, which takes
// 198 and 215 instead.
TEST_F(CorrespondancesIntroducteurs, TheFirstTableAdmitsAnIntroducerByTheNounsTraits)
{
    struct Cas {
        const char* quoi;
        int introducteur;
        std::vector<TraitLexie> traits;
        bool attendu;
    };
    const Cas cas[] = {
        {"166 with 219", 166, {T(219)}, true},
        {"166 with 200", 166, {T(200)}, true},
        {"145 with 219", 145, {T(219)}, false},
        {"145 with 198", 145, {T(198)}, true},
        {"145 with 215", 145, {T(215)}, true},
        {"335 with 232", 335, {T(232)}, true},
        {"1081 with 207", 1081, {T(207)}, true},
        {"a lexeme of no row", 999, {T(219)}, false},
        {"a trait of the second table only", 420, {T(210)}, false},
        {"no trait", 166, {}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* nom = Introduit(c.introducteur, c.traits);
        // The introducer is read back from the noun, so this also relies on Avec having attached
        // it under a function that DonneIntroducteur recognises.
        EXPECT_EQ(IntroducteurCorrespondATraitDuNom(nom, nom->DonneIntroducteur()), c.attendu);
    }
    // A missing introducer or a missing noun answers false, even when the other side carries a
    // lexeme or trait that would match.
    EXPECT_FALSE(IntroducteurCorrespondATraitDuNom(N({.traits = {T(219)}}), nullptr));
    EXPECT_FALSE(IntroducteurCorrespondATraitDuNom(nullptr, N({.lexie = 166})));
}

// Both nodes count here. The introducer 420 before a noun of 210 passes with trait 1247 on the
// introducer, fails without it, and fails again when the node category becomes 403.
TEST_F(CorrespondancesIntroducteurs, AnIntroducedNounIsAdmittedByEitherTable)
{
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // The nodes are built while this table is initialised, so all the rows' trees exist before the
    // first check runs.
    const Cas cas[] = {
        // Introducer of 1127 and noun of 1127: the first table, then the second.
        {"first table, 166 with 219", Introduit(166, {T(1127), T(219)}, {T(1127)}), true},
        {"second table, 166 with 247", Introduit(166, {T(1127), T(247)}, {T(1127)}), true},
        {"second table, 420 with 210, no trait 1127", Introduit(420, {T(210)}, {T(1247)}), true},
        {"the first table needs trait 1127 on the noun", Introduit(166, {T(219)}, {T(1247)}), false},
        {"no trait of either table", Introduit(166, {T(1127)}, {T(1127)}), false},
        {"an introducer without 1127 or 1247", Introduit(420, {T(210)}), false},
        {"node category 403", Introduit(420, {T(210)}, {T(1247)}, 403), false},
        {"no introducer", N({.traits = {T(210)}}), false},
        {"no node", nullptr, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(EstNomIntroduitAdmis(c.noeud), c.attendu);
    }
}

TEST_F(CorrespondancesIntroducteurs, AnIntroducedComplementIsAdmittedByItsIntroducerAndDeterminer)
{
    // Despite its name, this builds either number: 1 gives the singular determiner and 2 the
    // plural one, with the rest unchanged, so the two rows using it isolate the number.
    auto singulier = [&](uint16_t nombre) {
        return N({.categorie = 53, .traits = {T(1066)}, .nombre = nombre, .categorieArbre = 255});
    };
    // The preposition as the introducer of function 224, which the child
    // list admits beside the determiner.
    auto apres = [&] { return Introduit(999, {T(196)}, {}, 391, {}, 224); };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    };
    // Several rows undo one condition of an accepted one. The preposition under 224 with a
    // singular determiner passes; making the determiner plural, moving the preposition to 223 or
    // adding a complement of 85 each turns the answer to false. Likewise trait 1017 passes on node
    // category 328 but not on 391.
    const Cas cas[] = {
        {"another node category", Introduit(458, {T(245)}, {T(1363)}, 45), false},
        {"an introducer of 1363", Introduit(458, {}, {T(1363)}, 328), true},
        {"an introducer neither 1258, 420 nor a preposition",
         Avec(N({.traits = {T(196)}, .debut = 1, .categorieArbre = 328}), N({.categorie = 30, .lexie = 999}), 223),
         false},
        {"sense 1862", Introduit(999, {}, {}, 391, {S(0, 1862)}), true},
        {"trait 1017 on node category 328", Introduit(999, {T(1017)}, {}, 328), true},
        {"trait 1017 on node category 391", Introduit(999, {T(1017)}, {}, 391), false},
        {"none of the introducer traits", Introduit(999, {T(199)}, {}, 391), false},
        {"a preposition without a determiner", Introduit(999, {T(196)}, {}, 391), false},
        {"a preposition and a singular determiner of 1066", Avec(apres(), singulier(1), 110), true},
        {"a preposition and a plural determiner", Avec(apres(), singulier(2), 110), false},
        {"a preposition of function 223 beside the determiner",
         Avec(Introduit(999, {T(196)}, {}, 391), singulier(1), 110), false},
        {"a preposition, a determiner and a complement of 85", Avec(Avec(apres(), F(45, 3), 85, 2), singulier(1), 110),
         false},
        {"an introducer of 1258 that is no preposition",
         Avec(N({.traits = {T(196)}, .debut = 1, .categorieArbre = 437}),
              N({.categorie = 30, .lexie = 999, .traits = {T(1258)}}), 223),
         true},
        {"no introducer", N({.traits = {T(196)}, .categorieArbre = 328}), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(EstComplementIntroduitAdmis(c.noeud), c.attendu);
    }
}

// T(2536, 2291) is trait 2536 holding the value 2291. Which trait is consulted depends on the
// second node and the bool, so each check varies one of them against a neighbour.
TEST_F(CorrespondancesIntroducteurs, TheValuedTraitsAreComparedInOrder)
{
    SArbre* proposition = N({.categorieArbre = 405});
    SArbre* apres166 = Introduit(166, {}, {T(1127)});
    SArbre* titre = N({.categorieArbre = 390});
    auto tete = [&](std::vector<TraitLexie> traits) { return N({.traits = traits}); };
    // Trait 2536: the second node tested with the code.
    EXPECT_TRUE(ValeurTrait2536Ou2551Egale2291(tete({T(2536, 2291)}), proposition, true));
    // Same head and bool as the check above; only the second node changes, from node category 405
    // to one introduced by 166.
    EXPECT_FALSE(ValeurTrait2536Ou2551Egale2291(tete({T(2536, 2291)}), apres166, true));
    // Trait 2551: only without the bool, whatever the first comparison.
    EXPECT_FALSE(ValeurTrait2536Ou2551Egale2291(tete({T(2551, 2291)}), apres166, true));
    EXPECT_TRUE(ValeurTrait2536Ou2551Egale2291(tete({T(2551, 2291)}), apres166, false));
    // The trait is present and the bool allows it, but its value is 2275: the value must match
    // too, as the next check confirms with the 2275 variant.
    EXPECT_FALSE(ValeurTrait2536Ou2551Egale2291(tete({T(2551, 2275)}), apres166, false));
    EXPECT_TRUE(ValeurTrait2536Ou2551Egale2275(tete({T(2551, 2275)}), apres166, false));
    // 2274: the last step on trait 2538 and node category 390.
    EXPECT_TRUE(ValeurTrait2536_2551_2538Egale2274(tete({T(2538, 2274)}), titre, false));
    // The same head and node as the accepted case; setting the bool alone closes this step.
    EXPECT_FALSE(ValeurTrait2536_2551_2538Egale2274(tete({T(2538, 2274)}), titre, true));
    EXPECT_FALSE(ValeurTrait2536_2551_2538Egale2274(tete({T(2538, 2274)}), proposition, false));
    // Trait 2538 belongs to the 2274 predicate only: this one ignores it, even with the value it
    // looks for and a node of category 390.
    EXPECT_FALSE(ValeurTrait2536Ou2551Egale2291(tete({T(2538, 2291)}), titre, false));
    EXPECT_FALSE(ValeurTrait2536Ou2551Egale2291(nullptr, proposition, false));
}

TEST_F(CorrespondancesIntroducteurs, ARepeatedLexemeGivesTheCandidateItsCategory)
{
    Analyseur analyseur;
    // Declared after the analyser it points to, so it is destroyed first and never outlives it.
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    // Builds the second node: lexeme 500 at position 2, its introducer at 1. The defaults form the
    // accepted case, and a row overrides one argument to break one condition.
    auto reprise = [&](int introducteur = 166, std::vector<SememeLexie> sens = {S(0, 1664)}) {
        SArbre* n = N({.lexie = 500, .sens = sens, .debut = 2});
        return Avec(n, N({.categorie = 5, .lexie = introducteur, .debut = 1}), 223);
    };
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        SArbre* autre;
        bool attendu;
        uint16_t categorie;
    };
    // The last column is the category expected afterwards: 388 when the first node's word has
    // semantic 1862, 384 for the other accepted rows, and 7, the value set beforehand, for
    // refusals.
    const Cas cas[] = {
        {"semantic 1862 on the head word", N({.lexie = 500, .sens = {S(0, 1862)}}), reprise(), true, 388},
        {"without 1862", N({.lexie = 500}), reprise(), true, 384},
        {"a child of 227", Avec(N({.lexie = 500}), F(), 227), reprise(), true, 384},
        {"a child of another function", Avec(N({.lexie = 500}), F(), 41, 2), reprise(), false, 7},
        {"another lexeme", N({.lexie = 501}), reprise(), false, 7},
        {"another introducer", N({.lexie = 500}), reprise(145), false, 7},
        {"no semantic 1664 on the second node", N({.lexie = 500}), reprise(166, {}), false, 7},
        {"no second node", N({.lexie = 500}), nullptr, false, 7},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        c->Reinitialise();
        // Set after the reset so that it is the value in place at the call. As 7 is neither 384
        // nor 388, finding it afterwards shows that a refusal wrote no category.
        c->categorie = 7;
        EXPECT_EQ(RepriseMemeLexieEnCategorie384(k.noeud, k.autre), k.attendu);
        EXPECT_EQ(c->categorie, k.categorie);
    }
    // With `a`, an introducer 420 of function 223 gives true; without `b`
    // the introducer 166 is not enough.
    EXPECT_TRUE(EstRepriseMemeLexie(N({.lexie = 500}), reprise(420), true, false));
    EXPECT_FALSE(EstRepriseMemeLexie(N({.lexie = 500}), reprise(), false, false));
    // The lexeme and the introducer 166 still match and `b` is set, but the second node has a
    // further child under 229, and the answer is false.
    EXPECT_FALSE(EstRepriseMemeLexie(N({.lexie = 500}), Avec(reprise(), F(5, 0), 229), false, true));
}

}  // namespace
