// The HTML string: each operation's exact markup, absent attributes and
// texts, the UTF-8 text of the font spans.
#include "base/text/UniChaineHTML.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Copies the lent C string into a std::string, so the expectations below compare characters rather
// than pointers and don't depend on how long the string keeps its buffer.
std::string Texte(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

}  // namespace

// Kinds 0, 2 and 1 have their own doctype. Kind 7 gives the same text as 1, so a number outside
// the known ones falls back to Transitional instead of failing or writing nothing.
TEST(UniChaineHTML, Doctype)
{
    struct Cas {
        int sorte;
        const char* attendu;
    } cas[] = {
        {0, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"},
        {2, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">\n"},
        {1, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"},
        {7, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"},
    };
    for (const Cas& c : cas) {
        // The operations append, so each row needs a fresh string; a reused one would still hold
        // the doctypes of the rows before it.
        UniChaineHTML h;
        h.AjouteDoctype(c.sorte);
        // The kind is printed on failure because rows 1 and 7 expect the same text.
        EXPECT_EQ(Texte(h), c.attendu) << c.sorte;
    }
}

// The font element exists only if at least one attribute is given: with four nulls the text is
// added bare. Colours are passed without their '#', which the operation writes itself.
TEST(UniChaineHTML, TexteEnPolice)
{
    UniChaineHTML seul;
    seul.AjouteTextePolice("été", nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Texte(seul), "été");
    UniChaineHTML couleur;
    couleur.AjouteTextePolice("été", "FF0000", nullptr, nullptr, nullptr);
    EXPECT_EQ(Texte(couleur), "<font color=\"#FF0000\">été</font>");
    UniChaineHTML police;
    police.OuvrePolice("Geneva", nullptr, nullptr, "font-size:12px");
    EXPECT_EQ(Texte(police), "<font face=\"Geneva\" style=\"font-size:12px\">");
    UniChaineHTML tout;
    // The arguments come as colour, face, size, style, but the markup is written as face, size,
    // colour, style. All four are given here so that swapping two of them shows up in the result.
    tout.AjouteTextePolice("x", "00FF00", "Times", "3", "s");
    EXPECT_EQ(Texte(tout), "<font face=\"Times\" size=\"3\" color=\"#00FF00\" style=\"s\">x</font>");
}

// A link missing either text adds nothing at all, not even an opening tag. The first text serves
// twice, as the visible label and as the first argument of the script call: "un" appears in both
// places.
TEST(UniChaineHTML, LienJavascriptSansSesDeuxTextes)
{
    UniChaineHTML h;
    h.AjouteLienJavascript("voir", "un", nullptr);
    h.AjouteLienJavascript("voir", nullptr, "deux");
    // Both refused calls were made on the same string, so this one check covers them both.
    EXPECT_EQ(Texte(h), "");
    h.AjouteLienJavascript("voir", "un", "deux");
    EXPECT_EQ(Texte(h), "<a href=\"javascript:voir('un','deux');\">un</a>");
}

// Null is treated according to its role. A null text for AjouteElement, AjouteTexteCouleur or
// AjouteLien, or a null source for AjouteImage, adds nothing; a null attribute of OuvreCellule,
// OuvreCorps or AjouteImage is just left out of the tag.
TEST(UniChaineHTML, TableDesAutresOperations)
{
    using Op = std::function<void(UniChaineHTML&)>;
    // Spacing is part of the contract: cell, body and table tags keep a space before '>' even
    // without attributes ("<td >"), while font and link tags have none.
    struct Cas {
        // Wrapping each call in a function lets operations with different parameter lists share
        // one row type.
        Op op;
        const char* attendu;
    } cas[] = {
        {[](UniChaineHTML& h) { h.OuvreBalise("b"); }, "<b>"},
        {[](UniChaineHTML& h) { h.OuvreBalise(nullptr); }, ""},
        {[](UniChaineHTML& h) { h.FermeBalise("b"); }, "</b>"},
        {[](UniChaineHTML& h) { h.FermeBalise(nullptr); }, ""},
        {[](UniChaineHTML& h) { h.AjouteElement("i", "mot"); }, "<i>mot</i>"},
        {[](UniChaineHTML& h) { h.AjouteElement("i", nullptr); }, ""},
        {[](UniChaineHTML& h) { h.AjouteElementCaractere("sup", '2'); }, "<sup>2</sup>"},
        {[](UniChaineHTML& h) { h.AjouteTexteCouleur("rouge", "CC0000"); }, "<font color=\"#CC0000\">rouge</font>"},
        {[](UniChaineHTML& h) { h.AjouteTexteCouleur(nullptr, "CC0000"); }, ""},
        {[](UniChaineHTML& h) { h.OuvreCouleur("123456"); }, "<font color=\"#123456\">"},
        {[](UniChaineHTML& h) { h.OuvreCouleur(nullptr); }, "<font color=\"#\">"},
        {[](UniChaineHTML& h) { h.FermeCouleur(); }, "</font>"},
        {[](UniChaineHTML& h) { h.OuvrePolice(nullptr, nullptr, nullptr, nullptr); }, "<font>"},
        {[](UniChaineHTML& h) { h.OuvrePolice(nullptr, "2", nullptr, nullptr); }, "<font size=\"2\">"},
        {[](UniChaineHTML& h) { h.FermePolice(); }, "</font>"},
        {[](UniChaineHTML& h) { h.AjouteImage("a.png", "left"); }, "<img align=\"left\" src=\"a.png\"/>"},
        {[](UniChaineHTML& h) { h.AjouteImage("a.png", nullptr); }, "<img src=\"a.png\"/>"},
        {[](UniChaineHTML& h) { h.AjouteImage(nullptr, "left"); }, ""},
        {[](UniChaineHTML& h) { h.OuvreCellule("EEEEEE", "2", "50%", "s"); },
         "<td bgcolor=\"#EEEEEE\" colspan=\"2\" width=\"50%\" style=\"s\" >"},
        {[](UniChaineHTML& h) { h.OuvreCellule(nullptr, nullptr, nullptr, nullptr); }, "<td >"},
        {[](UniChaineHTML& h) { h.OuvreCorps("FFFFFF", "0000FF", "FF0000", "800080"); },
         "<body bgcolor=\"#FFFFFF\" link=\"#0000FF\" alink=\"#FF0000\" vlink=\"#800080\" >"},
        {[](UniChaineHTML& h) { h.OuvreCorps(nullptr, nullptr, nullptr, nullptr); }, "<body >"},
        {[](UniChaineHTML& h) { h.OuvreLien("mot:chat", "336699", "c", "n", true); },
         "<a style=\" color:#336699;\" class=\"c\" name=\"n\" target=\"_blank\" href=\"mot:chat\">"},
        {[](UniChaineHTML& h) { h.OuvreLien(nullptr, nullptr, nullptr, nullptr, false); }, "<a href=\"\">"},
        {[](UniChaineHTML& h) { h.OuvreTable("80%", "DDDDDD", "1"); },
         "<table width=\"80%\" bgcolor=\"#DDDDDD\" border=\"1\" >"},
        {[](UniChaineHTML& h) { h.OuvreTableCentree(); }, "<table width=\"100%\" ><tr><td ><div align=\"center\">"},
        {[](UniChaineHTML& h) { h.OuvreSurlignage("FFFF00"); }, "<span style=\"background-color: #FFFF00\">"},
        {[](UniChaineHTML& h) { h.FermeSurlignage(); }, "</span>"},
        {[](UniChaineHTML& h) { h.FermeCellule(); }, "</td>"},
        {[](UniChaineHTML& h) { h.FermeCorps(); }, "</body>"},
        {[](UniChaineHTML& h) { h.FermeLien(); }, "</a>"},
        {[](UniChaineHTML& h) { h.FermeTable(); }, "</table>"},
        {[](UniChaineHTML& h) { h.FermeTableCentree(); }, "</div></td></tr></table>"},
        {[](UniChaineHTML& h) { h.AjouteLien("x", "voir", nullptr, false, nullptr, false); }, "<a href=\"x\">voir</a>"},
        {[](UniChaineHTML& h) { h.AjouteLien("x", "voir", "0000FF", true, "ancre", false); },
         "<u><font color=\"#0000FF\"><a style=\" color:#0000FF;\" name=\"ancre\" href=\"x\">voir</a></font></u>"},
        {[](UniChaineHTML& h) { h.AjouteLien("x", nullptr, "0000FF", true, nullptr, false); }, ""},
        {[](UniChaineHTML& h) { h.AjouteSautDeLigne(); }, "<br/>"},
    };
    // Rows are reported by position, counted from 0, since the expected text can't identify them:
    // several rows expect an empty string and two expect "</font>". Case 1, for example, is
    // OuvreBalise(nullptr).
    int i = 0;
    for (const Cas& c : cas) {
        UniChaineHTML h;
        c.op(h);
        EXPECT_EQ(Texte(h), c.attendu) << "case " << i;
        ++i;
    }
}

// The two operations read their bytes in different encodings, so the same letter is passed as one
// byte to the first and as two to the second.
TEST(UniChaineHTML, ArgumentsEnMacRoman)
{
    // 0x8E is «é» in Mac Roman; the font text is UTF-8.
    UniChaineHTML h;
    h.AjouteElement("b", "\x8E");
    // Read as Mac Roman, these two bytes would become two characters and both checks below would
    // fail.
    h.AjouteTextePolice("\xC3\xA9", nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Texte(h), "<b>é</b>é");
    // It is a UniChaine.
    UniChaine& base = h;
    // The length counts 16-bit units, not UTF-8 bytes: 3 for "<b>", 1 for the letter, 4 for "</b>"
    // and 1 for the last letter make 9, where the UTF-8 text takes 11 bytes.
    EXPECT_EQ(base.Longueur(), 9);
}
