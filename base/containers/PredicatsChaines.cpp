/*
 * Both predicates pass their arguments through Texte, so strcmp never receives null and null
 * equals "".
 */
#include "base/containers/PredicatsChaines.h"

#include <cstring>

namespace {
const char* Texte(void* p)
{
    return p ? static_cast<const char*>(p) : "";
}
}  // namespace

bool EgalChaines(void* a, void* b)
{
    return std::strcmp(Texte(a), Texte(b)) == 0;
}

bool OrdreChaines(void* a, void* b)
{
    return std::strcmp(Texte(a), Texte(b)) <= 0;
}
