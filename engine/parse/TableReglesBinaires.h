#pragma once
// The binary rule table that the analyser uses: the rule base installs its
// own at start-up; until then the small table of ReglesBinairesEssai.h is in
// place. A table is an array of records ended by a record of function 0.

#include <cstddef>

#include "engine/parse/RegleBinaire.h"

// The first test of a rule's condition, asked alone: true when the condition
// refuses the pair at that test, having read only (nothing written, no work
// counted); false tells nothing. The condition asks it first itself.
using RefusDEmbleeRegle = bool (*)(SArbre* tete, SArbre* dependant);

// The installed table; `nb` (optional) gets the number of rules before the
// ending record.
const RegleBinaire* DonneReglesBinaires(std::size_t* nb = nullptr);
// The same, with the first tests installed with it (one per rule, null for a
// rule without; the array null when there are none).
const RegleBinaire* DonneReglesBinaires(std::size_t* nb, const RefusDEmbleeRegle** refusDEmblee);
// Installs a table (null: the built-in one again) with the conditions of its
// rules that refuse every rule, whatever the nodes (a list ended by a null;
// null: none), and the first tests of its rules' conditions (one per rule,
// null for a rule without; null: none); all must outlive their use. The pair index is built from the
// table installed when the analyser starts (ConstruisListesReglesParPaire
// builds it again).
void InstalleReglesBinaires(const RegleBinaire* regles, const ConditionRegle* refusantTout = nullptr,
                            const RefusDEmbleeRegle* refusDEmblee = nullptr);
// The conditions of the installed table that refuse every rule, ended by a
// null (the list holds only the null when there are none).
const ConditionRegle* DonneConditionsRefusantTout();
