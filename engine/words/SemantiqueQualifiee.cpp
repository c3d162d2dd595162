/*
 * Packs a qualifier and a base trait into one 16-bit code, unpacks it, and decides ancestry
 * between such pairs by reducing it to lookups on plain base codes.
 */
#include "engine/words/SemantiqueQualifiee.h"

#include "base/containers/PetitesTables.h"

CodeSemantiqueQualifie DecodeCodeSemantique(uint16_t code)
{
    if (code < 10000 || code > 14440) return {0, code};
    const int rang = code - 10000;
    // For example, 10555 gives rang 555, hence the pair (582, 1454).
    return {static_cast<uint16_t>(rang / 555 + 581), static_cast<uint16_t>(rang % 555 + 1454)};
}

uint16_t EncodeCodeSemantique(uint16_t qualificatif, uint16_t base)
{
    if (qualificatif == 0) return base;
    // The cast keeps the sum modulo 65536: the pair (581, 1454) gives 337680, which wraps to
    // 10000.
    return static_cast<uint16_t>(base + 555u * qualificatif + 13771u);
}

bool EstAscendantDe(uint16_t ancetre, uint16_t base)
{
    return EstAscendantSemantique(ancetre, base);
}

bool EstAncetreQualifie(uint16_t q1, uint16_t b1, uint16_t q2, uint16_t b2)
{
    switch (q2) {
        case 0:
            // Base 1511 is not accepted as an ancestor of anything under 1645, despite the table.
            if (q1 == 0) return EstAscendantDe(b2, b1) && (b2 != 1511 || !EstAscendantDe(1645, b1));
            if (q1 == 581) return TraitAdmisAvec581(b2) != 0 && EstAscendantDe(b2, b1);
            if (q1 == 582) return TraitAdmisAvec582(b2) != 0 && EstAscendantDe(b2, b1);
            return false;
        case 581:
            if (q1 == 0) return EstAscendantDe(1903, b1) && EstAscendantDe(b2, 1645);
            // The recursion stops after one level, because the calls pass qualifier 0 first and
            // those branches do not recurse.
            if (q1 == 581) return EstAncetreQualifie(0, b1, 0, b2) || EstAncetreQualifie(0, b1, 581, b2);
            return false;
        case 582:
            if (q1 == 0) {
                if (!EstAscendantDe(1928, b1)) return false;
                if (EstAscendantDe(b2, 1607)) return !EstAscendantDe(1942, b1);
                if (EstAscendantDe(b2, 1886)) return !EstAscendantDe(1941, b1);
                return false;
            }
            if (q1 == 582) return EstAncetreQualifie(0, b1, 0, b2) || EstAncetreQualifie(0, b1, 582, b2);
            return false;
        default: return false;
    }
}
