// The tools' table and the application's identification as the agent uses
// them: every tool name to its index and its row, the compatible version's
// anchored prefix, the process's conditions (its bundle's identifier,
// program and version).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "connectors/core/RoutinesConnexionElvorin.h"
#include "tests/connectors/core/OutilsAttendus.h"

namespace {

namespace rc = RoutinesConnexionElvorin;
using plat::CodeQuatreCar;

TEST(RoutinesConnexionElvorin, EveryToolNameGivesItsIndexAndRow)
{
    // Each name is followed to its index and from there to its row, so a name list and a row table
    // that no longer agree in order are caught here.
    for (const outils_attendus::LigneOutil& l : outils_attendus::kOutils) {
        EXPECT_EQ(rc::ConvertisOutilAIndexCommande(l.nom), l.index) << l.nom;
        EXPECT_EQ(rc::gMenuInfoCommandes[l.index].objet, CodeQuatreCar(l.objet)) << l.nom;
        EXPECT_EQ(rc::gMenuInfoCommandes[l.index].ouvrage, CodeQuatreCar(l.ouvrage)) << l.nom;
    }
}

TEST(RoutinesConnexionElvorin, AnyOtherNameIsTheCorrector)
{
    // The names are compared whole and with their case: a small initial or a trailing space is
    // enough to miss. The answer is then 0, the corrector's own index, so a caller cannot tell an
    // unknown name from the corrector.
    for (const char* nom : {"", "definitions", "Definitions ", "CorrecteurAutomatiqueCourriel", "Dico", "Favori"})
        EXPECT_EQ(rc::ConvertisOutilAIndexCommande(nom), 0) << nom;
    EXPECT_EQ(rc::ConvertisOutilAIndexCommande(nullptr), 0);
}

// Each test writes its bundles in a temporary folder of its own, removed with all its contents
// afterwards.
class PaquetsEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-routines-XXXXXX";
        // When this fails, SetUp stops and GoogleTest does not run the test's body, so no bundle
        // is written under an empty path.
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }
    // A bundle whose information holds the keys given (a null value leaves
    // the key out), its program "elvorin".
    std::string Paquet(const std::string& nom, const char* identifiant, const char* version)
    {
        const std::string p = dossier + "/" + nom;
        // Creating the inner folder also creates Contents, where the information file is opened
        // next.
        std::filesystem::create_directories(p + "/Contents/MacOS");
        // The stream is closed when the function returns, so the caller receives the path of a
        // bundle whose file is completely written.
        std::ofstream f(p + "/Contents/Info.plist");
        f << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
        if (identifiant != nullptr) f << "<key>CFBundleIdentifier</key><string>" << identifiant << "</string>";
        if (version != nullptr) f << "<key>CFBundleVersion</key><string>" << version << "</string>";
        f << "<key>CFBundleExecutable</key><string>elvorin</string>";
        f << "<key>CFBundleSignature</key><string>TeQX</string></dict></plist>";
        return p;
    }
    std::string dossier;
};

TEST_F(PaquetsEssai, TheVersionMustBeginWithSevenAndAPoint)
{
    struct Cas {
        const char* version;
        bool compatible;
    };
    // "7." is the shortest version accepted. "17.0" and " 7.3" do contain "7." but not at the
    // start, "7" lacks the point, and "70.1" has a 0 where the point should be.
    for (const Cas& c : {Cas{"7.3", true}, Cas{"7.", true}, Cas{"7.0.12", true}, Cas{"6.2", false}, Cas{"7", false},
                         Cas{"17.0", false}, Cas{" 7.3", false}, Cas{"70.1", false}}) {
        // The version is part of the folder's name, so each case has its own bundle, such as
        // V7.3.app.
        const std::string p = Paquet(std::string("V") + c.version + ".app", rc::kIdentifiantElvorin, c.version);
        EXPECT_EQ(rc::EstVersionElvorinCompatible(p), c.compatible) << c.version;
    }
    // A bundle without a version, a bundle that does not exist and an empty path all count as
    // incompatible.
    EXPECT_FALSE(rc::EstVersionElvorinCompatible(Paquet("SansVersion.app", rc::kIdentifiantElvorin, nullptr)));
    EXPECT_FALSE(rc::EstVersionElvorinCompatible(dossier + "/Absent.app"));
    EXPECT_FALSE(rc::EstVersionElvorinCompatible(""));
}

// A process running the program of a bundle.
plat::DescriptionProcessus Processus(const std::string& paquet)
{
    plat::DescriptionProcessus d;
    d.pid = 10;
    // The path is the description's only link to the bundle. Paquet writes no program there, so
    // identification has to work from the path and the bundle's information.
    d.cheminExecutable = paquet + "/Contents/MacOS/elvorin";
    return d;
}

TEST_F(PaquetsEssai, AProcessIsTheApplicationByItsIdentifierBundleAndVersion)
{
    // The folder's name plays no part: the bundle is recognised by what its information file
    // holds.
    const std::string bon = Paquet("Vantor.app", rc::kIdentifiantElvorin, "7.3");
    const std::string ancien = Paquet("Ancien.app", rc::kIdentifiantElvorin, "6.2");
    EXPECT_TRUE(rc::EstProcessusElvorin(Processus(bon)));
    EXPECT_FALSE(rc::EstProcessusElvorin(Processus(ancien)));
    // The version is right here, so the identifier alone makes the answer false.
    EXPECT_FALSE(rc::EstProcessusElvorin(Processus(Paquet("Casse.app", "org.elvorin.vantor", "7.3"))));
    // A bundle without identifier, a program in no bundle, nothing known.
    EXPECT_FALSE(rc::EstProcessusElvorin(Processus(Paquet("SansIdentifiant.app", nullptr, "7.3"))));
    plat::DescriptionProcessus horsPaquet;
    horsPaquet.cheminExecutable = dossier + "/elvorin";
    EXPECT_FALSE(rc::EstProcessusElvorin(horsPaquet));
    EXPECT_FALSE(rc::EstProcessusElvorin(plat::DescriptionProcessus()));
}

TEST(RoutinesConnexionElvorin, ThisProcessIsNotTheApplication)
{
    plat::DescriptionProcessus d;
    // ASSERT stops the test if the process cannot be described; an empty description would also
    // give false and the check below would prove nothing.
    ASSERT_TRUE(plat::DecrisProcessus(getpid(), d, false));
    EXPECT_FALSE(rc::EstProcessusElvorin(d));
}

}  // namespace
