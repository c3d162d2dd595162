// elvorin-panorel-essai DOSSIER [DONNEES]: a small synthetic set of the
// visual dictionary's data for the tests and for trying it by hand.
//
// DOSSIER/donnees is a data folder: a link to every file of DONNEES (the
// installed data: $ELVORIN_DATA, else those next to the program, else the
// build's) beside our "Illustrations.psi" and "IncitatifPanorel.psi";
// DOSSIER/Quorel/Module Panorel holds "ModulePanorel.psi". Point
// ELVORIN_DATA at DOSSIER/donnees and XDG_DATA_HOME at DOSSIER.
//
// The set is JeuSynthetique.h's, its word index made from the lexicon's
// entries of the words.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "base/threads/DFil.h"
#include "dictionaries/InterfaceAnalex.h"
#include "tests/dictionaries/visual/EcrivainPanorel.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/dictionaries/visual/JeuSynthetique.h"

namespace {

namespace fs = std::filesystem;

// The lexicon's entry numbers of the word's readings.
std::vector<uint32_t> Lexies(InterfaceAnalex& interface, const char* mot)
{
    std::vector<uint32_t> lexies;
    InterfaceAnalex::ListeMotsResultat lectures;
    interface.DonneFormesCompletes(UniChaine(mot, UniChaine::kCodageUTF8), lectures, true);
    for (InterfaceAnalex::MotResultat* r : lectures) {
        if (r->noMot > 0) lexies.push_back(static_cast<uint32_t>(r->noMot));
        delete r;
    }
    return lexies;
}

}  // namespace

int main(int argc, char** argv)
{
    bdx::DFil::InitialiseFilCourant();
    if (argc < 2 || argc > 3) {
        std::cerr << "usage : elvorin-panorel-essai DOSSIER [DONNEES]\n";
        return 2;
    }
    const fs::path dossier = argv[1];
    const std::string donnees = argc == 3 ? argv[2] : DossierDonneesDuProgramme(ELVORIN_DONNEES_RELATIVES);
    InterfaceAnalex interface;
    if (!DemarreMoteur(donnees, false) || interface.DonneAnalex() == nullptr) {
        std::cerr << "elvorin-panorel-essai : lexique introuvable ou illisible : " << donnees << "\n";
        return 2;
    }
    const panorel::essai::EcrivainPanorel jeu =
        panorel::essai::JeuSynthetique([&](const char* mot) { return Lexies(interface, mot); });
    std::error_code erreur;
    const fs::path dossierDonnees = dossier / "donnees";
    const fs::path dossierModule = dossier / "Quorel" / "Module Panorel";
    fs::create_directories(dossierDonnees, erreur);
    fs::create_directories(dossierModule, erreur);
    for (const fs::directory_entry& entree : fs::directory_iterator(donnees, erreur)) {
        const fs::path lien = dossierDonnees / entree.path().filename();
        if (!fs::exists(fs::symlink_status(lien))) fs::create_symlink(fs::absolute(entree.path()), lien, erreur);
    }
    panorel::essai::DossierPanorel::Ecris((dossierDonnees / "Illustrations.psi").string(), jeu.Base());
    panorel::essai::DossierPanorel::Ecris((dossierDonnees / "IncitatifPanorel.psi").string(), jeu.Module(1, 0));
    panorel::essai::DossierPanorel::Ecris((dossierModule / "ModulePanorel.psi").string(), jeu.Module());
    std::cout << "ELVORIN_DATA=" << fs::absolute(dossierDonnees).string()
              << " XDG_DATA_HOME=" << fs::absolute(dossier).string() << "\n";
    return 0;
}
