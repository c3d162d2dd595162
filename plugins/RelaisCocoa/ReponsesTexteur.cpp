#include "plugins/RelaisCocoa/ReponsesTexteur.h"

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
    std::string s;
    // Each unit gives at most three bytes.
    if (texte.size() >= static_cast<std::size_t>(kTailleMaxTexte) / 3) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const char16_t c = texte[i];
            if (c < 0x80)
                n += 1;
            else if (c < 0x800)
                n += 2;
            else if (c >= 0xD800 && c < 0xDC00 && i + 1 < texte.size() && texte[i + 1] >= 0xDC00 &&
                     texte[i + 1] < 0xE000) {
                n += 4;
                ++i;
            } else
                n += 3;
        }
        if (n >= static_cast<std::size_t>(kTailleMaxTexte)) return false;
        s.reserve(n);
    } else {
        s.reserve(texte.size() * 3);
    }
    for (std::size_t i = 0; i < texte.size(); ++i) {
        char32_t c = texte[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < texte.size() && texte[i + 1] >= 0xDC00 && texte[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (texte[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            s.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (c >> 6)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            s.push_back(static_cast<char>(0xE0 | (c >> 12)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | (c >> 18)));
            s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    utf8 = std::move(s);
    return true;
}

}  // namespace relais
