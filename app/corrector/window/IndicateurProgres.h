#pragma once
// A progress bar of the window model: a value from 0 to 100, displayed when
// asked.

#include <string>

#include "platform/ui/Vue.h"

class IndicateurProgres : public plat::ui::Vue {
public:
    explicit IndicateurProgres(plat::ui::Rect cadre = {}) : plat::ui::Vue(cadre, "progression") {}
    double Valeur() const { return maValeur; }
    void MetsValeur(double v) { maValeur = v; }
    // Displayed at once.
    void Affiche()
    {
        ++monNbAffichages;
        MetsBesoinAffichage();
    }
    int DonneNbAffichages() const { return monNbAffichages; }
    std::string ValeurArbre() const override { return std::to_string(static_cast<int>(maValeur)); }

private:
    double maValeur = 0;
    int monNbAffichages = 0;
};
