// The definitions converter on coded texts of our own: levels and their
// closing, marks and joiners, examples, typographic bytes, formulations,
// locutions with their variants and the cutting of their definitions,
// illustrations, and texts of any bytes.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dictionaries/articles/TableMarquesUsage.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace {

using article_essai::BienForme;
using article_essai::U;
using article_essai::Utf8;

using Gen = XMLGenerateurDefinitions;

// A code: the vertical tab and its byte.
std::string K(char code)
{
    // Building the code at run time also avoids a trap of literals: written as "\x0B1", the digit
    // would be taken into the hexadecimal escape.
    return std::string("\x0B") + code;
}
std::string MarqueDe(char type, const char* texte)
{
    // The byte after the opening code is the kind of mark: '4' gives a usage mark and '5' a domain
    // mark. The text that follows usually reads as a number and a label in square brackets. K
    // returns a string, so adding the character appends it.
    return K('\x04') + type + texte + K('\x05');
}

// Converts without a reading, under the headword "mot", so the results depend on the coded text
// alone.
std::unique_ptr<Gen> Convertis(const std::string& texte)
{
    XMLConvertisseurDefinitions c(nullptr, false, false);
    return c.ConvertisTexteCode(texte, U("mot"));
}

// Each digit opens a level of that depth. The second '1' comes while depths 1 to 3 are open and
// must close all three, or "Second." would end up inside the first sense. The count of 4 includes
// the nested senses.
TEST(XMLConvertisseurDefinitions, LevelsNestAndCloseByDepth)
{
    const auto g = Convertis(K('1') + "Premier." + K('2') + "Sous-sens." + K('3') + "Profond." + K('1') + "Second.");
    ASSERT_EQ(g->mesNiveaux.size(), 2u);
    const auto* un = g->mesNiveaux[0];
    EXPECT_EQ(Utf8(un->mesAtomes.at(0).texte), "Premier.");
    ASSERT_EQ(un->mesSousNiveaux.size(), 1u);
    EXPECT_EQ(Utf8(un->mesSousNiveaux[0]->mesAtomes.at(0).texte), "Sous-sens.");
    ASSERT_EQ(un->mesSousNiveaux[0]->mesSousNiveaux.size(), 1u);
    EXPECT_EQ(Utf8(un->mesSousNiveaux[0]->mesSousNiveaux[0]->mesAtomes.at(0).texte), "Profond.");
    EXPECT_EQ(Utf8(g->mesNiveaux[1]->mesAtomes.at(0).texte), "Second.");
    EXPECT_EQ(g->monNbDefinitions, 4);
    EXPECT_TRUE(BienForme(Utf8(g->GenereDefinitions(2))));
}

TEST(XMLConvertisseurDefinitions, HeadingsAndTitles)
{
    const auto g =
        Convertis(K('B') + "ensemble" + K('b') + K('1') + "Un." + K('T') + "Titre" + K('t') + K('1') + "Deux.");
    // The heading becomes the single top level and takes both senses of depth 1 as children, its
    // own text going to the title with a capital. The title between 'T' and 't' comes before the
    // second '1' and belongs to the sense that this code opens.
    ASSERT_EQ(g->mesNiveaux.size(), 1u);
    const auto* titre = g->mesNiveaux[0];
    EXPECT_TRUE(titre->monSuperSens);
    EXPECT_EQ(Utf8(titre->monTitre), "Ensemble");
    EXPECT_TRUE(titre->mesAtomes.empty());
    ASSERT_EQ(titre->mesSousNiveaux.size(), 2u);
    EXPECT_EQ(Utf8(titre->mesSousNiveaux[1]->monTitre), "Titre");
    EXPECT_EQ(g->monNbDefinitions, 2);  // the heading counts none
}

// The place of a mark decides its owner: before any level code it goes to the entry, after one to
// the atom being built.
TEST(XMLConvertisseurDefinitions, EntryMarksJoinersAndTheirColumns)
{
    const auto g = Convertis(MarqueDe('4', "90[Vieilli]") + " ou " + MarqueDe('4', "42[INFORM.]") + K('1') + "Sens.");
    // The word " ou " between two marks is stored as a mark of its own type, so two marks and
    // their joiner make three elements, in reading order.
    ASSERT_EQ(g->mesMarquesEntree.size(), 3u);
    EXPECT_EQ(g->mesMarquesEntree[0].type, Marque::kUsage);
    EXPECT_EQ(Utf8(g->mesMarquesEntree[0].libelle), "Vieilli");
    EXPECT_EQ(g->mesMarquesEntree[1].type, Marque::kOu);
    EXPECT_EQ(Utf8(g->mesMarquesEntree[2].libelle), "INFORM.");
    // A domain mark takes its guide link from the table's row.
    const auto d = Convertis(K('1') + MarqueDe('5', "42[INFORM.]") + "Sens.");
    const Marque& m = d->mesNiveaux.at(0)->mesAtomes.at(0).marques.at(0);
    EXPECT_EQ(m.type, Marque::kDomaine);
    EXPECT_EQ(Utf8(m.libelle), "INFORM.");
    // The expected explanation is taken from the table itself, so this check follows the table
    // when its wording changes.
    EXPECT_EQ(Utf8(m.explication), Utf8(CreeMarque(42).explication));
    EXPECT_FALSE(m.article.EstVide());
    // Without "[", the leading digits give the code and the whole text the label.
    const auto s = Convertis(K('1') + MarqueDe('4', "Rare") + "Sens.");
    EXPECT_EQ(Utf8(s->mesNiveaux.at(0)->mesAtomes.at(0).marques.at(0).libelle), "Rare");
}

// A mark met after some text ends the current atom and opens the next one. It therefore applies to
// "Second texte." and must not reach back to "Premier texte".
TEST(XMLConvertisseurDefinitions, MarksAndTextsMakeAtoms)
{
    const auto g = Convertis(K('1') + "Premier texte" + MarqueDe('5', "3[MÉD.]") + "Second texte.");
    const auto& atomes = g->mesNiveaux.at(0)->mesAtomes;
    ASSERT_EQ(atomes.size(), 2u);
    EXPECT_EQ(Utf8(atomes[0].texte), "Premier texte");
    EXPECT_TRUE(atomes[0].marques.empty());
    EXPECT_EQ(atomes[1].marques.size(), 1u);
    EXPECT_EQ(Utf8(atomes[1].texte), "Second texte.");
}

TEST(XMLConvertisseurDefinitions, ExamplesAndAMarkInAFinishedExample)
{
    const auto g = Convertis(K('1') + "Sens." + K('E') + "un exemple" + K('e') + K('E') + "Fini!" + K('e'));
    const auto& exemples = g->mesNiveaux.at(0)->mesExemples;
    ASSERT_EQ(exemples.size(), 2u);
    // An example with no closing punctuation receives a full stop; one that already ends with "!"
    // is left as it is.
    EXPECT_EQ(Utf8(exemples[0].texte), "un exemple.");
    EXPECT_EQ(Utf8(exemples[1].texte), "Fini!");
    // A mark inside an example places the text before it and opens the next
    // example, which receives the mark.
    const auto h = Convertis(K('1') + "Sens." + K('E') + "Texte" + MarqueDe('4', "90[Vieilli]") + "suite" + K('e'));
    const auto& e = h->mesNiveaux.at(0)->mesExemples;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(Utf8(e[0].texte), "Texte");
    EXPECT_EQ(e[1].marques.size(), 1u);
    EXPECT_EQ(Utf8(e[1].texte), "suite.");
}

TEST(XMLConvertisseurDefinitions, TypographicBytes)
{
    struct Cas {
        std::string code;
        const char* attendu;
    };
    // "^" raises and "_" lowers the next character, and a backslash keeps the sign as text. A
    // colon ends up with exactly one no-break space before it, whether the text had nothing, a
    // plain space or a no-break space there. A "^" with nothing after it stays visible, as there
    // is nothing to raise.
    const Cas cas[] = {
        {"m^2 carr\x8E", "m<sup>2</sup> carré"},
        {"a\\^b", "a^b"},
        {"H_2O", "H<sub>2</sub>O"},
        {"mot: suite", "mot\u00a0: suite"},
        {"mot : suite", "mot\u00a0: suite"},
        {"mot\xCA: suite", "mot\u00a0: suite"},
        {"\xC7 citation \xC8", "«\u00a0citation\u00a0»"},
        {"ligne\x0D suivante", "ligne suivante"},
        {"fin^", "fin^"},
    };
    for (const auto& c : cas) {
        const auto g = Convertis(K('1') + c.code);
        EXPECT_EQ(Utf8(g->mesNiveaux.at(0)->mesAtomes.at(0).texte), c.attendu) << c.code;
    }
}

TEST(XMLConvertisseurDefinitions, FormulationsAfterALevelStart)
{
    // The codes 'I' and 'i' have two meanings by position. Right after a level start they enclose
    // formulations, and the " ou " and colon around them are dropped; inside a definition they are
    // plain italics, as in the second text.
    const auto g = Convertis(K('1') + K('I') + "premi\x8Fre forme" + K('i') + " ou " + K('I') + "seconde" + K('i') +
                             ": La d\x8E"
                             "finition.");
    const auto* n = g->mesNiveaux.at(0);
    ASSERT_EQ(n->mesFormulations.size(), 2u);
    EXPECT_EQ(Utf8(n->mesFormulations[0]), "première forme");
    EXPECT_EQ(Utf8(n->mesFormulations[1]), "seconde");
    EXPECT_EQ(Utf8(n->mesAtomes.at(0).texte), "La définition.");
    // Italics inside a definition.
    const auto i = Convertis(K('1') + "Un" + K('I') + " mot" + K('i') + " en italique.");
    EXPECT_EQ(Utf8(i->mesNiveaux.at(0)->mesAtomes.at(0).texte), "Un <i>mot</i> en italique.");
}

TEST(XMLConvertisseurDefinitions, LocutionsVariantsAndCutDefinitions)
{
    // The code 'l' opens a locution and 'c' ends its title. 'C' opens a variant, whose leading "3"
    // does not enter the title. The semicolons then cut each definition into sub-levels, but the
    // one between 'I' and 'i' must not cut the title.
    const std::string texte = K('1') + "Sens." + K('l') + "faire la cour" + K('c') + " ou " + K('C') + "3" +
                              "conter fleurette" + K('c') + "\xCA: aller; venir" + K('l') + "en " + K('I') + "a; b" +
                              K('i') + K('c') + "\xCA: (fig.) une chose; autre";
    const auto g = Convertis(texte);
    ASSERT_EQ(g->mesLocutions.size(), 2u);
    EXPECT_EQ(g->monNbLocutions, 2);
    const auto* l = g->mesLocutions[0];
    EXPECT_EQ(Utf8(l->monTitre), "faire la cour");
    ASSERT_EQ(l->mesVariantes.size(), 1u);
    EXPECT_EQ(Utf8(l->mesVariantes[0].titre), "conter fleurette");
    ASSERT_EQ(l->mesSousNiveaux.size(), 2u);
    EXPECT_EQ(Utf8(l->mesSousNiveaux[0]->mesAtomes.at(0).texte), "Aller.");
    EXPECT_EQ(Utf8(l->mesSousNiveaux[1]->mesAtomes.at(0).texte), "Venir.");
    const auto* m = g->mesLocutions[1];
    EXPECT_EQ(Utf8(m->monTitre), "en <i>a; b</i>");  // no cut inside italics
    ASSERT_EQ(m->mesSousNiveaux.size(), 2u);
    // The capital goes to the first letter after the bracketed note, not to "fig.", and each piece
    // gets its own full stop.
    EXPECT_EQ(Utf8(m->mesSousNiveaux[0]->mesAtomes.at(0).texte), "(fig.) Une chose.");
    EXPECT_EQ(Utf8(m->mesSousNiveaux[1]->mesAtomes.at(0).texte), "Autre.");
    const std::string loc = Utf8(g->GenereLocutions(2));
    EXPECT_TRUE(BienForme(loc)) << loc;
    // The joiner is written as it stood in the text between the two titles, and the extra space
    // before the second title is part of the expected output.
    EXPECT_NE(loc.find("<titre>faire la cour</titre> ou  <titre>conter fleurette</titre></liste>"), std::string::npos)
        << loc;
}

// Here no colon introduces the definition, so the first piece stays in the locution itself. The
// second piece is a sibling; as the locution has no parent, it must be added to the generator's
// list of locutions or it would be lost.
TEST(XMLConvertisseurDefinitions, ASiblingOfATopLocutionJoinsTheLocutions)
{
    const auto g = Convertis(K('l') + "aller" + K('c') + " partir; venir");
    ASSERT_EQ(g->mesLocutions.size(), 2u);
    EXPECT_EQ(Utf8(g->mesLocutions[0]->monTitre), "aller");
    EXPECT_EQ(Utf8(g->mesLocutions[0]->mesAtomes.at(0).texte), "Partir.");
    EXPECT_EQ(g->mesLocutions[1]->monParent, nullptr);
    EXPECT_EQ(Utf8(g->mesLocutions[1]->mesAtomes.at(0).texte), "Venir.");
    EXPECT_TRUE(BienForme(Utf8(g->GenereLocutions(2))));
}

TEST(XMLConvertisseurDefinitions, IllustrationSeries)
{
    // The letter after 'y' gives the kind of series. Numbers are separated by "_", each may have a
    // legend in parentheses, and the point ends the series: "I12(...)_13_." gives illustrations 12
    // and 13.
    const auto g = Convertis(K('1') + "Sens." + K('y') + "I12(Une l\x8Egende)_13_." + K('y') + "L14_y");
    const auto& series = g->mesNiveaux.at(0)->mesSeries;
    ASSERT_EQ(series.size(), 1u);  // the series ended by "y" adds nothing
    EXPECT_EQ(series[0].sorte, 1);
    ASSERT_EQ(series[0].illustrations.size(), 2u);
    EXPECT_EQ(series[0].illustrations[0].id, 12);
    EXPECT_EQ(Utf8(series[0].illustrations[0].legende), "Une légende");
    EXPECT_TRUE(g->maColonneIllustrations);
}

// No level is created and the count stays 0, but the headword is kept and the article still has
// its header. The closing tags directly after the header show that no empty definition block was
// written.
TEST(XMLConvertisseurDefinitions, EmptyTextGivesTheHeaderAlone)
{
    const auto g = Convertis("");
    EXPECT_EQ(g->monNbDefinitions, 0);
    EXPECT_EQ(Utf8(g->DonneVedette()), "mot");
    const std::string def = Utf8(g->GenereDefinitions(2));
    EXPECT_NE(def.find("</entete>\n</ouvrage>"), std::string::npos) << def;
}

// Checks that no order of codes, however broken, makes the conversion fail or the markup
// unbalanced. The texts leave codes unclosed, close what was never opened and include a zero byte.
TEST(XMLConvertisseurDefinitions, AnyBytesGiveWellFormedArticles)
{
    // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing run
    // number can be reproduced.
    std::mt19937 hasard(268);
    const char alphabet[] = {'\x0B', '\x04', '\x05', '1',    '2',    '3',    'B',    'C', 'E',  'G', 'I',
                             'P',    'T',    'b',    'c',    'e',    'i',    'l',    't', 'v',  'x', 'y',
                             'z',    ':',    ' ',    '\xCA', '\xC7', '\xC8', '\\',   '^', '_',  ';', '[',
                             ']',    '(',    ')',    '.',    'a',    '\xD7', '\x0D', '&', '\0', '4', '5'};
    for (int essai = 0; essai < 3000; ++essai) {
        std::string texte;
        const int n = static_cast<int>(hasard() % 120);
        // The alphabet is an array of characters without a terminator, so sizeof gives exactly the
        // number of choices, and its zero byte is a choice like the others. Lengths go from 0 to
        // 119, so empty texts occur too.
        for (int i = 0; i < n; ++i) texte += alphabet[hasard() % sizeof alphabet];
        const auto g = Convertis(texte);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(BienForme(Utf8(g->GenereDefinitions(2)))) << essai << "\n" << Utf8(g->DonneTexte());
        ASSERT_TRUE(BienForme(Utf8(g->GenereLocutions(2)))) << essai;
    }
}

}  // namespace

namespace {

// Raw angle brackets of the lexicon's text are text: they come out as their
// entities, once, beside the converter's own tags.
TEST(XMLConvertisseurDefinitions, RawAngleBracketsAreText)
{
    struct Cas {
        std::string texte;
        std::string attendu;  // in the "def" article
    };
    // In the third case the raised "<" must be escaped as one unit: the tags enclose the whole
    // "&lt;", not just its ampersand. In the last, "&#x41;" is a character reference that XML
    // accepts and stays, while character 0 is forbidden and "nbsp" is not predefined in XML, so
    // both have their ampersand escaped.
    const Cas cas[] = {
        {K('1') + "a < b.", "a &lt; b."},
        {K('1') + "x > 2 " + K('I') + "et" + K('i') + " y.", "x &gt; 2 <i>et</i> y."},
        {K('1') + "m^< n^2.", "m<sup>&lt;</sup> n<sup>2</sup>."},
        {K('1') + "<b>gras</b>.", "&lt;b&gt;gras&lt;/b&gt;."},
        // An entity of the text stays one; an ampersand alone is escaped.
        {K('1') + "a &lt; b & c.", "a &lt; b &amp; c."},
        {K('1') + "&#0; &#x41; &nbsp;.", "&amp;#0; &#x41; &amp;nbsp;."},
    };
    for (const Cas& c : cas) {
        const auto g = Convertis(c.texte);
        const std::string def = Utf8(g->GenereDefinitions(2));
        EXPECT_NE(def.find(c.attendu), std::string::npos) << c.attendu << "\n" << def;
        EXPECT_TRUE(BienForme(def)) << def;
    }
    // An example and a locution's definition ended by an entity get their
    // stop, and a legend's brackets are text.
    const auto e = Convertis(K('1') + "Sens." + K('E') + "si x > 2" + K('e') + K('y') + "I3(a<b).");
    EXPECT_EQ(Utf8(e->mesNiveaux.at(0)->mesExemples.at(0).texte), "si x &gt; 2.");
    EXPECT_EQ(Utf8(e->mesNiveaux.at(0)->mesSeries.at(0).illustrations.at(0).legende), "a&lt;b");
    // A raised separator of a locution's definition cuts it: each piece
    // stays well-formed.
    const auto r = Convertis(K('l') + "un mot" + K('c') + "\xCA: a^;b; c");
    EXPECT_TRUE(BienForme(Utf8(r->GenereLocutions(2)))) << Utf8(r->GenereLocutions(2));
    // The ">" becomes an entity that ends in a semicolon. That semicolon is neither a separator
    // between definitions nor a closing punctuation mark, so one piece remains and the full stop
    // is added after it.
    const auto l = Convertis(K('l') + "un mot" + K('c') + "\xCA: plus grand que >");
    EXPECT_EQ(Utf8(l->mesLocutions.at(0)->mesSousNiveaux.at(0)->mesAtomes.at(0).texte), "Plus grand que &gt;.");
    EXPECT_TRUE(BienForme(Utf8(l->GenereLocutions(2))));
}

// A legend is marked-up text: the characters XML refuses (here a substitute
// and a bell among the lexicon's bytes) are left out of the article, its
// entities stay as they are.
TEST(XMLConvertisseurDefinitions, ALegendsControlCharactersAreLeftOut)
{
    const auto g = Convertis(K('1') + "Sens." + K('y') + "I3(\x1A<b>\x07 et &amp;).");
    // The field still holds both control characters; they disappear when the article is generated.
    // Code that reads the field directly must expect them.
    EXPECT_EQ(Utf8(g->mesNiveaux.at(0)->mesSeries.at(0).illustrations.at(0).legende), "\x1A&lt;b&gt;\x07 et &amp;");
    const std::string def = Utf8(g->GenereDefinitions(2));
    EXPECT_NE(def.find("<illustration id=\"3\">&lt;b&gt; et &amp;</illustration>"), std::string::npos) << def;
    EXPECT_TRUE(BienForme(def)) << def;
}

// An italic run begun inside a mark's label is closed with the label.
TEST(XMLConvertisseurDefinitions, AnItalicRunInsideAMarkEndsWithIt)
{
    // After the opening code, '4' is the kind and "90" the number, written here as one literal.
    // The bracket ends the label while the italics are still open, so their closing tag must be
    // added to the label.
    const auto g = Convertis(K('\x04') + "490[Vieilli " + K('I') + "sens]" + K('\x05') + K('1') + "Sens.");
    // The assertion must stop the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(g->mesMarquesEntree.empty());
    EXPECT_EQ(Utf8(g->mesMarquesEntree.back().libelle), "Vieilli <i>sens</i>");
    const std::string def = Utf8(g->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(def)) << def;
    // A run opened before the label's "[" leaves its opening behind: its
    // closing goes too; a raised letter cut at its "[" likewise.
    const auto h = Convertis(K('\x04') + "49" + K('I') + "0[Vieilli]" + K('\x05') + K('1') + "Sens.");
    ASSERT_FALSE(h->mesMarquesEntree.empty());
    EXPECT_EQ(Utf8(h->mesMarquesEntree.back().libelle), "Vieilli");
    EXPECT_TRUE(BienForme(Utf8(h->GenereDefinitions(2))));
    const auto e = Convertis(K('\x04') + "49^[Vieilli]" + K('\x05') + K('1') + "Sens.");
    ASSERT_FALSE(e->mesMarquesEntree.empty());
    EXPECT_TRUE(BienForme(Utf8(e->GenereDefinitions(2))));
    // A domain's guide link is made of its label: markup and quotation
    // marks in it are text in the attribute.
    const auto d = Convertis(K('\x04') + "51[Droit \"" + K('I') + "civil]" + K('\x05') + K('1') + "Sens.");
    const std::string article = Utf8(d->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(article)) << article;
    const std::size_t a = article.find("article=\"texodico:guides_");
    ASSERT_NE(a, std::string::npos) << article;
    // The 9 is the length of article=" with its quotation mark, so the substring starts at the
    // value and runs to the next raw quotation mark. If the label's own mark were not escaped, the
    // value would stop before "civil" and the last check would fail.
    const std::string valeur = article.substr(a + 9, article.find('"', a + 9) - (a + 9));
    EXPECT_EQ(valeur.find('<'), std::string::npos) << valeur;
    EXPECT_NE(valeur.find("&quot;&lt;i&gt;civil"), std::string::npos) << valeur;
}

// Same method as the earlier random test, with an alphabet turned towards escaping: the brackets,
// "&", "#", ";" and the letters of the common entities let whole, broken and cut entities arise
// amid the codes, where a cut or a raised character could split one.
TEST(XMLConvertisseurDefinitions, AnyBytesWithAngleBracketsGiveWellFormedArticles)
{
    std::mt19937 hasard(2680);
    const char alphabet[] = {'\x0B', '\x04', '\x05', '1', '2', 'B', 'E', 'I', 'P', 'b', 'c', 'e',   'i',
                             'l',    'y',    'z',    'T', 't', ':', ' ', '^', '_', ';', '(', ')',   '.',
                             '<',    '>',    '&',    '#', 'x', 'g', 'a', 'm', 'p', '0', '9', '\xCA'};
    for (int essai = 0; essai < 3000; ++essai) {
        std::string texte;
        const int n = static_cast<int>(hasard() % 120);
        for (int i = 0; i < n; ++i) texte += alphabet[hasard() % sizeof alphabet];
        const auto g = Convertis(texte);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(BienForme(Utf8(g->GenereDefinitions(2)))) << essai << "\n" << Utf8(g->DonneTexte());
        ASSERT_TRUE(BienForme(Utf8(g->GenereLocutions(2)))) << essai << "\n" << Utf8(g->DonneTexte());
    }
}

}  // namespace
