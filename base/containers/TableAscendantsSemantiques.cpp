#include "base/containers/TableAscendantsSemantiques.h"

// Empty until the rule base fills it at start-up.
EnsembleTraitsSemantiques TableAscendantsSemantiques[kNbTraitsSemantiques] = {};
