/*
 * Judges from the access time of the program file whether the host was ever started.
 */
#include "integration/trousse/IAConditionAEteLancee.h"

#include <sys/stat.h>

#include "integration/trousse/IAApplication.h"

namespace integ {

bool IAConditionAEteLancee::EstSatisfaitePourApplication(IAApplication& application, const plat::ValeurPref&,
                                                         std::optional<IAErreur>* erreur) const
{
    if (erreur) erreur->reset();
    const std::string programme = application.Hote() ? application.Hote()->programme : application.Emplacement();
    struct stat st {};
    // The shift drops the low 16 bits: 65535 seconds gives 0 and fails, 65536 gives 1 and passes.
    // A missing file fails too.
    if (::stat(programme.c_str(), &st) == 0 && (static_cast<std::uint64_t>(st.st_atim.tv_sec) >> 16) != 0) return true;
    RendsErreur(erreur);
    return false;
}

}  // namespace integ
