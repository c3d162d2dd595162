// The line reading the build-time generators of the rule tables share: a
// data file of whitespace-separated fields, with blank lines and comments
// from '#', and errors named by file and line.
#pragma once

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace generateur {

struct Erreur {
    std::string message;
};

[[noreturn]] inline void Echoue(const std::string& fichier, int ligne, const std::string& message)
{
    throw Erreur{fichier + ":" + std::to_string(ligne) + ": " + message};
}

inline std::vector<std::string> Champs(const std::string& ligne)
{
    std::vector<std::string> champs;
    std::istringstream flux(ligne);
    for (std::string c; flux >> c;) champs.push_back(c);
    return champs;
}

inline bool EstCommentaireOuVide(const std::string& ligne)
{
    for (char c : ligne) {
        if (c == '#') return true;
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace generateur
