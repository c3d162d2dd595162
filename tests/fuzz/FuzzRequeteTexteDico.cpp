// The dictionary requests that come as one plain text, of any bytes and any
// length (up to and past the 2,048 bytes read): each opens the dictionaries
// window once, on a word no longer than a field, taken from the first
// 2,048 bytes only; the fields read keep inside their buffers.
#include <cstring>
#include <string>
#include <vector>

#include "app/shell/PreferencesGenerales.h"
#include "base/text/UniChaine.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    int ouvertures = 0;
    std::string mot;
    PreferencesGenerales prefs([&](int sorte, const UniChaine& m) {
        FUZZ_VERIFIE(sorte == 1);
        ++ouvertures;
        mot = m.PreteCString(UniChaine::kCodageMacRoman);
    });
    prefs.TraiteRequete(texte.c_str());
    FUZZ_VERIFIE(ouvertures == 1);
    FUZZ_VERIFIE(mot.size() < PreferencesGenerales::kTailleChamp);
    FUZZ_VERIFIE(prefs.maGeneration <= 2);

    // Only the first 2,048 bytes count.
    if (std::strlen(texte.c_str()) > PreferencesGenerales::kTailleMaxRequete) {
        std::string motCourt;
        PreferencesGenerales courte(
            [&](int, const UniChaine& m) { motCourt = m.PreteCString(UniChaine::kCodageMacRoman); });
        courte.TraiteRequete(texte.substr(0, PreferencesGenerales::kTailleMaxRequete).c_str());
        FUZZ_VERIFIE(motCourt == mot);
    }

    // Every field of the text in turn, in a small buffer.
    const char* curseur = texte.c_str();
    char champ[8];
    for (int n = 0; *curseur != '\0' && n < 4096; ++n) {
        const char* avant = curseur;
        PreferencesGenerales::LisChamp(curseur, champ, sizeof champ);
        FUZZ_VERIFIE(std::memchr(champ, 0, sizeof champ) != nullptr);
        FUZZ_VERIFIE(curseur > avant && curseur <= texte.c_str() + std::strlen(texte.c_str()));
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    auto graine = [](const std::string& t) { return fuzz::Octets(t.begin(), t.end()); };
    std::string longue = "312%fr%x%un%" + std::string(2040, ' ') + "deux";
    return {graine("412%fr%a%%b%un%deux"), graine("312%esp%x%uno%dos%fr%y%trois"), graine("312%ang%x%one%two"),
            graine("%%%%%"), graine(longue)};
}
