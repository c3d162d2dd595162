#pragma once
// The reader of the definitions that the project's developers write
// (donnees/definitions/lot-NN.txt), UTF-8 text:
//
//   # a comment (anything after "#" on a line)
//   = maison 45              an entry: lemma, category (45, 151, 51 or 35)
//   = aide 45 f              and, where two lexemes need it, the gender (m or f)
//   1 Bâtiment fait pour qu'on y vive, seul ou en famille.
//   > Ils ont acheté une maison au bord de la rivière.
//   2 {106} definition       a sense with its usage-mark codes (0 to 148)
//   > example
//   2.1 definition           a sub-sense (two levels at most)
//   > example
//
// Every sense has one definition of 6 to 25 words and one example of at most
// 300 bytes (Mac Roman); an entry has 1 to 5 senses, numbered in order, and
// its sub-senses are numbered under their sense. The texts are kept in Mac
// Roman; a character that Mac Roman cannot write, a control character, a
// byte the definitions file reserves ("<", "[", "{", "}", "«", "»" in a text)
// are refused. A line above 1,000 bytes and invalid UTF-8 (with its line and
// byte column) are refused too. Each refusal is an ErreurSourceLexique
// "file:line: reason", thrown before anything is kept.
//
// What needs the lexicon (the lemma names a lexeme, an entry given twice,
// the work list, the headword's forms) is checked by DefinitionsLexique.

#include <string>
#include <string_view>
#include <vector>

struct SensDefinition {
    int ligne = 0;
    int niveau = 1;            // 1 a sense, 2 a sub-sense
    std::string numero;        // "2", "2.1"
    std::vector<int> marques;  // usage-mark codes, in the order given
    std::string definition;    // Mac Roman
    std::string exemple;       // Mac Roman
    int ligneExemple = 0;
};

struct EntreeDefinitions {
    std::string fichier;
    int ligne = 0;
    std::string lemme;  // Mac Roman
    int categorie = 0;
    int genre = 0;  // 0 not given, 1 masculine, 2 feminine
    std::vector<SensDefinition> sens;
};

class LecteurDefinitions {
public:
    static constexpr std::size_t kLongueurLigneMax = 1000;
    static constexpr int kMotsMin = 6;
    static constexpr int kMotsMax = 25;
    static constexpr std::size_t kExempleMax = 300;
    static constexpr int kSensMax = 5;
    static constexpr int kMarqueMax = 148;

    // The entries of a source text, in file order.
    static std::vector<EntreeDefinitions> Lis(std::string_view texte, const std::string& fichier);
    // The same from a file (its path names it in the refusals); throws
    // std::runtime_error when it cannot be read.
    static std::vector<EntreeDefinitions> LisFichier(const std::string& chemin);

    // The words of a definition: the runs of non-blank characters that hold
    // a letter or a digit.
    static int CompteMots(std::string_view macRoman);
};
