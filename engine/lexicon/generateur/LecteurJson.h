#pragma once
// A small JSON reader of the compiler, for the word lists of the frequency
// package: a file holding one array of strings. The grammar is JSON's
// (blanks, escapes \" \\ \/ \b \f \n \r \t and \uXXXX with surrogate pairs;
// raw control characters, lone surrogates and invalid UTF-8 refused). Any
// other value, a missing comma or bracket, or bytes after the array stop the
// reading with an ErreurSourceLexique "file:line:column: reason" (line and
// column from 1, the column in bytes).

#include <string>
#include <string_view>
#include <vector>

class LecteurJson {
public:
    // The strings of the array, in order, in UTF-8.
    static std::vector<std::string> LisListeChaines(std::string_view texte, const std::string& fichier);
};
