/*
 * Wraps the C heap so that a failed request ends the program, which spares callers of
 * AlloueOuArrete and RealloueOuArrete a null test.
 */
#include "engine/framework/AllocationOuArret.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void ArreteSurManque(std::size_t taille)
{
    // The cast matches the size to %d, which reads an int from the variable arguments.
    std::fprintf(stderr, "Fatal error allocating %d bytes", static_cast<int>(taille));
    std::abort();
}

}  // namespace

void* AlloueOuArrete(std::size_t taille)
{
    void* bloc = std::malloc(taille);
    if (bloc == nullptr) ArreteSurManque(taille);
    return bloc;
}

void* RealloueOuArrete(void* bloc, std::size_t taille)
{
    void* nouveau = std::realloc(bloc, taille);
    if (nouveau == nullptr) ArreteSurManque(taille);
    return nouveau;
}

void LibereSiNonNul(void* bloc)
{
    if (bloc != nullptr) std::free(bloc);
}

void LibereChaine(char** chaine)
{
    if (chaine == nullptr) return;
    LibereSiNonNul(*chaine);
    *chaine = nullptr;
}
