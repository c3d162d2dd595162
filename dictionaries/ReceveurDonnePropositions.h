#pragma once
// What receives the proposals for a typed text, on the main thread.

#include <memory>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/Proposition.h"

namespace bdx {

using ListePropositions = std::vector<std::unique_ptr<Proposition>>;

class ReceveurDonnePropositions {
public:
    virtual ~ReceveurDonnePropositions() = default;
    // The text the proposals answer and the proposals, best first; the
    // receiver takes them.
    virtual void RecoisPropositions(const UniChaine& texte, ListePropositions propositions) = 0;
};

}  // namespace bdx
