/*
 * Creates one registry on first use behind an atomic pointer, then numbers texts under that
 * registry's own mutex.
 */
#include "base/containers/TableNumerosFormes.h"

#include <atomic>
#include <mutex>

namespace {

std::atomic<TableNumerosFormes*> gInstance{nullptr};

std::mutex& MutexInstance()
{
    static std::mutex m;
    return m;
}

}  // namespace

TableNumerosFormes* TableNumerosFormes::DonneInstance()
{
    // Acquire pairs with the release store below: a thread that sees the pointer also sees the
    // constructed object, without locking.
    TableNumerosFormes* instance = gInstance.load(std::memory_order_acquire);
    if (instance) return instance;
    std::lock_guard<std::mutex> verrou(MutexInstance());
    // Another thread may have created it during the wait for the mutex.
    instance = gInstance.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new TableNumerosFormes;
        gInstance.store(instance, std::memory_order_release);
    }
    return instance;
}

// A later DonneInstance builds a new registry, numbering again from 1000001.
void TableNumerosFormes::LibereInstance()
{
    std::lock_guard<std::mutex> verrou(MutexInstance());
    delete gInstance.exchange(nullptr, std::memory_order_acq_rel);
}

uint32_t TableNumerosFormes::DonneNumero(const UniChaine& forme)
{
    monMutex.Verrouille();
    uint32_t numero = 0;
    try {
        if (!maTable.Contient(forme, &numero)) {
            numero = monDernierNumero + 1;
            maTable.Mets(forme, numero);
            // Advanced only once Mets has succeeded, so a throw uses up no number.
            monDernierNumero = numero;
        }
    } catch (...) {
        monMutex.Deverrouille();
        throw;
    }
    monMutex.Deverrouille();
    return numero;
}
