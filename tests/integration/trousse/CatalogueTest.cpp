// The builder of the hosts' descriptions, the catalogue, and the office
// suites' integrations: on temporary homes and data folders, packages made
// by the tests, and Debian's suite for the end to end.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IAListeIntegrations.h"
#include "integration/trousse/IATacheUnix.h"
#include "integration/trousse/IntegrationLibreOffice3.h"
#include "integration/trousse/IntegrationLibreOffice7.h"
#include "integration/trousse/IntegrationNeoOffice3.h"
#include "integration/trousse/IntegrationOpenOffice3.h"
#include "platform/sys/Dossiers.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using namespace integ;
namespace fs = std::filesystem;
using plat::ValeurPref;

// A UTF-16 text with its byte order mark, from ASCII.
std::string Utf16(const std::string& ascii)
{
    // The mark FF FE announces the low byte first, so each character is followed by a zero byte:
    // 'v' becomes 76 00. This holds for ASCII only, since other characters would need a real
    // conversion.
    std::string octets("\xff\xfe", 2);
    for (char c : ascii) {
        octets.push_back(c);
        octets.push_back('\0');
    }
    return octets;
}

// Shorthand for a test action that succeeds when the file's existence matches doitExister; the
// path may hold variables such as ${BASE}, which are replaced when the action runs.
std::shared_ptr<IAAction> Existe(const std::string& chemin, bool doitExister = true)
{
    return IAActionFichierExiste::ActionAvecFichier(chemin, doitExister);
}

// Fixture for descriptions built by hand: the test's root serves as BASE, and a small desktop
// entry stands for the host.
class Constructeur : public AvecMaison {
protected:
    ValeurPref Variables() const
    {
        ValeurPref v = ValeurPref::DeDictionnaire();
        v.Ajoute("BASE", ValeurPref::Chaine(racine.Chemin()));
        return v;
    }
    // The state test on a host of the test's.
    std::pair<bool, bool> Etat(const IntegrationUtil& b)
    {
        const std::string entree = Fichier("applications/hote.desktop", "[Desktop Entry]\nName=Hote\nExec=/bin/sh\n");
        IAApplication hote(entree);
        // The starting values are the reverse of what empty lists must give (false, true), so that
        // test passes only if Application writes both results.
        bool present = true, aJour = false;
        std::optional<std::string> version;
        b.Application(hote, present, aJour, version);
        return {present, aJour};
    }
};

TEST_F(Constructeur, LeDrapeauDesDroitsMarqueLesActions)
{
    IntegrationUtil b;
    // A new builder asks for rights by default, which is why most tests here switch the flag off
    // first.
    EXPECT_TRUE(b.InstallationEnRoot());
    // Off before any action: only the action marked by hand needs rights.
    b.MetsInstallationEnRoot(false);
    b.AjouteActionInstallation(IAActionCreeDossier::ActionAvecChemin("${BASE}/a", std::nullopt, true));
    std::shared_ptr<IAAction> marquee = IAActionCreeDossier::ActionAvecChemin("${BASE}/b", std::nullopt, true);
    // The mark is set on the action itself before it is added; adding it while the flag is off
    // does not clear it.
    marquee->MetsPrivilegeRootNecessaire(true);
    b.AjouteActionInstallation(marquee);
    b.AjouteActionValidation(Existe("${BASE}/a"));
    EXPECT_FALSE(b.ActionsInstallation()[0]->EstPrivilegeRootNecessaire());
    EXPECT_TRUE(b.ActionsInstallation()[1]->EstPrivilegeRootNecessaire());
    // On afterwards: every action of the four lists is marked; off again
    // marks none back.
    b.MetsInstallationEnRoot(true);
    // Switching the flag on changes the actions already added, and switching it off concerns later
    // ones only. A description that must run without rights therefore has to switch it off before
    // adding its actions.
    b.MetsInstallationEnRoot(false);
    EXPECT_TRUE(b.ActionsInstallation()[0]->EstPrivilegeRootNecessaire());
    EXPECT_TRUE(b.ActionsValidationIntegray()[0]->EstPrivilegeRootNecessaire());
    // The comparison is between pointers: one validation action is shared by the two lists, so a
    // change made through one list is seen through the other.
    EXPECT_EQ(b.ActionsValidationIntegray()[0], b.ActionsValidationAJour()[0]);
    // The outdated file of the rights forces them for its three actions.
    b.AjouteFichierPerimayEnRoot("${BASE}/vieux");
    EXPECT_TRUE(b.ActionsDesinstallation().back()->EstPrivilegeRootNecessaire());
    // The forced rights were for that call alone: the builder's own flag is still off, and the
    // next outdated file is added without them.
    EXPECT_FALSE(b.InstallationEnRoot());
    b.AjouteFichierPerimay("${BASE}/vieux2");
    EXPECT_FALSE(b.ActionsDesinstallation().back()->EstPrivilegeRootNecessaire());
}

TEST_F(Constructeur, PresentEtAJourSelonLesListesDeTests)
{
    // Empty lists: never present, and current.
    IntegrationUtil vide;
    EXPECT_EQ(Etat(vide), std::make_pair(false, true));

    IntegrationUtil b;
    b.MetsInstallationEnRoot(false);
    // The function is called on the spot, so the builder receives the finished dictionary. Without
    // BASE the paths in the tests below could not be resolved.
    b.AjouteVariables([&] {
        ValeurPref v = ValeurPref::DeDictionnaire();
        v.Ajoute("BASE", ValeurPref::Chaine(racine.Chemin()));
        return v;
    }());
    b.AjouteFichierPerimay("${BASE}/vieux");
    b.AjouteActionValidation(Existe("${BASE}/courant"));
    // An outdated file alone means present but not current. The validated file alone means both.
    // With the two together the outdated one wins: the integration is present, yet must be brought
    // up to date.
    const struct {
        bool vieux, courant, present, aJour;
    } cas[] = {
        {false, false, false, false},
        {true, false, true, false},
        {false, true, true, true},
        {true, true, true, false},
    };
    for (const auto& c : cas) {
        // Both files are removed before each row, so no row inherits a file from the one before;
        // removing a file that is not there is no error.
        fs::remove(Chemin("vieux"));
        fs::remove(Chemin("courant"));
        if (c.vieux) Fichier("vieux");
        if (c.courant) Fichier("courant");
        EXPECT_EQ(Etat(b), std::make_pair(c.present, c.aJour)) << c.vieux << c.courant;
    }
}

TEST_F(Constructeur, CopierInstalleRetireEtTeste)
{
    IntegrationUtil b;
    b.MetsInstallationEnRoot(false);
    ValeurPref v = ValeurPref::DeDictionnaire();
    v.Ajoute("BASE", ValeurPref::Chaine(racine.Chemin()));
    b.AjouteVariables(v);
    Fichier("source/connecteur", "7.6");
    // One call fills several lists: an installation action that copies, a removal action that
    // deletes the copy, and the tests that Etat relies on below.
    b.AjouteSourceCopierVers("${BASE}/source/connecteur", "${BASE}/hote/connecteur");
    ASSERT_EQ(b.ActionsInstallation().size(), 1u);
    ASSERT_EQ(b.ActionsDesinstallation().size(), 1u);
    // The state is asked before the copy as well, to show that the source file alone does not
    // count as an installation.
    EXPECT_EQ(Etat(b), std::make_pair(false, false));
    Dossier("hote");
    EXPECT_TRUE(b.ActionsInstallation()[0]->ExecuteAvecVariables(v));
    EXPECT_EQ(outils_fichiers::LisFichier(Chemin("hote/connecteur")), "7.6");
    EXPECT_EQ(Etat(b), std::make_pair(true, true));
    // The removal acts on the copy made above, so it must stay after the checks of the copied file
    // and of the state.
    EXPECT_TRUE(b.ActionsDesinstallation()[0]->ExecuteAvecVariables(v));
    EXPECT_FALSE(fs::exists(Chemin("hote/connecteur")));
}

TEST(ConstructeurCritere, BornesEtCle)
{
    IntegrationUtil b;
    EXPECT_FALSE(b.CritereIntegration());  // neither identifier nor creator
    // A creator is enough for a criterion. No bound was given, so both stay unset rather than
    // becoming 0.
    b.MetsCreateurApplication("MSWD");
    auto c = b.CritereIntegration();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->CreateurHFS(), std::string("MSWD"));
    EXPECT_FALSE(c->VersionMinimum());
    EXPECT_FALSE(c->VersionMaximum());
    b.MetsIdentificateurApplication("libreoffice-writer");
    b.MetsVersionMajeureMin(7);
    b.MetsClefPourVersion("programme:--version");
    // The criterion is asked for again after the changes; the one held in c still describes the
    // builder as it was before them.
    c = b.CritereIntegration();
    EXPECT_EQ(c->Identificateur(), std::string("libreoffice-writer"));
    // Once an identifier is set it takes the creator's place in the criterion, although the
    // creator was never cleared in the builder.
    EXPECT_FALSE(c->CreateurHFS());
    EXPECT_TRUE(c->AccepteVersion(IANumeroVersion(7, 0)));   // accepted when equal
    EXPECT_TRUE(c->AccepteVersion(IANumeroVersion(25, 2)));  // no upper bound
    EXPECT_FALSE(c->AccepteVersion(IANumeroVersion(6, 4)));
    EXPECT_EQ(c->ClefPourVersion(), std::string("programme:--version"));
    // A maximum of 0 is a bound (the catalogue passes -1 for none).
    b.MetsVersionMajeureMax(0);
    // With a minimum of 7 and a maximum of 0 no version can pass, not even 7.0, which was accepted
    // before the maximum was set.
    EXPECT_FALSE(b.CritereIntegration()->AccepteVersion(IANumeroVersion(7, 0)));
    b.MetsVersionMajeureMax(8);
    c = b.CritereIntegration();
    // The minimum is included and the maximum is not, so 7 and 8 together mean major 7 alone: 7.9
    // passes and 8.0 does not.
    EXPECT_TRUE(c->AccepteVersion(IANumeroVersion(7, 9)));
    EXPECT_FALSE(c->AccepteVersion(IANumeroVersion(8, 0)));  // not accepted when equal
}

// A home and a data folder of the test's, with packages made by zip.
class Suites : public AvecMaison {
protected:
    // The member can be initialised through Dossier because the base class is built first.
    Suites() : donnees(Dossier("donnees"))
    {
        // The data folder is a setting of the whole program and must point to the test's folder
        // before a description looks for its package.
        plat::MetsDossierDonneesInstallees(donnees);
        // The classes are registered so that an archive can find them again by name, which
        // ArchiveeEtRelueSousSaClasse depends on.
        IAListeIntegrations::EnregistreClasses();
    }
    // The setting outlives the fixture, so it is reset here; otherwise later tests would look into
    // this test's folder.
    ~Suites() override { plat::MetsDossierDonneesInstallees(""); }

    // A package holding a description of that version (none: without one).
    std::string Paquet(const std::string& chemin, const std::optional<std::string>& version)
    {
        // The number grows once per call and is reused for the files below, so the first call
        // fills paquet-1 and the second paquet-2. A description from an earlier package cannot
        // slip into a later one.
        const std::string dossier = Dossier("paquet-" + std::to_string(++numero));
        Fichier("paquet-" + std::to_string(numero) + "/META-INF/manifest.xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<manifest:manifest xmlns:manifest=\"http://openoffice.org/2001/manifest\"/>\n");
        if (version) Fichier("paquet-" + std::to_string(numero) + "/description.xml", Description(*version));
        // zip does not create missing folders, and the package of the data folder lies several
        // levels deep.
        fs::create_directories(fs::path(chemin).parent_path());
        // The command enters the folder first, so that entries are named from the package's root,
        // as in description.xml. The quotes keep paths with spaces whole, but a path holding a
        // single quote would break the command.
        const std::string commande = "cd '" + dossier + "' && /usr/bin/zip -q -r '" + chemin + "' .";
        EXPECT_EQ(std::system(commande.c_str()), 0);
        return chemin;
    }
    static std::string Description(const std::string& version)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<description xmlns=\"http://openoffice.org/extensions/description/2006\">\n"
               "  <identifier value=\"fr.elvorin.essai\"/>\n  <version value=\"" +
               version + "\"/>\n</description>\n";
    }
    std::string PaquetDonnees(const std::string& version)
    {
        // This is the place under the data folder where the suite's description looks for its
        // package. Tests call this before they build the description.
        return Paquet(donnees + "/Integration/Donnees/Installer dans LibreOffice/Installation.Elvorin.LibreOffice.oxt",
                      version);
    }
    // The unpacked package of the user's cache, as unopkg leaves it.
    std::string Installe(const std::string& nom, const std::optional<std::string>& contenu)
    {
        // The folder lu1.tmp_ plays the part of the one whose name unopkg makes up. The returned
        // path lets a test rewrite or remove the description inside it.
        const std::string dossier =
            Dossier("config/libreoffice/4/user/uno_packages/cache/uno_packages/lu1.tmp_/" + nom);
        if (contenu) outils_fichiers::EcrisFichier(dossier + "/description.xml", *contenu);
        return dossier;
    }
    std::tuple<bool, bool, std::optional<std::string>> Etat(const IntegrationUtil& b)
    {
        // A new host is opened for each question, so nothing read for an earlier state is carried
        // into the next.
        IAApplication writer("/usr/share/applications/libreoffice-writer.desktop");
        bool present = false, aJour = false;
        std::optional<std::string> version;
        b.Application(writer, present, aJour, version);
        return {present, aJour, version};
    }
    std::string donnees;
    int numero = 0;
};

TEST_F(Suites, VersionDuPaquetEtDuCache)
{
    PaquetDonnees("7.6.0");
    const IntegrationLibreOffice7 b;
    EXPECT_EQ(b.Version(), "7.6");  // a version's string drops a last 0
    // Nothing in the cache: neither present nor current.
    EXPECT_EQ(Etat(b), std::make_tuple(false, false, std::optional<std::string>()));
    const std::string cache = Installe("Installation.Elvorin.LibreOffice.oxt", Description("7.6.0"));
    // The installed version is compared with the packaged 7.6: an equal or newer one, such as
    // 7.7.1, is current, and 7.5 is not. The expected text is the shortened form, so 7.6.0 is
    // reported as 7.6.
    const struct {
        std::string contenu;
        bool aJour;
        std::optional<std::string> version;
    } cas[] = {
        {Description("7.6.0"), true, "7.6"},
        {Description("7.7.1"), true, "7.7.1"},
        {Description("7.5"), false, "7.5"},
        // UTF-16 with its mark, and bytes of no encoding: both read.
        {Utf16("<version value=\"7.5\""), false, "7.5"},
        {"<description>\xe9\xff <version value=\"7.6.0\"/>", true, "7.6"},
        // A description without a version: current (the installed version
        // cannot be read).
        {"<description/>", true, std::nullopt},
    };
    for (const auto& c : cas) {
        // The same cached package is rewritten for each row, so the description alone differs
        // between rows.
        outils_fichiers::EcrisFichier(cache + "/description.xml", c.contenu);
        EXPECT_EQ(Etat(b), std::make_tuple(true, c.aJour, c.version)) << c.contenu;
    }
    // No description at all: present and current.
    fs::remove(cache + "/description.xml");
    EXPECT_EQ(Etat(b), std::make_tuple(true, true, std::optional<std::string>()));
}

TEST_F(Suites, LAncienPaquetFaitRevenirLIntegration)
{
    PaquetDonnees("7.6.0");
    const IntegrationLibreOffice7 b;
    Installe("Installation.Elvorin.LibreOffice.oxt", Description("7.6.0"));
    // The package under its older name lies beside a current one. Its presence is enough to make
    // the integration out of date, and its version, 3.2, is the one reported instead of 7.6.
    Installe("Installation.Elvorin.OOo.3.oxt", Description("3.2"));
    EXPECT_EQ(Etat(b), std::make_tuple(true, false, std::optional<std::string>("3.2")));
}

TEST_F(Suites, PaquetsIllisibles)
{
    const IntegrationLibreOffice7 b;
    // No package: no version.
    EXPECT_EQ(b.Version(), "");
    const struct {
        const char* nom;
        std::optional<std::string> description;
    } cas[] = {
        {"sans description", std::nullopt},
        {"version qui n'est pas un nombre", "<description><version value=\"sept\"/></description>"},
    };
    for (const auto& c : cas) {
        // The package is made without a description, and the row's own text is added afterwards,
        // because Description() could not produce a file of this other shape.
        const std::string paquet = Paquet(Chemin("p.oxt"), std::nullopt);
        if (c.description) {
            const std::string d = Dossier("d");
            outils_fichiers::EcrisFichier(d + "/description.xml", *c.description);
            // zip adds to an archive that already exists, so the manifest stays and
            // description.xml joins it at the root.
            const std::string commande = "cd '" + d + "' && /usr/bin/zip -q '" + paquet + "' description.xml";
            ASSERT_EQ(std::system(commande.c_str()), 0);
        }
        EXPECT_FALSE(b.DonneVersionInstallation(paquet)) << c.nom;
        // For the same reason the package is removed after each row: the next one would otherwise
        // add to it instead of starting afresh.
        fs::remove(paquet);
    }
    // A package cut short.
    const std::string entier = Paquet(Chemin("entier.oxt"), "7.6.0");
    // The whole package is read first, so the failure below can only come from the cut.
    EXPECT_TRUE(b.DonneVersionInstallation(entier));
    const std::string octets = outils_fichiers::LisFichier(entier);
    // A zip file keeps its directory of entries at the end, so the first half has lost it and
    // cannot be opened as an archive.
    outils_fichiers::EcrisFichier(Chemin("coupe.oxt"), octets.substr(0, octets.size() / 2));
    EXPECT_FALSE(b.DonneVersionInstallation(Chemin("coupe.oxt")));
    // The failure is also logged with the package's path, the only way to tell which file had no
    // version.
    EXPECT_NE(Journal().find("IntegrationOpenOfficeBase pas de version dans " + Chemin("coupe.oxt")),
              std::string::npos);
}

TEST_F(Suites, LesDescriptionsDesSuites)
{
    const IAIntegration lo7 = IntegrationLibreOffice7::Integration();
    EXPECT_EQ(lo7.Nom(), "LibreOffice");
    ASSERT_TRUE(lo7.Critere());
    EXPECT_EQ(lo7.Critere()->Identificateur(), std::string("libreoffice-writer"));
    EXPECT_EQ(lo7.ExtensionFichier(), "odt");
    // Neither the script nor any of its actions asks for rights, as the package goes into the
    // user's own profile.
    EXPECT_FALSE(lo7.Script().ExecutionEnTantQueRoot());
    for (const auto& a : lo7.Script().DonneActions()) EXPECT_FALSE(a->EstPrivilegeRootNecessaire());
    // This machine's writer is accepted once the suite was started (its
    // configuration folder).
    IAApplication writer("/usr/share/applications/libreoffice-writer.desktop");
    EXPECT_TRUE(lo7.Critere()->AccepteApplication(writer));
    // The criterion accepts the host but the condition does not: the test's home has no
    // configuration folder for the suite yet.
    EXPECT_FALSE(lo7.VerifieConditionIntegrationPourApplication(writer, true, nullptr));
    // The other desktop's suites find no host here.
    for (const IAIntegration& autre : {IntegrationLibreOffice3::Integration(), IntegrationOpenOffice3::Integration(),
                                       IntegrationNeoOffice3::Integration()}) {
        IAApplication w("/usr/share/applications/libreoffice-writer.desktop");
        EXPECT_FALSE(autre.AccepteApplication(w)) << autre.Nom();
    }
    // OpenOffice's removal tries without rights, then with them.
    const IAIntegration ooo = IntegrationOpenOffice3::Integration();
    EXPECT_STREQ(ooo.ScriptDesinstallation().DonneActions()[0]->NomClasse(), "IAActionOuLogique");
}

TEST_F(Suites, ArchiveeEtRelueSousSaClasse)
{
    const IAIntegration lo7 = IntegrationLibreOffice7::Integration();
    // The archive records the class of the state script, so the reading can build that class again
    // and not just its base.
    const auto relue = IAIntegration::DepuisArchive(lo7.Archive());
    ASSERT_TRUE(relue);
    ASSERT_NE(relue->ScriptEtat(), nullptr);
    EXPECT_EQ(relue->ScriptEtat()->NomClasse(), "IntegrationLibreOffice7");
    // The name alone could be a copied text; the cast shows that the object really is of the
    // derived class.
    const auto* b = dynamic_cast<const IntegrationLibreOffice7*>(relue->ScriptEtat());
    ASSERT_NE(b, nullptr);
    // The lists of actions are restored too, not only the simple fields: the three removal actions
    // are back.
    EXPECT_EQ(b->ActionsDesinstallation().size(), 3u);
    EXPECT_EQ(b->IdentificateurApplication(), std::string("libreoffice-writer"));
    plat::ArchiveSequentielle archive;
    // Here the state script is written alone, without the integration around it, and read through
    // the base class, which must find the derived one from the data.
    lo7.ScriptEtat()->EcrisSequentiel(archive);
    plat::LectureArchiveSequentielle lecture(archive.Donnees());
    const auto sequentielle = IAScriptEtat::LisSequentiel(lecture);
    ASSERT_NE(sequentielle, nullptr);
    EXPECT_TRUE(lecture.EstTerminee());
    EXPECT_EQ(sequentielle->NomClasse(), "IntegrationLibreOffice7");
}

// A description whose building throws is left out with a log line; one
// that builds is kept.
TEST_F(Constructeur, DescriptionQuiEchoueLaisseeDeCote)
{
    // The second argument is only a label: it appears in the log line before the exception's text,
    // so that the description at fault can be found. The exception itself does not reach the
    // caller.
    const auto rien = IAListeIntegrations::DescriptionOuRien(
        []() -> IAIntegration { throw std::runtime_error("paquet absent"); }, "IntegrationEssai::Integration()");
    EXPECT_EQ(rien, nullptr);
    EXPECT_NE(Journal().find("Description laissee de cote (IntegrationEssai::Integration()) : paquet absent"),
              std::string::npos);
    const auto lo = IAListeIntegrations::DescriptionOuRien([] { return IntegrationLibreOffice7::Integration(); },
                                                           "IntegrationLibreOffice7::Integration()");
    ASSERT_NE(lo, nullptr);
    EXPECT_EQ(lo->Nom(), "LibreOffice");
}

TEST(Catalogue, LesDescriptionsDansLOrdre)
{
    const auto liste = IAListeIntegrations::Liste();
    std::vector<std::string> noms;
    for (const auto& e : liste) {
        // The list's elements are variants, and those that hold no description are passed over
        // when the names are gathered.
        if (const auto* d = std::get_if<std::shared_ptr<const IAIntegration>>(&e)) noms.push_back((*d)->Nom());
    }
    const std::vector<std::string> attendus{
        "Illustrator CS2", "Illustrator CS3", "Illustrator CS4", "Illustrator CS5", "InCopy CS3",     "InCopy CS4",
        "InCopy CS5",      "InCopy CS5.5",    "InDesign CS2",    "InDesign CS3",    "InDesign CS4",   "InDesign CS5",
        "InDesign CS5.5",  "LibreOffice",     "LibreOffice",     "NeoOffice.org",   "OpenOffice.org", "QuarkXPress",
        "Entourage 2004",  "Entourage 2008",  "Outlook 2011",    "Excel 2004",      "Excel 2008",     "Excel 2011",
        "PowerPoint 2004", "PowerPoint 2008", "PowerPoint 2011", "Word 2004",       "Word 2008",      "Word 2011"};
    EXPECT_EQ(noms, attendus);
    // Built once: the same descriptions each time.
    const auto encore = IAListeIntegrations::Liste();
    // The pointers are compared, not the contents: a second call to Liste may return another list,
    // but it shares the same descriptions.
    EXPECT_EQ(std::get<std::shared_ptr<const IAIntegration>>(encore[14]).get(),
              std::get<std::shared_ptr<const IAIntegration>>(liste[14]).get());
    // The other page-layout program: majors 6 up to 10.
    const auto& quark = std::get<std::shared_ptr<const IAIntegration>>(liste[17]);
    // As with the builder's bounds, the maximum is left out: 9.5 passes and 10.0 does not. The
    // index 17 counts every element of the list, so an entry inserted before it would move it.
    EXPECT_TRUE(quark->Critere()->AccepteVersion(IANumeroVersion(9, 5)));
    EXPECT_FALSE(quark->Critere()->AccepteVersion(IANumeroVersion(10, 0)));
    // None of the other desktop's hosts is found on this machine.
    for (const auto& e : liste) {
        // Both entries named LibreOffice are skipped, since the machine's writer is a genuine host
        // for that suite. Elements without a description are skipped too, as d is then null.
        if (const auto* d = std::get_if<std::shared_ptr<const IAIntegration>>(&e); d && (*d)->Nom() != "LibreOffice") {
            IAApplication writer("/usr/share/applications/libreoffice-writer.desktop");
            EXPECT_FALSE((*d)->AccepteApplication(writer)) << (*d)->Nom();
        }
    }
}

}  // namespace

namespace {

using essai_integration::CommeUnUtilisateur;

// Debian's suite on a home of the test's, started once: the package added
// by unopkg, present and current, then removed.
class SuitesUnopkg : public Suites, public ::testing::WithParamInterface<std::string> {};

TEST_P(SuitesUnopkg, InstalleEtRetireParUnopkg)
{
    // A machine without the suite makes this test fail rather than pass unnoticed.
    ASSERT_TRUE(fs::exists("/usr/lib/libreoffice/program/unopkg")) << "the office suite is not installed";
    const std::string paquet =
        donnees + "/Integration/Donnees/Installer dans LibreOffice/Installation.Elvorin.LibreOffice.oxt";
    if (GetParam().empty()) {
        PaquetDonnees("7.6.0");
    } else {
        // The given package is copied to the same place and name that PaquetDonnees uses, so the
        // rest of the test is the same for both. The folders are made first because copy_file does
        // not create them.
        fs::create_directories(fs::path(paquet).parent_path());
        fs::copy_file(GetParam(), paquet);
    }
    // The profile must be the very folder that the state test reads under the test's home; with
    // the default profile the suite would set up another one.
    const std::string profil = "-env:UserInstallation=file://" + Chemin("config/libreoffice/4");
    // One start without a window, ending by itself after initialisation, creates the user profile.
    // The check below makes sure of it before unopkg is used.
    ASSERT_EQ(integ::IATacheUnix::ExecuteCommande("/usr/lib/libreoffice/program/soffice",
                                                  {"--headless", "--terminate_after_init", profil}, nullptr, nullptr),
              0);
    ASSERT_TRUE(fs::is_directory(Chemin("config/libreoffice/4/user")));
    const IAIntegration lo7 = IntegrationLibreOffice7::Integration();
    // The version is the same for both packages, so a connector supplied by the build must also
    // carry 7.6.
    EXPECT_EQ(lo7.Version(), "7.6");
    // The steps run inside CommeUnUtilisateur and report through a single number: 1 for the
    // installation, 2 for present and current at 7.6, 4 for the removal, 8 for no longer present.
    // All four give 15; a result of 13 would mean that only the state after installing was wrong.
    const int resultat = CommeUnUtilisateur([&] {
        IAApplication writer("/usr/share/applications/libreoffice-writer.desktop");
        int bits = 0;
        const plat::ValeurPref variables = writer.VariablesPourChemins();
        std::optional<IAErreur> e;
        if (lo7.Script().EffectueScriptPourApplication(writer, variables, &e)) bits |= 1;
        bool present = false, aJour = false;
        std::optional<std::string> version;
        lo7.ScriptEtat()->Application(writer, present, aJour, version);
        if (present && aJour && version == std::string("7.6")) bits |= 2;
        if (lo7.ScriptDesinstallation().EffectueScriptPourApplication(writer, variables, &e)) bits |= 4;
        // The state is asked again after the removal and overwrites the earlier answers, so
        // present now speaks of the emptied cache.
        lo7.ScriptEtat()->Application(writer, present, aJour, version);
        if (!present) bits |= 8;
        return bits;
    });
    EXPECT_EQ(resultat, 15);
    const std::string journal = Journal();
    // The package is added by its full path but removed by its file name alone, so the name under
    // the data folder must match the one the removal uses.
    EXPECT_NE(journal.find("Execution de /usr/lib/libreoffice/program/unopkg add " + paquet), std::string::npos)
        << journal;
    EXPECT_NE(
        journal.find("Execution de /usr/lib/libreoffice/program/unopkg remove Installation.Elvorin.LibreOffice.oxt"),
        std::string::npos);
    EXPECT_NE(journal.find("Execution de /usr/lib/libreoffice/program/unopkg list"), std::string::npos);
    // The star stands for the folder whose name unopkg chose. No match means that the unpacked
    // package has left the cache, which confirms bit 8 from outside the lambda.
    EXPECT_FALSE(TrouveCheminSelonExpReg(
        Chemin("config/libreoffice/4/user/uno_packages/cache/uno_packages/*/Installation.Elvorin.LibreOffice.oxt")));
}

// A package of the test's; and, where the build makes it, the office
// suite's connector itself.
std::vector<std::string> PaquetsEssayes()
{
    // The empty path makes the test build its own package, so at least one case runs in every
    // build.
    std::vector<std::string> paquets{std::string()};
#ifdef ELVORIN_PAQUET_BUREAUTIQUE
    // The macro holds a path set by the build; where it is absent, the connector's case is simply
    // not created.
    paquets.push_back(ELVORIN_PAQUET_BUREAUTIQUE);
#endif
    return paquets;
}
// Each path in the list becomes a separate test, with a home and a data folder of its own.
INSTANTIATE_TEST_SUITE_P(Paquets, SuitesUnopkg, ::testing::ValuesIn(PaquetsEssayes()));

}  // namespace
