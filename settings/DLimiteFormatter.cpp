/*
 * Accepts or refuses an edited cell's UTF-8 text by its length in UTF-16 units.
 */
#include "settings/DLimiteFormatter.h"

namespace {

// UTF-16 units of a UTF-8 text (four-byte sequences count two).
std::int64_t Unites(const std::string& s)
{
    std::int64_t n = 0;
    for (unsigned char c : s) {
        // Continuation bytes add nothing, so the lead byte alone decides: "é" (C3 A9) counts 1, a
        // four-byte character starting with F0 counts 2.
        if ((c & 0xC0) == 0x80) continue;
        n += (c & 0xF8) == 0xF0 ? 2 : 1;
    }
    return n;
}

}  // namespace

bool DLimiteFormatter::getObjectValue(std::string* destination, const std::string& chaine, std::string*) const
{
    if (destination != nullptr) *destination = chaine;
    return true;
}

bool DLimiteFormatter::isPartialStringValid(const std::string& chaine, std::string* nouvelle, std::string*) const
{
    if (nouvelle != nullptr) nouvelle->clear();
    return Unites(chaine) <= maxLength;
}
