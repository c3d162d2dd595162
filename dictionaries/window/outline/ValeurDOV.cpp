/*
 * Turns the variant held by a row into text or a number, and orders two such values for sorting.
 * The comparison settles missing values first, then the kind, then the content, and applies the
 * direction last.
 */
#include "dictionaries/window/outline/ValeurDOV.h"

#include <charconv>

std::string TexteDeValeurDOV(const ValeurDOV& v)
{
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* t = std::get_if<plat::ui::TexteAttribue>(&v)) return t->Texte();
    if (const auto* d = std::get_if<double>(&v)) {
        // The shortest form of a double takes at most 24 characters, so it fits; 3.0 gives 3 and
        // 0.1 gives 0.1.
        char tampon[32];
        auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, *d);
        return erreur == std::errc() ? std::string(tampon, fin) : std::string();
    }
    return {};
}

bool EstTexteDOV(const ValeurDOV& v)
{
    return std::holds_alternative<std::string>(v) || std::holds_alternative<plat::ui::TexteAttribue>(v);
}

double NombreDeValeurDOV(const ValeurDOV& v)
{
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return 0;
}

namespace {

bool EstAbsente(const ValeurDOV& v)
{
    return std::holds_alternative<std::monostate>(v) || std::holds_alternative<NulDOV>(v);
}

// The rank of a kind among the kinds that order: texts (plain and
// attributed) together, then numbers, then the others.
int RangGenre(const ValeurDOV& v)
{
    if (EstTexteDOV(v)) return 0;
    if (std::holds_alternative<double>(v)) return 1;
    return 2 + static_cast<int>(v.index());
}

}  // namespace

int CompareValeursDOV(const ValeurDOV& a, const ValeurDOV& b, bool ascendant)
{
    const bool absA = EstAbsente(a), absB = EstAbsente(b);
    // Returns before the direction is applied, so missing values come last in a descending order
    // as well.
    if (absA || absB) return absA == absB ? 0 : (absA ? 1 : -1);
    int r = 0;
    const int ga = RangGenre(a), gb = RangGenre(b);
    if (ga != gb)
        r = ga < gb ? -1 : 1;
    else if (ga == 0)
        r = TexteDeValeurDOV(a).compare(TexteDeValeurDOV(b));
    else if (ga == 1) {
        const double x = std::get<double>(a), y = std::get<double>(b);
        r = x < y ? -1 : (y < x ? 1 : 0);
    }
    // Brought to -1, 0 or 1 before the sign changes, since the string comparison may return any
    // integer.
    r = r < 0 ? -1 : (r > 0 ? 1 : 0);
    return ascendant ? r : -r;
}
