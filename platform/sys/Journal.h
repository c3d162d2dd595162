#pragma once
// Log lines: one plain line to standard error, with a component prefix.

#include <string_view>

namespace plat {

// Writes "composant: ligne\n" to standard error in one write, so lines from
// several threads never interleave.
void Journal(std::string_view composant, std::string_view ligne);

// printf-style variant.
void JournalF(std::string_view composant, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace plat
