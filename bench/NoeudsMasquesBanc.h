#pragma once
// The node of the builders' benches: a reading of the fixture lexeme over
// one token whose masks are feminine singular and the moods given, weight
// 128, in the pool.

#include <cstdint>
#include <string>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

inline SArbre* NoeudMasques(Tas& tas, LexieEssaiMot& lexie, const char* forme, int32_t debut, uint16_t modes)
{
    auto* m = new (&tas) MasquesEssai<Mot>();
    m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                  &lexie);
    m->MetsPoids(128);
    m->genre = 2;
    m->nombre = 1;
    m->modes = modes;
    return new (&tas) SArbre(m, &tas);
}
