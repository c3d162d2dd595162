#pragma once
// A horizontal slider: its value between a minimum and a maximum, its
// accessibility title and help (what a back end exposes), and the mouse
// event that sent its action last (a drag, or a release with its click
// count), which its owner reads as the current event.

#include <algorithm>
#include <string>

#include "platform/ui/Controle.h"
#include "platform/ui/NatureControle.h"

class DGlissiere : public plat::ui::Controle, public plat::ui::NatureControle {
public:
    // The event being handled while the action runs.
    struct Evenement {
        enum Genre { Aucun, Glisse, Relache };
        Genre genre = Aucun;
        int clics = 0;
    };

    explicit DGlissiere(plat::ui::Rect cadre = {});

    double Minimum() const { return monMinimum; }
    void MetsMinimum(double v) { monMinimum = v; }
    double Maximum() const { return monMaximum; }
    void MetsMaximum(double v) { monMaximum = v; }

    const std::string& TitreAccessibilite() const { return monTitreAccessibilite; }
    void MetsTitreAccessibilite(std::string t) { monTitreAccessibilite = std::move(t); }
    const std::string& AideAccessibilite() const { return monAideAccessibilite; }
    void MetsAideAccessibilite(std::string t) { monAideAccessibilite = std::move(t); }

    // Input: a drag to a value (bounded), then the action; a release of the
    // mouse with its click count, then the action. Nothing when disabled.
    void GlisseVers(double valeur);
    void Relache(int clics);
    const Evenement& EvenementCourant() const { return monEvenement; }

    // A slider of the toolkit's own on screen: its bounds, a hundredth of
    // its range a step, and its moves as drags.
    Sorte SorteNative() const override { return Sorte::Curseur; }
    double MinimumNatif() const override { return std::min(monMinimum, monMaximum); }
    double MaximumNatif() const override { return std::max(monMinimum, monMaximum); }
    double PasNatif() const override { return (MaximumNatif() - MinimumNatif()) / 100; }
    bool GlisseNatif(double valeur) override
    {
        GlisseVers(valeur);
        return true;
    }

private:
    void Envoie(Evenement e);

    double monMinimum = 0;
    double monMaximum = 1;
    std::string monTitreAccessibilite;
    std::string monAideAccessibilite;
    Evenement monEvenement;
};
