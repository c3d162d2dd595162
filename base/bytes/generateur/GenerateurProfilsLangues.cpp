// Generator of the built-in language profiles (ProfilsLanguesDonnees.cpp).
//
// Reads plain UTF-8 texts in French, English, Spanish and German, keeps the
// paragraphs written in the language of their file (translated documents
// often leave some paragraphs untranslated, and carry tables and commands),
// converts them to Mac Roman, counts their n-grams exactly as the language
// test counts those of a sentence, and writes for each language its 1000 most
// frequent n-grams, ranked, in the 1301-slot tables that ProfilLangue::Cherche
// probes.
//
// Usage:
//   generateur_profils_langues OUTPUT.cpp --fr FILE... --en FILE... --es FILE... --de FILE...
// The texts used for the committed tables are listed in the header of
// ProfilsLanguesDonnees.cpp.

#include <unicode/ucnv.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/bytes/CompteurNGrammes.h"
#include "base/bytes/ExtracteurNGrammes.h"
#include "base/bytes/ProfilLangue.h"
#include "base/bytes/ProfilsLanguesDonnees.h"

namespace {

constexpr int kNbLangues = 4;
const char* const kCodesLangues[kNbLangues] = {"fr", "en", "es", "de"};
const char* const kNomsLangues[kNbLangues] = {"French", "English", "Spanish", "German"};

// Very common short words of each language, to tell the language of a
// paragraph.
const char* const kMotsOutils[kNbLangues] = {
    "le la les de des du un une et est en que qui dans pour sur par pas au aux ce cette il elle "
    "ne se sont avec ou vous nous son sa ses leur plus être peut sont été",
    "the of and to in is that for it with as on are be this by from or an not you can which have "
    "if all its has was will",
    "el la los las de del y en que un una es por para con se no su al lo como más o sus este esta "
    "puede son si",
    "der die das und ist nicht ein eine zu den von mit sich des auf für im dem werden wird oder "
    "auch als bei es kann sind",
};

// The first 15 ranks of each language are fixed data of the system; the
// counted n-grams take the ranks after them, in their counted order.
constexpr int kNbRangsFixes = 15;
const char* const kRangsFixes[kNbLangues][kNbRangsFixes] = {
    {"e", "s", "n", "a", "i", "t", "r", "u", "e_", "o", "l", "s_", "d", "c", "_d"},
    {"e", "t", "a", "o", "n", "i", "s", "r", "h", "l", "e_", "d", "c", "_t", "u"},
    {"e", "a", "o", "s", "n", "r", "i", "l", "d", "t", "u", "a_", "e_", "c", "o_"},
    {"e", "n", "i", "r", "s", "t", "a", "d", "h", "u", "n_", "l", "en", "er", "g"},
};

std::vector<std::set<std::string>> EnsemblesMotsOutils()
{
    std::vector<std::set<std::string>> r(kNbLangues);
    for (int k = 0; k < kNbLangues; ++k) {
        std::istringstream in(kMotsOutils[k]);
        std::string mot;
        while (in >> mot) r[k].insert(mot);
    }
    return r;
}

// ASCII lower case of a UTF-8 word, with its surrounding punctuation removed.
std::string MotNormalise(std::string mot)
{
    while (!mot.empty() && std::ispunct(static_cast<unsigned char>(mot.back()))) mot.pop_back();
    size_t debut = 0;
    while (debut < mot.size() && std::ispunct(static_cast<unsigned char>(mot[debut]))) ++debut;
    mot.erase(0, debut);
    for (char& c : mot)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return mot;
}

// The language whose short words are the most frequent in the paragraph, or
// -1 when none wins.
int LangueParagraphe(const std::string& paragraphe, const std::vector<std::set<std::string>>& outils)
{
    int comptes[kNbLangues] = {0, 0, 0, 0};
    std::istringstream in(paragraphe);
    std::string mot;
    while (in >> mot) {
        mot = MotNormalise(mot);
        for (int k = 0; k < kNbLangues; ++k)
            if (outils[k].count(mot)) ++comptes[k];
    }
    int meilleure = -1, meilleurCompte = 0;
    bool egalite = false;
    for (int k = 0; k < kNbLangues; ++k) {
        if (comptes[k] > meilleurCompte) {
            meilleure = k;
            meilleurCompte = comptes[k];
            egalite = false;
        } else if (comptes[k] == meilleurCompte && meilleurCompte > 0) {
            egalite = true;
        }
    }
    return egalite ? -1 : meilleure;
}

// A line of running text: no table frame, mostly letters and spaces.
bool EstLigneDeTexte(const std::string& ligne)
{
    if (ligne.find('|') != std::string::npos || ligne.find("+-") != std::string::npos) return false;
    size_t lettres = 0, autres = 0;
    for (unsigned char c : ligne) {
        if (c == ' ' || c == '\t') continue;
        if (std::isalpha(c) || c >= 0x80)
            ++lettres;
        else
            ++autres;
    }
    return lettres > 0 && autres * 5 < lettres;
}

std::string EnMacRoman(const std::string& utf8)
{
    UErrorCode erreur = U_ZERO_ERROR;
    std::string sortie(utf8.size() + 16, '\0');
    int32_t n = ucnv_convert("macintosh", "UTF-8", sortie.data(), static_cast<int32_t>(sortie.size()), utf8.data(),
                             static_cast<int32_t>(utf8.size()), &erreur);
    if (U_FAILURE(erreur)) throw std::runtime_error("conversion to Mac Roman failed");
    sortie.resize(static_cast<size_t>(n));
    return sortie;
}

std::string EnUtf8(const std::string& macRoman)
{
    UErrorCode erreur = U_ZERO_ERROR;
    std::string sortie(macRoman.size() * 4 + 16, '\0');
    int32_t n = ucnv_convert("UTF-8", "macintosh", sortie.data(), static_cast<int32_t>(sortie.size()), macRoman.data(),
                             static_cast<int32_t>(macRoman.size()), &erreur);
    if (U_FAILURE(erreur)) throw std::runtime_error("conversion from Mac Roman failed");
    sortie.resize(static_cast<size_t>(n));
    return sortie;
}

// The Mac Roman text of one language: the paragraphs of its files that are
// written in that language.
std::string Corpus(int langue, const std::vector<std::string>& fichiers,
                   const std::vector<std::set<std::string>>& outils, size_t& gardes, size_t& ecartes)
{
    std::string texte;
    for (const std::string& nom : fichiers) {
        std::ifstream in(nom);
        if (!in) throw std::runtime_error("cannot read " + nom);
        std::string ligne, paragraphe;
        const auto termine = [&] {
            if (!paragraphe.empty()) {
                if (LangueParagraphe(paragraphe, outils) == langue) {
                    texte += EnMacRoman(paragraphe);
                    texte += '\n';
                    ++gardes;
                } else {
                    ++ecartes;
                }
            }
            paragraphe.clear();
        };
        while (std::getline(in, ligne)) {
            if (ligne.find_first_not_of(" \t\r") == std::string::npos || !EstLigneDeTexte(ligne)) {
                termine();
                continue;
            }
            paragraphe += ligne;
            paragraphe += ' ';
        }
        termine();
    }
    return texte;
}

struct NGrammeClasse {
    uint32_t code;
    uint32_t compte;
};

std::string TexteNGramme(uint32_t code)
{
    std::string s;
    for (int i = 0; i < 4; ++i) {
        const auto c = static_cast<char>((code >> (24 - 8 * i)) & 0xFF);
        if (c == 0) break;
        s += c;
    }
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.cpp --fr FILE... --en FILE... --es FILE... --de FILE...\n";
        return 2;
    }
    std::vector<std::string> fichiers[kNbLangues];
    int courante = -1;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        bool option = false;
        for (int k = 0; k < kNbLangues; ++k)
            if (a == std::string("--") + kCodesLangues[k]) {
                courante = k;
                option = true;
            }
        if (option) continue;
        if (courante < 0) {
            std::cerr << "a file must follow a language option\n";
            return 2;
        }
        fichiers[courante].push_back(a);
    }
    for (int k = 0; k < kNbLangues; ++k)
        if (fichiers[k].empty()) {
            std::cerr << "no text for " << kNomsLangues[k] << "\n";
            return 2;
        }

    try {
        const auto outils = EnsemblesMotsOutils();
        std::vector<std::vector<EntreeProfil>> tables(kNbLangues,
                                                      std::vector<EntreeProfil>(kNbCasesProfil, EntreeProfil{0, 0, 0}));
        for (int k = 0; k < kNbLangues; ++k) {
            size_t gardes = 0, ecartes = 0;
            const std::string texte = Corpus(k, fichiers[k], outils, gardes, ecartes);
            CompteurNGrammes comptes;
            ExtracteurNGrammes extracteur;
            extracteur.CompteNGrammes(texte.data(), static_cast<int32_t>(texte.size()), comptes);

            std::vector<NGrammeClasse> classes;
            comptes.PourChaque([&](uint32_t code, uint32_t compte) { classes.push_back({code, compte}); });
            std::sort(classes.begin(), classes.end(), [](const NGrammeClasse& a, const NGrammeClasse& b) {
                return a.compte != b.compte ? a.compte > b.compte : a.code < b.code;
            });
            std::vector<NGrammeClasse> fixes;
            for (const char* g : kRangsFixes[k]) {
                const uint32_t code = ProfilLangue::Code(g);
                const auto it = std::find_if(classes.begin(), classes.end(),
                                             [code](const NGrammeClasse& c) { return c.code == code; });
                if (it == classes.end()) {
                    fixes.push_back({code, 0});
                } else {
                    fixes.push_back(*it);
                    classes.erase(it);
                }
            }
            classes.insert(classes.begin(), fixes.begin(), fixes.end());
            if (classes.size() < kNbRangsProfil) throw std::runtime_error("too little text for a language");
            for (uint32_t r = 0; r < kNbRangsProfil; ++r) {
                EntreeProfil* c = ProfilLangue::PlaceLibre(tables[k].data(), kNbCasesProfil, classes[r].code);
                if (c == nullptr) throw std::runtime_error("no slot for an n-gram");
                *c = EntreeProfil{classes[r].code, static_cast<uint16_t>(r + 1), 1};
            }
            std::cout << kNomsLangues[k] << ": " << gardes << " paragraphs kept, " << ecartes << " set aside, "
                      << texte.size() << " bytes, " << extracteur.monNbNGrammes << " n-grams; ranks 1-15:";
            for (uint32_t r = 0; r < 15; ++r) std::cout << ' ' << EnUtf8(TexteNGramme(classes[r].code));
            std::cout << '\n';
        }

        std::ofstream out(argv[1]);
        out << "// Generated by base/bytes/generateur/GenerateurProfilsLangues.cpp: do not edit.\n"
               "//\n"
               "// The four language profiles (French, English, Spanish, German): the 1000 most\n"
               "// frequent n-grams of each, with their ranks, placed where ProfilLangue::Cherche\n"
               "// finds them. Counted from the paragraphs written in each language of:\n";
        for (int k = 0; k < kNbLangues; ++k) {
            out << "//   " << kNomsLangues[k] << ":";
            for (const std::string& f : fichiers[k]) {
                const auto barre = f.find_last_of('/');
                out << ' ' << (barre == std::string::npos ? f : f.substr(barre + 1));
            }
            out << '\n';
        }
        out << "// (see base/bytes/generateur/README for their origin and licences).\n\n"
               "#include \"base/bytes/ProfilsLanguesDonnees.h\"\n\n"
               "const EntreeProfil kCasesProfils[4][kNbCasesProfil] = {\n";
        for (int k = 0; k < kNbLangues; ++k) {
            out << "    {\n        // " << kNomsLangues[k] << "\n";
            for (const EntreeProfil& e : tables[k]) {
                if (!e.occupe) {
                    out << "        {0, 0, 0},\n";
                    continue;
                }
                char code[16];
                std::snprintf(code, sizeof code, "0x%08X", e.code);
                out << "        {" << code << ", " << e.rang << ", 1},  // " << EnUtf8(TexteNGramme(e.code)) << '\n';
            }
            out << "    },\n";
        }
        out << "};\n";
        if (!out) throw std::runtime_error("cannot write the output");
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
