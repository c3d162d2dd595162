#pragma once
// What the fake hosts of this folder read of the descriptors they are sent:
// a four-character code, a 32-bit integer, a text of any of the text types,
// a field of an object specifier. A read that fails throws the error given
// (an OSErr), which the host answers with.

#include <cstdint>
#include <string>

#include "platform/appleevents/CodesAE.h"
#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DescripteurAE.h"

namespace hote_factice {

using namespace plat;

inline OSType Code(const DescripteurAE& d)
{
    return CodeDesDonnees(d.Donnees());
}

inline long Entier(const DescripteurAE& d, OSErr erreur = errAECoercionFail)
{
    DescripteurAE l;
    if (CoercionsAE::Coerce(d, typeSInt32, l) != noErr) throw erreur;
    const auto& o = l.Donnees();
    return static_cast<int32_t>((uint32_t{o[0]} << 24) | (uint32_t{o[1]} << 16) | (uint32_t{o[2]} << 8) | o[3]);
}

inline std::u16string Texte(const DescripteurAE& d)
{
    std::u16string t;
    for (OSType type : {typeUnicodeText, typeUTF8Text, typeChar, typeUTF16ExternalRepresentation}) {
        DescripteurAE c;
        if (CoercionsAE::Coerce(d, type, c) == noErr && CoercionsAE::TexteUtf16(c, t)) return t;
    }
    throw errAECoercionFail;
}

inline const DescripteurAE& Champ(const DescripteurAE& spec, OSType cle, OSErr erreur)
{
    const DescripteurAE* d = spec.Parametre(cle);
    if (d == nullptr) throw erreur;
    return *d;
}

}  // namespace hote_factice
