/*
 * Feeds texts holding \v codes to an oSTstream and checks what comes out: the bare octets, the
 * style runs and markers noted beside them, and the HTML built from both. The helpers drain what
 * they read: a list is empty after Plages or Marqueurs, and Html empties the run lists and resets
 * the stream. A test that wants the runs therefore takes them before it renders, or renders from a
 * new stream. Runs are half open, [debut, fin), in stream positions, where a Mac Roman character
 * counts for one.
 */
#include "base/styled/oSTstream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/text/UniChaine.h"

namespace {

using Plage = oSTstream::Plage;

// Goes by the stream's own length, not by a terminating zero, so a stray or missing octet at the
// end shows up in the comparison.
std::string Texte(const oSTstream& flux)
{
    return std::string(flux.DonneOctets(), static_cast<std::size_t>(flux.DonneLongueurTexte()));
}

// The runs of a list, taken out of it.
std::vector<std::pair<int, int>> Plages(oSTstream& flux, oSTstream::eListe liste)
{
    std::vector<std::pair<int, int>> plages;
    // Held by reference, because EnlevePremier has to empty the stream's own list; a second call
    // for the same list gives no runs.
    Liste& l = flux.DonneListe(liste);
    for (void* v = l.EnlevePremier(); !EstSansValeur(v); v = l.EnlevePremier())
        plages.emplace_back(static_cast<Plage*>(v)->debut, static_cast<Plage*>(v)->fin);
    return plages;
}

// Takes a pointer since a stream may have no such list at all; null then reads as no marker. The
// list is emptied, as in Plages.
std::vector<int> Marqueurs(Liste* liste)
{
    std::vector<int> positions;
    if (liste == nullptr) return positions;
    for (void* v = liste->EnlevePremier(); !EstSansValeur(v); v = liste->EnlevePremier())
        positions.push_back(oSTstream::PositionMarqueur(v));
    return positions;
}

std::string Html(oSTstream& flux)
{
    // CreeTexteHTML hands over a new array that the caller must release with delete[].
    std::unique_ptr<char[]> html(flux.CreeTexteHTML());
    return html.get();
}

// Renders on a stream of its own, built without an arena, so lozenges stay plain text here and no
// state passes from one call to the next.
std::string HtmlDe(const char* texte, int marques = 0)
{
    oSTstream flux(marques);
    flux.Ecris(texte);
    return Html(flux);
}

using Runs = std::vector<std::pair<int, int>>;

}  // namespace

TEST(oSTstream, TexteVideNeLaisseRien)
{
    Tas tas(1024, 1024);
    oSTstream flux(&tas, 1, true);
    // An empty text and a null one must both leave the stream as built: no octet, no move of the
    // position, no run and no HTML.
    flux.Ecris("");
    flux.Ecris(static_cast<const char*>(nullptr));
    EXPECT_EQ(flux.DonneLongueurTexte(), 0);
    EXPECT_EQ(flux.DonnePositionCourante(), 0);
    for (int l = 0; l < oSTstream::kNbListes; ++l)
        EXPECT_EQ(flux.DonneListe(static_cast<oSTstream::eListe>(l)).Grandeur, 0) << l;
    EXPECT_EQ(flux.DonneLosanges()->Grandeur, 0);
    EXPECT_EQ(Html(flux), "");
}

// With marks on, ^ and _ vanish from the text and style the character after them: in "x^2" the 2
// lands at position 1, hence the run [1, 2). A doubled mark writes one plain character and opens
// nothing. With marks off both characters are ordinary text.
TEST(oSTstream, MarquesDIndicesEtDExposants)
{
    {
        oSTstream flux(1);
        flux.Ecris("x^2");
        EXPECT_EQ(Texte(flux), "x2");
        EXPECT_EQ(Plages(flux, oSTstream::kListeExposant), (Runs{{1, 2}}));
    }
    {
        oSTstream flux(1);
        flux.Ecris("a^^b a__b");
        EXPECT_EQ(Texte(flux), "a^b a_b");
        // The nine octets read give seven written ones, and the position counts the written ones.
        EXPECT_EQ(flux.DonnePositionCourante(), 7);
        EXPECT_TRUE(Plages(flux, oSTstream::kListeExposant).empty());
        EXPECT_TRUE(Plages(flux, oSTstream::kListeIndice).empty());
    }
    {
        oSTstream flux(1);
        flux.Ecris("H_2O");
        EXPECT_EQ(Texte(flux), "H2O");
        EXPECT_EQ(Plages(flux, oSTstream::kListeIndice), (Runs{{1, 2}}));
    }
    {
        oSTstream flux(0);
        flux.Ecris("x^2_y");
        EXPECT_EQ(Texte(flux), "x^2_y");
        EXPECT_TRUE(Plages(flux, oSTstream::kListeExposant).empty());
    }
    EXPECT_EQ(HtmlDe("x^2", 1), "x<sup>2</sup>");
}

// A style already open is not opened again, and a closing code with nothing open adds no run for
// these styles. Bold opens at 1 before b, the second \vG changes nothing, \vg closes at 3, and the
// \vg after d is ignored, which leaves the single run [1, 3).
TEST(oSTstream, StylesOuvertsUneFois)
{
    oSTstream flux(0);
    flux.Ecris("a\vGb\vGc\vgd\vg\vIe\vi\vSf\vs\vEg\ve");
    EXPECT_EQ(Texte(flux), "abcdefg");
    EXPECT_EQ(Plages(flux, oSTstream::kListeGras), (Runs{{1, 3}}));
    EXPECT_EQ(Plages(flux, oSTstream::kListeItalique), (Runs{{4, 5}}));
    EXPECT_EQ(Plages(flux, oSTstream::kListeSouligne), (Runs{{5, 6}}));
    EXPECT_EQ(Plages(flux, oSTstream::kListeGrisFonce), (Runs{{6, 7}}));
}

// These two styles do record a closing without an opening: the run starts at -1 and ends at the
// current position, 2 after "ab". The rendering takes -1 as the start of the text, so the tag
// wraps all that was written before the code.
TEST(oSTstream, FermeturesSansOuverture)
{
    oSTstream flux(0);
    flux.Ecris("ab\vq\vt");
    EXPECT_EQ(Plages(flux, oSTstream::kListeTitreRemarque), (Runs{{-1, 2}}));
    EXPECT_EQ(Plages(flux, oSTstream::kListeAttention), (Runs{{-1, 2}}));
    EXPECT_EQ(HtmlDe("ab\vq"), "<etiquette type=\"titre_remarque\">ab</etiquette>");
}

TEST(oSTstream, CouleursEtInterruptionParLeGris)
{
    {
        oSTstream flux(0);
        // Colour 4 over an open colour 1 ends the first run at 1 and starts its own. Its \vc
        // closes [1, 2) and at once opens a run in list 3, not list 1, which the last \vc closes
        // as [2, 3).
        flux.Ecris("\vC1a\vC4b\vcc\vcd");
        EXPECT_EQ(Texte(flux), "abcd");
        EXPECT_EQ(Plages(flux, oSTstream::kListeCouleur1), (Runs{{0, 1}}));
        EXPECT_EQ(Plages(flux, oSTstream::kListeCouleur4), (Runs{{1, 2}}));
        EXPECT_EQ(Plages(flux, oSTstream::kListeCouleur3), (Runs{{2, 3}}));
    }
    {
        oSTstream flux(0);
        // Colour 2 does not interrupt colour 1 but replaces it: the run open since 0 is dropped
        // without being recorded, and \vc closes only colour 2.
        flux.Ecris("\vC1a\vC2b\vcc");
        EXPECT_TRUE(Plages(flux, oSTstream::kListeCouleur1).empty());
        EXPECT_EQ(Plages(flux, oSTstream::kListeCouleur2), (Runs{{1, 2}}));
    }
    EXPECT_EQ(HtmlDe("\vC7m\vc \vC5g\vc"), "<font color=\"maroon\">m</font> <font color=\"gray\">g</font>");
}

// An unknown code writes nothing yet moves the position by one. After \vX, a and b stand at
// positions 1 and 2, so the bold c gets the run [3, 4) although it is octet 2 of the text.
TEST(oSTstream, CodeInconnuDecaleLesPositions)
{
    oSTstream flux(0);
    flux.Ecris("\vXab\vGc\vg\vFd");
    EXPECT_EQ(Texte(flux), "abcd");
    EXPECT_EQ(Plages(flux, oSTstream::kListeGras), (Runs{{3, 4}}));
}

TEST(oSTstream, LosangeSelonLeTasAppelant)
{
    Tas tas(1024, 1024);
    {
        oSTstream flux(&tas, 0, false);
        // The first lozenge becomes a space with a marker at 0, while the one that ends the text
        // is kept as a character. The last constructor argument is false, so the stream has no
        // arrow lists and answers null for them.
        flux.Ecris("◊x ◊"_mr);
        EXPECT_EQ(Texte(flux), " x ◊"_mr);
        EXPECT_EQ(Marqueurs(flux.DonneLosanges()), (std::vector<int>{0}));
        EXPECT_EQ(flux.DonneFlechesBas(), nullptr);
    }
    {
        oSTstream flux(&tas, 0, false);
        flux.Ecris("◊x"_mr);
        EXPECT_EQ(Html(flux), "<font color=\"green\">&#x25c6;</font> x");
    }
    oSTstream sansTas(0);
    // Without an arena and without asking for markers, the lozenge is an ordinary character and
    // there is no lozenge list.
    sansTas.Ecris("◊x"_mr);
    EXPECT_EQ(Texte(sansTas), "◊x"_mr);
    EXPECT_EQ(sansTas.DonneLosanges(), nullptr);
}

// Without a caller arena the marker lists live on the heap: the stream still
// records its markers and frees the lists when it goes (the leak checker of
// the sanitizer build watches this).
TEST(oSTstream, MarqueursSansTasAppelant)
{
    // The literal is cut after \x06 and \x07 because a hex escape takes in all the hex digits that
    // follow, and b and c are such digits.
    const char* texte =
        "\v0a\v\x06"
        "b\v\x07"
        "c";
    {
        oSTstream flux(nullptr, 0, true);
        flux.Ecris(texte);
        EXPECT_EQ(Marqueurs(flux.DonneLosanges()), (std::vector<int>{0}));
        // The code \v0 puts four spaces before a, so the arrow code begins at 5. It writes seven
        // octets and sets its marker four after its start, at 9. With b the next one starts at 13,
        // and its marker is at 17.
        EXPECT_EQ(Marqueurs(flux.DonneFlechesBas()), (std::vector<int>{9}));
        EXPECT_EQ(Marqueurs(flux.DonneFlechesHaut()), (std::vector<int>{17}));
    }
    // Markers never taken out go with the stream.
    oSTstream flux(nullptr, 0, true);
    flux.Ecris(texte);
    EXPECT_EQ(flux.DonneFlechesHaut()->Grandeur, 1);
}

TEST(oSTstream, FlechesEtNiveaux)
{
    {
        oSTstream flux(0);
        flux.Ecris(
            "ab\v\x06"
            "c");
        // The arrow code writes its two line ends, tab and blanks even on a stream that keeps no
        // markers; only the recording depends on the constructor.
        EXPECT_EQ(Texte(flux), "ab\r\r\t   \u00A0c"_mr);
    }
    {
        Tas tas(1024, 1024);
        oSTstream flux(&tas, 0, true);
        flux.Ecris(
            "ab\v\x06"
            "c\v\x07");
        EXPECT_EQ(Marqueurs(flux.DonneFlechesBas()), (std::vector<int>{6}));
        EXPECT_EQ(Marqueurs(flux.DonneFlechesHaut()), (std::vector<int>{14}));
    }
    {
        oSTstream flux(0);
        flux.Ecris("\v2a\v3b");
        // The bullet is at 1 after the tab and the degree sign at 5, so each colour run covers the
        // sign alone and not the blanks around it.
        EXPECT_EQ(Texte(flux), "\t•\u00A0a\t°\u00A0b"_mr);
        EXPECT_EQ(Plages(flux, oSTstream::kListeCouleurPuce), (Runs{{1, 2}}));
        EXPECT_EQ(Plages(flux, oSTstream::kListeCouleurNiveau3), (Runs{{5, 6}}));
    }
    {
        Tas tas(1024, 1024);
        oSTstream flux(&tas, 0, false);
        flux.Ecris("\v0a\v1b");
        // The first level starts the text without a line end. The second adds two, at 5 and 6, so
        // its marker falls on the first of its four spaces, at 7.
        EXPECT_EQ(Texte(flux), "    a\r\r    b");
        EXPECT_EQ(Marqueurs(flux.DonneLosanges()), (std::vector<int>{0, 7}));
    }
}

// The number is one octet counted up from '1', not a decimal number: the tenth sense follows '9'
// with the next character code, ':'. Each sense also leaves one bold run.
TEST(oSTstream, SensNumerotesSurUnOctet)
{
    oSTstream flux(0);
    for (int i = 0; i < 10; ++i) flux.Ecris("\vBx\vb");
    const std::string texte = Texte(flux);
    EXPECT_EQ(texte.substr(0, 6), "\r1. x\r");
    EXPECT_NE(texte.find("9. x"), std::string::npos);
    EXPECT_NE(texte.find(":. x"), std::string::npos);
    EXPECT_EQ(flux.DonneListe(oSTstream::kListeGras).Grandeur, 10);
}

TEST(oSTstream, CodesDeTexteFixe)
{
    oSTstream flux(0);
    // The \vN code swallows the four octets after it, whatever their values, so that g follows the
    // bracket directly. The bracket run [16, 20) takes in the space before "(" as well as both
    // brackets.
    flux.Ecris("a\v-b\vPc\vld\vRe\vKf\vk\vN\x01\x02\x03\x04g");
    EXPECT_EQ(Texte(flux), "a — b\r - c\r- d\re (f)g"_mr);
    EXPECT_EQ(Plages(flux, oSTstream::kListeParenthese), (Runs{{16, 20}}));
    oSTstream locutions(0);
    locutions.Ecris("x\vL");
    EXPECT_EQ(Texte(locutions), "x\r\rLocutions :\r");
}

TEST(oSTstream, VedetteRetenueEtAntonymes)
{
    Tas tas(1024, 1024);
    oSTstream flux(&tas, 0, true);
    // After \vA, the \vB block is no numbered sense but the headword, whose length of 4 is
    // retained. The \vO that follows then writes a dash, where after plain text it starts a new
    // paragraph with a triangle.
    flux.Ecris("\vA\vBchat\vb\vO");
    EXPECT_EQ(flux.DonneLongueurVedette(), 4);
    EXPECT_EQ(Texte(flux), "\r    Antonymes  chat —  "_mr);
    // The line end that opens the text is dropped by the rendering, yet the triangle noted at
    // position 1 still comes out first.
    EXPECT_EQ(Html(flux), "&#x25bc;<font color=\"maroon\">    Antonymes  </font><b>chat</b> —  "_mr);
}

TEST(oSTstream, EnteteAntonymesSauteLeTitreDuTexte)
{
    Tas tas(1024, 1024);
    oSTstream flux(&tas, 0, true);
    // \vA has already written the heading, so the copy of it that follows \vf in the text is
    // skipped, not written twice. The colour run [1, 16) is the heading alone: four spaces, nine
    // letters and two spaces after the line end at 0.
    flux.Ecris("\vA\vfAntonymes  \vcmot");
    EXPECT_EQ(Texte(flux), "\r    Antonymes  mot");
    EXPECT_EQ(Plages(flux, oSTstream::kListeCouleur7), (Runs{{1, 16}}));
    EXPECT_EQ(Marqueurs(&flux.DonneListe(oSTstream::kListeTriangles)), (std::vector<int>{1}));
}

// Texts that end inside a code, each in a buffer of its exact size so that
// a read past the end is caught by the address sanitizer.
TEST(oSTstream, TexteFiniDansUnCode)
{
    const std::vector<std::string> textes = {"ab\v", "ab\vC", "\v\x02", "\vN12", "\vA\vf12", "x\vN", "\vA\vf"};
    for (const std::string& t : textes) {
        // One octet more than the text, for the terminating zero, and nothing behind it; a literal
        // could have readable memory after it and hide an overrun.
        std::unique_ptr<char[]> exact(new char[t.size() + 1]);
        std::memcpy(exact.get(), t.c_str(), t.size() + 1);
        Tas tas(1024, 1024);
        oSTstream flux(&tas, 1, true);
        flux.Ecris(exact.get());
        // A second write must start afresh: a code cut short by the end of the first text may not
        // swallow the z.
        flux.Ecris("z");
        const std::string texte = Texte(flux);
        EXPECT_EQ(texte.back(), 'z') << t;
    }
}

// Reinitialise sets text and position back to zero but leaves the run lists alone, unlike a
// rendering, which empties them too. Old runs would therefore apply to whatever is written next.
TEST(oSTstream, ReinitialisationGardeLesListes)
{
    oSTstream flux(0);
    flux.Ecris("\vGab\vg");
    flux.Reinitialise();
    EXPECT_EQ(flux.DonneLongueurTexte(), 0);
    EXPECT_EQ(flux.DonnePositionCourante(), 0);
    EXPECT_EQ(flux.DonneListe(oSTstream::kListeGras).Grandeur, 1);
    flux.Ecris(42);
    EXPECT_EQ(Texte(flux), "42");
}

// ---------------------------------------------------------------------------
// Rendering

TEST(oSTstreamRendu, BalisesEtSautsDeLigne)
{
    // Bold over [0, 5), italic over [0, 3) and an inner CR.
    EXPECT_EQ(HtmlDe("\vG\vIabc\vide\vg\rfg"), "<b><i>abc</i>de</b><br />fg");
    // Italic over [0, 5), bold over [0, 3): the italic closes with the bold
    // and opens again, so that the tags nest.
    EXPECT_EQ(HtmlDe("\vG\vIabc\vgde\vi"), "<b><i>abc</i></b><i>de</i>");
    // Bold over [0, 3), a colour over [1, 5): the colour likewise.
    EXPECT_EQ(HtmlDe("\vGa\vC1bc\vgde\vc"), "<b>a<font color=\"red\">bc</font></b><font color=\"red\">de</font>");
    // Touching runs: the closing comes first.
    EXPECT_EQ(HtmlDe("\vGabc\vg\vGdef\vg"), "<b>abc</b><b>def</b>");
    // Leading and trailing CRs go, inner ones become breaks.
    EXPECT_EQ(HtmlDe("\r\rab\rc\r\r"), "ab<br />c");
    // HTML folds white space, so a tab is written as four non-breaking spaces.
    EXPECT_EQ(HtmlDe("a\tb"), "a&nbsp;&nbsp;&nbsp;&nbsp;b");
}

// A no-break space goes before ':', '?' and a closing guillemet and after an opening one, unless a
// space is already there. The edges of the text count as having no space: ":b" gets one in front
// and "a«" one behind.
TEST(oSTstreamRendu, EspacesInsecablesDeLaPonctuation)
{
    struct Cas {
        const char* texte;
        const char* html;
    };
    const Cas cas[] = {
        {"a:b", "a\u00A0:b"_mr},  {"a :b", "a :b"},          {":b", "\u00A0:b"_mr},
        {"oui !", "oui !"},       {"oui?", "oui\u00A0?"_mr}, {"«a»"_mr, "«\u00A0a\u00A0»"_mr},
        {"« a »"_mr, "« a »"_mr}, {"a«"_mr, "a«\u00A0"_mr},
    };
    for (const Cas& c : cas) EXPECT_EQ(HtmlDe(c.texte), c.html) << c.texte;
}

TEST(oSTstreamRendu, TexteEchappe)
{
    EXPECT_EQ(HtmlDe("<script>a&b</script>"), "&lt;script&gt;a&amp;b&lt;/script&gt;");
}

TEST(oSTstreamRendu, MarqueursAvantOuvertures)
{
    // A triangle and a bold opening at the same position.
    oSTstream flux(0);
    flux.Ecris("x\vO\vGy\vg");
    EXPECT_EQ(Html(flux), "x<br /><br />&#x25bc;    <b>y</b>");
    // A stream without a caller arena renders no lozenge.
    EXPECT_EQ(HtmlDe("◊x"_mr), "◊x"_mr);
}

// A rendering uses the stream up: the bold run is gone and the length is zero, so "cd" comes out
// without tags. DonneTexteHTML behaves likewise, and it replaces the content of its argument, as
// the second result is "é" and not "cdé".
TEST(oSTstreamRendu, RenduVideLesListesEtReinitialise)
{
    oSTstream flux(0);
    flux.Ecris("\vGab\vg\r\r");
    EXPECT_EQ(Html(flux), "<b>ab</b>");
    EXPECT_EQ(flux.DonneListe(oSTstream::kListeGras).Grandeur, 0);
    EXPECT_EQ(flux.DonneLongueurTexte(), 0);
    flux.Ecris("cd");
    UniChaine html;
    flux.DonneTexteHTML(html);
    EXPECT_EQ(html, UniChaine("cd", UniChaine::kCodageUTF8));
    flux.Ecris("é"_mr);
    flux.DonneTexteHTML(html);
    EXPECT_EQ(html, UniChaine("é", UniChaine::kCodageUTF8));
}

TEST(oSTstreamRendu, PositionEnAvanceSurLeTexte)
{
    oSTstream flux(0);
    // The three unknown codes push the position to 6 while the text has only 3 octets, so the bold
    // run is [6, 7) over a text of 4. Tags past the end must still come out, in order and paired,
    // after the last character.
    flux.Ecris("ab\r\vX\vX\vX\vGc\vg\vX\vX");
    EXPECT_EQ(Html(flux), "ab<br />c<b></b>");
}

TEST(oSTstreamRendu, SupprimeFinsDeLigne)
{
    oSTstream flux(0);
    flux.Ecris("ab\r\r");
    std::unique_ptr<char[]> copie(flux.DonneTexte());
    // Works on the caller's copy, and also moves the stream's position back from 4 to 2 for the
    // two line ends it cuts.
    flux.SupprimeFinsDeLigne(copie.get());
    EXPECT_STREQ(copie.get(), "ab");
    EXPECT_EQ(flux.DonnePositionCourante(), 2);
}

// Doubles each ^ and _ so that a stream with marks on writes them as plain characters. A text
// without marks comes back as the same pointer with alloue false, and must not be freed; otherwise
// the caller owns a new array.
TEST(oSTstreamRendu, ProtegeMarquesIndices)
{
    std::int32_t n = 0;
    // Starts as true so that the check below proves the function sets it in both cases.
    bool alloue = true;
    const char* plain = "abc";
    EXPECT_EQ(oSTstream::ProtegeMarquesIndices(plain, 3, n, alloue), plain);
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(alloue);
    const char* marques = "a_b^c";
    std::unique_ptr<const char[]> protege(oSTstream::ProtegeMarquesIndices(marques, 5, n, alloue));
    EXPECT_TRUE(alloue);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(std::string(protege.get(), 7), "a__b^^c");
    // A stream with marks on writes it back unchanged.
    oSTstream flux(1);
    // Ecris gets no length, so the new array must also end in a zero, which the count of 7 leaves
    // out.
    flux.Ecris(protege.get());
    EXPECT_EQ(Texte(flux), "a_b^c");
}
