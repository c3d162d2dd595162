// Deciphering a block of the visual dictionary's data: the input is the
// block, then the same bytes as a key derivation's input. Any block must
// decipher to at most its own size, position 0.
#include "dictionaries/visual/ChiffrePanorel.h"
#include "tests/dictionaries/visual/EcrivainPanorel.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    bdx::TamponMemoire bloc(256);
    bloc.Mets(donnees, static_cast<unsigned long>(taille));
    panorel::DechiffreBloc(bloc);
    FUZZ_VERIFIE(bloc.DonneTaille() >= 0 && static_cast<size_t>(bloc.DonneTaille()) <= taille);
    FUZZ_VERIFIE(bloc.DonnePosition() == 0);
    unsigned char cle[16], vecteur[16];
    panorel::DeriveCle(panorel::MD2, donnees, taille, 2, cle, vecteur);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    return {panorel::essai::ChiffreBloc({}), panorel::essai::ChiffreBloc(fuzz::Octets(100, 'x')),
            fuzz::Octets{1, 2, 3}};
}
