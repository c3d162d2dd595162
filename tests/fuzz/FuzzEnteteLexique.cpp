// The head of the main lexicon file: the input is the file. A head that
// announces more than the file holds is refused; one that loads keeps copies
// of exactly the bytes it announces.
#include <cstring>

#include "engine/lexicon/EnteteZaduzodu.h"
#include "tests/fuzz/Harnais.h"

namespace {

void MetsGrandBoutiste(fuzz::Octets& o, size_t position, uint32_t v)
{
    for (size_t i = 0; i < 4; ++i) o[position + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = fuzz::CheminTemporaire("Zaduzodu.psi");
    fuzz::EcrisOctets(chemin, donnees, taille);
    const EnteteZaduzodu entete(chemin);
    if (!entete.EstCharge()) {
        FUZZ_VERIFIE(entete.DonneTaille() == 0 && entete.DonneEntete() == nullptr);
        return 0;
    }
    const size_t n = entete.DonneTaille();
    const size_t m = entete.DonneTailleBlocFinal();
    FUZZ_VERIFIE(n + EnteteZaduzodu::kTailleEntete + m <= taille);
    FUZZ_VERIFIE(std::memcmp(entete.DonneEntete(), donnees, n + EnteteZaduzodu::kTailleEntete) == 0);
    FUZZ_VERIFIE(m == 0 || std::memcmp(entete.DonneBlocFinal(), donnees + n + EnteteZaduzodu::kTailleEntete, m) == 0);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    // The head's layout: N, the 406 values and M, then N bytes and M bytes.
    std::vector<Octets> graines;
    for (uint32_t n : {0u, 24u}) {
        Octets o(EnteteZaduzodu::kTailleEntete + n + 8, 0x5A);
        MetsGrandBoutiste(o, 0, n);
        for (size_t i = 0; i < EnteteZaduzodu::kNbDecalages; ++i)
            MetsGrandBoutiste(o, 4 + 4 * i, static_cast<uint32_t>(i * 97));
        MetsGrandBoutiste(o, EnteteZaduzodu::kTailleEntete - 4, 8);
        graines.push_back(std::move(o));
    }
    return graines;
}
