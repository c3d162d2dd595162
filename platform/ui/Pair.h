#pragma once
// The peer of a model object: a toolkit back end (or a recorder) that is told
// every change of the object. A model object without a peer is headless.

#include "platform/ui/EvenementPair.h"

namespace plat::ui {

class ObjetUI;

class Pair {
public:
    virtual ~Pair();
    virtual void Change(const ObjetUI& objet, const EvenementPair& evenement) = 0;
};

}  // namespace plat::ui
