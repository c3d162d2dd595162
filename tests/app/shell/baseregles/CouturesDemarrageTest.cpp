// The engine started as the check program starts it with the rule base:
// every installable that the engine's headers declare is installed, or its
// layer's seam list says what it waits for; every entry of an installed
// record of tests that a list names is installed exactly when its row is
// closed. An installable neither installed nor listed fails here, so a seam
// cannot be forgotten and its closing shows in the list.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/verifie/ProgrammeVerifie.h"
#include "engine/lexicon/Installations.h"
#include "tests/app/shell/baseregles/ListesCoutures.h"

namespace {

std::string DonneesCoutures()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

// The check program on a short text, with the rule base.
void DemarreCommeLeProgramme()
{
    ASSERT_TRUE(std::ifstream(DonneesCoutures() + "/Zaduzodu.psi").good())
        << "lexique compilé absent de " << DonneesCoutures();
    const std::vector<const char*> argv{"elvorin-verifie", "--tsv", "--base-regles", "-"};
    std::istringstream entree("Le chat dort.\n");
    std::ostringstream sortie;
    std::ostringstream erreurs;
    const int code =
        ExecuteVerifie(static_cast<int>(argv.size()), argv.data(), DonneesCoutures(), sortie, erreurs, &entree);
    ASSERT_TRUE(code == kSortieOk || code == kSortieDetections) << code << " " << erreurs.str();
}

}  // namespace

TEST(CouturesDemarrage, EveryInstallableIsInstalledOrListedAsWaiting)
{
    DemarreCommeLeProgramme();
    const std::map<std::string, LigneCouture> coutures = IndexeCoutures(LisListesCoutures());
    const std::map<std::string, std::string> installables = InstallablesDeclares();
    ASSERT_FALSE(installables.empty());
    for (const auto& [nom, entete] : installables) {
        const auto ligne = coutures.find(nom);
        const bool listee = ligne != coutures.end();
        if (EstInstalle(nom)) {
            EXPECT_TRUE(!listee || ligne->second.EstFermee())
                << nom << " (" << entete << ") est installé au démarrage, mais " << ligne->second.Ou() << " le dit « "
                << ligne->second.cause << " » : fermez la ligne";
        } else {
            EXPECT_TRUE(listee && !ligne->second.EstFermee())
                << nom << " (" << entete << ") n’est pas installé au démarrage du programme de vérification"
                << (listee ? ", mais " + ligne->second.Ou() + " dit sa couture fermée"
                           : " et aucune liste de coutures (coutures.table de sa couche) ne dit ce qu’il attend");
        }
    }
}

TEST(CouturesDemarrage, ListedRecordEntriesFollowTheirRow)
{
    DemarreCommeLeProgramme();
    const std::map<std::string, std::string> installables = InstallablesDeclares();
    for (const LigneCouture& l : LisListesCoutures()) {
        if (l.sorte == "installable") {
            EXPECT_TRUE(installables.count(l.nom) != 0)
                << l.Ou() << ": " << l.nom << " n’est déclaré par aucun en-tête du moteur";
            continue;
        }
        if (l.sorte != "entree") continue;
        // "Record::entry" is installed by InstalleRecord, which notes each
        // entry whenever it is called.
        const std::string installeur = "Installe" + l.nom.substr(0, l.nom.find("::"));
        EXPECT_TRUE(installables.count(installeur) != 0) << l.Ou() << ": " << l.nom << " sans " << installeur;
        EXPECT_TRUE(EstInstallationNotee(l.nom) || !EstInstallationNotee(installeur))
            << l.Ou() << ": " << l.nom << " : " << installeur << " ne note pas cette entrée";
        EXPECT_EQ(EstInstalle(l.nom), l.EstFermee())
            << l.Ou() << ": " << l.nom
            << (l.EstFermee() ? " est dite fermée mais n’est pas installée au démarrage"
                              : " est installée au démarrage : fermez la ligne");
    }
    // An entry noted at start-up is listed (a record's new entry is noted by
    // its installer, whose size check asks for it).
    const std::map<std::string, LigneCouture> coutures = IndexeCoutures(LisListesCoutures());
    for (const std::string& nom : DonneInstallations()) {
        if (nom.find("::") == std::string::npos) continue;
        EXPECT_TRUE(coutures.count(nom) != 0) << nom << " est installé au démarrage sans ligne dans une liste";
    }
}
