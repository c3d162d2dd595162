#pragma once
// Helpers of the list tests: integer values as pointers and a structural check.

#include "base/containers/CelluleD.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

inline void* V(intptr_t n)
{
    return reinterpret_cast<void*>(n);
}

inline intptr_t N(void* p)
{
    return reinterpret_cast<intptr_t>(p);
}

inline std::vector<intptr_t> Valeurs(const Liste& l)
{
    std::vector<intptr_t> v;
    for (Cellule* c = l.Debut; c; c = c->suivant) v.push_back(N(c->donnee));
    return v;
}

// Grandeur, Fin and Courant agree with the chain; a ListeD's back links too.
inline void VerifieStructure(const Liste& l)
{
    int32_t n = 0;
    Cellule* dernier = nullptr;
    bool courantTrouve = l.Courant == nullptr;
    for (Cellule* c = l.Debut; c; c = c->suivant) {
        ++n;
        if (c == l.Courant) courantTrouve = true;
        if (dynamic_cast<const ListeD*>(&l)) {
            EXPECT_EQ(static_cast<CelluleD*>(c)->precedent, dernier) << "back link of cell " << n;
        }
        dernier = c;
    }
    EXPECT_EQ(n, l.Grandeur);
    EXPECT_EQ(dernier, l.Fin);
    EXPECT_TRUE(courantTrouve) << "Courant outside the list";
}

using VI = std::vector<intptr_t>;
