// The compiler's JSON reader of the place lists (arrays of objects of
// strings: cities.json, iso-codes): the input is a file's bytes, read as the
// array alone and as the member "liste" of one object. What is read holds
// valid UTF-8; anything else is refused with ErreurSourceLexique.
#include <string>
#include <string_view>
#include <vector>

#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "engine/lexicon/generateur/LecteurJson.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    for (const char* membre : {"", "liste"}) {
        try {
            LecteurJson::LisObjets(texte, "villes.json", membre, [](const ObjetJson& o) {
                std::u32string u;
                for (const auto& [cle, valeur] : o) {
                    FUZZ_VERIFIE(DecodeUtf8(cle, u));
                    FUZZ_VERIFIE(DecodeUtf8(valeur, u));
                    FUZZ_VERIFIE(LecteurJson::Champ(o, cle) != nullptr);
                }
            });
        } catch (const ErreurSourceLexique&) {
        }
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const char* s :
         {"[{\"name\":\"Paris\",\"country\":\"FR\",\"admin1\":\"11\"},{\"name\":\"Qu\\u00e9bec\",\"country\":\"CA\"}]",
          "{\"liste\": [{\"code\": \"FR-BRE\", \"name\": \"Bretagne\"}]}", "[]", "[{}]", "[{\"a\":1}]",
          "{\"liste\":[],\"b\":[]}"})
        graines.emplace_back(s, s + std::string(s).size());
    return graines;
}
