#pragma once
// Coercions between descriptor types: 'long', 'shor' and decimal text;
// 'bool' and 'long' or 'shor' (0 and 1); 'enum' and 'type'; the texts
// 'TEXT' (Mac OS Roman), 'utf8', 'utxt' (UTF-16 in host order) and 'ut16'
// (UTF-16 with a byte-order mark); 'reco' and the parameters of an 'aevt';
// any record to another record type. A descriptor coerces to its own type
// and to '****' unchanged. Anything else, or a value that does not fit
// (a number out of range, a text that is not a number, a character that Mac
// OS Roman lacks, bytes that are not UTF-8), fails with errAECoercionFail.

#include <string>

#include "platform/appleevents/DescripteurAE.h"

namespace plat {

class CoercionsAE {
public:
    static OSErr Coerce(const DescripteurAE& de, OSType vers, DescripteurAE& resultat);

    // The text of a text descriptor ('TEXT', 'utf8', 'utxt', 'ut16') as
    // UTF-16; false for another type or bytes that do not read.
    static bool TexteUtf16(const DescripteurAE& de, std::u16string& texte);
    // A descriptor of a text type holding `texte`; false when the type
    // cannot hold it.
    static bool DescDeTexte(const std::u16string& texte, OSType type, DescripteurAE& resultat);
};

}  // namespace plat
