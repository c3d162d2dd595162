/*
 * Derives the list colours from one base colour by way of hue, saturation and brightness: a colour
 * is converted, its saturation and brightness are adjusted, and it is converted back with hue and
 * alpha carried along. A separate function writes a colour in HTML notation.
 */
#include "controls/Couleurs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

plat::ui::Couleur couleurFondListe()
{
    return {214.0 / 255, 221.0 / 255, 229.0 / 255, 1};
}

std::optional<plat::ui::Couleur> donneCouleurListe(int code)
{
    const plat::ui::Couleur fond = couleurFondListe();
    switch (code) {
        // Brightness 0.898 becomes 0.898 + 0.6 × 0.102 = 0.959, and saturation 0.066 becomes
        // 0.013.
        case 0: return palisCouleur(fond, 0.6, 0.2);
        case 1: return fond;
        case 2: return palisCouleur(fond, 0.55, 1.0);
        case 3: return fonceCouleur(fond, 0.88, 0.12);
        case 4: return palisCouleur(fond, 0.55, 0.45);
        default: return std::nullopt;
    }
}

CouleurTSL VersTSL(const plat::ui::Couleur& c)
{
    const double mx = std::max({c.rouge, c.vert, c.bleu}), mn = std::min({c.rouge, c.vert, c.bleu});
    const double delta = mx - mn;
    CouleurTSL t;
    t.alpha = c.alpha;
    t.luminosite = mx;
    t.saturation = mx > 0 ? delta / mx : 0;
    // A grey has no hue of its own and keeps the default 0.
    if (delta > 0) {
        double h;
        if (mx == c.rouge)
            h = (c.vert - c.bleu) / delta;
        else if (mx == c.vert)
            h = 2 + (c.bleu - c.rouge) / delta;
        else
            h = 4 + (c.rouge - c.vert) / delta;
        h /= 6;
        // Reds with more blue than green come out negative: (1, 0, 0.5) gives −0.5 / 6 = −0.083,
        // wrapped to 0.917.
        if (h < 0) h += 1;
        t.teinte = h;
    }
    return t;
}

plat::ui::Couleur DepuisTSL(const CouleurTSL& t)
{
    const double v = t.luminosite, s = t.saturation;
    if (s <= 0) return {v, v, v, t.alpha};
    double h = t.teinte - std::floor(t.teinte);
    h *= 6;
    // A tiny negative hue such as −1e-20 rounds to 1 above, making h 6. Held to sector 5 with f =
    // 1, it still gives the colour of hue 0.
    const int secteur = std::min(5, static_cast<int>(h));
    const double f = h - secteur;
    const double p = v * (1 - s), q = v * (1 - s * f), r = v * (1 - s * (1 - f));
    switch (secteur) {
        case 0: return {v, r, p, t.alpha};
        case 1: return {q, v, p, t.alpha};
        case 2: return {p, v, r, t.alpha};
        case 3: return {p, q, v, t.alpha};
        case 4: return {r, p, v, t.alpha};
        default: return {v, p, q, t.alpha};
    }
}

plat::ui::Couleur palisCouleur(const plat::ui::Couleur& couleur, double f, double s)
{
    CouleurTSL t = VersTSL(couleur);
    t.saturation *= s;
    t.luminosite += f * (1 - t.luminosite);
    return DepuisTSL(t);
}

plat::ui::Couleur fonceCouleur(const plat::ui::Couleur& couleur, double f, double s)
{
    CouleurTSL t = VersTSL(couleur);
    // A grey carries hue 0, which is red, so raising its saturation would tint it; hence the test
    // for 0.
    t.saturation = t.saturation == 0 ? 0 : t.saturation + (1 - t.saturation) * s;
    t.luminosite *= f;
    return DepuisTSL(t);
}

std::string htmlStringRepresentation(const plat::ui::Couleur& couleur)
{
    auto octet = [](double v) {
        if (!(v > 0)) return 0;  // NaN too
        return static_cast<int>(std::min(255.0, std::round(v * 255)));
    };
    // "#", six digits and the final null fill the eight bytes exactly; `octet` stays within 0 to
    // 255, so each component takes two digits.
    char tampon[8];
    std::snprintf(tampon, sizeof tampon, "#%02x%02x%02x", octet(couleur.rouge), octet(couleur.vert),
                  octet(couleur.bleu));
    return tampon;
}
