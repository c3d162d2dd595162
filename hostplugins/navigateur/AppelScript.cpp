/*
 * Reads one function call out of a parsed message without ever failing: both readers go through
 * Argument, which gives null for whatever cannot be reached, and turn that null into their
 * default.
 */
#include "hostplugins/navigateur/AppelScript.h"

#include <climits>

namespace navigateur {

namespace {

const plat::ValeurPref* Argument(const plat::ValeurPref& appel, std::size_t index)
{
    const plat::ValeurPref* arguments = appel.Cherche("arguments");
    // The kind is tested before the array is read, and an index equal to the size is already
    // outside.
    if (arguments == nullptr || !arguments->EstTableau() || index >= arguments->DonneTableau().size()) return nullptr;
    return &arguments->DonneTableau()[index];
}

}  // namespace

bool AppelScript::EstFonction(const plat::ValeurPref& appel, const char* nom)
{
    const plat::ValeurPref* fonction = appel.Cherche("fonction");
    return fonction != nullptr && fonction->EstChaine() && fonction->DonneChaine() == nom;
}

std::int32_t AppelScript::Entier(const plat::ValeurPref& appel, std::size_t index)
{
    const plat::ValeurPref* v = Argument(appel, index);
    if (v == nullptr || !v->EstNombre()) return 0;
    const std::int64_t n = v->DonneEntier();
    // Clamped before the cast, so 3000000000 gives 2147483647 rather than a wrapped negative
    // number.
    return n > INT32_MAX ? INT32_MAX : n < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(n);
}

std::string AppelScript::Chaine(const plat::ValeurPref& appel, std::size_t index)
{
    const plat::ValeurPref* v = Argument(appel, index);
    return v != nullptr && v->EstChaine() ? v->DonneChaine() : std::string();
}

}  // namespace navigateur
