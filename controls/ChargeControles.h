#pragma once
// Loading the controls library. A static initialiser runs ChargeControles
// before main: it sets WeakNSAffineTransform, installs the French
// comparison as the window model's localised case-insensitive comparison
// and the French word selection as the text views' double-click and
// word-move functions, and lists the library's own bundle among the
// loaded frameworks.

#include "platform/ui/TransformationAffine.h"

// The factory of new identity transforms, set once when the library is
// loaded; null before.
using FabriqueTransformation = plat::ui::TransformationAffine (*)();
extern FabriqueTransformation WeakNSAffineTransform;

// Runs the library's loading once (the static initialiser calls it; calling
// it again does nothing).
void ChargeControles();
