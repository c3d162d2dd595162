#pragma once
// Test helper: records every alert and answers a chosen button, for the life
// of the object.

#include <vector>

#include "app/shell/Alertes.h"

class AlertesEnregistrees {
public:
    explicit AlertesEnregistrees(DDialogue::typBoutonDlg reponse = DDialogue::kBoutonOK)
    {
        MetsRepondeurAlerte([this, reponse](const DemandeAlerte& d) {
            mesAlertes.push_back(d);
            return reponse;
        });
    }
    ~AlertesEnregistrees() { MetsRepondeurAlerte(nullptr); }
    AlertesEnregistrees(const AlertesEnregistrees&) = delete;
    AlertesEnregistrees& operator=(const AlertesEnregistrees&) = delete;

    std::vector<DemandeAlerte> mesAlertes;
};
