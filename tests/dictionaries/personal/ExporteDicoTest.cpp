// The export's two files: their names, encodings, header lines and word
// lines, and the refusals (no word, a folder that cannot be written).

#include <dirent.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/MotDicoUsager.h"
#include "dictionaries/personal/ExporteDico.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

// A set makes the comparison independent of the order in which readdir lists entries. Other names
// starting with a dot are kept, so a leftover hidden file would show; a folder that cannot be
// opened gives an empty set.
std::set<std::string> Fichiers(const std::string& dossier)
{
    std::set<std::string> noms;
    if (DIR* d = ::opendir(dossier.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) noms.insert(e->d_name);
        ::closedir(d);
    }
    return noms;
}

// Builds the record directly, without the import. The spelling is given in Mac Roman bytes, and
// the bit 0x40 is what the export writes as Temps for an adverb.
MotDicoUsager Adverbe(const char* graphie)
{
    MotDicoUsager mot;
    mot.MetsSorte(MotDicoUsager::kAdverbe);
    std::strcpy(mot.maGraphie, graphie);
    mot.MetsBitsAttributs(0x40);
    return mot;
}

TEST(ExporteDico, NameOfTheFileForEverySystem)
{
    // The suffix goes before the last dot, so earlier dots stay in the name. A name without a dot
    // still receives one at its end.
    EXPECT_EQ(NomFichierToutesPlateformes("mots.txt"), "mots_LinMacWin.txt");
    EXPECT_EQ(NomFichierToutesPlateformes("mes.mots.txt"), "mes.mots_LinMacWin.txt");
    EXPECT_EQ(NomFichierToutesPlateformes("mots"), "mots_LinMacWin.");
}

TEST(ExporteDico, TwoFilesInUtf8AndMacRoman)
{
    outils_fichiers::DossierTemporaire dossier;
    const MotDicoUsager mot = Adverbe(
        "d\x8E"
        "j\x88zib");  // déjàzib
    // The list holds the address of the word, so the record must stay alive during the call.
    const ResultatExportDico r = ExporteDico(dossier.Chemin(), "mots.txt", UniChaine::kCodageUTF8, {{&mot, ""}});
    ASSERT_TRUE(r.ecrit);
    EXPECT_EQ(r.message, 0);
    EXPECT_EQ(Fichiers(dossier.Chemin()), (std::set<std::string>{"mots.txt", "mots_LinMacWin.txt"}));
    const std::string utf8 = outils_fichiers::LisFichier(dossier.Chemin() + "/mots_LinMacWin.txt");
    // The whole file is compared: byte order mark, three header lines, then the word converted
    // from Mac Roman to UTF-8. Lines end with a carriage return alone.
    EXPECT_EQ(utf8,
              "\xEF\xBB\xBF"
              "////Ce fichier est encodé en format UTF-8 (ne pas supprimer cette ligne de commentaire).\r"
              "////Ce fichier peut être importé dans votre dictionnaire personnel d'Elvorin (depuis Vantor v5) sur "
              "n'importe quelle plateforme.\r"
              "/// MOT\tCATEGORIE\tMASC_SING ou MODÈLE\tMASC_PLUR\tFEM_SING\tFEM_PLUR\tATTRIBUTS\tDEFINITION\r"
              "déjàzib\tAdv\t\t\t\t\tTemps\t\r");
    const std::string mac = outils_fichiers::LisFichier(dossier.Chemin() + "/mots.txt");
    // Finding the text at position 0 also shows that no byte order mark precedes it. In Mac Roman
    // 0x90 is ê, 0x8E is é and 0xE9 is È.
    EXPECT_EQ(mac.rfind("////Ce fichier ne peut \x90tre import\x8E dans", 0), 0u);
    EXPECT_NE(mac.find("\r/// MOT\tCATEGORIE\tMASC_SING ou MOD\xE9LE\t"), std::string::npos);
    EXPECT_NE(mac.find("\rd\x8Ej\x88zib\tAdv\t\t\t\t\tTemps\t\r"), std::string::npos);
    // Written again: replaced, nothing left beside.
    ASSERT_TRUE(ExporteDico(dossier.Chemin(), "mots.txt", UniChaine::kCodageUTF8, {{&mot, ""}, {&mot, ""}}).ecrit);
    // A count of two after the second export shows that the old files were replaced and that no
    // temporary file remains.
    EXPECT_EQ(Fichiers(dossier.Chemin()).size(), 2u);
    // The d after the carriage return starts a second word line, so a word listed twice is written
    // twice.
    EXPECT_NE(outils_fichiers::LisFichier(dossier.Chemin() + "/mots.txt").find("Temps\t\rd"), std::string::npos);
}

TEST(ExporteDico, OnlyTheMacRomanFileForAnotherEncoding)
{
    outils_fichiers::DossierTemporaire dossier;
    const MotDicoUsager mot = Adverbe("zibement");
    // With Mac Roman as the encoding, the file with the _LinMacWin suffix is not produced.
    ASSERT_TRUE(ExporteDico(dossier.Chemin(), "mots.txt", UniChaine::kCodageMacRoman, {{&mot, ""}}).ecrit);
    EXPECT_EQ(Fichiers(dossier.Chemin()), std::set<std::string>{"mots.txt"});
}

TEST(ExporteDico, NoWordWritesNothingAndAMissingFolderFailsWithItsAlert)
{
    outils_fichiers::DossierTemporaire dossier;
    const ResultatExportDico vide = ExporteDico(dossier.Chemin(), "mots.txt", UniChaine::kCodageUTF8, {});
    EXPECT_FALSE(vide.ecrit);
    // An empty list and a failure both leave ecrit false; the message separates them, 0 meaning
    // there is nothing to report and 34 being the alert for the folder that does not exist.
    EXPECT_EQ(vide.message, 0);
    EXPECT_TRUE(Fichiers(dossier.Chemin()).empty());
    const MotDicoUsager mot = Adverbe("zibement");
    const ResultatExportDico r =
        ExporteDico(dossier.Chemin() + "/absent", "mots.txt", UniChaine::kCodageUTF8, {{&mot, ""}});
    EXPECT_FALSE(r.ecrit);
    EXPECT_EQ(r.message, 34);
    // After a failure no path is returned, so a caller cannot take a file for written.
    EXPECT_TRUE(r.chemins.empty());
}

}  // namespace
