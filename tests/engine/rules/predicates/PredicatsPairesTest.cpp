// The node tests that compare two nodes: gender and number agreement, the
// same lexeme, matching brackets and the present-tense person check.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

// The fixture adds nothing to its base, which supplies the node builders N, F, Avec and Reel. The
// separate class only gives these tests a suite name of their own.
class PredicatsPaires : public TetesEssai {};

// Genders behave as bit masks: 1 and 2 are the single genders and 3 holds both. Two nodes are
// incompatible when their masks share no bit, so 3 and 1 meet in 1, while 1 and 2 give 0.
TEST_F(PredicatsPaires, GendersThatDoNotMeet)
{
    struct Cas {
        uint16_t a, b;
        bool incompatibles;
    };
    // A gender of 0 shares a bit with nothing, so {0, 3} and even {0, 0} count as incompatible,
    // although the two values of the latter are equal.
    const Cas cas[] = {{1, 2, true},  {2, 1, true},  {1, 1, false}, {3, 1, false},
                       {2, 3, false}, {3, 3, false}, {0, 3, true},  {0, 0, true}};
    for (const Cas& c : cas)
        EXPECT_EQ(GenresIncompatibles(N({.genre = c.a}), N({.genre = c.b})), c.incompatibles) << c.a << " " << c.b;
    // A null node answers false, which here reads as "not incompatible". A caller cannot take
    // false as proof that both nodes exist and agree.
    EXPECT_FALSE(GenresIncompatibles(nullptr, N({.genre = 1})));
}

// Three related tests run on the same pairs, so that each row shows where they part. Agreement
// needs gender and number together, and the two compatibility tests look at one of them each.
TEST_F(PredicatsPaires, NounsAgreeingWithTheOtherNode)
{
    struct Cas {
        Tete nom;
        uint16_t genre, nombre;
        bool accorde, nombreCompatible, genreCompatible;
    };
    // In the third row the genders meet (3 and 2 share 2) but the numbers do not (2 and 1 share
    // nothing), so only the gender test holds. Category 51 fails all three even with equal values.
    // Category 68 passes only the agreement test, and only with sense 1645.
    const Cas cas[] = {
        {{.categorie = 45, .genre = 1, .nombre = 1}, 1, 1, true, true, true},
        {{.categorie = 45, .genre = 1, .nombre = 1}, 2, 1, false, true, false},
        {{.categorie = 45, .genre = 3, .nombre = 2}, 2, 1, false, false, true},
        {{.categorie = 51, .genre = 1, .nombre = 1}, 1, 1, false, false, false},
        {{.categorie = 68, .sens = {S(0, 1645)}, .genre = 1, .nombre = 1}, 1, 1, true, false, false},
        {{.categorie = 68, .genre = 1, .nombre = 1}, 1, 1, false, false, false},
    };
    for (const Cas& c : cas) {
        SArbre* nom = N(c.nom);
        // The other node has category 51 in every row, so the differing answers come from the
        // category, sense, gender and number of the first node and from the gender and number of
        // this one.
        SArbre* autre = N({.categorie = 51, .debut = 1, .genre = c.genre, .nombre = c.nombre});
        EXPECT_EQ(EstNomAccordeAvecAutre(nom, autre), c.accorde) << c.nom.categorie;
        EXPECT_EQ(EstNomNombreCompatible(nom, autre), c.nombreCompatible) << c.nom.categorie;
        EXPECT_EQ(EstNomGenreCompatible(nom, autre), c.genreCompatible) << c.nom.categorie;
    }
    EXPECT_FALSE(EstNomNombreCompatible(nullptr, F(51)));
    EXPECT_FALSE(EstNomGenreCompatible(nullptr, F(51)));
}

TEST_F(PredicatsPaires, MatchingDelimiters)
{
    EXPECT_TRUE(DelimiteursAssortis(F(179), F(179, 2)));
    EXPECT_TRUE(DelimiteursAssortis(F(188), F(188, 2)));
    // Both nodes must have the same category: 179 does not close with 178.
    EXPECT_FALSE(DelimiteursAssortis(F(179), F(178, 2)));
    // Equal categories are not enough, since two nodes of category 45 match each other but are no
    // delimiters.
    EXPECT_FALSE(DelimiteursAssortis(F(45), F(45, 2)));
    // Two symbols 197 written "-".
    EXPECT_TRUE(
        DelimiteursAssortis(N({.categorie = 197, .forme = "-"}), N({.categorie = 197, .debut = 2, .forme = "-"})));
    // For category 197 the written form decides as well, so the same category with "-" and "+" is
    // no pair.
    EXPECT_FALSE(
        DelimiteursAssortis(N({.categorie = 197, .forme = "-"}), N({.categorie = 197, .debut = 2, .forme = "+"})));
    EXPECT_FALSE(DelimiteursAssortis(nullptr, F(179)));
}

TEST_F(PredicatsPaires, SameLexeme)
{
    EXPECT_TRUE(MemeLexie(N({.lexie = 300}), N({.lexie = 300, .debut = 1})));
    EXPECT_FALSE(MemeLexie(N({.lexie = 300}), N({.lexie = 301, .debut = 1})));
    EXPECT_FALSE(MemeLexie(N({.lexie = 300}), nullptr));
    // The same adverb: the other node of category 35 or 21, the same
    // category (or the node's secondary one with the bool).
    SArbre* adverbe = N({.categorie = 35, .lexie = 40});
    EXPECT_TRUE(MemeAdverbeQueAutre(adverbe, N({.categorie = 35, .lexie = 40, .debut = 2}), false));
    EXPECT_FALSE(MemeAdverbeQueAutre(adverbe, N({.categorie = 35, .lexie = 41, .debut = 2}), false));
    // Category and lexeme are equal on both sides here; the answer is false because 45 is neither
    // 35 nor 21.
    EXPECT_FALSE(
        MemeAdverbeQueAutre(N({.categorie = 45, .lexie = 40}), N({.categorie = 45, .lexie = 40, .debut = 2}), false));
    // 21 and 35 are both admitted categories, but with the bool false they must also be equal to
    // each other.
    EXPECT_FALSE(
        MemeAdverbeQueAutre(N({.categorie = 21, .lexie = 40}), N({.categorie = 35, .lexie = 40, .debut = 2}), false));
    // The apposition 39 of the other node: same category and lexeme.
    SArbre* autre = Avec(F(45, 0), N({.categorie = 45, .lexie = 500, .debut = 1}), 39, 2);
    // The node is compared with the child that the other node carries under function 39, not with
    // the other node itself, which was built without lexeme 500.
    EXPECT_TRUE(MemeLexieQueApposition39(N({.categorie = 45, .lexie = 500, .debut = 3}), autre));
    EXPECT_FALSE(MemeLexieQueApposition39(N({.categorie = 51, .lexie = 500, .debut = 3}), autre));
    EXPECT_FALSE(MemeLexieQueApposition39(N({.categorie = 45, .lexie = 501, .debut = 3}), autre));
    // Without a child under 39 there is nothing to compare with, and the answer is false.
    EXPECT_FALSE(MemeLexieQueApposition39(N({.categorie = 45, .lexie = 500, .debut = 3}), F(45)));
}

TEST_F(PredicatsPaires, WordsWithoutALexemeRecordAreOfNoLexeme)
{
    // Builds a one-position word whose lexeme entry has number 0, then a node around it. The
    // position is a parameter so that two distinct words can be made.
    auto sansLexie = [&](int debut) {
        auto* m = new (&tas) MotMasques();
        m->Initialise(debut, debut + 1, "x", "x", 1, 0, &Lexie(45, {}, {}, 0));
        return new (&tas) SArbre(m, &tas);
    };
    // Establishes the premise: the number really is 0. Without this check the next expectation
    // could hold for another reason.
    ASSERT_EQ(sansLexie(0)->DonneNoyau()->DonneNoLexie(), 0);
    // Both numbers are 0 and therefore equal, yet the answer must be false. A plain comparison of
    // the numbers would make all such words the same lexeme.
    EXPECT_FALSE(MemeLexie(sansLexie(0), sansLexie(1)));
}

TEST_F(PredicatsPaires, Lexeme202WithACommonNumber)
{
    SArbre* lexie202 = N({.lexie = 202, .nombre = 2});
    // The numbers are compared as masks: 2 and 3 share the plural bit 2, which is enough. With 1
    // in the next case nothing is shared.
    EXPECT_TRUE(EstLexie202AvecPersonneCommune(lexie202, N({.sens = {S(0, 1645)}, .debut = 1, .nombre = 3})));
    EXPECT_FALSE(EstLexie202AvecPersonneCommune(lexie202, N({.sens = {S(0, 1645)}, .debut = 1, .nombre = 1})));
    // The numbers agree here, so the missing sense 1645 alone makes the test fail.
    EXPECT_FALSE(EstLexie202AvecPersonneCommune(lexie202, N({.debut = 1, .nombre = 2})));
    EXPECT_FALSE(EstLexie202AvecPersonneCommune(N({.lexie = 203, .nombre = 2}),
                                                N({.sens = {S(0, 1645)}, .debut = 1, .nombre = 2})));
}

TEST_F(PredicatsPaires, Lexeme1137AgreesInNumber)
{
    // 1137 with a singular other node: false; with a plural one: true. Any
    // other word: true only with an exactly singular one.
    EXPECT_FALSE(EstLexie1137AccordeEnNombre(N({.lexie = 1137}), N({.debut = 1, .nombre = 1})));
    EXPECT_TRUE(EstLexie1137AccordeEnNombre(N({.lexie = 1137}), N({.debut = 1, .nombre = 2})));
    EXPECT_TRUE(EstLexie1137AccordeEnNombre(N({.lexie = 348}), N({.debut = 1, .nombre = 1})));
    // Number 3 contains the singular bit but is not exactly 1, so a node that may also be plural
    // is refused.
    EXPECT_FALSE(EstLexie1137AccordeEnNombre(N({.lexie = 348}), N({.debut = 1, .nombre = 3})));
}

TEST_F(PredicatsPaires, ChildrenAndThirdPersonNominal)
{
    EXPECT_TRUE(DeuxNoeudsSansFils(F(45), F(45, 1)));
    // Only the second node has a child, which shows that both are examined.
    EXPECT_FALSE(DeuxNoeudsSansFils(F(45), Reel(F(45, 1), F(53, 0), 110)));
    EXPECT_TRUE(EstTroisiemePersonneNominale(N({.personnes = 4})));
    EXPECT_FALSE(EstTroisiemePersonneNominale(N({.personnes = 1})));
    // Lexeme 252 is refused although its person mask is 4, the value that passes above.
    EXPECT_FALSE(EstTroisiemePersonneNominale(N({.lexie = 252, .personnes = 4})));
    EXPECT_FALSE(EstTroisiemePersonneNominale(N({.personnes = 4, .categorieArbre = 131})));
    EXPECT_FALSE(EstTroisiemePersonneNominale(N({.categorie = 151, .personnes = 4, .categorieArbre = 469})));
    EXPECT_FALSE(EstTroisiemePersonneNominale(N({.categorie = 151, .personnes = 4, .modes = 16})));
    // A node of category 151 passes with mode 1, while mode 16 in the case before makes it fail
    // with the same person.
    EXPECT_TRUE(EstTroisiemePersonneNominale(N({.categorie = 151, .personnes = 4, .modes = 1})));
}

TEST_F(PredicatsPaires, PersonOfAVerbInThePresentIndicative)
{
    SArbre* verbe = F(151);
    SArbre* sujet = F(108);
    // Not in the present indicative: true whatever the persons.
    for (uint16_t modes : {2, 4, 16})
        EXPECT_TRUE(VerifiePersonneAuPresent(verbe, sujet, modes, 1, 1, 4, 2, 1)) << modes;
    // The persons and numbers passed here disagree on purpose (4 against 1, 1 against 2). Only a
    // tense other than 1 explains the true answer.
    for (uint16_t temps : {2, 4, 8, 16})
        EXPECT_TRUE(VerifiePersonneAuPresent(verbe, sujet, 1, temps, 1, 4, 2, 1)) << temps;
    struct Cas {
        uint16_t nombre, personnes, nombreSujet, personnesSujet;
        bool attendu;
    };
    // The columns are verb number, verb person, subject number and subject person. A verb 1, 4
    // accepts a subject of person 2 in the singular but not in the plural, and refuses a subject
    // of person 1.
    const Cas cas[] = {
        {1, 4, 1, 2, true}, {1, 4, 2, 2, false}, {1, 4, 1, 4, true}, {1, 4, 1, 1, false},
        {2, 4, 2, 4, true}, {1, 1, 1, 2, true},  {2, 1, 2, 4, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(VerifiePersonneAuPresent(verbe, sujet, 1, 1, c.nombre, c.personnes, c.nombreSujet, c.personnesSujet),
                  c.attendu)
            << c.nombre << c.personnes << c.nombreSujet << c.personnesSujet;
    // Third plural with a subject of lexeme 252 or 212: false.
    EXPECT_FALSE(VerifiePersonneAuPresent(verbe, N({.lexie = 212}), 1, 1, 2, 4, 2, 4));
    // A verb of degree 1 in the second plural: the subject must be too.
    SArbre* degre1 = N({.categorie = 151, .sorte = 1});
    EXPECT_TRUE(VerifiePersonneAuPresent(degre1, sujet, 1, 1, 2, 2, 2, 2));
    EXPECT_FALSE(VerifiePersonneAuPresent(degre1, sujet, 1, 1, 2, 2, 1, 2));
    // The same values as the case above, with a verb of no given degree, give true: the stricter
    // rule belongs to degree 1.
    EXPECT_TRUE(VerifiePersonneAuPresent(verbe, sujet, 1, 1, 2, 2, 1, 2));
    // Mode 2 would give true at once for a real verb, so the null check has to come before the
    // mode check.
    EXPECT_FALSE(VerifiePersonneAuPresent(nullptr, sujet, 2, 1, 1, 4, 1, 4));
}

}  // namespace
