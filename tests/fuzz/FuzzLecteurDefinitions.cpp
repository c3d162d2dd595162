// The reader of the definitions source files of the lexicon compiler: the
// input is a file's bytes. Any input is read or refused with
// ErreurSourceLexique naming the file and a line ("lot.txt:N: ..."); what is
// read keeps the reader's promises (senses with a definition of 6 to 25
// words and an example of at most 300 bytes, marks 0 to 148), and every entry
// read codes into a stream that the definitions reader translates back.
// The same bytes as the list of lexemes left out of the work list
// (hors-liste.txt) are read or refused with its file and a line.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lexicon/generateur/DefinitionsLexique.h"
#include "engine/lexicon/generateur/EncodeurDefinitions.h"
#include "engine/lexicon/generateur/LecteurDefinitions.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "tests/engine/lexicon/generateur/TraducteurDefinitionsEssai.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    try {
        DefinitionsLexique horsListe;
        horsListe.LisHorsListe(texte, "hors-liste.txt");
    } catch (const ErreurSourceLexique& e) {
        const char* m = e.what();
        FUZZ_VERIFIE(std::strncmp(m, "hors-liste.txt:", 15) == 0 && m[15] >= '1' && m[15] <= '9');
    }
    std::vector<EntreeDefinitions> entrees;
    try {
        entrees = LecteurDefinitions::Lis(texte, "lot.txt");
    } catch (const ErreurSourceLexique& e) {
        const char* m = e.what();
        FUZZ_VERIFIE(std::strncmp(m, "lot.txt:", 8) == 0 && m[8] >= '1' && m[8] <= '9');
        return 0;
    }
    static TraducteurDefinitionsEssai traducteur;
    for (const EntreeDefinitions& e : entrees) {
        FUZZ_VERIFIE(!e.sens.empty() && e.sens.size() <= 5 * 1000);
        for (const SensDefinition& s : e.sens) {
            const int mots = LecteurDefinitions::CompteMots(s.definition);
            FUZZ_VERIFIE(mots >= 6 && mots <= 25);
            FUZZ_VERIFIE(!s.exemple.empty() && s.exemple.size() <= 300);
            for (int m : s.marques) FUZZ_VERIFIE(m >= 0 && m <= 148);
        }
        const std::string code = DefinitionsLexique::CodeEntree(e);
        std::string flux;
        FUZZ_VERIFIE(EncodeurDefinitions::Encode(code, flux, nullptr));
        FUZZ_VERIFIE(traducteur.Traduis(flux) == code);
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const char* s : {"= chat 45\n1 Petit animal domestique \xC3\xA0 poils doux.\n> Le chat dort.\n",
                          "= aide 45 f\n1 {106} {3} Action de soutenir quelqu'un, x^2 \\ a_b.\n> Merci.\n"
                          "1.1 Personne qui en soutient une autre au travail.\n> Une aide.\n",
                          "= chat 45\n1 Trop court.\n> Non.\n", "# rien\n\n", "= x 45\n1 a\xC3\n",
                          "= chat 45\n1 {149} Petit animal domestique \xC3\xA0 poils doux.\n> Le chat dort.\n",
                          "choser 151   # \xC2\xAB"
                          "chose\xC2\xBB\npierrer 151\n",
                          "choser 68\n", "choser\n"})
        graines.emplace_back(s, s + std::strlen(s));
    return graines;
}
