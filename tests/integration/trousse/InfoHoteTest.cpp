// Host programs read from their desktop entries, and their versions through
// the version keys, on fixtures and on this machine's own hosts.
#include <sys/stat.h>
#include <unistd.h>

#include "integration/trousse/InfoHote.h"
#include "platform/legacyfiles/FichierRessources.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using integ::InfoHote;
namespace fs = std::filesystem;

// Fixture for tests that need a host of their own. The program is a copy under the temporary tree,
// so a test can attach a resource record to it without touching the built test program.
class Hotes : public AvecMaison {
protected:
    // A host of the tests: its program (the test program, copied) and its
    // entry.
    std::string Entree(const std::string& nom, const std::string& contenu)
    {
        // The mode is set explicitly because the process's umask could leave the new file writable
        // by others, which `Lis` refuses. A malformed entry would then be refused for its mode and
        // prove nothing about its contents.
        const std::string chemin = Fichier("applications/" + nom, contenu);
        ::chmod(chemin.c_str(), 0644);
        return chemin;
    }
    std::string Programme()
    {
        const std::string p = Chemin("hote/bin/hote-essai");
        fs::create_directories(fs::path(p).parent_path());
        // The copy keeps the permission bits of the test program, so it can be run; overwriting
        // lets a test ask for it more than once.
        fs::copy_file(ELVORIN_ESSAI_INTEGRATION, p, fs::copy_options::overwrite_existing);
        return p;
    }
};

TEST_F(Hotes, EntreeLueEtSesRefus)
{
    const std::string programme = Programme();
    const std::string lien = Chemin("hote/lien");
    // The link sits in «hote», one level above the program, so a folder taken from the link
    // instead of its target would give «hote» and not «hote/bin».
    fs::create_symlink(programme, lien);
    // Several traps in one valid entry: a comment before the group, a localized name, a quoted
    // path followed by a field code, and a second group whose `Name` and `Exec` must not replace
    // the first group's.
    const std::string bonne = Entree("hote-essai.desktop",
                                     "# un commentaire\n[Desktop Entry]\nName=Hôte d'essai\n"
                                     "Name[en]=Test host\nExec=\"" +
                                         lien +
                                         "\" %u\nIcon=hote\n"
                                         "[Desktop Action nouveau]\nName=Nouveau\nExec=/absent\n");
    const auto hote = InfoHote::Lis(bonne);
    ASSERT_TRUE(hote);
    EXPECT_EQ(hote->nom, "Hôte d'essai");
    EXPECT_EQ(hote->identifiant, "hote-essai");
    EXPECT_EQ(hote->programme, programme);  // the link followed
    EXPECT_EQ(hote->icone, "hote");
    EXPECT_EQ(hote->DossierProgramme(), Chemin("hote/bin"));
    EXPECT_TRUE(hote->paquet.empty());

    // Refusal is an empty result. In «guillemet» the opening quote is never closed, in «dossier»
    // the path exists but is a folder, and in «non-utf8» the byte F4 is followed by a plain «t»,
    // which no UTF-8 sequence allows.
    struct Cas {
        const char* nom;
        std::string contenu;
    } refusees[] = {
        {"sans-groupe.desktop", "Name=x\nExec=" + programme + "\n"},
        {"autre-groupe.desktop", "[Autre]\nName=x\nExec=" + programme + "\n"},
        {"programme-absent.desktop", "[Desktop Entry]\nName=x\nExec=/absent/programme\n"},
        {"dossier.desktop", "[Desktop Entry]\nName=x\nExec=" + Chemin("hote") + "\n"},
        {"non-utf8.desktop", "[Desktop Entry]\nName=H\xf4te\nExec=" + programme + "\n"},
        {"longue.desktop", "[Desktop Entry]\nName=" + std::string(70000, 'a') + "\nExec=" + programme + "\n"},
        {"sans-nom.desktop", "[Desktop Entry]\nExec=" + programme + "\n"},
        {"guillemet.desktop", "[Desktop Entry]\nName=x\nExec=\"" + programme + "\n"},
        {"relatif.desktop", "[Desktop Entry]\nName=x\nExec=bin/hote-essai\n"},
        {"deux-groupes.desktop", "[Desktop Entry]\nName=x\nExec=" + programme + "\n[Desktop Entry]\nName=y\n"},
    };
    for (const Cas& c : refusees) EXPECT_FALSE(InfoHote::Lis(Entree(c.nom, c.contenu))) << c.nom;
    // Writable by others: not read.
    const std::string ouverte = Entree("ouverte.desktop", "[Desktop Entry]\nName=x\nExec=" + programme + "\n");
    ::chmod(ouverte.c_str(), 0666);
    // The contents would be accepted with mode 0644; the permissions alone cause the refusal.
    EXPECT_FALSE(InfoHote::Lis(ouverte));
    EXPECT_FALSE(InfoHote::Lis(Chemin("applications/absente.desktop")));
}

TEST_F(Hotes, VersionsParLeursClefs)
{
    const std::string programme = Programme();
    // The file lies beside the program, where the key looks for it. The `Version` of another
    // section comes first, so a search that ignored sections would find 1.0; the spaces around «=»
    // are not part of the value.
    Fichier("hote/bin/application.ini", "[Autre]\nVersion=1.0\n[App]\nName=Hote\nVersion = 153.9.0\n");
    const auto hote = InfoHote::Lis(Entree("hote.desktop", "[Desktop Entry]\nName=Hote\nExec=" + programme + "\n"));
    ASSERT_TRUE(hote);
    EXPECT_EQ(integ::NumeroVersionAvecClef(*hote, "application.ini:App:Version"), integ::IANumeroVersion(153, 9, 0));
    // The «fichier:» prefix names the same kind of key as no prefix at all.
    EXPECT_EQ(integ::NumeroVersionAvecClef(*hote, "fichier:application.ini:App:Version"),
              integ::IANumeroVersion(153, 9, 0));
    // The short form drops a third number that is zero: 153.9.0 gives «153.9», while 10.5.2
    // further down stays whole.
    EXPECT_EQ(integ::NumeroVersionCourteAvecClef(*hote, "application.ini:App:Version"), std::string("153.9"));
    EXPECT_FALSE(integ::NumeroVersionAvecClef(*hote, "application.ini:App:Absente"));
    EXPECT_FALSE(integ::NumeroVersionAvecClef(*hote, "../application.ini:App:Version"));
    // The program's own output: its first version-like token.
    EXPECT_EQ(integ::NumeroVersionAvecClef(*hote, "programme:arguments Hote 7.4.7.2 40(Build:2)"),
              integ::IANumeroVersion(7, 4, 7));
    EXPECT_FALSE(integ::NumeroVersionAvecClef(*hote, "programme:arguments sans version"));
    // Neither bundle nor key: the version record of the program's resource
    // file, none without one.
    EXPECT_FALSE(integ::NumeroVersionAvecClef(*hote, std::nullopt));
    // The record is added only after the check that none is found. `hote` was read before that, so
    // the version is looked up at each call and not kept from `Lis`.
    const std::int16_t ref = plat::OuvreFichierRessources(programme, true);
    ASSERT_GE(ref, 0);
    // The digits are read from the hexadecimal form: 0x10 gives 10, and 0x52 gives 5 then 2, hence
    // 10.5.2 below.
    ASSERT_EQ(plat::AjouteRessource(plat::CodeQuatreCar("vers"), 1, {0x10, 0x52, 0x80, 0x00}, ""), 0);
    plat::FermeFichierRessources(ref);
    EXPECT_EQ(integ::NumeroVersionAvecClef(*hote, std::nullopt), integ::IANumeroVersion(10, 5, 2));
    EXPECT_EQ(integ::NumeroVersionCourteAvecClef(*hote, std::nullopt), std::string("10.5.2"));
}

TEST_F(Hotes, VersionDUnPaquet)
{
    const std::string programme = Chemin("Hote.app/Contents/MacOS/hote");
    fs::create_directories(fs::path(programme).parent_path());
    fs::copy_file(ELVORIN_ESSAI_INTEGRATION, programme);
    Fichier("Hote.app/Contents/Info.plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            "<key>CFBundleShortVersionString</key><string>4.0.1</string></dict></plist>\n");
    const auto hote = InfoHote::Lis(Entree("paquet.desktop", "[Desktop Entry]\nName=Hote\nExec=" + programme + "\n"));
    ASSERT_TRUE(hote);
    // The package is the «.app» folder found above the program, here three levels up from the
    // file.
    EXPECT_EQ(hote->paquet, Chemin("Hote.app"));
    // With no key, a packaged host answers from its `Info.plist`; this program was given no
    // version record.
    EXPECT_EQ(integ::NumeroVersionAvecClef(*hote, std::nullopt), integ::IANumeroVersion(4, 0, 1));
    EXPECT_EQ(integ::NumeroVersionCourteAvecClef(*hote, std::nullopt), std::string("4.0.1"));
}

TEST(PremiereVersion, JetonsDuTexte)
{
    EXPECT_EQ(integ::PremiereVersion("LibreOffice 7.4.7.2 40(Build:2)"), std::string("7.4.7.2"));
    EXPECT_EQ(integ::PremiereVersion("Chromium 156.0.8078.159 built on Debian 12.11"), std::string("156.0.8078.159"));
    // Neither «86», «64» nor «2» counts, having no dotted part, and the full stop ending the
    // sentence is left out of «1.5».
    EXPECT_EQ(integ::PremiereVersion("x86_64 build 2 of 1.5."), std::string("1.5"));
    EXPECT_FALSE(integ::PremiereVersion("version 12 only"));
}

// The hosts of this machine, as Debian installs them.
TEST(HotesDeCetteMachine, NavigateurSuiteEtChromium)
{
    // The assertions stop the test when a host is absent, before the empty result is dereferenced.
    const auto firefox = InfoHote::Lis("/usr/share/applications/firefox-esr.desktop");
    ASSERT_TRUE(firefox) << "firefox-esr is not installed (scripts/test installs it)";
    EXPECT_EQ(firefox->nom, "Firefox ESR");
    EXPECT_EQ(firefox->identifiant, "firefox-esr");
    EXPECT_EQ(firefox->DossierProgramme(), "/usr/lib/firefox-esr");
    const auto vFirefox = integ::NumeroVersionAvecClef(*firefox, "application.ini:App:Version");
    ASSERT_TRUE(vFirefox);
    // Only a lower bound, since updates of the browser raise its major number.
    EXPECT_GE(vFirefox->Majeur(), 100);

    const auto writer = InfoHote::Lis("/usr/share/applications/libreoffice-writer.desktop");
    ASSERT_TRUE(writer) << "the office suite is not installed";
    EXPECT_EQ(writer->nom, "LibreOffice Writer");
    EXPECT_EQ(writer->programme, "/usr/lib/libreoffice/program/soffice");
    const auto vWriter = integ::NumeroVersionAvecClef(*writer, "programme:--version");
    ASSERT_TRUE(vWriter);
    // An exact major number, unlike the two browsers: installing another major version of the
    // suite makes this fail.
    EXPECT_EQ(vWriter->Majeur(), 7);

    const auto chromium = InfoHote::Lis("/usr/share/applications/chromium.desktop");
    ASSERT_TRUE(chromium) << "chromium is not installed";
    const auto vChromium = integ::NumeroVersionAvecClef(*chromium, "programme:--version");
    ASSERT_TRUE(vChromium);
    EXPECT_GE(vChromium->Majeur(), 100);
}

}  // namespace
