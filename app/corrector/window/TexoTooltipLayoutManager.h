#pragma once
// How the explanation's runs are drawn: a link to a number (a button's
// title, in its own orange) is drawn without the link's look; any other
// link in the link colour, underlined.

#include "platform/ui/AttributsTexte.h"

class TexoTooltipLayoutManager {
public:
    static constexpr plat::ui::Couleur kCouleurLien{0, 0, 0.93, 1};

    // Whether the link is a number.
    static bool estLienNumerique(const std::string& lien);
    // The attributes a run is drawn with.
    static plat::ui::AttributsTexte attributsDeDessin(const plat::ui::AttributsTexte& a);
};
