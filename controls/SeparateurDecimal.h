#pragma once
// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, then
// LANG): the locale's own when it is installed, otherwise a comma for the
// French locales and a point for the others.

#include <string>

std::string separateurDecimalUtilisateur();
