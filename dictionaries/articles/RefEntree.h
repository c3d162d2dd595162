#pragma once
// The identity of a dictionary entry inside an article: the headword's link
// and each homograph of the header.

#include "base/text/UniChaine.h"

struct RefEntree {
    int noMot = 0;    // lexeme number
    int noCateg = 0;  // category number
    UniChaine mot;    // the written form
    UniChaine categCourte;
    UniChaine categLongue;
    bool perso = false;  // the entry comes from the personal dictionary
};
