// The exported word line: the definition's escapes both ways, the split into
// at most eight fields, and comments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/personal/LigneDicoPerso.h"

namespace {

using namespace lignedicoperso;

// One pair serves both directions: the escape test goes from texte to echappe, the other from
// echappe to texte.
struct CasEchappement {
    std::string texte;
    std::string echappe;
};

// CR, LF and CR LF each become one \r escape, so "\r\n\r\n" gives two, not four.
TEST(LigneDicoPerso, EscapesTheDefinition)
{
    const std::vector<CasEchappement> cas = {
        {"simple", "simple"}, {"a\\b", "a\\\\b"},  {"a\tb", "a\\tb"},      {"a\nb", "a\\rb"},
        {"a\rb", "a\\rb"},    {"a\r\nb", "a\\rb"}, {"\r\n\r\n", "\\r\\r"}, {"", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(EchappeDefinition(c.texte), c.echappe) << c.texte;
}

// No case gives back an LF, because the escape stands for CR alone. In the last case the first two
// backslashes are taken as a pair, which leaves the third to form the CR with its r.
TEST(LigneDicoPerso, UnescapesTheDefinition)
{
    const std::vector<CasEchappement> cas = {
        {"a\rb", "a\\rb"},
        {"a\tb", "a\\tb"},
        {"a\\b", "a\\\\b"},
        // Any other backslash stays, a last lone one too.
        {"a\\nb", "a\\nb"},
        {"fin\\", "fin\\"},
        {"\\\r", "\\\\\\r"},
    };
    for (const auto& c : cas) EXPECT_EQ(DesechappeDefinition(c.echappe), c.texte) << c.echappe;
}

TEST(LigneDicoPerso, EscapedDefinitionComesBackWithCrForEveryLineEnd)
{
    const std::string definition = "un\ttab\\ et\r\ndeux\nlignes\r";
    EXPECT_EQ(DesechappeDefinition(EchappeDefinition(definition)), "un\ttab\\ et\rdeux\rlignes\r");
    // With no TAB or line end left, the definition fits in the last field of a single line.
    EXPECT_EQ(EchappeDefinition(definition).find_first_of("\t\r\n"), std::string::npos);
}

// Fields are trimmed, except the eighth, which keeps its blanks since it holds the definition. An
// empty line still gives one empty field, so the first field can be read without a check.
TEST(LigneDicoPerso, SplitsIntoAtMostEightFields)
{
    EXPECT_EQ(DecoupeChamps("zibroulette"), std::vector<std::string>{"zibroulette"});
    EXPECT_EQ(DecoupeChamps(""), std::vector<std::string>{""});
    EXPECT_EQ(DecoupeChamps("  mot  \tNom"), (std::vector<std::string>{"mot", "Nom"}));
    const auto huit = DecoupeChamps("mot\tNom\tmot\tmots\t\t\tChose\t une définition ");
    ASSERT_EQ(huit.size(), 8u);
    EXPECT_EQ(huit[3], "mots");
    EXPECT_EQ(huit[4], "");
    EXPECT_EQ(huit[6], "Chose");
    EXPECT_EQ(huit[7], " une définition ");
    // Nine fields read as eight, the last holding the definition, a TAB and
    // the rest.
    const auto neuf = DecoupeChamps("a\tNom\t\t\t\t\t\tdef\tsuite");
    ASSERT_EQ(neuf.size(), 8u);
    EXPECT_EQ(neuf[7], "def\tsuite");
}

// The two slashes must be the first two characters: a blank before them makes the line a word
// line.
TEST(LigneDicoPerso, TellsComments)
{
    EXPECT_TRUE(EstCommentaire("//"));
    EXPECT_TRUE(EstCommentaire("/// MOT\tCATEGORIE"));
    EXPECT_FALSE(EstCommentaire("/mot"));
    EXPECT_FALSE(EstCommentaire(" //"));
    EXPECT_FALSE(EstCommentaire(""));
}

// RogneBlancs touches the ends only and keeps the double space inside; ReduisBlancs also turns
// each inner run of blanks, line ends included, into one space.
TEST(LigneDicoPerso, WhiteSpaceTrimmedAndReduced)
{
    EXPECT_EQ(RogneBlancs(" \t cheval  de bois \r\n"), "cheval  de bois");
    EXPECT_EQ(RogneBlancs("cheval"), "cheval");
    EXPECT_EQ(RogneBlancs(" \t "), "");
    EXPECT_EQ(ReduisBlancs("  cheval \t de\r\nbois "), "cheval de bois");
    EXPECT_EQ(ReduisBlancs("cheval"), "cheval");
    EXPECT_EQ(ReduisBlancs(" \t "), "");
}

}  // namespace
