#pragma once
// One entry of a node's cooccurrence candidate set: the relations that
// attachments filled and kept, the entry's weight scaled by the attachments,
// and the places of the three complements of function 52.

#include <cstdint>

struct CandidatCooc {
    uint16_t mesMarques = 0;  // bit r: relation r filled by an attachment that kept the entry
    uint8_t monPoids = 0;
    // Three 2-bit counters: bits 0-1 relation 6, 2-3 relation 12, 4-5
    // relation 13; 0 not present, else the complement's position (1 first).
    // Bits 6-7 are left untouched.
    uint8_t mesCompteurs = 0;

    // The counter of place 6, 12 or 13 (0 for another relation).
    int Compteur(int place) const
    {
        const int decalage = Decalage(place);
        return decalage < 0 ? 0 : (mesCompteurs >> decalage) & 3;
    }
    void MetsCompteur(int place, int valeur)
    {
        const int decalage = Decalage(place);
        if (decalage < 0) return;
        mesCompteurs = static_cast<uint8_t>((mesCompteurs & ~(3 << decalage)) | ((valeur & 3) << decalage));
    }
    static int Decalage(int place) { return place == 6 ? 0 : place == 12 ? 2 : place == 13 ? 4 : -1; }
};
