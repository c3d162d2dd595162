#pragma once
// The print information: the paper's size, the imageable bounds the
// printer reports (origin at the paper's bottom left), the four margins,
// the pagination of each direction, the centring flags and the scaling.
// The fixed test paper is A4 with 18-point unprintable edges; the shared
// print information starts as that paper until a back end sets its own.

#include "platform/ui/Geometrie.h"

namespace plat::ui {

// Automatic: the system cuts pages and lets the view adjust their bottom;
// fit: the view is scaled down to fit the page in that direction; clip:
// pages are cut at the printable size, no adjustment.
enum class Pagination { Automatique, Ajustee, Coupee };

struct InfoImpression {
    Taille papier{595, 842};
    Rect zoneImprimable{18, 18, 559, 806};
    double margeHaut = 72;
    double margeBas = 72;
    double margeGauche = 72;
    double margeDroite = 72;
    Pagination paginationHorizontale = Pagination::Automatique;
    Pagination paginationVerticale = Pagination::Automatique;
    bool centreeHorizontalement = true;
    bool centreeVerticalement = true;
    double echelle = 1;

    // The size inside the margins (never negative).
    Taille TailleImprimable() const;

    static InfoImpression PapierDeTest();
    // The process's shared print information (main thread only).
    static InfoImpression& Partagee();
};

}  // namespace plat::ui
