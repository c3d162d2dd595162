// The integrator's window on screen over four hosts of a machine of the
// test's: the list of the four, checked (picture «integrateur.png»), the
// main button found and pressed through AT-SPI as a screen reader's user
// does, the panel's success (picture «integrateur-succes.png»), the
// connectors in place and the window back with nothing left to install;
// then the removal view's four, removed through «Désinstaller».
#include <fstream>

#include "integration/integrateur/IAFenIntegrateur.h"
#include "integration/integrateur/IAListeApplicationsOutlineView.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/DumpArbre.h"
#include "tests/integration/trousse/EssaiHotes.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;
using essai_integration::AvecHotes;
using namespace integ;

// Adds nothing to AvecHotes; deriving from it gives these tests a suite name of their own.
class IntegrateurGtk : public AvecHotes {};

// One test carries both halves: the removal starts from the connectors the installation left in
// place, so the order of the steps matters. The callbacks count into locals that the waits below
// poll.
TEST_F(IntegrateurGtk, ListeInstalleEtSucces)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    // Once everything is installed the window says so: «Continuer».
    int aucunes = 0;
    // Answers alerts in the user's place by pressing the button at index 1; at() throws if an
    // alert has fewer than two. The previous responder is kept in ancien.
    auto ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        ++aucunes;
        EXPECT_EQ(a.Message(), "Aucune intégration à installer");
        a.Boutons().at(1)->Clique();
    });
    const std::string dossier = ELVORIN_DOSSIER_ESSAI;
    Hote("navigateur", "Navigateur", "153.9");
    Hote("courrielleur", "Courrielleur", "153.9");
    Hote("suite", "Suite bureautique", "7.4");
    Hote("autre", "Autre navigateur", "156.0");
    auto fen = IAFenIntegrateur::AvecCatalogue(
        {Description("Suite bureautique", "Suite bureautique"),
         IAListeIntegrations::Famille{Description("Courrielleur", "Courrielleur")},
         IAListeIntegrations::Famille{Description("Navigateur", "Navigateur")},
         IAListeIntegrations::Famille{Description("Autre navigateur", "Autre navigateur")}});
    int quitte = 0, recherches = 0, fins = 0;
    fen->MetsQuitter([&] { ++quitte; });
    // Set before the search is launched, so that its end cannot be missed.
    fen->MetsQuandRechercheTerminee([&] { ++recherches; });
    plat::ui::Fenetre& f = fen->Fenetre();
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    fen->LanceRechercheComplete();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return recherches > 0; }, 30s));
    ASSERT_EQ(fen->NombreLignes(), 4);
    // The rows are expected in alphabetical order, not in the catalogue's, which starts with the
    // office suite. A version ending in .0 loses it: 156.0 is shown as 156, while 153.9 stays
    // whole.
    const std::vector<std::string> noms{"Autre navigateur 156", "Courrielleur 153.9", "Navigateur 153.9",
                                        "Suite bureautique 7.4"};
    for (long i = 0; i < 4; ++i) {
        EXPECT_EQ(fen->ValeurColonne("Nom", i), noms[static_cast<size_t>(i)]);
        EXPECT_EQ(fen->ValeurColonne("DoitIntegray", i), IAListeApplicationsOutlineView::kCoche);
    }
    essai_ecran::Laisse(500ms);
    std::ofstream(dossier + "/integrateur.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/integrateur.png"));

    fen->MetsQuandFinInstallation([&] {
        ++fins;
        EXPECT_EQ(fen->TitreInstallation().Titre(), "Installation de 4 éléments");
        EXPECT_EQ(fen->TitreSucces().Titre(), "Les intégrations ont été installées avec succès");
        essai_ecran::AttendsFenetre(fen->PanneauInstallation());
        essai_ecran::Laisse(500ms);
        std::ofstream(dossier + "/integrateur-succes.arbre.txt") << plat::ui::DumpArbre(fen->PanneauInstallation());
        EXPECT_TRUE(essai_ecran::Capture(fen->PanneauInstallation(), dossier + "/integrateur-succes.png"));
        // Posted rather than called, so that this callback returns before the window carries on
        // from the panel.
        plat::Boucle::Principale().Poste([&] { fen->ContinuerApresInstallation(); });
    });
#ifdef ELVORIN_CADRES_ATSPI
    // The title must stand as a whole field, between a tab and the end of its line; the button's
    // name may appear anywhere in the output.
    const std::string cadres = essai_ecran::CadresAtspi(f.Titre(), "--boutons");
    EXPECT_NE(cadres.find("\t" + f.Titre() + "\n"), std::string::npos) << cadres;
    EXPECT_NE(cadres.find("Installer"), std::string::npos) << cadres;
    ASSERT_TRUE(essai_ecran::PresseAtspi("Installer"));
#else
    fen->BoutonIntegray().Clique();
#endif
    // Both conditions are needed: fins goes up while the panel is still open, since the step that
    // continues is only queued by then.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return fins > 0 && !fen->PanneauInstallation().EstEnModal(); }, 60s));
    for (const char* h : {"navigateur", "courrielleur", "suite", "autre"}) EXPECT_TRUE(EstConnecte(h)) << h;
    EXPECT_TRUE(essai_ecran::AttendsFenetre(f));
    EXPECT_EQ(fen->NombreLignes(), 0);
    EXPECT_EQ(quitte, 0);
    // Tested for equality: a second alert arriving before the check would make this wait run out
    // and fail.
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return aucunes == 1; }, 10s));

    // The removal view lists the four; all ticked, «Désinstaller» removes
    // every connector.
    fen->BoutonAlterner().Clique();
    ASSERT_EQ(fen->NombreLignes(), 4);
    EXPECT_EQ(f.Titre(), "Désinstaller Elvorin dans les logiciels");
    // Ticks the rows explicitly, where the installation list was expected to come already ticked.
    fen->ToutCocher();
    // Takes over from the installation's callback, whose expected titles would not fit a removal.
    // fins is not reset: it stands at 1 here and reaches 2 when the removal ends, hence the wait
    // for more than 1.
    fen->MetsQuandFinInstallation([&] {
        ++fins;
        EXPECT_EQ(fen->TitreInstallation().Titre(), "Désinstallation de 4 éléments");
        EXPECT_EQ(fen->TitreSucces().Titre(), "Les intégrations ont été désinstallées avec succès");
        plat::Boucle::Principale().Poste([&] { fen->ContinuerApresInstallation(); });
    });
    essai_ecran::Laisse(300ms);
#ifdef ELVORIN_CADRES_ATSPI
    ASSERT_TRUE(essai_ecran::PresseAtspi("Désinstaller"));
#else
    // The same button serves both views; only its label differs for a screen reader.
    fen->BoutonIntegray().Clique();
#endif
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return fins > 1 && !fen->PanneauInstallation().EstEnModal(); }, 60s));
    for (const char* h : {"navigateur", "courrielleur", "suite", "autre"}) EXPECT_FALSE(EstConnecte(h)) << h;
    EXPECT_EQ(fen->NombreLignes(), 0);
    // The test's responder refers to aucunes, a local, so it must not stay in place once the test
    // returns.
    plat::ui::Alerte::MetsRepondeur(ancien);
    // A size above 1000 bytes only rules out an empty or cut-off picture, not a wrong one;
    // file_size throws if the file is missing.
    EXPECT_GT(std::filesystem::file_size(dossier + "/integrateur.png"), 1000u);
    EXPECT_GT(std::filesystem::file_size(dossier + "/integrateur-succes.png"), 1000u);
}

}  // namespace
