// The lexical-trait tests that read the other readings over a word's span
// and the readings after a node, on the leaves of a small sentence written
// reading by reading.

#include <gtest/gtest.h>

#include <tuple>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

// Leaves of a sentence whose readings the test writes: the tests that read
// the other readings over a word's span and those after a node.
class TraitsLexicauxLectures : public PhrasesEssai {
protected:
    // Each call places a new node in the fixture's heap, so tests never delete one, and two leaves
    // of the same word are separate nodes that can be given different children or categories.
    SArbre* Feuille(Mot* m) { return new (&tas) SArbre(m, &tas); }
    // Becomes current only in a test that opens a Courant on it; here that is the one test reading
    // back a weight.
    Analyseur analyseur;
};

TEST_F(TraitsLexicauxLectures, InfinitiveReadingWithChildrenWeighsAndRefuses)
{
    // Has to stand before the first DonneCandidatCourant, since the weight is read from the
    // candidate of the current analyser.
    Analyseur::Courant courant(&analyseur);
    // Both entries at token 0 are readings of one word. No leaf is made of the verb reading (modes
    // 16): the predicate has to find it through the span of the noun.
    const auto p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "manger"},
        {.debut = 0, .categorie = 151, .forme = "manger", .modes = 16, .verbeMarque = true},
        {.debut = 1, .categorie = 51, .forme = "froid"},
        {.debut = 2, .categorie = 45, .forme = "repas"},
    });
    SArbre* nom = Feuille(p[0]);
    DonneCandidatCourant()->Reinitialise();
    EXPECT_TRUE(EstSansTrait2126AvecLectureInfinitive(nom));
    EXPECT_EQ(DonneCandidatCourant()->facteurPoids, 128);
    // The same noun reading, now with a child. The infinitive reading then lowers the weight to
    // three quarters, 128 -> 96, and the node is refused, so a false result does not mean the
    // candidate was left alone.
    SArbre* avecFils = Lie(Feuille(p[0]), Feuille(p[2]), 137);
    DonneCandidatCourant()->Reinitialise();
    EXPECT_FALSE(EstSansTrait2126AvecLectureInfinitive(avecFils));
    EXPECT_EQ(DonneCandidatCourant()->facteurPoids, 96);
    // Without the infinitive reading.
    DonneCandidatCourant()->Reinitialise();
    // Also refused, but the weight stays at 128: this tells a node without the infinitive reading
    // from the weighed refusal above.
    EXPECT_FALSE(EstSansTrait2126AvecLectureInfinitive(Feuille(p[3])));
    EXPECT_EQ(DonneCandidatCourant()->facteurPoids, 128);
    DonneCandidatCourant()->Reinitialise();
}

TEST_F(TraitsLexicauxLectures, Trait374WritesOneFlagOnlyWhenTrue)
{
    // Tokens 0 to 5 go in pairs, a word of trait 374 and the word that decides its case: category
    // 51, 208, then 45, which fits neither flag.
    const auto p = Phrase({
        {.debut = 0, .categorie = 35, .forme = "tout", .traits = {T(374)}},
        {.debut = 1, .categorie = 51, .forme = "petit"},
        {.debut = 2, .categorie = 35, .forme = "bien", .traits = {T(374)}},
        {.debut = 3, .categorie = 208, .forme = "fait"},
        {.debut = 4, .categorie = 35, .forme = "si", .traits = {T(374)}},
        {.debut = 5, .categorie = 45, .forme = "chose"},
        {.debut = 6, .categorie = 45, .forme = "autre", .traits = {T(2658)}},
    });
    // This node is far from the words tested: it counts for its trait, not for its place.
    SArbre* trait2658 = Feuille(p[6]);
    auto essai = [&](Mot* m) {
        // 7 is a value the predicate does not write, so a flag still at 7 was left untouched
        // rather than cleared.
        uint8_t adjectif = 7, participe = 7;
        const bool r = EstTrait374Valeur128AvecTrait2658(Feuille(m), trait2658, &adjectif, &participe);
        return std::tuple(r, adjectif, participe);
    };
    EXPECT_EQ(essai(p[0]), std::tuple(true, uint8_t{1}, uint8_t{7}));
    EXPECT_EQ(essai(p[2]), std::tuple(true, uint8_t{7}, uint8_t{1}));
    EXPECT_EQ(essai(p[4]), std::tuple(false, uint8_t{7}, uint8_t{7}));
    // Without trait 2658 on the other node: nothing written.
    uint8_t adjectif = 7, participe = 7;
    // The word p[0] passed above; only the other node differs here.
    EXPECT_FALSE(EstTrait374Valeur128AvecTrait2658(Feuille(p[0]), Feuille(p[5]), &adjectif, &participe));
    EXPECT_EQ(adjectif, 7);
    EXPECT_EQ(participe, 7);
    // The flags are optional.
    EXPECT_TRUE(EstTrait374Valeur128AvecTrait2658(Feuille(p[0]), trait2658, nullptr, nullptr));
}

TEST_F(TraitsLexicauxLectures, NounReadAlsoAsAnAdjectiveAfterTrait374)
{
    // Token 1 is filed as noun and as adjective. The test passes the noun leaf, so the adjective
    // is seen only as another reading over its span.
    const auto p = Phrase({
        {.debut = 0, .categorie = 35, .forme = "tres", .traits = {T(374)}},
        {.debut = 1, .categorie = 45, .forme = "froid"},
        {.debut = 1, .categorie = 51, .forme = "froid"},
        {.debut = 2, .categorie = 45, .forme = "repas"},
    });
    SArbre* adverbe = Feuille(p[0]);
    adverbe->MetsCategorie(35);
    EXPECT_TRUE(PrecedeNomAmbiguTrait374(adverbe, Feuille(p[1])));
    EXPECT_FALSE(PrecedeNomAmbiguTrait374(adverbe, Feuille(p[3])));  // not just after it, no other reading
    // The second node does follow the first directly, but the first is a noun without trait 374.
    EXPECT_FALSE(PrecedeNomAmbiguTrait374(Feuille(p[1]), Feuille(p[3])));
}

TEST_F(TraitsLexicauxLectures, InfinitiveReadingBeforeANominalRightEdge)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "manger"},
        {.debut = 0, .categorie = 151, .forme = "manger", .modes = 16, .verbeMarque = true},
        {.debut = 1, .categorie = 151, .forme = "sert"},
        {.debut = 2, .categorie = 45, .forme = "repas", .traits = {T(2529)}},
        {.debut = 2, .categorie = 45, .forme = "repas"},
    });
    SArbre* nom = Feuille(p[0]);
    // Builds a verb with the given noun as its child, so that the group ends on that noun. The two
    // nouns at token 2 differ only by trait 2529, which alone decides between the first two
    // checks.
    auto avecBord = [&](Mot* fin) {
        SArbre* f = Feuille(fin);
        f->MetsCategorie(45);
        return Lie(Feuille(p[2]), f, 74);
    };
    EXPECT_TRUE(EstSansTrait2126EtBordDroitNominal(nom, avecBord(p[3])));
    EXPECT_FALSE(EstSansTrait2126EtBordDroitNominal(nom, avecBord(p[4])));
    EXPECT_FALSE(EstSansTrait2126EtBordDroitNominal(nom, Feuille(p[2])));  // no right edge below it
    // The right edge is the one accepted above; the first node is now a word with no infinitive
    // reading.
    EXPECT_FALSE(EstSansTrait2126EtBordDroitNominal(Feuille(p[3]), avecBord(p[3])));
}

TEST_F(TraitsLexicauxLectures, Lexeme960NotBeforeAnAdjective)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "les", .traits = {T(1066)}},
        {.debut = 1, .categorie = 45, .forme = "autres", .lexie = 960},
        {.debut = 2, .categorie = 51, .forme = "petits"},
        {.debut = 3, .categorie = 151, .forme = "sont"},
    });
    // The determiner hangs under the noun, so the group covers tokens 0 and 1 and the reading
    // after it is the adjective at token 2.
    SArbre* determine = Lie(Feuille(p[1]), Feuille(p[0]), 110);
    EXPECT_FALSE(EstLexie960DetermineTrait1066Sans(determine));
    // The same group with the adjective taken out: a verb now follows directly, and the result
    // turns to true.
    const auto q = Phrase({
        {.debut = 0, .categorie = 53, .forme = "les", .traits = {T(1066)}},
        {.debut = 1, .categorie = 45, .forme = "autres", .lexie = 960},
        {.debut = 2, .categorie = 151, .forme = "sont"},
    });
    EXPECT_TRUE(EstLexie960DetermineTrait1066Sans(Lie(Feuille(q[1]), Feuille(q[0]), 110)));
}

}  // namespace
