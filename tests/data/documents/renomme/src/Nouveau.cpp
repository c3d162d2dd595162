#include "src/Nouveau.h"

int Parseur::Lis() const
{
    return kConstante;
}
