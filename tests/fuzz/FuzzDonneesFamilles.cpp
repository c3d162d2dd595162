// The word-family data file: the input is the file, read whole by its
// reader. Any bytes must give rows or none: the members of ten lexemes come
// from the family rows, and their count is the sum of the families'.
#include <string>

#include "dictionaries/DonneesFamilles.h"
#include "tests/dictionaries/EcrivainDonneesFamilles.h"
#include "tests/fuzz/Harnais.h"

namespace {

constexpr char kNom[] = "Zaduzodu.06.psi";
constexpr std::int32_t kLexies[] = {0, 1, 2, 3, 5, 12, 40, 100, 65535, 0x7FFFFFFF};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    fuzz::EcrisOctets(fuzz::CheminTemporaire(kNom), donnees, taille);
    const DonneesFamilles familles(fuzz::CheminTemporaire(kNom));
    for (const std::int32_t lexie : kLexies) {
        DonneesFamilles::ListeLexies membres;
        familles.DonneMembresFamilles(lexie, membres);
        FUZZ_VERIFIE(static_cast<std::int64_t>(membres.DonneTaille()) == familles.DonneNbMembres(lexie));
    }
    FUZZ_VERIFIE(familles.DonneNbMotsAvecFamille() <=
                 static_cast<std::int32_t>(familles.mesFamillesDuMot.DonneTaille()));
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    EcrivainDonneesFamilles vide;
    graines.push_back(vide.Octets06());
    EcrivainDonneesFamilles e;
    e.familles = {{1, 2, 3}, {3, 4}, {5}, {}};
    e.DeduisFamillesDuMot();
    e.famillesDuMot.push_back({9});  // a family beyond the table
    graines.push_back(e.Octets06());
    return graines;
}
