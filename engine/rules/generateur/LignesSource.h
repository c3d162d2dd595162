// The line reading the build-time generators of the rule tables share: a
// data file of whitespace-separated fields, with blank lines and comments
// from '#', and errors named by file and line.
#pragma once

#include <cctype>
#include <cstddef>
#include <fstream>
#include <map>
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

inline std::vector<std::string> LisLignes(const std::string& fichier)
{
    std::ifstream flux(fichier);
    if (!flux) throw Erreur{fichier + ": cannot be read"};
    std::vector<std::string> lignes;
    for (std::string l; std::getline(flux, l);) lignes.push_back(l);
    return lignes;
}

// A name of a rule or a condition: an upper-case letter first, then letters,
// digits and '_', at least `longueurMin` characters.
inline bool EstNomValide(const std::string& nom, std::size_t longueurMin)
{
    if (nom.size() < longueurMin || nom.empty() || !std::isupper(static_cast<unsigned char>(nom[0]))) return false;
    for (char c : nom)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Writes the text to the file; false when it cannot be written whole.
inline bool Ecris(const std::string& chemin, const std::string& texte)
{
    std::ofstream flux(chemin, std::ios::binary);
    flux << texte;
    return static_cast<bool>(flux);
}

// The names of a written list and of a pending one, merged, each with its
// line; a name in both stops with `deuxFois` (it gets the name). `lis`
// reads one list.
template <class Lecture, class MessageDouble>
std::map<std::string, int> FusionneEcritsEtEnAttente(const std::map<std::string, int>& attente,
                                                     const std::string& fichierEcrits, Lecture lis,
                                                     MessageDouble deuxFois)
{
    std::map<std::string, int> connus = attente;
    for (const auto& [nom, ligne] : lis(fichierEcrits))
        if (!connus.emplace(nom, ligne).second) Echoue(fichierEcrits, ligne, deuxFois(nom));
    return connus;
}

// The names of a list file, one a line, with the line of each. `mauvais`
// gives the message of a line that is not one valid name (it gets the
// line), `double` that of a name listed twice (it gets the name).
template <class MessageMauvais, class MessageDouble>
std::map<std::string, int> LisNoms(const std::string& fichier, std::size_t longueurMin, MessageMauvais mauvais,
                                   MessageDouble deuxFois)
{
    std::map<std::string, int> noms;
    const std::vector<std::string> lignes = LisLignes(fichier);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (EstCommentaireOuVide(lignes[i])) continue;
        const int n = static_cast<int>(i + 1);
        const std::vector<std::string> c = Champs(lignes[i]);
        if (c.size() != 1 || !EstNomValide(c[0], longueurMin)) Echoue(fichier, n, mauvais(lignes[i]));
        if (!noms.emplace(c[0], n).second) Echoue(fichier, n, deuxFois(c[0]));
    }
    return noms;
}

// The names of the function codes: the last field ("nom") of the rows of
// the function-description table (engine/diagnostics/donnees), "-" for a
// code without one. Empty for an empty path.
inline std::map<std::string, unsigned> LisNomsFonctions(const std::string& fichier)
{
    std::map<std::string, unsigned> noms;
    if (fichier.empty()) return noms;
    const std::vector<std::string> lignes = LisLignes(fichier);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (lignes[i].empty() || std::isdigit(static_cast<unsigned char>(lignes[i][0])) == 0) continue;
        const std::size_t barre = lignes[i].find_last_of('|');
        const std::vector<std::string> nom =
            Champs(barre == std::string::npos ? std::string() : lignes[i].substr(barre + 1));
        if (nom.size() != 1) Echoue(fichier, static_cast<int>(i + 1), "a row ends with its name or '-'");
        if (nom[0] != "-") noms.emplace(nom[0], static_cast<unsigned>(std::stoul(lignes[i])));
    }
    return noms;
}

// A function field: a code, or a name of the function-description table
// (one that the table does not give stops the generator).
template <class LisNombre>
unsigned Fonction(const std::string& champ, const std::map<std::string, unsigned>& noms, LisNombre lisNombre,
                  const std::string& fichier, int ligne)
{
    if (!champ.empty() && std::isdigit(static_cast<unsigned char>(champ[0])) != 0) return lisNombre(champ);
    const auto it = noms.find(champ);
    if (it == noms.end()) Echoue(fichier, ligne, "unknown function name '" + champ + "'");
    return it->second;
}

// "--noms TABLE" before the other arguments: the names the function fields
// may use. Takes them off the arguments.
inline std::string ArgumentNoms(int& argc, char**& argv)
{
    if (argc < 3 || std::string(argv[1]) != "--noms") return {};
    const std::string table = argv[2];
    argv[2] = argv[0];
    argv += 2;
    argc -= 2;
    return table;
}

}  // namespace generateur
