#pragma once
// The path of a tree walk's frames (typCadreNoeud) as the records that the
// rules' services read (typLien): the same nodes, functions and entry flags
// up to the root, copied on the stack for the usual depths.

#include "engine/parse/CopieCheminCadres.h"
#include "engine/parse/typLien.h"

class LiensDeCadre : public CopieCheminCadres<typLien, 24> {
public:
    using CopieCheminCadres::CopieCheminCadres;
    // The record of the frame given, with its parents; null for no frame.
    const typLien* DonneLien() const { return Donne(); }
};
