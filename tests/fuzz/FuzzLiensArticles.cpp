// The readers of the articles' links the query interface hands on: any
// input (UTF-8, its bad sequences replaced) as a homograph link and as a
// synonym link. Either reader answers false and leaves the number and the
// word untouched, or true with a word that is a piece of the link.
#include <cstring>
#include <string>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "tests/fuzz/Harnais.h"

namespace {

// The piece test compares UTF-16 units: a C view would end at the first
// NUL the link holds, and the readers read past it.
bool EstMorceau(const UniChaine& mot, const UniChaine& lien)
{
    return lien.Vue().find(mot.Vue()) != std::u16string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string octets(reinterpret_cast<const char*>(donnees), taille);
    const UniChaine lien(octets, UniChaine::kCodageUTF8);
    ServicesArticlesInterface services;
    for (int sorte = 0; sorte < 2; ++sorte) {
        int numero = -7;
        const UniChar neige[] = {0x2603};
        const UniChaine temoin(neige, 1);
        UniChaine mot = temoin;
        const bool lu = sorte == 0 ? services.DecodeLienHomographe(lien, &numero, mot)
                                   : services.DecodeLienSynonyme(lien, &numero, mot);
        if (!lu) {
            FUZZ_VERIFIE(numero == -7);
            FUZZ_VERIFIE(mot == temoin);
        } else {
            FUZZ_VERIFIE(!mot.EstVide());
            FUZZ_VERIFIE(numero >= 0);
            FUZZ_VERIFIE(EstMorceau(mot, lien));
        }
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const char* t : {"homographe_1234_35_chat", "texodico:homographe_7_151_mange", "homographe_12_", "homographe_",
                          "syn_no_3_4567_demeure", "syn_no_3_4567_demeure/x", "syn_ch_2_logis", "fleche_1_maison",
                          "syn_no_", "syn_no_99999999999999_1_x", "texodico:", "", "\xC3\xA9t\xC3\xA9"}) {
        const std::string s(t);
        graines.emplace_back(s.begin(), s.end());
    }
    return graines;
}
