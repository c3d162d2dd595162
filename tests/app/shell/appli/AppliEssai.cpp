/*
 * Builds and takes down the surroundings in which the application object runs under test. The
 * engine is started once per suite on data folders under /tmp, then each test gets its own
 * settings folder and a set of makers that hand out recording doubles. The application made by
 * Cree calls those makers, and what they make writes into the journal or into shared states that
 * the test reads afterwards. The end of a test closes the windows before it terminates and deletes
 * the application.
 */
#include "tests/app/shell/appli/AppliEssai.h"

#include <unistd.h>

#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "app/shell/DemarrageMoteur.h"
#include "engine/words/ArretAnalyse.h"
#include "tests/app/corrector/TravailleursEssai.h"

namespace appli_essai {

namespace {

// The workers and the display worker go with the program's tests.
class FinProgramme : public ::testing::Environment {
public:
    void TearDown() override
    {
        DetruitTravailleurs();
        TravailleurAfficheur::Detruis();
    }
};
// googletest takes ownership of the environment. Registering it from a namespace-scope initialiser
// puts it in place before main runs the tests.
const ::testing::Environment* const gFin = ::testing::AddGlobalTestEnvironment(new FinProgramme);

}  // namespace

void AppliTest::SetUpTestSuite()
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    // The profile's folder and the user's folders of the tests.
    static std::string racine;
    // The function runs again for each suite derived from this fixture, while the static string
    // keeps the first folder, so the XDG variables do not move between suites.
    if (racine.empty()) {
        char modele[] = "/tmp/elvorin-appli-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        racine = modele;
        setenv("XDG_DATA_HOME", racine.c_str(), 1);
        setenv("XDG_CONFIG_HOME", racine.c_str(), 1);
    }
    ASSERT_TRUE(DemarreMoteur(travailleurs_essai::DonneesCompilees()));
    DDialogue::InstalleTableAlertes();
}

void AppliTest::SetUp()
{
    char modele[] = "/tmp/elvorin-appli-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    dossier = modele;
    alertes = std::make_unique<AlertesEnregistrees>();
    fabriques.prefs = [this] { return new PrefsEssai(journal, dossier); };
    fabriques.profil = [this] { return new ProfilEssai(journal); };
    fabriques.correcteur = [this] {
        auto* c = new CorrecteurEssai;
        mesCorrecteurs.push_back(c);
        return c;
    };
    fabriques.fenCorrecteur = [this](CtrlCorrecteur& ctrl) {
        auto etat = std::make_shared<fen_essai::EtatFenetre>();
        auto module = std::make_shared<EtatModule>();
        auto* fen = new FenCorrecteurEssai(etat, module, ctrl);
        ctrl.MetsFenetre(fen);
        // The test shares both states with the window, so they stay readable after the controller
        // has deleted it.
        mesEtatsCorrecteurs.push_back(etat);
        mesModulesCorrecteurs.push_back(module);
        return static_cast<FenModule*>(fen);
    };
    fabriques.fenDictionnaires = [this] { return new FenDictionnairesEssai(dictionnaires); };
    fabriques.fenGuides = [this] { return new FenGuidesEssai(guides); };
    fabriques.ajoutDico = [this] { return new ObjetEssai(journal, "ajoutDico"); };
    fabriques.fenAjoutDico = [this] { return new ObjetEssai(journal, "fenAjoutDico"); };
    fabriques.pontPanorel = [this](int valeur) {
        journal.push_back("pont " + std::to_string(valeur));
        return new ObjetEssai(journal, "pontPanorel");
    };
    fabriques.utilSystemEvents = [this] { return new ObjetEssai(journal, "utilSystemEvents"); };
    fabriques.hoteScripts = [this] { return new ObjetEssai(journal, "hoteScripts"); };
    fabriques.libereDonneesMoteur = [this] { journal.push_back("donneesMoteur"); };
    fabriques.ouvreNouveauDocument = [this] { ++nbNouveauxDocuments; };
}

void AppliTest::Cree()
{
    appli = std::make_unique<AppliElvorin>(fabriques);
}

void AppliTest::TearDown()
{
    // Null when the test called no Cree, as in a fixture whose delegate holds the application
    // itself.
    if (appli != nullptr) {
        appli->FermeTout(nullptr);
        appli->Termine();
        appli.reset();
    }
    // The stop flag is global: left set, it would carry over into the next test's analysis.
    gArretAnalyse.store(false);
    alertes.reset();
    std::filesystem::remove_all(dossier);
}

}  // namespace appli_essai
