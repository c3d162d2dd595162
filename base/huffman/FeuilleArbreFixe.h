#pragma once
// One leaf of a fixed code tree, as the constant tables list them: the leaves
// in ascending order of their code words (read as bit strings aligned on the
// left), each with its code word's length. The order and the lengths alone
// determine the tree.

#include <cstdint>

struct FeuilleArbreFixe {
    uint16_t monSymbole;
    uint8_t maLongueur;
    bool estEchappement = false;
};
