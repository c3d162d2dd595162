// French word selection, sorting and small string changes.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "controls/ChainesFrancaises.h"
#include "controls/ComparaisonFrancaise.h"
#include "controls/SelectionFrancaise.h"
#include "controls/TexoCharacterSet.h"
#include "platform/strings/Collation.h"
#include "platform/ui/SelectionMots.h"

namespace {

// substr throws when its start is past the end of the text, so the range must start within the
// text or exactly at its end.
std::u16string Selection(std::u16string_view texte, size_t index)
{
    auto p = doubleClickAtIndex(texte, index);
    return std::u16string(texte.substr(p.debut, p.longueur));
}

TEST(SelectionFrancaise, DoubleClic)
{
    // A click before an apostrophe takes it into the selection; one after it starts behind it. The
    // word aujourd'hui stays whole only when clicked before its apostrophe and followed by no
    // further letter: index 9 falls in hui and gives hui alone, and aujourd'huile is cut after the
    // apostrophe.
    struct Cas {
        std::u16string texte;
        size_t index;
        std::u16string attendu;
    } cas[] = {
        {u"l'avion", 0, u"l'"},
        {u"l'avion", 3, u"avion"},
        {u"c'est aujourd'hui.", 8, u"aujourd'hui"},
        {u"aujourd'hui", 0, u"aujourd'hui"},
        {u"aujourd'huile", 2, u"aujourd'"},
        {u"aujourd'hui", 9, u"hui"},
        {u"d'huile", 0, u"d'"},
        {u"un porte-monnaie", 5, u"porte-monnaie"},
        {u"a   b", 2, u"   "},
        {u"oui, non", 3, u","},
        {u"l\u2019avion", 0, u"l\u2019"},
        {u"AUJOURD'HUI", 1, u"AUJOURD'HUI"},
        {u"aujourd'hu", 0, u"aujourd'"},
        {u"\u00e9t\u00e9", 1, u"\u00e9t\u00e9"},
    };
    for (const auto& c : cas) EXPECT_EQ(Selection(c.texte, c.index), c.attendu) << c.index;
    // Beyond the text: an empty range at its end.
    EXPECT_EQ(doubleClickAtIndex(u"abc", 7), (plat::ui::PlageMot{3, 0}));
    EXPECT_EQ(doubleClickAtIndex(u"", 0), (plat::ui::PlageMot{0, 0}));
}

TEST(SelectionFrancaise, MotSuivant)
{
    const std::u16string texte = u"qu'il vient";
    EXPECT_EQ(nextWordFromIndex(texte, 0, true), 3u);
    EXPECT_EQ(nextWordFromIndex(texte, 3, true), 5u);
    EXPECT_EQ(nextWordFromIndex(texte, texte.size(), false), 6u);
    EXPECT_EQ(nextWordFromIndex(texte, 6, false), 3u);  // no apostrophe rule backward
    EXPECT_EQ(nextWordFromIndex(u"  ,", 3, false), 0u);
    // The space at 5 is passed over and the 11 characters of aujourd'hui count as one word: 6 + 11
    // = 17.
    EXPECT_EQ(nextWordFromIndex(u"c'est aujourd'hui", 5, true), 17u);
    EXPECT_EQ(nextWordFromIndex(texte, 99, true), texte.size());
}

TEST(SelectionFrancaise, InstalleeCommeSelectionDesVues)
{
    // Loading the library made the French rules the text views' own.
    EXPECT_EQ(plat::ui::SelectionMots::DoubleClic(u"l'avion", 0), (plat::ui::PlageMot{0, 2}));
    EXPECT_EQ(plat::ui::SelectionMots::MotSuivant(u"qu'il vient", 0, true), 3u);
    // In the text storage's bytes: «é» is two bytes.
    EXPECT_EQ(plat::ui::SelectionMots::DoubleClicUtf8("\xc3\xa9t\xc3\xa9 l'or", 6), (plat::ui::PlageMot{6, 2}));
    // Index 1 is the second byte of the first «é»; the whole word is still found, with its length
    // of 2 + 1 + 2 = 5 bytes.
    EXPECT_EQ(plat::ui::SelectionMots::DoubleClicUtf8("\xc3\xa9t\xc3\xa9 l'or", 1), (plat::ui::PlageMot{0, 5}));
    EXPECT_EQ(plat::ui::SelectionMots::DoubleClicPlateforme(u"l'avion", 0), (plat::ui::PlageMot{0, 1}));
}

TEST(TexoCharacterSet, Ensembles)
{
    const auto& mot = TexoCharacterSet::motCharacterSet();
    const auto& apostrophes = TexoCharacterSet::apostropheCharacterSet();
    EXPECT_TRUE(mot.Contient(U'-'));
    EXPECT_TRUE(mot.Contient(U'\u00e9'));
    EXPECT_TRUE(mot.Contient(U'7'));
    EXPECT_TRUE(mot.Contient(U'\u0301'));  // a combining mark
    EXPECT_FALSE(mot.Contient(U'\''));
    EXPECT_FALSE(mot.Contient(U' '));
    EXPECT_TRUE(apostrophes.Contient(U'\''));
    EXPECT_TRUE(apostrophes.Contient(U'\u2019'));
    EXPECT_FALSE(apostrophes.Contient(U'`'));
    // A letter outside the basic plane, tested through its pair.
    const std::u16string gothique = u"\U00010330";
    // The letter takes two UTF-16 units, and either index must find the whole letter. Index 2 is
    // past the end and gives false.
    EXPECT_TRUE(mot.Contient(gothique, 0));
    EXPECT_TRUE(mot.Contient(gothique, 1));
    EXPECT_FALSE(mot.Contient(gothique, 2));
}

TEST(ComparaisonFrancaise, CasseIgnoreeAccentsComptes)
{
    EXPECT_NE(localizedCaseInsensitiveCompare(u"\u00e9cole", u"Ecole"), 0);
    EXPECT_EQ(localizedCaseInsensitiveCompare(u"Ecole", u"ecole"), 0);
    EXPECT_EQ(localizedCaseInsensitiveCompare(u"e\u0301cole", u"\u00e9cole"), 0);  // composition ignored
    EXPECT_EQ(localizedCaseInsensitiveCompare(u"\uff21", u"a"), 0);                // width ignored
    EXPECT_LT(localizedCaseInsensitiveCompare(u"cote", u"c\u00f4te"), 0);
    // By raw code units B comes before a, and é after z, so this result and the next would both be
    // reversed.
    EXPECT_LT(localizedCaseInsensitiveCompare(u"abricot", u"Banane"), 0);
    EXPECT_GT(localizedCaseInsensitiveCompare(u"zoo", u"\u00e9t\u00e9"), 0);
    // Brackets, guillemets, the spaces inside them and a final full stop do not count at the ends,
    // and neither does case.
    EXPECT_EQ(comparaisonTrimmay(u"(maison)", u"maison"), 0);
    EXPECT_EQ(comparaisonTrimmay(u"\u00ab Maison \u00bb", u"maison."), 0);
    EXPECT_EQ(comparaisonPlusLongueChaine(u"maisons", u"maison"), -1);
    EXPECT_EQ(comparaisonPlusLongueChaine(u"a", u"bb"), 1);
    EXPECT_EQ(comparaisonPlusLongueChaine(u"Ab", u"ab"), 0);
    // The process's comparison is the French one now.
    EXPECT_EQ(plat::CompareLocaliseSansCasse(u"\u00e9cole", u"Ecole"),
              localizedCaseInsensitiveCompare(u"\u00e9cole", u"Ecole"));
}

TEST(ComparaisonFrancaise, DepuisPlusieursFils)
{
    // Each thread has its own collator; the answers are the same everywhere.
    std::vector<int> resultats(4, 99);
    std::vector<std::thread> fils;
    // The vector has its full size before the first thread starts and each thread writes a
    // different element, so no lock is needed.
    for (size_t i = 0; i < resultats.size(); ++i) {
        fils.emplace_back([&resultats, i] {
            int somme = 0;
            for (int k = 0; k < 200; ++k)
                somme += plat::CompareLocaliseSansCasse(u"\u00e9cole", u"Ecole") + comparaisonTrimmay(u"(a)", u"b");
            resultats[i] = somme;
        });
    }
    // The results may be read only after the joins, and destroying a thread that is still joinable
    // would terminate the program.
    for (auto& f : fils) f.join();
    // Each round adds the comparison of école with Ecole and −1 for a before b, hence 200 times
    // their sum. The initial 99 is no multiple of 200, so an element left unwritten cannot pass.
    const int attendu = 200 * (localizedCaseInsensitiveCompare(u"\u00e9cole", u"Ecole") - 1);
    for (int r : resultats) EXPECT_EQ(r, attendu);
}

TEST(ComparaisonFrancaise, TextesStyles)
{
    // The literal of c is split because a hexadecimal escape takes in every hex digit that
    // follows, and the c of cole is one.
    plat::ui::TexteAttribue a("Ecole"), b("ecole"),
        c("\xc3\xa9"
          "cole");
    EXPECT_EQ(localizedCaseInsensitiveCompare(a, b), 0);
    EXPECT_NE(localizedCaseInsensitiveCompare(a, c), 0);
    EXPECT_EQ(compare(a, b), -1);
    EXPECT_EQ(caseInsensitiveCompare(a, b), 0);
    EXPECT_NE(localizedCompare(a, b), 0);
}

TEST(ChainesFrancaises, IntervallesDeTemps)
{
    // A month counts as 30.5 days: 400 days less a year of 365 leave 35, and less a month 4.5,
    // that is 4 days 12 hours. Fractions of a second are cut off, not rounded, and a negative
    // interval reads as zero.
    struct Cas {
        double secondes;
        std::u16string attendu;
    } cas[] = {
        {0, u"0 seconde"},
        {1, u"1 seconde"},
        {61, u"1 minute 1 seconde"},
        {7200, u"2 heures"},
        {90000, u"1 jour 1 heure"},
        {365 * 86400.0, u"1 ann\u00e9e 0 mois"},
        {730 * 86400.0, u"2 ann\u00e9es"},
        {59.9, u"59 secondes"},
        {400 * 86400.0, u"1 ann\u00e9e 1 mois 4 jours 12 heures"},
        {-5, u"0 seconde"},
    };
    for (const auto& c : cas) EXPECT_EQ(stringPourTimeInterval(c.secondes), c.attendu) << c.secondes;
}

TEST(ChainesFrancaises, Modifications)
{
    // The cut falls just before the space of the given number, then a space and an ellipsis are
    // added. The spaces are at 4, 9 and 10, each of the double one counting; there is no fourth,
    // so that text stays whole.
    EXPECT_EQ(stringEnTronquantApresXEspaces(u"Elle dort  bien", 2), u"Elle dort \u2026");
    EXPECT_EQ(stringEnTronquantApresXEspaces(u"Elle dort  bien", 3), u"Elle dort  \u2026");
    EXPECT_EQ(stringEnTronquantApresXEspaces(u"Elle dort  bien", 4), u"Elle dort  bien");
    EXPECT_EQ(stringEnTronquantApresXEspaces(u"", 0), u" \u2026");
    EXPECT_EQ(stringByRemovingOccurencesOfString(u"abcabca", u"bc"), u"aaa");
    EXPECT_EQ(stringByRemovingOccurencesOfString(u"abc", u""), u"abc");
    // A run of spaces, tabs and line feeds becomes one space and the ends are trimmed, but the
    // carriage return becomes a no-break space.
    EXPECT_EQ(stringAvecEspacesSimples(u"  un\t\tdeux\n trois\rquatre  "), u"un deux trois\u00a0quatre");
    EXPECT_EQ(stringByReversing(u"abc\u00e9"), u"\u00e9cba");
}

TEST(ChainesFrancaises, ReencodageDURL)
{
    // Existing escapes must not be escaped again, which would give %25C3; only the bare space
    // gains one, and the # stays a separator.
    EXPECT_EQ(ajusteEncodage("http://ex.org/caf%C3%A9 x#ancre"), "http://ex.org/caf%C3%A9%20x#ancre");
    EXPECT_EQ(ajusteEncodage("http://ex.org/caf\xc3\xa9"), "http://ex.org/caf%C3%A9");
    EXPECT_EQ(ajusteEncodage("http://ex.org/%2520x"), "http://ex.org/%20x");  // doubly escaped: once
    EXPECT_EQ(ajusteEncodage("http://ex.org/%E9"), std::nullopt);             // not UTF-8
    EXPECT_EQ(ajusteEncodage("pas une url"), std::nullopt);
    EXPECT_EQ(ajusteEncodage("http://ex.org/%4"), std::nullopt);
}

}  // namespace
