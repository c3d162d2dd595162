#pragma once
// The receiver an indexer starts with: every message on standard error,
// followed by an end of line.

#include "engine/framework/IndexationFichiersReceveur.h"

namespace bdx {

class IndexationFichiersReceveurDefaut : public IndexationFichiersReceveur {
public:
    void RecoisMessage(IndexationFichiers& indexeur, const UniChaine& message) override;
};

}  // namespace bdx
