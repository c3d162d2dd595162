#pragma once
// A dynamic cast asked over and over for objects of the same few classes (a
// thread's worker, a reading's analyser): for one dynamic class, and one
// place of the source within its object, the answer is always at the same
// offset from the source (or null), so each thread keeps, per pair of types,
// the last class met and casts again only for another one.

#include <cstddef>
#include <typeinfo>

template <typename Vers, typename De>
Vers* TranstypageParClasse(De* objet)
{
    if (objet == nullptr) return nullptr;
    struct Dernier {
        const std::type_info* classe = nullptr;
        std::ptrdiff_t place = 0;
        bool trouve = false;
        std::ptrdiff_t decalage = 0;
    };
    thread_local Dernier dernier;
    const std::type_info* classe = &typeid(*objet);
    const char* source = reinterpret_cast<const char*>(objet);
    const std::ptrdiff_t place = source - static_cast<const char*>(dynamic_cast<const void*>(objet));
    if (classe != dernier.classe || place != dernier.place) {
        Vers* cible = dynamic_cast<Vers*>(objet);
        dernier = {classe, place, cible != nullptr,
                   cible != nullptr ? reinterpret_cast<const char*>(cible) - source : std::ptrdiff_t{0}};
    }
    return dernier.trouve ? reinterpret_cast<Vers*>(const_cast<char*>(source) + dernier.decalage) : nullptr;
}
