/*
 * Prints the broken condition and its place on stderr, flushed explicitly because abort need not
 * flush streams.
 */
#include "base/text/Contrat.h"

#include <cstdio>
#include <cstdlib>

namespace bdx {

void ContratRompu(const char* condition, const char* fichier, int ligne, const char* fonction)
{
    std::fprintf(stderr, "%s:%d: %s: contract broken: %s\n", fichier, ligne, fonction, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace bdx
