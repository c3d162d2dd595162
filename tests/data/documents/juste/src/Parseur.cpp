#include "src/Parseur.h"

int Parseur::Lis() const
{
    return kConstante;
}
