#include "tools/lisezmoi/PanneauLisezMoiWebKit.h"

#include <fstream>
#include <iterator>

#include "platform/sys/Dossiers.h"
#include "platform/sys/Navigateur.h"

namespace outils {

PanneauLisezMoiWebKit::PanneauLisezMoiWebKit(std::string paquet)
    : monPaquet(paquet.empty() ? plat::DossierDonneesInstallees() + "/LisezMoi" : std::move(paquet)),
      maFenetre(std::make_unique<plat::ui::Fenetre>(plat::ui::Rect{200, 120, 620, 480}, "fenetre"))
{
    maFenetre->MetsTitre(title());
    monWeb = &maFenetre->VueContenu().AjouteNouvelle<plat::web::VueWeb>(plat::ui::Rect{0, 0, 620, 480});
    monWeb->MetsPolitiqueNouvelleFenetre([this](const std::string& url) { decidePolicyForNewWindowAction(url); });
}

std::string PanneauLisezMoiWebKit::title() const
{
    return monPaquet.ChaineLocalisee("TitrePanneau");
}

bool PanneauLisezMoiWebKit::didEnterPane()
{
    const std::string chemin = monPaquet.CheminRessource("Lisez-moi", "html");
    if (chemin.empty()) return false;
    std::ifstream f(chemin, std::ios::binary);
    const std::string html{std::istreambuf_iterator<char>(f), {}};
    monWeb->ChargeHTML(html, "");
    monWeb->MetsMultiplicateurTexte(0.75);
    return true;
}

void PanneauLisezMoiWebKit::decidePolicyForNewWindowAction(const std::string& url)
{
    plat::OuvreURL(url);
}

}  // namespace outils
