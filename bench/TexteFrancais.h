#pragma once
// Text of the benchmark programs: a paragraph of French with its accents,
// ligatures, apostrophes and non-breaking spaces, repeated to a size.

#include <cstddef>
#include <string>
#include <string_view>

namespace texte_francais {

inline constexpr std::u16string_view kParagraphe =
    u"L\u2019été dernier, à Nîmes, nous avons goûté une crème brûlée "
    u"et des œufs à la coque\u00A0; Noël approchait déjà. « Où est "
    u"passé le cœur de l’ÉCOLE\u00A0? » demanda Françoise, ça m’étonne. "
    u"Les élèves s’étaient réunis près du théâtre ; l’hôtel était "
    u"fermé depuis août, mais la bibliothèque ouvrait à 9 h 30.\n";

// Whole paragraphs, as many as make at least `auMoins` units.
inline std::u16string Paragraphes(std::size_t auMoins)
{
    std::u16string t;
    t.reserve(auMoins + kParagraphe.size());
    while (t.size() < auMoins) t += kParagraphe;
    return t;
}

}  // namespace texte_francais
