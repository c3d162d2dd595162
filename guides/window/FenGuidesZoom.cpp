// The text size, gestures and printing of the guides window. The zoom
// slider's value v scales the article's text by e^v (v = 0: the normal
// size) and the results rows with it; each effective change is stored in
// the user defaults ("guides" → "facteurDeAgrandissement") as the slider's
// position in percent of its range, and the next window reads it back,
// clamped to the range (a value of another type is ignored). A horizontal
// swipe walks the history; the article prints with a header (its title and
// the page number) and a footer, 20 points high on paper whatever the
// print's scaling.
//
// The web view prints into the page's own context here, so it is not taken
// out of its superview while the header and footer are drawn.

#include <algorithm>
#include <cmath>

#include "app/shell/Pourcentages.h"
#include "app/shell/PreferencesAlertes.h"
#include "app/shell/TexoSliderZoom.h"
#include "app/shell/UtilitairesImpression.h"
#include "controls/ChangementsAttributs.h"
#include "guides/window/FenGuides.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/PanneauMiseEnPage.h"
#include "platform/web/PreferencesWeb.h"
#include "settings/Prefs.h"

namespace {

constexpr const char* kGroupeGuides = "guides";
constexpr const char* kCleFacteur = "facteurDeAgrandissement";
constexpr double kHauteurBandeImpression = 20;
constexpr double kHauteurLigneRecherche = 30;
constexpr int kPoliceGuides = 2;

plat::PreferencesUtilisateur*& PreferencesInstallees()
{
    static plat::PreferencesUtilisateur* p = nullptr;
    return p;
}

plat::PreferencesUtilisateur* Defauts()
{
    return PreferencesInstallees() != nullptr ? PreferencesInstallees() : PreferencesAlertes::Installees();
}

double FacteurImpression()
{
    const plat::ui::OperationImpression* op = plat::ui::OperationImpression::Courante();
    const double f = op != nullptr ? op->Info().echelle : plat::ui::InfoImpression::Partagee().echelle;
    return f > 0 && std::isfinite(f) ? f : 1;
}

}  // namespace

void FenGuides::MetsPreferencesUtilisateur(plat::PreferencesUtilisateur* p)
{
    PreferencesInstallees() = p;
}

void FenGuides::ConstruisZoom()
{
    listeRecherche_->MetsHauteurLigne(grandeurLigneRecherche());
    monSliderZoom = TexoSliderZoom::Cree();
    if (!monSliderZoom || monSliderZoom->View() == nullptr) {
        monSliderZoom.reset();
        return;
    }
    monSliderZoom->SetAction([this](TexoSliderZoom&) { changerTaille(); });
    // Under the outline, at the window's bottom.
    if (std::unique_ptr<plat::ui::Vue> vue = monSliderZoom->View()->RetireDeSuperVue()) {
        plat::ui::Vue* gauche = outline_->SuperVue();
        plat::ui::Rect r = vue->Cadre();
        if (gauche != nullptr) {
            plat::ui::Rect o = outline_->Cadre();
            o.hauteur = std::max(0.0, o.hauteur - r.hauteur);
            outline_->MetsCadre(o);
            r.x = 20;
            r.y = o.y + o.hauteur;
            gauche->AjouteSousVue(std::move(vue)).MetsCadre(r);
        }
    }
    // The stored position, clamped to the range; none or of another type:
    // the normal size.
    const double min = monSliderZoom->MinValue(), max = monSliderZoom->MaxValue();
    float v = 0;
    if (const plat::PreferencesUtilisateur* defauts = Defauts(); defauts != nullptr)
        if (const auto* groupe = defauts->DonneDictionnaire(kGroupeGuides); groupe != nullptr)
            if (const auto it = groupe->find(kCleFacteur); it != groupe->end()) {
                const auto sorte = it->second.DonneSorte();
                const double p = sorte == plat::ValeurPref::Sorte::kEntier
                                     ? static_cast<double>(it->second.DonneEntier())
                                 : sorte == plat::ValeurPref::Sorte::kReel ? it->second.DonneReel()
                                                                           : NAN;
                if (std::isfinite(p) && max > min)
                    v = std::clamp(ConvertisDePourcentage(static_cast<float>(min), static_cast<float>(max),
                                                          static_cast<float>(std::clamp(p, 0.0, 100.0))),
                                   static_cast<float>(min), static_cast<float>(max));
            }
    monSliderZoom->SetFloatValue(v);
    tailleZoom_ = v;
    web_->MetsMultiplicateurTexte(std::exp(monSliderZoom->FloatValue()));
    listeRecherche_->MetsHauteurLigne(grandeurLigneRecherche());
    ajustePoliceCaracteresGuide();
}

void FenGuides::changerTaille()
{
    if (!monSliderZoom) return;
    const float v = monSliderZoom->FloatValue();
    const float m = std::exp(v);
    if (std::fabs(m - web_->MultiplicateurTexte()) <= 0.01) return;
    tailleZoom_ = v;
    web_->MetsMultiplicateurTexte(m);
    listeRecherche_->MetsHauteurLigne(grandeurLigneRecherche());
    listeRecherche_->Recharge();
    plat::PreferencesUtilisateur* defauts = Defauts();
    if (defauts == nullptr) return;
    plat::ValeurPref::Dictionnaire groupe;
    if (const auto* ancien = defauts->DonneDictionnaire(kGroupeGuides); ancien != nullptr) groupe = *ancien;
    groupe[kCleFacteur] =
        plat::ValeurPref::Entier(ConvertisEnPourcentage(monSliderZoom->MinValue(), monSliderZoom->MaxValue(), v));
    defauts->Mets(kGroupeGuides, plat::ValeurPref::DeDictionnaire(std::move(groupe)));
}

void FenGuides::zoomAugmenter()
{
    magnifyWithEvent(0.2);
}

void FenGuides::zoomDiminuer()
{
    magnifyWithEvent(-0.2);
}

void FenGuides::zoomDefaut()
{
    if (!monSliderZoom) return;
    monSliderZoom->SetFloatValue(0);
    changerTaille();
}

void FenGuides::magnifyWithEvent(double grossissement)
{
    if (!monSliderZoom || !std::isfinite(grossissement)) return;
    // The slider takes any value it is given: the sum is kept within its
    // range (a long pinch would otherwise make the text e^25 times larger).
    const double v = std::clamp(static_cast<double>(monSliderZoom->FloatValue()) + grossissement,
                                monSliderZoom->MinValue(), monSliderZoom->MaxValue());
    monSliderZoom->SetFloatValue(static_cast<float>(v));
    changerTaille();
}

int FenGuides::grandeurPoliceRecherche() const
{
    const float v = monSliderZoom ? monSliderZoom->FloatValue() : tailleZoom_;
    return static_cast<int>(std::exp(v) * kTaillePetitePoliceSysteme);
}

int FenGuides::grandeurLigneRecherche() const
{
    // 30 points at the normal size, scaled with the text; never less than
    // the context's two lines (the article's title in bold over the
    // context) in the results' font as the installed geometry measures it,
    // so that a font taller than the fixed metrics does not run a row's
    // second line into the next row.
    const float v = monSliderZoom ? monSliderZoom->FloatValue() : tailleZoom_;
    const double taille = grandeurPoliceRecherche();
    const plat::ui::GeometrieTexte& g = plat::ui::GeometrieTexte::Installee();
    const double deuxLignes = g.HauteurLigne(plat::ui::Police{kNomPoliceSysteme, taille, true, false}) +
                              g.HauteurLigne(plat::ui::Police{kNomPoliceSysteme, taille, false, false});
    const double h = std::max(std::floor(std::exp(v) * kHauteurLigneRecherche), std::ceil(deuxLignes));
    return std::isfinite(h) ? static_cast<int>(h) : static_cast<int>(kHauteurLigneRecherche);
}

void FenGuides::ajustePoliceCaracteresGuide()
{
    if (prefs_ == nullptr) return;
    const UniChaine police = prefs_->DonneNomPolice(kPoliceGuides);
    const char* nom = police.PreteCString(UniChaine::kCodageUTF8);
    const int taille = prefs_->DonneTaillePolice(kPoliceGuides);
    if (web_->IdentifiantPreferences().empty()) web_->MetsIdentifiantPreferences("guides");
    plat::web::PreferencesWeb& p = plat::web::PreferencesWeb::PourIdentifiant(web_->IdentifiantPreferences());
    if (nom != nullptr && *nom != '\0') p.policeStandard = nom;
    if (taille > 0) p.taillePolice = taille * 4 / 3;
    plat::web::PreferencesWeb::Publie(p);
}

void FenGuides::scrollWheel(double dx, double dy, bool phaseGeste)
{
    if (phaseGeste) swipeWithEvent(dx, dy);
}

bool FenGuides::DelegueArticle::webViewSwipe(plat::web::VueWeb&, double dx, double dy)
{
    if (!(std::fabs(dy) < std::fabs(dx))) return false;
    fen_.swipeWithEvent(dx, dy);
    return true;
}

bool FenGuides::DelegueArticle::webViewMagnify(plat::web::VueWeb&, double grossissement)
{
    if (!fen_.monSliderZoom || !std::isfinite(grossissement)) return false;
    fen_.magnifyWithEvent(grossissement);
    return true;
}

void FenGuides::swipeWithEvent(double dx, double dy)
{
    if (std::fabs(static_cast<float>(dy)) >= std::fabs(static_cast<float>(dx))) return;
    // The back and forward key equivalents of the window's menu.
    cmdNaviguerTouche(dx < 0 ? plat::ui::kToucheDroite : plat::ui::kToucheGauche);
}

void FenGuides::print()
{
    if (!impressionEstActive()) return;
    pointImpression_ = PositionArticle();
    affichageAutomatique_ = false;
    UtilitairesImpression::imprimeLeWebView(*web_, *fenetre_, this, nullptr);
}

void FenGuides::printOperationDidRun(plat::ui::OperationImpression&, bool, void*)
{
    if (pointImpression_) DefileArticle(*pointImpression_);
    pointImpression_.reset();
    affichageAutomatique_ = true;
}

void FenGuides::runPageLayout()
{
    plat::ui::PanneauMiseEnPage::Montre(plat::ui::InfoImpression::Partagee(), fenetre_.get());
}

double FenGuides::hauteurEnTeteImpression() const
{
    return static_cast<float>(kHauteurBandeImpression / FacteurImpression());
}

double FenGuides::hauteurPiedImpression() const
{
    return hauteurEnTeteImpression();
}

void FenGuides::dessineEnTeteImpression(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    const double f = FacteurImpression();
    c.Sauve();
    c.Echelle(1 / f, 1 / f);
    UtilitairesImpression::dessineEnTeteDansLeRect(c, {rect.x * f, rect.y * f, rect.largeur * f, rect.hauteur * f},
                                                   web_->TitrePage(), false);
    c.Restaure();
}

void FenGuides::dessinePiedImpression(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    const double f = FacteurImpression();
    c.Sauve();
    c.Echelle(1 / f, 1 / f);
    UtilitairesImpression::dessinePiedDePageDansLeRect(c, {rect.x * f, rect.y * f, rect.largeur * f, rect.hauteur * f});
    c.Restaure();
}
