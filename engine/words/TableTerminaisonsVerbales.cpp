// Spelling detections of a misspelled word and the readings of a category
// at a token.
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

void Analex::SignaleFauteOrthographe(Mot* /*mot*/, const char* /*texte*/, int32_t /*longueur*/) {}

Mot* Analex::DonneLectureDeCategorie(uint16_t /*categorie*/, int32_t /*jeton*/, int32_t /*fin*/, bool /*sansNiveau*/,
                                     const Mot* /*exclue*/) const
{
    return nullptr;
}

std::vector<Mot*> Analex::ListeLecturesDeCategorie(uint16_t /*categorie*/, int32_t /*jeton*/, int32_t /*fin*/,
                                                   bool /*sansNiveau*/, const Mot* /*exclue*/) const
{
    return {};
}
