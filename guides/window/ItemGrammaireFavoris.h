#pragma once
// The item of the favourites guide root, and of the class-wide item that
// holds every guide root: a class of its own so that the window tells the
// favourites apart from the guides.

#include <memory>
#include <string>

#include "guides/window/ItemGrammaire.h"

class ItemGrammaireFavoris : public ItemGrammaire {
public:
    static std::shared_ptr<ItemGrammaireFavoris> initWithString(std::string mot, ItemGrammaire* parent, long ordre);

protected:
    explicit ItemGrammaireFavoris(std::string mot) : ItemGrammaire(std::move(mot)) {}
};
