/*
 * Keeps the process's table from known lexeme code to lexeme number, published through one atomic
 * pointer that readers follow without a lock. A load checks the numbers, builds a candidate table
 * and then publishes it, reusing an equal table when one was loaded before. Tables are not freed
 * on replacement, so a pointer taken earlier still leads to unchanged numbers.
 */
#include "engine/words/TableLexiesConnues.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <limits>
#include <mutex>

#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/TablesZaduzodu.h"

namespace {

using Table = std::array<int32_t, kNbLexiesConnues>;

// Code 0 means no lexeme and gets 0, while the other codes start as unassigned.
constexpr Table ConstruisTableVide()
{
    Table t{};
    for (int32_t& v : t) v = kLexieConnueNonAttribuee;
    t[0] = 0;
    return t;
}

constexpr Table kTableVide = ConstruisTableVide();

// Every table loaded in the process, kept for the readers that may still
// hold one.
std::mutex gMutex;
// A deque, because adding a table at its end leaves the addresses of the others unchanged, and
// gTable points into them.
std::deque<Table>& TablesChargees()
{
    static std::deque<Table> tables;
    return tables;
}

}  // namespace

// Starts on the empty table, a compile-time constant, so a reader finds a table even before the
// first load.
std::atomic<const int32_t*> detail_lexies_connues::gTable{kTableVide.data()};

using detail_lexies_connues::gTable;

bool ChargeTableLexiesConnues(const std::vector<uint32_t>& numeros, std::string* raison)
{
    if (numeros.size() != static_cast<std::size_t>(kNbLexiesConnues)) {
        if (raison != nullptr) *raison = "la table des lexies connues n'a pas 1251 entrées";
        return false;
    }
    if (numeros[0] != 0) {
        if (raison != nullptr) *raison = "le code 0 des lexies connues désigne une lexie";
        return false;
    }
    Table t = kTableVide;
    for (int code = 1; code < kNbLexiesConnues; ++code) {
        const uint32_t n = numeros[static_cast<std::size_t>(code)];
        // A 0, or a number too large for int32_t, leaves the code unassigned without failing the
        // load.
        if (n != 0 && n <= static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
            t[static_cast<std::size_t>(code)] = static_cast<int32_t>(n);
    }
    std::lock_guard<std::mutex> verrou(gMutex);
    const int32_t* courante = gTable.load(std::memory_order_acquire);
    if (std::equal(t.begin(), t.end(), courante)) return true;
    // Loading editions A, B and A again keeps two tables, not three, so memory grows only with
    // distinct contents.
    for (const Table& deja : TablesChargees())
        if (deja == t) {
            gTable.store(deja.data(), std::memory_order_release);
            return true;
        }
    TablesChargees().push_back(t);
    gTable.store(TablesChargees().back().data(), std::memory_order_release);
    return true;
}

bool ChargeTableLexiesConnues(const TablesZaduzodu& tables, std::string* raison)
{
    return ChargeTableLexiesConnues(tables.mesLexiesConnues, raison);
}

bool ChargeTableLexiesConnuesInstallee(std::string* raison)
{
    const TablesZaduzodu* tables = DonneTablesInstallees();
    if (tables == nullptr) {
        if (raison != nullptr) *raison = "aucun lexique n'est installé";
        return false;
    }
    return ChargeTableLexiesConnues(*tables, raison);
}

// The loaded tables stay in the deque, where a later load of the same numbers finds them.
void OublieTableLexiesConnues()
{
    gTable.store(kTableVide.data(), std::memory_order_release);
}
