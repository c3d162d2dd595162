/*
 * Keeps one reference-counted resource container per owner class in a registry shared by the whole
 * process and guarded by one mutex. Each lending must be matched by one release: after two
 * lendings, the first release leaves a count of 1 and the second removes the entry.
 */
#include "controls/QCRessourcesDeClasse.h"

#include <map>
#include <mutex>

namespace {

struct Entree {
    int retainCount = 0;
    std::unique_ptr<ConteneurRessources> instance;
};

std::mutex gMutexRessources;

std::map<std::type_index, Entree>& mesRessources()
{
    static auto* registre = new std::map<std::type_index, Entree>;  // lives until the process ends
    return *registre;
}

}  // namespace

ConteneurRessources& QCRessourcesDeClasse::preteConteneurDeRessources(const Fabrique& fabrique,
                                                                      std::type_index classeProprietaire)
{
    std::lock_guard l(gMutexRessources);
    auto& registre = mesRessources();
    auto it = registre.find(classeProprietaire);
    if (it == registre.end()) {
        Entree e;
        // The factory runs with the mutex held, so it must not call back into this class. An empty
        // factory, or one that returns null, yields a plain base container.
        e.instance = fabrique ? fabrique() : nullptr;
        if (!e.instance) e.instance = std::make_unique<ConteneurRessources>();
        it = registre.emplace(classeProprietaire, std::move(e)).first;
    }
    ++it->second.retainCount;
    return *it->second.instance;
}

void QCRessourcesDeClasse::libereConteneurDeRessourcesDeLaClasse(std::type_index classeProprietaire)
{
    // Declared before the lock, so it is destroyed after the unlock, and a container's destructor
    // can itself release other containers without blocking on the mutex.
    std::unique_ptr<ConteneurRessources> aDetruire;  // destroyed outside the lock
    std::lock_guard l(gMutexRessources);
    auto& registre = mesRessources();
    auto it = registre.find(classeProprietaire);
    if (it == registre.end()) return;
    if (it->second.retainCount <= 1) {
        aDetruire = std::move(it->second.instance);
        registre.erase(it);
    } else {
        --it->second.retainCount;
    }
}

int QCRessourcesDeClasse::NombreDeDetenteurs(std::type_index classeProprietaire)
{
    std::lock_guard l(gMutexRessources);
    auto it = mesRessources().find(classeProprietaire);
    return it == mesRessources().end() ? 0 : it->second.retainCount;
}
