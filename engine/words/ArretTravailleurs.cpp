/*
 * Defines the workers' stop flag, clear at program start.
 */
#include "engine/words/ArretTravailleurs.h"

std::atomic<bool> gArretTravailleurs{false};
