/*
 * Checks that an address is opened either by a function the program installs or, without one, by
 * the xdg-open command found through PATH, and that the result reports success or failure. A small
 * script takes the command's place, so no browser starts and the arguments it received can be read
 * back from a file.
 */
#include "platform/sys/Navigateur.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/base/io/OutilsFichiersTest.h"

namespace {

// A folder holding a stand-in "xdg-open" that writes its arguments, one a
// line, to a file, and exits with the given status; PATH points to it for
// the life of the object.
class FauxXdgOpen {
public:
    explicit FauxXdgOpen(int statut)
    {
        const std::string script = dossier / "xdg-open";
        // The unnamed stream closes at the end of the statement, so the script is complete before
        // it is made executable and run.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << trace
                              << "'; done\nexit " << statut << "\n";
        chmod(script.c_str(), 0700);
    }
    std::vector<std::string> Arguments() const
    {
        std::ifstream f(trace);
        std::vector<std::string> lignes;
        for (std::string l; std::getline(f, l);) lignes.push_back(l);
        return lignes;
    }

private:
    static std::string DevantPath(const std::string& dossier)
    {
        // The folder goes in front of the old PATH, so its xdg-open is found before one installed
        // on the machine.
        const char* ancien = std::getenv("PATH");
        return dossier + ":" + (ancien ? ancien : "");
    }

    // The order of the members matters: trace and path are both built from dossier, which must be
    // declared first.
    outils_fichiers::DossierTemporaire dossier;
    std::string trace = dossier / "trace";
    outils_fichiers::VariableTemporaire path{"PATH", DevantPath(dossier.Chemin()).c_str()};
};

}  // namespace

TEST(Navigateur, OuvreurInstalleParLeTest)
{
    std::vector<std::string> ouvertes;
    plat::MetsOuvreurURL([&ouvertes](const std::string& url) {
        ouvertes.push_back(url);
        return true;
    });
    EXPECT_TRUE(plat::OuvreURL("http://exemple.test/a?b=c"));
    EXPECT_FALSE(plat::OuvreURL(""));
    // Removes the opener, which holds a reference to a local vector, and lets the next test reach
    // xdg-open. The list then shows that the empty address was refused without calling the opener.
    plat::MetsOuvreurURL({});
    EXPECT_EQ(ouvertes, (std::vector<std::string>{"http://exemple.test/a?b=c"}));
}

TEST(Navigateur, XdgOpenRecoitLAdresseCommeUnSeulArgument)
{
    // Full of characters a shell would act on. Passed through one, the address would be split at
    // «;» and «$(id)» replaced; here it must arrive as one unchanged argument.
    const std::string url = "http://exemple.test/?a=1&b=$(id);touch x 'y'";
    {
        FauxXdgOpen faux(0);
        EXPECT_TRUE(plat::OuvreURL(url));
        EXPECT_EQ(faux.Arguments(), (std::vector<std::string>{url}));
    }
    {
        // A non-zero exit status must come back as a failure, so OuvreURL has to wait for the
        // command to end.
        FauxXdgOpen faux(3);
        EXPECT_FALSE(plat::OuvreURL("http://exemple.test/"));
    }
}
