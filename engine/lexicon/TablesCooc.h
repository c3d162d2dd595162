#pragma once
// The nine cooccurrence tables: the lists of verb constructions, their
// relations and the nested condition lists that the cooccurrence dictionaries
// and the condition readers decode. One read-only object per process, read
// from the companion file "Zaduzodu.cooc" of the lexicon data; the lexicon's
// own data stores byte offsets into these tables, so both come from the same
// run of the lexicon compiler, and the file is read from the lexicon's folder
// (DonneDossierLexique).
//
// The tables' image, every integer big-endian:
//   - nine u32 sizes, one per table, in the order of NoTable below;
//   - the nine tables, back to back, in the same order.
// The group table holds 26 u16 entries (52 bytes) and the weight table 9
// bytes; the other tables may have any size, 0 included. The image's length
// must be exactly 36 bytes plus the sum of the sizes. The file
// "Zaduzodu.cooc" is the image followed by the u32 CRC-32 of the image (the
// checksum of Zaduzodu.tables, Crc32), so that a byte changed anywhere in
// it is seen when it opens. A missing file, or one that breaks these rules,
// gives the empty tables: every list absent, the built-in weights, every
// group offset 0 (every verb then has an empty dictionary); the engine's
// start refuses a file there that breaks them. The lexicon compiler writes
// the verbs' default records (engine/lexicon/generateur/EcrivainCooccurrences.h).
//
// A list is designated by its byte offset in its table. Readers never step
// outside a table: a list that starts past the end, or runs off it, reads as
// empty or ended (see CurseurCooc).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TablesCooc {
public:
    enum NoTable : int {
        kCooccurrences = 0,       // record lists and sorte-2 condition lists
        kGroupes = 1,             // 26 u16 offsets of the shared group lists
        kPoids = 2,               // weights of classes 0 to 8
        kRelations = 3,           // relation lists (sorte 3)
        kConditionsRelation = 4,  // sorte-4 lists
        kConditions = 5,          // sorte-5 lists, trait lists, alert lists
        kLexiesCooc = 6,          // per-verb dependant lists (packed words)
        kLexiesCond = 7,          // lexeme lists of the conditions (packed words)
        kConditionsSorte66 = 8,   // sorte-66 lists and packed word lists
        kNbTables = 9
    };

    static constexpr int kNbGroupes = 26;
    static constexpr int kNbPoids = 9;
    // Weight of a class above 8.
    static constexpr uint8_t kPoidsHorsClasse = 128;

    // The empty tables.
    TablesCooc();
    TablesCooc(const TablesCooc&) = delete;
    TablesCooc& operator=(const TablesCooc&) = delete;

    // Replaces the tables with those of a file image (format above). On a
    // malformed image the tables are left empty and the answer is false.
    bool Charge(const uint8_t* octets, size_t taille);

    // Charge with the image a file's bytes hold, once their checksum is
    // found right; false (empty tables) otherwise, with why in `raison`
    // when given.
    bool ChargeFichier(const uint8_t* octets, size_t taille, std::string* raison = nullptr);

    // ChargeFichier on the whole file at the path; false (empty tables) when
    // it cannot be read or is damaged, with why in `raison` when given.
    bool ChargeFichier(const std::string& chemin, std::string* raison = nullptr);

    // The image of these tables (the empty tables give the image of a
    // lexicon without cooccurrence data).
    std::vector<uint8_t> DonneImage() const;

    // The bytes of the file of an image: the image and its checksum.
    static std::vector<uint8_t> ImageFichier(std::vector<uint8_t> image);
    static constexpr size_t kTailleSomme = 4;

    const uint8_t* DonneTable(NoTable t) const { return mesTables[t]; }
    uint32_t DonneTaille(NoTable t) const { return mesTailles[t]; }

    // Offset in the record table of shared group n (1 to 26); 0 otherwise.
    uint16_t DonneGroupe(uint32_t n) const { return n >= 1 && n <= kNbGroupes ? mesGroupes[n - 1] : 0; }

    // Weight of class c: the weight byte for 0 to 8, 128 above.
    uint8_t DonnePoids(uint32_t c) const { return c < kNbPoids ? mesPoids[c] : kPoidsHorsClasse; }

private:
    void Vide();

    std::unique_ptr<uint8_t[]> monContenu;  // every table, back to back
    const uint8_t* mesTables[kNbTables] = {};
    uint32_t mesTailles[kNbTables] = {};
    uint16_t mesGroupes[kNbGroupes] = {};  // host order
    uint8_t mesPoids[kNbPoids] = {};
};

// The weights of classes 0 to 8 when the data gives none.
inline constexpr uint8_t kPoidsCoocParDefaut[TablesCooc::kNbPoids] = {0, 12, 32, 64, 96, 108, 128, 45, 76};

namespace detail_tables_cooc {
// The process-wide tables once read or installed (null before).
extern std::atomic<const TablesCooc*> gTables;
// The first reading, under the lock.
const TablesCooc& LisTablesCooc();
}  // namespace detail_tables_cooc

// The process-wide tables, read from "Zaduzodu.cooc" in the data folder on
// the first call (from any thread) and read-only afterwards. Inline: every
// condition list read asks them.
inline const TablesCooc& DonneTablesCooc()
{
    if (const TablesCooc* tables = detail_tables_cooc::gTables.load(std::memory_order_acquire)) return *tables;
    return detail_tables_cooc::LisTablesCooc();
}

// Teardown of the engine: forgets the process-wide tables; the next
// DonneTablesCooc reads the file again. Only when no reader is alive.
void LibereTablesCooc();

// Test seam: makes the given tables the process-wide ones (null: forget
// them). Only when no reader is alive.
void InstalleTablesCooc(std::unique_ptr<TablesCooc> tables);

// A bounded reading position in one table: reads big-endian integers and
// fails, without reading anything, when the value would run past the end.
struct CurseurCooc {
    const uint8_t* p = nullptr;
    const uint8_t* fin = nullptr;

    CurseurCooc() = default;
    CurseurCooc(const uint8_t* position, const uint8_t* limite) : p(position), fin(limite) {}

    // The table of the tables at an offset; an ended cursor when the offset
    // is 0 or 1 (no list) or outside the table.
    static CurseurCooc Sur(const TablesCooc& tables, TablesCooc::NoTable t, uint32_t decalage)
    {
        if (decalage <= 1 || decalage >= tables.DonneTaille(t)) return {};
        const uint8_t* debut = tables.DonneTable(t);
        return {debut + decalage, debut + tables.DonneTaille(t)};
    }

    bool EstFini() const { return p == nullptr; }
    void Termine() { p = fin = nullptr; }

    bool Lis8(uint8_t& v)
    {
        if (p == nullptr || fin - p < 1) return false;
        v = p[0];
        p += 1;
        return true;
    }
    bool Lis16(uint16_t& v)
    {
        if (p == nullptr || fin - p < 2) return false;
        v = static_cast<uint16_t>((p[0] << 8) | p[1]);
        p += 2;
        return true;
    }
    bool Lis32(uint32_t& v)
    {
        if (p == nullptr || fin - p < 4) return false;
        v = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
        p += 4;
        return true;
    }
};
