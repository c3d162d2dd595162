/*
 * Builds a styled text piece by piece, keeping its runs contiguous.
 */
#include "platform/foundation/TexteRTF.h"

namespace plat {

void TexteRTF::Ajoute(const std::string& morceau, const AttributsRTF& attributs)
{
    if (morceau.empty()) return;
    if (!plages.empty() && plages.back().attributs == attributs) {
        plages.back().longueur += static_cast<long>(morceau.size());
    } else {
        // The run starts at the old size, so texte must grow last.
        plages.push_back(PlageRTF{static_cast<long>(texte.size()), static_cast<long>(morceau.size()), attributs});
    }
    texte += morceau;
}

}  // namespace plat
