#include "app/verifie/ProgrammeVerifie.h"

#include "app/corrector/FilTravailleurAnalyse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Execution {
    int code;
    std::string sortie;
    std::string erreurs;
};

Execution Execute(std::initializer_list<const char*> arguments, const std::string& donnees)
{
    std::vector<const char*> argv{"elvorin-verifie"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::ostringstream sortie;
    std::ostringstream erreurs;
    const int code = ExecuteVerifie(static_cast<int>(argv.size()), argv.data(), donnees, sortie, erreurs);
    return {code, sortie.str(), erreurs.str()};
}

class ProgrammeVerifie : public ::testing::Test {
protected:
    void SetUp() override
    {
        monDossier = fs::temp_directory_path() / ("elvorin-verifie-" + std::to_string(::getpid()));
        fs::create_directories(monDossier / "donnees-vides");
    }
    void TearDown() override { fs::remove_all(monDossier); }

    std::string Ecris(const std::string& nom, const std::string& octets)
    {
        const fs::path p = monDossier / nom;
        std::ofstream(p, std::ios::binary) << octets;
        return p.string();
    }
    std::string DonneesVides() const { return (monDossier / "donnees-vides").string(); }

    fs::path monDossier;
};

// Every error is a message on the error output, a stated exit code and
// nothing on the standard output; the file is never touched.
TEST_F(ProgrammeVerifie, ErrorsAreReportedInFrenchWithTheirExitCode)
{
    const std::string latin1 = Ecris("latin1.txt", "Il a \xE9t\xE9 l\xE0.");
    const std::string texte = Ecris("texte.txt", "Le chat dort.");
    struct Cas {
        std::vector<const char*> arguments;
        int code;
        std::string message;
    };
    const std::string absent = (monDossier / "absent.txt").string();
    const std::string dossier = monDossier.string();
    const Cas cas[] = {
        {{}, kSortieUsage, "usage : elvorin-verifie FICHIER"},
        {{texte.c_str(), texte.c_str()}, kSortieUsage, "usage : elvorin-verifie FICHIER"},
        {{absent.c_str()}, kSortieEchec, "fichier introuvable"},
        {{dossier.c_str()}, kSortieEchec, "c’est un dossier"},
        {{latin1.c_str()}, kSortieEchec, "n’est pas un texte UTF-8 valide (octet 5)"},
        {{texte.c_str()}, kSortieEchec, "aucun lexique dans"},
    };
    for (const Cas& c : cas) {
        std::vector<const char*> argv{"elvorin-verifie"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::ostringstream sortie;
        std::ostringstream erreurs;
        EXPECT_EQ(ExecuteVerifie(static_cast<int>(argv.size()), argv.data(), DonneesVides(), sortie, erreurs), c.code)
            << c.message;
        EXPECT_TRUE(sortie.str().empty()) << c.message;
        EXPECT_NE(erreurs.str().find(c.message), std::string::npos) << erreurs.str();
    }
    std::ifstream f(latin1, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "Il a \xE9t\xE9 l\xE0.");
}

TEST_F(ProgrammeVerifie, AnEmptyFileGivesNoOutput)
{
    const std::string vide = Ecris("vide.txt", "");
    const std::string bom = Ecris("bom.txt", "\xEF\xBB\xBF");
    for (const std::string& f : {vide, bom}) {
        const Execution e = Execute({f.c_str()}, DonneesVides());
        EXPECT_EQ(e.code, kSortieOk);
        EXPECT_TRUE(e.sortie.empty());
        EXPECT_TRUE(e.erreurs.empty());
    }
}

TEST(TexteMoteurEnUTF8, MacRomanBytesAndTheThinSpace)
{
    const char texte[] = "\x8Et\x8E\x05!\xD2x\xD3";
    EXPECT_EQ(TexteMoteurEnUTF8(texte, sizeof texte - 1), "été\u2009!“x”");
}

}  // namespace

namespace {

// The pool's workers end with the program's tests, not at exit.
class FinTravailleursVerifie : public ::testing::Environment {
public:
    void TearDown() override { DetruitTravailleurs(); }
};
const ::testing::Environment* const gFinTravailleursVerifie =
    ::testing::AddGlobalTestEnvironment(new FinTravailleursVerifie);

std::string DonneesCompilees()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

// The offsets of a report line's word ("start-end" in its second column).
std::vector<std::string> Etendues(const std::string& rapport)
{
    std::vector<std::string> etendues;
    std::istringstream lignes(rapport);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        if (ligne.rfind("    ", 0) == 0) continue;
        const std::size_t a = ligne.find('\t');
        const std::size_t b = ligne.find('\t', a + 1);
        if (a != std::string::npos && b != std::string::npos) etendues.push_back(ligne.substr(a + 1, b - a - 1));
    }
    return etendues;
}

// Characters the engine's text holds as one byte each, or not at all, or
// as one byte for two input characters: the words after them keep their
// offsets in characters of the file.
TEST_F(ProgrammeVerifie, OffsetsCountInputCharacters)
{
    if (!std::ifstream(DonneesCompilees() + "/Zaduzodu.psi").good()) GTEST_SKIP() << "lexique compilé absent";
    const std::string phrase = "Il part vers 10 pm avec son 19ème carnet.";
    // « ﬁ », « € », an emoji, a decomposed « é »: 8 characters and a space.
    const std::string prefixe = "\xEF\xAC\x81 \xE2\x82\xAC \xF0\x9F\x98\x80 e\xCC\x81 ";
    const std::string simple = Ecris("simple.txt", phrase);
    const std::string prefixee = Ecris("prefixe.txt", prefixe + phrase);
    const Execution a = Execute({simple.c_str()}, DonneesCompilees());
    const Execution b = Execute({prefixee.c_str()}, DonneesCompilees());
    ASSERT_EQ(a.code, kSortieOk) << a.erreurs;
    ASSERT_EQ(b.code, kSortieOk) << b.erreurs;
    const std::vector<std::string> ea = Etendues(a.sortie);
    const std::vector<std::string> eb = Etendues(b.sortie);
    ASSERT_FALSE(ea.empty()) << a.sortie;
    // The time "10 pm" (characters 13-18 of the sentence) is reported in
    // both, 9 characters further in the second.
    EXPECT_NE(std::find(ea.begin(), ea.end(), "13-18"), ea.end()) << a.sortie;
    EXPECT_NE(std::find(eb.begin(), eb.end(), "22-27"), eb.end()) << b.sortie;
    // The same text checked twice gives the same report.
    EXPECT_EQ(Execute({simple.c_str()}, DonneesCompilees()).sortie, a.sortie);
}

}  // namespace
