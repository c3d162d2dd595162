#pragma once
// The known-lexeme table: the rules name lexicon entries by codes 0 to 1250,
// and entry n of this table is the lexeme number that the lexicon edition in
// use gives the entry called by code n. The table comes with the lexicon: it
// is loaded from the companion tables that the lexicon compiler writes
// beside the lexicon (its known-lexeme list, code -> lemma and category).
//
// Entry 0 is 0. A code that the edition leaves unassigned holds a value that
// no lexeme number takes, so that it never matches. Until a table is loaded
// every code but 0 is unassigned.
//
// Readers get the current table through one atomic load; a loaded table is
// never freed, so a reader may keep using a table that a later load
// replaced.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct TablesZaduzodu;

inline constexpr int kNbLexiesConnues = 1251;
inline constexpr int32_t kLexieConnueNonAttribuee = INT32_MIN;

namespace detail_lexies_connues {
extern std::atomic<const int32_t*> gTable;
}

// The current table (kNbLexiesConnues entries).
inline const int32_t* DonneTableLexiesConnues()
{
    return detail_lexies_connues::gTable.load(std::memory_order_acquire);
}

// Loads the table from the lexeme numbers of the known-lexeme list (index =
// code; 0 = unassigned). False, with a reason, when the list does not have
// exactly kNbLexiesConnues entries or gives code 0 a lexeme; the current
// table is then kept. A number beyond the signed range stays unassigned.
bool ChargeTableLexiesConnues(const std::vector<uint32_t>& numeros, std::string* raison = nullptr);
// The same from the companion tables of a lexicon.
bool ChargeTableLexiesConnues(const TablesZaduzodu& tables, std::string* raison = nullptr);
// The same from the companion tables of the lexicon installed in the
// process; false while none is installed.
bool ChargeTableLexiesConnuesInstallee(std::string* raison = nullptr);
// Back to the table of no edition (every code but 0 unassigned).
void OublieTableLexiesConnues();
