// Plug-in folders: their information dictionary, their factories by type,
// instances made through dlopen/dlsym, interfaces held and released, the
// shared object unloaded with the last reference; the services offered to
// plug-ins; the application's own plug-ins folder.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/foundation/Paquet.h"
#include "platform/plugins/DossierPlugIns.h"
#include "platform/plugins/Plugin.h"
#include "platform/plugins/ServicesPlugins.h"
#include "platform/plugins/UUIDPlugin.h"

namespace {

using plat::UUIDPlugin;

// Upper case matters here: Texte() gives its text in that form, and the tests compare it with
// these strings as they stand.
const char* const kType = "6CA60C57-BD83-11D9-96F2-000D935563B0";
const char* const kFabrique = "2B4E6A10-5C3D-4F8E-9A71-3D0C8E5B7F24";
const char* const kInterface = "79C25C3D-82DE-4831-ADF6-F59637B960ED";

// Dereferences what Lis returns without testing it, so t must be well-formed UUID text; malformed
// text goes to Lis directly, as in the refusals below.
UUIDPlugin U(const char* t)
{
    return *UUIDPlugin::Lis(t);
}

TEST(UUIDPlugin, ReadsTheTextFormInEitherCaseAndRefusesAnyOther)
{
    const auto u = UUIDPlugin::Lis("6ca60c57-bd83-11d9-96f2-000d935563b0");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Texte(), kType);
    // The bytes keep the order of the text: the first pair of digits, 6C, is octet 0 and the last,
    // B0, is octet 15. A layout with the first group byte-swapped would put 57 first.
    EXPECT_EQ(u->Octets().octets[0], 0x6C);
    EXPECT_EQ(u->Octets().octets[15], 0xB0);
    EXPECT_TRUE(*u == U(kType));
    EXPECT_FALSE(*u == U(kInterface));
    // In turn: empty, no hyphens, one digit short, one digit too many, a first hyphen one place
    // early with the total length still right, a final G that is no hexadecimal digit, and a plus
    // where a hyphen belongs.
    for (const char* t : {"", "6CA60C57BD8311D996F2000D935563B0", "6CA60C57-BD83-11D9-96F2-000D935563B",
                          "6CA60C57-BD83-11D9-96F2-000D935563B00", "6CA60C5-7BD83-11D9-96F2-000D935563B0",
                          "6CA60C57-BD83-11D9-96F2-000D935563BG", "6CA60C57+BD83-11D9-96F2-000D935563B0"})
        EXPECT_FALSE(UUIDPlugin::Lis(t)) << t;
}

// Gives each test a temporary folder of its own, in which Cree lays out plug-ins and Info writes
// their dictionaries.
class DossierPlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char modele[] = "/tmp/elvorin-plugin-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        monDossier = modele;
    }
    // remove_all deletes symbolic links without following them, so the built shared object behind
    // Code survives for the next test.
    void TearDown() override { std::filesystem::remove_all(monDossier); }
    // A plug-in folder over a built shared object, with the information
    // dictionary `info` (none when empty).
    std::string Cree(const std::string& nom, const std::string& objet, const std::string& info)
    {
        const std::string dossier = monDossier + "/" + nom;
        std::filesystem::create_directories(dossier + "/Contents/MacOS");
        // The link is named Code whatever the object is called, so a dictionary reaches it only
        // with "Code" as its executable. Creating it throws if it is already there: nom must be
        // new within a test.
        std::filesystem::create_symlink(objet, dossier + "/Contents/MacOS/Code");
        if (!info.empty()) std::ofstream(dossier + "/Contents/Info.plist") << info;
        return dossier;
    }
    // Declares two factories, kFabrique made by `fonction` and a fixed second one made by
    // FabriqueCourte, but ties to kType only those listed in fabriquesDuType. That argument is raw
    // <string> elements; empty, it leaves the type with no factory.
    static std::string Info(const std::string& executable, const std::string& fonction,
                            const std::string& fabriquesDuType)
    {
        return "<plist><dict><key>CFBundleExecutable</key><string>" + executable +
               "</string><key>CFPlugInFactories</key><dict><key>" + kFabrique + "</key><string>" + fonction +
               "</string><key>11111111-2222-3333-4444-555555555555</key><string>FabriqueCourte</string></dict>"
               "<key>CFPlugInTypes</key><dict><key>" +
               kType + "</key><array>" + fabriquesDuType + "</array></dict></dict></plist>";
    }
    std::string monDossier;
};

TEST_F(DossierPlugin, AFolderWithoutAReadableInformationOrAPlainSharedObjectIsNoPlugIn)
{
    EXPECT_EQ(plat::Plugin::Cree(Cree("Sans.plugin", ELVORIN_PLUGIN_COURT, "")), nullptr);
    EXPECT_EQ(plat::Plugin::Cree(Cree("Abime.plugin", ELVORIN_PLUGIN_COURT, "<plist><dict><key>")), nullptr);
    // The executable must be a bare file name: one that climbs out of its folder is refused, as is
    // the empty one below.
    EXPECT_EQ(plat::Plugin::Cree(Cree("Chemin.plugin", ELVORIN_PLUGIN_COURT, Info("../Code", "F", ""))), nullptr);
    EXPECT_EQ(plat::Plugin::Cree(Cree("Vide.plugin", ELVORIN_PLUGIN_COURT, Info("", "F", ""))), nullptr);
    EXPECT_EQ(plat::Plugin::Cree(monDossier + "/Absent.plugin"), nullptr);
    EXPECT_EQ(plat::Plugin::Cree(""), nullptr);
}

TEST_F(DossierPlugin, TheTypesFactoriesComeInTheirOrderAndOnlyTheirsMakeInstances)
{
    auto p = plat::Plugin::Cree(Cree(
        "Court.plugin", ELVORIN_PLUGIN_COURT,
        Info("Code", "FabriqueSansInterface",
             std::string("<string>11111111-2222-3333-4444-555555555555</string><string>pas-un-uuid</string><string>") +
                 kFabrique + "</string>")));
    ASSERT_NE(p, nullptr);
    const auto fabriques = p->FabriquesPourType(U(kType));
    // Three strings were listed; the malformed one is skipped without spoiling the others, which
    // leaves two.
    ASSERT_EQ(fabriques.size(), 2u);
    EXPECT_EQ(fabriques[0].Texte(), "11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(fabriques[1].Texte(), kFabrique);
    EXPECT_TRUE(p->FabriquesPourType(U(kInterface)).empty());
    EXPECT_FALSE(p->EstCharge()) << "loaded when an instance is first made";
    // A factory of another type makes nothing.
    EXPECT_FALSE(p->CreeInstance(U(kFabrique), U(kInterface)));
    EXPECT_FALSE(p->EstCharge());
    // FabriqueSansInterface returns a valid instance whose query function refuses everything, so
    // creation succeeds and only the later interface request fails.
    plat::InterfaceTenue sans = p->CreeInstance(U(kFabrique), U(kType));
    ASSERT_TRUE(sans);
    EXPECT_TRUE(p->EstCharge());
    EXPECT_FALSE(sans.DemandeInterface(U(kInterface))) << "it answers no interface";
}

TEST_F(DossierPlugin, AMissingOrRaisingFactoryMakesNothing)
{
    // A function the object lacks, one that throws, and a name with a space. The folder is
    // accepted each time, since the function matters only once an instance is asked for; the
    // exception must not escape CreeInstance.
    for (const char* fonction : {"FabriqueAbsente", "FabriqueQuiLeve", "nom invalide"}) {
        auto p = plat::Plugin::Cree(Cree(std::string(fonction) + ".plugin", ELVORIN_PLUGIN_COURT,
                                         Info("Code", fonction, std::string("<string>") + kFabrique + "</string>")));
        ASSERT_NE(p, nullptr) << fonction;
        EXPECT_FALSE(p->CreeInstance(U(kFabrique), U(kType))) << fonction;
    }
}

TEST_F(DossierPlugin, TheCodeStaysWhileAReferenceIsHeldAndGoesWithTheLast)
{
    const std::string objet = ELVORIN_PLUGIN_COURT;
    // RTLD_NOLOAD returns a handle only for an object already in memory, so null proves that
    // nothing earlier left it loaded.
    ASSERT_EQ(dlopen(objet.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    auto p = plat::Plugin::Cree(
        Cree("Court.plugin", objet, Info("Code", "FabriqueCourte", std::string("<string>") + kFabrique + "</string>")));
    ASSERT_NE(p, nullptr);
    // Declared outside the block so that it outlives both the instance and the plug-in object.
    plat::InterfaceTenue table;
    {
        plat::InterfaceTenue instance = p->CreeInstance(U(kFabrique), U(kType));
        ASSERT_TRUE(instance);
        table = instance.DemandeInterface(U(kInterface));
        ASSERT_TRUE(table);
        void* code = dlopen((monDossier + "/Court.plugin/Contents/MacOS/Code").c_str(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(code, nullptr);
        auto references = reinterpret_cast<int (*)()>(dlsym(code, "EssaiReferences"));
        // The factory counted one reference and the interface request a second; releasing the
        // instance leaves the table's one.
        EXPECT_EQ(references(), 2);
        instance.Relache();
        EXPECT_EQ(references(), 1);
        // Even with RTLD_NOLOAD a successful dlopen adds a reference to the object; kept, it would
        // prevent the unloading checked at the end.
        dlclose(code);
    }
    // The table's release function lies inside the shared object, so the code has to outlast the
    // plug-in object.
    p.reset();
    void* encore = dlopen((monDossier + "/Court.plugin/Contents/MacOS/Code").c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(encore, nullptr) << "the held interface keeps the code";
    if (encore != nullptr) dlclose(encore);
    table.Relache();
    EXPECT_EQ(dlopen((monDossier + "/Court.plugin/Contents/MacOS/Code").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr)
        << "unloaded with the last reference";
}

int gService = 0;

extern "C" void* ChercheEssai(const char*);

TEST(ServicesPlugins, AServiceIsFoundByNameUntilWithdrawn)
{
    EXPECT_EQ(plat::ServicesPlugins::Cherche("Essai"), nullptr);
    plat::ServicesPlugins::Offre("Essai", &gService);
    EXPECT_EQ(plat::ServicesPlugins::Cherche("Essai"), &gService);
    EXPECT_EQ(plat::ServicesPlugins::Cherche(nullptr), nullptr);
    // Offering null under a name withdraws it, which also leaves nothing registered for other
    // tests.
    plat::ServicesPlugins::Offre("Essai", nullptr);
    EXPECT_EQ(plat::ServicesPlugins::Cherche("Essai"), nullptr);
}

TEST_F(DossierPlugin, OnlyAPlainNameInTheApplicationsOwnFolderIsAPlugInPath)
{
    std::filesystem::create_directories(monDossier + "/PlugIns");
    // This setting outlives the fixture, hence the reset on the last line, before TearDown deletes
    // the folder.
    plat::Paquet::MetsDossierPrincipal(monDossier);
    EXPECT_EQ(plat::DossierPlugInsApplication(), monDossier + "/PlugIns");
    // No such plug-in was created: the path is built from the name without requiring that it
    // exist.
    EXPECT_EQ(plat::CheminPluginApplication("RelaisCocoa.plugin"), monDossier + "/PlugIns/RelaisCocoa.plugin");
    for (const char* nom : {"", ".", "..", "../x.plugin", "/etc/x.plugin", "a/b.plugin"})
        EXPECT_EQ(plat::CheminPluginApplication(nom), "") << nom;
    // Without a folder in the bundle: the one the build lays out.
    std::filesystem::remove_all(monDossier + "/PlugIns");
    // The main folder is unchanged since the first call, so the different answer shows that the
    // presence of PlugIns is looked up anew.
    EXPECT_NE(plat::DossierPlugInsApplication(), monDossier + "/PlugIns");
    plat::Paquet::MetsDossierPrincipal({});
}

}  // namespace
