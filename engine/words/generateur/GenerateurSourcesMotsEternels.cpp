// Build-time generator of the sources of the fixed readings.
//
// Usage: generateur_sources_mots_eternels lexies-connues.txt homophones.table
//        sortie.cpp NomsLexies.h
//
// The fixed readings 1 to 369 copy the lexicon readings of the known lexemes
// of the same numbers: the rows of the known-lexeme table (the lexicon
// compiler's lexies-connues.txt) whose code is at most 369 give each its
// written form (the lemma, in Mac Roman) and its category, so that the table
// and the fixed readings never drift. The readings that the homophone table
// names by spelling and category without a number, and that no known lexeme
// of 1 to 369 gives, become the fixed readings 370 to 511, numbered in the
// order of their first row (they are no known lexemes: their lexeme is the
// one the lexicon gives the spelling in that category). The output is a C++
// source defining DonneSourceMotEternel and DonneNumeroMotEternel
// (engine/words/SourcesMotsEternels.h). The header NomsLexies.h gives every
// known lexeme the table names (its fourth column) as a constant of the
// namespace lexie, with the table's code as its value (lexie::etre is 185),
// so that the sources test a word against a name rather than a number. A
// malformed file stops the generator
// with "file:line: reason" and exit status 1.

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/bytes/LitteralOctets.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/CorrespondancesLexique.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

constexpr int kDerniereLexieConnue = 369;
constexpr int kDernierMotEternel = 511;
// The columns of the readings in a row of the homophone table.
constexpr std::size_t kColonneLectures = 6;
constexpr std::size_t kColonneLecturesSuite = 7;

struct Source {
    std::string texte;  // Mac Roman
    int categorie = 0;
};

std::string Nettoie(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t\"");
    if (a == std::string::npos) return "";
    const auto b = s.find_last_not_of(" \t\"");
    return s.substr(a, b - a + 1);
}

// The readings of a list "spelling category / N spelling category ...":
// those without a leading number.
bool LecturesSansNumero(const std::string& liste, std::vector<Source>& sorties)
{
    std::size_t debut = 0;
    while (debut < liste.size()) {
        std::size_t fin = liste.find(" / ", debut);
        if (fin == std::string::npos) fin = liste.size();
        const std::string lecture = Nettoie(liste.substr(debut, fin - debut));
        debut = fin + 3;
        const auto espace = lecture.find_last_of(' ');
        if (espace == std::string::npos || espace == 0) return false;
        const std::string categorie = lecture.substr(espace + 1);
        std::string texte = lecture.substr(0, espace);
        if (categorie.empty() || categorie.find_first_not_of("0123456789") != std::string::npos) return false;
        if (std::isdigit(static_cast<unsigned char>(texte[0])) != 0) continue;
        std::u32string u;
        std::string mr;
        static const ConvertisseurMacRoman convertisseur;
        if (!DecodeUtf8(texte, u) || convertisseur.Convertis(u, mr) != RefusMacRoman::aucun) return false;
        sorties.push_back({mr, std::stoi(categorie)});
    }
    return true;
}

// Written under a temporary name and renamed once complete; an unchanged
// output is left as it is, so that a comment changed in the table recompiles
// nothing.
bool Ecris(const std::string& sortie, const std::string& contenu)
{
    {
        std::ifstream ancien(sortie, std::ios::binary);
        std::ostringstream lu;
        lu << ancien.rdbuf();
        if (ancien && lu.str() == contenu) return true;
    }
    const std::string temporaire = sortie + ".tmp";
    {
        std::ofstream f(temporaire, std::ios::binary);
        f << contenu;
        if (!f) {
            std::cerr << temporaire << ": cannot write\n";
            return false;
        }
    }
    if (std::rename(temporaire.c_str(), sortie.c_str()) != 0) {
        std::cerr << sortie << ": cannot write\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: generateur_sources_mots_eternels lexies-connues.txt homophones.table sortie.cpp "
                     "NomsLexies.h\n";
        return 2;
    }
    std::map<int, Source> sources;
    CorrespondancesLexique correspondances;
    try {
        correspondances.LisLexiesConnues(argv[1]);
    } catch (const ErreurSourceLexique& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    for (const LexieConnue& l : correspondances.DonneLexiesConnues())
        if (l.code >= 1 && l.code <= kDerniereLexieConnue) sources[l.code] = {l.lemme, l.categorie};
    {
        std::ifstream f(argv[2]);
        if (!f) {
            std::cerr << argv[2] << ": cannot read\n";
            return 1;
        }
        std::string ligne;
        int numeroLigne = 0;
        int suivant = kDerniereLexieConnue + 1;
        while (std::getline(f, ligne)) {
            ++numeroLigne;
            if (ligne.empty() || std::isdigit(static_cast<unsigned char>(ligne[0])) == 0) continue;
            std::vector<std::string> champs;
            std::stringstream flux(ligne);
            for (std::string champ; std::getline(flux, champ, '|');) champs.push_back(Nettoie(champ));
            std::vector<Source> lectures;
            if (champs.size() <= kColonneLecturesSuite || !LecturesSansNumero(champs[kColonneLectures], lectures) ||
                !LecturesSansNumero(champs[kColonneLecturesSuite], lectures)) {
                std::cerr << argv[2] << ":" << numeroLigne << ": malformed readings\n";
                return 1;
            }
            for (const Source& l : lectures) {
                bool connue = false;
                for (const auto& [n, s] : sources)
                    connue = connue || (s.texte == l.texte && s.categorie == l.categorie);
                if (connue) continue;
                if (suivant > kDernierMotEternel) {
                    std::cerr << argv[2] << ":" << numeroLigne << ": more than " << kDernierMotEternel
                              << " fixed readings\n";
                    return 1;
                }
                sources[suivant++] = l;
            }
        }
    }

    std::ostringstream o;
    o << "// Generated at build time from lexies-connues.txt by generateur_sources_mots_eternels:\n"
         "// do not edit.\n"
         "#include \"engine/words/SourcesMotsEternels.h\"\n\n"
         "#include <array>\n#include <cstddef>\n#include <cstring>\n\n"
         "namespace {\n\n"
         "struct Entree {\n    int numero;\n    SourceMotEternel source;\n};\n\n"
         "// The known lexemes 1 to "
      << kDerniereLexieConnue
      << ", then the readings of the homophone table: written form (Mac\n"
         "// Roman) and category.\n"
         "const Entree kSources[] = {\n";
    for (const auto& [code, l] : sources)
        o << "    {" << code << ", {" << LitteralOctets(l.texte) << ", " << l.categorie << "}},\n";
    o << "};\n\n"
         "const std::array<const SourceMotEternel*, "
      << kDernierMotEternel + 1
      << "> kTable = [] {\n"
         "    std::array<const SourceMotEternel*, "
      << kDernierMotEternel + 1
      << "> t{};\n"
         "    for (const Entree& e : kSources) t[static_cast<std::size_t>(e.numero)] = &e.source;\n"
         "    return t;\n"
         "}();\n\n"
         "}  // namespace\n\n"
         "const SourceMotEternel* DonneSourceMotEternel(int n)\n"
         "{\n"
         "    return n >= 1 && n <= "
      << kDernierMotEternel
      << " ? kTable[static_cast<std::size_t>(n)] : nullptr;\n"
         "}\n\n"
         "int DonneNumeroMotEternel(const char* texte, uint16_t categorie)\n"
         "{\n"
         "    if (texte == nullptr) return 0;\n"
         "    for (const Entree& e : kSources)\n"
         "        if (e.source.categorie == categorie && std::strcmp(e.source.texte, texte) == 0) return e.numero;\n"
         "    return 0;\n"
         "}\n";

    std::ostringstream noms;
    noms << "#pragma once\n"
            "// Generated at build time from lexies-connues.txt by generateur_sources_mots_eternels:\n"
            "// do not edit. The names of the known lexemes: lexie::NAME is the code of\n"
            "// the row of that name (lemma and category in the comment).\n\n"
            "namespace lexie {\n\n";
    for (const LexieConnue& l : correspondances.DonneLexiesConnues())
        if (!l.nom.empty())
            noms << "inline constexpr int " << l.nom << " = " << l.code << ";  // "
                 << EncodeUtf8(ConvertisseurMacRoman::VersUnicode(l.lemme)) << " " << l.categorie << "\n";
    noms << "\n}  // namespace lexie\n";
    return Ecris(argv[3], o.str()) && Ecris(argv[4], noms.str()) ? 0 : 1;
}
