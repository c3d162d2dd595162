#pragma once
// One group of senses of a synonyms article: its heading and its owned
// levels.

#include <memory>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/NiveauSyn.h"

struct SuperSens {
    UniChaine titre;
    std::vector<std::unique_ptr<NiveauSyn>> niveaux;
};
