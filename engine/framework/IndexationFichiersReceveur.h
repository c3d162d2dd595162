#pragma once
// What receives the progress and problem messages of a corpus indexer.

#include "base/text/UniChaine.h"

namespace bdx {

class IndexationFichiers;

class IndexationFichiersReceveur {
public:
    virtual ~IndexationFichiersReceveur() = default;
    // One French message of the indexer.
    virtual void RecoisMessage(IndexationFichiers& indexeur, const UniChaine& message) = 0;
};

}  // namespace bdx
