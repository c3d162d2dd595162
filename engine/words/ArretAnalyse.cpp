/*
 * Defines the analysis stop flag, clear at program start.
 */
#include "engine/words/ArretAnalyse.h"

std::atomic<bool> gArretAnalyse{false};
