/*
 * Keeps one process-wide map from host signature to preparer entry, with every access made under
 * the same mutex.
 */
#include "connectors/core/TablePreparateurs.h"

#include <map>
#include <mutex>

namespace {

struct Table {
    std::mutex verrou;
    std::map<plat::OSType, EntreePreparateur> entrees;
};

Table& DonneTable()
{
    // Built on first call, so a registration made during static initialisation finds a constructed
    // table.
    static Table table;
    return table;
}

}  // namespace

void EnregistrePreparateur(EntreePreparateur entree)
{
    Table& t = DonneTable();
    const std::lock_guard<std::mutex> garde(t.verrou);
    const plat::OSType signature = entree.signature;
    t.entrees[signature] = std::move(entree);
}

void EnlevePreparateur(plat::OSType signature)
{
    Table& t = DonneTable();
    const std::lock_guard<std::mutex> garde(t.verrou);
    t.entrees.erase(signature);
}

bool TrouvePreparateur(plat::OSType signature, EntreePreparateur& entree)
{
    Table& t = DonneTable();
    const std::lock_guard<std::mutex> garde(t.verrou);
    const auto it = t.entrees.find(signature);
    if (it == t.entrees.end()) return false;
    // Copied under the lock, so the caller's entry stays usable after a later replacement or
    // removal.
    entree = it->second;
    return true;
}
