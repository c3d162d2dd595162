// The styled-text markup: the first byte of the input sets the options (bit
// 0: sub- and superscript marks, bit 1: word mode with a caller arena, bit
// 2: line ends removed); the rest, cut at each NUL, is the texts written to
// one stream, which is then rendered as HTML and as plain text.
#include <cstring>
#include <memory>
#include <string>

#include "base/containers/Tas.h"
#include "base/styled/oSTstream.h"
#include "base/text/UniChaine.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const int marques = donnees[0] & 1;
    const bool modeMots = (donnees[0] & 2) != 0;
    // The texts, each NUL-terminated, with a final NUL after the input.
    std::string textes(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    Tas tas(1024, 1024);
    std::unique_ptr<oSTstream> flux =
        modeMots ? std::make_unique<oSTstream>(&tas, marques, true) : std::make_unique<oSTstream>(marques);
    flux->MetsSupprimeFinsDeLigne((donnees[0] & 4) != 0);
    for (size_t debut = 0; debut <= textes.size();) {
        const char* texte = textes.c_str() + debut;
        flux->Ecris(texte);
        debut += std::strlen(texte) + 1;
    }
    FUZZ_VERIFIE(flux->DonneLongueurTexte() >= 0);
    std::unique_ptr<char[]> copie(flux->DonneTexte());
    FUZZ_VERIFIE(std::strlen(copie.get()) <= static_cast<size_t>(flux->DonneLongueurTexte()));
    flux->SupprimeFinsDeLigne(copie.get());
    if (donnees[0] & 8) {
        UniChaine html;
        flux->DonneTexteHTML(html);
    } else {
        std::unique_ptr<char[]> html(flux->CreeTexteHTML());
        FUZZ_VERIFIE(html != nullptr);
    }
    int32_t longueur = 0;
    bool alloue = false;
    const char* protege =
        oSTstream::ProtegeMarquesIndices(textes.data(), static_cast<int32_t>(textes.size()), longueur, alloue);
    FUZZ_VERIFIE(longueur >= static_cast<int32_t>(textes.size()) &&
                 longueur <= 2 * static_cast<int32_t>(textes.size()));
    if (alloue) delete[] protege;
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    // Texts in the markup that the dictionaries write.
    // Literals are split where a hex escape would swallow the next letter;
    // the parentheses keep each text one element.
    const char* textes[] = {
        ("\x0BGgras\x0Bg et \x0BIitalique\x0Bi\r"),
        ("\x0B"
         "C1rouge\x0B"
         "c \x0B|centr\x8E\x0B\xA6 x^2 H_2O"),
        ("\x0B"
         "0sens\x0B"
         "1 \x0B"
         "Bvedette\x0B"
         "b \x0BL locution \x0BR\x0B-fin"),
        ("\x0BN\x01\x02\x03\x04texte \x0B"
         "F\x01\x02\x03\x04<b>&amp;</b>"),
    };
    std::vector<Octets> graines;
    for (uint8_t options : {0, 1, 3, 7, 8}) {
        Octets g{options};
        for (const char* t : textes) {
            g.insert(g.end(), t, t + std::strlen(t));
            g.push_back(0);
        }
        graines.push_back(std::move(g));
    }
    return graines;
}
