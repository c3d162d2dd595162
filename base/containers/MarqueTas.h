#pragma once
// A saved position of an arena, to roll it back later.

#include <cstdint>

struct BlocTas;
class Tas;

struct MarqueTas {
    BlocTas* bloc = nullptr;          // the block that was current
    unsigned char* pOctet = nullptr;  // its first unused byte then (null: no mark)
    uint64_t libre = 0;               // the arena's free count then
    uint64_t numeroBloc = 0;          // the block's number then (a block reused since has another)

    // Saves the arena's current position into this mark.
    void Pose(const Tas& tas);
};
