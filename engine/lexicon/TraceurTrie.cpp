/*
 * Keeps one lazily made object behind an atomic pointer.
 */
#include "engine/lexicon/TraceurTrie.h"

#include <atomic>

namespace {

std::atomic<TraceurTrie*> gTraceur{nullptr};

}  // namespace

const TraceurTrie* DonneTraceurTrie()
{
    TraceurTrie* t = gTraceur.load(std::memory_order_acquire);
    if (t != nullptr) return t;
    auto* nouveau = new TraceurTrie;
    // If another thread won, t receives its pointer; the loser deletes its own object and returns
    // that one.
    if (gTraceur.compare_exchange_strong(t, nouveau, std::memory_order_acq_rel)) return nouveau;
    delete nouveau;
    return t;
}

void LibereTraceurTrie()
{
    delete gTraceur.exchange(nullptr, std::memory_order_acq_rel);
}

bool TraceurTrieExiste()
{
    return gTraceur.load(std::memory_order_acquire) != nullptr;
}
