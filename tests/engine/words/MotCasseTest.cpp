// The case of a word against the case its lexeme requires.

#include <gtest/gtest.h>

#include <cstring>

#include "base/containers/Tas.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct CasCasse {
    const char* nom;
    uint8_t casseTexte;
    uint8_t casseLexie;
    const char* lemme;
    bool differe;
};

TEST(MotCasse, TextCaseIsTheRequirement)
{
    const CasCasse cas[] = {
        // "paris" for the city: the capital is missing.
        {"lower text, capitalised lexeme", 1, 6, nullptr, true},
        // A capital at the start of a sentence or in a title is no fault.
        {"capitalised text, lower lexeme", 6, 1, nullptr, false},
        {"capitals accept a lower lexeme", 2, 1, nullptr, false},
        {"capitals accept a capitalised lexeme", 2, 6, nullptr, false},
        {"capitals accept an irregular lexeme", 2, 4, nullptr, false},
        {"same lower case", 1, 1, nullptr, false},
        {"same capitalised case", 6, 6, nullptr, false},
        // "Peut-être": a capital on the first part only.
        {"first part capitalised, lower lexeme", 3, 1, nullptr, false},
        // "Jean-Paul": every part capitalised satisfies a capitalised lexeme.
        {"every part capitalised, capitalised lexeme", 0, 6, nullptr, false},
        {"third part in lower case, capitalised lexeme", 5, 6, nullptr, false},
        // "mcDonald" written irregularly for a lower-case word.
        {"irregular text, lower lexeme", 4, 1, nullptr, true},
        {"lower text, irregular lexeme", 1, 4, nullptr, true},
        // A lexeme that gives no case: capitalised when its lemma is one
        // word, no requirement when it holds a separator.
        {"no lexeme case, one-word lemma, lower text", 1, 0, "dupont", true},
        {"no lexeme case, one-word lemma, capitalised text", 6, 0, "dupont", false},
        {"no lexeme case, hyphenated lemma, lower text", 1, 0, "jean-paul", false},
    };
    Tas tas(1 << 16, 1 << 16);
    for (const CasCasse& c : cas) {
        LexieEssaiMot lexie(&tas, 45);
        lexie.MetsCasse(c.casseLexie);
        if (c.lemme != nullptr) lexie.MetsForme(c.lemme, static_cast<int>(std::strlen(c.lemme)));
        Mot* mot = NouveauMot(tas, lexie, "mot");
        mot->MetsCasse(c.casseTexte);
        bool meme = false;
        bool differe = true;
        mot->CompareCasse(meme, differe);
        EXPECT_EQ(differe, c.differe) << c.nom;
        EXPECT_TRUE(meme) << c.nom;
    }
}

TEST(MotCasse, CorrectionsAndGuessesAreNeverTheSame)
{
    Tas tas(1 << 16, 1 << 16);
    LexieEssaiMot lexie(&tas, 45);
    Mot* corrige = NouveauMot(tas, lexie, "mot", 1);
    corrige->MetsCasse(1);
    bool meme = true;
    bool differe = true;
    corrige->CompareCasse(meme, differe);
    EXPECT_FALSE(meme);
    EXPECT_FALSE(differe);

    Mot* devine = NouveauMot(tas, lexie, "mot");
    devine->MetsCasse(1);
    devine->MetsDrapeauMorpho0(true);
    devine->CompareCasse(meme, differe);
    EXPECT_FALSE(meme);
}

}  // namespace
