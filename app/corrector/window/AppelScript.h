#pragma once
// The text of a call of a page's script function with its arguments, each
// written as a script literal: texts quoted and escaped, so that no text of
// ours or of the user's ever reads as script.

#include <cstdint>
#include <string>

class AppelScript {
public:
    explicit AppelScript(std::string fonction) : monTexte(std::move(fonction)) {}

    AppelScript& Chaine(const std::string& utf8);
    AppelScript& Entier(std::int64_t n);
    AppelScript& Booleen(bool oui);
    // "fonction(a, b, ...)".
    std::string Texte() const { return monTexte + "(" + mesArguments + ")"; }

    // A UTF-8 text as a double-quoted script literal (quotes, backslashes,
    // controls and the two line separators escaped; "</" broken so that the
    // literal never closes a script element).
    static std::string Litteral(const std::string& utf8);

private:
    void Ajoute(const std::string& argument);

    std::string monTexte;
    std::string mesArguments;
};
