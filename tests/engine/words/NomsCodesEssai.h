#pragma once
// What the tests of the codes' names read: the repository's folder, the
// fields of a data line, and the named rows of the known-lexeme table and of
// the function-description table (name -> code), from which the build
// generates NomsLexies.h and NomsFonctions.h.

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace noms_codes {

inline std::string Racine()
{
    const char* donnees = std::getenv("ELVORIN_TEST_DATA");
    return donnees == nullptr ? "" : std::string(donnees) + "/../..";
}

// The fields of a line; those of a table ('|') lose their quotes.
inline std::vector<std::string> Champs(const std::string& ligne, char separateur)
{
    std::vector<std::string> champs;
    std::stringstream flux(ligne);
    const char* blancs = separateur == '|' ? " \t\"" : " \t";
    for (std::string c; std::getline(flux, c, separateur);) {
        const auto a = c.find_first_not_of(blancs), b = c.find_last_not_of(blancs);
        champs.push_back(a == std::string::npos ? "" : c.substr(a, b - a + 1));
    }
    return champs;
}

inline const char* kLexiesConnues = "/engine/lexicon/generateur/donnees/lexies-connues.txt";
inline const char* kDescriptionsFonctions = "/engine/diagnostics/donnees/lignes-descriptions-fonctions.table";

// The known lexemes that have a name (the fourth field of their row).
inline std::map<std::string, int> LexiesNommees()
{
    std::map<std::string, int> lexies;
    std::ifstream f(Racine() + kLexiesConnues);
    for (std::string ligne; std::getline(f, ligne);) {
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::vector<std::string> c = Champs(ligne, '\t');
        if (c.size() == 4) lexies[c[3]] = std::stoi(c[0]);
    }
    return lexies;
}

// The function codes that have a name (the last field of their row, "-"
// for none).
inline std::map<std::string, int> FonctionsNommees()
{
    std::map<std::string, int> fonctions;
    std::ifstream f(Racine() + kDescriptionsFonctions);
    for (std::string ligne; std::getline(f, ligne);) {
        if (ligne.empty() || std::isdigit(static_cast<unsigned char>(ligne[0])) == 0) continue;
        const std::vector<std::string> c = Champs(ligne, '|');
        if (c.back() != "-") fonctions[c.back()] = std::stoi(c[0]);
    }
    return fonctions;
}

}  // namespace noms_codes
