// The application object on an empty data folder: the engine cannot be
// loaded, the error is shown once the launch is done and commands open
// nothing; and a settings object that cannot be made stops the
// application.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/DDialogue.h"
#include "app/shell/FenModule.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "platform/runloop/Boucle.h"
#include "settings/Prefs.h"
#include "settings/PrefsMacCocoa.h"
#include "tests/app/shell/AlertesEnregistrees.h"

namespace {

// The result is a std::string, so EXPECT_EQ compares the characters and prints both texts on
// failure.
std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

// A dictionaries window with nothing on screen: DonneFenetre gives null and the display calls do
// nothing. Ferme deletes the object, so it has to come from new and must not be touched once
// closed.
class FenDictionnairesEssai : public FenModuleDictionnaires {
public:
    plat::ui::Fenetre* DonneFenetre() const override { return nullptr; }
    void Montre() override {}
    void Ferme() override { delete this; }
    bool EstPrincipale() override { return false; }
    void MontreMot(const UniChaine&, EtatAbstrait*, int, bool, int) override {}
    void RetablisEtat(EtatAbstrait*) override {}
};

// Each test gets a fresh fixture, so the alert list and window count start empty. A test changes
// fabriques first and builds AppliElvorin afterwards; the application is a local of the test body
// and is gone before TearDown runs.
class AppliSansLexique : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char modele[] = "/tmp/elvorin-sans-lexique-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
        // The installed data folder: empty.
        setenv("ELVORIN_DATA", dossier.c_str(), 1);
        setenv("XDG_DATA_HOME", dossier.c_str(), 1);
        setenv("XDG_CONFIG_HOME", dossier.c_str(), 1);
        DDialogue::InstalleTableAlertes();
        // The lambda reads dossier through this when it is called, so the factories must not
        // outlive the fixture.
        fabriques.prefs = [this] { return new PrefsMacCocoa(kIdentifiantApplication, dossier, dossier); };
        // Both window factories add to the same count before returning, so a count of 0 shows that
        // neither was called.
        fabriques.fenDictionnaires = [this] {
            ++nbFenetres;
            return new FenDictionnairesEssai;
        };
        fabriques.fenCorrecteur = [this](CtrlCorrecteur&) -> FenModule* {
            ++nbFenetres;
            return nullptr;
        };
        fabriques.libereDonneesMoteur = [] {};
    }
    // The main loop and the TravailleurAfficheur are reached through static calls and outlive the
    // fixture, so what one test leaves in them is cleared before the next.
    void TearDown() override
    {
        // The stop that a fatal alert asked of the main loop is taken up.
        plat::Boucle::Principale().TourneJusqua([] { return false; }, std::chrono::milliseconds(1));
        TravailleurAfficheur::Detruis();
        std::filesystem::remove_all(dossier);
    }
    std::string dossier;
    AlertesEnregistrees alertes;
    FabriquesAppli fabriques;
    int nbFenetres = 0;
};

// ChargeMoteur reports the failure only by its result; the alert waits for
// InitialiseApresLancement, which still answers true.
TEST_F(AppliSansLexique, TheEngineErrorIsShownOnceTheLaunchIsDoneAndNothingOpens)
{
    AppliElvorin appli(fabriques);
    EXPECT_FALSE(appli.ChargeMoteur());
    EXPECT_FALSE(appli.EstMoteurCharge());
    EXPECT_TRUE(alertes.mesAlertes.empty()) << "nothing before the launch is done";
    EXPECT_TRUE(appli.InitialiseApresLancement());
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    EXPECT_EQ(alertes.mesAlertes[0].niveau, 2);
    EXPECT_EQ(alertes.mesAlertes[0].noMessage, 28);
    EXPECT_EQ(Utf8(alertes.mesAlertes[0].message),
              "Erreur d’initialisation. Impossible de poursuivre l’exécution de la commande.");
    EXPECT_EQ(Utf8(alertes.mesAlertes[0].explication), "Code: 0");
    // Commands then open nothing: no dictionaries, no corrector.
    TexteurMemoire hote(std::string("Le chat dort. Il fait beau."));
    // Both kinds of command are tried with a real text behind the agent, so an absent text cannot
    // be why nothing opens.
    for (int sorte : {2, 1}) {
        auto* agent = new TexteurPlugin;
        agent->Initialise("Lettre");
        agent->MetsIdentifiant(hote.DonneIdentifiant());
        appli.ExecuteCommande(agent, sorte, 1, 0, 0, false, UniChaine());
        // The pointer serves only as a key here: after ExecuteCommande the test neither reads
        // through it nor deletes it.
        EXPECT_FALSE(appli.TexteurExiste(agent)) << sorte;
    }
    // The same command without an agent, carrying the word itself.
    appli.ExecuteCommande(nullptr, 2, 1, 0, 0, false, UniChaine("chat", UniChaine::kCodageUTF8));
    EXPECT_EQ(appli.DonneFenModule(FenModule::kDictionnaires), nullptr);
    EXPECT_EQ(appli.DonneNbCorrecteurs(), 0);
    EXPECT_EQ(appli.DonneNbFenModules(), 0);
    EXPECT_EQ(appli.DonneNbTexteurs(), 0);
    EXPECT_EQ(nbFenetres, 0);
    EXPECT_EQ(alertes.mesAlertes.size(), 1u) << "the error is shown once";
    // The first profile preparation answers the failure, later ones true.
    EXPECT_FALSE(appli.PrepareProfil());
    EXPECT_TRUE(appli.PrepareProfil());
    EXPECT_FALSE(appli.PrepareAjoutDico());
    appli.Termine();
}

TEST_F(AppliSansLexique, ASettingsObjectThatCannotBeMadeStopsTheApplication)
{
    // The return type must be spelled out: a body that only throws would make the lambda return
    // void, which does not fit the factory.
    fabriques.prefs = []() -> PrefsMacCocoa* { throw std::bad_alloc(); };
    std::vector<std::string> journal;
    fabriques.libereDonneesMoteur = [&] { journal.push_back("donnees"); };
    AppliElvorin appli(fabriques);
    EXPECT_EQ(appli.DonnePrefs(), nullptr);
    EXPECT_EQ(Prefs::DonneInstance(), nullptr);
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    EXPECT_EQ(alertes.mesAlertes[0].niveau, 2);
    EXPECT_EQ(alertes.mesAlertes[0].noMessage, 26);
    EXPECT_EQ(Utf8(alertes.mesAlertes[0].message), "La mémoire est insuffisante pour exécuter Elvorin.");
    // Exactly one entry: the engine data were released once, while the application object still
    // exists.
    EXPECT_EQ(journal, std::vector<std::string>{"donnees"}) << "torn down first";
}

// The settings factory is still the working one from SetUp, so null settings here show that a
// failing helper leaves none behind.
TEST_F(AppliSansLexique, AHelperThatCannotBeMadeStopsTheApplication)
{
    fabriques.utilSystemEvents = []() -> ObjetAppli* { throw std::bad_alloc(); };
    AppliElvorin appli(fabriques);
    EXPECT_EQ(appli.DonnePrefs(), nullptr);
    EXPECT_EQ(Prefs::DonneInstance(), nullptr);
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    EXPECT_EQ(alertes.mesAlertes[0].noMessage, 26);
}

// The helper made before the launcher that cannot be made goes with it.
class AideEssai : public ObjetAppli {
public:
    // The counter belongs to the test, so it can still be read once the helper is deleted.
    explicit AideEssai(int& detruites) : mesDetruites(detruites) {}
    ~AideEssai() override { ++mesDetruites; }

private:
    int& mesDetruites;
};

TEST_F(AppliSansLexique, ALauncherThatCannotBeMadeTakesTheHelperMadeBeforeIt)
{
    int detruites = 0;
    fabriques.utilSystemEvents = [&detruites]() -> ObjetAppli* { return new AideEssai(detruites); };
    fabriques.lanceurMenuServices = []() -> ObjetAppli* { throw std::bad_alloc(); };
    {
        AppliElvorin appli(fabriques);
        EXPECT_EQ(appli.DonnePrefs(), nullptr);
        // Already 1 while appli is alive: the helper goes when the launcher fails, not when the
        // application is destroyed.
        EXPECT_EQ(detruites, 1);
        ASSERT_EQ(alertes.mesAlertes.size(), 1u);
        EXPECT_EQ(alertes.mesAlertes[0].noMessage, 26);
    }
    // Read after the destructor of appli has run; a second deletion would make it 2.
    EXPECT_EQ(detruites, 1) << "deleted once";
}

}  // namespace
