// The framework's readers of outside texts: the conversions from and to the
// code page, and the test of a stretch of a sentence between two tokens.
// The input gives the two token indexes (two bytes each), the language, the
// token count and four bytes a token (start and length), then the text (no
// terminating 0 after it). Nothing reads outside the text or the tokens; the
// stretch test changes no byte of the text but into a straight apostrophe;
// the conversion keeps the length and every byte below 0x80 except the
// line feeds it turns into carriage returns.
#include <cstring>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/framework/ConversionsMacWindows.h"
#include "engine/framework/MotsVides.h"
#include "engine/words/JetonPhrase.h"
#include "tests/fuzz/Harnais.h"

namespace {

int16_t Entier16(const uint8_t* p)
{
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] << 8 | p[1]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    CreeTablesMotsVides();
    if (taille < 6) return 0;
    const int16_t premier = Entier16(donnees);
    const int16_t dernier = Entier16(donnees + 2);
    const int langue = donnees[4] % 4;
    size_t nbJetons = donnees[5];
    size_t i = 6;
    if (taille - i < 4 * nbJetons) nbJetons = (taille - i) / 4;
    // Exactly the tokens and the text, so that a read past either is seen.
    std::vector<JetonPhrase> jetons(nbJetons);
    for (size_t j = 0; j < nbJetons; ++j, i += 4) {
        jetons[j].debut = Entier16(donnees + i);
        jetons[j].longueur = Entier16(donnees + i + 2);
    }
    const std::vector<char> source(donnees + i, donnees + taille);
    const auto n = static_cast<int32_t>(source.size());

    std::vector<char> texte = source;
    (void)ContientMotVide(texte.data(), n, jetons.data(), static_cast<int32_t>(jetons.size()), premier, dernier,
                          langue);
    for (int32_t k = 0; k < n; ++k) FUZZ_VERIFIE(texte[k] == source[k] || texte[k] == '\'');

    std::vector<char> mac(source.size() + 1);
    FUZZ_VERIFIE(ConvertisWindowsVersMac(source.data(), n, mac.data()) == n);
    FUZZ_VERIFIE(mac[source.size()] == '\0');
    for (int32_t k = 0; k < n; ++k) {
        const auto c = static_cast<unsigned char>(source[k]);
        if (c < 0x80 && c != '\n') FUZZ_VERIFIE(mac[k] == source[k]);
        if (c == '\n') FUZZ_VERIFIE(mac[k] == '\n' || mac[k] == '\r');
    }
    std::vector<char> enPlace = source;
    enPlace.push_back('x');
    FUZZ_VERIFIE(ConvertisMacVersWindows(enPlace.data(), n, enPlace.data()) == n);
    FUZZ_VERIFIE(enPlace[source.size()] == '\0');
    Tas tas(64, 64);
    const char* copie = CopieMacVersWindows(source.data(), n, &tas, true);
    FUZZ_VERIFIE(std::memcmp(copie, enPlace.data(), source.size() + 1) == 0);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    // Tokens dans, l’, ombre of "dans l’ombre", from the first to the last.
    Octets g = {0, 0, 0, 2, 1, 3, 0, 0, 0, 4, 0, 5, 0, 2, 0, 7, 0, 5};
    const char* texte = "dans l\xD5ombre\n\ncoupe\r\n";
    g.insert(g.end(), texte, texte + std::strlen(texte));
    graines.push_back(g);
    // Negative and past-the-end indexes, a token past the text.
    graines.push_back({0xFF, 0xFF, 0x7F, 0xFF, 2, 1, 0x7F, 0x00, 0x7F, 0x00, 'l', 'e', ' ', 't', 'h', 'e'});
    return graines;
}
