#pragma once
// The base of the two pie panels of the statistics (the word categories,
// the tenses): a pie drawn by the controls library and a page of ours that
// shows its legend. The page is drawn the first time it has loaded, and at
// every refresh after that; a slice chosen in the pie or in the page
// selects its prism in the controller; a click on the panel's background
// clears the pie's selection.

#include <cstdint>
#include <string>
#include <vector>

#include "app/corrector/sStatsPanneaux.h"
#include "app/corrector/window/PanneauDetails.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/web/MoteurWeb.h"

class QCTarte;
class QCWebView;

class PanneauStatsTarte : public PanneauDetails {
public:
    ~PanneauStatsTarte() override;

    // The page's first load (once the panel has its controller) draws the
    // panel and selects slice 0; later
    // refreshes draw it only once the page is ready.
    void pageChargee(bool reussie);
    void rafraichirAffichage() override;
    // A controller given once the page is ready draws the panel again.
    void setCtrlCorrecteur(CtrlCorrecteur* ctrl) override;
    // Selects that slice of the pie (none for an index out of it).
    void activerPointeDeTarte(long index);
    // The pie's selection is about to change to `index`.
    void tarteSelectionWillChange(std::int64_t index);
    bool SourisEnfoncee(plat::ui::Point p) override;

    QCTarte* tarte() const { return maTarte; }
    QCWebView* webView() const { return monWebView; }
    const std::vector<plat::ui::Couleur>& couleurs() const { return mesCouleurs; }
    bool webViewPret() const { return monWebViewPret; }
    std::int32_t nbPointes() const { return monNbPointes; }
    std::int64_t indexSelectionnay() const { return monIndexSelectionnay; }

protected:
    PanneauStatsTarte(plat::ui::Rect cadre, const char* page);
    // The colours, the page's handler and the observation of the pie.
    void installe(std::vector<plat::ui::Couleur> couleurs, plat::web::MoteurWeb::GestionnaireMessage proxy);
    void rafraichirAffichageInterne();
    void premierDessin();

    // The panel's statistics, and what it does with a slice chosen.
    virtual void donneStats(sStatsTarte& tarte) const = 0;
    virtual void choisisPointe(std::int64_t index) = 0;
    // Categories: slice labels by what is shown, and "setPointe" tells
    // whether the slice is in the pie; tenses: a fixed label, the slice's
    // prism kept with it.
    virtual bool estCategories() const = 0;
    virtual bool afficheTout() const { return false; }

    QCTarte* maTarte = nullptr;
    QCWebView* monWebView = nullptr;
    std::vector<plat::ui::Couleur> mesCouleurs;
    bool monWebViewPret = false;
    bool monPremierDessinFait = false;
    std::int32_t monNbPointes = 0;
    std::int64_t monIndexSelectionnay = -1;

private:
    plat::CentreNotifications::IdObservateur monObservateur = 0;
};
