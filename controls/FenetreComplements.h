#pragma once
// The textured look of the application's windows: a grey background with a
// title band and a 30-point bottom bar drawn from the grey gradients, light
// while the window is neither key nor main, repainted on every resize and
// change of key or main state; and the placement of small controls in the
// bottom bar.
#include <memory>

#include "platform/ui/Fenetre.h"
#include "platform/ui/ImageDessinee.h"
#include "platform/ui/Vue.h"

// The height of the bottom bar.
inline constexpr double kHauteurPiedFenetre = 30;

// Turns on the textured background for the window's life.
void useITunesTexture(plat::ui::Fenetre& fenetre);
// Repaints the background pattern (also the callback of the observed
// notifications; `notification` is its name, null when called directly).
void setBackgroundTexture(plat::ui::Fenetre& fenetre, const char* notification = nullptr);
// The pattern image the window's background repeats; null when the window
// has none.
const plat::ui::ImageDessinee* MotifTexture(const plat::ui::Fenetre& fenetre);
// Places a view in the bottom bar and adds it to the content view: a
// positive offset that far right of the neighbour's right edge (of the
// window's left edge without neighbour), a negative one its right edge that
// far left of the neighbour's left edge (of the window's right edge).
plat::ui::Vue& placeViewDansPiedVoisin(plat::ui::Fenetre& fenetre, std::unique_ptr<plat::ui::Vue> vue, double decalage,
                                       const plat::ui::Vue* voisin);
