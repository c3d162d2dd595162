// elvorin-dico's pattern, forms and anagram commands through the query
// interface, on the lexicon the build compiled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/dico/ProgrammeDico.h"
#include "base/io/DossiersApplication.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

// The user's support folder of the process, set to a temporary folder
// before the first search, so that no test reads the personal dictionary of
// whoever runs it.
void IsoleSupport()
{
    static outils_fichiers::DossierTemporaire dossier;
    static outils_fichiers::VariableTemporaire xdg("XDG_DATA_HOME", dossier.Chemin().c_str());
    static const std::string support = DonneDossierSupportUtilisateur().CheminPOSIX();
    (void)support;
}

std::string Donnees()
{
    const char* v = std::getenv("ELVORIN_DATA");
    return v != nullptr && *v != 0 ? v : ELVORIN_DONNEES_COMPILEES_TEST;
}

struct Execution {
    int code;
    std::vector<std::string> lignes;
    std::string erreurs;
};

Execution Execute(std::vector<std::string> arguments)
{
    IsoleSupport();
    arguments.insert(arguments.begin(), "elvorin-dico");
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream sortie, erreurs;
    Execution e;
    e.code = ExecuteDico(static_cast<int>(arguments.size()), argv.data(), Donnees(), sortie, erreurs);
    std::istringstream l(sortie.str());
    for (std::string s; std::getline(l, s);) e.lignes.push_back(s);
    e.erreurs = erreurs.str();
    return e;
}

std::vector<std::string> Premiers(const Execution& e)
{
    std::vector<std::string> r;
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
    EXPECT_EQ(e.lignes.back().rfind("total\t", 0), 0u);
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
    for (std::size_t i = 1; i + 1 < f.size(); ++i) EXPECT_LE(f[i - 1], f[i]);
    // The searched word itself is flagged.
    bool marque = false;
    for (const std::string& l : e.lignes)
        if (l.rfind("chien\t", 0) == 0) marque = marque || l.substr(l.rfind('\t') + 1) == "0x100";
    EXPECT_TRUE(marque);
    const Execution orange = Execute({"anagrammes", "orange"});
    EXPECT_TRUE(Contient(Premiers(orange), "organe"));
    EXPECT_EQ(Execute({"anagrammes", "neige"}).code, 1);  // only its own anagram
}

}  // namespace
