#pragma once
// Numbers in 8-bit C strings: integer and float parsing, integer writing into
// caller buffers, splitting a C string into fields, base64 encoding of a
// memory buffer, and the default value of a word-list record field.
// None of these functions allocates. A null C string reads as empty.

#include <cstdint>

namespace bdx {
class TamponMemoire;
class FluxSortie;
}  // namespace bdx

// An optional '-' then decimal digits up to the first non-digit, in 32 bits
// (wrapping), negated after a '-'. No '+', no leading blanks; no digits gives 0.
int LisEntier(const char* texte);
// Decimal digits up to the first non-digit, unsigned 32 bits (wrapping);
// a leading '-' is not a digit and gives 0.
unsigned int LisEntierNonSigne(const char* texte);
// LisEntier in 64 bits.
std::int64_t LisEntierLong(const char* texte);
// LisEntierNonSigne in 64 bits.
std::uint64_t LisEntierLongNonSigne(const char* texte);

// The first occurrence of the character before the terminating NUL, or null.
// Searching for NUL gives null.
const char* TrouveCar(const char* texte, char car);
char* TrouveCar(char* texte, char car);

// Each writes the decimal form of the value (with '-' when negative),
// NUL-terminated, at the start of the buffer and returns a pointer to the
// NUL; a null buffer gives null. Buffer sizes needed: 12, 11, 22 and 21 bytes.
char* EcrisEntier(char* tampon, int valeur);
char* EcrisEntierNonSigne(char* tampon, unsigned int valeur);
char* EcrisEntierLong(char* tampon, std::int64_t valeur);
char* EcrisEntierLongNonSigne(char* tampon, std::uint64_t valeur);

// The C library's conversions to float and double.
float LisReel(const char* texte);
double LisReelDouble(const char* texte);

// Splits texte in place at every character of delimiteurs (each delimiter
// found becomes NUL; consecutive delimiters give empty fields) and stores the
// field pointers in champs, never more than capacite entries; after the last
// field a null pointer is stored when there is room. Returns the number of
// fields stored. The text beyond the last stored field is left as it is.
int DecoupeChaine(char* texte, const char* delimiteurs, char** champs, int capacite);

// Writes the bytes held by the buffer (from its start to the end of its data)
// to the stream in base64 (RFC 4648 alphabet, '=' padding, no line breaks).
void EncodeBase64(const bdx::TamponMemoire& source, bdx::FluxSortie& destination);

// Default value of a word-list record field by code: 25 for the codes 35,
// 45, 51, 68 and 151; 30 for 1, 2, 129 and 54 to 59; 60 for every other code.
std::uint16_t DonneValeurParDefautSelonCode(std::uint16_t code);
