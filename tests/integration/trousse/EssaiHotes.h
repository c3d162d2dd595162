#pragma once
// A machine of the test's for the search tool and the integrator: desktop
// entries in the user's data folder, each for a program of its own (a copy
// of essai-integration) whose folder holds «application.ini» with its
// version; descriptions of such hosts whose connector is the folder
// «connecteur» beside the program («connecteur/version» its version; the
// description's version is current), installed by copying the test's
// source «version» there and removed by deleting the folder.
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "integration/trousse/IAActionCopie.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAActionEfface.h"
#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IAIntegration.h"
#include "tests/integration/trousse/EssaiExecuteur.h"

namespace essai_integration {

class EtatConnecteurHote : public integ::IAScriptEtat {
public:
    explicit EtatConnecteurHote(std::string courante) : maCourante(std::move(courante)) {}
    void Application(integ::IAApplication& application, bool& estIntegray, bool& estAJour,
                     std::optional<std::string>& version) const override
    {
        if (!application.Hote()) return;
        const std::string connecteur = application.Hote()->DossierProgramme() + "/connecteur";
        estIntegray = std::filesystem::is_directory(connecteur);
        if (!estIntegray) return;
        version = outils_fichiers::LisFichier(connecteur + "/version");
        estAJour = version == maCourante;
    }
    std::unique_ptr<integ::IAScriptEtat> Copie() const override { return std::make_unique<EtatConnecteurHote>(*this); }
    std::string NomClasse() const override { return "EtatConnecteurHote"; }

private:
    std::string maCourante;
};

class AvecHotes : public AvecExecuteur {
protected:
    AvecHotes()
        : donnees("XDG_DATA_HOME", Chemin("donnees").c_str()),
          systeme("XDG_DATA_DIRS", Chemin("systeme").c_str()),
          tmp("TMPDIR", Chemin("tmp").c_str())
    {
        Dossier("tmp");
        Dossier("donnees/applications");
        Fichier("systeme/mime/globs2", "# globs\n50:text/x-essai:*.essai\n");
        Fichier("source/version", "7.6");
    }

    // A host «NOM VERSION» of the entry «ENTREE.desktop»; the program's path.
    std::string Hote(const std::string& entree, const std::string& nom, const std::string& version)
    {
        const std::string programme = Chemin("hotes/" + entree + "/hote");
        std::filesystem::create_directories(std::filesystem::path(programme).parent_path());
        std::filesystem::copy_file(ELVORIN_ESSAI_INTEGRATION, programme,
                                   std::filesystem::copy_options::overwrite_existing);
        Fichier("hotes/" + entree + "/application.ini", "[App]\nVersion=" + version + "\n");
        const std::string f = Fichier("donnees/applications/" + entree + ".desktop",
                                      "[Desktop Entry]\nName=" + nom + "\nExec=" + programme +
                                          " %U\nMimeType=text/x-essai;\nIcon=" + entree + "\n");
        ::chmod(f.c_str(), 0644);
        return programme;
    }
    std::string Entree(const std::string& entree) const
    {
        return Chemin("donnees/applications/" + entree + ".desktop");
    }
    // The host's connector of that version.
    void Connecte(const std::string& entree, const std::string& version) const
    {
        Fichier("hotes/" + entree + "/connecteur/version", version);
    }
    bool EstConnecte(const std::string& entree) const
    {
        return std::filesystem::exists(Chemin("hotes/" + entree + "/connecteur"));
    }
    // A description of the hosts named `hote`; the steps of `installation`
    // (none: the two of the connector) are flagged privileged with
    // `privilegie`.
    std::shared_ptr<const integ::IAIntegration> Description(const std::string& nom, const std::string& hote,
                                                            bool privilegie = false) const
    {
        integ::IACritereRecherche critere(hote);
        critere.MetsClefPourVersion("application.ini:App:Version");
        auto cree = integ::IAActionCreeDossier::ActionAvecChemin("${CHEMIN_APP}/connecteur", std::nullopt, true);
        cree->MetsPrivilegeRootNecessaire(privilegie);
        integ::IAScriptIntegration::Actions installation{
            std::shared_ptr<const integ::IAAction>(std::move(cree)),
            std::shared_ptr<const integ::IAAction>(
                integ::IAActionCopie::ActionAvecSource("${SOURCE}/version", "${CHEMIN_APP}/connecteur/version"))};
        integ::IAScriptIntegration::Actions desinstallation{std::shared_ptr<const integ::IAAction>(
            integ::IAActionEfface::ActionAvecFichier("${CHEMIN_APP}/connecteur"))};
        plat::ValeurPref variables = plat::ValeurPref::DeDictionnaire();
        variables.Ajoute("SOURCE", plat::ValeurPref::Chaine(Chemin("source")));
        const EtatConnecteurHote etat("7.6");
        return std::make_shared<integ::IAIntegration>(
            nom, "7.6", critere, nullptr, &etat, integ::IAScriptIntegration::ScriptAvecActions(installation, false),
            integ::IAScriptIntegration::ScriptAvecActions(desinstallation, false), std::nullopt, "essai", variables, 1,
            2);
    }

    outils_fichiers::VariableTemporaire donnees, systeme, tmp;
};

}  // namespace essai_integration
