/*
 * Rounds the number to whole thousandths, then writes the integer part and the decimals as
 * integers, so no locale's decimal sign can appear.
 */
#include "platform/ui/NombreSVG.h"

#include <cmath>
#include <cstdio>

namespace plat::ui {

std::string NombreSVG(double v)
{
    if (!std::isfinite(v)) return "0";
    long long milliemes = std::llround(v * 1000.0);
    // Catches small negatives too: -0.0004 gives "0", not "-0".
    if (milliemes == 0) return "0";
    bool negatif = milliemes < 0;
    unsigned long long a = negatif ? 0ULL - static_cast<unsigned long long>(milliemes) : milliemes;
    char tampon[40];
    int n = std::snprintf(tampon, sizeof tampon, "%s%llu", negatif ? "-" : "", a / 1000);
    std::string s(tampon, static_cast<size_t>(n));
    unsigned long long frac = a % 1000;
    if (frac != 0) {
        char f[8];
        // Padded to three digits, then stripped of final zeros: 1.05 gives 50, "050", "05" and so
        // "1.05".
        std::snprintf(f, sizeof f, "%03llu", frac);
        std::string fs(f);
        while (!fs.empty() && fs.back() == '0') fs.pop_back();
        s += "." + fs;
    }
    return s;
}

}  // namespace plat::ui
