#pragma once
// The statistics panel of the detections by class: the errors (or the
// alerts) by class in a first histogram and page, the sub-classes of the
// current class in a second pair; a segmented control switches between
// errors and alerts. Each bar is four series: alerts, minor, major and
// corrected errors. A click on a bar (in a histogram or on its entry in a
// page) makes its class current, or its parent when it already was, and
// tells the controller.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/sStatsPanneaux.h"
#include "app/corrector/window/PanneauDetails.h"

class CorrecteurProxy;
class QCHistogramme;
class QCWebView;

namespace plat::ui {
class Controle;
}

class StatistiquesErreursView : public PanneauDetails {
public:
    explicit StatistiquesErreursView(plat::ui::Rect cadre = {});
    ~StatistiquesErreursView() override;

    static const char* preteNomNib() { return "StatistiquesErreurs"; }
    // The page resource of the two web views (one page, loaded in each).
    static constexpr const char* kPageListe = "StatistiquesErreursListe";
    static constexpr std::uint16_t kPrismeErreurs = 72;
    static constexpr std::uint16_t kPrismeAlertes = 127;

    void awakeFromNib();
    static void initHistogramme(QCHistogramme& histogramme);

    void rafraichirAffichage() override;
    // A controller given once the page is ready draws the panel again.
    void setCtrlCorrecteur(CtrlCorrecteur* ctrl) override;
    // The two pages' bars, once both pages have loaded.
    void rafraichirWebViews();
    void MAJGraphique(QCHistogramme& histogramme, QCWebView& page, const std::vector<sStatsInfoErreur>& repartition);
    // A load of one of the two pages ended: the first time both are loaded,
    // they are drawn.
    void pageChargee(QCWebView& page, bool reussie);

    void clicSurBoutonSurligneErrStats(QCHistogramme& histogramme);
    // The segment chosen (0 errors, 1 alerts).
    void clicSurBoutonTypeDetect(int segment);
    void transmetsClicPrisme();
    // Sent by the window controller: the prism made current.
    void affichePrismeRepartition(std::uint16_t prisme);
    void panneauEstAffichay() override;
    bool panneauAvertitLuiMemeCtrlCorrecteurDuPrismeSelectionneALAffichage() const override { return true; }

    std::uint16_t prismeCourant() const { return monPrismeCourant; }
    bool webViewsPrets() const { return mesWebViewsPrets; }
    QCHistogramme* histogrammePrincipal() const { return monHistogrammePrincipal; }
    QCHistogramme* histogrammeSecondaire() const { return monHistogrammeSecondaire; }
    QCWebView* wvPrincipal() const { return monWVPrincipal; }
    QCWebView* wvSecondaire() const { return monWVSecondaire; }
    plat::ui::Controle* labelPrincipal() const { return monLabelPrincipal; }
    plat::ui::Controle* labelDetail() const { return monLabelDetail; }
    plat::ui::Controle* boutonTypeDetect() const { return monBoutonTypeDetect; }
    const std::vector<sStatsInfoErreur>& repartitionPrincipale() const { return maRepartitionPrincipale; }
    const std::vector<sStatsInfoErreur>& repartitionSecondaire() const { return maRepartitionSecondaire; }
    CorrecteurProxy* proxyPrincipal() const { return monProxyPrincipal.get(); }
    CorrecteurProxy* proxySecondaire() const { return monProxySecondaire.get(); }

private:
    QCHistogramme* monHistogrammePrincipal = nullptr;
    QCHistogramme* monHistogrammeSecondaire = nullptr;
    QCWebView* monWVPrincipal = nullptr;
    QCWebView* monWVSecondaire = nullptr;
    plat::ui::Controle* monLabelPrincipal = nullptr;
    plat::ui::Controle* monLabelDetail = nullptr;
    plat::ui::Controle* monBoutonTypeDetect = nullptr;
    std::vector<sStatsInfoErreur> maRepartitionPrincipale;
    std::vector<sStatsInfoErreur> maRepartitionSecondaire;
    std::uint16_t monPrismeCourant = kPrismeErreurs;
    bool mesWebViewsPrets = false;
    bool monPrincipalCharge = false;
    bool monSecondaireCharge = false;
    std::unique_ptr<CorrecteurProxy> monProxyPrincipal;
    std::unique_ptr<CorrecteurProxy> monProxySecondaire;
};
