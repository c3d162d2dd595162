// elvorin-dico illustrations: none with the installed data; with the
// synthetic set of elvorin-panorel-essai, the illustrations of «chat» with
// their plate, thematic path and label count (the programs run as a person
// runs them, with the data folder and the module folder in the
// environment).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/app/dico/ExecutionDico.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

std::string Lance(const std::string& commande, int* code)
{
    std::string sortie;
    if (FILE* f = popen(commande.c_str(), "r")) {
        char tampon[4096];
        size_t n = 0;
        while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) sortie.append(tampon, n);
        const int statut = pclose(f);
        *code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    }
    return sortie;
}

TEST(ProgrammeDicoIllustrations, TheInstalledDataHoldNone)
{
    const dico_essai::Execution r = dico_essai::Execute({"illustrations", "chat"}, dico_essai::Donnees());
    EXPECT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(r.sortie, "0 illustration\n");
}

TEST(ProgrammeDicoIllustrations, TheSyntheticSetIllustratesChat)
{
    outils_fichiers::DossierTemporaire dossier;
    int code = -1;
    const std::string jeu = Lance(
        std::string("'") + ELVORIN_PANOREL_ESSAI + "' '" + dossier.Chemin() + "' '" + dico_essai::Donnees() + "' 2>&1",
        &code);
    ASSERT_EQ(code, 0) << jeu;
    const std::string environnement =
        "ELVORIN_DATA='" + dossier.Chemin() + "/donnees' XDG_DATA_HOME='" + dossier.Chemin() + "' ";
    const std::string sortie = Lance(environnement + "'" + ELVORIN_DICO + "' illustrations chat 2>/dev/null", &code);
    EXPECT_EQ(code, 0) << sortie;
    EXPECT_EQ(sortie.rfind("1 illustration\n", 0), 0u) << sortie;
    EXPECT_NE(sortie.find("\tplanche 1.0\tAnimaux => Mammifères => chat\t"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find(" étiquettes\n"), std::string::npos) << sortie;
    // Another word of the set, and one it does not illustrate.
    EXPECT_NE(Lance(environnement + "'" + ELVORIN_DICO + "' illustrations vélo 2>/dev/null", &code)
                  .find("Transports => vélo"),
              std::string::npos);
    EXPECT_EQ(Lance(environnement + "'" + ELVORIN_DICO + "' illustrations table 2>/dev/null", &code),
              "0 illustration\n");
}

}  // namespace
