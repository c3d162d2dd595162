#pragma once
// Runs of sentence punctuation in Mac Roman text.

#include <cstdint>

// Number of leading bytes of [debut, fin) among . ! ? and the ellipsis (0xC9);
// 0 for an empty or null range.
std::int32_t CompteSuitePonctuation(const char* debut, const char* fin);
