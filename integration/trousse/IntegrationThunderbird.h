#pragma once
// The other desktop's mail clients built on the browser's program, whose
// profile install is one template (ModeleThunderbird3AvecIntegration): the
// package unpacked into a folder named by its extension identifier in the
// «extensions» folder of the profile the pattern finds last, the connector
// file's extension folder removed, and its presence the test. Each client
// says its connector file, its package, its profiles' pattern and the
// older connectors' paths to clear (with administrator rights).
#include <string>
#include <vector>

#include "integration/trousse/IntegrationMozilla.h"

namespace integ {

class IntegrationThunderbird : public IntegrationMozilla {
public:
    // The connector's main file inside the installed extension.
    virtual std::string NomJar() const { return {}; }
    // The package's path (variables allowed) as the description keeps it.
    virtual std::string ModeleXPI() const { return {}; }
    // The pattern of the client's profile folders.
    virtual std::string DossierProfilUser() const { return {}; }
    // Older connectors' paths, cleared with administrator rights.
    virtual std::vector<std::string> CheminsPerimes() const { return {}; }

    std::string CheminXPI() const override { return PaquetDesVariables(); }
    std::optional<IANumeroVersion> DonneVersionInstalleeSousApp(IAApplication& application) const override
    {
        return VersionDeLExtensionInstallee(application);
    }
    std::unique_ptr<IAScriptEtat> Copie() const override { return std::make_unique<IntegrationThunderbird>(*this); }
    std::string NomClasse() const override { return "IntegrationThunderbird"; }

    // Adds the template's variables, outdated items, actions and tests to
    // the client's builder.
    static void ModeleThunderbird3AvecIntegration(IntegrationThunderbird& b);

protected:
    // The mail clients' recognition: the bundle identifier, the creator
    // 'MOZM', documents «eml», the precisions and the folder condition.
    void ConfigureCourrielleur(const std::string& nom, const std::string& identifiant, std::int64_t precisionMin,
                               std::int64_t precisionMax, const std::string& dossier, std::int32_t endroit);
    // The outdated paths of the mail client and of its first successors.
    static std::vector<std::string> PerimesThunderbird();
};

}  // namespace integ
