// An analogy index entry written in one expression, for the tests and
// harnesses that build index lists by hand.
#pragma once

#include <cstdint>

#include "base/io/EntreeAnalogie.h"

namespace analogies_essai {

inline bdx::EntreeAnalogie E(std::uint32_t no, std::uint8_t type, std::uint16_t numero, std::uint8_t attribut = 0)
{
    bdx::EntreeAnalogie e;
    e.monNoMot = no;
    e.monType = type;
    e.monAttribut = attribut;
    e.monNumero = numero;
    return e;
}

}  // namespace analogies_essai
