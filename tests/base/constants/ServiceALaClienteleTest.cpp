/*
 * Checks how the customer-service address is put together from an os-release file, extra key and
 * value pairs, the application version and a host taken from the environment. OsRelease and
 * Version prepare the file and the version for the length of a test and undo them in their
 * destructors. Parameters are checked first, then the pages that append them to a host, and last
 * the opening of a page through a replaced URL opener.
 */
#include "base/constants/ServiceALaClienteleMac.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "base/constants/VersionApplication.h"
#include "platform/sys/Navigateur.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}
UniChaine U(const std::string& utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

using Variable = outils_fichiers::VariableTemporaire;

// An os-release file in a temporary folder.
class OsRelease {
public:
    explicit OsRelease(const std::string& contenu)
    {
        // mkstemp writes the final name over the X characters, so this must be a writable array.
        // It also creates the file, whose descriptor is closed because the stream below reopens it
        // by name.
        char modele[] = "/tmp/elvorin-osrelease-XXXXXX";
        const int fd = mkstemp(modele);
        close(fd);
        chemin = modele;
        // The unnamed stream is destroyed at the end of this statement, which flushes the content
        // before a service reads it.
        std::ofstream(chemin) << contenu;
    }
    ~OsRelease() { unlink(chemin.c_str()); }
    std::string chemin;
};

// A version 7.1 of the application while the test runs.
class Version {
public:
    Version() { MetsVersionCourteApplication(U("7.1")); }
    // The version outlives the object that set it, so it is emptied again for the tests that
    // follow.
    ~Version() { MetsVersionCourteApplication(UniChaine()); }
};

}  // namespace

TEST(ServiceALaClientele, Parametres)
{
    Version version;
    OsRelease os("NAME=\"Mac OS X\"\nVERSION_ID=10.6.8\nBUILD_ID=10K549\n");
    ServiceALaClienteleMac service(os.chemin, {});
    const std::string parametres = Utf8(service.DonneParametres());
    // Version 7.1 gives "v1". Searching backwards from position 0 can match only at the start, so
    // this is a prefix test.
    EXPECT_EQ(parametres.rfind("sousVersion=v1&texoArch=", 0), 0u) << parametres;
    EXPECT_NE(parametres.find("&plateforme=Mac%20OS%20X&versionPlateforme=10.6.8&arch="), std::string::npos)
        << parametres;
    EXPECT_NE(parametres.find("&autres=ProductBuildVersion:10K549;"), std::string::npos) << parametres;
    EXPECT_NE(parametres.find("&lang="), std::string::npos);
}

TEST(ServiceALaClientele, ProfilEtValeursEchappees)
{
    OsRelease os("NAME='Deb & co=1'\n");
    ServiceALaClienteleMac service(os.chemin, {{"cpu_type", "Intel Core 2 Duo"}});
    EXPECT_EQ(Utf8(service.DonneAutres()), "cpu_type:Intel Core 2 Duo;");
    EXPECT_EQ(Utf8(service.DonnePlateforme()), "Deb & co=1");
    EXPECT_TRUE(service.DonneVersionPlateforme().EstVide());
    const std::string parametres = Utf8(service.DonneParametres());
    // An ampersand or equals sign inside a value is escaped, otherwise it would read as a
    // parameter separator. The colon and semicolon of the extra pairs stay as they are.
    EXPECT_NE(parametres.find("&plateforme=Deb%20%26%20co%3D1&"), std::string::npos) << parametres;
    EXPECT_NE(parametres.find("&autres=cpu_type:Intel%20Core%202%20Duo;"), std::string::npos) << parametres;
}

TEST(ServiceALaClientele, FichierSystemeIllisible)
{
    ServiceALaClienteleMac service("/nonexistent/os-release", {{"k", "v"}});
    EXPECT_TRUE(service.DonnePlateforme().EstVide());
    EXPECT_EQ(Utf8(service.DonneAutres()), "k:v;");
}

TEST(ServiceALaClientele, ValeursDuSysteme)
{
    ServiceALaClienteleMac service;
    EXPECT_FALSE(service.DonneArchitectureProgramme().EstVide());
    EXPECT_FALSE(service.DonneLangue().EstVide());
    const std::string arch = Utf8(service.DonneArchitecture());
    // The code depends on the machine running the test, so three results are accepted.
    EXPECT_TRUE(arch == "10" || arch == "2" || arch == "0") << arch;
    EXPECT_NE(Utf8(service.DonneAutres()).find("sysname:Linux;"), std::string::npos);
}

TEST(ServiceALaClientele, PagesSelonLHote)
{
    Version version;
    OsRelease os("NAME=Debian\n");
    ServiceALaClienteleMac service(os.chemin, {});
    {
        // The service was built before this variable was set, yet its pages follow it: the host is
        // looked up when a page is asked for.
        Variable hote("ELVORIN_SERVICE_CLIENT", "service.exemple.test");
        const std::string parametres = Utf8(service.DonneParametres());
        EXPECT_EQ(Utf8(service.DonnePageCommentaires()),
                  "http://service.exemple.test/salc_commentaires.html?" + parametres);
        EXPECT_EQ(Utf8(service.DonnePageSoutienTechnique()),
                  "http://service.exemple.test/salc_tech.html?" + parametres);
        EXPECT_EQ(Utf8(service.DonnePageSoutienTechniquePlateforme()),
                  "http://service.exemple.test/salc_mac.html?" + parametres);
    }
    Variable sansHote("ELVORIN_SERVICE_CLIENT", nullptr);
    EXPECT_TRUE(service.DonnePageCommentaires().EstVide());
}

TEST(ServiceALaClientele, OuverturePage)
{
    std::vector<std::string> ouvertes;
    plat::MetsOuvreurURL([&ouvertes](const std::string& url) {
        ouvertes.push_back(url);
        return true;
    });
    {
        Variable sansHote("ELVORIN_SERVICE_CLIENT", nullptr);
        EXPECT_FALSE(OuvrePageServiceClientele(PageServiceClientele::kCommentaires));
    }
    {
        Variable hote("ELVORIN_SERVICE_CLIENT", "service.exemple.test");
        EXPECT_TRUE(OuvrePageServiceClientele(PageServiceClientele::kSoutienTechnique));
    }
    // The recorder holds a reference to a local vector, so it is removed before the assertion
    // below, which leaves the test at once on failure.
    plat::MetsOuvreurURL({});
    ASSERT_EQ(ouvertes.size(), 1u);
    // The technical support request opens the platform page, salc_mac.html, not salc_tech.html.
    EXPECT_EQ(ouvertes[0].rfind("http://service.exemple.test/salc_mac.html?sousVersion=", 0), 0u);
}
