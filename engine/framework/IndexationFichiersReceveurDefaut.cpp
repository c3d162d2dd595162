/*
 * Prints each message on standard error, without telling which indexer sent it.
 */
#include "engine/framework/IndexationFichiersReceveurDefaut.h"

#include <iostream>

namespace bdx {

void IndexationFichiersReceveurDefaut::RecoisMessage(IndexationFichiers& /*indexeur*/, const UniChaine& message)
{
    std::cerr << message << std::endl;
}

}  // namespace bdx
