// The compiler's reader of gettext catalogues (the French names of
// iso-codes): the input is a file's bytes. It is read or refused with
// ErreurSourceLexique, never read past its end; a catalogue that is read has
// no empty original, and the same bytes read twice give the same entries.
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lexicon/generateur/LecteurCatalogueMo.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "tests/fuzz/Harnais.h"

namespace {

void Mot(std::string& s, uint32_t v)
{
    for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>(v >> (8 * k) & 0xFF));
}

// A small catalogue of (original, translation) pairs, little-endian.
std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& paires)
{
    const auto n = static_cast<uint32_t>(paires.size());
    std::string tete;
    const uint32_t debutChaines = 28 + 16 * n;
    std::string originaux, traductions;
    std::string texte;
    for (const auto& [o, t] : paires) {
        Mot(originaux, static_cast<uint32_t>(o.size()));
        Mot(originaux, debutChaines + static_cast<uint32_t>(texte.size()));
        texte += o;
        texte.push_back('\0');
    }
    for (const auto& [o, t] : paires) {
        Mot(traductions, static_cast<uint32_t>(t.size()));
        Mot(traductions, debutChaines + static_cast<uint32_t>(texte.size()));
        texte += t;
        texte.push_back('\0');
    }
    Mot(tete, 0x950412de);
    Mot(tete, 0);
    Mot(tete, n);
    Mot(tete, 28);
    Mot(tete, 28 + 8 * n);
    Mot(tete, 0);
    Mot(tete, 0);
    return tete + originaux + traductions + texte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string octets(reinterpret_cast<const char*>(donnees), taille);
    std::map<std::string, std::string> entrees;
    try {
        entrees = LecteurCatalogueMo::Lis(octets, "fr.mo");
    } catch (const ErreurSourceLexique&) {
        return 0;
    }
    for (const auto& [o, t] : entrees) FUZZ_VERIFIE(!o.empty() && !t.empty());
    FUZZ_VERIFIE(LecteurCatalogueMo::Lis(octets, "fr.mo") == entrees);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const std::string& s :
         {Catalogue(
              {{"", "Content-Type: text/plain; charset=UTF-8\n"}, {"France", "France"}, {"Germany", "Allemagne"}}),
          Catalogue({{std::string("ctx\x04One\0Two", 11), std::string("Un\0Deux", 7)}}), Catalogue({}),
          std::string("\xde\x12\x04\x95")})
        graines.emplace_back(s.begin(), s.end());
    return graines;
}
