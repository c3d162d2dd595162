// NettoyeurServices: the service declarations of older editions disabled.
#include "tools/nettoyeur/NettoyeurServices.h"

int main()
{
    outils::TrouverElvorins();
    return 0;
}
