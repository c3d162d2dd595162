#pragma once
// Test helper: the alerts shown while it lives, each kept as its message
// and its explanation in UTF-8 ("message / explication") and answered by
// its default button; the alert service it replaced put back at its end.

#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"

namespace tableur_essai {

class AlertesVues : public ServiceAlertes {
public:
    AlertesVues() : monAncien(InstalleServiceAlertes(this)) {}
    ~AlertesVues() override { InstalleServiceAlertes(monAncien); }
    AlertesVues(const AlertesVues&) = delete;
    AlertesVues& operator=(const AlertesVues&) = delete;
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        vues.push_back(std::string(d.message.PreteCString(UniChaine::kCodageUTF8)) + " / " +
                       d.explication.PreteCString(UniChaine::kCodageUTF8));
        return BoutonRetourDemande(d);
    }
    std::vector<std::string> vues;

private:
    ServiceAlertes* monAncien;
};

}  // namespace tableur_essai
