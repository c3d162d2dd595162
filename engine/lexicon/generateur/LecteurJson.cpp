/*
 * Parses JSON text by recursive descent, in one forward pass over a single position shared by the
 * parsing methods. The two public readers each build a short-lived parser and run one of its entry
 * points, which walks the array and calls down to objects, strings, escapes and UTF-8 characters.
 * Each of these starts at the first byte of its element and leaves the position just after the
 * last one, while blanks are skipped by the callers. A fault at any depth throws, so there is no
 * recovery and no partial return value.
 */
#include "engine/lexicon/generateur/LecteurJson.h"

#include <cstdint>
#include <functional>

#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

// Holds a view of the text and a reference to the file name, not copies: both must outlive the
// parser, which the readers below ensure by using it as a temporary within one call.
class Analyse {
public:
    Analyse(std::string_view texte, const std::string& fichier) : monTexte(texte), monFichier(fichier) {}

    std::vector<std::string> ListeChaines()
    {
        std::vector<std::string> chaines;
        Blancs();
        Attends('[', "'[' expected: the file must hold an array of strings");
        Blancs();
        // The empty array is settled before the loop. Inside it a string is required after each
        // comma, so "[]" passes while a trailing comma as in "["a",]" is refused.
        if (!Fin() && Courant() == ']') {
            ++maPosition;
        } else {
            for (;;) {
                Blancs();
                if (Fin() || Courant() != '"') Refuse(maPosition, "a string expected");
                chaines.push_back(Chaine());
                Blancs();
                if (Fin()) Refuse(maPosition, "',' or ']' expected, end of file found");
                if (Courant() == ']') {
                    ++maPosition;
                    break;
                }
                Attends(',', "',' or ']' expected");
            }
        }
        Blancs();
        if (!Fin()) Refuse(maPosition, "bytes after the array");
        return chaines;
    }

    // An array of objects whose members are strings, each object handed to
    // `traite` (its members in file order, the vector reused); with
    // `membre`, that array is the member of that name of the file's one
    // object (its other members refused).
    void Objets(const std::string& membre, const std::function<void(const ObjetJson&)>& traite)
    {
        Blancs();
        if (!membre.empty()) {
            Attends('{', "'{' expected: the file must hold an object");
            Blancs();
            if (Fin() || Courant() != '"') Refuse(maPosition, "the member \"" + membre + "\" expected");
            // The name can only be compared once decoded, when the position is already past it;
            // the start is kept so that the error points at its opening quote.
            const std::size_t debutCle = maPosition;
            if (Chaine() != membre) Refuse(debutCle, "the member \"" + membre + "\" expected");
            Blancs();
            Attends(':', "':' expected");
            Blancs();
        }
        Attends('[', "'[' expected: an array of objects");
        ObjetJson objet;
        Blancs();
        if (!Fin() && Courant() == ']') {
            ++maPosition;
        } else {
            for (;;) {
                Blancs();
                Objet(objet);
                // The object is handed over as soon as it is read, before the rest of the file is
                // checked. When a later object is malformed, `traite` has already run for the
                // earlier ones, and whatever it stored remains.
                traite(objet);
                Blancs();
                if (Fin()) Refuse(maPosition, "',' or ']' expected, end of file found");
                if (Courant() == ']') {
                    ++maPosition;
                    break;
                }
                Attends(',', "',' or ']' expected");
            }
        }
        Blancs();
        if (!membre.empty()) {
            if (Fin() || Courant() != '}') Refuse(maPosition, "'}' expected: one member only");
            ++maPosition;
            Blancs();
        }
        if (!Fin()) Refuse(maPosition, "bytes after the array");
    }

private:
    // One object of string members into `objet` (cleared first).
    void Objet(ObjetJson& objet)
    {
        // Counts the members filled so far. Old strings are overwritten in place to keep their
        // room, and the vector grows only when this object has more members than it holds.
        std::size_t n = 0;
        Attends('{', "an object expected");
        Blancs();
        if (!Fin() && Courant() == '}') {
            ++maPosition;
            objet.resize(0);
            return;
        }
        for (;;) {
            Blancs();
            if (Fin() || Courant() != '"') Refuse(maPosition, "a member name expected");
            if (objet.size() <= n) objet.emplace_back();
            Chaine(objet[n].first);
            Blancs();
            Attends(':', "':' expected");
            Blancs();
            if (Fin() || Courant() != '"') Refuse(maPosition, "a string value expected");
            Chaine(objet[n].second);
            ++n;
            Blancs();
            if (Fin()) Refuse(maPosition, "',' or '}' expected, end of file found");
            if (Courant() == '}') {
                ++maPosition;
                break;
            }
            Attends(',', "',' or '}' expected");
        }
        // Drops what a longer previous object left behind: after one of three members, an object
        // of two overwrites the first two pairs and the third is cut here. Without this, Champ
        // could find a stale value.
        objet.resize(n);
    }

    bool Fin() const { return maPosition >= monTexte.size(); }
    // Must not be called at the end of the text, hence the Fin() test before it. The unsigned type
    // makes the comparisons with 0x20 and 0x80 hold where char is signed.
    unsigned char Courant() const { return static_cast<unsigned char>(monTexte[maPosition]); }

    [[noreturn]] void Refuse(std::size_t position, const std::string& raison) const
    {
        int ligne = 1;
        std::size_t debutLigne = 0;
        for (std::size_t i = 0; i < position && i < monTexte.size(); ++i) {
            if (monTexte[i] == '\n') {
                ++ligne;
                debutLigne = i + 1;
            }
        }
        throw ErreurSourceLexique(monFichier, ligne, static_cast<int>(position - debutLigne) + 1, raison);
    }

    void Blancs()
    {
        while (!Fin() && (Courant() == ' ' || Courant() == '\t' || Courant() == '\n' || Courant() == '\r'))
            ++maPosition;
    }

    void Attends(char c, const char* raison)
    {
        if (Fin() || Courant() != static_cast<unsigned char>(c)) Refuse(maPosition, raison);
        ++maPosition;
    }

    // Four hex digits after "\u".
    char32_t Hex4()
    {
        char32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            if (Fin()) Refuse(maPosition, "four hexadecimal digits expected after \\u");
            const unsigned char c = Courant();
            int d;
            // Setting bit 0x20 folds capitals onto small letters, so "E" and "e" both give 14.
            // Refuse does not return, so `d` has a value on every path that goes on.
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                d = (c | 0x20) - 'a' + 10;
            else
                Refuse(maPosition, "four hexadecimal digits expected after \\u");
            v = v << 4 | static_cast<char32_t>(d);
            ++maPosition;
        }
        return v;
    }

    // One UTF-8 character copied as it is; refused when malformed.
    void CaractereUtf8(std::string& s)
    {
        const std::size_t debut = maPosition;
        const unsigned char c = Courant();
        int n;
        char32_t v;
        // The lead byte gives the number of continuation bytes and the top bits of the code point.
        // C0 and C1 are left out because they could only start overlong forms, and F5 upwards
        // because they would pass U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            v = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            v = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            v = c & 0x07;
        } else {
            Refuse(debut, "invalid UTF-8");
        }
        ++maPosition;
        for (int i = 0; i < n; ++i) {
            if (Fin() || (Courant() & 0xC0) != 0x80) Refuse(debut, "invalid UTF-8");
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC. The
            // value serves the range checks only, as the bytes themselves are what gets copied.
            v = v << 6 | (Courant() & 0x3F);
            ++maPosition;
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((n == 2 && v < 0x800) || (n == 3 && v < 0x10000) || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
            Refuse(debut, "invalid UTF-8");
        s.append(monTexte.substr(debut, maPosition - debut));
    }

    std::string Chaine()
    {
        std::string s;
        Chaine(s);
        return s;
    }

    // The string at the position into `s` (its room reused).
    void Chaine(std::string& s)
    {
        // The position must be on the opening quote, which callers check first. It is kept because
        // an unclosed string is noticed only at the end of the text, far from where it began.
        const std::size_t debut = maPosition;
        ++maPosition;  // the opening quote
        s.clear();
        for (;;) {
            if (Fin()) Refuse(debut, "string not closed");
            const unsigned char c = Courant();
            if (c == '"') {
                ++maPosition;
                return;
            }
            if (c < 0x20) Refuse(maPosition, "control character in a string");
            if (c >= 0x80) {
                CaractereUtf8(s);
                continue;
            }
            if (c != '\\') {
                // A run of plain characters, copied at once.
                std::size_t fin = maPosition + 1;
                // Stops before any byte that needs one of the tests above: a quote, a backslash, a
                // control character or the start of a multi-byte character. The byte at the
                // position has already passed them, so the run is never empty and the loop
                // advances.
                while (fin < monTexte.size()) {
                    const auto d = static_cast<unsigned char>(monTexte[fin]);
                    if (d == '"' || d == '\\' || d < 0x20 || d >= 0x80) break;
                    ++fin;
                }
                s.append(monTexte.substr(maPosition, fin - maPosition));
                maPosition = fin;
                continue;
            }
            const std::size_t echappement = maPosition;
            ++maPosition;
            if (Fin()) Refuse(echappement, "string not closed");
            const unsigned char e = Courant();
            // Steps past the escape letter before the switch, so that Hex4 starts on the first
            // digit.
            ++maPosition;
            switch (e) {
                case '"': s.push_back('"'); break;
                case '\\': s.push_back('\\'); break;
                case '/': s.push_back('/'); break;
                case 'b': s.push_back('\b'); break;
                case 'f': s.push_back('\f'); break;
                case 'n': s.push_back('\n'); break;
                case 'r': s.push_back('\r'); break;
                case 't': s.push_back('\t'); break;
                case 'u': {
                    char32_t v = Hex4();
                    // A low half is valid only after a high one, and that case is consumed below;
                    // met here, it stands alone.
                    if (v >= 0xDC00 && v <= 0xDFFF) Refuse(echappement, "lone surrogate");
                    if (v >= 0xD800 && v <= 0xDBFF) {
                        if (monTexte.substr(maPosition, 2) != "\\u") Refuse(echappement, "lone surrogate");
                        maPosition += 2;
                        const char32_t bas = Hex4();
                        if (bas < 0xDC00 || bas > 0xDFFF) Refuse(echappement, "lone surrogate");
                        // Each half carries ten bits above 0x10000: D83D and DE00 give 0x10000 +
                        // 0xF400 + 0x200 = 0x1F600.
                        v = 0x10000 + ((v - 0xD800) << 10) + (bas - 0xDC00);
                    }
                    s += EncodeUtf8(std::u32string(1, v));
                    break;
                }
                default: Refuse(echappement, "unknown escape");
            }
        }
    }

    std::string_view monTexte;
    const std::string& monFichier;
    std::size_t maPosition = 0;
};

}  // namespace

std::vector<std::string> LecteurJson::LisListeChaines(std::string_view texte, const std::string& fichier)
{
    return Analyse(texte, fichier).ListeChaines();
}

void LecteurJson::LisObjets(std::string_view texte, const std::string& fichier, const std::string& membre,
                            const std::function<void(const ObjetJson&)>& traite)
{
    Analyse(texte, fichier).Objets(membre, traite);
}

// Scans in file order, so the first of two members with the same name wins. The pointer leads into
// `objet`; inside a LisObjets callback it must not be kept, since the next object overwrites the
// strings.
const std::string* LecteurJson::Champ(const ObjetJson& objet, std::string_view nom)
{
    for (const auto& [cle, valeur] : objet)
        if (cle == nom) return &valeur;
    return nullptr;
}
