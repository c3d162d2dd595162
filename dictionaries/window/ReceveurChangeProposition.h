#pragma once
// What the dictionaries window implements to show the proposals computed
// while the user types in its search field.

#include <memory>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/Proposition.h"

// One proposal line: the form, its ending and its category as the list shows
// them (the fourth text empty), its kind (2 a pattern or multi-word entry
// flagged 0x8, 1 one flagged 0x10, 0 the others) and the proposal it was made
// from.
struct LignePropositionDico {
    static constexpr int kNbTextes = 4;
    UniChaine mesTextes[kNbTextes];
    int maSorte = 0;
    std::unique_ptr<bdx::Proposition> maProposition;
};

using LignesPropositionsDico = std::vector<std::unique_ptr<LignePropositionDico>>;

class ReceveurChangeProposition {
public:
    virtual ~ReceveurChangeProposition() = default;
    // The lines answering the typed text; the receiver takes them.
    virtual void ChangePropositions(const UniChaine& texte, LignesPropositionsDico lignes) = 0;
};
