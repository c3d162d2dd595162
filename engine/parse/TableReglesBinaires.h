#pragma once
// The binary rule table that the analyser uses: the rule base installs its
// own at start-up; until then the small table of ReglesBinairesEssai.h is in
// place. A table is an array of records ended by a record of function 0.

#include <cstddef>

#include "engine/parse/RegleBinaire.h"

// The installed table; `nb` (optional) gets the number of rules before the
// ending record.
const RegleBinaire* DonneReglesBinaires(std::size_t* nb = nullptr);
// Installs a table (null: the built-in one again) with the conditions of its
// rules that refuse every rule, whatever the nodes (a list ended by a null;
// null: none); both must outlive their use. The pair index is built from the
// table installed when the analyser starts (ConstruisListesReglesParPaire
// builds it again).
void InstalleReglesBinaires(const RegleBinaire* regles, const ConditionRegle* refusantTout = nullptr);
// The conditions of the installed table that refuse every rule, ended by a
// null (the list holds only the null when there are none).
const ConditionRegle* DonneConditionsRefusantTout();
