// The stored word records: the input is a run of stored records, read one
// after the other until one fails; each record read is written again and
// must read back the same.
#include "base/io/InfoPourFormeDico.h"
#include "base/text/TamponMemoire.h"
#include "tests/fuzz/Harnais.h"

// The first record comes from arbitrary bytes, so it isn't compared with them: only the values
// read must survive writing and reading again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // TamponMemoire is given a mutable pointer, while the input is const.
    fuzz::Octets copie(donnees, donnees + taille);
    bdx::TamponMemoire flux(reinterpret_cast<char*>(copie.data()), static_cast<long>(copie.size()));
    // Bounds the work on one input; records past the thousandth are not read.
    for (int i = 0; i < 1000; ++i) {
        bdx::InfoPourFormeDico a;
        if (!a.Lis(flux)) break;
        bdx::TamponMemoire ecrit(64);
        a.Ecris(ecrit);
        bdx::TamponMemoire relu(reinterpret_cast<char*>(ecrit.DonneDonnees()), ecrit.DonneTaille());
        bdx::InfoPourFormeDico b;
        FUZZ_VERIFIE(b.Lis(relu));
        FUZZ_VERIFIE(a.monNoMot == b.monNoMot && a.monNoMotRepresentant == b.monNoMotRepresentant &&
                     a.maFreq == b.maFreq && a.maCateg == b.maCateg && a.booleens == b.booleens &&
                     a.maLgPrefixe == b.maLgPrefixe && a.maLgSuffixe == b.maLgSuffixe);
        // Sizes are compared first, so the loop below can index both lists with the same k.
        FUZZ_VERIFIE(a.mesNosFlexions.DonneTaille() == b.mesNosFlexions.DonneTaille());
        for (unsigned long k = 0; k < a.mesNosFlexions.DonneTaille(); ++k)
            FUZZ_VERIFIE(a.mesNosFlexions[k] == b.mesNosFlexions[k]);
    }
    return 0;
}

// Each turn copies everything the shared buffer then holds into a seed, and the loop itself never
// empties that buffer.
std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    bdx::TamponMemoire t(64);
    for (uint32_t booleens : {0x008u, 0x603u, 0x0u}) {
        bdx::InfoPourFormeDico info;
        info.monNoMot = 1234 + booleens;
        // Covers both cases: 0x008 gives word 1242 represented by 7, while 0 gives word 1234
        // representing itself.
        info.monNoMotRepresentant = booleens ? 7 : info.monNoMot;
        // Only the low byte is kept, so 0x603 gives 3.
        info.maFreq = booleens & 0xFF;
        info.mesNosFlexions.AjouteFin(42);
        info.mesNosFlexions.AjouteFin(5);
        info.maCateg = 151;
        info.booleens = booleens;
        info.maLgPrefixe = 3;
        info.maLgSuffixe = 200;
        info.Ecris(t);
        graines.emplace_back(t.DonneDonnees(), t.DonneDonnees() + t.DonneTaille());
    }
    return graines;
}
