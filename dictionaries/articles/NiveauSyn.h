#pragma once
// One sense (or sub-sense) of a synonyms article: its gloss, its usage
// marks, its relation code (TableRelationsSyn), its words and its owned
// sub-senses.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/ElementSyn.h"
#include "dictionaries/articles/Marque.h"

struct NiveauSyn {
    UniChaine texte;
    std::vector<Marque> marques;
    uint8_t relation = 0;
    std::vector<ElementSyn> mots;
    std::vector<std::unique_ptr<NiveauSyn>> sousNiveaux;
};
