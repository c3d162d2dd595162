// The rules' message catalogue (engine/rules/donnees): its entries carry the
// values and texts the rules raise, and the generator that builds it stops
// at a bad entry, naming the file and the line.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/rules/donnees/MajusculesPresentatif.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

namespace fs = std::filesystem;

// Checks the message catalogue from two sides. The fixture test compares the values held by the
// catalogue constants, then hands a constant and a composed context to SignaleAvecValeurs and
// reads the number, text and type back from the node. The other test needs no tree: it runs the
// generator as a separate process on copied .messages files with one bad line added, and expects
// exit status 1 and the place of that line on standard error.
class CatalogueRegles : public PremierParcoursEssai {};

TEST_F(CatalogueRegles, TheCapitalMessagesOfAPresentative)
{
    EXPECT_EQ(kPresentatifSansMajuscule.type, 18);
    EXPECT_EQ(kPresentatifSansMajuscule.gravite, 2);
    EXPECT_EQ(kPresentatifSansMajuscule.numero, 348);
    EXPECT_EQ(kPresentatifSansMajuscule.categorie, 156);
    EXPECT_EQ(kElementPresenteSansMajuscule.numero, 351);
    EXPECT_EQ(kElementPresenteSansMajuscule.categorie, 158);
    SArbre* presentatif = F(85, 0);
    SArbre* element = F(45, 1);
    typContexte contexte;
    ComposeElementPresenteSansMajuscule(contexte, presentatif->DonneNoeudDesFils());
    SignaleAvecValeurs(element, kElementPresenteSansMajuscule, contexte);
    EXPECT_EQ(Numeros(element), std::vector<int>{351});
    EXPECT_EQ(Texte(element),
              "Le premier mot de l’élément présenté par \x07\x01 devrait prendre la majuscule (s’il "
              "s’agit bien d’un contexte de correspondance administrative)."_mr);
    const typDetection* d = detections_essai::PremiereDetection(element->DonneNoyau(), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 18);
    typContexte autre;
    ComposePresentatifSansMajuscule(autre);
    SignaleAvecValeurs(presentatif, kPresentatifSansMajuscule, autre);
    EXPECT_EQ(Texte(presentatif), "Le présentatif, dans ce genre d’énoncé, doit prendre la majuscule."_mr);
}

// The generator run on a copy of the folder with one bad entry added.
TEST(CatalogueReglesGenerateur, ABadEntryStopsTheBuildAtItsLine)
{
    const fs::path source = ELVORIN_DONNEES_REGLES;
    ASSERT_TRUE(fs::is_directory(source));
    struct Cas {
        const char* quoi;
        const char* ligne;
    };
    const Cas cas[] = {
        {"number 506", "Mauvais | 18 | 2 | 506 | 156 | 1 | 0 | contexte | \"t\"\n"},
        {"gravity 3", "Mauvais | 18 | 3 | 348 | 156 | 1 | 0 | contexte | \"t\"\n"},
    };
    // The process id keeps two test runs on the same machine from emptying each other's folder.
    const fs::path dossier = fs::temp_directory_path() / ("catalogue-regles-" + std::to_string(getpid()));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        std::string commande = std::string(ELVORIN_GENERATEUR_DONNEES) + " '" + dossier.string() + "' regles";
        fs::path mauvais;
        int lignes = 0;
        for (const auto& e : fs::directory_iterator(source)) {
            if (e.path().extension() != ".messages") continue;
            const fs::path copie = dossier / e.path().filename();
            fs::copy_file(e.path(), copie);
            commande += " '" + copie.string() + "'";
            if (mauvais.empty()) {
                mauvais = copie;
                std::ifstream f(copie);
                std::string l;
                while (std::getline(f, l)) ++lignes;
            }
        }
        ASSERT_FALSE(mauvais.empty());
        // The appended text starts a new line only if the copied file ends with a newline. The
        // temporary stream is closed at the end of this statement, so the generator reads the
        // complete entry.
        std::ofstream(mauvais, std::ios::app | std::ios::binary) << c.ligne;
        const fs::path journal = dossier / "erreurs.txt";
        commande += " 2> '" + journal.string() + "'";
        const int brut = std::system(commande.c_str());
        // Exactly 1 is asked for, since a shell that cannot find the command gives 127 and a
        // process killed by a signal has no exit status.
        EXPECT_TRUE(WIFEXITED(brut) && WEXITSTATUS(brut) == 1);
        std::ifstream f(journal);
        const std::string erreurs((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_NE(erreurs.find(mauvais.string() + ":" + std::to_string(lignes + 1) + ": "), std::string::npos)
            << erreurs;
    }
    fs::remove_all(dossier);
}

}  // namespace
