#pragma once
// The identifier and version of a browser or mail-client extension, from
// its package («.xpi», a zip) or an installed folder's manifest.
//
// An «install.rdf» (RDF/XML) is read by events, element names compared in
// their qualified form without namespaces: the text of every «em:version»
// element replaces the version read so far (the last wins; «2.1.3» gives
// 2.1.3, «2» major 2, a component that is no number 0), the first «em:id»
// text is the identifier (the extension's own comes before its target
// applications'; a text the parser gives in two runs keeps its first). A
// version given as an attribute is none.
//
// A WebExtension has no «install.rdf»: its «manifest.json» gives the same
// two, «version» and «browser_specific_settings.gecko.id» (or the older
// «applications.gecko.id»).
#include <optional>
#include <string>

#include "integration/trousse/IANumeroVersion.h"

namespace integ {

class LecteurInstallRDFMozilla {
public:
    // The bytes of the package's «install.rdf» («unzip -p»), the resource
    // variables of the path substituted; empty when it has none.
    static std::string DonneInstallRdfDansXPI(const std::string& xpi);
    static std::optional<IANumeroVersion> DonneVersionDansXPI(const std::string& xpi);
    static std::optional<std::string> DonneExtensionIDDansXPI(const std::string& xpi);
    static std::optional<IANumeroVersion> DonneVersionDansInstallRDF(const std::string& fichier);

    // A package: its «install.rdf», else its «manifest.json».
    void LireDansXPI(const std::string& xpi);
    // A manifest file: «manifest.json» by its name, else an «install.rdf».
    void LireAvecFichier(const std::string& fichier);
    void LireAvecDonnees(const std::string& octets);
    void LireAvecManifesteJSON(const std::string& texte);

    const std::optional<IANumeroVersion>& Version() const { return maVersion; }
    const std::optional<std::string>& ExtensionID() const { return monExtensionID; }

    // The parser's events (public for its callbacks).
    void DebutElement(const char* nom);
    void FinElement(const char* nom);
    void Caracteres(const char* texte, int longueur);

private:
    bool estDansEmVersion = false;
    bool estDansExtensionID = false;
    std::optional<IANumeroVersion> maVersion;
    std::optional<std::string> monExtensionID;
};

}  // namespace integ
