#pragma once
// The record of one quotation mark or bracket of a block of host text, made
// by AppaireMarquesTexte in the block's pool and read by the sentence cells
// that lie in the block.

#include <cstdint>

struct typMarquePaire {
    // The partner record, or null while unpaired.
    typMarquePaire* monPartenaire = nullptr;
    // Position in the host text.
    std::int32_t maPosition = 0;
    // The partner's position, -1 while unpaired.
    std::int32_t maPositionPartenaire = -1;
    // A double quotation mark (kinds 2, 3 and 7).
    bool estGuillemet = false;
    // Nesting depth: how many open marks enclose it.
    std::int16_t maProfondeur = 0;
    // Mark kind (DonneSorteMarque).
    std::uint8_t maSorte = 0;
    // 0 opening, 2 closing.
    std::uint8_t monRole = 0;
    // For the pairing, while the depth of an opening may still fall: the
    // count of enclosing marks dropped when it opened (see
    // AppariementMarques), and whether it waits.
    std::int32_t mesRetraitsVus = 0;
    bool estEnAttente = false;
};
