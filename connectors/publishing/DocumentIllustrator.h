#pragma once
// The document the drawing program's agent works on: its name (Mac Roman,
// as the program gave it) and its reference by index.

#include <string>

#include "connectors/publishing/ObjetIllustrator.h"

struct DocumentIllustrator {
    std::string monNom;
    ObjetIllustrator monObjet;
};
