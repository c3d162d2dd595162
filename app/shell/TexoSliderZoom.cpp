/*
 * Builds a zoom control from an interface made in code and relays its slider's changes to one
 * action. Cree registers the interface, loads it, finds the view and then the slider inside it,
 * and connects the slider last; it returns null if either is absent. The value and its bounds live
 * in the slider alone, so the accessors read and write it directly and rely on Cree having
 * succeeded.
 */
#include "app/shell/TexoSliderZoom.h"

#include "app/shell/DGlissiere.h"
#include "platform/sys/Journal.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/RegistreInterfaces.h"

namespace {

// The interface file: a container view holding the slider between a small
// and a large letter.
std::unique_ptr<plat::ui::Fenetre> ConstruisSliderZoom()
{
    auto f = std::make_unique<plat::ui::Fenetre>(plat::ui::Rect{0, 0, 120, 32});
    auto& vue = f->VueContenu().AjouteNouvelle<plat::ui::Vue>(plat::ui::Rect{0, 0, 120, 32}, "vue");
    // Cree recognises the main view by this identifier, so the two strings must change together.
    vue.MetsIdentifiant("view");
    auto& petit =
        vue.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette, plat::ui::Rect{0, 8, 12, 16});
    petit.MetsTitre("A");
    petit.MetsTaillePolice(9);
    // The slider spans 14 to 106, which leaves 2 units between it and each 12-unit letter in the
    // 120-unit width.
    auto& glissiere = vue.AjouteNouvelle<DGlissiere>(plat::ui::Rect{14, 6, 92, 20});
    glissiere.MetsIdentifiant("slider");
    // The text is magnified e to the slider's value: from e^-0.5 (six
    // tenths of its size) to e (under three times it), readable at both
    // ends. (From e^-5 to e^5 the text shrank to nothing and grew past what
    // a window and the renderer hold.)
    glissiere.MetsMinimum(-0.5);
    glissiere.MetsMaximum(1);
    auto& grand =
        vue.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette, plat::ui::Rect{108, 8, 12, 16});
    grand.MetsTitre("A");
    grand.MetsTaillePolice(15);
    return f;
}

DGlissiere* TrouveGlissiere(plat::ui::Vue& vue)
{
    // Only direct children are examined, so the slider has to stay immediately under the
    // container; the first one found wins.
    for (const auto& v : vue.SousVues()) {
        if (auto* g = dynamic_cast<DGlissiere*>(v.get())) return g;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<TexoSliderZoom> TexoSliderZoom::Cree()
{
    // Registered on the first call only; a constructor already present under this name is kept and
    // used.
    if (!plat::ui::RegistreInterfaces::Existe(kInterface)) {
        plat::ui::RegistreInterfaces::Enregistre(kInterface,
                                                 plat::ui::RegistreInterfaces::Constructeur(ConstruisSliderZoom));
    }
    std::unique_ptr<TexoSliderZoom> zoom(new TexoSliderZoom());
    zoom->monNib = QCNibHelper::initAvecNomNib(
        kInterface, nullptr, std::any(zoom.get()),
        QCNibHelper::ClasseVue{"vue", [](const plat::ui::Vue& v) { return v.Identifiant() == "view"; }});
    if (!zoom->monNib || zoom->monNib->preteVuePrincipale() == nullptr) {
        plat::Journal("zoom", "fichier d'interface SliderZoom introuvable");
        return nullptr;
    }
    zoom->view = zoom->monNib->preteVuePrincipale();
    zoom->slider = TrouveGlissiere(*zoom->view);
    if (zoom->slider == nullptr) {
        plat::Journal("zoom", "SliderZoom sans glissière");
        return nullptr;
    }
    // The action keeps the object's plain address: returning `zoom` moves the pointer that owns
    // it, but not the object.
    TexoSliderZoom* soi = zoom.get();
    zoom->slider->MetsAction([soi](plat::ui::Controle& c) { soi->ActionGlissiere(c); });
    zoom->slider->MetsTitreAccessibilite(kTitreAccessibilite);
    zoom->slider->MetsAideAccessibilite(kAideAccessibilite);
    return zoom;
}

TexoSliderZoom::~TexoSliderZoom() = default;

double TexoSliderZoom::MaxValue() const
{
    return slider->Maximum();
}

void TexoSliderZoom::SetMaxValue(double v)
{
    slider->MetsMaximum(v);
}

double TexoSliderZoom::MinValue() const
{
    return slider->Minimum();
}

void TexoSliderZoom::SetMinValue(double v)
{
    slider->MetsMinimum(v);
}

double TexoSliderZoom::DoubleValue() const
{
    return slider->Valeur();
}

void TexoSliderZoom::SetDoubleValue(double v)
{
    slider->MetsValeur(v);
}

void TexoSliderZoom::ActionGlissiere(plat::ui::Controle& sender)
{
    const DGlissiere::Evenement& e = slider->EvenementCourant();
    if (e.genre == DGlissiere::Evenement::Relache && e.clics == 2) {
        // A double click returns to 0, which is e^0 = 1, the text's normal size. The value is set
        // before the action is sent so that the receiver reads 0, and the else keeps the action
        // from being sent twice.
        slider->MetsValeur(0);
        Envoie();
    } else if (&sender == slider) {
        Envoie();
    }
}

void TexoSliderZoom::Envoie()
{
    if (monAction) {
        // Called through a copy, so an action that replaces monAction while running does not
        // destroy the function being executed.
        auto action = monAction;
        action(*this);
    }
}
