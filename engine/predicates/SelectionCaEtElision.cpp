#include "engine/predicates/EtapesSelectionLectures.h"
#include "engine/predicates/SecondeChaineLexies.h"

void SelectionneLecturesCaEtElision(Analex& analex, int32_t position)
{
    // The regional readings and the rules of «ça» and of the elisions are
    // not built yet; the second chain of the lexeme rules always runs.
    SelectionneSecondeChaineLexies(analex, position);
}
