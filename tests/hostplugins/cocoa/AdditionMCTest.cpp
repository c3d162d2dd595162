// The addition's handlers in a host: the module loaded from the event's
// file URL only under the local policy (installed folders, owner, no write
// by group or others), the log lines, and a host where the module was
// never loaded answering commands with 0 and services questions with -1.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "hostplugins/cocoa/AdditionMC.h"
#include "hostplugins/cocoa/ModuleCMPlugin.h"
#include "platform/appleevents/CodesAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/foundation/Paquet.h"

namespace {

namespace fs = std::filesystem;
using plat::CodeQuatreCar;
using plat::DescripteurAE;

DescripteurAE Evenement(const char* id)
{
    return DescripteurAE::Evenement(CodeQuatreCar("TePa"), CodeQuatreCar(id), {});
}

DescripteurAE Charge(const std::string& url)
{
    DescripteurAE e = Evenement("Load");
    e.MetsParametre(plat::keyDirectObject, DescripteurAE(CodeQuatreCar("furl"), url.data(), url.size()));
    return e;
}

// The application's installed folder with the host's bundle and a module
// bundle in it.
struct Installation : ::testing::Test {
    fs::path racine = fs::temp_directory_path() / ("elvorin-addition-" + std::to_string(::getpid()));
    fs::path hote = racine / "Hote.app";
    fs::path module = racine / "Module.plugin";
    void SetUp() override
    {
        fs::create_directories(hote / "Contents");
        fs::create_directories(module / "Contents" / "MacOS");
        std::ofstream(module / "Contents" / "Info.plist") << "<plist/>";
        for (const fs::path& p :
             {racine, hote, hote / "Contents", module, module / "Contents", module / "Contents" / "MacOS"})
            ::chmod(p.c_str(), 0755);
        ::chmod((module / "Contents" / "Info.plist").c_str(), 0644);
        plat::Paquet::MetsDossierPrincipal(hote.string());
        AdditionMC::MetsDossiersInstalles({racine.string()});
    }
    void TearDown() override
    {
        plat::Paquet::MetsDossierPrincipal("");
        AdditionMC::MetsDossiersInstalles({});
        std::error_code e;
        fs::remove_all(racine, e);
    }
    static plat::OSErr Injecte(const DescripteurAE& e, std::string& journal)
    {
        DescripteurAE r;
        ::testing::internal::CaptureStderr();
        const plat::OSErr err = AdditionMC::DInjecteModule(e, r);
        journal = ::testing::internal::GetCapturedStderr();
        return err;
    }
};

TEST_F(Installation, UnModuleModifiableParDAutresNEstPasCharge)
{
    ::chmod((module / "Contents" / "Info.plist").c_str(), 0666);
    std::string journal;
    EXPECT_EQ(Injecte(Charge("file://" + module.string()), journal), -2);
    EXPECT_EQ(journal, "Elvorin - Assistant MC: [module MC] VerifieDroits (" +
                           (module / "Contents" / "Info.plist").string() + ") -> -1\n");
    EXPECT_FALSE(ModuleCMPlugin::CrochetInstalle());
    // A bundle outside the installed folders, or missing.
    EXPECT_EQ(Injecte(Charge("file:///tmp"), journal), -2);
    EXPECT_EQ(journal, "Elvorin - Assistant MC: [module MC] DossierInstalle -> -1\n");
    EXPECT_EQ(Injecte(Charge("file://" + (racine / "Absent.plugin").string()), journal), -2);
    EXPECT_NE(journal.find("[module MC] CheminCanonique -> "), std::string::npos);
    // The host's own bundle writable by its group.
    ::chmod((module / "Contents" / "Info.plist").c_str(), 0644);
    ::chmod(hote.c_str(), 0775);
    EXPECT_EQ(Injecte(Charge("file://" + module.string()), journal), -2);
    EXPECT_EQ(journal, "Elvorin - Assistant MC: [module OSAX] VerifieDroits (" + hote.string() + ") -> -1\n");
    EXPECT_FALSE(ModuleCMPlugin::CrochetInstalle());
}

TEST_F(Installation, SansURLRienAInjecter)
{
    std::string journal;
    EXPECT_EQ(Injecte(Evenement("Load"), journal), -1);
    EXPECT_EQ(journal, "Elvorin - Assistant MC: rien à injecter\n");
    DescripteurAE texte = Evenement("Load");
    texte.MetsParametre(plat::keyDirectObject, DescripteurAE::Texte(plat::typeUTF8Text, "file://" + module.string()));
    EXPECT_EQ(Injecte(texte, journal), -1);
    EXPECT_EQ(Injecte(Charge("http://exemple.org/Module.plugin"), journal), -1);
    EXPECT_EQ(Injecte(Charge("file://relatif"), journal), -1);
    EXPECT_EQ(Injecte(Charge("file:///a%00b"), journal), -1);
    EXPECT_FALSE(ModuleCMPlugin::CrochetInstalle());
}

TEST_F(Installation, SansModuleLesCommandesNeFontRien)
{
    DescripteurAE commande = Evenement("Ctxt");
    const std::uint8_t o[4] = {0, 0, 0, 3};
    commande.MetsParametre(plat::keyDirectObject, DescripteurAE(CodeQuatreCar("magn"), o, 4));
    DescripteurAE r;
    EXPECT_EQ(AdditionMC::DCommandePourMC(commande, r), 0);
    DescripteurAE services;
    EXPECT_EQ(AdditionMC::DInfoServicesSysteme(Evenement("SSrv"), services), -1);
    EXPECT_EQ(services, DescripteurAE());
}

// Loading installs the module's hook for the whole process: it runs in a
// child so that the other tests keep a host without the module.
TEST_F(Installation, ChargementPuisCommandesEtServices)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::string journal;
            bool ok = Injecte(Charge("file://" + module.string()), journal) == 0;
            ok = ok && journal == "Elvorin - Assistant MC: Menu contextuel installé dans " + hote.string() + "\n";
            ok = ok && ModuleCMPlugin::CrochetInstalle();
            // Loaded once: a second event changes nothing.
            ok = ok && Injecte(Charge("file://" + module.string()), journal) == 0;
            DescripteurAE services = DescripteurAE::Enregistrement();
            ok = ok && AdditionMC::DInfoServicesSysteme(Evenement("SSrv"), services) == 0;
            const DescripteurAE* vers = services.Parametre(CodeQuatreCar("Vers"));
            ok = ok && vers != nullptr && *vers == DescripteurAE::Entier32(316);
            ok = ok && services.Parametre(CodeQuatreCar("titr")) != nullptr;
            ok = ok && services.Parametre(CodeQuatreCar("Ouvr")) == nullptr;
            // A command of the wrong type runs nothing.
            DescripteurAE commande = Evenement("Ctxt");
            commande.MetsParametre(plat::keyDirectObject, DescripteurAE::Texte(plat::typeUTF8Text, "abcd"));
            DescripteurAE r;
            ok = ok && AdditionMC::DCommandePourMC(commande, r) == plat::errAECoercionFail;
            commande.RetireParametre(plat::keyDirectObject);
            ok = ok && AdditionMC::DCommandePourMC(commande, r) == plat::errAECoercionFail;
            std::fprintf(stderr, ok ? "chargement-ok\n" : "chargement-faux\n");
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "chargement-ok");
}

TEST(AdditionMC, LesGestionnairesRepondentAuxDeuxIdentifiants)
{
    AdditionMC::InstalleGestionnaires();
    for (const char* id : {"Ctxt", "Ctxx"}) {
        const DescripteurAE r = plat::TableGestionnairesAE::Distribue(Evenement(id));
        EXPECT_EQ(r.Parametre(plat::keyErrorNumber), nullptr) << id;
    }
    for (const char* id : {"SSrv", "SSrx", "Load", "Lodx"}) {
        testing::internal::CaptureStderr();
        const DescripteurAE r = plat::TableGestionnairesAE::Distribue(Evenement(id));
        testing::internal::GetCapturedStderr();
        ASSERT_NE(r.Parametre(plat::keyErrorNumber), nullptr) << id;
        EXPECT_NE(*r.Parametre(plat::keyErrorNumber), DescripteurAE::Entier16(0)) << id;
    }
    const DescripteurAE g = plat::TableGestionnairesAE::Distribue(
        DescripteurAE::Evenement(CodeQuatreCar("ascr"), CodeQuatreCar("gdut"), {}));
    EXPECT_EQ(g.Parametre(plat::keyErrorNumber), nullptr);
}

TEST(AdditionMC, CheminsDesURLDeFichier)
{
    struct Cas {
        const char* url;
        const char* chemin;
    };
    const Cas cas[] = {
        {"file:///opt/Elvorin/Module.plugin", "/opt/Elvorin/Module.plugin"},
        {"file:///opt/Mon%20Module.plugin/", "/opt/Mon Module.plugin/"},
        {"file://localhost/opt/m", "/opt/m"},
        {"file:///a%2", ""},
        {"file:///a%zz", ""},
        {"file://", ""},
        {"/opt/m", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(AdditionMC::CheminDeURL(c.url), c.chemin) << c.url;
}

}  // namespace
