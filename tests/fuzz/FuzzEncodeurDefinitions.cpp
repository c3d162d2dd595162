// The encoder of the definitions part: an entry is made from the input's
// bytes within the source's alphabet (Mac Roman letters, digits, blanks and
// punctuation, the escaped "^", "_" and "\"), with 1 to 5 senses, sub-senses
// and usage marks of any code 0 to 148. Its coded text is encoded, and the
// definitions reader's translation of the stream gives that text back byte for
// byte.
#include <string>
#include <vector>

#include "engine/lexicon/generateur/DefinitionsLexique.h"
#include "engine/lexicon/generateur/EncodeurDefinitions.h"
#include "tests/engine/lexicon/generateur/TraducteurDefinitionsEssai.h"
#include "tests/fuzz/Harnais.h"

namespace {

// The bytes a text of the source may hold once in Mac Roman: every byte
// from 0x20 but those the reader refuses ("#" begins a comment; "<", "[",
// "{", "}", "«", "»" are reserved; 0x7F is a control; 0xFF is reserved).
bool EstAdmis(unsigned char c)
{
    return c >= 0x20 && c != '#' && c != '<' && c != '[' && c != '{' && c != '}' && c != 0x7F && c != 0xC7 &&
           c != 0xC8 && c != 0xFF;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    EntreeDefinitions e;
    e.lemme = "mot";
    e.categorie = 45;
    std::size_t i = 0;
    auto suivant = [&]() -> int { return i < taille ? donnees[i++] : -1; };
    // Each sense: a head byte (level, number of marks), its marks, then its
    // definition and example, each ended by a byte 0x01 or the input's end.
    while (i < taille && e.sens.size() < 12) {
        const int tete = suivant();
        SensDefinition s;
        s.niveau = e.sens.empty() || (tete & 1) == 0 ? 1 : 2;
        for (int k = (tete >> 1) & 3; k > 0; --k) {
            const int m = suivant();
            if (m >= 0) s.marques.push_back(m % 149);
        }
        for (std::string* t : {&s.definition, &s.exemple}) {
            for (int c = suivant(); c > 0 && c != 0x01; c = suivant())
                if (EstAdmis(static_cast<unsigned char>(c))) t->push_back(static_cast<char>(c));
        }
        e.sens.push_back(std::move(s));
    }
    const std::string code = DefinitionsLexique::CodeEntree(e);
    std::string flux, raison;
    FUZZ_VERIFIE(EncodeurDefinitions::Encode(code, flux, &raison));
    static TraducteurDefinitionsEssai traducteur;
    FUZZ_VERIFIE(traducteur.Traduis(flux) == code);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    return {
        {},
        {0x00, 'a', 'b', 0x01, 'c', 0x01},
        {0x06, 106, 3, 'x', '^', '2', 0x01, '\\', '_', 0x01, 0x01, 'y', 0x01, 'z'},
        {0x02, 148, 0x8E, ';', ',', 0x01, 0xCA, ':', 0x01, 0x07, 0, 1, 2, 'q', 0x01, 'r'},
    };
}
