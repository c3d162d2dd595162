#include "app/shell/TexoSearchFieldFormatter.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace {

// The white-space and line-break characters: the Unicode White_Space
// property (space, tab, line feed, vertical tab, form feed, carriage
// return, next line, no-break space and the other spaces, the line and
// paragraph separators).
bool EstBlanc(UChar32 c)
{
    return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0;
}

}  // namespace

bool TexoSearchFieldFormatter::getObjectValue(std::string* destination, const std::string& chaine, std::string*) const
{
    if (destination != nullptr) *destination = chaine;
    return true;
}

bool TexoSearchFieldFormatter::isPartialStringValid(std::string* chaine, PlageTexte*, const std::string&, PlageTexte,
                                                    std::string*) const
{
    if (chaine == nullptr) return true;
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(*chaine);
    bool touche = false;
    // Every white-space character is in the BMP: one unit each.
    for (int32_t i = 0; i < s.length(); ++i) {
        if (!EstBlanc(s.charAt(i))) continue;
        s.setCharAt(i, u' ');
        touche = true;
    }
    if (!touche) return true;
    std::string copie;
    s.toUTF8String(copie);
    *chaine = std::move(copie);
    return false;
}
