#pragma once
// The head of the main lexicon file "Zaduzodu.psi" (the lexicon data: N is
// the level-2 size L, M the trie size T), kept in memory for the
// whole process: the size N of the block after the head, a table of 406
// values, a copy of the file's first N + 1632 bytes and the block that
// follows them.

#include <cstddef>
#include <cstdint>
#include <string>

class EnteteZaduzodu {
public:
    static constexpr size_t kNbDecalages = 406;
    static constexpr size_t kTailleEntete = 1632;  // N, the 406 values and M, 4 bytes each

    // Reads the head from the file at the path. A file that is missing,
    // shorter than its head announces or inconsistent gives an empty record
    // (EstCharge() false, N 0, no arrays).
    explicit EnteteZaduzodu(const std::string& chemin);
    ~EnteteZaduzodu();

    EnteteZaduzodu(const EnteteZaduzodu&) = delete;
    EnteteZaduzodu& operator=(const EnteteZaduzodu&) = delete;

    bool EstCharge() const { return monEntete != nullptr; }
    uint32_t DonneTaille() const { return maTaille; }
    uint32_t DonneDecalage(size_t i) const { return i < kNbDecalages ? mesDecalages[i] : 0; }
    // N + 1632 bytes, then kMargeLisBits zero bytes (as after the final block).
    const unsigned char* DonneEntete() const { return monEntete; }
    const unsigned char* DonneBlocFinal() const { return monBlocFinal; }
    uint32_t DonneTailleBlocFinal() const { return maTailleBlocFinal; }
    // CRC-32 of the bytes read (the head, the level-2 block and the final
    // block: the whole file when it holds nothing else).
    uint32_t DonneCrc() const { return monCrc; }

private:
    uint32_t maTaille = 0;                     // N, host order
    uint32_t mesDecalages[kNbDecalages] = {};  // host order
    unsigned char* monEntete = nullptr;        // the file's first N + 1632 bytes
    unsigned char* monBlocFinal = nullptr;     // the M bytes that follow them
    uint32_t maTailleBlocFinal = 0;            // M
    uint32_t monCrc = 0;
};

// The process-wide record, read on first request from "Zaduzodu.psi" in the
// data folder; built once whatever thread asks first. Null when the file
// cannot be read: a failed read is not kept, the next request tries again.
EnteteZaduzodu* DonneEnteteZaduzodu();

// Frees the process-wide record at the engine's final teardown; a later
// request reads the file again.
void LibereEnteteZaduzodu();
