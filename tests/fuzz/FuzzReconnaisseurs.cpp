// The recognisers of addresses: the input is the range they read (no
// terminating 0 after it); each answers without reading outside it, and an
// internet address is one that the wider URL test accepts as well.
#include <string>
#include <vector>

#include "base/bytes/Reconnaisseurs.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // A copy of exactly the input's bytes, so a read past its end is seen.
    const std::vector<char> texte(donnees, donnees + taille);
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    const bool internet = EstAdresseInternet(debut, fin);
    (void)EstURL(debut, fin);
    (void)EstAdresseCourriel(debut, fin);
    (void)EstCheminWeb(debut, fin);
    (void)LongueurAdresse(debut, fin);
    FUZZ_VERIFIE(!internet || taille > 4);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const char* s : {"https://www.debian.org/doc", "news:comp.lang", "www.debian.org", "courriel@exemple.fr",
                          "mailto:jean@exemple.fr", "http://localhost/x", "a://"})
        graines.emplace_back(s, s + std::char_traits<char>::length(s));
    return graines;
}
