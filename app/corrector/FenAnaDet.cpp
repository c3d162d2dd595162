#include "app/corrector/FenAnaDet.h"

FenAnaDet::~FenAnaDet() = default;
