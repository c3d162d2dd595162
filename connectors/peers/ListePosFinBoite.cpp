/*
 * Writes box ends as comma-terminated decimals and reads such a list back, tolerating malformed
 * pieces, which LisDecimal turns into a number or 0.
 */
#include "connectors/peers/ListePosFinBoite.h"

#include <algorithm>
#include <climits>

namespace {

// A decimal as `atoi` reads it (leading blanks, a sign, the digits that
// follow), clamped to the 32-bit range.
std::int32_t LisDecimal(std::u16string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && (s[i] == u' ' || (s[i] >= u'\t' && s[i] <= u'\r'))) ++i;
    bool negatif = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negatif = s[i++] == u'-';
    std::int64_t v = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        v = v * 10 + (s[i] - u'0');
        // Capping at 2147483648 on each digit keeps the next multiplication within 64 bits, and
        // still lets "-2147483648" be read exactly; the positive value is clamped to 2147483647
        // below.
        if (v > static_cast<std::int64_t>(INT32_MAX) + 1) v = static_cast<std::int64_t>(INT32_MAX) + 1;
    }
    if (negatif) v = -v;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

std::u16string EcrisListePosFinBoite(const std::vector<std::int32_t>& fins)
{
    std::u16string liste;
    liste.reserve(fins.size() * 6);
    for (const std::int32_t fin : fins) {
        for (const char c : std::to_string(fin)) liste += static_cast<char16_t>(c);
        liste += u',';
    }
    return liste;
}

std::vector<std::int32_t> LisListePosFinBoite(std::u16string_view s, std::size_t maximum)
{
    std::vector<std::int32_t> fins;
    std::size_t p = 0;
    while (fins.size() < maximum) {
        const std::size_t virgule = s.find(u',', p);
        if (virgule == std::u16string_view::npos) break;
        const std::int32_t v = LisDecimal(s.substr(p, virgule - p));
        // Empty or non-numeric pieces read as 0 and are dropped: "12,,x,40,97" gives 12 and 40, as
        // 97 has no comma after it.
        if (v > 0) fins.push_back(v);
        p = virgule + 1;
    }
    return fins;
}
