/*
 * Stateless text helpers that report input they cannot use through a plain result: 0 for no
 * number, an empty string for no scheme.
 */
#include "dictionaries/window/onglets/TextesOnglets.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdlib>

namespace onglets {

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

UniChaine U(const std::string& s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

bool ALettreOuChiffre(const std::string& texte)
{
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(texte);
    for (int32_t i = 0; i < u.length();) {
        const UChar32 c = u.char32At(i);
        if (u_isalnum(c)) return true;
        // A character beyond the BMP takes two UTF-16 units, so stepping by 1 would land inside
        // its pair.
        i += U16_LENGTH(c);
    }
    return false;
}

double NombreDeScript(const std::string& reponse)
{
    if (reponse.empty()) return 0;
    char* fin = nullptr;
    const double v = std::strtod(reponse.c_str(), &fin);
    // strtod leaves fin at the start when it read nothing: "12px" gives 12, "px" gives 0.
    return fin == reponse.c_str() ? 0 : v;
}

std::string SchemaDe(const std::string& url)
{
    const size_t p = url.find(':');
    if (p == std::string::npos) return {};
    std::string s = url.substr(0, p);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string LitteralJS(const std::string& s)
{
    std::string r;
    for (char c : s) {
        // The added backslash goes in before the character itself, which is appended below.
        if (c == '"' || c == '\\') r += '\\';
        if (c == '\n') {
            r += "\\n";
            continue;
        }
        if (c == '\r') continue;
        r += c;
    }
    return r;
}

}  // namespace onglets
