#include "engine/predicates/EtapesSelectionLectures.h"

bool AppliqueRegleTroisiemePersonnePresent(Analex& /*analex*/, int32_t /*position*/)
{
    return false;
}

void SelectionneLecturesCaEtElision(Analex& /*analex*/, int32_t /*position*/) {}

void AppliqueReglesSelection(Analex& /*analex*/, int32_t /*position*/) {}

void SelectionneLecturesPlus(Analex& /*analex*/, int32_t /*position*/) {}
