// Host records and the criteria that choose them: names, identifiers,
// version bounds, required information, archives; this machine's browser.
#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IACritereRecherche.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using integ::IAApplication;
using integ::IACritereRecherche;
using integ::IANumeroVersion;
namespace fs = std::filesystem;

// Fixture for hosts made on disk: each test writes its own bundles under the test's root and opens
// them through the path that Paquet returns.
class Applications : public AvecMaison {
protected:
    // A bundle folder with its information and program.
    std::string Paquet(const std::string& nom, const std::string& info)
    {
        const std::string paquet = Dossier(nom);
        // The info text goes into the dictionary as it stands, so callers pass whole key and value
        // elements; an empty text leaves a valid but empty dictionary.
        Fichier(
            nom + "/Contents/Info.plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + info + "</dict></plist>\n");
        Fichier(nom + "/Contents/MacOS/hote", "#!/bin/sh\n");
        return paquet;
    }
};

TEST_F(Applications, NomsEtIdentifiants)
{
    EXPECT_EQ(IAApplication(Paquet("Firefox.app", "")).Nom(), "Firefox");
    // The escapes are decoded as UTF-8: %20 is a space, and the two bytes %C3%B4 together give the
    // one letter ô.
    EXPECT_EQ(IAApplication(Paquet("Mon%20H%C3%B4te.app", "")).Nom(), "Mon Hôte");
    // A name that ends with its version loses it, once the version is read.
    IAApplication office(Paquet("Office 2008.app",
                                "<key>CFBundleVersion</key><string>2008</string>"
                                "<key>CFBundleIdentifier</key><string>com.Exemple.Office</string>"));
    // The order of these calls matters. Nom() gives "Office 2008" until Version() has read 2008
    // from the information, and only then is the matching end of the name dropped.
    EXPECT_EQ(office.Nom(), "Office 2008");
    EXPECT_EQ(office.Version(), IANumeroVersion(2008));
    EXPECT_EQ(office.Nom(), "Office");
    EXPECT_EQ(office.NomAvecVersion(), "Office (null)");  // no short version in its information
    // The identifier compared in lower case.
    EXPECT_TRUE(IACritereRecherche(std::nullopt, "com.exemple.office").AccepteApplication(office));
    EXPECT_FALSE(IACritereRecherche(std::nullopt, "com.exemple.autre").AccepteApplication(office));
    IAApplication sansId(Paquet("SansId.app", ""));
    // A host that has no identifier is refused as soon as the criterion asks for one.
    EXPECT_FALSE(IACritereRecherche(std::nullopt, "com.exemple.office").AccepteApplication(sansId));
    EXPECT_FALSE(IACritereRecherche("Autre").AccepteApplication(office));
}

TEST(IACritereRecherche, BornesDeVersion)
{
    IACritereRecherche c;
    // The second argument says whether the bound itself is accepted. With both true, 3.0 and 3.6
    // pass, while 3.6.1 lies above 3.6.0 and fails.
    c.MetsVersionMinimum(IANumeroVersion(3, 0), true);
    c.MetsVersionMaximum(IANumeroVersion(3, 6), true);
    struct Cas {
        std::optional<IANumeroVersion> version;
        bool attendu;
    } cas[] = {
        {IANumeroVersion(3, 0), true},  {IANumeroVersion(3, 6), true}, {IANumeroVersion(3, 6, 1), false},
        {IANumeroVersion(2, 0), false}, {std::nullopt, true},  // an unreadable version passes the bounds
    };
    for (const Cas& k : cas)
        EXPECT_EQ(c.AccepteVersion(k.version), k.attendu) << (k.version ? k.version->Chaine() : "aucune");
    // The same minimum with false leaves out the bound: 3.0 is refused and 3.0.1, the next step
    // above it, is accepted.
    IACritereRecherche strict;
    strict.MetsVersionMinimum(IANumeroVersion(3, 0), false);
    EXPECT_FALSE(strict.AccepteVersion(IANumeroVersion(3, 0)));
    EXPECT_TRUE(strict.AccepteVersion(IANumeroVersion(3, 0, 1)));
    // The description writes versions with three numbers, so 3.6 shows as 3.6.0, and shows <= for
    // a bound that is included.
    EXPECT_EQ(c.Description(),
              "<IACritereRecherche : version(<IANumeroVersion : 3.0.0> <= V <= <IANumeroVersion : 3.6.0>) >");
}

TEST_F(Applications, ValeursDInformationExigees)
{
    IACritereRecherche c;
    // The required values are a dictionary that is compared with the host's information: the key
    // must be there with the same value. A plain folder without Info.plist therefore fails as
    // well.
    plat::ValeurPref exige = plat::ValeurPref::DeDictionnaire();
    exige.Ajoute("CFBundleName", plat::ValeurPref::Chaine("Firefox"));
    c.MetsAttributsPList(exige);
    IAApplication bonne(Paquet("Bon.app", "<key>CFBundleName</key><string>Firefox</string>"));
    IAApplication autre(Paquet("Autre.app", "<key>CFBundleName</key><string>Autre</string>"));
    IAApplication sansInfo(Dossier("Rien"));
    EXPECT_TRUE(c.AccepteApplication(bonne));
    EXPECT_FALSE(c.AccepteApplication(autre));
    EXPECT_FALSE(c.AccepteApplication(sansInfo));
}

TEST_F(Applications, CopieEtArchivesGardentLEtat)
{
    IAApplication app(Paquet("Hote.app",
                             "<key>CFBundleVersion</key><string>3.6.13</string>"
                             "<key>CFBundleIdentifier</key><string>org.exemple.hote</string>"));
    // These values are set by hand, so that a copy or a reading that forgets one of them shows up
    // below.
    app.MetsVersionIntegrationInstallee("7.6");
    app.MetsEstIntegray(true);
    app.MetsUtilisateurVeutDesinstaller(true);
    (void)app.Version();
    const IAApplication copie(app);
    EXPECT_EQ(copie.VersionIntegrationInstallee(), std::string("7.6"));
    EXPECT_TRUE(copie.EstIntegray());
    // The keyed archive is turned into bytes and read again from them, so the byte form is tested
    // along with the keys.
    plat::ArchiveCles cles;
    app.Archive(cles);
    const auto relue = IAApplication::DepuisArchive(*plat::ArchiveCles::DepuisDonnees(cles.EnDonnees()));
    ASSERT_TRUE(relue);
    plat::ArchiveSequentielle seq;
    app.EcrisSequentiel(seq);
    plat::LectureArchiveSequentielle lecture(seq.Donnees());
    const auto lue = IAApplication::LisSequentiel(lecture);
    ASSERT_TRUE(lue);
    // The reader must stand at the end of the data: a field written but not read back, or read too
    // often, would fail here or garble the fields after it.
    EXPECT_TRUE(lecture.EstTerminee());
    for (const IAApplication* a : {&*relue, &*lue}) {
        EXPECT_EQ(a->VersionIntegrationInstallee(), std::string("7.6"));
        EXPECT_TRUE(a->EstIntegray());
        EXPECT_TRUE(a->UtilisateurVeutDesinstaller());
        // This flag was never set while its neighbour was, so two flags exchanged in an archive
        // would be noticed.
        EXPECT_FALSE(a->UtilisateurVeutIntegray());
        EXPECT_EQ(a->Identificateur(), std::string("org.exemple.hote"));
        EXPECT_TRUE(*a == app);
    }

    // The criterion carries a name, an identifier, an excluded minimum, a version key and required
    // information, so that equality after each round trip covers all of them.
    IACritereRecherche c("Hote", "org.exemple.hote");
    c.MetsVersionMinimum(IANumeroVersion(3), false);
    c.MetsClefPourVersion("CFBundleVersion");
    plat::ValeurPref exige = plat::ValeurPref::DeDictionnaire();
    exige.Ajoute("CFBundleName", plat::ValeurPref::Chaine("Hote"));
    c.MetsAttributsPList(exige);
    plat::ArchiveCles cc;
    c.Archive(cc);
    EXPECT_EQ(IACritereRecherche::DepuisArchive(*plat::ArchiveCles::DepuisDonnees(cc.EnDonnees())), c);
    plat::ArchiveSequentielle cs;
    c.EcrisSequentiel(cs);
    plat::LectureArchiveSequentielle cl(cs.Donnees());
    EXPECT_EQ(IACritereRecherche::LisSequentiel(cl), c);
    EXPECT_TRUE(cl.EstTerminee());
}

TEST(HotesDeCetteMachine, LeNavigateurEtSesVariables)
{
    // This test needs the browser's desktop entry on the machine; its name and identifier come
    // from there and not from a bundle.
    IAApplication firefox("/usr/share/applications/firefox-esr.desktop");
    EXPECT_EQ(firefox.Nom(), "Firefox ESR");
    EXPECT_EQ(firefox.Identificateur(), std::string("firefox-esr"));
    // The identifier is given in capitals here: case is ignored on the criterion's side too.
    IACritereRecherche c(std::nullopt, "FIREFOX-ESR");
    c.MetsClefPourVersion("application.ini:App:Version");
    c.MetsVersionMinimum(IANumeroVersion(100), true);
    ASSERT_TRUE(c.AccepteApplication(firefox));
    const auto version = firefox.Version();
    // An unreadable version passes the bounds, so the acceptance above does not prove that one was
    // read. This check does, and it guards the use of version below.
    ASSERT_TRUE(version);
    const plat::ValeurPref v = firefox.VariablesPourChemins();
    EXPECT_EQ(v.Cherche("CHEMIN_APP")->DonneChaine(), "/usr/lib/firefox-esr");
    // DOSSIER_APP is the folder that holds CHEMIN_APP, one level up.
    EXPECT_EQ(v.Cherche("DOSSIER_APP")->DonneChaine(), "/usr/lib");
    EXPECT_EQ(v.Cherche("VERSION_MAJ")->DonneChaine(), std::to_string(version->Majeur()));
    EXPECT_TRUE(v.Cherche("D"));
}

}  // namespace
