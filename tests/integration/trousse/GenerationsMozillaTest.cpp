// The other desktop's generations of the browser and of the mail clients,
// on a home of the test's and packages of the test's in the data folder:
// the package's version and identifier read from its «install.rdf», the
// installed connector's from the «install.rdf» of the extension folder that
// holds the connector's file, an older connector's file keeping the host
// from being current, the condition of a host never started, and the
// generation's name in the package's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IAIntegration.h"
#include "integration/trousse/IAListeIntegrations.h"
#include "integration/trousse/IntegrationFirefox36.h"
#include "integration/trousse/IntegrationFirefox4.h"
#include "integration/trousse/IntegrationFirefox7.h"
#include "integration/trousse/IntegrationThunderbird3.h"
#include "integration/trousse/IntegrationThunderbird7.h"
#include "platform/sys/Dossiers.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using integ::IAApplication;
using integ::IAIntegration;

std::string Rdf(const std::string& id, const std::string& version)
{
    return "<?xml version=\"1.0\"?>\n<RDF xmlns=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
           "xmlns:em=\"http://www.mozilla.org/2004/em-rdf#\">\n<Description about=\"urn:mozilla:install-manifest\">"
           "<em:id>" +
           id + "</em:id><em:version>" + version + "</em:version></Description>\n</RDF>\n";
}

class GenerationsMozilla : public AvecMaison {
protected:
    GenerationsMozilla() { plat::MetsDossierDonneesInstallees(Dossier("donnees")); }
    ~GenerationsMozilla() override { plat::MetsDossierDonneesInstallees(""); }

    // A package of the data folder holding an «install.rdf».
    void Paquet(const std::string& dossier, const std::string& nom, const std::string& version)
    {
        const std::string contenu = Dossier("contenu-" + nom);
        Fichier("contenu-" + nom + "/install.rdf", Rdf("elvorin@exemple.org", version));
        const std::string cible = Dossier("donnees/Integration/Donnees/" + dossier);
        const std::string commande = "cd '" + contenu + "' && /usr/bin/zip -q '" + cible + "/" + nom + "' install.rdf";
        ASSERT_EQ(std::system(commande.c_str()), 0);
    }
    // An installed extension in a profile: its «install.rdf» and the
    // connector's file.
    void Installee(const std::string& profil, const std::string& fichier, const std::string& version)
    {
        Fichier(profil + "/extensions/elvorin@exemple.org/install.rdf", Rdf("elvorin@exemple.org", version));
        Fichier(profil + "/extensions/elvorin@exemple.org/chrome/" + fichier);
    }
    void Etat(const IAIntegration& c, bool& present, bool& aJour, std::optional<std::string>& version)
    {
        IAApplication app(Dossier("Applications/Hote.app"));
        present = aJour = false;
        version.reset();
        c.ScriptEtat()->Application(app, present, aJour, version);
    }
};

TEST_F(GenerationsMozilla, NavigateurVersionInstalleeEtConnecteurPerime)
{
    const std::string firefox = "maison/Library/Application Support/Firefox";
    Dossier(firefox);
    Paquet("Installer dans Firefox", "Installation.Elvorin.Firefox.5.xpi", "2.0.1");
    Paquet("Installer dans Firefox", "Installation.Elvorin.Firefox.7+.xpi", "3.0");
    const IAIntegration f4 = integ::IntegrationFirefox4::IntegrationAvecVersionCourte("5", 5, 6);
    const IAIntegration f7 = integ::IntegrationFirefox7::IntegrationAvecVersionCourte("7+", 7, 0);
    // «7+» unchanged in the package's name.
    EXPECT_EQ(f4.Version(), "2.0.1");
    EXPECT_EQ(f7.Version(), "3.0");
    bool present = true, aJour = true;
    std::optional<std::string> version;
    Etat(f4, present, aJour, version);
    EXPECT_FALSE(present);
    // An older installed extension: present, not current, its version shown.
    const std::string profil = firefox + "/Profiles/ab.default";
    Installee(profil, "Elvorin.Firefox.P100.jar", "1.9");
    Etat(f4, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_FALSE(aJour);
    EXPECT_EQ(version, std::string("1.9"));
    Installee(profil, "Elvorin.Firefox.P100.jar", "2.0.1");
    Etat(f4, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_TRUE(aJour);
    // The generation 7 reads only its dynamic library's extension: the
    // jar's is an earlier connector to replace.
    Etat(f7, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_FALSE(aJour);
    EXPECT_FALSE(version);
    // An outdated jar beside: present and not current.
    Fichier(profil + "/extensions/ancien@exemple.org/chrome/Elvorin.Mozilla.P100.jar");
    Etat(f4, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_FALSE(aJour);
    // Read back from its archive with its generation (the catalogue's
    // classes registered).
    integ::IAListeIntegrations::EnregistreClasses();
    const auto relue = IAIntegration::DepuisArchive(f4.Archive());
    ASSERT_TRUE(relue);
    ASSERT_EQ(relue->ScriptEtat()->NomClasse(), "IntegrationFirefox4");
    const auto* f4lue = static_cast<const integ::IntegrationFirefox4*>(relue->ScriptEtat());
    EXPECT_EQ(f4lue->VersionCourte(), "5");
    EXPECT_EQ(relue->Version(), "2.0.1");
}

TEST_F(GenerationsMozilla, CourrielleurJamaisLanceEtVersionInstallee)
{
    Paquet("Installer dans Thunderbird", "Installation.Elvorin.Thunderbird.6.xpi", "4.2");
    const IAIntegration t3 = integ::IntegrationThunderbird3::IntegrationAvecVersionCourte("6", 6, 7);
    EXPECT_EQ(t3.Version(), "4.2");
    // Never started: no «Thunderbird» folder in the Library folder.
    IAApplication app(Dossier("Applications/Hote.app"));
    std::optional<integ::IAErreur> erreur;
    EXPECT_FALSE(t3.Script().Condition()->EstSatisfaitePourApplication(app, app.VariablesPourChemins(), &erreur));
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->No(), 1);
    // Installed at a lower version, then the same.
    const std::string profil = "maison/Library/Thunderbird/Profiles/cd.default";
    Installee(profil, "Elvorin.Thunderbird.P100.jar", "4.1");
    bool present = false, aJour = true;
    std::optional<std::string> version;
    Etat(t3, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_FALSE(aJour);
    EXPECT_EQ(version, std::string("4.1"));
    Installee(profil, "Elvorin.Thunderbird.P100.jar", "4.2");
    Etat(t3, present, aJour, version);
    EXPECT_TRUE(aJour);
    // The generation 7 takes the earlier generation's extension for an
    // outdated one.
    const IAIntegration t7 = integ::IntegrationThunderbird7::IntegrationAvecVersionCourte("7+", 7, 0);
    Etat(t7, present, aJour, version);
    EXPECT_TRUE(present);
    EXPECT_FALSE(aJour);
}

}  // namespace
