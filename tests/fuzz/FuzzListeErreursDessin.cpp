// The drawing plug-in's string list of error messages: the input is the
// list's bytes, read as the plug-in reads its resource, and a few codes
// (numbers, four characters, the input's own first bytes) are looked up in
// it. The message found is always one of the list's strings or empty.
#include <cstring>

#include "hostplugins/publication/ErreursDessin.h"
#include "hostplugins/publication/ListeChaines.h"
#include "hostplugins/publication/RessourcesDessin.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const ListeChaines liste(donnees, taille);
    FUZZ_VERIFIE(liste.Compte() <= (taille < 2 ? 0 : taille - 2));
    std::int32_t propre = 0;
    if (taille >= 4) std::memcpy(&propre, donnees, 4);
    for (dessin::ASErr code : {-108, 0, 1, 65428, 0x5041524D, 0x53214664, propre}) {
        const std::string message = ErreursDessin::Message(liste, code);
        bool connu = message.empty();
        for (std::size_t i = 1; i <= liste.Compte() && !connu; ++i) connu = liste.Chaine(i) == message;
        FUZZ_VERIFIE(connu);
        FUZZ_VERIFIE(!ErreursDessin::Numero(code).empty());
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    return {RessourcesDessin::ListeIntegree(RessourcesDessin::kListeErreurs),
            ListeChaines::Encode({"-1", "un", "PARM", "parametre", "", "apres", "-3"}),
            ListeChaines::Encode({"1e300", "grand", "-0.5", "zero", "ab"})};
}
