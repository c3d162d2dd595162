#pragma once
// Sorting the French-Canadian way: ICU's "fr_CA" collation at secondary
// strength with normalisation (case, width and composition ignored,
// diacritics counted in the French order), falling back to "fr", then to
// the root collation; without any collator, the order of the units. Each
// thread keeps its own collator. Orderings are −1, 0 or 1.

#include <string_view>

#include "platform/ui/TexteAttribue.h"

int localizedCaseInsensitiveCompare(std::u16string_view a, std::u16string_view b);
// The same after removing from both ends every character that is not a
// word character (quotes, brackets, punctuation).
int comparaisonTrimmay(std::u16string_view a, std::u16string_view b);
// The longer text first (in UTF-16 units); equal lengths: the French
// comparison.
int comparaisonPlusLongueChaine(std::u16string_view a, std::u16string_view b);

// The comparisons of two styled texts' plain texts: by units, by units
// with case folded, by the user's locale, the French comparison.
int compare(const plat::ui::TexteAttribue& a, const plat::ui::TexteAttribue& b);
int caseInsensitiveCompare(const plat::ui::TexteAttribue& a, const plat::ui::TexteAttribue& b);
int localizedCompare(const plat::ui::TexteAttribue& a, const plat::ui::TexteAttribue& b);
int localizedCaseInsensitiveCompare(const plat::ui::TexteAttribue& a, const plat::ui::TexteAttribue& b);

// The collator of the comparison on this thread (null when none could be
// opened), for the measures that compare with ICU itself.
struct UCollator;
UCollator* CollateurFrancaisDuFil();
