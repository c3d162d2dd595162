#pragma once
// The process-wide instance of a fixed code tree: built once, from any
// thread, under a mutex of its own and published only when complete; read
// without locking afterwards.

#include <atomic>

#include "base/threads/DMutex.h"

template <class Arbre>
class InstanceArbreFixe {
public:
    // The instance, or null while none has been built.
    static Arbre* Donne() { return Emplacement().load(std::memory_order_acquire); }

    // The instance, built first if there is none; concurrent callers build it
    // once.
    static Arbre* Cree()
    {
        if (Arbre* arbre = Donne()) return arbre;
        Verrou verrou;
        Arbre* arbre = Emplacement().load(std::memory_order_relaxed);
        if (!arbre) {
            arbre = new Arbre();
            Emplacement().store(arbre, std::memory_order_release);
        }
        return arbre;
    }

    // Destroys the instance, if any, and empties the slot; for the teardown,
    // when no reader is left.
    static void Libere()
    {
        Verrou verrou;
        delete Emplacement().exchange(nullptr, std::memory_order_acq_rel);
    }

private:
    static std::atomic<Arbre*>& Emplacement()
    {
        static std::atomic<Arbre*> emplacement{nullptr};
        return emplacement;
    }

    static bdx::DMutex& Mutex()
    {
        static bdx::DMutex mutex;
        return mutex;
    }

    struct Verrou {
        Verrou() { Mutex().Verrouille(); }
        ~Verrou() { Mutex().Deverrouille(); }
        Verrou(const Verrou&) = delete;
        Verrou& operator=(const Verrou&) = delete;
    };
};
