#include "engine/predicates/mots/MarquesLectures.h"

bool DonneSensTiret(const Analex& /*analex*/, int32_t /*position*/, bool sensPrecedent)
{
    return !sensPrecedent;
}
