/*
 * Takes the first non-empty locale variable and asks the system for its radix character, falling
 * back on the language prefix.
 */
#include "controls/SeparateurDecimal.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

std::string separateurDecimalUtilisateur()
{
    const char* nom = nullptr;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* v = std::getenv(variable);
        if (v != nullptr && *v != '\0') {
            nom = v;
            break;
        }
    }
    if (nom == nullptr) return ".";
    if (locale_t l = newlocale(LC_NUMERIC_MASK, nom, static_cast<locale_t>(0)); l != static_cast<locale_t>(0)) {
        std::string s = nl_langinfo_l(RADIXCHAR, l);
        // The string was copied first, since the text from nl_langinfo_l may not outlive the
        // locale.
        freelocale(l);
        if (!s.empty()) return s;
    }
    const std::string langue = nom;
    return langue.rfind("fr", 0) == 0 ? "," : ".";
}
