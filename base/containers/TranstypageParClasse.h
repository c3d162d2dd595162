#pragma once
// A dynamic cast asked over and over for objects of the same few classes (a
// thread's worker, a reading's analyser): for one virtual table, the answer
// is always at the same offset from the source (or null), so each thread
// keeps, per pair of types, the last table met and casts again only for
// another one.
//
// The table is the pointer a polymorphic object holds at its start (the
// Itanium C++ ABI of g++ and clang: a dynamic class always has one at offset
// 0). One table belongs to one dynamic class and one place of the source
// within its object (a base met twice in a class has a table per place), and
// it names the class's type and the offset to the whole object the cast
// reads: the same table, the same offset from the source. Another copy of
// a class's table (another library) only casts once more.

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace transtypage {

struct Dernier {
    const void* table = nullptr;
    bool trouve = false;
    std::ptrdiff_t decalage = 0;
};

template <typename Vers, typename De>
[[gnu::noinline]] Vers* TranstypeEtGarde(De* objet, const void* table, Dernier& dernier)
{
    Vers* cible = dynamic_cast<Vers*>(objet);
    const char* source = reinterpret_cast<const char*>(objet);
    dernier = {table, cible != nullptr,
               cible != nullptr ? reinterpret_cast<const char*>(cible) - source : std::ptrdiff_t{0}};
    return cible;
}

}  // namespace transtypage

template <typename Vers, typename De>
inline Vers* TranstypageParClasse(De* objet)
{
    static_assert(std::is_polymorphic_v<De>, "the cast reads the source's virtual table");
    if (objet == nullptr) return nullptr;
    thread_local transtypage::Dernier dernier;
    const void* table;
    std::memcpy(&table, static_cast<const void*>(objet), sizeof table);
    if (table != dernier.table) return transtypage::TranstypeEtGarde<Vers>(objet, table, dernier);
    return dernier.trouve
               ? reinterpret_cast<Vers*>(const_cast<char*>(reinterpret_cast<const char*>(objet)) + dernier.decalage)
               : nullptr;
}
