#pragma once
// The promotion panel's two parts, shown beside the plate when the visual
// dictionary's module is not installed (the plate is then a sample): the
// side panel, a title and a short text telling what the full module
// holds, and the banner along the plate, one line of text and the
// «En savoir plus…» button (the first button of its tree). Our own texts;
// they name no publisher.

#include <memory>

#include "platform/ui/Vue.h"

// The side panel: 200 × 170.
std::unique_ptr<plat::ui::Vue> IncitatifPanorel();
// The banner: 600 × 36; its owner stretches it to the plate's width.
std::unique_ptr<plat::ui::Vue> IncitatifPanorel2();
