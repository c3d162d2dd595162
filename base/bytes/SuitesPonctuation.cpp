/*
 * Measures the run of sentence-ending punctuation at the start of a range, stopping at the first
 * other byte.
 */
#include "base/bytes/SuitesPonctuation.h"

std::int32_t CompteSuitePonctuation(const char* debut, const char* fin)
{
    if (debut == nullptr || fin == nullptr) return 0;
    std::int32_t n = 0;
    for (const char* p = debut; p < fin; ++p, ++n) {
        const auto c = static_cast<unsigned char>(*p);
        if (c != '.' && c != '!' && c != '?' && c != 0xC9) break;
    }
    return n;
}
