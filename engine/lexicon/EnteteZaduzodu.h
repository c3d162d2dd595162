#pragma once
// The head of the main lexicon file "Zaduzodu.psi", kept in memory for the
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
    const unsigned char* DonneEntete() const { return monEntete; }  // N + 1632 bytes
    const unsigned char* DonneBlocFinal() const { return monBlocFinal; }
    uint32_t DonneTailleBlocFinal() const { return maTailleBlocFinal; }

private:
    uint32_t maTaille = 0;                     // N, host order
    uint32_t mesDecalages[kNbDecalages] = {};  // host order
    unsigned char* monEntete = nullptr;        // the file's first N + 1632 bytes
    unsigned char* monBlocFinal = nullptr;     // the M bytes that follow them
    uint32_t maTailleBlocFinal = 0;            // M
};

// The process-wide record, read on first request from "Zaduzodu.psi" in the
// data folder; built once whatever thread asks first.
EnteteZaduzodu* DonneEnteteZaduzodu();

// Frees the process-wide record at the engine's final teardown; a later
// request reads the file again.
void LibereEnteteZaduzodu();
