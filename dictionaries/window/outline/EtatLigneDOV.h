#pragma once
// The saved open state of one outline row and of its descendants: closed,
// open and truncated, or open and whole; one entry per child that is not a
// leaf, in child order. The root's own state is neither written nor read.

#include <cstdint>
#include <list>

struct EtatLigneDOV {
    enum : std::uint8_t { kFermee = 0, kOuverteTronquee = 1, kOuverteEntiere = 2 };
    std::uint8_t etat = kFermee;
    std::list<EtatLigneDOV> enfants;
};
