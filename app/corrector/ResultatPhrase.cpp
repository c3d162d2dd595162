/*
 * Answers whether a sentence has one of several detection codes and keeps its stored trailing
 * spaces in step with the text.
 */
#include "app/corrector/ResultatPhrase.h"

#include <algorithm>

#include "base/bytes/TableCarsMacRoman.h"

ResultatPhrase::ResultatPhrase(std::string texte, std::vector<std::int32_t> codes)
    : monTexte(std::move(texte)), mesCodes(std::move(codes))
{}

bool ResultatPhrase::ContientDetection(const std::int32_t* codes, int nbCodes) const
{
    if (codes == nullptr) return false;
    for (int i = 0; i < nbCodes; ++i)
        if (std::find(mesCodes.begin(), mesCodes.end(), codes[i]) != mesCodes.end()) return true;
    return false;
}

void ResultatPhrase::AjusteEspacesFin(int nb, int sorteEspace)
{
    if (nb > 0) {
        // 202 is Mac Roman's no-break space; an unlisted kind gives an ordinary space.
        const char espace = sorteEspace == 1 ? static_cast<char>(202) : sorteEspace == 2 ? static_cast<char>(5) : ' ';
        monTexte.append(static_cast<std::size_t>(nb), espace);
        return;
    }
    // Counts up towards zero and stops at the first non-blank: -3 on a text ending in two blanks
    // removes two.
    for (; nb < 0 && !monTexte.empty() && ClasseCar(monTexte.back()) == kClasseBlanc; ++nb) monTexte.pop_back();
}
