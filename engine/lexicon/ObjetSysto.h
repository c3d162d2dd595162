#pragma once
// The empty root of the engine's linguistic objects (words, tree nodes,
// lexemes, cooccurrence dictionaries, ...). Its objects live in a Tas: they
// are placed there with one of the two forms below and never freed one by
// one; the memory goes back when the pool is emptied, returned to a mark or
// destroyed. Their destructors, when they are called, release nothing.

#include <cstddef>
#include <new>

#include "base/containers/Tas.h"

class ObjetSysto {
public:
    // The object's size from the pool (rounded up and aligned by Tas::Alloue).
    // The pool must be given.
    static void* operator new(std::size_t taille, Tas* tas) { return tas->Alloue(taille); }
    // The object's size plus a variable tail (records that end with a run of
    // items).
    static void* operator new(std::size_t taille, std::size_t supplement, Tas* tas)
    {
        return tas->Alloue(taille + supplement);
    }
    // Called only when a constructor placed in a pool throws: the memory stays
    // in the pool.
    static void operator delete(void*, Tas*) noexcept {}
    static void operator delete(void*, std::size_t, Tas*) noexcept {}
    // Pool objects are never deleted one by one; a delete expression does
    // nothing to the memory.
    static void operator delete(void*) noexcept {}
};
