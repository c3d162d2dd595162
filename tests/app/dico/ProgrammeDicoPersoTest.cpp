// elvorin-dico's personal dictionary commands on the compiled lexicon: a
// UTF-8 file imported into an empty dictionary, the words listed, exported
// to the two files and imported again; the refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "dictionaries/DicoUsagerDisque.h"
#include "engine/lexicon/RecuperationDicoPerso.h"
#include "tests/app/dico/ExecutionDico.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

using dico_essai::Execute;
using dico_essai::Execution;

// The person's dictionary emptied: the store forgotten, its file removed.
void VideDicoPerso()
{
    // Both halves are needed for a test to start from nothing: the tests of this file use the one
    // support folder, so words imported by one would otherwise still be there for the next. The
    // result of the removal is not looked at, as the file may not exist yet.
    const std::string& support = dico_essai::Support();
    DicoUsagerDisque::DetruisInstance();
    std::remove((support + "/" + kNomDicoPerso).c_str());
}

void Ecris(const std::string& chemin, const std::string& octets)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any command reads it. Binary mode keeps the lone carriage returns and the byte order
    // mark as given.
    std::ofstream(chemin, std::ios::binary) << octets;
}

TEST(ProgrammeDicoPerso, ImportListExportAndImportAgain)
{
    VideDicoPerso();
    outils_fichiers::DossierTemporaire dossier;
    const std::string source = dossier.Chemin() + "/source.txt";
    // A byte order mark, a comment line, then two words, with a lone carriage return as line end.
    // The first word has two fields only, the second all eight, four of them empty. The comment
    // line must count neither as a word nor as an unrecognised line.
    Ecris(source, "\xEF\xBB\xBF// deux mots\rflombrette\tNom\rgrouchement\tAdv\t\t\t\t\tManière\tDéfinition.\r");
    const Execution import = Execute({"perso", "importe", source});
    ASSERT_EQ(import.code, 0) << import.erreurs;
    EXPECT_EQ(import.Lignes().at(0), "2 mots ont été ajoutés.");
    EXPECT_EQ(import.Lignes().at(1), "aucun mot interdit détecté");
    EXPECT_EQ(import.Lignes().at(2), "aucune ligne non reconnue détectée");

    const Execution liste = Execute({"perso", "liste"});
    ASSERT_EQ(liste.code, 0) << liste.erreurs;
    // The word given with its full line ends in 0, where the two-field noun below ends in 4.
    EXPECT_NE(liste.sortie.find("grouchement\tAdv\t0\n"), std::string::npos) << liste.sortie;
    // Two fields: the forms guessed from the written form, not checked.
    EXPECT_NE(liste.sortie.find("\tNom\t4\n"), std::string::npos) << liste.sortie;

    // One path yields two files: this one, and a second with _LinMacWin put before the extension.
    const std::string mots = dossier.Chemin() + "/mots.txt";
    const Execution exporte = Execute({"perso", "exporte", mots});
    ASSERT_EQ(exporte.code, 0) << exporte.erreurs;
    const std::string utf8 = outils_fichiers::LisFichier(dossier.Chemin() + "/mots_LinMacWin.txt");
    EXPECT_EQ(utf8.rfind("\xEF\xBB\xBF////Ce fichier est encodé en format UTF-8", 0), 0u);
    // The word does not come back byte for byte: the category has lost its accent and the
    // definition has gained a lozenge in front.
    EXPECT_NE(utf8.find("\rgrouchement\tAdv\t\t\t\t\tManiere\t\xE2\x97\x8A Définition.\r"), std::string::npos) << utf8;
    const std::string mac = outils_fichiers::LisFichier(mots);
    // The file at the path asked for is in Mac Roman (0x90 is ê, 0x8E is é) and says itself that
    // it cannot be imported, which is why the other one is read back below.
    EXPECT_EQ(mac.rfind("////Ce fichier ne peut \x90tre import\x8E", 0), 0u);

    // The UTF-8 file into an empty dictionary: both words.
    VideDicoPerso();
    const Execution encore = Execute({"perso", "importe", dossier.Chemin() + "/mots_LinMacWin.txt"});
    ASSERT_EQ(encore.code, 0) << encore.erreurs;
    EXPECT_EQ(encore.Lignes().at(0), "2 mots ont été ajoutés.");
}

TEST(ProgrammeDicoPerso, ARefusedWordAndUnrecognisedLinesAreReported)
{
    VideDicoPerso();
    outils_fichiers::DossierTemporaire dossier;
    const std::string source = dossier.Chemin() + "/source.txt";
    // One word the import refuses, then a line of three fields, which is neither the two-field nor
    // the eight-field form used above.
    Ecris(source, "avec\tAdv\t\t\t\t\t\t\ra\tb\tc\r");
    const Execution e = Execute({"perso", "importe", source});
    // Refused words and lines are part of the report, not a failure: the code stays 0 even though
    // nothing was added.
    ASSERT_EQ(e.code, 0) << e.erreurs;
    const std::vector<std::string> l = e.Lignes();
    // Stops the test before the indexes 0 to 6 below could run past a shorter output.
    ASSERT_GE(l.size(), 7u) << e.sortie;
    EXPECT_EQ(l[0], "aucun mot n’a été ajouté.");
    EXPECT_EQ(l[1], "1 mot interdit détecté (voir ci-dessous)");
    EXPECT_EQ(l[2], "1 ligne non reconnue détectée (voir ci-dessous)");
    EXPECT_EQ(l[3], "//// --- Mots interdits ---");
    EXPECT_EQ(l[4], "avec\tAdv\t\t\t\t\t\t");
    EXPECT_EQ(l[5], "//// --- Lignes non reconnues ---");
    EXPECT_EQ(l[6], "a\tb\tc");
}

TEST(ProgrammeDicoPerso, NothingToExportAMissingFileAndBadUsage)
{
    VideDicoPerso();
    outils_fichiers::DossierTemporaire dossier;
    const Execution vide = Execute({"perso", "exporte", dossier.Chemin() + "/mots.txt"});
    // Code 1 is for a well-formed command that cannot be carried out, here an empty dictionary and
    // then a missing source; code 2, at the end, is for an unknown action or a missing path.
    EXPECT_EQ(vide.code, 1);
    EXPECT_NE(vide.erreurs.find("aucun mot à exporter"), std::string::npos);
    const Execution absent = Execute({"perso", "importe", dossier.Chemin() + "/absent.txt"});
    EXPECT_EQ(absent.code, 1);
    EXPECT_NE(absent.erreurs.find("fichier illisible"), std::string::npos);
    EXPECT_EQ(Execute({"perso", "efface"}).code, 2);
    EXPECT_EQ(Execute({"perso", "exporte"}).code, 2);
}

}  // namespace
