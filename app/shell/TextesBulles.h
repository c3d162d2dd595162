#pragma once
// The help tags of the application's buttons, toolbar items and options: one
// table of 89 entries (0 to 88), each an identifier and a French text. The
// windows ask for a text by entry number when they set up their controls.

#include <map>
#include <string>

#include "base/text/UniChaine.h"

constexpr int kNbBulles = 89;
// The entries of the filter panel's options.
constexpr int kPremiereBulleFiltres = 51;
constexpr int kDerniereBulleFiltres = 77;

// The identifier of entry n; an empty text outside 0 to 88.
UniChaine DonneNomBulle(int n);
// The help text of entry n; an empty text outside 0 to 88.
UniChaine DonneTexteBulle(int n);
// The entries premiere to derniere (clamped to the table) as a dictionary
// from identifiers to texts (UTF-8).
std::map<std::string, std::string> DonneDictionnaireBulles(int premiere, int derniere);
// The filter panel's dictionary: entries 51 to 77.
std::map<std::string, std::string> DonneDictionnaireBullesFiltres();
