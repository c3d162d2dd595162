// The two folders of predicate tests (engine/predicates, below the rules, and
// engine/rules/predicates) each hold their own: no test suite is written in
// both, so that a test name leads to one folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// The suites of every test source under the folder, each with a file that
// writes it.
std::map<std::string, std::string> Suites(const fs::path& dossier)
{
    static const std::regex kTest(R"(^TEST(_F|_P)?\(\s*([A-Za-z0-9_]+)\s*,)");
    std::map<std::string, std::string> suites;
    for (const auto& e : fs::recursive_directory_iterator(dossier)) {
        if (!e.is_regular_file() || e.path().extension() != ".cpp") continue;
        std::ifstream f(e.path());
        for (std::string ligne; std::getline(f, ligne);) {
            std::smatch m;
            if (std::regex_search(ligne, m, kTest)) suites.emplace(m[2].str(), e.path().string());
        }
    }
    return suites;
}

}  // namespace

TEST(DossiersPredicats, NoTestSuiteIsWrittenInBothFolders)
{
    const fs::path racine = fs::path(ELVORIN_SOURCES_TEST) / "tests/engine";
    // engine/predicates' tests and those of its sub-folders.
    const auto dessous = Suites(racine / "predicates");
    const auto regles = Suites(racine / "rules/predicates");
    ASSERT_FALSE(dessous.empty());
    ASSERT_FALSE(regles.empty());
    for (const auto& [suite, fichier] : regles) {
        const auto it = dessous.find(suite);
        EXPECT_EQ(it, dessous.end()) << suite << " is written in " << fichier << " and in "
                                     << (it == dessous.end() ? "" : it->second);
    }
}
