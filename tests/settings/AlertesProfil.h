#pragma once
// Test helper: an alert service that records the stored-message numbers of
// the alerts and answers the default button (or a chosen one to alerts with
// the caller's buttons), installed for the life of the object.

#include <vector>

#include "base/text/ServiceAlertes.h"

class AlertesNumerotees : public ServiceAlertes {
public:
    // reponse: the button answered to alerts with the caller's buttons
    // (others get their default button).
    explicit AlertesNumerotees(TypesDialogue::typBoutonDlg reponse = TypesDialogue::kBoutonAucun) : maReponse(reponse)
    {
        monAncien = InstalleServiceAlertes(this);
    }
    ~AlertesNumerotees() override { InstalleServiceAlertes(monAncien); }
    AlertesNumerotees(const AlertesNumerotees&) = delete;
    AlertesNumerotees& operator=(const AlertesNumerotees&) = delete;

    UniChaine MessageStocke(int numero) override
    {
        return UniChaine(std::to_string(numero).c_str(), UniChaine::kCodageUTF8);
    }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& demande) override
    {
        mesNumeros.push_back(demande.noMessage);
        if (demande.sorte == TypesDialogue::kSorteBoutonsAppelant && maReponse != TypesDialogue::kBoutonAucun)
            return maReponse;
        return TypesDialogue::BoutonRetour(demande.sorte);
    }

    std::vector<int> mesNumeros;

private:
    TypesDialogue::typBoutonDlg maReponse;
    ServiceAlertes* monAncien = nullptr;
};
