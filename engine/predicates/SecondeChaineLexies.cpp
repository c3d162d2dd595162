#include "engine/predicates/SecondeChaineLexies.h"

#include "engine/predicates/SelectionQuandQuant.h"

void SelectionneSecondeChaineLexies(Analex& analex, int32_t position)
{
    // The rules of the chain are not built yet: no trigger is found.
    SelectionneLecturesQuandQuant(analex, position);
}
