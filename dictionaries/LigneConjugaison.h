#pragma once
// One row of a conjugation query: a person's form with its pronoun, the
// length of its ending and the place of its object pronoun. A row owns its
// form; the list that receives the rows owns them, so that each row and its
// form are freed once, whoever stops filling the list.

#include <memory>
#include <vector>

#include "base/text/UniChaine.h"

struct LigneConjugaison {
    // The form; null when the person has none.
    std::unique_ptr<UniChaine> maForme;
    // The person's pronoun, in the query interface's shared texts (not
    // owned); null when there is none.
    const UniChaine* monPronom = nullptr;
    // The ending in UTF-16 units from the end of the form (0: none marked):
    // what the lexicon's model adds to the form's stem.
    int maLongueurTerminaison = 0;
    // The object-pronoun part of the form (length 0: none).
    int monDebutCod = 0;
    int maLongueurCod = 0;
    // For the forms before an inverted subject: 1 present indicative, 2
    // present subjunctive, 3 imperfect subjunctive; 0 otherwise.
    unsigned char monGenreInversion = 0;
    // The euphonic form that goes with this one (0: none). The query
    // numbers the forms before an inverted subject from 1 in their table;
    // the conjugation work carries each number to the first form of its
    // tense.
    int monNoFormeEuphonique = 0;
};

// The rows of one tense, in the order of the persons.
using ListeConjugaison = std::vector<std::unique_ptr<LigneConjugaison>>;
