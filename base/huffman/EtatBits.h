#pragma once
// State of a bit stream laid over a byte stream, bits taken from the most
// significant bit of each byte down.
//
// Writing: monOctet is the byte being filled and monCompte the number of bits
// already placed in it (0 to 7); a new string starts with a zero byte and 0.
// Reading: monOctet is the byte being read and monCompte the position (0 to
// 7, from the most significant bit) of the last bit taken from it; a new
// string starts at 7, so the first bit fetches a fresh byte. monEchec is set
// when decoding could not go on: a byte was needed and the stream had none
// left, or the code has no tree.

struct EtatBits {
    unsigned char monOctet = 0;
    int monCompte = 0;
    bool monEchec = false;

    static EtatBits PourEcrire() { return EtatBits{0, 0, false}; }
    static EtatBits PourLire() { return EtatBits{0, 7, false}; }
};
