/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "app/shell/IEchangeDicoPerso.h"

IEchangeDicoPerso::~IEchangeDicoPerso() = default;
