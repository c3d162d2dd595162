// The hosts' tool requests: each kind's parameters, and the request this
// process receives as the running application of the tests.

#include "hostplugins/connexion/ConnexionHote.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "tests/hostplugins/connexion/ApplicationEnCours.h"

namespace rce = RoutinesConnexionElvorin;
using plat::CodeQuatreCar;

namespace {

namespace fs = std::filesystem;

// Tool requests are sent and received inside one process: the fixture passes this process off as
// the running application, keeps a copy of the events that reach it, and counts alerts through a
// substitute service. The tests call LanceOutil, then read the four-character codes back from the
// kept events. The last test swaps the process look-up, bundle look-up and launch functions for
// ones that throw. Those functions, the event handler and the alert service are shared by the
// whole process, so SetUp installs them and TearDown puts them back.
class Alertes : public ServiceAlertes {
public:
    UniChaine MessageStocke(int) override { return {}; }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte&) override
    {
        ++vues;
        return TypesDialogue::kBoutonOK;
    }
    int vues = 0;
};

// An application bundle of the current edition whose running process is
// this one, and the requests it receives.
class ConnexionHoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the six X's, so the template has to be a writable
        // array and not a pointer to a literal.
        char modele[] = "/tmp/elvorin-connexion-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        monDossier = modele;
        // The lambda reads `lance` through `this` when it is called, so a test can still stop the
        // application after SetUp.
        essai_connexion::InstalleApplicationEnCours(monDossier, monProcessus, [this] { return lance; });
        plat::TableGestionnairesAE::Installe(rce::kClasseRequete, rce::kIdRequeteOutil,
                                             [this](const AEDesc& e, AEDesc&) {
                                                 // The event arrives by reference, so a copy is kept
                                                 // for the test to read after the handler has
                                                 // returned.
                                                 requetes.push_back(e);
                                                 return plat::noErr;
                                             });
        precedent = InstalleServiceAlertes(&alertes);
    }
    void TearDown() override
    {
        // The members are destroyed after TearDown; without this the process would keep a pointer
        // to a dead `alertes`.
        InstalleServiceAlertes(precedent);
        plat::TableGestionnairesAE::Retire(rce::kClasseRequete, rce::kIdRequeteOutil);
        // A default value drops the functions installed by SetUp or a test, whose captures point
        // into the fixture or into the test's locals.
        rce::Acces() = rce::AccesApplicationElvorin();
        std::error_code ec;
        fs::remove_all(monDossier, ec);
    }
    // Gives the type code held by parameter `cle` of request `i`, or 0 when the request lacks it,
    // so an absent parameter fails a comparison instead of dereferencing null. An index past the
    // end throws from at().
    plat::OSType Code(std::size_t i, const char* cle) const
    {
        const AEDesc* p = requetes.at(i).Parametre(CodeQuatreCar(cle));
        return p == nullptr ? 0 : UtilAE::LisTypeDesc(*p);
    }

    fs::path monDossier;
    plat::DescriptionProcessus monProcessus;
    bool lance = true;
    std::vector<AEDesc> requetes;
    Alertes alertes;
    ServiceAlertes* precedent = nullptr;
};

}  // namespace

TEST(ConnexionHote, EveryKindWaitsTheConnectorsTimeAndOnlyTheMailAndTextHostsKnowTheMailCorrector)
{
    const struct {
        // The row with 7 expects the same values as eHoteOutils: 400 ticks and no mail corrector.
        int sorte;
        bool correcteurCourriel;
    } cas[] = {{ConnexionHote::eHoteOutils, false}, {ConnexionHote::eHoteCourrielEtTexteur, true}, {7, false}};
    for (const auto& k : cas) {
        const auto p = ConnexionHote::Parametres(k.sorte);
        EXPECT_EQ(p.delaiTicks, 400) << k.sorte;
        EXPECT_EQ(p.connaitCorrecteurCourriel, k.correcteurCourriel) << k.sorte;
    }
}

TEST_F(ConnexionHoteTest, TheMailCorrectorGoesAsItsOwnCodesFromTheMailAndTextHostsOnly)
{
    EXPECT_EQ(ConnexionHote::LanceOutil(ConnexionHote::eHoteCourrielEtTexteur, "Courriel", 1,
                                        "CorrecteurAutomatiqueCourriel", "ElvorinThunderbird"),
              0);
    EXPECT_EQ(ConnexionHote::LanceOutil(ConnexionHote::eHoteOutils, "Page", 1, "CorrecteurAutomatiqueCourriel", ""), 0);
    EXPECT_EQ(ConnexionHote::LanceOutil(ConnexionHote::eHoteOutils, "Page", 1, "Locutions", ""), 0);
    // LanceOutil also answers 0 when nothing is sent, so the number of events is what proves the
    // three sends. It is asserted because Code() indexes them.
    ASSERT_EQ(requetes.size(), 3u);
    EXPECT_EQ(Code(0, "----"), CodeQuatreCar("OCor"));
    EXPECT_EQ(Code(0, "Ouvr"), CodeQuatreCar("TAut"));
    // An unknown name for a plug-in: the corrector.
    EXPECT_EQ(Code(1, "----"), CodeQuatreCar("OCor"));
    // An absent parameter reads as 0 and satisfies this too.
    EXPECT_NE(Code(1, "Ouvr"), CodeQuatreCar("TAut"));
    EXPECT_EQ(Code(2, "----"), CodeQuatreCar("ODic"));
    EXPECT_EQ(Code(2, "Ouvr"), CodeQuatreCar("TLoc"));
    EXPECT_EQ(alertes.vues, 0);
}

TEST_F(ConnexionHoteTest, WithTheApplicationNeitherRunningNorInstalledNothingIsSentNorShown)
{
    // Cleared after SetUp has installed everything, so the handler is still in place and an empty
    // `requetes` means that no event was sent.
    lance = false;
    EXPECT_EQ(ConnexionHote::LanceOutil(ConnexionHote::eHoteCourrielEtTexteur, "Courriel", 1, "Correcteur", "T"), 0);
    EXPECT_TRUE(requetes.empty());
    EXPECT_EQ(alertes.vues, 0);
}

TEST_F(ConnexionHoteTest, AWalkLookUpOrLaunchThatThrowsIsCaughtLoggedAndAnswersTheFailureValue)
{
    // The what() text ends the expected log line; the thrown int has no text, hence "exception
    // inconnue" in the second row.
    struct Panne : std::exception {
        const char* what() const noexcept override { return "table des processus illisible"; }
    };
    // Where it throws: the process walk (a standard exception, or any
    // other), or with the application not running its bundle's look-up or
    // its launch.
    enum Ou { Marche, MarcheAutre, Paquet, Lancement };
    const struct {
        Ou ou;
        const char* journal;
    } cas[] = {{Marche, "LanceElvorin interrompu : table des processus illisible"},
               {MarcheAutre, "LanceElvorin interrompu : exception inconnue"},
               {Paquet, "LanceElvorin interrompu : table des processus illisible"},
               {Lancement, "LanceElvorin interrompu : table des processus illisible"}};
    const std::string paquet = (monDossier / "Elvorin.app").string();
    for (const auto& k : cas) {
        int lancements = 0;
        // These replace the functions SetUp installed. They capture this turn's locals by
        // reference, so they may not be called after the turn ends; the next turn or TearDown
        // overwrites them.
        auto& a = rce::Acces();
        a.trouveProcessus = [&k](const std::function<bool(const plat::DescriptionProcessus&)>&,
                                 plat::ProcessSerialNumber&) -> bool {
            if (k.ou == Marche) throw Panne();
            if (k.ou == MarcheAutre) throw 42;
            // "Not found" is what leads on to the bundle look-up and the launch, so the last two
            // cases depend on it.
            return false;
        };
        a.trouvePaquet = [&k, &paquet](plat::OSType, std::string& p) -> plat::OSStatus {
            if (k.ou == Paquet) throw Panne();
            p = paquet;
            return 0;
        };
        a.lanceEnArrierePlan = [&k, &lancements](const std::string&) -> plat::OSStatus {
            // Counted before the throw, so the Lancement case gives 1; the other three stop
            // earlier and give 0.
            ++lancements;
            if (k.ou == Lancement) throw Panne();
            return 0;
        };
        // googletest allows one stderr capture at a time, so each is collected before the next
        // begins.
        testing::internal::CaptureStderr();
        // Starts at -1 so that the 0 checked below has to come from the call.
        int reponse = -1;
        EXPECT_NO_THROW(reponse = ConnexionHote::LanceOutil(ConnexionHote::eHoteCourrielEtTexteur, "Courriel", 1,
                                                            "Correcteur", "ElvorinThunderbird"))
            << k.ou;
        const std::string journal = testing::internal::GetCapturedStderr();
        EXPECT_EQ(reponse, 0) << k.ou;
        EXPECT_NE(journal.find(k.journal), std::string::npos) << k.ou << ": " << journal;
        // Read before the second request, which goes through the same functions and would raise
        // the count again.
        EXPECT_EQ(lancements, k.ou == Lancement ? 1 : 0) << k.ou;
        EXPECT_TRUE(requetes.empty()) << k.ou;
        // The same for the agent's request by index.
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(reponse = rce::LanceOutilParIndex("Courriel", 1, 3, {0, 1}, "mot"));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("interrompu"), std::string::npos) << k.ou;
        EXPECT_EQ(reponse, 0) << k.ou;
        EXPECT_TRUE(requetes.empty()) << k.ou;
    }
    EXPECT_EQ(alertes.vues, 0);
}
