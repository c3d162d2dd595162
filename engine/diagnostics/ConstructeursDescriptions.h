#pragma once
// The builders of the descriptions of syntactic functions that the rows of
// the description table name or imply: the fixed and composed texts of a
// row, the root and top-level elements, the comma pause and the predominant
// person. Each takes (link, context, function code) as DecrisFonction.

#include <cstdint>

class typContexteFonction;
struct typLien;

// The row of the code: its fixed text, or its leading text, the governor in
// the row's form code, its trailing text and, when the row asks for it, the
// node itself in its own form code. Nothing for a code without a row.
void DecrisTexteDeLaTable(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);

// The root and top-level elements (codes 0, 1, 2, 9, 13): what a verb
// presents, punctuation, a presented element, an apostrophe, a destination
// town, a street name, a noun group, any other element of the segment.
void DecrisNoyauDePhrase(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);

// Codes 294-296: the comma between a street number (the governor's own
// function 189) and the street name under code 294, else a short pause.
void DecrisPauseVirgule(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);

// Code 183: the predominant person or persons, by the node's number.
void DecrisPersonnePredominante(const typLien* lien, typContexteFonction* contexte, uint16_t fonction);
