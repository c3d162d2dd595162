#pragma once
// The back end's factory of peers, installed once at start-up. The installed
// one by default gives no peer: the model is headless and records its own
// state (tree dumps, drawing into the recording context).

#include <memory>

namespace plat::ui {

class ObjetUI;
class Pair;

class FabriquePairs {
public:
    virtual ~FabriquePairs();
    // The peer of a new model object, or null for none.
    virtual std::unique_ptr<Pair> CreePair(const ObjetUI& objet) = 0;

    // Installs the factory of every object made later (null restores the
    // headless one) and returns the previous one.
    static std::shared_ptr<FabriquePairs> Installe(std::shared_ptr<FabriquePairs> fabrique);
    static std::shared_ptr<FabriquePairs> Installee();
};

}  // namespace plat::ui
