// The record table of the dictionaries' files: the input's first byte sets
// the table's offset (0 to 15), the rest is the file. A table the opening
// refuses raises its documented errors; an opened one gives records whose
// elements are read without leaving the table.
#include <algorithm>

#include "base/io/FichierIndexe.h"
#include "base/text/EntiersCompacts.h"
#include "base/text/Exception.h"
#include "base/text/TamponMemoire.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille < 1) return 0;
    const std::string chemin = fuzz::CheminTemporaire("fichier-indexe");
    fuzz::EcrisOctets(chemin, donnees + 1, taille - 1);
    bdx::FichierIndexe f;
    try {
        f.Ouvre(UniChemin(chemin.c_str()), donnees[0] & 15);
    } catch (const bdx::exceptions::TableNonValide&) {
        return 0;
    }
    FUZZ_VERIFIE(donnees[0] % 16 + uint64_t{f.DonneFinTable()} <= taille - 1);
    const uint32_t n = std::min<uint32_t>(f.DonneNbEnregistrements(), 256);
    for (uint32_t i = 0; i <= n; ++i) {
        uint64_t nombre = 0;
        if (!f.PositionneSurEnregistrement(i, nombre)) continue;
        FUZZ_VERIFIE(i < f.DonneNbEnregistrements() && nombre <= bdx::FichierIndexe::kNbElementsMax);
        for (uint64_t k = 0; k < nombre; ++k) {
            uint64_t v = 0;
            if (!f.LisEntierCompact(v)) break;
            FUZZ_VERIFIE(static_cast<uint64_t>(f.DonnePosition()) <= f.DonneFinTable());
        }
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (int sorte = 0; sorte < 3; ++sorte) {
        bdx::EcrivainFichierIndexe e;
        for (int i = 0; i < (sorte == 2 ? 120 : 4); ++i) {
            bdx::TamponMemoire t(16);
            for (int k = 0; k <= i % 3; ++k) bdx::EcrisEntierCompact(t, static_cast<uint64_t>(i * 1000 + k));
            e.AjouteEnregistrement(static_cast<uint64_t>(i % 3 + 1),
                                   std::vector<uint8_t>(t.DonneDonnees(), t.DonneDonnees() + t.DonneTaille()));
        }
        Octets g{static_cast<uint8_t>(sorte == 1 ? 3 : 0)};
        if (sorte == 1) g.insert(g.end(), {1, 2, 3});
        const auto table = e.Termine();
        g.insert(g.end(), table.begin(), table.end());
        graines.push_back(std::move(g));
    }
    return graines;
}
