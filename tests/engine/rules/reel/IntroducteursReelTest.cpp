// The introducer conditions with the generated rule table on real
// sentences: the prepositions «à» and «de», and a noun group before «de».

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

std::string Liste(const std::vector<std::string>& textes)
{
    std::string t;
    for (const std::string& a : textes) t += "  " + a + "\n";
    return t;
}

TEST_F(AnalysesReelEssai, AAndDeArePrepositionsOfCategories5And6)
{
    // The readings of the words themselves (not those of the corrections
    // offered for them): «à» is a preposition of category 5, «de» one of
    // category 6 (and a determiner); neither is of category 4, so the rules
    // written for prepositions of category 4 never meet them.
    Analyse("à de"_mr);
    struct Cas {
        int jeton;
        const char* forme;
        uint16_t preposition;
    };
    for (const Cas& k : {Cas{0, "à"_mr, 5}, Cas{1, "de", 6}}) {
        bool trouve = false;
        for (Mot* m : Lectures(k.jeton)) {
            if (std::strcmp(m->DonneForme(), k.forme) != 0) continue;
            trouve = trouve || m->EstCategorie(k.preposition, false);
            EXPECT_FALSE(m->EstCategorie(4, false)) << k.jeton;
        }
        EXPECT_TRUE(trouve) << k.jeton;
    }
}

TEST_F(AnalysesReelEssai, NoPrepositionAttachesAfterTheNounGroupOnRealData)
{
    // The two rules of a preposition after a noun group (head 511,
    // dependant of category 4) ask for lexeme 623 and for trait 1263: the
    // compiled lexicon gives «de» neither (nor category 4), so neither
    // joins «le chat» and «de».
    Analyse("le chat de");
    for (Mot* m : Lectures(2)) {
        EXPECT_FALSE(m->EstLexie(623)) << m->DonneForme();
        EXPECT_FALSE(m->ATrait(1263)) << m->DonneForme();
    }
    base_regles_essai::BaseReglesInstallee base;
    const std::vector<std::string> noeuds = Noeuds("le chat de");
    EXPECT_NE(std::find(noeuds.begin(), noeuds.end(), "2-3 de"), noeuds.end()) << Liste(noeuds);
    for (const std::string& n : noeuds) EXPECT_EQ(n.find(":225"), std::string::npos) << Liste(noeuds);
}

}  // namespace
