// elvorin-dico's article and word commands on the lexicon the build
// compiled.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/dico/ProgrammeDico.h"

namespace {

struct Sortie {
    int code;
    std::string lignes;
    std::string erreurs;
};

Sortie Lance(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "elvorin-dico");
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream sortie, erreurs;
    const int code =
        ExecuteDico(static_cast<int>(arguments.size()), argv.data(), ELVORIN_DONNEES_COMPILEES_TEST, sortie, erreurs);
    return {code, sortie.str(), erreurs.str()};
}

#ifdef ELVORIN_SYNONYMES_COMPILES_TEST
TEST(ProgrammeDicoArticles, SynonymsOfMaison)
{
    const Sortie s = Lance({"article", "maison", "--synonymes"});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    EXPECT_NE(s.lignes.find(">demeure<"), std::string::npos) << s.lignes;
    EXPECT_NE(s.lignes.find("\nentrées\t"), std::string::npos) << s.lignes;
}
#endif

TEST(ProgrammeDicoArticles, HeaderAndDefinitions)
{
    Sortie s = Lance({"article", "chat", "--entete"});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    EXPECT_EQ(s.lignes.rfind("<?xml", 0), 0u) << s.lignes;
    EXPECT_NE(s.lignes.find("chat"), std::string::npos);
    EXPECT_EQ(s.lignes.find("entrées"), std::string::npos);
    s = Lance({"article", "chat", "--definitions"});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    EXPECT_NE(s.lignes.find("\nentrées\t0\n"), std::string::npos) << s.lignes;
}

TEST(ProgrammeDicoArticles, GroupsOfTheReadings)
{
    const Sortie s = Lance({"groupe", "courir"});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    EXPECT_NE(s.lignes.find("courir\t"), std::string::npos) << s.lignes;
    EXPECT_NE(s.lignes.find("\tVerbe\n"), std::string::npos) << s.lignes;
    EXPECT_EQ(Lance({"groupe", "zzqxw"}).code, 1);
}

TEST(ProgrammeDicoArticles, RandomWord)
{
    const Sortie s = Lance({"hasard"});
    ASSERT_EQ(s.code, 0) << s.erreurs;
    ASSERT_GE(s.lignes.size(), 2u);
    EXPECT_EQ(s.lignes.back(), '\n');
    EXPECT_EQ(s.lignes.find('\n'), s.lignes.size() - 1);
}

TEST(ProgrammeDicoArticles, WrongUsage)
{
    EXPECT_EQ(Lance({"article", "chat"}).code, 2);
    EXPECT_EQ(Lance({"article", "chat", "--autre"}).code, 2);
    EXPECT_EQ(Lance({"groupe"}).code, 2);
    EXPECT_EQ(Lance({"hasard", "x"}).code, 2);
    EXPECT_EQ(Lance({"article", "\xff", "--entete"}).code, 2);
}

}  // namespace
