#pragma once
// One word of a synonyms article: its text, the context of its word group
// (only the group's last word carries it), the number of the entry it names
// (0 or less: none) and the separator written after it.

#include "base/text/UniChaine.h"

struct ElementSyn {
    UniChaine mot;
    UniChaine contexte;
    int numero = 0;
    UniChaine separateur;
};
