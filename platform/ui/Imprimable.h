#pragma once
// What a printed view may tell the print operation (each answer has a
// default that leaves the work to the operation): its own page range and
// page rectangles, the bottom of a page the operation proposes, the page
// border drawn over each page and the job title.

#include <optional>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"

namespace plat::ui {

class Imprimable {
public:
    virtual ~Imprimable();

    // Whether the view knows its pages; when it does, their range.
    virtual bool ConnaitPages(int& premiere, int& derniere);
    // The rectangle of the view a page shows (when the view knows its
    // pages).
    virtual Rect RectPourPage(int page);
    // The bottom of the page that starts at `haut` (view coordinates,
    // top-down): the operation proposes `bas`; an answer above `limite` or
    // below `bas` is not taken.
    virtual double AjusteHauteurPage(double haut, double bas, double limite);
    // Draws the border of a page of the paper's size (paper coordinates,
    // top-down), after its content.
    virtual void DessineBordurePage(ContexteDessin& c, Taille taille);
    // The job title; none: the title of the view's window.
    virtual std::optional<std::string> TitreTravail() const;
};

}  // namespace plat::ui
