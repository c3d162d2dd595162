/*
 * Anchors the service interface's virtual destructor in one translation unit.
 */
#include "connectors/core/ServicesRequetes.h"

ServicesRequetes::~ServicesRequetes() = default;
