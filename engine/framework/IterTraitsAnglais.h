#pragma once
// The reader of a trait list of the English lexicon: u16 codes (big-endian),
// each followed by its payload, ended by the code 0:
//   codes 1-8, 167-288, 372 and above: none;
//   codes 9-166, 289-306, 336-371: a NUL-terminated byte string;
//   codes 307-335: a u16 value (big-endian), then a NUL-terminated string.
// The list lies in a bounded buffer: a code, value or string that would run
// past its end ends the list there.

#include <cstdint>

class IterTraitsAnglais {
public:
    // No list: Suivant answers false at once.
    IterTraitsAnglais() = default;
    // The list at `debut`, within the bytes up to `fin`.
    IterTraitsAnglais(const uint8_t* debut, const uint8_t* fin) : maPosition(debut), maFin(fin) {}
    virtual ~IterTraitsAnglais() = default;

    // The next trait: its code, its value (0 without one) and its string
    // (null without one). False at the end of the list (code 0, or a fault).
    virtual bool Suivant(uint16_t* code, uint16_t* valeur, const char** texte);

    // Where the reader stands: past the list's ending code once Suivant has
    // answered false on it; null after a fault.
    const uint8_t* DonnePosition() const { return maPosition; }

    static bool APayloadTexte(uint16_t code) { return (code >= 9 && code <= 166) || (code >= 289 && code <= 371); }
    static bool APayloadValeur(uint16_t code) { return code >= 307 && code <= 335; }

private:
    const uint8_t* maPosition = nullptr;
    const uint8_t* maFin = nullptr;
};
