// The word around a caret and the trimming of a selection.

#include <gtest/gtest.h>

#include <string>

#include "connectors/text/TexteOutils.h"

namespace {

struct CasMot {
    std::u16string texte;
    std::int32_t position;
    bool trouve;
    std::u16string mot;
};

TEST(TexteOutils, WordAroundTheCaret)
{
    const CasMot cas[] = {
        {u"mon carnet rouge", 6, true, u"carnet"},
        {u"mon carnet rouge", 4, true, u"carnet"},
        // Right after the word.
        {u"mon carnet rouge", 10, true, u"carnet"},
        {u"un arc-en-ciel ici", 8, true, u"arc-en-ciel"},
        {u"c'est aujourd\u2019hui.", 10, true, u"aujourd\u2019hui"},
        // An apostrophe that ends a word is no part of it.
        {u"les amis' livres", 4, true, u"amis"},
        {u"19\u00E8me fois", 1, true, u"19\u00E8me"},
        {u"\u00C9t\u00E9 chaud", 0, true, u"\u00C9t\u00E9"},
        {u"a  -  b", 3, false, u""},
        {u"", 0, false, u""},
        // A caret beyond the text stands at its end.
        {u"fin", 99, true, u"fin"},
        {u"fin", -5, true, u"fin"},
    };
    for (const CasMot& c : cas) {
        std::int32_t d = -1;
        std::int32_t f = -1;
        EXPECT_EQ(TexteOutils::TrouveMotAutour(c.texte, c.position, d, f), c.trouve)
            << std::string(c.texte.begin(), c.texte.end());
        EXPECT_EQ(c.texte.substr(static_cast<std::size_t>(d), static_cast<std::size_t>(f - d)), c.mot);
    }
}

struct CasRogne {
    std::u16string texte;
    std::int32_t debut;
    std::int32_t fin;
    bool reste;
    std::u16string rogne;
};

TEST(TexteOutils, TrimsBlanksAndPunctuationAtBothEnds)
{
    const CasRogne cas[] = {
        {u" \u00ABcarnet\u00BB, ", 0, 11, true, u"carnet"},
        {u"deux mots.", 0, 10, true, u"deux mots"},
        {u"(l'\u00E9t\u00E9)", 0, 7, true, u"l'\u00E9t\u00E9"},
        {u" ... ", 0, 5, false, u""},
        {u"abc", 2, 1, false, u""},
        // Bounds beyond the text are brought inside it.
        {u"abc", -3, 40, true, u"abc"},
    };
    for (const CasRogne& c : cas) {
        std::int32_t d = c.debut;
        std::int32_t f = c.fin;
        EXPECT_EQ(TexteOutils::RogneSelection(c.texte, d, f), c.reste);
        EXPECT_EQ(c.texte.substr(static_cast<std::size_t>(d), static_cast<std::size_t>(f - d)), c.rogne);
    }
}

}  // namespace
