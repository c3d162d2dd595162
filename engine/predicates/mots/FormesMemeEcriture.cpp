#include "engine/predicates/mots/FormesMemeEcriture.h"

#include <cstring>

#include "engine/words/Mot.h"

bool MotsDeMemeFormeCompatibles(const Mot* mot, const Mot* autre, int /*a*/, int /*b*/, int /*c*/, int /*d*/)
{
    if (mot == nullptr || autre == nullptr) return false;
    const char* forme = mot->DonneForme();
    const char* autreForme = autre->DonneForme();
    return forme != nullptr && autreForme != nullptr && std::strcmp(forme, autreForme) == 0;
}
