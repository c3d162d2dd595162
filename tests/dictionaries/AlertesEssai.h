#pragma once
// Test helper: an alert service that records every alert (stored numbers and
// texts) and answers the default button, installed for the life of the
// object.

#include <mutex>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"

struct AlerteVue {
    int noMessage;
    int noExplication;
    int niveau;
    std::string message;  // UTF-8
};

class AlertesEssai : public ServiceAlertes {
public:
    AlertesEssai() { monAncien = InstalleServiceAlertes(this); }
    ~AlertesEssai() override { InstalleServiceAlertes(monAncien); }
    AlertesEssai(const AlertesEssai&) = delete;
    AlertesEssai& operator=(const AlertesEssai&) = delete;

    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& demande) override
    {
        std::lock_guard<std::mutex> garde(monMutex);
        mesAlertes.push_back({demande.noMessage, demande.noExplication, demande.niveau,
                              demande.message.PreteCString(UniChaine::kCodageUTF8)});
        return TypesDialogue::BoutonRetour(demande.sorte);
    }

    std::vector<AlerteVue> Alertes()
    {
        std::lock_guard<std::mutex> garde(monMutex);
        return mesAlertes;
    }

private:
    std::mutex monMutex;
    std::vector<AlerteVue> mesAlertes;
    ServiceAlertes* monAncien = nullptr;
};
