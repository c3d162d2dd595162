/*
 * Gives the answer of plat::UtilisateurReel as a 32-bit unsigned number.
 */
#include "integration/trousse/IAUtilisateurReel.h"

#include "platform/sys/Dossiers.h"

namespace integ {

std::uint32_t IAUtilisateurReel()
{
    return static_cast<std::uint32_t>(plat::UtilisateurReel());
}

}  // namespace integ
