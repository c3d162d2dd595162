#pragma once
// The cursor over a reference list of the definitions file: 16-bit
// big-endian values. Values above 4 are items (entry numbers); 0 clears and
// 1 sets the high flag (while set, 0x10000 is added to every item); 2 makes
// the next value an item whatever it is; 3 announces a 32-bit item (two
// values, the first the high half) after which the list ends; 4 ends a
// group.

#include <cstdint>

class LecteurRenvois {
public:
    LecteurRenvois(const uint8_t* octets, int taille) : maPosition(octets), monReste(taille < 0 ? 0 : taille) {}

    // The next item: codes 0, 1 and 2 are consumed and the value after them
    // is given; 3 (the long flag set) and 4 are given as they are. False
    // when fewer than two bytes are left.
    bool DonneSuivant(uint32_t& item);
    // The 32-bit item after a code 3; false when fewer than four bytes are
    // left.
    bool DonneLong(uint32_t& item);

    // The last item given is the code 3 or 4 (not a value 3 or 4 made
    // literal by code 2).
    bool EstCode() const { return estCode; }
    bool EstHaut() const { return estHaut; }
    bool EstLong() const { return estLong; }
    int DonneReste() const { return monReste; }

private:
    bool Lis16(uint32_t& valeur);

    const uint8_t* maPosition;
    int monReste;
    bool estHaut = false;
    bool estLitteral = false;
    bool estLong = false;
    bool estCode = false;
};
