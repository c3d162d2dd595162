// The cut of a sentence too long for the analyser into pieces.

#include <algorithm>

#include "engine/words/Segmentation.h"
#include "engine/words/SegmentationOctets.h"

namespace segmentation {
namespace {

bool EstBlancMorceau(char c)
{
    return c == 0 || EstClasseBlanche(c) || EstControleLigne(c);
}

}  // namespace
}  // namespace segmentation

std::int32_t LongueurMorceauPhrase(const char* texte, std::int32_t longueur)
{
    using namespace segmentation;
    if (texte == nullptr || longueur <= 0) return 0;
    const std::int32_t borne = std::min(longueur, kLongueurPhraseMax);
    std::int32_t debuts = 0;
    std::int32_t dernierControle = -1;  // the byte after the last line control
    std::int32_t dernierBlanc = -1;     // the byte after the last blank
    std::int32_t i = 0;
    for (; i < borne; ++i) {
        const char c = texte[i];
        if (EstBlancMorceau(c)) {
            if (EstControleLigne(c))
                dernierControle = i + 1;
            else
                dernierBlanc = i + 1;
            continue;
        }
        const bool suite = i > 0 && EstAlphanum(c) && EstAlphanum(texte[i - 1]);
        if (!suite && ++debuts > kJetonsMorceauMax) break;
    }
    if (i == longueur) return longueur;
    std::int32_t coupe = dernierControle > 0 ? dernierControle : dernierBlanc > 0 ? dernierBlanc : std::max(i, 1);
    // The blanks after the cut go with the piece.
    while (coupe < longueur && coupe < kLongueurPhraseMax && EstBlancMorceau(texte[coupe])) ++coupe;
    return coupe;
}
