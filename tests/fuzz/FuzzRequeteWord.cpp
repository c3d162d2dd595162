// The word processor's request and synchronisation strings as its template
// leaves them in a document variable: read from the right, each extraction
// only shortens the string, which stays zero-terminated inside its buffer.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "connectors/wordproc/TexteurWord.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static TexteurWord agent;
    char* requete = TexteurWord::TamponRequete();
    size_t n = 0;
    for (size_t i = 0; i < taille && n + 1 < static_cast<size_t>(TexteurWord::kTailleRequete); ++i) {
        if (donnees[i] != 0) requete[n++] = static_cast<char>(donnees[i]);
    }
    requete[n] = 0;
    std::string modele;
    TexteurWord::ExtraisVersionModele(requete, modele);
    FUZZ_VERIFIE(modele.size() <= 8);
    size_t avant = std::strlen(requete);
    FUZZ_VERIFIE(avant <= n);
    agent.ExtraisVersionWord();
    for (int i = 0; i < 12; ++i) {
        TexteurWord::ExtraisNombreFinal(requete);
        const size_t apres = std::strlen(requete);
        FUZZ_VERIFIE(apres <= avant);
        avant = apres;
    }
    std::vector<char> copie(donnees, donnees + taille);
    copie.push_back(0);
    const std::int32_t longueur = TexteurWord::EnleveMarquesCellule(copie.data());
    FUZZ_VERIFIE(longueur == static_cast<std::int32_t>(std::strlen(copie.data())));
    FUZZ_VERIFIE(std::memchr(copie.data(), '\a', static_cast<size_t>(longueur)) == nullptr);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<fuzz::Octets> graines;
    for (const char* s : {"K 10 20 300 0 0 0 0 0 0 0 0 2001 650", "G 4 8 1 2004 1050", "sansblanc", "  --7 -", "",
                          "D 1 2 3 123456789 123456789012"}) {
        graines.emplace_back(s, s + std::strlen(s));
    }
    return graines;
}
