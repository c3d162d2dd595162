#pragma once
// An axial gradient made for one drawing: a colour space, n colours of k
// components and an alpha each, and the shading function that blends the
// first two colours (the others and the positions take no part).

#include <cstddef>
#include <vector>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/Geometrie.h"

// The colour spaces of a gradient.
enum class EspaceCouleur {
    GrisAppareil,  // one component: the grey level
    RVBAppareil,   // red, green, blue
    RVBCalibre,    // red, green, blue
};

// The number of components of a colour space (without alpha).
size_t NombreComposantes(EspaceCouleur espace);

// A shading function of one input and k + 1 outputs: the callback and the
// private data it is called with.
struct FonctionOmbrage {
    void* info = nullptr;
    void (*evalue)(void* info, const double* entree, double* sorties) = nullptr;
    size_t nombreSorties = 0;
};

class Gradient {
public:
    // The colour space, n × (k + 1) components, the positions of the colours
    // (kept for the callers; the blend is 0 to 1) and n.
    Gradient(EspaceCouleur espace, const double* composantes, const double* positions, unsigned long nombreCouleurs);
    ~Gradient();
    Gradient(const Gradient&) = delete;
    Gradient& operator=(const Gradient&) = delete;

    // Draws the axial shading from `debut` (position 0) to `fin` (position
    // 1) over the clip in force, into the context. A gradient of one colour
    // is flat; of none it draws nothing.
    void DrawInContext(plat::ui::ContexteDessin& contexte, plat::ui::Point debut, plat::ui::Point fin) const;

    // The evaluation callback: out[j] = c0[j] + (c1[j] − c0[j]) × t.
    static void CalculValeurDegrade(void* info, const double* entree, double* sorties);

    EspaceCouleur Espace() const { return espace_; }
    unsigned long NombreCouleurs() const { return nombreCouleurs_; }
    const FonctionOmbrage& Fonction() const { return fonction_; }
    // The colour of the gradient at t, in the window model's colours.
    plat::ui::Couleur CouleurA(double t) const;

private:
    EspaceCouleur espace_;
    std::vector<double> composantes_;
    std::vector<double> positions_;
    unsigned long nombreCouleurs_;
    FonctionOmbrage fonction_;
};
