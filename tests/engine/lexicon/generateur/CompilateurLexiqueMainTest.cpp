// The compiler's program: its exit status and what it leaves behind.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

std::string NouveauDossier()
{
    char modele[] = "/tmp/elvorin-programme-XXXXXX";
    // mkdtemp overwrites the X's in place, hence the writable array. Each call makes a new empty
    // directory, so a file found there later can only come from the run under test.
    const char* d = ::mkdtemp(modele);
    return d != nullptr ? std::string(d) : std::string("/tmp");
}

int Lance(const std::string& aff, const std::string& dic, const std::string& sortie)
{
    // The error text goes to a file beside the output folder, not inside it, so that the folder
    // holds nothing but what the program wrote.
    const std::string commande = std::string("'") + ELVORIN_PROGRAMME_COMPILATEUR + "' '" + aff + "' '" + dic + "' '" +
                                 DossierCorrespondances() + "' '" + sortie + "' > /dev/null 2> '" + sortie + ".erreur'";
    const int statut = std::system(commande.c_str());
    // system() returns a wait status, not an exit code. An abnormal end gives -1, which matches
    // neither the 0 nor the 1 that the tests expect.
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

bool Existe(const std::string& chemin)
{
    return std::ifstream(chemin).good();
}

TEST(CompilateurLexiqueMainTest, UneEntreeMalFormeeEchoueSansRienLaisser)
{
    const std::string sortie = NouveauDossier();
    const std::string dic = EcrisFichierTest("programme_test.dic", "2\nchat/S. po:nom\nchien/abc po:nom\n");
    EXPECT_EQ(Lance(DossierMini() + "/mini.aff", dic, sortie), 1);
    std::ifstream erreur(sortie + ".erreur");
    std::string message((std::istreambuf_iterator<char>(erreur)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("programme_test.dic:3:"), std::string::npos) << message;
    for (const char* n : {"/Zaduzodu.psi", "/Zaduzodu.tables", "/Zaduzodu.rapport", "/Zaduzodu.psi.tmp"})
        EXPECT_FALSE(Existe(sortie + n)) << n;
    std::remove((sortie + ".erreur").c_str());
    // Removing a directory works only when it is empty, so this comes after the check that nothing
    // was left.
    std::remove(sortie.c_str());
}

TEST(CompilateurLexiqueMainTest, UneEntreeSaineDonneLesTroisFichiers)
{
    const std::string sortie = NouveauDossier();
    EXPECT_EQ(Lance(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic", sortie), 0);
    for (const char* n : {"/Zaduzodu.psi", "/Zaduzodu.tables", "/Zaduzodu.rapport"}) {
        EXPECT_TRUE(Existe(sortie + n)) << n;
        // Emptying the folder here lets the last remove of the test delete it.
        std::remove((sortie + n).c_str());
    }
    // A missing affix file must also give 1; this run reuses the folder and overwrites the first
    // run's error file.
    EXPECT_EQ(Lance("/nonexistent/fr.aff", DossierMini() + "/mini.dic", sortie), 1);
    std::remove((sortie + ".erreur").c_str());
    std::remove(sortie.c_str());
}

}  // namespace
