// The definitions of our own: the source reader's entries and refusals, the
// coded text of an entry, and the encoder whose streams the definitions
// reader translates back into that text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lexicon/generateur/DefinitionsLexique.h"
#include "engine/lexicon/generateur/EncodeurDefinitions.h"
#include "engine/lexicon/generateur/LecteurDefinitions.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "tests/engine/lexicon/generateur/TraducteurDefinitionsEssai.h"

namespace {

const std::string kSource =
    "# a comment line\n"
    "\n"
    "= chat 45   # after the entry\n"
    "1 Petit animal domestique à poils doux, qui miaule.\n"
    "> Le chat dort sur le canapé.\n"
    "1.1 Mâle de cette espèce, par opposition à la chatte.\n"
    "> C’est un chat, pas une chatte.\n"
    "2 {106} {42} Jeu d'enfants où l'un poursuit les autres pour les toucher.\n"
    "> Les enfants jouent au chat dans la cour.\n"
    "= aide 45 f\n"
    "1 Action de soutenir quelqu'un qui en a besoin.\n"
    "> Merci pour ton aide d'hier soir.\n";

// Turns the outcome of a reading into one string, so that a refusal and an acceptance are compared
// alike. An exception other than ErreurSourceLexique leaves the helper and fails the calling test.
std::string Refus(const std::string& texte)
{
    try {
        LecteurDefinitions::Lis(texte, "lot.txt");
    } catch (const ErreurSourceLexique& e) {
        return e.what();
    }
    return "accepted";
}

TEST(LecteurDefinitionsTest, ReadsEntriesSensesMarksAndExamples)
{
    const std::vector<EntreeDefinitions> e = LecteurDefinitions::Lis(kSource, "lot.txt");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].lemme, "chat");
    EXPECT_EQ(e[0].categorie, 45);
    // An entry line without m or f leaves the gender at 0; the f of aide gives 2 below.
    EXPECT_EQ(e[0].genre, 0);
    EXPECT_EQ(e[0].ligne, 3);
    ASSERT_EQ(e[0].sens.size(), 3u);
    EXPECT_EQ(e[0].sens[0].numero, "1");
    // The level follows the depth of the number: "1" gives 1 and "1.1" gives 2. A sub-sense is not
    // nested under its parent but follows it in the same vector, hence the three elements.
    EXPECT_EQ(e[0].sens[0].niveau, 1);
    // Mac Roman: "à" is 0x88, "é" 0x8E.
    EXPECT_EQ(e[0].sens[0].definition, "Petit animal domestique \x88 poils doux, qui miaule.");
    EXPECT_EQ(e[0].sens[0].exemple, "Le chat dort sur le canap\x8E.");
    EXPECT_EQ(e[0].sens[1].numero, "1.1");
    EXPECT_EQ(e[0].sens[1].niveau, 2);
    EXPECT_EQ(e[0].sens[2].marques, (std::vector<int>{106, 42}));
    EXPECT_EQ(e[0].sens[2].ligne, 8);
    EXPECT_EQ(e[1].lemme, "aide");
    EXPECT_EQ(e[1].genre, 2);
}

TEST(LecteurDefinitionsTest, RefusesABadLineWithItsFileAndLine)
{
    const std::string tete = "= chat 45\n";
    const std::string ok = "1 Petit animal domestique à poils doux, qui miaule.\n";
    const std::string ex = "> Le chat dort.\n";
    struct Cas {
        std::string texte;
        std::string message;
    };
    // A missing example is reported on the line of its sense, not where the next sense or the end
    // of the text reveals it. Encoding faults and control characters also give a column, counted
    // in bytes from 1: "1 Petit animal" fills 14 bytes, so the tab after it is at 15. "> Le chat "
    // fills 10, so a bad sequence after it is reported at 11, its first byte.
    const Cas cas[] = {
        {tete + "1 Animal qui miaule souvent.\n" + ex, "lot.txt:2: a definition of 4 words (6 to 25)"},
        {tete + ok, "lot.txt:2: a sense without example"},
        {tete + ok + "2 Jeu d'enfants où l'un poursuit les autres.\n" + ex, "lot.txt:2: a sense without example"},
        {tete + "1 {149} Petit animal domestique à poils doux.\n" + ex,
         "lot.txt:2: the usage mark 149 is outside 0 to 148"},
        {tete + "1 {150} Petit animal domestique à poils doux.\n" + ex,
         "lot.txt:2: the usage mark 150 is outside 0 to 148"},
        {tete + "1 {x} Petit animal domestique à poils doux.\n" + ex,
         "lot.txt:2: the usage mark \"{x}\" is not a code"},
        {tete + "1 {12 Petit animal domestique à poils doux.\n" + ex,
         "lot.txt:2: a usage mark \"{\" without its \"}\""},
        {tete + "1 {12}\n" + ex, "lot.txt:2: a sense without definition"},
        {tete + ok + ex + "> Un second exemple.\n", "lot.txt:4: a second example for the sense 1"},
        {tete + ok + "> \n", "lot.txt:3: an empty example"},
        {tete + ok + "> " + std::string(301, 'a') + "\n", "lot.txt:3: an example of 301 bytes (300 at most)"},
        {tete + "2 Petit animal domestique à poils doux.\n" + ex, "lot.txt:2: the sense 2 where 1 is expected"},
        {tete + ok + ex + "1.2 Petit animal domestique à poils doux.\n" + ex,
         "lot.txt:4: the sub-sense 1.2 where 1.1 is expected"},
        {tete + ok + ex + "1.1.1 Petit animal domestique à poils doux.\n" + ex,
         "lot.txt:4: senses have two levels at most"},
        {ok + ex, "lot.txt:1: a sense before any entry"},
        {"> Le chat dort.\n", "lot.txt:1: an example before any sense"},
        {tete, "lot.txt:1: an entry without senses"},
        {"= chat\n" + ok + ex, "lot.txt:1: an entry line is \"= LEMMA CATEGORY [m|f]\""},
        {"= chat 68\n" + ok + ex, "lot.txt:1: the category \"68\" is none of 45, 151, 51 and 35"},
        {tete + "Petit animal domestique à poils doux.\n" + ex,
         "lot.txt:2: a line that is neither an entry (=), a sense (1, 1.1) nor an example (>)"},
        {tete + "1 Petit animal domestique à poils « doux ».\n" + ex,
         "lot.txt:2: the definition holds \"«\", which the definitions file reserves"},
        {tete + "1 Petit animal domestique <à> poils doux.\n" + ex,
         "lot.txt:2: the definition holds \"<\", which the definitions file reserves"},
        {tete + ok + "> Le chat dort [souvent].\n",
         "lot.txt:3: the example holds \"[\", which the definitions file reserves"},
        {tete + "1 Petit animal domestique à poils doux, ś.\n" + ex,
         "lot.txt:2: the definition holds \"ś\", which Mac Roman cannot write"},
        {tete + "1 Petit animal\tdomestique à poils doux.\n" + ex, "lot.txt:2:15: a control character"},
        {tete + ok + "> Le chat dort.\r\n", "lot.txt:3:16: a control character"},
        {tete + ok + "> Le chat \xC2\x85 dort.\n", "lot.txt:3:11: a control character"},
        {tete + "1 Petit animal \xC3 domestique à poils doux.\n" + ex, "lot.txt:2:16: invalid UTF-8"},
        {tete + ok + "> Le chat \xE2\x82 dort.\n", "lot.txt:3:11: invalid UTF-8"},
        {tete + ok + "> Le chat \xED\xA0\x80 dort.\n", "lot.txt:3:11: invalid UTF-8"},
        {tete + ok + "> Le chat \xC0\xAF dort.\n", "lot.txt:3:11: invalid UTF-8"},
        {tete + ok + "> " + std::string(999, 'a') + "\n", "lot.txt:3: a line of more than 1000 bytes"},
        {tete + "1 " + std::string(20, 'a') + " b c d e f g h i j k l m n o p q r s t u v w x y z\n" + ex,
         "lot.txt:2: a definition of 26 words (6 to 25)"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Refus(c.texte), c.message) << c.texte;
    // The limits themselves are admitted.
    EXPECT_EQ(Refus(tete + ok + "> " + std::string(300, 'a') + "\n"), "accepted");
    // The two bytes of "> " and 998 letters make exactly 1000 bytes, which passes the line limit.
    // The example is still over 300 bytes and is refused for that, so the check looks for the
    // absence of the line-limit message instead of "accepted".
    EXPECT_EQ(Refus(tete + ok + "> " + std::string(998, 'a') + "\n").find("1000 bytes"), std::string::npos);
    EXPECT_EQ(Refus(tete + "1 {0} {148} Petit animal domestique à poils doux.\n" + ex), "accepted");
    // Exactly six words, the lowest count admitted.
    EXPECT_EQ(Refus(tete + "1 Un petit animal domestique qui miaule.\n" + ex), "accepted");
}

TEST(LecteurDefinitionsTest, CountsTheWordsOfADefinition)
{
    // The count is taken on Mac Roman text, where 0x9D is "ù": Maison, où, l'on and habite make
    // four, since the apostrophe splits nothing.
    EXPECT_EQ(LecteurDefinitions::CompteMots("Maison o\x9D l'on habite."), 4);
    // Punctuation standing alone is no word, while a lone digit is one: un, deux, trois and 4.
    EXPECT_EQ(LecteurDefinitions::CompteMots("  un -- deux , trois 4 "), 4);
    EXPECT_EQ(LecteurDefinitions::CompteMots(""), 0);
}

TEST(DefinitionsLexiqueTest, CodesAnEntryAsTheConverterReadsIt)
{
    const std::vector<EntreeDefinitions> e = LecteurDefinitions::Lis(
        "= chat 45\n"
        "1 {106} Petit animal domestique, noté x^2 ou a_b \\ rien.\n"
        "> Le chat dort.\n"
        "1.1 {3} Mâle de cette espèce, par opposition à la chatte.\n"
        "> C'est un chat.\n",
        "lot.txt");
    ASSERT_EQ(e.size(), 1u);
    const std::string attendu =
        "\x0B"
        "1\x0B\x04"
        "4106[Familier]\x0B\x05Petit animal domestique, not\x8E x\\^2 ou a\\_b \\\\ rien."
        "\x0B"
        "ELe chat dort.\x0B"
        "e\x0B"
        "F\x0B"
        "2\x0B\x04"
        "53[ALIMENTATION]\x0B\x05M\x89le de cette esp\x8F"
        "ce, par opposition \x88 la chatte.\x0B"
        "EC'est un chat.\x0B"
        "e\x0B"
        "F";
    EXPECT_EQ(DefinitionsLexique::CodeEntree(e[0]), attendu);
}

TEST(EncodeurDefinitionsTest, TheTranslationGivesTheCodedTextBack)
{
    // The empty text is valid and comes back empty, without the final 0x0B "F" that other texts
    // need. The byte 223 is the highest that can follow a "[", because the stream holds it plus
    // 32, and 223 + 32 = 255.
    const std::vector<std::string> textes = {
        "",
        "\x0B"
        "1Un texte.\x0B"
        "EExemple.\x0B"
        "e\x0B"
        "F",
        "\x0B"
        "1\x0B\x04"
        "4106[Familier]\x0B\x05"
        "D\x8E"
        "finition; avec, virgules.\x0B"
        "EEx.\x0B"
        "e\x0B"
        "F\x0B"
        "2Sous-sens x\\^2\x0B"
        "EEx 2.\x0B"
        "e\x0B"
        "F\x0B"
        "1Trois.\x0B"
        "EEx 3.\x0B"
        "e\x0B"
        "F",
        // Codes the encoder keeps as they are, a separator in a text, a
        // "[" in a mark before a byte of 223 ("[\xDF").
        "\x0B"
        "1a\x0B"
        "Fb\x0B"
        "Kc\x0B\x04"
        "5[\xDF"
        "x]\x0B\x05"
        "d\x0B"
        "1e\x0B"
        "F",
    };
    TraducteurDefinitionsEssai traducteur;
    for (const std::string& t : textes) {
        std::string flux, raison;
        ASSERT_TRUE(EncodeurDefinitions::Encode(t, flux, &raison)) << raison;
        EXPECT_EQ(traducteur.Traduis(flux), t);
    }
    // The translator's codes: sense bytes, marks in braces, "[" shifted.
    std::string flux;
    // In the stream 0x0F stands for 0x0B "1" and 0x10 for 0x0B "2", and the "a" after "[" goes
    // from 0x61 to 0x81. Neither "F" is written: the one before a sense and the last one are
    // implied, and the translator has to restore them.
    ASSERT_TRUE(
        EncodeurDefinitions::Encode("\x0B"
                                    "1\x0B\x04"
                                    "4[a]\x0B\x05"
                                    "d\x0B"
                                    "F\x0B"
                                    "2e\x0B"
                                    "F",
                                    flux, nullptr));
    EXPECT_EQ(flux,
              "\x0F{4[\x81]}d\x10"
              "e");
}

TEST(EncodeurDefinitionsTest, RefusesATextNoStreamGives)
{
    // Offsets count from 0 in the coded text. A missing final "F" is reported at the length of the
    // text, 7 for 0x0B "1Texte". A sense inside an open mark is reported at the separator of the
    // "F" before it, byte 6, not at its own, byte 8. After a "[", 0xE0 is refused because 0xE0 +
    // 32 = 256 does not fit a byte. The text with a zero byte states its length, 7, as a plain
    // literal would end at the zero.
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"\x0B"
         "1Texte",
         "byte 7: a text that does not end with the separator 0x0B \"F\""},
        {"\x0B"
         "F",
         "byte 0: a separator without text"},
        {"\x0B"
         "F\x0B"
         "1a\x0B"
         "F",
         "byte 0: a separator before the first sense"},
        {"\x0B"
         "1a\x0B",
         "byte 3: a lone 0x0B at the end"},
        {"\x0B"
         "1a#b\x0B"
         "F",
         "byte 3: the byte 0x23 cannot be written"},
        {"\x0B"
         "1a<b\x0B"
         "F",
         "byte 3: the byte 0x3C cannot be written"},
        {"\x0B"
         "1a{b\x0B"
         "F",
         "byte 3: the byte 0x7B cannot be written"},
        {"\x0B"
         "1a\xC7"
         "b\x0B"
         "F",
         "byte 3: the byte 0xC7 cannot be written"},
        {"\x0B"
         "1a\x0F"
         "b\x0B"
         "F",
         "byte 3: the byte 0x0F cannot be written"},
        {std::string("\x0B"
                     "1a\0b\x0B"
                     "F",
                     7),
         "byte 3: the byte 0x00 cannot be written"},
        {"\x0B"
         "1a[b\x0B"
         "F",
         "byte 3: a \"[\" outside a usage mark"},
        {"\x0B"
         "1\x0B\x04"
         "4[\xE0]\x0B\x05"
         "a\x0B"
         "F",
         "byte 6: the byte 0xE0 cannot follow a \"[\""},
        {"\x0B"
         "1\x0B\x04"
         "4[\x90]\x0B\x05"
         "a\x0B"
         "F",
         "byte 6: the byte 0x90 cannot follow a \"[\""},
        {"\x0B"
         "1\x0B\x04"
         "4\x0B\x04"
         "a\x0B\x05\x0B"
         "F",
         "byte 5: a usage mark inside another"},
        {"\x0B"
         "1a\x0B\x05\x0B"
         "F",
         "byte 3: the end of a usage mark that is not open"},
        {"\x0B"
         "1\x0B\x04"
         "4a\x0B"
         "F",
         "byte 6: a usage mark left open"},
        {"\x0B"
         "1\x0B\x04"
         "4a\x0B"
         "F\x0B"
         "2b\x0B\x05\x0B"
         "F",
         "byte 6: a sense inside a usage mark"},
        {"*a\x0B"
         "F",
         "byte 0: a \"*\" first"},
        {"\x0B"
         "1a\x0B"
         "Fb",
         "byte 6: a text that does not end with the separator 0x0B \"F\""},
    };
    for (const auto& [texte, message] : cas) {
        // The output starts non-empty, so the last check proves that a refusal clears it instead
        // of leaving it untouched.
        std::string flux = "x", raison;
        EXPECT_FALSE(EncodeurDefinitions::Encode(texte, flux, &raison));
        EXPECT_EQ(raison, message);
        EXPECT_TRUE(flux.empty());
    }
}

}  // namespace
