#pragma once
// Numbers written the same way on every machine (no locale, at most three
// decimals, no trailing zeros), for SVG, tree dumps and event lines.

#include <string>

namespace plat::ui {

std::string NombreSVG(double v);

}  // namespace plat::ui
