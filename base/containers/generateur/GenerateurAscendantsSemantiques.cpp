// Build-time generator of the table of semantic ancestors.
//
// Usage: generateur_ascendants_semantiques hierarchie-semantique.txt sortie.cpp
//
// Reads the direct sub-classes of each semantic class ("class: sub-classes",
// a-b for a run of codes, '#' starts a comment) and writes the definition of
// TableAscendantsSemantiques: the row of code c (1454 to 2007) holds c and
// every code above it (the reflexive and transitive closure of the parent
// relation), each row the union of one-position sets, evaluated by the
// compiler so that the table is constant data; the row of 2008 is empty.
// A malformed file (a code outside 1454 to 2007, a class listed twice, a
// sub-class listed twice under one class, a cycle) stops the generator with
// "file:line: reason" and exit status 1, and nothing is written.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kPremier = 1454;
constexpr int kDernierAvecParents = 2007;  // 2008 stays empty
constexpr int kNb = 555;

struct Erreur {
    int ligne;
    std::string raison;
};

// A code of the hierarchy, or an error.
int LisCode(const std::string& mot, int ligne)
{
    if (mot.empty() || mot.find_first_not_of("0123456789") != std::string::npos || mot.size() > 5)
        throw Erreur{ligne, "not a code: '" + mot + "'"};
    const int code = std::stoi(mot);
    if (code < kPremier || code > kDernierAvecParents) throw Erreur{ligne, "code " + mot + " outside 1454-2007"};
    return code;
}

// parents[c - 1454]: the direct parents of c, with the line that names each.
using Parents = std::vector<std::map<int, int>>;

Parents LisHierarchie(std::istream& entree)
{
    Parents parents(kNb);
    std::set<int> classesVues;
    std::string texte;
    int ligne = 0;
    while (std::getline(entree, texte)) {
        ++ligne;
        if (const auto diese = texte.find('#'); diese != std::string::npos) texte.erase(diese);
        if (texte.find_first_not_of(" \t\r") == std::string::npos) continue;
        const auto deuxPoints = texte.find(':');
        if (deuxPoints == std::string::npos) throw Erreur{ligne, "expected 'class: sub-classes'"};
        std::istringstream tete(texte.substr(0, deuxPoints));
        std::string motClasse, reste;
        tete >> motClasse >> reste;
        if (!reste.empty()) throw Erreur{ligne, "one class before ':'"};
        const int classe = LisCode(motClasse, ligne);
        if (!classesVues.insert(classe).second) throw Erreur{ligne, "class " + motClasse + " listed twice"};
        std::istringstream fils(texte.substr(deuxPoints + 1));
        std::string mot;
        int nbFils = 0;
        while (fils >> mot) {
            const auto tiret = mot.find('-');
            const int debut = LisCode(mot.substr(0, tiret), ligne);
            const int fin = tiret == std::string::npos ? debut : LisCode(mot.substr(tiret + 1), ligne);
            if (fin < debut) throw Erreur{ligne, "empty run " + mot};
            for (int c = debut; c <= fin; ++c) {
                if (c == classe) throw Erreur{ligne, "class " + motClasse + " under itself"};
                if (!parents[c - kPremier].emplace(classe, ligne).second)
                    throw Erreur{ligne, std::to_string(c) + " listed twice under " + motClasse};
                ++nbFils;
            }
        }
        if (nbFils == 0) throw Erreur{ligne, "class " + motClasse + " without sub-classes"};
    }
    return parents;
}

// The closure: the ancestors of every code, the code included. A cycle is
// reported at the line of the edge that leads back to a code being walked.
std::vector<std::set<int>> Ferme(const Parents& parents)
{
    std::vector<std::set<int>> ascendants(kNb);
    std::vector<int> etat(kNb, 0);  // 0 not seen, 1 being walked, 2 done
    auto visite = [&](auto&& soi, int code) -> void {
        const int i = code - kPremier;
        if (etat[i] == 2) return;
        etat[i] = 1;
        ascendants[i].insert(code);
        for (const auto& [parent, ligne] : parents[i]) {
            if (etat[parent - kPremier] == 1)
                throw Erreur{ligne, "cycle: " + std::to_string(parent) + " falls under " + std::to_string(code)};
            soi(soi, parent);
            const auto& haut = ascendants[parent - kPremier];
            ascendants[i].insert(haut.begin(), haut.end());
        }
        etat[i] = 2;
    };
    for (int c = kPremier; c <= kDernierAvecParents; ++c) visite(visite, c);
    return ascendants;
}

std::string Source(const std::vector<std::set<int>>& ascendants)
{
    std::ostringstream o;
    o << "// Generated at build time from hierarchie-semantique.txt by generateur_ascendants_semantiques:\n"
         "// do not edit.\n"
         "#include \"base/containers/TableAscendantsSemantiques.h\"\n\n"
         "#include <initializer_list>\n\n"
         "namespace {\n\n"
         "// The union of the one-position sets of the codes.\n"
         "constexpr EnsembleTraitsSemantiques Entree(std::initializer_list<int> codes)\n"
         "{\n"
         "    EnsembleTraitsSemantiques e;\n"
         "    for (int code : codes)\n"
         "        e = EnsembleTraitsSemantiques::Union(e, EnsembleTraitsSemantiques(true, code - "
         "kPremierTraitSemantique));\n"
         "    return e;\n"
         "}\n\n"
         "}  // namespace\n\n"
         "static_assert(kNbTraitsSemantiques == "
      << kNb
      << ");\n\n"
         "constinit EnsembleTraitsSemantiques TableAscendantsSemantiques[kNbTraitsSemantiques] = {\n";
    for (int i = 0; i < kNb - 1; ++i) {
        o << "    Entree({";
        bool premier = true;
        for (int code : ascendants[i]) {
            o << (premier ? "" : ", ") << code;
            premier = false;
        }
        o << "}),  // " << kPremier + i << "\n";
    }
    o << "    EnsembleTraitsSemantiques(),  // 2008: empty\n};\n";
    return o.str();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: generateur_ascendants_semantiques hierarchie-semantique.txt sortie.cpp\n";
        return 2;
    }
    std::ifstream entree(argv[1]);
    if (!entree) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::string source;
    try {
        source = Source(Ferme(LisHierarchie(entree)));
    } catch (const Erreur& e) {
        std::cerr << argv[1] << ":" << e.ligne << ": " << e.raison << "\n";
        return 1;
    }
    std::ofstream sortie(argv[2], std::ios::binary);
    sortie << source;
    if (!sortie) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
