#pragma once
// One quotation in which a word occurs, as the quotations articles take it:
// its Mac Roman text, its source (literary: author and work; web: its
// address), the source line, and the byte ranges [debut, fin) of the word's
// occurrences in the text.

#include <string>
#include <vector>

#include "base/text/UniChaine.h"

struct FicheCitation {
    struct Occurrence {
        int debut = 0;
        int fin = 0;
    };

    std::string texte;
    bool litteraire = false;
    UniChaine source;  // marked-up text
    UniChaine url;
    UniChaine auteur;
    UniChaine titre;
    int numero1 = 0;  // carried along, not read by the articles
    int numero2 = 0;
    std::vector<Occurrence> mesOccurrences;
};
