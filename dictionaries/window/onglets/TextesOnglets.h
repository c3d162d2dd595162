#pragma once
// The small text services the article tabs share: UTF-8 to and from our
// strings, whether a selection holds a word (a letter or a digit), a
// script's answer read as a number and a URL's scheme.

#include <string>

#include "base/text/UniChaine.h"

namespace onglets {

std::string Utf8(const UniChaine& u);
UniChaine U(const std::string& s);
// Whether the text holds at least one letter or digit (any script).
bool ALettreOuChiffre(const std::string& texte);
// A script's answer as a number; 0 when it is none (empty, or no number
// at its start).
double NombreDeScript(const std::string& reponse);
// The scheme before the first ":", in lower case; empty without one.
std::string SchemaDe(const std::string& url);
// A string as a script's string literal between double quotes (quotes and
// backslashes escaped, line feeds written \n, carriage returns dropped).
std::string LitteralJS(const std::string& s);

}  // namespace onglets
