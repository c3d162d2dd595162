#include "engine/predicates/SelectionQuandQuant.h"

void SelectionneLecturesQuandQuant(Analex& /*analex*/, int32_t /*position*/) {}
