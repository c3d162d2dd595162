#include "engine/predicates/EtapesSelectionLectures.h"

void SelectionneLecturesPlus(Analex& /*analex*/, int32_t /*position*/) {}
