// One member of a JSON object read without building the object: any bytes
// as the text. Where the strict reader reads the whole text as an object,
// the member found is the one it holds on the same path (and none when it
// holds none); otherwise the walk ends without a crash, a second reading
// giving the same.
#include <string>

#include "integration/trousse/LecteurMembreJSON.h"
#include "platform/foundation/JSON.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    for (const std::vector<std::string>& chemin :
         {std::vector<std::string>{"extensions", "settings", "a"}, std::vector<std::string>{"a"}}) {
        const auto r = integ::LecteurMembreJSON::Membre(texte, chemin);
        const auto encore = integ::LecteurMembreJSON::Membre(texte, chemin);
        FUZZ_VERIFIE(r.objet == encore.objet && r.valeur == encore.valeur);
        const auto entier = plat::JSON::Lis(texte);
        if (entier && entier->EstDictionnaire()) {
            const plat::ValeurPref* v = &*entier;
            for (const auto& cle : chemin) v = v && v->EstDictionnaire() ? v->Cherche(cle) : nullptr;
            FUZZ_VERIFIE(r.objet);
            FUZZ_VERIFIE(r.valeur.has_value() == (v != nullptr));
            if (v && r.valeur) FUZZ_VERIFIE(*r.valeur == *v);
        }
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const std::string& g :
         {std::string(R"({"extensions": {"settings": {"a": {"state": 1, "path": "a/1.0_0"}}}, "a": [1, "}"]})"),
          std::string(R"({"b": "\"{[", "ext\u0065nsions": {"settings": {"a": null}}})"), std::string("{\"a\": tru}"),
          std::string("[[[[")}) {
        graines.emplace_back(g.begin(), g.end());
    }
    return graines;
}
