#pragma once
// One block of an arena's chain: a header followed by its usable bytes, both
// taken by a single malloc.

#include <cstddef>
#include <cstdint>

struct BlocTas {
    uint64_t taille;        // size of the usable area in bytes
    unsigned char* pLibre;  // first unused byte of the area
    BlocTas* blocSuivant;   // next block of the chain (or of the arena's free list), or null
    uint64_t numero;        // given anew each time the block enters its arena's chain

    BlocTas(uint64_t laTaille, uint64_t leNumero)
        : taille(laTaille), pLibre(octets()), blocSuivant(nullptr), numero(leNumero)
    {}

    // The usable area, right after the header. The header size is a multiple
    // of 8 and malloc aligns the block, so the area starts 8-aligned.
    unsigned char* octets() { return reinterpret_cast<unsigned char*>(this) + sizeof(BlocTas); }
    const unsigned char* octets() const { return reinterpret_cast<const unsigned char*>(this) + sizeof(BlocTas); }

    // Just past the usable area.
    unsigned char* fin() { return octets() + taille; }

    // Bytes already handed out in this block.
    uint64_t Utilise() const { return static_cast<uint64_t>(pLibre - octets()); }
};

static_assert(sizeof(BlocTas) % 8 == 0, "the usable area of a block must stay 8-aligned");
