// The case of the text on the readings of real sentences (the lexicon the
// build compiled): a reading is written as its tokens are, so a capital the
// writer typed reaches the checks that weigh it. Skipped without the compiled
// files.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class CasseLecturesReel : public essai_reel::PhraseReelEssai {
protected:
    // The first retained reading of the category at the token; null when
    // none.
    Mot* Lecture(int jeton, uint16_t categorie)
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == categorie) return m;
        return nullptr;
    }
};

TEST_F(CasseLecturesReel, AReadingIsWrittenAsItsTokens)
{
    struct Cas {
        const char* phrase;
        int jeton;
        uint16_t categorie;
        const char* forme;
        bool majuscule;
        bool significative;
    };
    const Cas cas[] = {
        // A month written with a capital inside the sentence: the capital
        // counts.
        {"Il viendra en Juillet.", 3, 45, "Juillet", true, true},
        {"Il viendra en juillet.", 3, 45, "juillet", false, false},
        // The first word of a sentence has its capital, which means nothing.
        {"Le chat dort.", 0, 53, "Le", true, false},
        // A word in capitals.
        {"Il lit LE journal.", 2, 53, "LE", true, false},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        Mot* m = Lecture(c.jeton, c.categorie);
        ASSERT_NE(m, nullptr) << c.phrase;
        ASSERT_NE(m->DonneForme(), nullptr) << c.phrase;
        EXPECT_STREQ(m->DonneForme(), c.forme) << c.phrase;
        EXPECT_EQ(m->AMajusculeInitiale(), c.majuscule) << c.phrase;
        EXPECT_EQ(m->AMajusculeSignificative(), c.significative) << c.phrase;
    }
}

}  // namespace
