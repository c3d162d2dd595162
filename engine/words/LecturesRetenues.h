#pragma once
// The retained readings of a list as they are at one moment, in the list's
// order: a copy, so that the steps that walk them may add readings to the
// list or eliminate some on the way. The lexical steps take one for nearly
// every token they visit, and a token rarely holds more than a few readings:
// the first kEnLigne are kept in the object itself, the others after them in
// a vector, so that the copy costs no allocation in most cases.

#include <array>
#include <cstddef>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/words/Mot.h"

class LecturesRetenues {
public:
    static constexpr std::size_t kEnLigne = 16;

    explicit LecturesRetenues(Liste* liste)
    {
        if (liste == nullptr) return;
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            if (m == nullptr || !m->EstRetenu()) continue;
            if (monNombre < kEnLigne)
                mesEnLigne[monNombre] = m;
            else
                mesSuivantes.push_back(m);
            ++monNombre;
        }
        // Past kEnLigne, all of them in the vector, so that they follow one
        // another.
        if (monNombre > kEnLigne) mesSuivantes.insert(mesSuivantes.begin(), mesEnLigne.begin(), mesEnLigne.end());
    }
    // The readings point into the object: it is neither copied nor moved.
    LecturesRetenues(const LecturesRetenues&) = delete;
    LecturesRetenues& operator=(const LecturesRetenues&) = delete;

    Mot* const* begin() const { return monNombre > kEnLigne ? mesSuivantes.data() : mesEnLigne.data(); }
    Mot* const* end() const { return begin() + monNombre; }
    std::size_t size() const { return monNombre; }
    bool empty() const { return monNombre == 0; }

private:
    std::array<Mot*, kEnLigne> mesEnLigne{};
    std::vector<Mot*> mesSuivantes;
    std::size_t monNombre = 0;
};
