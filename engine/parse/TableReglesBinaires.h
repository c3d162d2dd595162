#pragma once
// The binary rule table that the analyser uses: the rule base installs its
// own at start-up; until then the small table of ReglesBinairesEssai.h is in
// place. A table is an array of records ended by a record of function 0.

#include <cstddef>

struct RegleBinaire;

// The installed table; `nb` (optional) gets the number of rules before the
// ending record.
const RegleBinaire* DonneReglesBinaires(std::size_t* nb = nullptr);
// Installs a table (null: the built-in one again); the table must outlive
// its use. The pair index is built from the table installed when the
// analyser starts (ConstruisListesReglesParPaire builds it again).
void InstalleReglesBinaires(const RegleBinaire* regles);
