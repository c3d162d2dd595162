#pragma once
// The privileged executor in the tests: the built « ServiteurActions»,
// started by the tests' pkexec (a link named «pkexec» to essai-integration,
// which records each start and runs the executor with the user's rights,
// or answers the status the test sets), a services folder of the test's
// own, and a dispatcher pointed at both.
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "integration/trousse/IARepartiteurExecuteurAction.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace essai_integration {

class AvecExecuteur : public AvecMaison {
protected:
    AvecExecuteur()
        : services(Dossier("services")),
          runtime("XDG_RUNTIME_DIR", services.c_str()),
          pkexec(Lien("pkexec")),
          demarrages(Chemin("pkexec-demarrages")),
          journalPkexec("ELVORIN_ESSAI_PKEXEC_JOURNAL", demarrages.c_str()),
          statutPkexec("ELVORIN_ESSAI_PKEXEC_STATUT", nullptr)
    {
        ::chmod(services.c_str(), 0700);
        repartiteur = Repartiteur();
    }
    ~AvecExecuteur() override { integ::IARepartiteurExecuteurAction::Installe(nullptr); }

    // A dispatcher of the test's pkexec and executor.
    std::shared_ptr<integ::IARepartiteurExecuteurAction> Repartiteur() const
    {
        auto r = std::make_shared<integ::IARepartiteurExecuteurAction>();
        r->MetsCheminPkexec(pkexec);
        r->MetsCheminExecuteur(ELVORIN_SERVITEUR_ACTIONS);
        return r;
    }
    // A link to essai-integration, which acts by the name it is called under.
    std::string Lien(const std::string& nom) const
    {
        const std::string lien = Chemin("programmes/" + nom);
        std::filesystem::create_directories(Chemin("programmes"));
        std::filesystem::create_symlink(ELVORIN_ESSAI_INTEGRATION, lien);
        return lien;
    }
    // How many times pkexec was started.
    int Demarrages() const
    {
        const std::string lignes = outils_fichiers::LisFichier(demarrages);
        int n = 0;
        for (char c : lignes) n += c == '\n';
        return n;
    }
    // The executor's log: the real user's state folder of the test's home.
    std::string JournalExecuteur() const
    {
        return outils_fichiers::LisFichier(Chemin("etat/elvorin/integrateurapp.log"));
    }

    std::string services;
    outils_fichiers::VariableTemporaire runtime;
    std::string pkexec;
    std::string demarrages;
    outils_fichiers::VariableTemporaire journalPkexec, statutPkexec;
    std::shared_ptr<integ::IARepartiteurExecuteurAction> repartiteur;
};

}  // namespace essai_integration
