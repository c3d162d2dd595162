// The short lexical and trait tests of nodes, on fixture nodes whose
// children the analyser's builder attaches; the pair's cooccurrence kinds
// and the candidate state are those of a current analyser.

#include "engine/rules/predicates/TestsLexicauxNoeuds.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

using tetes_essai::Tete;

using TestsLexicauxNoeuds = CandidatTetesEssai;

// Most cases come as a passing node and a copy with one property changed, so a failure points to a
// single condition of the test.
TEST_F(TestsLexicauxNoeuds, WordTestsOnTheHeadWord)
{
    // Lexemes 447 and 578 refuse even in category 129.
    EXPECT_TRUE(EstMot129OuNoeud511Trait1421SaufLexies447Et578(N({.categorie = 129})));
    EXPECT_FALSE(EstMot129OuNoeud511Trait1421SaufLexies447Et578(N({.categorie = 129, .lexie = 447})));
    EXPECT_FALSE(EstMot129OuNoeud511Trait1421SaufLexies447Et578(N({.categorie = 129, .lexie = 578})));
    EXPECT_TRUE(EstMot129OuNoeud511Trait1421SaufLexies447Et578(N({.traits = {T(1421)}, .categorieArbre = 511})));
    // Trait 1421 counts only together with tree category 511; on a tree node 45 it is not enough.
    EXPECT_FALSE(EstMot129OuNoeud511Trait1421SaufLexies447Et578(N({.traits = {T(1421)}, .categorieArbre = 45})));
    // The excluded lexeme also overrides the second way in, by tree category and trait.
    EXPECT_FALSE(
        EstMot129OuNoeud511Trait1421SaufLexies447Et578(N({.lexie = 447, .traits = {T(1421)}, .categorieArbre = 511})));
    // Adverbs of trait 1016, without children and other than lexeme 1009.
    EXPECT_TRUE(EstAdverbe35Trait1016SansFils(N({.categorie = 35, .traits = {T(1016)}})));
    EXPECT_FALSE(EstAdverbe35Trait1016SansFils(N({.categorie = 35, .lexie = 1009, .traits = {T(1016)}})));
    // Reel gives the otherwise accepted adverb a child, which is enough to refuse it.
    EXPECT_FALSE(EstAdverbe35Trait1016SansFils(Reel(N({.categorie = 35, .traits = {T(1016)}, .debut = 1}), F(35), 23)));
    EXPECT_FALSE(EstAdverbe35Trait1016(N({.categorie = 51, .traits = {T(1016)}})));
    // Traits 1202, 1177 with 1127 or 1247, 1206 or 1207 with 1127 or 1247.
    EXPECT_TRUE(NoyauATrait1202OuQualifie1127Ou1247(N({.traits = {T(1202)}})));
    EXPECT_TRUE(NoyauATrait1202OuQualifie1127Ou1247(N({.traits = {T(1177), T(1247)}})));
    EXPECT_TRUE(NoyauATrait1202OuQualifie1127Ou1247(N({.traits = {T(1207), T(1127)}})));
    // 1207 and 1127 each fail alone, here and in the next case, although the pair passes. Only
    // 1202 needs no companion.
    EXPECT_FALSE(NoyauATrait1202OuQualifie1127Ou1247(N({.traits = {T(1207)}})));
    EXPECT_FALSE(NoyauATrait1202OuQualifie1127Ou1247(N({.traits = {T(1127)}})));
}

TEST_F(TestsLexicauxNoeuds, DeterminedNounsAreNeverOfSemanticTrait1711)
{
    // The sense list is shared, so the cases that use it differ only in category or determiner.
    const std::vector<SememeLexie> s1711 = {S(0, 1711)};
    EXPECT_TRUE(EstNomSemantique1711OuTrait1127Ou1247(N({.sens = s1711})));
    EXPECT_TRUE(EstNomSemantique1711OuTrait1127Ou1247(N({.traits = {T(1247)}})));
    // Trait 1206 cancels what trait 1247 alone would allow in the case before.
    EXPECT_FALSE(EstNomSemantique1711OuTrait1127Ou1247(N({.traits = {T(1247), T(1206)}})));
    // The sense does not help a node of category 51: the noun condition applies to it as well.
    EXPECT_FALSE(EstNomSemantique1711OuTrait1127Ou1247(N({.categorie = 51, .sens = s1711})));
    // With a determiner, whatever the traits.
    for (const Tete& t : {Tete{.sens = s1711, .debut = 1}, Tete{.traits = {T(1127)}, .debut = 1}}) {
        // The noun is at position 1 so that the determiner can stand before it.
        SArbre* determine = Reel(N(t), N({.categorie = 53, .traits = {T(1066)}}), 110);
        // Makes sure the child really counts as a determiner; otherwise the false below would say
        // nothing about the rule.
        ASSERT_TRUE(determine->ADeterminant());
        EXPECT_FALSE(EstNomSemantique1711OuTrait1127Ou1247(determine));
    }
}

TEST_F(TestsLexicauxNoeuds, PronounOrTraitBeforeAKnownLexemeRecordsTheMarkFirst)
{
    // The guard comes first because the candidate fetched on the next line is that of the current
    // analyser.
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    SArbre* o446 = N({.categorie = 35, .lexie = 446, .debut = 1});
    // The flag withholds 0x20000 even when the answer is false because a
    // node has children.
    c->Reinitialise();
    // Lexeme 217 in the masculine plural would be accepted before 446, so the child under 137 is
    // the only reason for the refusal.
    SArbre* avecFils = Reel(N({.categorie = 133, .lexie = 217, .debut = 0, .genre = 1, .nombre = 2}), F(51, 2), 137);
    EXPECT_FALSE(EstPronom109OuTrait1439_1437AvecLexie(avecFils, o446, true));
    // The mark is set although the answer was false. A caller that passes true changes the
    // candidate state whatever the result.
    EXPECT_EQ(c->blocageTransmission, 0x20000u);
    // Clears the mark left by the first call; otherwise the 0 expected after the call with false
    // could not be seen.
    c->Reinitialise();
    EXPECT_FALSE(EstPronom109OuTrait1439_1437AvecLexie(avecFils, o446, false));
    EXPECT_EQ(c->blocageTransmission, 0u);
    // Lexeme 217 before lexeme 446: masculine plural only.
    struct Cas {
        uint16_t genre, nombre;
        bool attendu;
    };
    // Gender and number are compared exactly and not as masks: {3, 2} and {1, 3} contain the
    // wanted bits, yet both fail.
    for (const Cas& k : {Cas{1, 2, true}, Cas{2, 2, false}, Cas{1, 1, false}, Cas{3, 2, false}, Cas{1, 3, false}}) {
        SArbre* n = N({.categorie = 133, .lexie = 217, .genre = k.genre, .nombre = k.nombre});
        EXPECT_EQ(EstPronom109OuTrait1439_1437AvecLexie(n, o446, false), k.attendu) << k.genre << " " << k.nombre;
    }
    // Lexeme 882 passes with no gender or number given, so the masculine plural condition belongs
    // to 217.
    EXPECT_TRUE(EstPronom109OuTrait1439_1437AvecLexie(N({.categorie = 133, .lexie = 882}), o446, false));
    // The other node has the category of o446 but not its lexeme, and the pair is refused.
    EXPECT_FALSE(EstPronom109OuTrait1439_1437AvecLexie(N({.categorie = 133, .lexie = 882}), F(35, 1), false));
    // Traits 1439 and 1437 before lexemes 1064 and 226.
    EXPECT_TRUE(EstPronom109OuTrait1439_1437AvecLexie(N({.traits = {T(1439)}}), N({.lexie = 1064, .debut = 1}), false));
    EXPECT_TRUE(EstPronom109OuTrait1439_1437AvecLexie(N({.traits = {T(1437)}}), N({.lexie = 226, .debut = 1}), false));
    // Each trait has its own partner: 1437 goes with 226, and crossing it with 1064 fails.
    EXPECT_FALSE(
        EstPronom109OuTrait1439_1437AvecLexie(N({.traits = {T(1437)}}), N({.lexie = 1064, .debut = 1}), false));
}

TEST_F(TestsLexicauxNoeuds, Traits1280And1289FailOnceAKind9CooccurrenceWasBuilt)
{
    Analyseur::Courant courant(&analyseur);
    // Starts from an empty set of satisfied kinds, since the test reads this state of the analyser
    // as well as the node.
    analyseur.VideSortesSatisfaites();
    SArbre* n = Reel(N({.categorie = 151, .traits = {T(1280), T(1289)}, .debut = 0}), F(45, 1), 74);
    EXPECT_TRUE(EstTrait1280Et1289AvecFils74(n));
    // Kinds are bits of a mask: 0x10 is bit 4, which does not concern this test.
    analyseur.AjouteSortesSatisfaites(0x10, false);  // another kind
    EXPECT_TRUE(EstTrait1280Et1289AvecFils74(n));
    // 0x200 is 1 shifted left by 9, the bit of kind 9. The same node, unchanged, now fails.
    analyseur.AjouteSortesSatisfaites(0x200, false);
    EXPECT_FALSE(EstTrait1280Et1289AvecFils74(n));
    // Empties the set again so that the last two failures come from the nodes: one has no child
    // under 74, the other lacks trait 1289.
    analyseur.VideSortesSatisfaites();
    EXPECT_FALSE(EstTrait1280Et1289AvecFils74(N({.categorie = 151, .traits = {T(1280), T(1289)}})));
    EXPECT_FALSE(EstTrait1280Et1289AvecFils74(Reel(N({.categorie = 151, .traits = {T(1280)}}), F(45, 1), 74)));
}

TEST_F(TestsLexicauxNoeuds, Trait2013OrCategory521OrTheParticipleTest)
{
    // The trait is enough by itself, so the other node may be null.
    EXPECT_TRUE(ATrait2013OuNoeud521OuParticipe270(N({.traits = {T(2013)}}), nullptr));
    // Category 521 with another node that may be plural.
    SArbre* n521 = N({.categorieArbre = 521});
    EXPECT_TRUE(ATrait2013OuNoeud521OuParticipe270(n521, N({.debut = 1, .nombre = 2})));
    // Without the other node: the participle test decides.
    EXPECT_FALSE(ATrait2013OuNoeud521OuParticipe270(n521, nullptr));
    // Builds what the participle test needs: category 208 in a tree node 270, with a left child
    // under 253 that carries trait 1035.
    SArbre* participe = Reel(N({.categorie = 208, .debut = 1, .categorieArbre = 270}),
                             N({.categorie = 45, .traits = {T(1035)}, .debut = 0}), 253);
    EXPECT_TRUE(ATrait2013OuNoeud521OuParticipe270(participe, nullptr));
    // Called directly, the participle test gives the same answer, which shows by which path the
    // combined test passed.
    EXPECT_TRUE(EstParticipeSujet270Trait1035(participe));
    // The same tree without trait 1035 on the child fails.
    EXPECT_FALSE(EstParticipeSujet270Trait1035(
        Reel(N({.categorie = 208, .debut = 1, .categorieArbre = 270}), N({.categorie = 45, .debut = 0}), 253)));
}

TEST_F(TestsLexicauxNoeuds, ChildrenOfTrait1290AndNodesEndingAtTheirHead)
{
    EXPECT_TRUE(AFils277Trait1290(Reel(F(45, 0), N({.traits = {T(1290)}, .debut = 1}), 277)));
    EXPECT_FALSE(AFils277Trait1290(Reel(F(45, 1), N({.traits = {T(1290)}, .debut = 0}), 277)));  // on the left
    // The tree category of the child matters as well as its trait and function: 492 passes and 493
    // does not.
    EXPECT_TRUE(EstNoeud367AvecComplement84De492Trait1290(
        Reel(N({.categorieArbre = 367}), N({.traits = {T(1290)}, .debut = 1, .categorieArbre = 492}), 84)));
    EXPECT_FALSE(EstNoeud367AvecComplement84De492Trait1290(
        Reel(N({.categorieArbre = 367}), N({.traits = {T(1290)}, .debut = 1, .categorieArbre = 493}), 84)));
    SArbre* n121 = N({.categorie = 108, .traits = {T(1437)}, .categorieArbre = 121});
    EXPECT_TRUE(EstNoeud120Ou121Trait1437FinissantAuNoyau(n121));
    // The child at position 1 extends the node beyond its head word, so it no longer ends there.
    EXPECT_FALSE(EstNoeud120Ou121Trait1437FinissantAuNoyau(Reel(n121, F(51, 1), 137)));
    // Trait 1018 and lexeme 813 or 108, both without children.
    EXPECT_TRUE(EstTrait1018EtLexie813Ou108SansFils(N({.traits = {T(1018)}}), N({.lexie = 108, .debut = 1})));
    EXPECT_FALSE(EstTrait1018EtLexie813Ou108SansFils(N({.traits = {T(1018)}}), N({.lexie = 109, .debut = 1})));
    // A verbal node of trait 2681 without the cooccurrence flag 2.
    EXPECT_TRUE(EstVerbeTrait2681SansCooccurrence2(N({.categorie = 151, .traits = {T(2681)}})));
    // The trait is the same as above; category 45 is not verbal and is refused.
    EXPECT_FALSE(EstVerbeTrait2681SansCooccurrence2(N({.categorie = 45, .traits = {T(2681)}})));
}

}  // namespace
