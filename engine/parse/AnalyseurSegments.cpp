// Repeated words and wrapped segments of the recovery schedule.

#include "engine/parse/Analyseur.h"

uint8_t Analyseur::ChercheRepetitions()
{
    return 0;
}

uint8_t Analyseur::EmballeSegments()
{
    return 0;
}
