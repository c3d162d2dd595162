/*
 * Gives links their look at drawing time, on a copy, so the stored text keeps its own attributes.
 */
#include "app/corrector/window/TexoTooltipLayoutManager.h"

#include <algorithm>
#include <cctype>

bool TexoTooltipLayoutManager::estLienNumerique(const std::string& lien)
{
    // "12" counts as a number; "-1" and an empty link do not.
    return !lien.empty() && std::all_of(lien.begin(), lien.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

plat::ui::AttributsTexte TexoTooltipLayoutManager::attributsDeDessin(const plat::ui::AttributsTexte& a)
{
    if (a.lien.empty() || estLienNumerique(a.lien)) return a;
    plat::ui::AttributsTexte lien = a;
    lien.premierPlan = kCouleurLien;
    lien.soulignement = plat::ui::StyleSoulignement::Simple;
    return lien;
}
