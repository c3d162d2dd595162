#pragma once
// A colour of the window model: red, green, blue and alpha from 0 to 1.

namespace plat::ui {

struct Couleur {
    double rouge = 0;
    double vert = 0;
    double bleu = 0;
    double alpha = 1;

    bool operator==(const Couleur&) const = default;
    static Couleur Noir(double alpha = 1) { return {0, 0, 0, alpha}; }
    static Couleur Blanc(double alpha = 1) { return {1, 1, 1, alpha}; }
    Couleur AvecAlpha(double a) const { return {rouge, vert, bleu, a}; }
};

}  // namespace plat::ui
