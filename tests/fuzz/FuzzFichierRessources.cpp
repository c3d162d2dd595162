// Resource files: the input is the bytes of a "<document>.rsrc" file. A table
// that reads is written back to the same bytes, and those read again to the
// same table.
#include <vector>

#include "platform/legacyfiles/FichierRessources.h"
#include "tests/fuzz/Harnais.h"

using plat::CarteRessources;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    CarteRessources carte;
    if (!CarteRessources::Lis(donnees, taille, carte)) {
        FUZZ_VERIFIE(carte.Ressources().empty());
        return 0;
    }
    const std::vector<uint8_t> ecrit = carte.Ecris();
    FUZZ_VERIFIE(ecrit == std::vector<uint8_t>(donnees, donnees + taille));
    CarteRessources relue;
    FUZZ_VERIFIE(CarteRessources::Lis(ecrit.data(), ecrit.size(), relue));
    FUZZ_VERIFIE(relue == carte);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    CarteRessources vide;
    CarteRessources carte;
    carte.Mets(plat::CodeQuatreCar("vers"), 1, {"", {0, 1, 2, 3, 4, 5, 3, '1', '.', '2'}});
    carte.Mets(plat::CodeQuatreCar("STR "), -128, {"Titre", {'a', 'b'}});
    return {vide.Ecris(), carte.Ecris()};
}
