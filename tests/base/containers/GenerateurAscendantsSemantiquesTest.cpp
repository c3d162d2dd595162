// The generator of the table of semantic ancestors refuses a malformed
// hierarchy, naming the file and the line, and writes nothing.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each case writes its text into a fresh folder, runs the generator as a child process through the
// shell, then checks the exit status, the error text and the absence of the output.
TEST(GenerateurAscendantsSemantiques, MalformedHierarchiesAreRefused)
{
    struct Cas {
        const char* quoi;
        const char* contenu;
        int ligne;
    };
    const Cas cas[] = {
        {"a code below the first", "# c\n1454: 1453\n", 2},
        {"2008 has no place in the hierarchy", "1454: 1511\n1511: 2008\n", 2},
        {"a class listed twice", "1454: 1511\n1454: 1728\n", 2},
        {"a sub-class twice under one class", "1454: 1511 1511\n", 1},
        {"an empty run", "1454: 1520-1515\n", 1},
        {"a class under itself", "1454: 1454\n", 1},
        {"a class without sub-classes", "1454:\n", 1},
        {"a cycle (found walking up from 1511)", "1454: 1511\n1511: 1512\n1512: 1511\n", 2},
        {"not a code", "1454: 15x1\n", 1},
    };
    // The process id keeps two runs at the same time from deleting each other's folder.
    const fs::path dossier = fs::temp_directory_path() / ("generateur-ascendants-" + std::to_string(getpid()));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        const fs::path fichier = dossier / "h.txt", sortie = dossier / "T.cpp", journal = dossier / "e.txt";
        std::ofstream(fichier) << c.contenu;
        const std::string commande = std::string(ELVORIN_GENERATEUR_ASCENDANTS) + " '" + fichier.string() + "' '" +
                                     sortie.string() + "' 2> '" + journal.string() + "'";
        const int brut = std::system(commande.c_str());
        // std::system returns a wait status, not the exit code; WIFEXITED rules out death by a
        // signal before the code is read.
        EXPECT_TRUE(WIFEXITED(brut) && WEXITSTATUS(brut) == 1);
        std::ifstream f(journal);
        const std::string erreurs((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // The ": " after the number makes the match exact, so 2 is not found in 21.
        EXPECT_NE(erreurs.find(fichier.string() + ":" + std::to_string(c.ligne) + ": "), std::string::npos) << erreurs;
        EXPECT_FALSE(fs::exists(sortie));
    }
    fs::remove_all(dossier);
}

}  // namespace
