// Tests of the fixed text metrics behind the text-geometry interface.

#include "platform/ui/GeometrieTexte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace plat::ui;

TEST(MetriquesFixes, LignesGlyphesEtIndex)
{
    const auto& g = GeometrieTexte::Installee();
    Police p;
    p.taille = 10;  // 5 points a character, lines 12.5 high
    const std::string texte = "le chat été\nici";
    auto lignes = g.FragmentsLignes(texte, p, 40);  // 8 characters a line
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(texte.substr(lignes[0].debut, lignes[0].longueur), "le chat");
    EXPECT_EQ(texte.substr(lignes[1].debut, lignes[1].longueur), "été");
    EXPECT_EQ(texte.substr(lignes[2].debut, lignes[2].longueur), "ici");
    EXPECT_EQ(lignes[1].rect, (Rect{0, 12.5, 15, 12.5})) << "three characters in five bytes";
    EXPECT_EQ(g.TailleTexte(texte, p, 40), (Taille{35, 37.5}));
    EXPECT_EQ(g.TailleTexte(texte, p), (Taille{55, 25})) << "unlimited width: one line per paragraph";

    auto rects = g.RectanglesGlyphes(texte, p, 40, 3, 4);  // "chat"
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_EQ(rects[0], (Rect{15, 0, 5, 12.5}));
    EXPECT_EQ(g.IndexEnPoint(texte, p, 40, Point{6, 14}), 10) << "the second character of the second line";
    EXPECT_EQ(g.IndexEnPoint(texte, p, 40, Point{100, 1}), 7) << "past a line's end: its end";
    EXPECT_EQ(g.IndexEnPoint(texte, p, 40, Point{0, 500}), static_cast<long>(texte.size()));
    EXPECT_EQ(g.FragmentsLignes("", p, 40).size(), 1u);
    p.gras = true;
    EXPECT_EQ(g.TailleTexte("abcd", p).largeur, 22);
}

// Every paragraph break starts a line: a carriage return (with or without
// the line feed after it), the line and paragraph separators; a break at
// the end gives the empty last line, as a line feed does.
TEST(MetriquesFixes, EveryParagraphBreakStartsALine)
{
    const auto& g = GeometrieTexte::Installee();
    Police p;
    p.taille = 10;
    struct Cas {
        std::string texte;
        std::vector<std::string> lignes;
    };
    for (const Cas& c :
         {Cas{"un\rdeux", {"un", "deux"}}, Cas{"un\r\ndeux", {"un", "deux"}}, Cas{"un\r\rdeux", {"un", "", "deux"}},
          Cas{"un\u2029deux", {"un", "deux"}}, Cas{"un\u2028deux", {"un", "deux"}}, Cas{"un\r", {"un", ""}},
          Cas{"un \u00e9t\u00e9", {"un \u00e9t\u00e9"}}}) {
        std::vector<std::string> lignes;
        for (const auto& l : g.FragmentsLignes(c.texte, p, 0)) lignes.push_back(c.texte.substr(l.debut, l.longueur));
        EXPECT_EQ(lignes, c.lignes) << c.texte;
    }
}

}  // namespace
