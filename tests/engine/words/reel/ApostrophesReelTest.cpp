// Words written with an apostrophe on the lexicon compiled from the real
// dictionary: the compiler and the lookups read every apostrophe alike, so
// the exact lookup of a single form finds them with either apostrophe.
// Skipped without the compiled files.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class ApostrophesReel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { analex = essai_reel::OuvreAnalexReel(true); }
    static void TearDownTestSuite() { analex.reset(); }
    void SetUp() override
    {
        if (!analex) GTEST_FAIL() << "no compiled lexicon";
    }

    // The categories of the exact readings of a form (distance 0).
    static std::vector<int> Exactes(const std::string& forme)
    {
        std::vector<int> v;
        Liste* l = analex->AnalyseForme(forme.data(), static_cast<int>(forme.size()), true, false, true, true, false,
                                        true, 6, nullptr, nullptr, 0);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            const auto* m = static_cast<Mot*>(c->donnee);
            if (m != nullptr && m->EstRetenu() && m->DonneEcart() == 0) v.push_back(m->DonneCategorie());
        }
        return v;
    }

    static std::unique_ptr<Analex> analex;
};

std::unique_ptr<Analex> ApostrophesReel::analex;

TEST_F(ApostrophesReel, WholeFormsFoundWithEitherApostrophe)
{
    // The dictionary writes them with the straight apostrophe; a text often
    // has the typographic one, the grave accent or the opening quote.
    for (const char* mot : {"aujourd'hui", "quelqu'un", "presqu'île"_mr, "prud'homme", "jusqu'", "lorsqu'", "puisqu'",
                            "l'", "j'", "c'", "qu'", "d'", "n'", "m'", "s'", "t'"}) {
        const std::string droite = mot;
        for (const char apostrophe : {'\'', '\xD5', '\xD4', '`'}) {
            std::string forme = droite;
            forme[forme.find('\'')] = apostrophe;
            EXPECT_FALSE(Exactes(forme).empty()) << mot << " with byte " << static_cast<int>(apostrophe & 0xFF);
        }
    }
}

TEST_F(ApostrophesReel, ElidedWordsReadAsTheirLexemes)
{
    struct Cas {
        const char* forme;
        int categorie;
    };
    for (const Cas& c : std::vector<Cas>{{"l\xD5", 53},
                                         {"l\xD5", 148},
                                         {"j\xD5", 113},
                                         {"c\xD5", 122},
                                         {"qu\xD5", 170},
                                         {"d\xD5", 6},
                                         {"s\xD5", 108},
                                         {"jusqu\xD5", 4}}) {
        const std::vector<int> v = Exactes(c.forme);
        EXPECT_NE(std::find(v.begin(), v.end(), c.categorie), v.end()) << c.forme << " " << c.categorie;
    }
}

// The elided "ce" is only the pronoun: French never elides the determiner
// (it becomes "cet"), so "c'" has its two pronoun readings and no
// determiner reading, with either apostrophe and with its capital.
TEST_F(ApostrophesReel, ElidedCeIsNoDeterminer)
{
    for (const char* mot : {"c'", "C'"}) {
        for (const char apostrophe : {'\'', '\xD5', '\xD4', '`'}) {
            std::string forme = mot;
            forme[1] = apostrophe;
            const std::vector<int> v = Exactes(forme);
            EXPECT_NE(std::find(v.begin(), v.end(), 119), v.end()) << forme;
            EXPECT_NE(std::find(v.begin(), v.end(), 122), v.end()) << forme;
            EXPECT_EQ(std::find(v.begin(), v.end(), 53), v.end()) << forme;
        }
    }
    // The determiners that do elide keep their reading.
    for (const char* mot : {"l\xD5", "d\xD5"}) {
        const std::vector<int> v = Exactes(mot);
        EXPECT_NE(std::find(v.begin(), v.end(), 53), v.end()) << mot;
    }
}

}  // namespace
