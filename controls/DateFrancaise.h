#pragma once
// A date in French in the long style without time («15 décembre 2026»).
#include <string>

// `ms`: milliseconds since 1970; empty when no formatter can be made.
std::string DateLongueFrancaise(double ms);
