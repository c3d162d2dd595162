#pragma once
// The reader of a thesaurus of the "thes_fr.dat" kind (Debian's mythes-fr):
// a first line naming the encoding ("UTF-8"), then for each headword a line
// "word|n" followed by exactly n sense lines "(labels)|w1|w2|...". The labels
// are words between parentheses separated by spaces ("(Adjectif Nom)"), or
// "(?)" for a sense of every category of the headword.
//
// The reader keeps the file's text as it is (UTF-8, words not trimmed): the
// compiler's synonyms step decides what a word is. A structural fault stops
// it with ErreurSourceLexique ("file:line: reason"): a missing or other
// encoding line, a headword line without "|" or without a count, a count
// that the sense lines do not match (a sense line missing before the next
// headword or the end, a headword line where a sense line is due), a sense
// line that does not start with "(labels)|", invalid UTF-8.

#include <string>
#include <string_view>
#include <vector>

struct SensThesaurus {
    std::vector<std::string> etiquettes;  // "Nom", "Verbe"... ("?" for every category)
    std::vector<std::string> mots;        // as written, in order
    int ligne = 0;
};

struct EntreeThesaurus {
    std::string mot;
    int ligne = 0;
    std::vector<SensThesaurus> sens;
};

class LecteurThesaurus {
public:
    // Reads the file; throws std::runtime_error when it cannot be read.
    void LisFichier(const std::string& chemin);
    // Reads a text; `nom` names it in the errors.
    void Lis(std::string_view texte, const std::string& nom);

    const std::vector<EntreeThesaurus>& DonneEntrees() const { return mesEntrees; }

private:
    std::vector<EntreeThesaurus> mesEntrees;
};
