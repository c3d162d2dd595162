/*
 * Carries clicked links from a panel's web views to the controller. surveilleVueWeb installs the
 * policy, which refuses the navigation, extracts the link's text and schedules lienCliquay through
 * a zero-delay timer. Pending timer numbers are kept so that destruction can cancel them.
 */
#include "app/corrector/window/PanneauDetails.h"

#include <algorithm>
#include <chrono>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Minuteur.h"
#include "platform/web/VueWeb.h"

PanneauDetails::~PanneauDetails()
{
    // The callbacks capture this panel, so none may fire after it is gone.
    for (std::uint64_t id : mesLiensEnAttente) plat::ui::Minuteur::Installe().Annule(id);
}

ValeursPreferences* PanneauDetails::ctrlPrefs() const
{
    return maFenCorrecteur != nullptr ? maFenCorrecteur->ctrlPrefs() : nullptr;
}

void PanneauDetails::panneauEstAffichay()
{
    if (plat::ui::Fenetre* f = FenetreDeVue(); f != nullptr) f->PrendsPremierRepondeur(this);
}

void PanneauDetails::lienCliquay(const std::string& lien)
{
    if (monCtrlCorrecteur != nullptr)
        monCtrlCorrecteur->TraiteLienCliquay(UniChaine(lien.c_str(), UniChaine::kCodageUTF8));
}

bool PanneauDetails::decidePolicyForNavigation(const std::string& url, bool clicDeLien)
{
    if (!clicDeLien) return true;
    // The link's own text: the last part of the path (a relative link is
    // resolved against the page), without its scheme.
    const std::size_t barre = url.rfind('/');
    // For "dir/abc:d%20e" this keeps "abc:d%20e", then "d%20e" after the first colon, and
    // unescaping gives "d e".
    std::string specifieur = barre == std::string::npos ? url : url.substr(barre + 1);
    if (const std::size_t deuxPoints = specifieur.find(':'); deuxPoints != std::string::npos)
        specifieur = specifieur.substr(deuxPoints + 1);
    const UniChaine u(specifieur.c_str(), UniChaine::kCodageUTF8);
    std::string lien = u.DonneChaineDesechappeePourcent(UniChaine()).PreteCString(UniChaine::kCodageUTF8);
    // The callback needs its own timer number, known only once Programme returns, hence the shared
    // cell filled afterwards.
    auto id = std::make_shared<std::uint64_t>(0);
    *id = plat::ui::Minuteur::Installe().Programme(std::chrono::steady_clock::duration::zero(),
                                                   [this, lien = std::move(lien), id] {
                                                       // A fired timer leaves the list first, so the
                                                       // destructor cancels only those still waiting.
                                                       std::erase(mesLiensEnAttente, *id);
                                                       lienCliquay(lien);
                                                   });
    mesLiensEnAttente.push_back(*id);
    return false;
}

void PanneauDetails::surveilleVueWeb(plat::web::VueWeb& vue)
{
    vue.MetsPolitiqueNavigation([this](const std::string& url) { return decidePolicyForNavigation(url, true); });
}
