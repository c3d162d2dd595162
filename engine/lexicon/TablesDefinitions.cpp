/*
 * Three look-ups turn numeric codes into fixed Mac Roman texts: two index constant tables, the
 * third picks a text by category. Each table has one entry per code, so a table and the bounds
 * tested in its look-up must change together.
 */
#include "engine/lexicon/TablesDefinitions.h"

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"

namespace {

const char* const kEnTetesConstructions[] = {
    "TRANSITIF DIRECT", "TRANSITIF INDIRECT", "INTRANSITIF", "PRONOMINAL", "PARTICIPE PASSÉ"_mr, "IMPERSONNEL", "",
};

// Bytes 255 down to 215.
const char* const kAbreviations[] = {
    " d’un"_mr,      " qui ",     " que ",    " dans ",
    " avec ",        " une ",     " un ",     " des ",
    " les ",         " au ",      " du ",     " de l’"_mr,
    " de la ",       "personne ", "action d", "caractère de ce qui est "_mr,
    "ensemble des ", "se dit d",  "avoir",    "être "_mr,
    "age",           "ail",       "eux",      "aux",
    "ère"_mr,        "ité"_mr,    "esse",     "asse",
    "isse",          "omme",      "tion",     "sion",
    "ique",          "able",      "erie",     "iste",
    "aire",          "ment",      "ienne",    "ville d",
    "chef-lieu d",
};

}  // namespace

const char* DonneEnTeteConstruction(int code)
{
    // 0x1B reaches the last entry, so it gives an empty text, not null.
    return code >= 0x15 && code <= 0x1B ? kEnTetesConstructions[code - 0x15] : nullptr;
}

const char* DonneAbreviationDefinition(int code)
{
    // The table runs downwards: 255 gives entry 0 and 215 entry 40. Code 241 gives entry 14, the
    // default text of DonneTexteAction.
    return code >= 215 && code <= 255 ? kAbreviations[255 - code] : nullptr;
}

void DonneTexteAction(uint16_t categorie, const char** texte, int* longueur)
{
    const char* t = "action d";
    switch (categorie) {
        case 35: t = "d’une manière "_mr; break;
        case 51: t = "relatif "; break;
        case 67: t = "personne qui est née ou qui habite "_mr; break;
        case 68: t = "ville d"; break;
        case 69: t = "ce nombre"; break;
        case 151: t = "rendre "; break;
        default:
            if (categorie >= 54 && categorie <= 59) t = "nombre ";
            break;
    }
    // Either output may be null; the length is in bytes, without the terminating zero.
    if (texte != nullptr) *texte = t;
    if (longueur != nullptr) *longueur = static_cast<int>(std::strlen(t));
}
