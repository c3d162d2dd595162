// elvorin-dico's pattern, forms and anagram commands through the query
// interface, on the lexicon the build compiled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/dico/ExecutionDico.h"

namespace {

struct Execution {
    int code;
    std::vector<std::string> lignes;
    std::string erreurs;
};

Execution Execute(std::vector<std::string> arguments)
{
    const dico_essai::Execution r = dico_essai::Execute(std::move(arguments));
    // The output is cut into lines here, because these tests look at the last line and at single
    // fields.
    return {r.code, r.Lignes(), r.erreurs};
}

std::vector<std::string> Premiers(const Execution& e)
{
    std::vector<std::string> r;
    // A line without a tab is kept whole: find then gives npos, and substr takes everything up to
    // the end.
    for (const std::string& l : e.lignes) r.push_back(l.substr(0, l.find('\t')));
    return r;
}

bool Contient(const std::vector<std::string>& v, const std::string& m)
{
    for (const auto& s : v)
        if (s == m) return true;
    return false;
}

TEST(ProgrammeDicoRecherches, APattern)
{
    const Execution e = Execute({"motif", "ch?t"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    const std::vector<std::string> f = Premiers(e);
    EXPECT_TRUE(Contient(f, "chat"));
    EXPECT_TRUE(Contient(f, "chut"));
    ASSERT_FALSE(e.lignes.empty());
    // Searching backwards from position 0 can only match at the start, so this reads as "begins
    // with". The last line is the total and not a form.
    EXPECT_EQ(e.lignes.back().rfind("total\t", 0), 0u);
    // A pattern that is refused gives 2, like an unknown option; a valid pattern that matches
    // nothing, as zzq?x below, gives 1.
    const Execution refus = Execute({"motif", "**"});
    EXPECT_EQ(refus.code, 2);
    EXPECT_NE(refus.erreurs.find("non valide"), std::string::npos);
    EXPECT_EQ(Execute({"motif", "ch?t", "--autre"}).code, 2);
    EXPECT_EQ(Execute({"motif", "zzq?x"}).code, 1);
}

TEST(ProgrammeDicoRecherches, TheFormsOfAWord)
{
    const Execution e = Execute({"formes", "cheval"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_TRUE(Contient(e.lignes, "cheval"));
    EXPECT_TRUE(Contient(e.lignes, "chevaux"));
    EXPECT_EQ(Execute({"formes", "xqzwv"}).code, 1);
}

TEST(ProgrammeDicoRecherches, TheAnagramsSortedWithTheirSummary)
{
    const Execution e = Execute({"anagrammes", "chien"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    ASSERT_FALSE(e.lignes.empty());
    EXPECT_EQ(e.lignes.back(), "résumé\tchien, chine, niche");
    const std::vector<std::string> f = Premiers(e);
    // The last line is the summary and stays out of the order check: with chien, chine, niche and
    // résumé, i takes 1 and 2 only. Strings are compared byte by byte.
    for (std::size_t i = 1; i + 1 < f.size(); ++i) EXPECT_LE(f[i - 1], f[i]);
    // The searched word itself is flagged.
    bool marque = false;
    // The tab after the word keeps longer words with the same beginning out, and the flag is what
    // follows the last tab of the line.
    for (const std::string& l : e.lignes)
        if (l.rfind("chien\t", 0) == 0) marque = marque || l.substr(l.rfind('\t') + 1) == "0x100";
    EXPECT_TRUE(marque);
    const Execution orange = Execute({"anagrammes", "orange"});
    EXPECT_TRUE(Contient(Premiers(orange), "organe"));
    EXPECT_EQ(Execute({"anagrammes", "neige"}).code, 1);  // only its own anagram
}

}  // namespace
