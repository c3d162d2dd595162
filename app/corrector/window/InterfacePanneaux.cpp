#include "app/corrector/window/InterfacePanneaux.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/corrector/window/CorrectionModulateursView.h"
#include "app/corrector/window/PanneauDetailsStandard.h"
#include "app/corrector/window/RechercheLibreView.h"
#include "app/corrector/window/StatistiquesCategoriesView.h"
#include "app/corrector/window/StatistiquesContenuView.h"
#include "app/corrector/window/StatistiquesErreursView.h"
#include "app/corrector/window/StatistiquesEtymologieView.h"
#include "app/corrector/window/StatistiquesMotsRecurrentsView.h"
#include "app/corrector/window/StatistiquesPerformancesView.h"
#include "app/corrector/window/StatistiquesTempsView.h"
#include "controls/QCWebView.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/RegistreInterfaces.h"

namespace interface_panneaux {

namespace {

// The panels are as large as the details pane's container.
constexpr plat::ui::Rect kCadre{0, 0, 200, 470};

template <class T>
plat::ui::RegistreInterfaces::Constructeur Panneau()
{
    return [] {
        auto fenetre = std::make_unique<plat::ui::Fenetre>(kCadre);
        T& panneau = fenetre->VueContenu().AjouteNouvelle<T>(kCadre);
        panneau.awakeFromNib();
        return fenetre;
    };
}

template <class T>
void EnregistreUn()
{
    using plat::ui::RegistreInterfaces;
    if (!RegistreInterfaces::Existe(T::preteNomNib())) RegistreInterfaces::Enregistre(T::preteNomNib(), Panneau<T>());
}

// The page of a web view from the window's resources (the application's
// bundle, else the source tree's): its HTML loaded with its folder as base.
// A page that cannot be read is not loaded at all, and its panel stays
// undrawn.
void ChargePage(QCWebView& vue)
{
    std::string nom = vue.ressource();
    if (const std::size_t point = nom.rfind('.'); point != std::string::npos) nom.erase(point);
    std::string chemin = plat::Paquet::Principal().CheminRessource(nom, "html");
#ifdef ELVORIN_RESSOURCES_CORRECTEUR
    if (chemin.empty()) chemin = plat::Paquet(ELVORIN_RESSOURCES_CORRECTEUR).CheminRessource(nom, "html");
#endif
    if (chemin.empty()) return;
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return;
    std::ostringstream o;
    o << f.rdbuf();
    vue.ChargeHTML(o.str(), "file://" + chemin.substr(0, chemin.rfind('/') + 1));
}

// A panel with pages: they load once the panel has set itself up as their
// load delegate and placed its objects in them.
template <class T, class... Pages>
plat::ui::RegistreInterfaces::Constructeur PanneauAvecPages(Pages... pages)
{
    return [pages...] {
        auto fenetre = std::make_unique<plat::ui::Fenetre>(kCadre);
        T& panneau = fenetre->VueContenu().AjouteNouvelle<T>(kCadre);
        panneau.awakeFromNib();
        (ChargePage(*(panneau.*pages)()), ...);
        return fenetre;
    };
}

template <class T, class... Pages>
void EnregistreAvecPages(Pages... pages)
{
    using plat::ui::RegistreInterfaces;
    if (!RegistreInterfaces::Existe(T::preteNomNib()))
        RegistreInterfaces::Enregistre(T::preteNomNib(), PanneauAvecPages<T>(pages...));
}

}  // namespace

void Enregistre()
{
    EnregistreUn<PanneauDetailsStandard>();
    EnregistreUn<CorrectionModulateursView>();
    EnregistreUn<InspectionRechercheLibreView>();
    EnregistreUn<StatistiquesContenuView>();
    EnregistreUn<StatistiquesPerformancesView>();
    EnregistreUn<StatistiquesEtymologieView>();
    EnregistreUn<StatistiquesMotsRecurrentsView>();
    EnregistreAvecPages<StatistiquesErreursView>(&StatistiquesErreursView::wvPrincipal,
                                                 &StatistiquesErreursView::wvSecondaire);
    EnregistreAvecPages<StatistiquesCategoriesView>(&StatistiquesCategoriesView::webView);
    EnregistreAvecPages<StatistiquesTempsView>(&StatistiquesTempsView::webView);
}

}  // namespace interface_panneaux
