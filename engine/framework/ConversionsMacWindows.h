#pragma once
// Texts across the framework's boundary: callers hand and receive Windows
// code page 1252, the engine works on Mac OS Roman. Bytes below 0x80 pass
// unchanged; the others go through two 128-byte tables computed while
// compiling from the Mac Roman table of Unicode code points and the code
// page. A character the other side lacks becomes a space, and so do the four
// spacing accents ˆ ˜ ¯ ¸, which both sides have. Four mathematical signs of
// Mac Roman come back as a look-alike (≠ as ‡, ∂ as ð, ≈ as ±, ∆ as •), and
// the code page's ¤ travels as ◊ and comes back as ¤.
//
// The Windows to Mac direction of the text forms also turns every lone line
// feed into a carriage return, the engine's line end: a line feed that is
// not the first byte and does not follow a carriage return in the source.
// Converting in place, the byte before a line feed has already been
// converted, so of two line feeds in a row only the first becomes a carriage
// return.

#include <array>
#include <cstdint>
#include <string>

class Tas;

namespace conversions_mac_windows {

// The Mac Roman byte of each Windows byte 0x80-0xFF, and the other way.
extern const std::array<unsigned char, 128> kWindowsVersMac;
extern const std::array<unsigned char, 128> kMacVersWindows;

}  // namespace conversions_mac_windows

inline unsigned char CaractereWindowsVersMac(unsigned char c)
{
    return c < 0x80 ? c : conversions_mac_windows::kWindowsVersMac[c - 0x80];
}

inline unsigned char CaractereMacVersWindows(unsigned char c)
{
    return c < 0x80 ? c : conversions_mac_windows::kMacVersWindows[c - 0x80];
}

// Converts `longueur` bytes of `source` into `destination` (which may be the
// source) and writes a NUL at destination[longueur]: the destination holds
// longueur + 1 bytes. Answers the length; below 1, writes the NUL at
// destination[0] and answers 0.
int32_t ConvertisWindowsVersMac(const char* source, int32_t longueur, char* destination);
int32_t ConvertisMacVersWindows(const char* source, int32_t longueur, char* destination);

// A converted copy of `nombre` bytes of `source`, NUL-terminated, allocated
// in `tas` (emptied first when `videTas`); an empty text for a count below 1.
char* CopieMacVersWindows(const char* source, int32_t nombre, Tas* tas, bool videTas);

// Byte-string forms (the destination may be the source). An empty source
// leaves the destination untouched.
void ConvertisChaineWindowsVersMac(const std::string& source, std::string& destination);
void ConvertisChaineMacVersWindows(const std::string& source, std::string& destination);
