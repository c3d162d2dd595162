// elvorin-dico on the real lexicon: the proposals of a prefix, the anagrams,
// nothing found, bad usage and a missing lexicon.
#include "app/dico/ProgrammeDico.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/io/DossiersApplication.h"
#include "engine/lexicon/RecuperationDicoPerso.h"
#include "tests/app/dico/ExecutionDico.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/dictionaries/EcrivainDicoPerso.h"

namespace {

using dico_essai::Donnees;
using dico_essai::Support;

struct Execution {
    // The same output is kept in two ways: the first fields, to look for a word, and the raw text,
    // to check the other columns.
    int code;
    std::vector<std::string> formes;  // the first field of each line
    std::string lignes;
    std::string erreurs;
};

// The data folder can be replaced so that a test can point the program at a place with no lexicon.
Execution Execute(std::vector<std::string> arguments, const std::string& donnees = Donnees())
{
    const dico_essai::Execution r = dico_essai::Execute(std::move(arguments), donnees);
    return {r.code, r.Premiers(), r.sortie, r.erreurs};
}

bool Contient(const std::vector<std::string>& v, const char* m)
{
    for (const auto& s : v)
        if (s == m) return true;
    return false;
}

}  // namespace

TEST(ProgrammeDico, PrefixeMai)
{
    const Execution e = Execute({"prefixe", "mai"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    // An assertion that stops the test, since the first form is read just after. The count is
    // exact, so a further word beginning with "mai" in the personal dictionary could disturb this
    // test.
    ASSERT_EQ(e.formes.size(), 12u);
    EXPECT_EQ(e.formes[0], "mai");
    EXPECT_TRUE(Contient(e.formes, "mais"));
}

// The user's words beside the main list's: a personal word of the support
// folder (XDG_DATA_HOME/Quorel) is proposed, marked 0x800.
TEST(ProgrammeDico, PrefixeAvecLeDictionnairePersonnel)
{
    const std::string& support = Support();
    // The test writes and deletes a personal dictionary, so it goes no further unless the support
    // folder is a temporary one.
    ASSERT_EQ(support.rfind("/tmp/", 0), 0u) << support;
    std::filesystem::create_directories(support);
    // The file is written directly, without the program's own import, so only the reading side is
    // tested. The second word shares its beginning with real words, for the ranking check below.
    ASSERT_TRUE(dico_perso_essai::EcrisDicoPerso(support, kNomDicoPerso, {{"zibroulette"}, {"maizibre"}}).ecrit);
    const Execution e = Execute({"prefixe", "zibr"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_EQ(e.formes, std::vector<std::string>{"zibroulette"});
    EXPECT_NE(e.lignes.find("\t0x800\n"), std::string::npos) << e.lignes;
    // Ranked with the main list's proposals.
    const Execution m = Execute({"prefixe", "maiz"});
    EXPECT_EQ(m.code, 0) << m.erreurs;
    EXPECT_TRUE(Contient(m.formes, "maizibre"));
    // Removed so that "maizibre" cannot turn up among the proposals for "mai" that other tests
    // check.
    std::filesystem::remove(support + "/" + kNomDicoPerso);
}

TEST(ProgrammeDico, Anagrammes)
{
    Execution e = Execute({"anagrammes", "chien"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_TRUE(Contient(e.formes, "chine"));
    EXPECT_TRUE(Contient(e.formes, "niche"));
    // A proper noun is left out unless asked for: the same search with --noms-propres finds it.
    EXPECT_FALSE(Contient(e.formes, "Chine"));
    EXPECT_TRUE(Contient(Execute({"anagrammes", "chien", "--noms-propres"}).formes, "Chine"));
    // The letters c, r, a, n, e make "écran" only if é counts as e.
    EXPECT_TRUE(Contient(Execute({"anagrammes", "crane", "--sans-accents"}).formes, "écran"));
    // One letter more is exactly one more: "lions" is found, while "lion" itself, with nothing
    // added, is not listed.
    e = Execute({"anagrammes", "lion", "--plus", "1"});
    EXPECT_TRUE(Contient(e.formes, "lions"));
    EXPECT_FALSE(Contient(e.formes, "lion"));
    // Taking o and n from "orange" leaves the letters of "rage".
    EXPECT_TRUE(Contient(Execute({"anagrammes", "orange", "--moins", "2"}).formes, "rage"));
}

TEST(ProgrammeDico, AucunResultat)
{
    const Execution e = Execute({"anagrammes", "zzqq"});
    EXPECT_EQ(e.code, 1);
    EXPECT_TRUE(e.formes.empty());
    EXPECT_NE(e.erreurs.find("aucun résultat"), std::string::npos);
    // Control characters are searched as they are: nothing, no failure.
    EXPECT_EQ(Execute({"prefixe", "a\001b"}).code, 1);
}

TEST(ProgrammeDico, MauvaisUsage)
{
    // Each row breaks one rule: no command, no word, an unknown command, an argument too many, an
    // option without its value, a value out of range or not a number, an unknown option. The last
    // two are not valid UTF-8: a byte that never occurs in it, and an encoded surrogate.
    for (const std::vector<std::string>& a :
         std::vector<std::vector<std::string>>{{},
                                               {"prefixe"},
                                               {"inconnu", "mai"},
                                               {"prefixe", "mai", "de trop"},
                                               {"anagrammes", "lion", "--plus"},
                                               {"anagrammes", "lion", "--plus", "3"},
                                               {"anagrammes", "lion", "--moins", "x"},
                                               {"anagrammes", "lion", "--autre"},
                                               {"prefixe", "\xff"},
                                               {"prefixe", "\xed\xa0\x80"}}) {
        const Execution e = Execute(a);
        // The first row is empty, so its first element must not be read for the message.
        EXPECT_EQ(e.code, 2) << (a.empty() ? "" : a[0]);
        EXPECT_TRUE(e.formes.empty());
        EXPECT_FALSE(e.erreurs.empty());
    }
}

TEST(ProgrammeDico, LexiqueAbsent)
{
    const Execution e = Execute({"prefixe", "mai"}, "/inexistant");
    // A missing lexicon gives 2, like bad usage, and so differs from a search that finds nothing,
    // which gives 1.
    EXPECT_EQ(e.code, 2);
    EXPECT_NE(e.erreurs.find("lexique introuvable"), std::string::npos);
}

// The typed-word lookup: leading words unknown together are dropped, unless
// asked not to.
TEST(ProgrammeDico, ChercheGrandChat)
{
    const Execution e = Execute({"cherche", "grand chat"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    ASSERT_FALSE(e.formes.empty());
    // "grand chat" is not found as a whole, so "grand" is dropped and "chat" is looked up. With
    // --sans-retrait the same text gives nothing and code 1.
    EXPECT_EQ(e.formes[0], "chat");
    EXPECT_NE(e.lignes.find("chat\tchat\t"), std::string::npos) << e.lignes;
    const Execution sans = Execute({"cherche", "grand chat", "--sans-retrait"});
    EXPECT_EQ(sans.code, 1);
    EXPECT_TRUE(sans.formes.empty());
    EXPECT_NE(sans.erreurs.find("aucun résultat"), std::string::npos);
}

TEST(ProgrammeDico, ProposeMai)
{
    const Execution e = Execute({"propose", "mai"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    ASSERT_FALSE(e.formes.empty());
    EXPECT_LE(e.formes.size(), 12u);
    EXPECT_EQ(e.formes[0], "mai");
    EXPECT_TRUE(Contient(e.formes, "mais"));
    // Unlike the other searches, an unknown word is no failure here: the word itself comes back as
    // the single proposal, with empty fields and zeros.
    const Execution inconnu = Execute({"propose", "qwxzorglub", "--categorie", "45"});
    EXPECT_EQ(inconnu.code, 0) << inconnu.erreurs;
    ASSERT_EQ(inconnu.formes.size(), 1u);
    EXPECT_EQ(inconnu.lignes, "qwxzorglub\t\t\t0\t0\n");
}

TEST(ProgrammeDico, ChercheEtProposeRefusentLesMauvaisArguments)
{
    // Options belong to their command: --sans-retrait, accepted by cherche above, is refused by
    // propose. A category must be a number, and 999 shows that not every number will do.
    for (const std::vector<std::string>& a :
         std::vector<std::vector<std::string>>{{"cherche", "chat", "--sous-locutions"},
                                               {"propose", "chat", "--sans-retrait"},
                                               {"propose", "chat", "--categorie"},
                                               {"propose", "chat", "--categorie", "x"},
                                               {"propose", "chat", "--categorie", "999"},
                                               {"propose", "\xff"}}) {
        const Execution e = Execute(a);
        // Every row here has at least two elements, so the second can be read without a check.
        EXPECT_EQ(e.code, 2) << a[1];
        EXPECT_TRUE(e.lignes.empty());
    }
}
