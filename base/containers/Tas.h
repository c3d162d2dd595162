#pragma once
// Arena allocator: small objects are carved from a chain of large blocks by
// bumping a pointer, never freed one by one, and released all together by a
// reset, a roll-back to a mark, or the arena's destruction.
//
// Every allocation is rounded up to a multiple of 8 bytes and starts on an
// 8-byte boundary, so objects with 64-bit fields or virtual tables can live
// in it. Exhaustion of the system memory is reported by throwing the integer
// kErreurTasEpuise (3000).
//
// The arena keeps the current block's first free byte and end in itself, so
// an allocation reads and writes the arena object only, never the block
// header. The current block's own pLibre is brought up to date when the
// arena leaves the block and whenever DonnePremierBloc or DonneBlocCourant
// hands out a block.
//
// Blocks of the minimal size that a reset or a too-small spare lets go are
// kept on the arena's free list, up to kListeLibreMaximale bytes, and reused
// before asking malloc for new ones: an arena emptied after each sentence
// then takes the same blocks again instead of giving them back to the
// thread's malloc arena, where short-lived blocks mixed with long-lived
// allocations left it fragmented. Beyond the cap (an exceptional sentence)
// blocks go back to malloc, as do blocks of other sizes. A block taken from
// the free list gets a new number, so marks of its former use stay ignored.

#include "base/containers/BlocTas.h"
#include "base/containers/MarqueTas.h"

#include <cstddef>
#include <cstdint>

inline constexpr int kErreurTasEpuise = 3000;

class Tas {
public:
    // Granularity and alignment of every allocation.
    static constexpr uint64_t kAlignement = 8;
    // How far ahead of an allocation its cache line is asked for, in bytes.
    static constexpr uintptr_t kPrechargementAvance = 256;
    // Most bytes of minimal-size blocks kept on the free list.
    static const uint64_t kListeLibreMaximale;

    Tas(uint64_t tailleInitiale, uint64_t tailleMinimaleBloc);
    ~Tas();
    Tas(const Tas&) = delete;
    Tas& operator=(const Tas&) = delete;

    // n bytes rounded up to a multiple of 8; 0 bytes answers the current
    // position and takes nothing.
    void* Alloue(uint64_t n)
    {
        const uint64_t arrondi = (n + (kAlignement - 1)) & ~(kAlignement - 1);
        unsigned char* p = pLibre;
        // One comparison: arrondi - 1 wraps for 0 bytes and for requests so
        // large that rounding wrapped; both take the slow path.
        if (arrondi - 1 >= static_cast<uint64_t>(pFin - p)) [[unlikely]]
            return AlloueDansUnNouveauBloc(n);
        pLibre = p + arrondi;
        pDernier = p;
        // Callers write into what they get at once: asking now for the cache
        // line a few allocations ahead spares them the wait for each new line
        // as a block fills. A prefetch never faults, even past the block.
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(p) + kPrechargementAvance), 1);
        return p;
    }

    // A NUL-terminated copy of n bytes (the source may lie in the arena).
    char* CopieChaine(const void* source, uint64_t n);

    // Resizes the most recent allocation to n bytes (rounded up to 8). Throws
    // kErreurTasEpuise when the new size does not fit in the current block.
    void AjusteDernier(uint64_t n);

    // Gives back the most recent allocation.
    void LibereDernier();

    // Keeps only the first block, empty.
    void Vide();

    // The arena's own mark. The roll-back does nothing when the mark is not
    // set or its block has been freed since.
    void PoseMarque();
    void RetourneALaMarque();

    // Rolls back to an outside mark; nothing when the mark is not set or no
    // longer designates a position of this arena (its block was freed).
    void RetourneAMarque(const MarqueTas& marque);

    // Sum of the sizes of all blocks of the chain (the free list not counted).
    uint64_t DonneTailleTotale() const;
    // Blocks kept on the free list.
    uint64_t DonneNbBlocsLibres() const { return nbBlocsLibres; }

    // Process-wide arena (1024/1024), created once on first use, from any thread.
    static Tas*& DonneTasGlobal();

    // Read access for tests and diagnostics.
    // The blocks are handed out with the current one's pLibre up to date.
    BlocTas* DonnePremierBloc() const
    {
        EcritPositionDansLeBloc();
        return premierBloc;
    }
    BlocTas* DonneBlocCourant() const
    {
        EcritPositionDansLeBloc();
        return blocCourant;
    }
    // Bytes left in the current block.
    uint64_t DonneLibre() const { return static_cast<uint64_t>(pFin - pLibre); }
    uint64_t DonneTailleMinBloc() const { return tailleMinBloc; }
    const void* DonneDernier() const { return pDernier; }

private:
    friend struct MarqueTas;

    void* AlloueDansUnNouveauBloc(uint64_t n);
    void LibereBlocs();
    void AjouteBloc(uint64_t s);
    // A block of s bytes, from the free list when it has one of that size.
    BlocTas* PrendsBloc(uint64_t s);
    // Keeps a block let go on the free list, or frees it.
    void RendsBloc(BlocTas* bloc);
    // Makes bloc current, allocations resuming at position within it.
    void DevientCourant(BlocTas* bloc, unsigned char* position);
    // Copies the arena's free position back into the current block (the block
    // is not part of the arena's own state, hence const).
    void EcritPositionDansLeBloc() const
    {
        if (blocCourant) blocCourant->pLibre = pLibre;
    }
    void Retourne(const MarqueTas& marque);
    static uint64_t Arrondi(uint64_t n);

    BlocTas* premierBloc = nullptr;
    BlocTas* blocCourant = nullptr;
    // pFin sits between pLibre and pDernier: were the two fields that an
    // allocation writes adjacent, the compiler could merge both writes into
    // one 16-byte store, from which the next allocation's read of pLibre may
    // not be forwarded (seen with g++ 12: allocations then took 1.6 times
    // as long as before the fields moved into the arena).
    unsigned char* pLibre = nullptr;  // first free byte of the current block
    unsigned char* pFin = nullptr;    // end of the current block's area
    unsigned char* pDernier = nullptr;
    uint64_t tailleMinBloc = 0;
    MarqueTas marque;
    BlocTas* blocsLibres = nullptr;  // blocks of tailleMinBloc bytes let go, linked by blocSuivant
    uint64_t nbBlocsLibres = 0;
    uint64_t dernierNumero = 0;  // last number given to a block
};

// Placement in an arena: memory comes from the arena when one is given and
// from the general heap otherwise (release it then with ::operator delete).
void* operator new(std::size_t n, Tas* tas);
// Called only when a constructor placed this way throws: arena memory stays
// in the arena; heap memory is given back.
void operator delete(void* p, Tas* tas) noexcept;
