/*
 * Defined where NoeudCombi is complete, as unique_ptr needs to delete it.
 */
#include "engine/lexicon/combi/LienCombi.h"

#include "engine/lexicon/combi/NoeudCombi.h"

namespace combi2 {

LienCombi::LienCombi() = default;
LienCombi::~LienCombi() = default;

}  // namespace combi2
