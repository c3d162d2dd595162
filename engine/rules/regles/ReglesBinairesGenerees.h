#pragma once
// The binary rule table of the parser, generated at build from
// ReglesBinaires.regles by engine/rules/generateur: the rules in number
// order, ended by a record of function 0, with the number and the condition
// name of each.

#include <cstddef>
#include <cstdint>

#include "engine/parse/RegleBinaire.h"

// The number of a rule and the name of its condition (null: none).
struct RegleNommee {
    uint16_t numero;
    const char* condition;
};

// The table; `nb` (optional) gets the number of rules before the ending
// record.
const RegleBinaire* DonneReglesBinairesGenerees(std::size_t* nb = nullptr);
// The number and condition name of each rule, in the table's order.
const RegleNommee* DonneNomsReglesBinaires();
// The number of distinct conditions that the rules name.
std::size_t DonneNbConditionsReglesBinaires();
// The rules of the list whose categories are not known yet, kept out of the
// table (their conditions are written and reached through the conditions
// that call them): number and condition of each, ended by a record of
// number 0; `nb` (optional) gets their count.
const RegleNommee* DonneReglesSansCategories(std::size_t* nb = nullptr);
// The conditions of the installed rules that are not written yet, each one
// refusing every rule (the adapters the rule records point to), ended by a
// null; `nb` (optional) gets their count.
const ConditionRegle* DonneConditionsEnAttente(std::size_t* nb = nullptr);
