#pragma once
// The root-to-node path of a tree walk's frames as links (MaillonParcours),
// for the time of one callback of the anaphora passes: the same links as a
// CheminParcours built from the frame (root first, each link's parent the
// one before it, contiguous), on the stack for the usual depths instead of
// an allocation per visited node.

#include "engine/parse/CopieCheminCadres.h"
#include "engine/parse/RequetesNoeud.h"

class CheminDeCadre : public CopieCheminCadres<MaillonParcours, 32> {
public:
    using CopieCheminCadres::CopieCheminCadres;
    // The link of the frame given, with its parents; null for no frame.
    const MaillonParcours* DonneMaillon() const { return Donne(); }
};
