// Build-time generator of the tables of the personal dictionary's verb
// models.
//
// Usage: generateur_modeles_verbes modeles-verbes.txt sortie.cpp
//
// Reads the models, the four rows of the model list and the stems (the
// format is described at the head of the data file) and writes the
// definitions of TableModelesVerbes, TableRangeesModelesVerbes and
// TableRadicauxVerbes (with its end row), the texts as "..."_mr literals so
// that the compiler converts them to Mac Roman. A malformed file stops the
// generator with "file:line: reason" and exit status 1, and nothing is
// written: a model out of order or missing, a conjugation number twice, a
// group outside 0..3, a row of the list out of order, a stem of an unknown
// model, a model whose rows are not together or whose first row is not its
// main stem (stem class 1, cut 2), a model without stems, a stem class
// outside 1..6, a conjugation class 0, or a stem count other than 143.

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kNbModeles = 49;
constexpr int kNbRangees = 4;
constexpr int kNbRadicaux = 143;

struct Erreur {
    int ligne;
    std::string raison;
};

struct Modele {
    int conjugaison;
    int groupe;
    std::string nom;
};

struct Rangee {
    int groupe;
    std::string note;
};

struct Radical {
    int modele, classe, coupe;
    std::string remplacement;
    int classeConjugaison;
};

std::vector<std::string> Coupe(const std::string& texte)
{
    std::vector<std::string> champs;
    std::size_t debut = 0;
    for (;;) {
        const auto tab = texte.find('\t', debut);
        champs.push_back(texte.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut));
        if (tab == std::string::npos) return champs;
        debut = tab + 1;
    }
}

int LisEntier(const std::string& champ, int minimum, int maximum, const char* quoi, int ligne)
{
    if (champ.empty() || champ.size() > 6 || champ.find_first_not_of("0123456789") != std::string::npos)
        throw Erreur{ligne, std::string("not a number (") + quoi + "): '" + champ + "'"};
    const int n = std::stoi(champ);
    if (n < minimum || n > maximum)
        throw Erreur{ligne, std::string(quoi) + " " + champ + " outside " + std::to_string(minimum) + "-" +
                                std::to_string(maximum)};
    return n;
}

// A text of the file as the body of a C++ literal: \vG and \vg become the
// emphasis bytes; a quote, any other backslash or a control character is
// refused.
std::string Litteral(const std::string& texte, int ligne)
{
    std::string sortie;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const auto c = static_cast<unsigned char>(texte[i]);
        if (c == '\\') {
            if (i + 2 < texte.size() && texte[i + 1] == 'v' && (texte[i + 2] == 'G' || texte[i + 2] == 'g')) {
                sortie += "\\013";
                sortie += texte[i + 2];
                i += 2;
                continue;
            }
            throw Erreur{ligne, "a backslash other than \\vG or \\vg"};
        }
        if (c == '"' || c < 0x20 || c == 0x7F) throw Erreur{ligne, "a quote or a control character in a text"};
        sortie += static_cast<char>(c);
    }
    return sortie;
}

struct Tables {
    std::vector<Modele> modeles;
    std::vector<Rangee> rangees;
    std::vector<Radical> radicaux;
};

Tables Lis(std::istream& entree)
{
    Tables t;
    std::set<int> conjugaisons;
    std::vector<bool> modeleVu(kNbModeles, false);
    int dernierModele = -1;
    std::string texte;
    int ligne = 0;
    while (std::getline(entree, texte)) {
        ++ligne;
        if (!texte.empty() && texte.back() == '\r') texte.pop_back();
        if (texte.empty() || texte[0] == '#') continue;
        const auto champs = Coupe(texte);
        const std::string& sorte = champs[0];
        if (sorte == "modele") {
            if (champs.size() != 5) throw Erreur{ligne, "expected modele, index, conjugation, group, name"};
            const int index = LisEntier(champs[1], 0, kNbModeles - 1, "model", ligne);
            if (index != static_cast<int>(t.modeles.size()))
                throw Erreur{ligne, "model " + champs[1] + " out of order"};
            const int conjugaison = LisEntier(champs[2], 1, 32767, "conjugation number", ligne);
            if (!conjugaisons.insert(conjugaison).second)
                throw Erreur{ligne, "conjugation number " + champs[2] + " twice"};
            const int groupe = LisEntier(champs[3], 0, 3, "group", ligne);
            if (champs[4].empty()) throw Erreur{ligne, "a model without a name"};
            t.modeles.push_back({conjugaison, groupe, Litteral(champs[4], ligne)});
        } else if (sorte == "rangee") {
            if (champs.size() != 4) throw Erreur{ligne, "expected rangee, row, group, note"};
            const int rangee = LisEntier(champs[1], 0, kNbRangees - 1, "row", ligne);
            if (rangee != static_cast<int>(t.rangees.size())) throw Erreur{ligne, "row " + champs[1] + " out of order"};
            const int groupe = LisEntier(champs[2], 0, 3, "group", ligne);
            t.rangees.push_back({groupe, Litteral(champs[3], ligne)});
        } else if (sorte == "radical") {
            if (champs.size() != 6)
                throw Erreur{ligne, "expected radical, model, stem class, cut, replacement, conjugation class"};
            Radical r;
            r.modele = LisEntier(champs[1], 0, kNbModeles - 1, "model", ligne);
            if (r.modele >= static_cast<int>(t.modeles.size()))
                throw Erreur{ligne, "stem of model " + champs[1] + ", not defined above"};
            r.classe = LisEntier(champs[2], 1, 6, "stem class", ligne);
            r.coupe = LisEntier(champs[3], 0, 100, "cut", ligne);
            if (champs[4].empty()) throw Erreur{ligne, "an empty replacement (write - for none)"};
            r.remplacement = champs[4] == "-" ? std::string() : Litteral(champs[4], ligne);
            r.classeConjugaison = LisEntier(champs[5], 1, 65535, "conjugation class", ligne);
            if (r.modele != dernierModele) {
                if (modeleVu[r.modele]) throw Erreur{ligne, "the stems of model " + champs[1] + " are not together"};
                if (r.classe != 1 || r.coupe != 2)
                    throw Erreur{ligne, "the first stem of model " + champs[1] + " is not (1, 2)"};
                modeleVu[r.modele] = true;
                dernierModele = r.modele;
            }
            t.radicaux.push_back(r);
        } else {
            throw Erreur{ligne, "unknown line kind '" + sorte + "'"};
        }
    }
    if (static_cast<int>(t.modeles.size()) != kNbModeles)
        throw Erreur{ligne, std::to_string(t.modeles.size()) + " models, not 49"};
    if (static_cast<int>(t.rangees.size()) != kNbRangees)
        throw Erreur{ligne, std::to_string(t.rangees.size()) + " rows of the list, not 4"};
    for (int m = 0; m < kNbModeles; ++m)
        if (!modeleVu[m]) throw Erreur{ligne, "model " + std::to_string(m) + " has no stem"};
    if (static_cast<int>(t.radicaux.size()) != kNbRadicaux)
        throw Erreur{ligne, std::to_string(t.radicaux.size()) + " stems, not 143"};
    return t;
}

std::string Source(const Tables& t)
{
    std::ostringstream o;
    o << "// Generated at build time from modeles-verbes.txt by generateur_modeles_verbes: do not edit.\n"
         "#include \"base/bytes/LitteralMacRoman.h\"\n"
         "#include \"dictionaries/ModelesVerbesUsager.h\"\n\n"
         "const LigneModeleVerbe TableModelesVerbes[kNbModelesVerbes] = {\n";
    for (std::size_t i = 0; i < t.modeles.size(); ++i)
        o << "    {\"" << t.modeles[i].nom << "\"_mr, " << t.modeles[i].conjugaison << ", " << t.modeles[i].groupe
          << "},  // " << i << "\n";
    o << "};\n\nconst RangeeModeleVerbe TableRangeesModelesVerbes[kNbRangeesModelesVerbes] = {\n";
    for (const Rangee& r : t.rangees) o << "    {" << r.groupe << ", \"" << r.note << "\"_mr},\n";
    o << "};\n\nconst RadicalVerbeUsager TableRadicauxVerbes[kNbRadicauxVerbes + 1] = {\n";
    for (const Radical& r : t.radicaux)
        o << "    {" << r.modele << ", " << r.classe << ", " << r.coupe << ", 0, \"" << r.remplacement << "\"_mr, "
          << r.classeConjugaison << "},\n";
    o << "    {0, 0, 0, 0, \"\", 0},  // end row\n};\n";
    return o.str();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: generateur_modeles_verbes modeles-verbes.txt sortie.cpp\n";
        return 2;
    }
    std::ifstream entree(argv[1], std::ios::binary);
    if (!entree) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::string source;
    try {
        source = Source(Lis(entree));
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
