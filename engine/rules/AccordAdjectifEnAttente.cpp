#include "engine/rules/AccordAdjectifEnAttente.h"

// Every answer here is neutral until the test it stands for is written (see
// the header).

bool ABit282EnAttente(const Mot* /*mot*/)
{
    return false;
}
