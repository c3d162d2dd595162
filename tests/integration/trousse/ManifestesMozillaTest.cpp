// The identifier and version of an extension, from an «install.rdf» or a
// WebExtension's «manifest.json», in a file or in a package made by zip.
#include <cstdlib>

#include "integration/trousse/LecteurInstallRDFMozilla.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using integ::IANumeroVersion;
using integ::LecteurInstallRDFMozilla;

// Gives the reader manifests of both kinds, first as text, then as files in folders and inside
// packages, and compares the version and identifier it finds. This helper wraps a few elements in
// the smallest RDF document the cases need, with the «em» prefix declared, so that each case shows
// only what differs. The text cases settle how values are chosen and parsed; the package cases
// then check that the right manifest is found and read the same way.
std::string Rdf(const std::string& description)
{
    return "<?xml version=\"1.0\"?>\n<RDF xmlns=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
           "xmlns:em=\"http://www.mozilla.org/2004/em-rdf#\">\n<Description about=\"urn:mozilla:install-manifest\""
           ">\n" +
           description + "\n</Description>\n</RDF>\n";
}

TEST(LecteurInstallRDF, VersionEtIdentifiant)
{
    const struct {
        std::string texte;
        // Three parts are kept: «1.x.4.9» is expected as 1, 0, 4, the part that is no number
        // counting as 0 and the fourth being dropped.
        std::optional<IANumeroVersion> version;
        // Empty when no identifier element was read, which is not the same as an empty text.
        std::optional<std::string> id;
    } cas[] = {
        {Rdf("<em:id>connecteur@elvorin.fr</em:id><em:version>2.1.3</em:version>"), IANumeroVersion(2, 1, 3),
         "connecteur@elvorin.fr"},
        {Rdf("<em:version>2</em:version>"), IANumeroVersion(2), std::nullopt},
        {Rdf("<em:version>1.x.4.9</em:version>"), IANumeroVersion(1, 0, 4), std::nullopt},
        // The last version wins, the first identifier (the extension's own
        // before its target application's).
        {Rdf("<em:id>a@b</em:id><em:version>1.0</em:version><em:targetApplication><Description>"
             "<em:id>{ec8030f7}</em:id><em:version>3.1</em:version></Description></em:targetApplication>"),
         IANumeroVersion(3, 1), "a@b"},
        // A version given as an attribute is none.
        {"<RDF xmlns:em=\"x\"><Description em:version=\"2.0\" em:id=\"a@b\"/></RDF>", std::nullopt, std::nullopt},
        // An identifier the parser gives in two runs keeps its first.
        {Rdf("<em:id>connecteur&amp;elvorin</em:id>"), std::nullopt, "connecteur"},
        {"", std::nullopt, std::nullopt},
        {"<pas du xml", std::nullopt, std::nullopt},
    };
    for (const auto& c : cas) {
        // A new reader for each case, so that a value from an earlier text cannot hide a missing
        // one.
        LecteurInstallRDFMozilla l;
        l.LireAvecDonnees(c.texte);
        EXPECT_EQ(l.Version(), c.version) << c.texte;
        EXPECT_EQ(l.ExtensionID(), c.id) << c.texte;
    }
}

TEST(LecteurInstallRDF, ManifesteJSON)
{
    // One reader serves the whole test on purpose: each reading has to replace what the one before
    // it left.
    LecteurInstallRDFMozilla l;
    l.LireAvecManifesteJSON(
        R"({"manifest_version": 2, "version": "7.6.0", "browser_specific_settings": {"gecko": {"id": "connecteur@elvorin.fr"}}})");
    EXPECT_EQ(l.Version(), IANumeroVersion(7, 6, 0));
    EXPECT_EQ(l.ExtensionID(), std::string("connecteur@elvorin.fr"));
    l.LireAvecManifesteJSON(R"({"version": "1.2", "applications": {"gecko": {"id": "ancien@elvorin.fr"}}})");
    // The identifier is also found under «applications», the older name of the same block.
    EXPECT_EQ(l.ExtensionID(), std::string("ancien@elvorin.fr"));
    // The reader still holds 1.2 and an identifier when «[]» arrives, so a text that cannot be
    // used has to clear both. A version given as the number 7 instead of a string counts as none.
    for (const char* mauvais : {"[]", "{\"version\": 7}", "pas du JSON", ""}) {
        l.LireAvecManifesteJSON(mauvais);
        EXPECT_FALSE(l.Version()) << mauvais;
        EXPECT_FALSE(l.ExtensionID()) << mauvais;
    }
}

class PaquetsMozilla : public AvecMaison {
protected:
    std::string Paquet(const std::string& nom, const std::string& fichier, const std::string& contenu)
    {
        // A folder for each package name, so the packages of one test do not mix their files.
        const std::string dossier = Dossier("contenu-" + nom);
        outils_fichiers::EcrisFichier(dossier + "/" + fichier, contenu);
        const std::string paquet = Chemin(nom);
        // Zip runs from inside the folder so that the entry is stored under its bare name at the
        // root of the package, where the manifest is looked for.
        const std::string commande = "cd '" + dossier + "' && /usr/bin/zip -q '" + paquet + "' '" + fichier + "'";
        // EXPECT and not ASSERT, which can only be used in a function returning void.
        EXPECT_EQ(std::system(commande.c_str()), 0);
        return paquet;
    }
};

TEST_F(PaquetsMozilla, DansLesPaquets)
{
    const std::string ancien =
        Paquet("ancien.xpi", "install.rdf", Rdf("<em:id>connecteur@elvorin.fr</em:id><em:version>6.2</em:version>"));
    EXPECT_EQ(LecteurInstallRDFMozilla::DonneVersionDansXPI(ancien), IANumeroVersion(6, 2));
    EXPECT_EQ(LecteurInstallRDFMozilla::DonneExtensionIDDansXPI(ancien), std::string("connecteur@elvorin.fr"));
    const std::string web =
        Paquet("web.xpi", "manifest.json",
               R"({"version": "7.6.0", "browser_specific_settings": {"gecko": {"id": "connecteur@elvorin.fr"}}})");
    // There is no «install.rdf» in this package, so the two answers below can only come from its
    // «manifest.json».
    EXPECT_TRUE(LecteurInstallRDFMozilla::DonneInstallRdfDansXPI(web).empty());
    EXPECT_EQ(LecteurInstallRDFMozilla::DonneVersionDansXPI(web), IANumeroVersion(7, 6, 0));
    EXPECT_EQ(LecteurInstallRDFMozilla::DonneExtensionIDDansXPI(web), std::string("connecteur@elvorin.fr"));
    // Neither manifest, or no package at all: neither answer.
    const std::string vide = Paquet("vide.xpi", "autre.txt", "x");
    EXPECT_FALSE(LecteurInstallRDFMozilla::DonneVersionDansXPI(vide));
    EXPECT_FALSE(LecteurInstallRDFMozilla::DonneExtensionIDDansXPI(Chemin("absent.xpi")));
    // An installed folder's manifest file.
    const std::string rdf = Fichier("installe/install.rdf", Rdf("<em:version>6.3.1</em:version>"));
    EXPECT_EQ(LecteurInstallRDFMozilla::DonneVersionDansInstallRDF(rdf), IANumeroVersion(6, 3, 1));
    const std::string json = Fichier("installe2/manifest.json", R"({"version": "7.7"})");
    // The same method takes either kind of manifest file, whatever its name suggests.
    EXPECT_EQ(LecteurInstallRDFMozilla::DonneVersionDansInstallRDF(json), IANumeroVersion(7, 7));
}

}  // namespace
