// Any box-end list, as the text server's reply arrives (its bytes read as
// UTF-16 units): the client keeps only ends above 0, at most the maximum
// asked; an increasing list of the kept ends written back reads the same.
#include <algorithm>

#include "connectors/peers/ListePosFinBoite.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    std::u16string reponse;
    for (size_t i = 0; i + 1 < taille; i += 2)
        reponse += static_cast<char16_t>(donnees[i] | (static_cast<unsigned>(donnees[i + 1]) << 8));
    const std::size_t maximum = taille == 0 ? 0 : 1 + donnees[0] % 64;
    const auto fins = LisListePosFinBoite(reponse, maximum);
    FUZZ_VERIFIE(fins.size() <= maximum);
    for (const std::int32_t f : fins) FUZZ_VERIFIE(f > 0);
    auto triees = fins;
    std::sort(triees.begin(), triees.end());
    FUZZ_VERIFIE(LisListePosFinBoite(EcrisListePosFinBoite(triees), triees.size() + 1) == triees);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const std::u16string& s : {std::u16string(u"12,40,97,"), std::u16string(u"5,0,12,"),
                                    std::u16string(u" -3,+8,99999999999,x,"), std::u16string(u"")}) {
        Octets o;
        for (const char16_t c : s) {
            o.push_back(static_cast<uint8_t>(c & 0xFF));
            o.push_back(static_cast<uint8_t>(c >> 8));
        }
        graines.push_back(o);
    }
    return graines;
}
