/*
 * Defines the destructor out of line, its noexcept(false) matching the declaration.
 */
#include "connectors/core/LienNavigateur.h"

LienNavigateur::~LienNavigateur() noexcept(false) = default;
