#pragma once
// A determinate progress bar: a value between a minimum and a maximum,
// drawn as the filled part of a track; its value in the tree dump reads
// «2/4».
#include "platform/ui/Vue.h"

namespace integ {

class BarreProgres : public plat::ui::Vue {
public:
    explicit BarreProgres(plat::ui::Rect cadre = {}) : Vue(cadre, "barre-progres") {}

    double Minimum() const { return monMinimum; }
    double Maximum() const { return monMaximum; }
    double Valeur() const { return maValeur; }
    void MetsBornes(double minimum, double maximum);
    // The value, kept between the bounds.
    void MetsValeur(double v);
    void Avance(double pas) { MetsValeur(maValeur + pas); }

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    std::string ValeurArbre() const override;

private:
    double monMinimum = 0, monMaximum = 1, maValeur = 0;
};

}  // namespace integ
