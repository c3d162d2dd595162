/*
 * Decides whether a byte cuts a word, trying the general Mac Roman separators first and then a
 * list of its own.
 */
#include "base/bytes/SeparateursMots.h"

#include "base/bytes/TableCarsMacRoman.h"

bool EstSeparateurMotMacRoman(char c)
{
    if (EstSeparateurMacRoman(c)) return true;
    // Unsigned, so that labels such as 0xD0 can match where char is signed.
    switch (static_cast<unsigned char>(c)) {
        case '\n':
        case '\r':
        case '&':
        case '\'':
        case '+':
        case '-':
        case '<':
        case '=':
        case '>':
        case '/':
        case '`':
        case 0xAB:  // ´
        case 0xD0:  // –
        case 0xD1:  // —
        case 0xD4:  // ‘
        case 0xD5:  // ’
            return true;
        default: return false;
    }
}
