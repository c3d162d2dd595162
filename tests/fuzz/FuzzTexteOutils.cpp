// The word around a caret and the trimming of a selection over any text:
// the first four bytes give the caret and the bounds, the rest is the text
// as UTF-16 units. The ranges found stay inside the text and the bounds.
#include <cstdint>
#include <string>
#include <vector>

#include "connectors/text/TexteOutils.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille < 4) return 0;
    std::u16string texte;
    for (size_t i = 4; i + 1 < taille; i += 2)
        texte.push_back(static_cast<char16_t>(donnees[i] | (donnees[i + 1] << 8)));
    const auto n = static_cast<std::int32_t>(texte.size());
    const std::int32_t position = static_cast<std::int8_t>(donnees[0]) + donnees[1];
    std::int32_t debut = -1;
    std::int32_t fin = -1;
    if (TexteOutils::TrouveMotAutour(texte, position, debut, fin)) {
        FUZZ_VERIFIE(0 <= debut && debut < fin && fin <= n);
        for (std::int32_t i = debut; i < fin; ++i)
            FUZZ_VERIFIE(TexteOutils::EstLettreOuChiffre(texte[static_cast<size_t>(i)]) ||
                         TexteOutils::EstJointure(texte[static_cast<size_t>(i)]));
    } else {
        FUZZ_VERIFIE(debut == fin);
    }
    debut = static_cast<std::int8_t>(donnees[2]);
    fin = donnees[3];
    const std::int32_t d0 = debut;
    const std::int32_t f0 = fin;
    if (TexteOutils::RogneSelection(texte, debut, fin)) {
        FUZZ_VERIFIE(0 <= debut && debut < fin && fin <= n && debut >= d0 && fin <= f0);
        FUZZ_VERIFIE(TexteOutils::EstLettreOuChiffre(texte[static_cast<size_t>(debut)]));
        FUZZ_VERIFIE(TexteOutils::EstLettreOuChiffre(texte[static_cast<size_t>(fin - 1)]));
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const std::u16string& texte : {std::u16string(u"mon carnet d\u2019\u00E9t\u00E9, arc-en-ciel."),
                                        std::u16string(u" \u00AB-'\u00BB "), std::u16string()}) {
        Octets g{3, 0, 0, 40};
        for (const char16_t c : texte) {
            g.push_back(static_cast<uint8_t>(c & 0xFF));
            g.push_back(static_cast<uint8_t>(c >> 8));
        }
        graines.push_back(std::move(g));
    }
    return graines;
}
