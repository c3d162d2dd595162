#include "app/corrector/window/DAXTextFieldCell.h"

#include <cmath>

#include "platform/ui/Vue.h"

void DAXTextFieldCell::setStringValue(std::string utf8)
{
    monTexte = std::move(utf8);
}

DAXTextFieldCell::Plage DAXTextFieldCell::plageVisible() const
{
    long n = 0;
    for (unsigned char c : monTexte)
        if ((c & 0xC0) != 0x80) ++n;
    return Plage{0, n};
}

plat::ui::Taille DAXTextFieldCell::tailleAccessible() const
{
    if (maVue == nullptr || maVue->SuperVue() == nullptr) return maTaille;
    // The control view's bounds over its frame scale the size.
    const plat::ui::Rect& l = maVue->Limites();
    const plat::ui::Rect& c = maVue->Cadre();
    const double sx = l.largeur > 0 ? c.largeur / l.largeur : 1;
    const double sy = l.hauteur > 0 ? c.hauteur / l.hauteur : 1;
    return plat::ui::Taille{maTaille.largeur * sx, maTaille.hauteur * sy};
}

std::optional<std::string> DAXTextFieldCell::accessibilityAttributeValue(const std::string& attribut) const
{
    const auto nombre = [](double v) {
        const long e = std::lround(v);
        return e == v ? std::to_string(e) : std::to_string(v);
    };
    if (attribut == kPlageVisible) {
        const Plage p = plageVisible();
        return "{" + std::to_string(p.debut) + ", " + std::to_string(p.longueur) + "}";
    }
    if (attribut == kTaille) {
        const plat::ui::Taille t = tailleAccessible();
        return "{" + nombre(t.largeur) + ", " + nombre(t.hauteur) + "}";
    }
    return std::nullopt;
}
