/*
 * Looks up a lexeme number in a list of variable-length entries held as big-endian 32-bit words,
 * either in a table passed by the caller or in the installed one. An entry is a head word, a
 * cooccurrence code and, when the head says so, a conditions word. Installing copies the bytes;
 * searches read the current table through the atomic without taking the lock.
 */
#include "engine/words/TableConstructions.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The low 29 bits of a head word are the lexeme number, the next two are flags: 0x60000005 is
// lexeme 5, last of its list, with conditions, hence three words long.
constexpr uint32_t kMasqueLexie = 0x1FFFFFFF;
constexpr uint32_t kDerniere = 0x20000000;
constexpr uint32_t kAvecConditions = 0x40000000;

// Installed tables are kept for the life of the process (see the header):
// the list owns them, the atomic names the current one.
std::atomic<const std::vector<uint8_t>*> gTableInstallee{nullptr};

std::vector<std::unique_ptr<std::vector<uint8_t>>>& TablesGardees()
{
    static std::vector<std::unique_ptr<std::vector<uint8_t>>> tables;
    return tables;
}

std::mutex& VerrouTables()
{
    static std::mutex verrou;
    return verrou;
}

uint32_t Mot32(const uint8_t* table, std::size_t i)
{
    const uint8_t* p = table + 4 * i;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

bool ChercheConstruction(const uint8_t* table, std::size_t nbMots, uint32_t debut, uint32_t noLexie,
                         EntreeConstruction* entree)
{
    if (table == nullptr || debut >= nbMots) return false;
    std::size_t i = debut;
    while (i + 1 < nbMots) {
        const uint32_t tete = Mot32(table, i);
        const bool avecConditions = (tete & kAvecConditions) != 0;
        const std::size_t taille = avecConditions ? 3 : 2;
        // The loop test vouches for two words only; the third needs this one.
        if (i + taille > nbMots) return false;
        const uint32_t lexie = tete & kMasqueLexie;
        // Lists must be in ascending lexeme order: a greater number ends the search.
        if (lexie > noLexie) return false;
        if (lexie == noLexie) {
            if (entree != nullptr) {
                entree->codeCooccurrence = Mot32(table, i + 1);
                // The 64-bit field keeps -1 distinct from every 32-bit conditions word.
                entree->conditions = avecConditions ? int64_t{Mot32(table, i + 2)} : -1;
            }
            return true;
        }
        // Tested after the comparison, so that the last entry can still match.
        if ((tete & kDerniere) != 0) return false;
        i += taille;
    }
    return false;
}

bool InstalleTableConstructions(const uint8_t* octets, std::size_t taille)
{
    if (octets == nullptr || taille == 0 || taille % 4 != 0) return false;
    auto table = std::make_unique<std::vector<uint8_t>>(octets, octets + taille);
    const std::lock_guard<std::mutex> garde(VerrouTables());
    gTableInstallee.store(table.get(), std::memory_order_release);
    TablesGardees().push_back(std::move(table));
    return true;
}

void OublieTableConstructions()
{
    // Only the current pointer is cleared; the list keeps the table, so a search already under way
    // can finish on it.
    gTableInstallee.store(nullptr, std::memory_order_release);
}

bool ChercheConstructionInstallee(uint32_t debut, uint32_t noLexie, EntreeConstruction* entree)
{
    const std::vector<uint8_t>* table = gTableInstallee.load(std::memory_order_acquire);
    if (table == nullptr) return false;
    return ChercheConstruction(table->data(), table->size() / 4, debut, noLexie, entree);
}
