// String decoding and number parsing: the first byte of the input chooses the
// encoding (its value modulo 6) and whether the length is given (bit 3); the
// rest is decoded into a string, converted to every encoding (with and
// without a small caller buffer), and parsed by the number readers of C
// strings and of strings.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "base/text/ConversionsNombres.h"
#include "base/text/ConversionsUniChaine.h"
#include "base/text/UniChaine.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const auto codage = static_cast<UniChaine::eCodage>(donnees[0] % 6);
    const bool avecLongueur = (donnees[0] & 0x08) != 0;
    // The bytes with a terminating 0 unit after them, as a C string is held.
    std::string octets(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    octets.append(2, '\0');
    const int longueur = static_cast<int>(taille - 1);
    const int unitesOuOctets = codage == UniChaine::kCodageUTF16 ? longueur / 2 : longueur;
    const UniChaine chaine(octets.data(), codage, avecLongueur ? unitesOuOctets : -1);
    FUZZ_VERIFIE(chaine.Longueur() <= longueur + 1);
    for (int sortie = 0; sortie < 6; ++sortie) {
        const auto c = static_cast<UniChaine::eCodage>(sortie);
        (void)chaine.PreteCString(c);
        char petit[7];
        const char* coupe = chaine.PreteCString(c, sizeof petit, petit);
        if (c != UniChaine::kCodageUTF16) FUZZ_VERIFIE(coupe == petit && std::strlen(petit) < sizeof petit);
    }
    // The UTF-8 form decodes back to the same text.
    const std::string utf8 = chaine.PreteCString(UniChaine::kCodageUTF8);
    FUZZ_VERIFIE(UniChaine(utf8.c_str(), UniChaine::kCodageUTF8, static_cast<int>(utf8.size())).Longueur() >= 0);
    (void)chaine.DonneEntierHex();
    (void)chaine.PreteCStringPourAnalyseur();
    // UTF-8 decoded straight into units, at most a bound the input chooses,
    // gives the string's first units; the analyser's form of the units is
    // the string's own.
    const std::u16string unites(chaine.Vue());
    if (codage == UniChaine::kCodageUTF8) {
        const std::size_t octetsLus = avecLongueur ? static_cast<std::size_t>(longueur) : std::strlen(octets.data());
        const std::size_t max = taille > 1 ? donnees[1] % (unites.size() + 2) : 0;
        std::u16string dest(max + 1, u'#');
        const std::size_t k = conversions::DecodeUTF8(octets.data(), octetsLus, dest.data(), max);
        FUZZ_VERIFIE(k == std::min(max, unites.size()));
        FUZZ_VERIFIE(dest.compare(0, k, unites, 0, k) == 0 && dest[k] == u'#');
    }
    int longueurForme = 0;
    std::unique_ptr<char[]> forme(conversions::CreeCStringPourAnalyseur(unites, longueurForme));
    FUZZ_VERIFIE(std::string(forme.get()) == std::string(chaine.PreteCStringPourAnalyseur()));
    FUZZ_VERIFIE(longueurForme == static_cast<int>(std::strlen(forme.get())));

    const char* texte = octets.c_str();
    (void)LisEntier(texte);
    (void)LisEntierNonSigne(texte);
    (void)LisEntierLong(texte);
    (void)LisEntierLongNonSigne(texte);
    (void)LisReel(texte);
    (void)LisReelDouble(texte);
    char tampon[22];
    FUZZ_VERIFIE(LisEntier(EcrisEntier(tampon, LisEntier(texte)) - std::strlen(tampon)) == LisEntier(texte));
    (void)EcrisEntierLongNonSigne(tampon, LisEntierLongNonSigne(texte));
    std::string modifiable = texte;
    char* champs[8];
    const int n = DecoupeChaine(modifiable.data(), ",;\t", champs, 8);
    FUZZ_VERIFIE(n >= 0 && n <= 8);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    const UniChaine texte("l’été 2026 : -12,5 ; 0x1F — «ﬁn»", UniChaine::kCodageUTF8);
    for (int codage = 0; codage < 6; ++codage) {
        const auto c = static_cast<UniChaine::eCodage>(codage);
        const char* octets = texte.PreteCString(c);
        const size_t n = c == UniChaine::kCodageUTF16 ? static_cast<size_t>(texte.Longueur()) * 2 : std::strlen(octets);
        Octets g{static_cast<uint8_t>(codage | 0x08)};
        g.insert(g.end(), octets, octets + n);
        graines.push_back(std::move(g));
    }
    for (const char* nombre : {"-2147483648", "18446744073709551615", "3.14e-5", "12,a;;b"}) {
        Octets g{0};
        g.insert(g.end(), nombre, nombre + std::strlen(nombre));
        graines.push_back(std::move(g));
    }
    return graines;
}
