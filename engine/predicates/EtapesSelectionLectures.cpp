#include "engine/predicates/EtapesSelectionLectures.h"

#include "engine/predicates/ReglesSelection.h"
#include "engine/predicates/SelectionQuandQuant.h"

bool AppliqueRegleTroisiemePersonnePresent(Analex& /*analex*/, int32_t /*position*/)
{
    return false;
}

void SelectionneLecturesCaEtElision(Analex& analex, int32_t position)
{
    // The rules of «ça» and of the elisions are not built yet; the chain of
    // the lexeme rules they lead to starts with the one of «quand».
    SelectionneLecturesQuandQuant(analex, position);
}

void AppliqueReglesSelection(Analex& analex, int32_t position)
{
    AppliqueReglesSelectionDebut(analex, position);
    AppliqueReglesSelectionFin(analex, position);
}

void SelectionneLecturesPlus(Analex& /*analex*/, int32_t /*position*/) {}
