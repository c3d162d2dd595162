// The whole check of a text with the rule base (see VerifieFuzz.h).
#include "tests/fuzz/VerifieFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    return fuzz::VerifieTexte(donnees, taille, true);
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    return GrainesVerifie();
}

void fuzz::DemarreFuzz()
{
    // The engine starts (and calibrates its clock) before the first input.
    (void)Controleur(true);
}
