#pragma once
// One printed row of an outline: its depth (top-level rows have 1) and its
// value in each of the view's columns, in order (the null value where the
// data source gives none).

#include <vector>

#include "dictionaries/window/outline/ValeurDOV.h"

struct RangeeImprimee {
    long niveau = 0;
    std::vector<ValeurDOV> colonnes;
};
