/*
 * Gives the subscriber interface its out-of-line virtual destructor, which does nothing itself.
 */
#include "base/styled/Abonnay.h"

Abonnay::~Abonnay() = default;
