#pragma once
// The encoder of a coded definitions text (the marked text that the
// dictionaries' converter reads: 0x0B and a code byte) into the stream of a
// definitions part (0x40) that HacheDef::TraduisDefinitions translates back
// into that very text, byte for byte.
//
// The translation writes its own separator 0x0B "F" before every sense but
// the first and at the end, reads the sense bytes 15 ("1") and 16 ("2"), the
// marks "{" ... "}" (0x0B 0x04 ... 0x0B 0x05, a "[" inside taking its next
// byte minus 32) and keeps any other byte as it is, save those it gives a
// meaning of its own. So the encoder:
//   - turns 0x0B "1" / 0x0B "2" into 15 / 16: at the start, or after the
//     separator 0x0B "F" (dropped) once something is written;
//   - drops the final 0x0B "F", which a non-empty text must end with;
//   - turns 0x0B 0x04 and 0x0B 0x05 into "{" and "}", and inside a mark a
//     "[" followed by byte b into "[" and b + 32;
//   - copies every other byte;
// and refuses, with a reason, a text that no stream translates into: a byte
// the translation reads as a code of its own (0, 0x02, 0x03, 0x05, 15 to 18,
// 0x14, "#", "<", "{", "}", "«", "»", a "[" outside a mark, a "*" first), a
// mark left open or nested, a "[" in a mark before a byte the shift cannot
// carry, a lone 0x0B at the end.
//
// The translation must read ";" as text, as it does for an entry's
// definitions (HacheDef::TraduisDefinitionsEntree).

#include <string>
#include <string_view>

class EncodeurDefinitions {
public:
    // The stream of a coded text into `flux`; false (with a reason, and
    // `flux` cleared) when no stream translates into it.
    static bool Encode(std::string_view code, std::string& flux, std::string* raison);
};
