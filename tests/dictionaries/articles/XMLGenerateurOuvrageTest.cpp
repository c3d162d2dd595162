// The article generator base: escaping, whole-word highlighting, the
// document frame by position, the header with its links and homographs, the
// notes zone; and the converter's headword step.

#include "dictionaries/articles/XMLGenerateurOuvrage.h"

#include <gtest/gtest.h>

#include <string>

#include "base/constants/VocabulaireArticles.h"
#include "dictionaries/articles/XMLConvertisseurOuvrage.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// The std::string returned holds its own copy, so it remains valid after the source string
// changes.
std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}
UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// A generator whose whole article is the frame and the header.
class GenerateurEssai : public XMLGenerateurOuvrage {
public:
    // Writes the frame in the order the document needs: root, work with its header, then the two
    // closings. The text is emptied first so that one generator can serve several positions. The
    // result is a reference to that text, so a caller must copy it before the next call.
    const UniChaine& Genere(int position)
    {
        monTexte.Vide();
        maPosition = position;
        DebuteDocument();
        DebuteOuvrage(U("essai"), 2);
        TermineOuvrage();
        TermineDocument();
        return monTexte;
    }
};

TEST(XMLGenerateurOuvrage, Escaping)
{
    // With tout false the text may hold markup, so tags and valid entities pass; with tout true it
    // is plain text and these are escaped as well.
    struct Cas {
        const char* texte;
        bool tout;
        const char* attendu;
    };
    // The literal with \x07 is split because a hexadecimal escape would take the following "b" as
    // another digit. In the row of rejected references, each fails for its own reason: zero, a
    // surrogate, a value above 10FFFF, no digits, no semicolon, or a name XML does not predefine.
    // Their ampersand is then escaped like any other.
    const Cas cas[] = {
        {"R&D", false, "R&amp;D"},
        {"<i>mot</i>", false, "<i>mot</i>"},
        {"<i>mot</i>", true, "&lt;i&gt;mot&lt;/i&gt;"},
        {"<", false, "&lt;"},
        {">", false, "&gt;"},
        {"&", false, "&amp;"},
        {"a\x07"
         "b",
         false, "ab"},
        // The control character goes first: what is left is one character.
        {"<\x07", false, "&lt;"},
        {"", false, ""},
        // Marked-up text keeps its entities; plain text escapes them.
        {"a &lt; b &gt; c &amp; d &quot;&apos;", false, "a &lt; b &gt; c &amp; d &quot;&apos;"},
        {"&#65; &#x1F600; &#xE9;", false, "&#65; &#x1F600; &#xE9;"},
        {"&#0; &#xD800; &#x110000; &#; &#x; &#12 &nbsp; &lt", false,
         "&amp;#0; &amp;#xD800; &amp;#x110000; &amp;#; &amp;#x; &amp;#12 &amp;nbsp; &amp;lt"},
        {"&lt;", true, "&amp;lt;"},
        // Every control character XML does not admit is dropped.
        {"a\x01\x0B\x0C\x1F\tb\nc\rd", false, "a\tb\nc\rd"},
        {"\xEF\xBF\xBEx\xEF\xBF\xBF", true, "x"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Utf8(XMLGenerateurOuvrage::Echappe(U(c.texte), c.tout)), c.attendu) << c.texte;
}

TEST(XMLGenerateurOuvrage, WholeWordHighlight)
{
    struct Cas {
        const char* texte;
        std::string attendu;
    };
    const std::string p = "<premiersurlignement/>";
    // A match needs word boundaries on both sides, so the plural and the compound are left alone.
    // A tag name is not a match either, and the text keeps its own capitals.
    const Cas cas[] = {
        {"des pommes", "des pommes"},
        {"grandpomme", "grandpomme"},
        {"une POMME rouge", "une " + p + "<surlignay>POMME</surlignay> rouge"},
        {"pomme, pomme", p + "<surlignay>pomme</surlignay>, <surlignay>pomme</surlignay>"},
        {"<pomme>pomme</pomme>", "<pomme>" + p + "<surlignay>pomme</surlignay></pomme>"},
        {"pomme & poire", p + "<surlignay>pomme</surlignay> &amp; poire"},
    };
    for (const Cas& c : cas) {
        // A new generator per case, since the announcement of the first highlight is made once per
        // generator.
        GenerateurEssai g;
        g.MetsFormeASurligner(U("Pomme"));
        UniChaine sortie;
        g.EcrisTexte(U(c.texte), sortie);
        EXPECT_EQ(Utf8(sortie), c.attendu) << c.texte;
    }
    // The first highlight of an article only is announced; marking can be
    // turned off; an empty word leaves nothing to highlight.
    GenerateurEssai g;
    g.MetsFormeASurligner(U("pomme"));
    UniChaine sortie;
    // The output is appended to, not replaced: the three calls leave three words in sortie, the
    // second without the announcement and the third without any marking.
    g.EcrisTexte(U("pomme"), sortie);
    g.EcrisTexte(U("pomme"), sortie);
    g.EcrisTexte(U("pomme"), sortie, nullptr, false, false, false);
    EXPECT_EQ(Utf8(sortie), p + "<surlignay>pomme</surlignay><surlignay>pomme</surlignay>pomme");
    // Setting an empty word also clears the marked forms of the previous one.
    g.MetsFormeASurligner(UniChaine());
    EXPECT_TRUE(g.DonneFormesMarquees().empty());
}

TEST(XMLGenerateurOuvrage, FrameByPosition)
{
    GenerateurEssai g;
    RefEntree ref;
    // The two numbers and the word make up the link identifier, 12_3_R%26D: the word is
    // percent-encoded there but entity-escaped as the visible text.
    ref.noMot = 12;
    ref.noCateg = 3;
    ref.mot = U("R&D");
    g.MetsRefVedette(ref);
    g.MetsVedette(U("R&D"));
    g.MetsCategorie(U("nom"));
    g.MetsCategorieAbregee(U("n."));
    const std::string corps =
        "<ouvrage><entete type=\"essai\" nb=\"2\" categorie=\"nom\" categorie_abreg=\"n.\">"
        "<formecanonique id=\"texodico:versvedette_12_3_R%26D\">R&amp;D</formecanonique>\n"
        "</entete>\n</ouvrage>\n";
    const std::string prolog =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<?xml-stylesheet type=\"text/xsl\" href=\"dicos_elvorin.xsl\"?>\n";
    // Checked before Genere assigns a position, so this is the initial value.
    EXPECT_EQ(g.DonnePosition(), 2);
    // The sub-platform is asked of the vocabulary rather than written out, so the expectation
    // follows whatever value it returns.
    EXPECT_EQ(Utf8(g.Genere(1)), prolog + "<dicos plateforme=\"mac\" sous_plateforme=\"" +
                                     Utf8(XMLVocOuvrage::DonneSousPlateforme()) + "\" position=\"secondaire\">" +
                                     corps + "</dicos>\n");
    EXPECT_NE(Utf8(g.Genere(5)).find("position=\"conjugueur\"><ouvrage>"), std::string::npos);
    // A position without a root element gets no closing either.
    EXPECT_EQ(Utf8(g.Genere(0)), prolog + corps);
    EXPECT_EQ(Utf8(g.Genere(6)), prolog + corps);
}

TEST(XMLGenerateurOuvrage, HomographsAndNotes)
{
    GenerateurEssai g;
    // Without homographs the block is an empty string, not an empty pair of tags.
    EXPECT_TRUE(g.DonneHomographes().EstVide());
    RefEntree h;
    h.noMot = 40;
    h.noCateg = 45;
    // The accented letters are encoded by their UTF-8 bytes: é is C3 A9, hence %C3%A9t%C3%A9 in
    // the identifier.
    h.mot = U("été");
    h.categCourte = U("n. m.");
    h.categLongue = U("nom masculin");
    h.perso = true;
    g.AjouteHomographe(h);
    const std::string bloc =
        "<homographes><homographe categ_courte=\"n. m.\" categ_longue=\"nom masculin\" "
        "id=\"texodico:homographe_40_45_%C3%A9t%C3%A9\" perso=\"vrai\"/>\n</homographes>\n";
    EXPECT_EQ(Utf8(g.DonneHomographes()), bloc);
    g.MetsNotes(U("a < b & c"), 2);
    const std::string t = Utf8(g.Genere(2));
    // The homographs come after the canonical form and still inside the header.
    EXPECT_NE(t.find("</formecanonique>\n" + bloc + "</entete>\n"), std::string::npos);
    // The notes zone comes after the work has closed but before the root does, and nothing follows
    // the root.
    EXPECT_TRUE(t.ends_with("</ouvrage>\n<zonenote nb=\"2\">a < b &amp; c</zonenote>\n</dicos>\n")) << t;
}

// The headword step: a reading's identity, or the word text alone.
TEST(XMLConvertisseurOuvrage, DefinesTheHeadword)
{
    // A local subclass gives the test a way to set the converter's generator member from a
    // constructor.
    class Convertisseur : public XMLConvertisseurOuvrage {
    public:
        explicit Convertisseur(XMLGenerateurOuvrage* g) { monGenerateur = g; }
    };
    // Declared before the lexeme and the word, which are built with it, so that it is destroyed
    // after the lexeme.
    Tas tas{4096, 4096};
    LexieTextesEssai lexie(&tas, 151, {}, {}, 321);
    lexie.MetsLemme("aimer");
    Mot* mot = NouveauMot(tas, lexie, "aime");

    GenerateurEssai g;
    Convertisseur c(&g);
    // The reading wins over the text passed: the form is "aime", but the headword becomes the
    // lemma "aimer", with the lexeme's number 321 and category 151.
    c.RemplisRefVedette(mot, U("aime"));
    EXPECT_EQ(c.DonneMot(), mot);
    EXPECT_EQ(g.DonneRefVedette().noMot, 321);
    EXPECT_EQ(g.DonneRefVedette().noCateg, 151);
    EXPECT_EQ(Utf8(g.DonneRefVedette().mot), "aimer");
    EXPECT_EQ(Utf8(g.DonneRefVedette().categLongue), "verbe");
    // With no reading the numbers go back to 0 and the categories to empty, so nothing of "aimer"
    // remains in the reference.
    c.RemplisRefVedette(nullptr, U("xyz"));
    EXPECT_EQ(c.DonneMot(), nullptr);
    EXPECT_EQ(g.DonneRefVedette().noMot, 0);
    EXPECT_EQ(g.DonneRefVedette().noCateg, 0);
    EXPECT_EQ(Utf8(g.DonneRefVedette().mot), "xyz");
    EXPECT_TRUE(g.DonneRefVedette().categLongue.EstVide());
    EXPECT_TRUE(g.DonneRefVedette().categCourte.EstVide());
    // Without a generator only the reading is kept.
    XMLConvertisseurOuvrage seul;
    // The call must cope with a null generator: there is no reference to fill in, but the word is
    // still remembered.
    seul.RemplisRefVedette(mot, U("aime"));
    EXPECT_EQ(seul.DonneMot(), mot);
    EXPECT_EQ(seul.DonneGenerateur(), nullptr);
}

}  // namespace
