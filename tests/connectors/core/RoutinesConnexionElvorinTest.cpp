// A connector's request to open a tool of the application: the tool table,
// the edition and process checks on bundles of the test, the look-up or
// launch through the installed access, the Trash notice, and the request
// as this process receives it.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/RoutinesConnexionElvorin.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/CodesAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "tests/connectors/core/OutilsAttendus.h"

namespace rce = RoutinesConnexionElvorin;
using plat::CodeQuatreCar;
using plat::DescriptionProcessus;
using plat::ProcessSerialNumber;

namespace {

namespace fs = std::filesystem;

// A bundle folder of the tests with its information file.
std::string Paquet(const std::string& nom, const std::string& version,
                   const std::string& identifiant = rce::kIdentifiantElvorin, const std::string& programme = "elvorin")
{
    // The bundles' folder, removed when the program ends.
    static const struct Dossier {
        fs::path chemin;
        Dossier()
        {
            char modele[] = "/tmp/elvorin-routines-XXXXXX";
            if (mkdtemp(modele) == nullptr) throw std::runtime_error("mkdtemp");
            chemin = modele;
        }
        ~Dossier()
        {
            std::error_code ec;
            fs::remove_all(chemin, ec);
        }
    } racine;
    const fs::path paquet = racine.chemin / nom;
    fs::create_directories(paquet / "Contents" / "MacOS");
    std::ofstream(paquet / "Contents" / "Info.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        << "<key>CFBundleIdentifier</key><string>" << identifiant << "</string>"
        << "<key>CFBundleSignature</key><string>TeQX</string>"
        << "<key>CFBundleExecutable</key><string>" << programme << "</string>"
        << (version.empty() ? "" : "<key>CFBundleVersion</key><string>" + version + "</string>") << "</dict></plist>\n";
    return paquet.string();
}

DescriptionProcessus Processus(const std::string& paquet, pid_t pid, const std::string& programme = "elvorin")
{
    DescriptionProcessus d;
    d.pid = pid;
    d.cheminExecutable = paquet + "/Contents/MacOS/" + programme;
    return d;
}

class Alertes : public ServiceAlertes {
public:
    UniChaine MessageStocke(int) override { return {}; }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        vues.push_back(d);
        return TypesDialogue::kBoutonOK;
    }
    std::vector<DemandeAlerte> vues;
};

std::string Texte(const UniChaine& u)
{
    const char* c = u.PreteCString(UniChaine::kCodageUTF8);
    return c == nullptr ? std::string() : c;
}

// The processes the walk sees, the bundles the access finds and launches,
// the requests this process receives.
class RoutinesConnexion : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& a = rce::Acces();
        a.trouveProcessus = [this](const std::function<bool(const DescriptionProcessus&)>& test,
                                   ProcessSerialNumber& psn) {
            ++parcours;
            for (const auto& d : processus)
                if (test(d)) {
                    psn = {0, static_cast<std::uint32_t>(d.pid)};
                    return true;
                }
            return false;
        };
        a.trouvePaquet = [this](plat::OSType signature, std::string& paquet) {
            EXPECT_EQ(signature, rce::kSignatureElvorin);
            paquet = paquetInstalle;
            return statutInstalle;
        };
        a.lanceEnArrierePlan = [this](const std::string& paquet) {
            lances.push_back(paquet);
            // The program started: its process is seen from now on, this
            // one standing for it.
            processus.push_back(Processus(paquet, getpid()));
            return rce::OSStatus{0};
        };
        plat::TableGestionnairesAE::Installe(rce::kClasseRequete, rce::kIdRequeteOutil,
                                             [this](const AEDesc& e, AEDesc&) {
                                                 requetes.push_back(e);
                                                 return plat::noErr;
                                             });
        precedent = InstalleServiceAlertes(&alertes);
    }
    void TearDown() override
    {
        InstalleServiceAlertes(precedent);
        plat::TableGestionnairesAE::Retire(rce::kClasseRequete, rce::kIdRequeteOutil);
        rce::Acces() = rce::AccesApplicationElvorin();
    }

    std::vector<DescriptionProcessus> processus;
    std::string paquetInstalle;
    rce::OSStatus statutInstalle = rce::kStatutApplicationIntrouvable;
    std::vector<std::string> lances;
    std::vector<AEDesc> requetes;
    int parcours = 0;
    Alertes alertes;
    ServiceAlertes* precedent = nullptr;
};

plat::OSType Enum(const AEDesc& e, const char* cle)
{
    const AEDesc* p = e.Parametre(CodeQuatreCar(cle));
    return p == nullptr ? 0 : UtilAE::LisTypeDesc(*p);
}

std::string Chaine(const AEDesc& e, const char* cle)
{
    const AEDesc* p = e.Parametre(CodeQuatreCar(cle));
    return p == nullptr ? "(absent)" : std::string(p->Donnees().begin(), p->Donnees().end());
}

}  // namespace

TEST(RoutinesConnexionElvorin, EveryToolNameGivesItsRow)
{
    const outils_attendus::LigneOutil cas[] = {
        // Unknown names, a near miss and none: the corrector.
        {"Inconnu", 0, "OCor", "null"},
        {"locutions", 0, "OCor", "null"},
        {nullptr, 0, "OCor", "null"},
    };
    for (const auto& l : outils_attendus::kOutils) {
        EXPECT_EQ(rce::ConvertisOutilAIndexCommande(l.nom), l.index) << l.nom;
        const auto commande = rce::DonneCommande(l.nom, {});
        EXPECT_EQ(commande.objet, CodeQuatreCar(l.objet)) << l.nom;
        EXPECT_EQ(commande.ouvrage, CodeQuatreCar(l.ouvrage)) << l.nom;
    }
    for (const auto& c : cas) {
        const std::string n = c.nom == nullptr ? "(null)" : c.nom;
        EXPECT_EQ(rce::ConvertisOutilAIndexCommande(c.nom), c.index) << n;
        const auto commande = rce::DonneCommande(c.nom, {});
        EXPECT_EQ(commande.objet, CodeQuatreCar(c.objet)) << n;
        EXPECT_EQ(commande.ouvrage, CodeQuatreCar(c.ouvrage)) << n;
    }
    // The mail corrector: its own codes for the connectors that know it,
    // the corrector for the others.
    rce::ParametresConnexion courriel;
    courriel.connaitCorrecteurCourriel = true;
    EXPECT_EQ(rce::DonneCommande("CorrecteurAutomatiqueCourriel", courriel).objet, CodeQuatreCar("OCor"));
    EXPECT_EQ(rce::DonneCommande("CorrecteurAutomatiqueCourriel", courriel).ouvrage, CodeQuatreCar("TAut"));
    EXPECT_EQ(rce::DonneCommande("CorrecteurAutomatiqueCourriel", {}).ouvrage, CodeQuatreCar("null"));
    EXPECT_EQ(rce::DonneCommande("Synonymes", courriel).ouvrage, CodeQuatreCar("TSyn"));
}

TEST(RoutinesConnexionElvorin, TheCurrentEditionIsAVersionBeginningWithSevenDot)
{
    EXPECT_TRUE(rce::EstVersionElvorinCompatible(Paquet("Elvorin-76.app", "7.6.0")));
    EXPECT_TRUE(rce::EstVersionElvorinCompatible(Paquet("Elvorin-7.app", "7.")));
    EXPECT_FALSE(rce::EstVersionElvorinCompatible(Paquet("Elvorin-69.app", "6.9")));
    EXPECT_FALSE(rce::EstVersionElvorinCompatible(Paquet("Elvorin-17.app", "17.0")));
    EXPECT_FALSE(rce::EstVersionElvorinCompatible(Paquet("Elvorin-7sans.app", "7")));
    EXPECT_FALSE(rce::EstVersionElvorinCompatible(Paquet("Elvorin-sans.app", "")));
    EXPECT_FALSE(rce::EstVersionElvorinCompatible("/nulle/part/Elvorin.app"));
    EXPECT_FALSE(rce::EstVersionElvorinCompatible(""));
}

TEST(RoutinesConnexionElvorin, TheWalkGivesTheTestOnlyTheProcessesRunningABundlesProgram)
{
    // A program copied into a bundle and started: the walk finds it; this
    // process, whose program lies in no bundle, is never shown to the test.
    const std::string paquet = Paquet("Dormeur.app", "7.6.0", "org.exemple.dormeur", "dormeur");
    const std::string programme = paquet + "/Contents/MacOS/dormeur";
    fs::copy_file("/bin/sleep", programme, fs::copy_options::overwrite_existing);
    fs::permissions(programme, fs::perms::owner_all);
    pid_t enfant = 0;
    char* argv[] = {const_cast<char*>(programme.c_str()), const_cast<char*>("30"), nullptr};
    ASSERT_EQ(posix_spawn(&enfant, programme.c_str(), nullptr, nullptr, argv, environ), 0);
    std::vector<pid_t> vus;
    ProcessSerialNumber psn{};
    const bool trouve = rce::AccesApplicationElvorin::TrouveProcessusDePaquet(
        [&](const DescriptionProcessus& d) {
            vus.push_back(d.pid);
            return d.pid == enfant && d.cheminExecutable == programme;
        },
        psn);
    kill(enfant, SIGKILL);
    waitpid(enfant, nullptr, 0);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(psn.lowLongOfPSN, static_cast<std::uint32_t>(enfant));
    EXPECT_EQ(std::find(vus.begin(), vus.end(), getpid()), vus.end());
    EXPECT_FALSE(rce::AccesApplicationElvorin::TrouveProcessusDePaquet(nullptr, psn));
}

TEST(RoutinesConnexionElvorin, AProcessCountsWhenItRunsTheBundlesProgramOfTheCurrentEdition)
{
    const std::string bon = Paquet("Elvorin.app", "7.6.0");
    EXPECT_TRUE(rce::EstProcessusElvorin(Processus(bon, 10)));
    // Another program of the same bundle, another identifier, another
    // edition, no bundle at all.
    EXPECT_FALSE(rce::EstProcessusElvorin(Processus(bon, 10, "autre")));
    EXPECT_FALSE(rce::EstProcessusElvorin(Processus(Paquet("Autre.app", "7.6.0", "org.exemple.autre"), 10)));
    EXPECT_FALSE(rce::EstProcessusElvorin(Processus(Paquet("Ancien.app", "6.9"), 10)));
    DescriptionProcessus nu;
    nu.cheminExecutable = "/usr/bin/elvorin";
    EXPECT_FALSE(rce::EstProcessusElvorin(nu));
    EXPECT_FALSE(rce::EstProcessusElvorin(DescriptionProcessus()));
}

TEST_F(RoutinesConnexion, ARunningOlderEditionIsPassedOverAndTheCurrentOneStarted)
{
    processus.push_back(Processus(Paquet("Ancien.app", "6.9"), 4242));
    paquetInstalle = Paquet("Elvorin.app", "7.6.0");
    statutInstalle = 0;
    EXPECT_EQ(rce::LanceOutil("Lettre à Paul", 400, "Synonymes", "ElvorinOpenOffice3"), 0);
    ASSERT_EQ(lances.size(), 1u);
    EXPECT_EQ(lances[0], paquetInstalle);
    ASSERT_EQ(requetes.size(), 1u);
    const AEDesc& e = requetes[0];
    EXPECT_EQ(Enum(e, "----"), CodeQuatreCar("ODic"));
    EXPECT_EQ(Enum(e, "Ouvr"), CodeQuatreCar("TSyn"));
    EXPECT_EQ(Chaine(e, "titr"), "Lettre à Paul");
    EXPECT_EQ(Chaine(e, "mot "), "");
    const AEDesc* vers = e.Parametre(CodeQuatreCar("Vers"));
    ASSERT_NE(vers, nullptr);
    EXPECT_EQ(UtilAE::LisEntierDesc(*vers), 400);
    EXPECT_EQ(Chaine(e, "txtr"), "ElvorinOpenOffice3");
    EXPECT_TRUE(alertes.vues.empty());

    // Running now: found, not started again; without a texteur the request
    // names this process.
    EXPECT_EQ(rce::LanceOutil("Lettre", 400, "Locutions", nullptr), 0);
    EXPECT_EQ(lances.size(), 1u);
    ASSERT_EQ(requetes.size(), 2u);
    EXPECT_EQ(Enum(requetes[1], "Ouvr"), CodeQuatreCar("TLoc"));
    const AEDesc* txtr = requetes[1].Parametre(CodeQuatreCar("txtr"));
    ASSERT_NE(txtr, nullptr);
    EXPECT_EQ(txtr->Type(), plat::typeProcessSerialNumber);
    EXPECT_EQ(UtilAE::LisPSNDesc(*txtr).lowLongOfPSN, static_cast<std::uint32_t>(getpid()));
}

TEST_F(RoutinesConnexion, WithTheApplicationMissingNothingIsSentNorShown)
{
    EXPECT_EQ(rce::LanceOutil("Titre", 400, "Correcteur", nullptr), 0);
    // Installed, but of another edition: neither started nor reported.
    paquetInstalle = Paquet("Ancien.app", "6.9");
    statutInstalle = 0;
    EXPECT_EQ(rce::LanceOutil("Titre", 400, "Correcteur", nullptr), 0);
    // Without any access installed.
    rce::Acces().trouvePaquet = nullptr;
    ProcessSerialNumber psn;
    rce::OSStatus statut = 0;
    EXPECT_FALSE(rce::LanceElvorin(psn, statut));
    EXPECT_EQ(statut, rce::kStatutApplicationIntrouvable);
    EXPECT_TRUE(lances.empty());
    EXPECT_TRUE(requetes.empty());
    EXPECT_TRUE(alertes.vues.empty());
}

TEST_F(RoutinesConnexion, TheApplicationInTheTrashShowsTheNoticeOnceAndSendsNothing)
{
    paquetInstalle = "/home/paul/.local/share/Trash/files/Elvorin.app";
    statutInstalle = rce::kStatutApplicationDansCorbeille;
    EXPECT_EQ(rce::LanceOutil("Titre", 400, "Correcteur", nullptr), 0);
    EXPECT_TRUE(requetes.empty());
    EXPECT_TRUE(lances.empty());
    ASSERT_EQ(alertes.vues.size(), 1u);
    EXPECT_EQ(alertes.vues[0].niveau, TypesDialogue::kNiveauInformation);
    EXPECT_EQ(alertes.vues[0].sorte, TypesDialogue::kSorteOK);
    EXPECT_EQ(Texte(alertes.vues[0].message),
              "Impossible d’ouvrir l’application “Elvorin” car elle se trouve dans la corbeille.");
    EXPECT_EQ(Texte(alertes.vues[0].explication), "Pour ouvrir cette application, retirez-la de la corbeille.");
}

TEST_F(RoutinesConnexion, ALaunchLeavingNoProcessSendsNothing)
{
    paquetInstalle = Paquet("Elvorin.app", "7.6.0");
    statutInstalle = 0;
    rce::Acces().lanceEnArrierePlan = [this](const std::string& p) {
        lances.push_back(p);
        return rce::OSStatus{0};
    };
    ProcessSerialNumber psn;
    rce::OSStatus statut = 0;
    EXPECT_FALSE(rce::LanceElvorin(psn, statut));
    EXPECT_EQ(statut, rce::kStatutAucunProcessus);
    EXPECT_EQ(lances.size(), 1u);
    // The walk before and after the launch.
    EXPECT_EQ(parcours, 2);
    EXPECT_TRUE(alertes.vues.empty());
}

TEST_F(RoutinesConnexion, TheTexteurNameAndTheTitleAreKeptWithinTheirSize)
{
    processus.push_back(Processus(Paquet("Elvorin.app", "7.6.0"), getpid()));
    // A texteur name over 255 bytes is refused, not cut into another name.
    const std::string long256(256, 'n');
    EXPECT_EQ(rce::LanceOutil("Titre", 400, "Correcteur", long256.c_str()), 0);
    EXPECT_TRUE(requetes.empty());
    const std::string long255(255, 'n');
    rce::LanceOutil("Titre", 400, "Correcteur", long255.c_str());
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(Chaine(requetes[0], "txtr"), long255);
    // A title of 254 bytes and a two-byte "é": cut before the "é".
    const std::string titre = std::string(254, 't') + "é";
    rce::LanceOutil(titre.c_str(), 400, "Correcteur", "T");
    ASSERT_EQ(requetes.size(), 2u);
    EXPECT_EQ(Chaine(requetes[1], "titr"), std::string(254, 't'));
    // A Mac Roman title of accented letters ("é" is 0x8E, a continuation
    // byte in UTF-8) is cut at 255 bytes, not walked back to nothing.
    const std::string macRoman(300, '\x8E');
    rce::LanceOutil(macRoman.c_str(), 400, "Correcteur", "T");
    ASSERT_EQ(requetes.size(), 3u);
    EXPECT_EQ(Chaine(requetes[2], "titr"), std::string(255, '\x8E'));
    // The mail corrector through the connectors' parameters.
    rce::ParametresConnexion p;
    p.connaitCorrecteurCourriel = true;
    rce::LanceOutil("Courriel", 400, "CorrecteurAutomatiqueCourriel", "T", p);
    ASSERT_EQ(requetes.size(), 4u);
    EXPECT_EQ(Enum(requetes[3], "----"), CodeQuatreCar("OCor"));
    EXPECT_EQ(Enum(requetes[3], "Ouvr"), CodeQuatreCar("TAut"));
}
