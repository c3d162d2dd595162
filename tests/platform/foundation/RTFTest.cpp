// The minimal RTF reader and writer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/EcrivainRTF.h"
#include "platform/foundation/LecteurRTF.h"

namespace {

using namespace plat;

TEST(RTF, LitLesAttributs)
{
    const char* rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639\n"
        "{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;\\f1\\froman\\fcharset0 Times-Roman;}\n"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n"
        "{\\*\\expandedcolortbl;;}\n"
        "\\pard\\qc\\f0\\fs24 \\cf1 Rouge \\b gras\\b0  \\i ital\\i0 \\par\n"
        "\\ql\\f1\\fs36\\ul soulign\\'e9\\ulnone  x\\super 2\\nosupersub  H\\sub 2\\nosupersub O "
        "{\\field{\\*\\fldinst{HYPERLINK \"http://ex.org/a\"}}{\\fldrslt \\cb2 lien}} "
        "\\u8217?\\u-10179?\\u-8704?\\~\\{\\}\\\\}";
    auto t = LecteurRTF::Lis(rtf);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->texte, "Rouge gras ital\nsoulign\xc3\xa9 x2 H2O lien \xe2\x80\x99\xf0\x9f\x98\x80\xc2\xa0{}\\");
    // Finds the run covering an offset counted in UTF-8 bytes, not characters: the é before "x2"
    // takes two. An offset outside every run gives default attributes.
    auto a = [&](size_t octet) {
        for (const auto& p : t->plages)
            if (octet >= static_cast<size_t>(p.debut) && octet < static_cast<size_t>(p.debut + p.longueur))
                return p.attributs;
        return AttributsRTF{};
    };
    EXPECT_EQ(a(0).police, "Helvetica");
    // \fs counts half-points, so \fs24 is 12 and \fs36 below is 18.
    EXPECT_EQ(a(0).taille, 12);
    // The colour table opens with an empty entry at index 0, so \cf1 is red and \cb2 is blue.
    EXPECT_EQ(a(0).premierPlan, (CouleurRTF{255, 0, 0}));
    EXPECT_EQ(a(0).alignement, AlignementRTF::Centre);
    EXPECT_TRUE(a(6).gras);
    EXPECT_FALSE(a(6).italique);
    EXPECT_TRUE(a(11).italique);
    EXPECT_EQ(a(17).police, "Times-Roman");
    EXPECT_EQ(a(17).taille, 18);
    EXPECT_EQ(a(17).soulignement, SoulignementRTF::Simple);
    EXPECT_EQ(a(17).alignement, AlignementRTF::Gauche);
    EXPECT_EQ(a(27).exposant, 1);
    EXPECT_EQ(a(30).exposant, -1);
    const size_t lien = t->texte.find("lien");
    EXPECT_EQ(a(lien).lien, "http://ex.org/a");
    EXPECT_EQ(a(lien).arrierePlan, (CouleurRTF{0, 0, 255}));
    // The attributes end with the field's group, so the space right after "lien" carries no link.
    EXPECT_EQ(a(lien + 4).lien, "");
}

TEST(RTF, AllerRetour)
{
    TexteRTF t;
    AttributsRTF a;
    a.police = "Times";
    // 27 half-points, a size that RTF can hold exactly.
    a.taille = 13.5;
    a.tailleDonnee = true;
    a.gras = true;
    t.Ajoute("Le {mot} \\ juste\n", a);
    AttributsRTF b;
    b.italique = true;
    b.soulignement = SoulignementRTF::Double;
    b.premierPlan = CouleurRTF{10, 20, 30};
    b.arrierePlan = CouleurRTF{200, 100, 0};
    b.exposant = -1;
    b.alignement = AlignementRTF::Justifie;
    t.Ajoute("\xc3\xa9t\xc3\xa9\t\xf0\x9f\x98\x80\xe2\x80\xa8", b);
    AttributsRTF c;
    c.lien = "http://ex.org/?q=1&r=\xc3\xa9";
    c.soulignement = SoulignementRTF::Epais;
    t.Ajoute("ici", c);
    // Starts with a digit on purpose: written straight after a control word with no delimiter, the
    // 1 would be read as that word's number.
    t.Ajoute("1 fin", AttributsRTF{});
    const std::string rtf = EcrivainRTF::Ecris(t);
    // Without the cast, a platform with signed char would see bytes above 0x7F as negative and the
    // check would pass for them.
    for (char ch : rtf) EXPECT_LT(static_cast<unsigned char>(ch), 0x80);
    auto lu = LecteurRTF::Lis(rtf);
    ASSERT_TRUE(lu);
    EXPECT_EQ(*lu, t);
    // An empty text.
    EXPECT_EQ(LecteurRTF::Lis(EcrivainRTF::Ecris(TexteRTF{})), TexteRTF{});
}

TEST(RTF, EntreesMalFormees)
{
    EXPECT_FALSE(LecteurRTF::Lis(""));
    EXPECT_FALSE(LecteurRTF::Lis("pas du RTF"));
    EXPECT_FALSE(LecteurRTF::Lis("{\\rt"));
    // Nested too deep.
    EXPECT_FALSE(LecteurRTF::Lis("{\\rtf1" + std::string(300, '{') + "x" + std::string(300, '}') + "}"));
    // 200 levels are read.
    auto profond = LecteurRTF::Lis("{\\rtf1" + std::string(200, '{') + "x" + std::string(200, '}') + "}");
    ASSERT_TRUE(profond);
    EXPECT_EQ(profond->texte, "x");
    // Truncated: what was read.
    EXPECT_EQ(LecteurRTF::Lis("{\\rtf1 abc\\b de")->texte, "abcde");
    EXPECT_EQ(LecteurRTF::Lis("{\\rtf1 a\\'4")->texte, "a4");  // a broken escape leaves its text
    EXPECT_EQ(LecteurRTF::Lis("{\\rtf1 a\\u")->texte, "a");
    // Huge numbers and binary data stay within the input.
    EXPECT_EQ(LecteurRTF::Lis("{\\rtf1 a\\fs99999999999999999999 b\\bin999999 zzz}")->texte, "ab");
    // The space after \bin2 is a delimiter and not data: the two bytes skipped are "zz", and the b
    // after them is text again.
    EXPECT_EQ(LecteurRTF::Lis("{\\rtf1 a\\bin2 zzb}")->texte, "ab");
    // Unknown destinations are skipped, unknown words ignored.
    EXPECT_EQ(LecteurRTF::Lis("{\\rtf1{\\*\\inconnu {cach\\'e9}}{\\info{\\title T}}x\\motinconnu y}")->texte, "xy");
    // A lone surrogate becomes U+FFFD.
    EXPECT_EQ(LecteurRTF::Lis("{\\rtf1\\u-10179?a}")->texte,
              "\xef\xbf\xbd"
              "a");
    // \uc0: no fallback to skip.
    EXPECT_EQ(LecteurRTF::Lis("{\\rtf1\\uc0\\u233 x}")->texte, "\xc3\xa9x");
}

// The attachment marks of a package's text: the character after the mark's
// group stands for the file, whatever it is; a mark without one still
// places the attachment; a break first goes after it.
TEST(RTF, LesMarquesDePieceJointeDonnentLeCaractereDuFichier)
{
    const std::string fffc = kCaracterePieceJointe;
    const struct {
        const char* rtf;
        std::string texte;
        std::vector<std::string> noms;  // per attachment character, in order
    } cas[] = {
        {"{\\rtf1\\ansi a{{\\NeXTGraphic image.tiff \\width2880 \\height1440\n}\\'ac}b}",
         "a" + fffc + "b",
         {"image.tiff"}},
        {"{\\rtf1 {{\\NeXTGraphic Pasted Graphic.png \\width20}\\uc0\\u65532 }}", fffc, {"Pasted Graphic.png"}},
        {"{\\rtf1 {{\\NeXTGraphic caf\\u233?.png \\width20}}x}", fffc + "x", {"caf\xc3\xa9.png"}},
        {"{\\rtf1 {{\\NeXTGraphic a.png}\\par}z}", fffc + "\nz", {"a.png"}},
        {"{\\rtf1 {\\NeXTGraphic a.png}b}", fffc, {"a.png"}},
        {"{\\rtf1 {{\\NeXTGraphic \\width20}\\'ac}}", "\xc2\xac", {}},
        {"{\\rtf1 {\\*\\shp{{\\NeXTGraphic x.png}\\'ac}}y}", "y", {}},
    };
    // The byte \'ac is ¬ in code page 1252. After a named mark it is replaced by the attachment
    // character, but in the case where the mark has only a width it stays ¬. A mark inside the
    // skipped \shp destination leaves nothing at all.
    for (const auto& c : cas) {
        auto t = LecteurRTF::Lis(c.rtf);
        ASSERT_TRUE(t) << c.rtf;
        EXPECT_EQ(t->texte, c.texte) << c.rtf;
        std::vector<std::string> noms;
        // Names are gathered per run, which equals one per attachment character here because no
        // case has two marks.
        for (const auto& p : t->plages)
            if (!p.attributs.pieceJointe.empty()) noms.push_back(p.attributs.pieceJointe);
        EXPECT_EQ(noms, c.noms) << c.rtf;
        // The writer's marks read back to the same text and names.
        auto relu = LecteurRTF::Lis(EcrivainRTF::Ecris(*t));
        ASSERT_TRUE(relu) << c.rtf;
        EXPECT_EQ(*relu, *t) << EcrivainRTF::Ecris(*t);
    }
    // A name holding what RTF escapes is written without it.
    TexteRTF t;
    AttributsRTF a;
    a.pieceJointe = "a{b}\\c;d.png";
    // Two characters share one run, so the writer has to emit two marks; the reader then joins
    // them again because their attributes are equal.
    t.Ajoute(fffc + fffc, a);
    auto relu = LecteurRTF::Lis(EcrivainRTF::Ecris(t));
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->texte, fffc + fffc);
    ASSERT_EQ(relu->plages.size(), 1u) << "each character of the run is one mark of the same file";
    EXPECT_EQ(relu->plages[0].attributs.pieceJointe, "abcd.png");
}

}  // namespace
