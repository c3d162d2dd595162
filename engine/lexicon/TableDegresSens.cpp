/*
 * Loads a table once, on first request, by double-checked locking: the flag is tested without the
 * mutex, then again under it. The pointer is written before the flag's release store, so a thread
 * that sees the flag set may read the pointer without locking.
 */
#include "engine/lexicon/TableDegresSens.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/lexicon/DonneesZaduzodu.h"

namespace {

std::mutex gMutexDegres;
std::unique_ptr<TableAssociations> gTableDegres;
// Set, after the load attempt, under the mutex; read without it.
std::atomic<bool> gDegresCharges{false};

}  // namespace

const TableAssociations* DonneTableDegresSens()
{
    if (!gDegresCharges.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> verrou(gMutexDegres);
        // A thread that waited here while another loaded finds the flag set and skips a second
        // load.
        if (!gDegresCharges.load(std::memory_order_relaxed)) {
            const std::string chemin = DonneDossierLexique() + "/Zaduzodu.01.psi";
            gTableDegres = ChargeTableAssociations(UniChemin(chemin.c_str()));
            gDegresCharges.store(true, std::memory_order_release);
        }
    }
    return gTableDegres.get();
}

void LibereTableDegresSens()
{
    std::lock_guard<std::mutex> verrou(gMutexDegres);
    gTableDegres.reset();
    gDegresCharges.store(false, std::memory_order_release);
}
