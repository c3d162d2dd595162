#pragma once
// The heap allocations of a benchmark program: including this header in
// exactly one source of the program replaces the global operator new with one
// that counts its calls, so that a benchmark can report the allocations per
// call of the code it times.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace compteur_allocations {
inline std::atomic<uint64_t> gAllocations{0};

inline uint64_t Nombre()
{
    return gAllocations.load(std::memory_order_relaxed);
}
}  // namespace compteur_allocations

// Kept out of line: the compiler would otherwise pair the malloc and free it
// sees inside them against the new and delete of the callers.
__attribute__((noinline)) void* operator new(std::size_t n)
{
    compteur_allocations::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept
{
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
