/*
 * Builds the argument list of a script call: each chained method turns its value into script text,
 * hands it to Ajoute and returns the object, and Texte then sets the list in parentheses after the
 * function's name.
 */
#include "app/corrector/window/AppelScript.h"

#include <cstdio>

AppelScript& AppelScript::Chaine(const std::string& utf8)
{
    Ajoute(Litteral(utf8));
    return *this;
}

AppelScript& AppelScript::Entier(std::int64_t n)
{
    Ajoute(std::to_string(n));
    return *this;
}

AppelScript& AppelScript::Booleen(bool oui)
{
    Ajoute(oui ? "true" : "false");
    return *this;
}

void AppelScript::Ajoute(const std::string& argument)
{
    // An empty list means a first argument. Even an empty text arrives as two quotes, so it still
    // counts as an argument.
    if (!mesArguments.empty()) mesArguments += ", ";
    mesArguments += argument;
}

std::string AppelScript::Litteral(const std::string& utf8)
{
    std::string r = "\"";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Unsigned, so that a UTF-8 byte of 0x80 or more is not taken for a negative value below
        // 0x20.
        const auto c = static_cast<unsigned char>(utf8[i]);
        switch (c) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            case '\t': r += "\\t"; break;
            // The escaped slash still reads as a slash, so the text keeps its value.
            case '/': r += (i > 0 && utf8[i - 1] == '<') ? "\\/" : "/"; break;
            default:
                if (c < 0x20) {
                    char t[8];
                    std::snprintf(t, sizeof t, "\\u%04x", c);
                    r += t;
                } else if (c == 0xE2 && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0x80 &&
                           (static_cast<unsigned char>(utf8[i + 2]) == 0xA8 ||
                            static_cast<unsigned char>(utf8[i + 2]) == 0xA9)) {
                    // U+2028 and U+2029 end a line in older script engines.
                    r += static_cast<unsigned char>(utf8[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
                    // With the loop's own step, this passes the three bytes of the separator.
                    i += 2;
                } else {
                    r += static_cast<char>(c);
                }
        }
    }
    r += "\"";
    return r;
}
