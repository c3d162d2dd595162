// JSON texts: the input is any bytes. They read to a value or to an error
// placed inside the input; a value read is written again (in one line and
// for a person), both texts read back to the same value, and the one-line
// text keeps its key order through a second reading.
#include <string>
#include <string_view>

#include "platform/foundation/JSON.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    plat::ErreurJSON erreur;
    auto lue = plat::JSON::Lis(texte, &erreur);
    if (!lue) {
        FUZZ_VERIFIE(!erreur.raison.empty());
        FUZZ_VERIFIE(erreur.position <= taille);
        return 0;
    }
    // Whatever was read can be written.
    const auto ligne = plat::JSON::Ecris(*lue);
    const auto lisible = plat::JSON::EcrisLisible(*lue);
    FUZZ_VERIFIE(ligne && lisible);
    FUZZ_VERIFIE(ligne->find('\n') == std::string::npos);
    const auto relue = plat::JSON::Lis(*ligne);
    FUZZ_VERIFIE(relue && *relue == *lue);
    FUZZ_VERIFIE(plat::JSON::Ecris(*relue) == ligne);
    const auto relueLisible = plat::JSON::Lis(*lisible);
    FUZZ_VERIFIE(relueLisible && *relueLisible == *lue);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    const char* textes[] = {
        R"({"message":"_d7B","_d2I":57,"_d2W":62,"_d4d":"19e"})",
        R"({"fonction":"LanceOutil_c","arguments":["C0",1.5e3,-0,true,false,null,[],{}]})",
        R"(["\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00", "été"])",
        "  [ 9223372036854775808, -9223372036854775808, 1e-400, 0.1 ]  ",
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
        "]]"
        "]]]]]]]]]]]]]]]]",
        R"({"a":1,"a":2})",
        "\"\xC3\x28\"",
    };
    std::vector<Octets> graines;
    for (const char* t : textes) graines.emplace_back(t, t + std::char_traits<char>::length(t));
    return graines;
}
