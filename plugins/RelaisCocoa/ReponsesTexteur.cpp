#include "plugins/RelaisCocoa/ReponsesTexteur.h"

#include <unicode/ustring.h>

#include <climits>

#include "connectors/core/TableRelaisCocoa.h"

namespace relais {

using plat::StatutIPC;
using plat::ValeurIPC;

bool LisSucces(StatutIPC statut, const ValeurIPC& resultat)
{
    return statut == StatutIPC::Reussi && resultat.DonneGenre() == ValeurIPC::Genre::Booleen && resultat.EnBooleen();
}

std::optional<std::int32_t> LisEntier(StatutIPC statut, const ValeurIPC& resultat)
{
    if (statut != StatutIPC::Reussi || resultat.DonneGenre() != ValeurIPC::Genre::Entier32) return std::nullopt;
    return resultat.EnEntier32();
}

bool LisSelection(StatutIPC statut, const ValeurIPC& resultat, const std::vector<ValeurIPC>& arguments,
                  std::int32_t& debut, std::int32_t& fin)
{
    if (!LisSucces(statut, resultat) || arguments.size() != 2 ||
        arguments[0].DonneGenre() != ValeurIPC::Genre::Entier32 ||
        arguments[1].DonneGenre() != ValeurIPC::Genre::Entier32)
        return false;
    debut = arguments[0].EnEntier32();
    fin = arguments[1].EnEntier32();
    return true;
}

bool LisTexte(StatutIPC statut, const ValeurIPC& resultat, std::string& utf8)
{
    if (statut != StatutIPC::Reussi || resultat.DonneGenre() != ValeurIPC::Genre::Utf16) return false;
    return VersUtf8(resultat.EnUtf16(), utf8);
}

bool VersUtf8(const std::u16string& texte, std::string& utf8)
{
    if (texte.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    const auto* source = reinterpret_cast<const UChar*>(texte.data());
    const auto n = static_cast<std::int32_t>(texte.size());
    // The size first, a lone surrogate counted as U+FFFD.
    UErrorCode erreur = U_ZERO_ERROR;
    std::int32_t taille = 0;
    u_strToUTF8WithSub(nullptr, 0, &taille, source, n, 0xFFFD, nullptr, &erreur);
    if (erreur != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(erreur)) return false;
    if (taille < 0 || taille >= kTailleMaxTexte) return false;
    std::string s(static_cast<std::size_t>(taille), '\0');
    erreur = U_ZERO_ERROR;
    u_strToUTF8WithSub(s.data(), taille, &taille, source, n, 0xFFFD, nullptr, &erreur);
    if (U_FAILURE(erreur) && erreur != U_STRING_NOT_TERMINATED_WARNING) return false;
    utf8 = std::move(s);
    return true;
}

}  // namespace relais
