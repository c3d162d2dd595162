// Extension manifests: the input is read as an «install.rdf» and as a
// «manifest.json». Either gives an identifier that is a piece of the input
// (an RDF text may decode an entity, so only its length is bounded) and a
// version, or nothing; a second reading of the same bytes gives the same.
#include <string>

#include "integration/trousse/LecteurInstallRDFMozilla.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string octets(reinterpret_cast<const char*>(donnees), taille);
    integ::LecteurInstallRDFMozilla l;
    l.LireAvecDonnees(octets);
    if (l.ExtensionID()) FUZZ_VERIFIE(l.ExtensionID()->size() <= octets.size());
    const auto version = l.Version();
    const auto id = l.ExtensionID();
    l.LireAvecDonnees(octets);
    FUZZ_VERIFIE(l.Version() == version && l.ExtensionID() == id);
    l.LireAvecManifesteJSON(octets);
    if (l.ExtensionID()) FUZZ_VERIFIE(l.ExtensionID()->size() <= octets.size());
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const std::string& g :
         {std::string("<RDF xmlns:em=\"x\"><Description><em:id>a@b</em:id><em:version>2.1.3</em:version>"
                      "</Description></RDF>"),
          std::string(
              R"({"version": "7.6.0", "browser_specific_settings": {"gecko": {"id": "connecteur@elvorin.fr"}}})"),
          std::string("<em:id>a&amp;b</em:id>")}) {
        graines.emplace_back(g.begin(), g.end());
    }
    return graines;
}
