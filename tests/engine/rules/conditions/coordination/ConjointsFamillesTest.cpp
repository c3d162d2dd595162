// The pairwise tests of the general conjunct decision on hand-written
// sentences: simple coordinations, introducers, imperatives, indefinites,
// adjectives of one lexeme, interjections and two verbs.

#include <gtest/gtest.h>

#include "engine/parse/PonderationCandidat.h"
#include "engine/rules/conditions/ConjointsFamilles.h"
#include "tests/engine/rules/conditions/coordination/CoordinationsEssai.h"

namespace {

// Checks the conditions that decide whether two conjuncts may be joined, one hand-written sentence
// at a time. Feuilles turns readings into leaves, Lie joins the first conjunct to its coordinating
// word, and the second conjunct stays a separate node passed to the condition. Verdicts come back
// as booleans, while weight and category changes go to the candidate state shared through the
// current analyser. Since Lie resets that state before and after joining, a test builds its nodes
// first and calls Candidat last before a condition whose writes it reads.
class ConjointsFamilles : public CoordinationsEssai {
protected:
    // «A k B»: the coordination of the first leaf with the coordinating
    // word (563 after a conjunction, 571 after a comma).
    SArbre* Coordination(const std::vector<SArbre*>& f, std::size_t a, std::size_t k)
    {
        // Only the first conjunct and the coordinating word are joined here, so the result is a
        // coordination still waiting for its second conjunct, which is the situation the
        // conditions judge.
        return Lie(f[a], f[k], 3, f[k]->DonneCategorie() == 184 ? 571 : 563);
    }
    // «A k B» of three leaves of the categories, the coordinating word k
    // between them.
    SArbre* Trois(uint16_t a, uint16_t k, uint16_t b)
    {
        // The leaves go into the member, not a local, because callers need feuilles[2] as the
        // second conjunct. Each call starts a new sentence and overwrites them, so fetch the leaf
        // after the call that made it.
        feuilles = Feuilles({{.debut = 0, .categorie = a}, {.debut = 1, .categorie = k}, {.debut = 2, .categorie = b}});
        return Coordination(feuilles, 0, 1);
    }
    // Holds the leaves of the latest Trois call. Tests that call Feuilles directly keep their
    // leaves in a local vector and leave this one unchanged.
    std::vector<SArbre*> feuilles;
};

// The flag matters for the comma: 184 passes with it clear and is refused with it set, while 164
// passes with it set.
TEST_F(ConjointsFamilles, ASimpleCoordinationHoldsOneConjunctAndWeakensOutsideTheCommonKinds)
{
    struct Cas {
        uint16_t coordonnant;
        bool present, attendu;
        // 128 is the factor of a freshly reset candidate, so it means no weighting; 64 is half of
        // it, seen here for 155 alone.
        uint8_t poids;
    };
    // 157: kind 4, 164: kind 8, 184 (comma): kind 1, 155: kind 2.
    const Cas cas[] = {
        {157, false, true, 128}, {164, true, true, 128}, {184, false, true, 128},
        {184, true, false, 128}, {155, false, true, 64},
    };
    for (const Cas& k : cas) {
        SArbre* co = Trois(45, k.coordonnant, 45);
        // Must follow Trois, whose joining ends by resetting the candidate to category 0. The
        // reset also keeps the 64 of one row out of the next.
        CandidatArbre* c = Candidat(369);
        EXPECT_EQ(ControleCoordinationSimple(co, k.present), k.attendu) << k.coordonnant;
        EXPECT_EQ(c->facteurPoids, k.poids) << k.coordonnant;
    }
    // A plain node holds no conjunct.
    Trois(45, 157, 45);
    EXPECT_FALSE(ControleCoordinationSimple(feuilles[2], false));
    EXPECT_FALSE(ControleCoordinationSimple(nullptr, false));
}

TEST_F(ConjointsFamilles, TheIntroducersOfASimpleCoordination)
{
    // Kinds 4, 8, 16 and 1 only; no introducer on either side passes.
    struct Cas {
        uint16_t coordonnant;
        bool attendu;
    };
    // Neither noun has an introducer, so the kind of the coordinating word alone decides: 4 and 1
    // pass, 2 does not.
    for (const Cas& k : {Cas{157, true}, Cas{184, true}, Cas{155, false}}) {
        SArbre* co = Trois(45, k.coordonnant, 45);
        EXPECT_EQ(MemeIntroducteurSiSimple(co, feuilles[2]), k.attendu) << k.coordonnant;
    }
    EXPECT_FALSE(MemeIntroducteurSiSimple(nullptr, feuilles[2]));
    // Both introduced: the same lexeme number (one dictionary entry) or
    // nothing.
    for (bool meme : {true, false}) {
        // An entree of 0 makes the second introducer share the dictionary entry of reading 0,
        // while -1 leaves it with its own. Everything else is equal between the two rounds, so the
        // entry decides the answer.
        auto f = Feuilles({{.debut = 0, .categorie = 6},
                           {.debut = 1, .categorie = 45},
                           {.debut = 2, .categorie = 157},
                           {.debut = 3, .categorie = 6, .entree = meme ? 0 : -1},
                           {.debut = 4, .categorie = 45}});
        // Function 223 attaches the introducer to its noun. Both groups are complete before the
        // coordination is made, so its first conjunct already carries its introducer.
        SArbre* a = Lie(f[1], f[0], 223);
        SArbre* b = Lie(f[4], f[3], 223);
        SArbre* co = Lie(a, f[2], 3, 563);
        EXPECT_EQ(MemeIntroducteurSiSimple(co, b), meme) << meme;
    }
}

TEST_F(ConjointsFamilles, AnImperativeAdmittedInACoordination)
{
    struct Cas {
        uint64_t marques;
        uint16_t modes;
        bool attendu;
    };
    // Mark 0x20 admits by itself, even with no mood. Without it, mood 8 is needed and mark 0x40
    // cancels that: 0x40 with mood 8 fails, but 0x60, which holds both marks, passes because 0x20
    // wins.
    const Cas cas[] = {{0x20, 0, true}, {0, 1, false}, {0, 8, true}, {0x40, 8, false}, {0x60, 8, true}};
    Trois(151, 157, 151);
    for (const Cas& k : cas) {
        // One leaf serves all the rows, so the marks have to be replaced, not added: if 0x20
        // survived from the first row, the second would be admitted instead of refused.
        feuilles[2]->MetsMarques(k.marques);
        EXPECT_EQ(ImperatifAdmisEnCoordination(feuilles[2], k.modes), k.attendu) << k.marques << " " << k.modes;
    }
    EXPECT_FALSE(ImperatifAdmisEnCoordination(nullptr, 8));
}

TEST_F(ConjointsFamilles, PersonsOrNumbersThatDoNotMeet)
{
    // Leaf 2 differs from leaf 0 in number only and leaf 3 in person only, so each true answer
    // below shows that one mismatch is enough.
    auto f = Feuilles({{.debut = 0, .categorie = 151, .nombre = 1, .personnes = 1},
                       {.debut = 1, .categorie = 151, .nombre = 1, .personnes = 1},
                       {.debut = 2, .categorie = 151, .nombre = 2, .personnes = 1},
                       {.debut = 3, .categorie = 151, .nombre = 1, .personnes = 4}});
    EXPECT_FALSE(PersonnesOuNombresDisjoints(f[0], f[1]));
    EXPECT_TRUE(PersonnesOuNombresDisjoints(f[0], f[2]));
    EXPECT_TRUE(PersonnesOuNombresDisjoints(f[0], f[3]));
    // A null node counts as no mismatch, so the answer is false, not true.
    EXPECT_FALSE(PersonnesOuNombresDisjoints(f[0], nullptr));
}

TEST_F(ConjointsFamilles, TwoIndefinitesWithoutChildrenMake133)
{
    for (uint16_t genre : {1, 2}) {
        auto f = Feuilles({{.debut = 0, .categorie = 63, .genre = 1},
                           {.debut = 1, .categorie = 157},
                           {.debut = 2, .categorie = 63, .genre = genre}});
        SArbre* co = Coordination(f, 0, 1);
        // Starting from 563 makes the 133 read below a change written by the condition itself.
        CandidatArbre* c = Candidat(563);
        EXPECT_TRUE(AccepteIndefinisCoordonnes(co, f[2], 63, 63));
        EXPECT_EQ(c->categorie, 133);
        // Equal genders halve the factor from 128 to 64; genders 1 and 2 leave it alone.
        EXPECT_EQ(c->facteurPoids, genre == 1 ? 64 : 128);
    }
    // A child on the dependant refuses; other categories need kind 8.
    auto f = Feuilles({{.debut = 0, .categorie = 63},
                       {.debut = 1, .categorie = 157},
                       {.debut = 2, .categorie = 35},
                       {.debut = 3, .categorie = 63}});
    SArbre* co = Coordination(f, 0, 1);
    // The categories passed are still 63 and 63, as in the accepted pairs, so the child attached
    // under function 21 is what brings the refusal.
    EXPECT_FALSE(AccepteIndefinisCoordonnes(co, Lie(f[3], f[2], 21), 63, 63));
    // The conjunction 157 is of kind 4, so the pair 63 and 45 does not get the admission reserved
    // for kind 8.
    EXPECT_FALSE(AccepteIndefinisCoordonnes(co, f[3], 63, 45));
}

TEST_F(ConjointsFamilles, TwoAdjectivesOfOneLexemeAndTwoGendersTellTheDependantsHeadWord)
{
    for (uint16_t genre : {1, 2}) {
        auto f = Feuilles({{.debut = 0, .categorie = 51, .lexie = 40, .genre = 1},
                           {.debut = 1, .categorie = 157},
                           {.debut = 2, .categorie = 51, .lexie = 40, .genre = genre, .entree = 0}});
        SArbre* co = Coordination(f, 0, 1);
        CandidatArbre* c = Candidat(563);
        EXPECT_TRUE(AccepteAdjectifsCoordonnes(co, f[2]));
        // Different genders are accepted at 40 percent of the neutral 128, roughly 51; equal
        // genders cost nothing.
        EXPECT_EQ(c->facteurPoids, genre == 2 ? PoidsPondere(128, 40) : 128);
        // The indicator sits on the dependant's word, not on its node or the candidate, so
        // resetting the candidate would not clear it.
        EXPECT_EQ(mots[2]->AIndicateurs(0x200), genre == 2);
    }
}

TEST_F(ConjointsFamilles, AnInterjectionAfterANounGroupThatMayBeOne)
{
    // The first two readings share token 0: a noun, and an interjection with trait 1346. Leaves
    // are numbered by reading, not by token, so the conjunction is f[2] and the second conjunct
    // f[3].
    auto f = Feuilles({{.debut = 0, .categorie = 45, .lexie = 20},
                       {.debut = 0, .categorie = 1, .lexie = 20, .traits = {T(1346)}},
                       {.debut = 1, .categorie = 157},
                       {.debut = 2, .categorie = 1, .lexie = 21}});
    // The noun leaf becomes a 511 group before it is joined. Its own reading has no trait 1346, so
    // the test below succeeds through the other reading of the same token.
    f[0]->MetsCategorie(511);
    SArbre* co = Coordination(f, 0, 2);
    Candidat(563);
    EXPECT_TRUE(EstInterjectionOuLecture1346(f[0]));
    EXPECT_TRUE(EstInterjectionOuLecture1346(f[3]));
    EXPECT_TRUE(AccepteInterjectionsCoordonnees(co, f[3]));
    // Two interjections: neither rule of the test (their pair goes by the
    // categories alone).
    SArbre* deux = Trois(1, 157, 1);
    EXPECT_FALSE(AccepteInterjectionsCoordonnees(deux, feuilles[2]));
    // Kind 2: refused.
    SArbre* sorte2 = Trois(45, 155, 1);
    EXPECT_FALSE(AccepteInterjectionsCoordonnees(sorte2, feuilles[2]));
}

TEST_F(ConjointsFamilles, TwoImperativesOfKind8AreBothAdmittedOrRefused)
{
    struct Cas {
        uint64_t premier, second;
        bool attendu;
    };
    // Mark 0x20 on one; the other admitted (no mark) or not (mark 0x40).
    const Cas cas[] = {{0x20, 0, true}, {0x20, 0x20, true}, {0x20, 0x40, false}, {0x40, 0x20, false}};
    for (const Cas& k : cas) {
        auto f = Feuilles({{.debut = 0, .categorie = 151, .nombre = 1, .personnes = 2, .modes = 8},
                           {.debut = 1, .categorie = 164},
                           {.debut = 2, .categorie = 151, .nombre = 1, .personnes = 2, .modes = 8}});
        f[0]->MetsMarques(k.premier);
        f[2]->MetsMarques(k.second);
        SArbre* co = Coordination(f, 0, 1);
        // The coordination is a node of its own, so it gets the first verb's marks explicitly and
        // the case does not depend on what joining carries over.
        co->MetsMarques(k.premier);
        Candidat(563);
        EXPECT_EQ(AccepteVerbesCoordonnes(co, f[2]), k.attendu) << k.premier << " " << k.second;
    }
}

TEST_F(ConjointsFamilles, TwoVerbsOfOneMoodAndNotAVerbCoordination)
{
    auto f = Feuilles({{.debut = 0, .categorie = 151, .nombre = 1, .personnes = 4, .modes = 1},
                       {.debut = 1, .categorie = 157},
                       {.debut = 2, .categorie = 151, .nombre = 1, .personnes = 4, .modes = 1}});
    SArbre* co = Coordination(f, 0, 1);
    CandidatArbre* c = Candidat(563);
    EXPECT_TRUE(AccepteVerbesCoordonnes(co, f[2]));
    EXPECT_EQ(c->facteurPoids, 128);
    // One marked 0x10000 and not the other.
    f[2]->MetsMarques(0x10000);
    // Mood, person and number still agree; the mark present on one side only turns the earlier
    // acceptance into a refusal.
    EXPECT_FALSE(AccepteVerbesCoordonnes(co, f[2]));
    SArbre* noms = Trois(45, 157, 151);
    EXPECT_FALSE(AccepteVerbesCoordonnes(noms, feuilles[2]));
}

TEST_F(ConjointsFamilles, TheSmallNodeTests)
{
    SArbre* et = Trois(45, 157, 45);
    // A conjunction of kind 4 passes only when the flag says the categories are the same. The
    // comma, of kind 1, fails below even with the flag set.
    EXPECT_TRUE(EstCoordinationDeType8Ou4SiMemeCategorie(et, true));
    EXPECT_FALSE(EstCoordinationDeType8Ou4SiMemeCategorie(et, false));
    SArbre* virgule = Trois(45, 184, 45);
    EXPECT_FALSE(EstCoordinationDeType8Ou4SiMemeCategorie(virgule, true));
    auto f = Feuilles({{.debut = 0, .categorie = 108},
                       {.debut = 1, .categorie = 150},
                       {.debut = 2, .categorie = 127},
                       {.debut = 3, .categorie = 35, .lexie = 256},
                       {.debut = 4, .categorie = 45, .nombre = 2},
                       {.debut = 5, .categorie = 45, .nombre = 1}});
    EXPECT_FALSE(EstPronomPersonnelNon108(f[0]));
    EXPECT_TRUE(EstPronomPersonnelNon108(f[1]));
    // Two separate ways to pass: f[2] by its category 127, f[3] by its lexeme 256.
    EXPECT_TRUE(EstPronomInterrogatifOuLexie256(f[2]));
    EXPECT_TRUE(EstPronomInterrogatifOuLexie256(f[3]));
    EXPECT_FALSE(EstPronomInterrogatifOuLexie256(f[4]));
    EXPECT_TRUE(PeutEtrePluriel405(f[4], false));
    EXPECT_FALSE(PeutEtrePluriel405(f[5], false));
    // A plain node stands for its one conjunct.
    EXPECT_TRUE(PeutEtrePluriel405(f[4], true));
    EXPECT_FALSE(EstNombreNonMarque1069(f[5]));
    f[0]->MetsMarques(0x800);
    // Both calls pass the same category 437, so mark 0x800, set on f[0] alone, separates them.
    EXPECT_TRUE(EstInterrogatifOuGroupe437Marque800(f[0], 437));
    EXPECT_FALSE(EstInterrogatifOuGroupe437Marque800(f[1], 437));
    EXPECT_FALSE(EstPronomPersonnelNon108(nullptr));
    EXPECT_FALSE(PeutEtrePluriel405(nullptr, true));
    EXPECT_FALSE(EstInterjectionOuLecture1346(nullptr));
    EXPECT_FALSE(EstGroupe511DetermineSingulier1064(nullptr));
    EXPECT_FALSE(EstNomDetermineSansSensHumain(nullptr));
}

TEST_F(ConjointsFamilles, TheWordTests)
{
    // The returned leaves are dropped because these tests take words, which Feuilles also stores
    // in mots, one per reading in the order written.
    Feuilles({{.debut = 0, .categorie = 71, .valeur = 1},
              {.debut = 1, .categorie = 71, .valeur = 2},
              {.debut = 2, .categorie = 4, .lexie = 263},
              {.debut = 3, .categorie = 4, .lexie = 12},
              {.debut = 4, .categorie = 45, .nombre = 2}});
    EXPECT_TRUE(MotEstNombreUn(mots[0]));
    EXPECT_FALSE(MotEstNombreUn(mots[1]));
    EXPECT_TRUE(MotEstDeterminantOuNombre(mots[1]));
    EXPECT_TRUE(MotEstLexie263(mots[2]));
    // Words 2 and 3 are both of category 4; lexeme 263 is what excludes the first of them.
    EXPECT_FALSE(MotEstPreposition4HorsLexie263(mots[2]));
    EXPECT_TRUE(MotEstPreposition4HorsLexie263(mots[3]));
    EXPECT_FALSE(MotEstNombreUn(nullptr));
    EXPECT_FALSE(MotEstNomSimpleAccordeEnNombre(mots[4], nullptr));
}

TEST_F(ConjointsFamilles, TheFunctionsOfAComplementBeforeItsVerb)
{
    Trois(150, 157, 108);
    for (uint16_t f : {51, 121, 57, 60, 62, 64, 68, 134, 139})
        EXPECT_TRUE(EstFonctionDeComplementAnteverbal(feuilles[2], f)) << f;
    for (uint16_t f : {56, 61, 65, 66, 110}) EXPECT_FALSE(EstFonctionDeComplementAnteverbal(feuilles[2], f)) << f;
    // Function 67 depends on the node as well: the leaf of category 108 passes and the leaf of
    // category 150 does not.
    EXPECT_TRUE(EstFonctionDeComplementAnteverbal(feuilles[2], 67));
    EXPECT_FALSE(EstFonctionDeComplementAnteverbal(feuilles[0], 67));
}

}  // namespace
