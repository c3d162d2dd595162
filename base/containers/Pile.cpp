/*
 * Empties the stack through the inherited Vide when it is destroyed.
 */
#include "base/containers/Pile.h"

Pile::~Pile()
{
    Vide();
}
