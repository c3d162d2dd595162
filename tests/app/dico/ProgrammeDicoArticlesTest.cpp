// elvorin-dico's article and word commands on the lexicon the build
// compiled.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/dico/ProgrammeDico.h"
#include "base/io/TableHasard.h"
#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/words/Analex.h"
#include "tests/app/dico/ExecutionDico.h"

namespace {

struct Sortie {
    int code;
    std::string lignes;
    std::string erreurs;
};

// Passes the compiled folder explicitly, so these tests do not follow ELVORIN_DATA as the default
// argument of Execute would.
Sortie Lance(std::vector<std::string> arguments)
{
    const dico_essai::Execution r = dico_essai::Execute(std::move(arguments), ELVORIN_DONNEES_COMPILEES_TEST);
    return {r.code, r.sortie, r.erreurs};
}

#ifdef ELVORIN_SYNONYMES_COMPILES_TEST
TEST(ProgrammeDicoArticles, SynonymsOfMaison)
{
    const Sortie s = Lance({"article", "maison", "--synonymes"});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    EXPECT_NE(s.lignes.find(">demeure<"), std::string::npos) << s.lignes;
    // The count comes on a line of its own, after the article; the leading line end in the pattern
    // makes sure of that.
    EXPECT_NE(s.lignes.find("\nentrées\t"), std::string::npos) << s.lignes;
}
#endif

TEST(ProgrammeDicoArticles, HeaderAndDefinitions)
{
    Sortie s = Lance({"article", "chat", "--entete"});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    // rfind with position 0 can match only at the start, so this checks that the output begins
    // with the XML declaration.
    EXPECT_EQ(s.lignes.rfind("<?xml", 0), 0u) << s.lignes;
    EXPECT_NE(s.lignes.find("chat"), std::string::npos);
    // The header alone prints no count, whereas the definitions print one even when it is 0.
    EXPECT_EQ(s.lignes.find("entrées"), std::string::npos);
    s = Lance({"article", "chat", "--definitions"});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    EXPECT_NE(s.lignes.find("\nentrées\t0\n"), std::string::npos) << s.lignes;
}

// The first sense line and its example under an entry line of a source
// file of our definitions (UTF-8, as the program prints); empty when absent.
std::pair<std::string, std::string> PremierSens(const std::string& chemin, const std::string& entree)
{
    std::ifstream f(chemin);
    std::string ligne;
    // Stops with the stream just after the entry line, compared whole. If the entry is absent the
    // loop ends at the end of the file, the reads below fail, and both strings stay empty.
    while (std::getline(f, ligne))
        if (ligne == entree) break;
    std::string sens, exemple;
    // The sense must be the very next line and the example the one after it. The two-character
    // marks are cut off: "1 abc" gives "abc".
    if (std::getline(f, ligne) && ligne.rfind("1 ", 0) == 0) sens = ligne.substr(2);
    if (std::getline(f, ligne) && ligne.rfind("> ", 0) == 0) exemple = ligne.substr(2);
    return {sens, exemple};
}

// «maison» has definitions of ours: the article holds its first sense and
// example, and counts its senses.
TEST(ProgrammeDicoArticles, DefinitionsOfMaison)
{
    const auto [sens, exemple] = PremierSens(ELVORIN_DEFINITIONS_LOT1, "= maison 45");
    // These checks come first because an empty sense or example would leave only bare tags to look
    // for, which says nothing about the text.
    ASSERT_FALSE(sens.empty());
    ASSERT_FALSE(exemple.empty());
    const Sortie s = Lance({"article", "maison", "--definitions"});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    EXPECT_NE(s.lignes.find("<atome>" + sens + "</atome>"), std::string::npos) << s.lignes;
    EXPECT_NE(s.lignes.find("<exemple>" + exemple + "</exemple>"), std::string::npos) << s.lignes;
    // The senses are counted without fixing their number: it is enough that the line with 0 is not
    // there.
    EXPECT_EQ(s.lignes.find("\nentrées\t0\n"), std::string::npos) << s.lignes;
    EXPECT_NE(s.lignes.find("<definition>"), std::string::npos) << s.lignes;
}

// The data folder holds no etymology nor history data: the history article
// of the word alone, count 0.
TEST(ProgrammeDicoArticles, HistoryArticle)
{
    const Sortie s = Lance({"article", "chat", "--historique"});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    EXPECT_EQ(s.lignes.rfind("<?xml", 0), 0u) << s.lignes;
    EXPECT_NE(s.lignes.find("type=\"historique\""), std::string::npos) << s.lignes;
    EXPECT_NE(s.lignes.find(">chat</formecanonique>"), std::string::npos) << s.lignes;
    EXPECT_NE(s.lignes.find("\nentrées\t0\n"), std::string::npos) << s.lignes;
}

// The installed definitions file holds no family: nothing found.
TEST(ProgrammeDicoArticles, FamilyOfAWord)
{
    // Each accepted sort leads to the same answer, code 1 with a message: the request was valid
    // but found nothing.
    for (const char* sorte : {"0", "1", "2"}) {
        const Sortie s = Lance({"famille", "chat", "--sorte", sorte});
        EXPECT_EQ(s.code, 1) << sorte;
        EXPECT_NE(s.erreurs.find("aucun résultat"), std::string::npos) << s.erreurs;
    }
    // Leaving the sort out is also a valid request, hence 1. A sort above 2, an option without its
    // value and a stray word are wrong usage, hence 2.
    EXPECT_EQ(Lance({"famille", "chat"}).code, 1);
    EXPECT_EQ(Lance({"famille", "chat", "--sorte", "3"}).code, 2);
    EXPECT_EQ(Lance({"famille", "chat", "--sorte"}).code, 2);
    EXPECT_EQ(Lance({"famille", "chat", "x"}).code, 2);
}

TEST(ProgrammeDicoArticles, GroupsOfTheReadings)
{
    const Sortie s = Lance({"groupe", "courir"});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    EXPECT_NE(s.lignes.find("courir\t"), std::string::npos) << s.lignes;
    EXPECT_NE(s.lignes.find("\tVerbe\n"), std::string::npos) << s.lignes;
    // A capitalised proper noun is read as such, before the plural of «pari».
    const Sortie paris = Lance({"groupe", "Paris"});
    ASSERT_EQ(paris.code, 0) << paris.erreurs;
    // The proper noun must be the first line, while the common noun may stand anywhere after it.
    // Swapping the order of the readings would fail here and not on the next check.
    EXPECT_EQ(paris.lignes.rfind("Paris\tnom propre\tNom propre\n", 0), 0u) << paris.lignes;
    EXPECT_NE(paris.lignes.find("paris\tnom\tNom\n"), std::string::npos) << paris.lignes;
    EXPECT_EQ(Lance({"groupe", "zzqxw"}).code, 1);
}

TEST(ProgrammeDicoArticles, RandomWord)
{
    const Sortie s = Lance({"hasard"});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    ASSERT_GE(s.lignes.size(), 2u);
    EXPECT_EQ(s.lignes.back(), '\n');
    // The first line end is also the last character, so exactly one line was printed; the size
    // check above rules out an empty word.
    EXPECT_EQ(s.lignes.find('\n'), s.lignes.size() - 1);
}

TEST(ProgrammeDicoArticles, RandomCountryRegionOrIsland)
{
    // The word is drawn at random, so one run proves little; five draws make a word from a wrong
    // class more likely to show.
    for (int i = 0; i < 5; ++i) {
        const Sortie s = Lance({"hasard", "--sorte", "3"});
        ASSERT_EQ(s.code, 0) << s.erreurs;
        ASSERT_GE(s.lignes.size(), 2u);
        ASSERT_EQ(s.lignes.find('\n'), s.lignes.size() - 1);
        // The program started the engine over the lexicon: the word is the
        // headword of a lexeme of the table's classes 2 or 3, which the
        // compiler gives the countries (1560), regions (1811) and islands
        // (1647).
        InterfaceAnalex interface;
        ASSERT_NE(interface.DonneAnalex(), nullptr);
        const bdx::TableHasard& table = interface.DonneTableHasard();
        const std::string mot = s.lignes.substr(0, s.lignes.size() - 1);
        bool lieu = false;
        // Looks through the table for a lexeme of class 2 or 3 whose headword is the printed word,
        // and stops at the first match. One table entry holds both the classes and the lexeme
        // number, which are read from it separately.
        for (std::size_t j = 0; j < table.DonneNbEntrees() && !lieu; ++j) {
            const std::uint32_t e = table.DonneEntree(j);
            if (!bdx::TableHasard::EstDeClasse(e, 2) && !bdx::TableHasard::EstDeClasse(e, 3)) continue;
            int n = 0;
            // The headword comes with its length in n, so it is copied into a string of that
            // length, which supplies the end mark that c_str needs.
            const char* d = interface.DonneAnalex()->DonneDefinition(static_cast<int>(bdx::TableHasard::Lexie(e)), &n);
            if (d == nullptr) continue;
            // The lexicon's bytes are read as Mac Roman while the program prints UTF-8. Without
            // the conversion an accented name would not match its own headword.
            const UniChaine texte(std::string(d, static_cast<std::size_t>(n)).c_str(), UniChaine::kCodageMacRoman);
            const char* utf8 = texte.PreteCString(UniChaine::kCodageUTF8);
            lieu = utf8 != nullptr && mot == utf8;
        }
        EXPECT_TRUE(lieu) << s.lignes;
    }
    // The other accepted sorts only have to succeed. Sort 3 is covered by the loop above and 5 is
    // refused in WrongUsage, so the range is 0 to 4.
    for (const char* sorte : {"0", "1", "2", "4"}) EXPECT_EQ(Lance({"hasard", "--sorte", sorte}).code, 0) << sorte;
}

TEST(ProgrammeDicoArticles, WrongUsage)
{
    // An article needs an option saying which part is wanted; the word alone is not enough.
    EXPECT_EQ(Lance({"article", "chat"}).code, 2);
    EXPECT_EQ(Lance({"article", "chat", "--autre"}).code, 2);
    EXPECT_EQ(Lance({"groupe"}).code, 2);
    EXPECT_EQ(Lance({"hasard", "x"}).code, 2);
    EXPECT_EQ(Lance({"hasard", "--sorte"}).code, 2);
    EXPECT_EQ(Lance({"hasard", "--sorte", "5"}).code, 2);
    // 3 is a valid sort but 33 is not: the whole value is read, not just its first digit.
    EXPECT_EQ(Lance({"hasard", "--sorte", "33"}).code, 2);
    // The byte 0xFF cannot occur in UTF-8, so the argument is refused as wrong usage rather than
    // searched for and not found.
    EXPECT_EQ(Lance({"article", "\xff", "--entete"}).code, 2);
}

}  // namespace
