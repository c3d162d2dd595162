// The compiler's JSON reader of the word-frequency lists: the input is a
// file's bytes. A list that is read holds valid UTF-8 strings, and written
// back as JSON (every byte below 0x20 escaped) it reads as the same list; any
// other input is refused with ErreurSourceLexique.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "engine/lexicon/generateur/LecteurJson.h"
#include "tests/fuzz/Harnais.h"

namespace {

std::string EnJson(const std::vector<std::string>& chaines)
{
    std::string s = "[";
    for (std::size_t i = 0; i < chaines.size(); ++i) {
        s += i ? ",\"" : "\"";
        for (char c : chaines[i]) {
            const auto u = static_cast<unsigned char>(c);
            if (u == '"' || u == '\\') {
                s += '\\';
                s += c;
            } else if (u < 0x20) {
                char e[8];
                std::snprintf(e, sizeof e, "\\u%04x", u);
                s += e;
            } else {
                s += c;
            }
        }
        s += '"';
    }
    return s + "]";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    std::vector<std::string> chaines;
    try {
        chaines = LecteurJson::LisListeChaines(texte, "liste.json");
    } catch (const ErreurSourceLexique&) {
        return 0;
    }
    std::u32string u;
    for (const std::string& c : chaines) FUZZ_VERIFIE(DecodeUtf8(c, u));
    FUZZ_VERIFIE(LecteurJson::LisListeChaines(EnJson(chaines), "copie.json") == chaines);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const char* s : {"[\"de\",\"l'\",\"\xC3\xA9t\xC3\xA9\"]", "[]", "[\"\\u00e9\\uD83D\\uDE00\\n\"]",
                          "[\"a\" \"b\"]", "[\"\xC3\"]"})
        graines.emplace_back(s, s + std::string(s).size());
    return graines;
}
