#pragma once
// The cairo consumer of the recording context's display list: replays the
// list onto a cairo context, in the list's own coordinates (those the SVG
// writer uses: y going down), for the screen and for print.

#include <cairo.h>

#include <vector>

#include "platform/ui/ContexteDessin.h"

namespace plat::ui::gtk {

// Replays every entry of the list. Text runs go through Pango with the
// run's font (the model's "system" font is the desktop's sans-serif);
// images by name are their files (PNG or SVG) decoded at the size they are
// drawn; shadows draw nothing.
void RejoueSurCairo(cairo_t* cr, const ContexteDessin& contexte);

// The list drawn on a white ground of w x h pixels, given as rows of red,
// green and blue bytes (`rvb` resized to w x h x 3); false when cairo
// cannot make the surface.
bool RendPixelsRVB(const ContexteDessin& contexte, int w, int h, std::vector<unsigned char>& rvb);

}  // namespace plat::ui::gtk
