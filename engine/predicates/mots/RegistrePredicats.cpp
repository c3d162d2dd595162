/*
 * Keeps a fixed array of sorted tables and resolves a name by a binary search in each one, in
 * order of inscription, so the earliest table wins when two hold the same name. Writers take the
 * lock, while readers only load the count. The typed searches go through the untyped one and check
 * the shape before casting the address back.
 */
#include "engine/predicates/mots/RegistrePredicats.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "engine/predicates/mots/MembresMots.h"

namespace {

struct Table {
    const MembrePredicat* membres;
    std::size_t nombre;
};

constexpr std::size_t kMaxTables = 8;

// Written under the lock, read without it: a slot is filled before the count
// that publishes it.
Table gTables[kMaxTables] = {{kMembresMots, kNbMembresMots}};
std::atomic<std::size_t> gNbTables{1};
std::mutex gVerrou;

const MembrePredicat* ChercheDans(const Table& t, std::string_view nom)
{
    const MembrePredicat* fin = t.membres + t.nombre;
    // Relies on the table being sorted as string_view compares; out of order, a name that is
    // present could be missed.
    const MembrePredicat* p = std::lower_bound(
        t.membres, fin, nom, [](const MembrePredicat& m, std::string_view n) { return std::string_view(m.nom) < n; });
    return p != fin && std::string_view(p->nom) == nom ? p : nullptr;
}

template <typename T>
T ChercheDeForme(std::string_view nom, FormePredicat forme)
{
    const MembrePredicat* m = ChercheMembrePredicat(nom);
    // A member of another shape gives null, just as an unknown name does, because calling through
    // the wrong function type is undefined.
    return m != nullptr && m->forme == forme ? reinterpret_cast<T>(m->adresse) : nullptr;
}

}  // namespace

bool InscritMembresPredicats(const MembrePredicat* membres, std::size_t nombre)
{
    if (membres == nullptr) return false;
    std::lock_guard<std::mutex> verrou(gVerrou);
    const std::size_t n = gNbTables.load(std::memory_order_relaxed);
    // Compared by address alone and before the full test, so inscribing a table again succeeds
    // even when no slot is left.
    for (std::size_t i = 0; i < n; ++i)
        if (gTables[i].membres == membres) return true;
    if (n == kMaxTables) return false;
    gTables[n] = Table{membres, nombre};
    gNbTables.store(n + 1, std::memory_order_release);
    return true;
}

const MembrePredicat* ChercheMembrePredicat(std::string_view nom)
{
    const std::size_t n = gNbTables.load(std::memory_order_acquire);
    for (std::size_t i = 0; i < n; ++i)
        if (const MembrePredicat* m = ChercheDans(gTables[i], nom)) return m;
    return nullptr;
}

TestMot ChercheMembreMot(std::string_view nom)
{
    return ChercheDeForme<TestMot>(nom, FormePredicat::Mot);
}

TestMotMot ChercheMembreMotMot(std::string_view nom)
{
    return ChercheDeForme<TestMotMot>(nom, FormePredicat::MotMot);
}

TestCode ChercheMembreCode(std::string_view nom)
{
    return ChercheDeForme<TestCode>(nom, FormePredicat::Code);
}

TestAucun ChercheMembreAucun(std::string_view nom)
{
    return ChercheDeForme<TestAucun>(nom, FormePredicat::Aucune);
}
