// Readings of words missing from the lexicon, and proper nouns joined from
// runs of capitalised words.
#include "engine/lexicon/DevinetteVerbes.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

Mot* Analex::CreeMotInconnu(const char* /*forme*/, const char* /*formeMinuscule*/, int32_t /*longueur*/,
                            int32_t /*debut*/, int32_t /*fin*/, uint16_t /*categorie*/, uint8_t /*poids*/,
                            bool /*drapeauLecture2*/, const LemmeDevine* /*devinette*/, bool /*signale*/)
{
    return nullptr;
}

Mot* Analex::JoinsNomPropre(const std::vector<Mot*>& /*mots*/, int /*score*/, bool /*signale*/)
{
    return nullptr;
}

void Analex::TraiteMotsInconnus() {}

void Analex::AjouteNomsPropresCommuns() {}
