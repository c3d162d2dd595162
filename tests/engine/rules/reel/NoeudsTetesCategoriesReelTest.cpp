// The node tests on the head word that look at the other readings over its
// span, on the leaves of a real sentence: the readings the lexical stage
// gives on the compiled lexicon. Skipped without it.

#include <gtest/gtest.h>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

using NoeudsTetesCategoriesReel = essai_reel::FeuillesReelEssai;

TEST_F(NoeudsTetesCategoriesReel, OtherReadingsOverTheHeadWord)
{
    // «Un» reads as a determiner and as the cardinal of known lexeme 1137,
    // «charmant» as an adjective and a present participle, «fort» as an
    // adverb, a noun and an adjective.
    Analyse("Un homme charmant parle fort.");
    SArbre* un = Feuille(0, 53);
    SArbre* homme = Feuille(1, 45);
    SArbre* charmant = Feuille(2, 51);
    SArbre* parle = Feuille(3, 151);
    SArbre* fortAdverbe = Feuille(4, 35);
    SArbre* fortNom = Feuille(4, 45);
    for (SArbre* n : {un, homme, charmant, parle, fortAdverbe, fortNom}) ASSERT_NE(n, nullptr);
    EXPECT_TRUE(NoyauEstLexie1137OuAutreLectureLexie1137(un));
    EXPECT_FALSE(NoyauEstLexie1137OuAutreLectureLexie1137(homme));
    EXPECT_TRUE(EstAdjectifSingulierMasculinParticipePresent(charmant));
    EXPECT_FALSE(EstAdjectifSingulierMasculinParticipePresent(homme));
    EXPECT_TRUE(EstAdverbeAutreLectureAdjectif(fortAdverbe));
    EXPECT_FALSE(EstAdverbeAutreLectureAdjectif(parle));
    // The other node is not ambiguous when it can read as an adjective.
    EXPECT_TRUE(EstNomAvecAutreNonAmbigu(homme, fortAdverbe));
    EXPECT_FALSE(EstNomAvecAutreNonAmbigu(homme, parle));
    // A noun that can read as an adjective after a node ending on one.
    EXPECT_TRUE(EstNomAdjectivableFinal(charmant, fortNom));
    EXPECT_FALSE(EstNomAdjectivableFinal(charmant, homme));
    EXPECT_FALSE(EstNomAdjectivableFinal(parle, fortNom));
}

}  // namespace
