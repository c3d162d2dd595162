#pragma once
// Drag and drop of the model: the operations a drag source allows (a
// mask), what a drop target is given (the dragging pasteboard and that
// mask), and the Trash, a drop target of the model that a back end maps to
// its own.

#include "platform/ui/PressePapiers.h"

namespace plat::ui {

enum OperationGlisser : unsigned {
    kGlisserAucune = 0,
    kGlisserCopie = 1u << 0,
    kGlisserLien = 1u << 1,
    kGlisserGenerique = 1u << 2,
    kGlisserPrive = 1u << 3,
    kGlisserDeplace = 1u << 4,
    kGlisserSuppression = 1u << 5,
};

struct InfoGlisser {
    PressePapiers& pressePapiers;
    unsigned masqueSource = kGlisserAucune;
};

class Corbeille {
public:
    // What a drop on the Trash does with a drag whose source allows the
    // mask: the delete operation when the source allows deleting or
    // moving, no operation otherwise.
    static OperationGlisser Depose(unsigned masqueSource)
    {
        return (masqueSource & (kGlisserSuppression | kGlisserDeplace)) != 0 ? kGlisserSuppression : kGlisserAucune;
    }
};

}  // namespace plat::ui
