/*
 * Packs lists of codes into fixed-size rows of bits, loads such a block back and answers bit
 * queries on it. A load checks the block and copies it before publishing the new table through an
 * atomic pointer, so queries take no lock; the mutex only keeps loaders from changing the list of
 * tables together.
 */
#include "engine/lexicon/TableBitsFormes.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace {

struct TableBits {
    std::vector<uint8_t> octets;
    std::size_t nbLignes = 0;
};

std::atomic<const TableBits*> gTable{nullptr};
// Every table loaded lives as long as the process.
std::mutex gMutexTables;
std::vector<std::unique_ptr<TableBits>>& Tables()
{
    static std::vector<std::unique_ptr<TableBits>> tables;
    return tables;
}

}  // namespace

std::vector<uint8_t> EcrisTableBitsFormes(const std::vector<std::vector<int>>& codesParLigne)
{
    const auto n = static_cast<uint32_t>(codesParLigne.size());
    std::vector<uint8_t> octets{static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                                static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
    for (const auto& codes : codesParLigne) {
        uint8_t ligne[kOctetsParLigneFormes] = {};
        // Codes outside 0 to 55 are dropped without a report, and a repeated code sets the same
        // bit again. Code 10 gives byte 1, bit 2, so it adds 4 to that byte.
        for (int c : codes)
            if (c >= 0 && c < kNbBitsLigneFormes) ligne[c / 8] = static_cast<uint8_t>(ligne[c / 8] | (1u << (c % 8)));
        octets.insert(octets.end(), ligne, ligne + kOctetsParLigneFormes);
    }
    return octets;
}

bool ChargeTableBitsFormes(const uint8_t* octets, std::size_t taille, std::string* raison)
{
    if (octets == nullptr || taille < 4) {
        if (raison != nullptr) *raison = "form-code bit table: no row count";
        return false;
    }
    const uint64_t n =
        (uint64_t{octets[0]} << 24) | (uint64_t{octets[1]} << 16) | (uint64_t{octets[2]} << 8) | octets[3];
    // The product is taken in 64 bits, so even the largest 32-bit count cannot wrap and match by
    // accident. Three rows need 4 + 21 = 25 bytes; a bare count of 0 loads as a table without
    // rows.
    if (n * kOctetsParLigneFormes != taille - 4) {
        if (raison != nullptr) *raison = "form-code bit table: the row count does not match its size";
        return false;
    }
    auto table = std::make_unique<TableBits>();
    table->octets.assign(octets + 4, octets + taille);
    table->nbLignes = static_cast<std::size_t>(n);
    std::lock_guard<std::mutex> verrou(gMutexTables);
    gTable.store(table.get(), std::memory_order_release);
    Tables().push_back(std::move(table));
    return true;
}

void OublieTableBitsFormes()
{
    gTable.store(nullptr, std::memory_order_release);
}

bool LigneFormesContient(int32_t ligne, int code)
{
    const TableBits* t = gTable.load(std::memory_order_acquire);
    if (t == nullptr || ligne < 0 || static_cast<std::size_t>(ligne) >= t->nbLignes || code < 0 ||
        code >= kNbBitsLigneFormes)
        return false;
    // Row 2, code 10 reads byte 2 * 7 + 1 = 15 and tests its bit 2.
    const uint8_t octet = t->octets[static_cast<std::size_t>(ligne) * kOctetsParLigneFormes + code / 8];
    return (octet >> (code % 8) & 1) != 0;
}
