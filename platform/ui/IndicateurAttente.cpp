/*
 * Runs the spinner on a chain of single timers: Demarre schedules the first, and each one that
 * fires advances the phase, asks for a redraw and schedules the next. Arrete breaks the chain by
 * clearing `enCours_` and cancelling the pending timer. `minuterie_` holds that timer's id, 0 when
 * none is pending.
 */
#include "platform/ui/IndicateurAttente.h"

#include <chrono>
#include <cmath>
#include <numbers>

namespace plat::ui {

namespace {

// Integer division: 1000 / 12 gives 83 ms.
constexpr auto kPas = std::chrono::milliseconds(1000 / IndicateurAttente::kRayons);

}  // namespace

IndicateurAttente::IndicateurAttente(Rect cadre) : Vue(cadre, "attente") {}

IndicateurAttente::~IndicateurAttente()
{
    // The pending callback holds `this`, so it must not outlive the view.
    if (minuterie_ != 0) Minuteur::Installe().Annule(minuterie_);
}

void IndicateurAttente::Programme()
{
    minuterie_ = Minuteur::Installe().Programme(kPas, [this] {
        // This timer has fired, so its id is dropped before anything could cancel it.
        minuterie_ = 0;
        if (!enCours_) return;
        phase_ = (phase_ + 1) % kRayons;
        MetsBesoinAffichage();
        Programme();
    });
}

void IndicateurAttente::Demarre()
{
    if (enCours_) return;
    enCours_ = true;
    if (!afficheArrete_) MetsCachee(false);
    SignalePropriete("enCours", "1");
    Programme();
    MetsBesoinAffichage();
}

void IndicateurAttente::Arrete()
{
    if (!enCours_) return;
    enCours_ = false;
    if (minuterie_ != 0) Minuteur::Installe().Annule(minuterie_);
    minuterie_ = 0;
    if (!afficheArrete_) MetsCachee(true);
    SignalePropriete("enCours", "0");
    MetsBesoinAffichage();
}

void IndicateurAttente::MetsAfficheQuandArrete(bool oui)
{
    afficheArrete_ = oui;
    if (!enCours_) MetsCachee(!oui);
}

void IndicateurAttente::Dessine(ContexteDessin& c, const Rect& rect)
{
    const double cote = std::min(rect.largeur, rect.hauteur);
    const Point centre{rect.x + rect.largeur / 2, rect.y + rect.hauteur / 2};
    for (int i = 0; i < kRayons; ++i) {
        const double angle = 2 * std::numbers::pi * i / kRayons;
        // Spoke 0 points towards smaller y, spoke 3 towards larger x.
        const double dx = std::sin(angle), dy = -std::cos(angle);
        Chemin rayon;
        rayon.DeplaceVers({centre.x + dx * cote * 0.22, centre.y + dy * cote * 0.22})
            .LigneVers({centre.x + dx * cote * 0.45, centre.y + dy * cote * 0.45});
        // The brightest spoke the phase's, the others fading behind it;
        // all alike while stopped.
        const int retard = (phase_ - i + kRayons) % kRayons;
        // In phase 2, spoke 2 has delay 0 and alpha 1, spoke 1 has 0.93, and spoke 3, with delay
        // 11, has 0.23.
        const double alpha = enCours_ ? 1.0 - 0.07 * retard : 0.35;
        c.Trace(rayon, Couleur{0.3, 0.3, 0.3, alpha}, std::max(1.0, cote / 10));
    }
}

std::string IndicateurAttente::ValeurArbre() const
{
    return enCours_ ? "en cours" : "arrete";
}

}  // namespace plat::ui
