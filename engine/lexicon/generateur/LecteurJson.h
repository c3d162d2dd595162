#pragma once
// A small JSON reader of the compiler, for the word lists of the frequency
// package (a file holding one array of strings) and for the place lists
// (an array of objects whose members are strings, alone or as the one member
// of the file's object). The grammar is JSON's
// (blanks, escapes \" \\ \/ \b \f \n \r \t and \uXXXX with surrogate pairs;
// raw control characters, lone surrogates and invalid UTF-8 refused). Any
// other value, a missing comma or bracket, or bytes after the array stop the
// reading with an ErreurSourceLexique "file:line:column: reason" (line and
// column from 1, the column in bytes).

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An object's members (name, value), in file order, in UTF-8.
using ObjetJson = std::vector<std::pair<std::string, std::string>>;

class LecteurJson {
public:
    // The strings of the array, in order, in UTF-8.
    static std::vector<std::string> LisListeChaines(std::string_view texte, const std::string& fichier);
    // Every object of an array of objects of strings, in order (the object
    // handed to `traite` is reused). With `membre` not empty the file holds
    // one object whose one member of that name is the array. Another value
    // (a number, a nested object...) stops the reading as above.
    static void LisObjets(std::string_view texte, const std::string& fichier, const std::string& membre,
                          const std::function<void(const ObjetJson&)>& traite);
    // The value of the member of that name, null when the object has none.
    static const std::string* Champ(const ObjetJson& objet, std::string_view nom);
};
