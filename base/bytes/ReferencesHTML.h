#pragma once
// HTML character references (&eacute;, &#233;, &#xE9;) inside byte strings:
// decoding into UTF-8 with a map from output bytes back to source bytes,
// encoding Mac OS Roman text with named references, the UTF-8 form of a
// UTF-16 unit, and small questions about a reference just before or just
// after a position. Names and code points come from the table EntitesHTML.
//
// Every writer takes the capacity of its destination and never writes past
// it; the destination is always NUL-terminated when its capacity is not 0.

#include <cstddef>
#include <cstdint>

#include "platform/strings/UniChar.h"

class UniChaine;

// The UTF-8 bytes of a unit (1 up to 0x7F, 2 up to 0x7FF, else 3; surrogates
// are encoded as they are). Returns the number of bytes written, 0 when the
// destination has no room for them all.
int EncodeUTF8(UniChar unite, char* destination, std::size_t capacite);

// Copies the NUL-terminated source to the destination, replacing each
// reference ('&', a body, ';' at most 9 bytes after the '&') by the UTF-8
// bytes of its code point. A reference of code point 0 (unknown name,
// truncation to 16 bits) or one listed in `exclusions` (code points ended by
// 0; may be null) is copied as it is. `carte` (may be null) receives, for
// each output byte, the offset of its source byte (the '&' for all the bytes
// of a decoded reference), then one entry holding the source length; it has
// room for `capaciteCarte` entries. Decoding stops where the destination or
// the map is full. Returns the number of bytes written.
std::int32_t DecodeReferences(char* destination, std::size_t capacite, const char* source,
                              std::int32_t* carte = nullptr, std::size_t capaciteCarte = 0,
                              const std::uint16_t* exclusions = nullptr);

// The Mac OS Roman source with every byte whose character has an entity name
// written as '&', the name and ';'. A reference that does not fit is not
// begun. Returns the source length.
std::int32_t EncodeReferencesHTML(char* destination, std::size_t capacite, const char* source);

// The code point of the entity name held by the bytes (Mac OS Roman), 0 when
// it is no name.
std::uint16_t CodeReference(const char* octets, std::int32_t longueur);

// Whether a known name lies between an '&' found at most 10 bytes before the
// position (searching back without crossing a ';') and the position.
bool EstReferenceAvant(const char* octets, std::int32_t position);
bool EstReferenceAvantUni(const UniChaine& texte, std::int32_t position);

// For a reference that ends just before the position (its ';' may be the
// byte before it): whether its code point is a word separator; true when
// there is no reference.
bool ReferenceAvantEstSeparateur(const char* octets, std::int32_t position);
bool ReferenceAvantEstSeparateurUni(const UniChaine& texte, std::int32_t position);

// For a reference whose '&' is at the position: whether its code point is a
// word separator. True when no ';' follows within 10 bytes before `fin` (an
// '&' met first also ends the search).
bool ReferenceApresEstSeparateur(const char* octets, std::int32_t position, std::int32_t fin);
bool ReferenceApresEstSeparateurUni(const UniChaine& texte, std::int32_t position);
