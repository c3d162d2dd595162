/*
 * Parses JSON text into a ValeurPref by recursive descent and turns a ValeurPref back into text.
 * When reading, a cursor moves through the bytes: the first byte of a value picks the method that
 * parses it, and that method leaves the cursor just past what it consumed. When writing, the value
 * is walked in the same recursive way and one string grows by appending. On both sides failure
 * travels up as false with a reason stored in the object, and becomes an empty optional at the
 * top. Each helper object serves a single run.
 */
#include "platform/foundation/JSON.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace plat {

namespace {

// The length of the valid UTF-8 character at `p` (`reste` bytes left), 0
// when it is malformed: a stray continuation byte, a sequence cut short, an
// overlong form, a surrogate or a code point past U+10FFFF.
std::size_t LongueurUtf8(const unsigned char* p, std::size_t reste)
{
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    std::size_t n;
    char32_t v;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so the range begins at 0xC2. This is
    // why the final check has no case for n == 2.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        v = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        v = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        v = c & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads p[1] to p[n - 1] without looking at `reste` again.
    if (reste < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        v = v << 6 | (p[i] & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below 0x800 and so
    // overlong, ED A0 80 to the surrogate 0xD800, and F4 90 80 80 to 0x110000.
    if ((n == 3 && v < 0x800) || (n == 4 && v < 0x10000) || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    return n;
}

// Encodes `v` without checking it: the caller must pass a code point up to U+10FFFF that is not a
// surrogate, as Echappement does. U+00E9 becomes C3 A9, from 0xC0 | 3 and 0x80 | 0x29.
void AjouteUtf8(std::string& s, char32_t v)
{
    if (v < 0x80) {
        s.push_back(static_cast<char>(v));
    } else if (v < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (v >> 6)));
        s.push_back(static_cast<char>(0x80 | (v & 0x3F)));
    } else if (v < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (v >> 12)));
        s.push_back(static_cast<char>(0x80 | ((v >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (v & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (v >> 18)));
        s.push_back(static_cast<char>(0x80 | ((v >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((v >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (v & 0x3F)));
    }
}

bool EstChiffre(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// Reads one text, once. A parsing method expects the cursor on the first byte of its construct,
// and returns false after a Refuse when it fails. The text is only viewed, so the caller's buffer
// must outlive the object.
class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : monTexte(texte) {}

    // An empty reason in monErreur is the mark of success, so a call to Refuse must carry a text
    // that is not empty. The error is moved out at the end.
    std::optional<ValeurPref> Texte(ErreurJSON* erreur)
    {
        ValeurPref valeur;
        Blancs();
        if (Valeur(valeur, 0)) {
            Blancs();
            // Tested only when the value was read, so a failure inside the value keeps its own
            // position. "true x" is refused at offset 5.
            if (!Fin()) Refuse(maPosition, "bytes after the value");
        }
        if (!monErreur.raison.empty()) {
            if (erreur != nullptr) *erreur = std::move(monErreur);
            return std::nullopt;
        }
        return valeur;
    }

private:
    bool Fin() const { return maPosition >= monTexte.size(); }
    // Precondition: not at the end, since operator[] of a string_view checks nothing. The cast
    // keeps bytes from 0x80 up positive for the range tests.
    unsigned char Courant() const { return static_cast<unsigned char>(monTexte[maPosition]); }

    // Records the first failure; answers false so that callers return it.
    bool Refuse(std::size_t position, const char* raison)
    {
        if (monErreur.raison.empty()) {
            monErreur.position = position;
            monErreur.raison = raison;
        }
        return false;
    }

    void Blancs()
    {
        while (!Fin() && (Courant() == ' ' || Courant() == '\t' || Courant() == '\n' || Courant() == '\r'))
            ++maPosition;
    }

    bool Mot(std::string_view mot)
    {
        // substr clips at the end of the text, so "tru" compares unequal instead of being read
        // past its end. Letters after the word are left to the caller: in "truex" the x is refused
        // as trailing bytes.
        if (monTexte.substr(maPosition, mot.size()) != mot) return Refuse(maPosition, "a value expected");
        maPosition += mot.size();
        return true;
    }

    // `profondeur`: the arrays and objects this value is inside.
    bool Valeur(ValeurPref& valeur, int profondeur)
    {
        if (Fin()) return Refuse(maPosition, "a value expected, end of text found");
        // One byte settles the kind. What matches no case goes to Nombre, which answers "a value
        // expected" unless a number starts there; that includes a ']' after a trailing comma.
        switch (Courant()) {
            case '{': return Objet(valeur, profondeur + 1);
            case '[': return Tableau(valeur, profondeur + 1);
            case '"': {
                std::string s;
                if (!Chaine(s)) return false;
                valeur = ValeurPref::Chaine(std::move(s));
                return true;
            }
            case 't': valeur = ValeurPref::Booleen(true); return Mot("true");
            case 'f': valeur = ValeurPref::Booleen(false); return Mot("false");
            case 'n': valeur = ValeurPref(); return Mot("null");
            default: return Nombre(valeur);
        }
    }

    // The depth limit also bounds the recursion through Valeur, Tableau and Objet, and so the
    // stack that a long row of '[' can use. The outermost container has depth 1, the 64th level is
    // read and the 65th refused.
    bool Tableau(ValeurPref& valeur, int profondeur)
    {
        if (profondeur > JSON::kProfondeurMax) return Refuse(maPosition, "arrays and objects nested too deep");
        ++maPosition;
        ValeurPref::Tableau elements;
        Blancs();
        // The empty array is settled here because the loop demands a value each time round. For
        // the same reason "[1,]" fails on its ']'.
        if (!Fin() && Courant() == ']') {
            ++maPosition;
            valeur = ValeurPref::DeTableau();
            return true;
        }
        for (;;) {
            Blancs();
            // The element is parsed in place. The reference stays valid because nested calls fill
            // containers of their own and do not grow this one.
            elements.emplace_back();
            if (!Valeur(elements.back(), profondeur)) return false;
            Blancs();
            if (Fin()) return Refuse(maPosition, "',' or ']' expected, end of text found");
            const unsigned char c = Courant();
            ++maPosition;
            if (c == ']') break;
            if (c != ',') return Refuse(maPosition - 1, "',' or ']' expected");
        }
        valeur = ValeurPref::DeTableau(std::move(elements));
        return true;
    }

    bool Objet(ValeurPref& valeur, int profondeur)
    {
        if (profondeur > JSON::kProfondeurMax) return Refuse(maPosition, "arrays and objects nested too deep");
        ++maPosition;
        ValeurPref::Dictionnaire entrees;
        std::vector<std::string> ordre;
        Blancs();
        if (!Fin() && Courant() == '}') {
            ++maPosition;
            valeur = ValeurPref::DeDictionnaire();
            return true;
        }
        for (;;) {
            Blancs();
            if (Fin() || Courant() != '"') return Refuse(maPosition, "a member name expected");
            // Kept so that a duplicate is reported at the opening quote of its name and not after
            // the colon.
            const std::size_t debutCle = maPosition;
            std::string cle;
            if (!Chaine(cle)) return false;
            Blancs();
            if (Fin() || Courant() != ':') return Refuse(maPosition, "':' expected");
            ++maPosition;
            Blancs();
            auto [it, nouvelle] = entrees.try_emplace(cle);
            if (!nouvelle) return Refuse(debutCle, "member name given twice");
            ordre.push_back(std::move(cle));
            if (!Valeur(it->second, profondeur)) return false;
            Blancs();
            if (Fin()) return Refuse(maPosition, "',' or '}' expected, end of text found");
            const unsigned char c = Courant();
            ++maPosition;
            if (c == '}') break;
            if (c != ',') return Refuse(maPosition - 1, "',' or '}' expected");
        }
        valeur = ValeurPref::DeDictionnaire(std::move(entrees));
        // Must follow the assignment, which replaces the whole value and would drop an order set
        // earlier.
        valeur.FixeOrdreCles(std::move(ordre));
        return true;
    }

    // Four hexadecimal digits after "\u" into `v`.
    bool Hex4(char32_t& v)
    {
        // Builds the number four bits at a time: "00e9" gives 0, 0, 0xE, then 0xE9. A wrong digit
        // is reported at its own position.
        v = 0;
        for (int i = 0; i < 4; ++i) {
            if (Fin()) return Refuse(maPosition, "four hexadecimal digits expected after \\u");
            const unsigned char c = Courant();
            unsigned d;
            if (EstChiffre(c))
                d = c - '0';
            else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                d = (c | 0x20) - 'a' + 10;
            else
                return Refuse(maPosition, "four hexadecimal digits expected after \\u");
            v = v << 4 | d;
            ++maPosition;
        }
        return true;
    }

    bool Echappement(std::string& s)
    {
        const std::size_t debut = maPosition;
        ++maPosition;
        if (Fin()) return Refuse(debut, "string not closed");
        const unsigned char e = Courant();
        ++maPosition;
        switch (e) {
            case '"': s.push_back('"'); return true;
            case '\\': s.push_back('\\'); return true;
            case '/': s.push_back('/'); return true;
            case 'b': s.push_back('\b'); return true;
            case 'f': s.push_back('\f'); return true;
            case 'n': s.push_back('\n'); return true;
            case 'r': s.push_back('\r'); return true;
            case 't': s.push_back('\t'); return true;
            case 'u': break;
            default: return Refuse(debut, "unknown escape");
        }
        char32_t v;
        if (!Hex4(v)) return false;
        if (v >= 0xDC00 && v <= 0xDFFF) return Refuse(debut, "lone surrogate");
        if (v >= 0xD800 && v <= 0xDBFF) {
            if (monTexte.substr(maPosition, 2) != "\\u") return Refuse(debut, "lone surrogate");
            maPosition += 2;
            char32_t bas;
            if (!Hex4(bas)) return false;
            if (bas < 0xDC00 || bas > 0xDFFF) return Refuse(debut, "lone surrogate");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is
            // U+1F600. The largest pair gives U+10FFFF, so the precondition of AjouteUtf8 holds.
            v = 0x10000 + ((v - 0xD800) << 10) + (bas - 0xDC00);
        }
        AjouteUtf8(s, v);
        return true;
    }

    // Starts on the opening quote and appends the decoded text to `s`. Plain bytes are copied in
    // runs, while escapes go one by one through Echappement. A missing closing quote is reported
    // at the opening one.
    bool Chaine(std::string& s)
    {
        const std::size_t debut = maPosition;
        ++maPosition;  // the opening quote
        const auto* octets = reinterpret_cast<const unsigned char*>(monTexte.data());
        for (;;) {
            if (Fin()) return Refuse(debut, "string not closed");
            const unsigned char c = Courant();
            if (c == '"') {
                ++maPosition;
                return true;
            }
            if (c == '\\') {
                if (!Echappement(s)) return false;
                continue;
            }
            if (c < 0x20) return Refuse(maPosition, "control character in a string");
            // A run of plain characters, checked and copied at once.
            std::size_t fin = maPosition;
            // The byte at maPosition has passed the tests above, so the run takes at least one
            // character or is refused, and the outer loop cannot stall. LongueurUtf8 is told how
            // many bytes are left, so `fin` cannot pass the end.
            while (fin < monTexte.size()) {
                const unsigned char d = octets[fin];
                if (d == '"' || d == '\\' || d < 0x20) break;
                if (d < 0x80) {
                    ++fin;
                    continue;
                }
                const std::size_t n = LongueurUtf8(octets + fin, monTexte.size() - fin);
                if (n == 0) return Refuse(fin, "invalid UTF-8");
                fin += n;
            }
            s.append(monTexte.substr(maPosition, fin - maPosition));
            maPosition = fin;
        }
    }

    // The digits from the position; answers how many.
    std::size_t Chiffres()
    {
        const std::size_t debut = maPosition;
        while (!Fin() && EstChiffre(Courant())) ++maPosition;
        return maPosition - debut;
    }

    // Checks the grammar by hand and leaves only the conversion to from_chars, which by itself
    // would accept "inf" or "01". Digits that look like an integer but do not fit 64 bits, such as
    // 9223372036854775808, fall through and are read as a real.
    bool Nombre(ValeurPref& valeur)
    {
        const std::size_t debut = maPosition;
        if (Courant() == '-') ++maPosition;
        if (Fin() || !EstChiffre(Courant())) return Refuse(debut, "a value expected");
        const std::size_t debutEntier = maPosition;
        if (Courant() == '0') {
            ++maPosition;
            if (!Fin() && EstChiffre(Courant())) return Refuse(debut, "leading zero in a number");
        } else {
            Chiffres();
        }
        const std::size_t finEntier = maPosition;
        bool entier = true;
        if (!Fin() && Courant() == '.') {
            ++maPosition;
            if (Chiffres() == 0) return Refuse(maPosition, "digits expected after '.'");
            entier = false;
        }
        // Zero stands for no exponent: the digits of an exponent have at least a digit and an 'e'
        // before them, so they cannot start at 0.
        std::size_t debutExposant = 0;
        if (!Fin() && (Courant() | 0x20) == 'e') {
            ++maPosition;
            if (!Fin() && (Courant() == '+' || Courant() == '-')) ++maPosition;
            debutExposant = maPosition;
            if (Chiffres() == 0) return Refuse(maPosition, "digits expected in the exponent");
            entier = false;
        }
        const char* premier = monTexte.data() + debut;
        const char* dernier = monTexte.data() + maPosition;
        if (entier) {
            std::int64_t n = 0;
            const auto [fin, ec] = std::from_chars(premier, dernier, n);
            if (ec == std::errc() && fin == dernier) {
                valeur = ValeurPref::Entier(n);
                return true;
            }
        }
        double d = 0.0;
        const auto [fin, ec] = std::from_chars(premier, dernier, d);
        if (ec == std::errc() && fin == dernier) {
            valeur = ValeurPref::Reel(d);
            return true;
        }
        // from_chars reports overflow and underflow with the same code and leaves `d` alone, so
        // the two have to be told apart from the text itself.
        if (ec != std::errc::result_out_of_range) return Refuse(debut, "a value expected");
        // Out of the reals' range: too small reads as zero, too large is
        // refused. The decimal magnitude is the integer part's digits (or
        // minus the fraction's leading zeros) plus the exponent, saturated.
        std::int64_t grandeur = 0;
        const bool zeroEntier = monTexte[debutEntier] == '0';
        // "1e400" has one integer digit, so 1 + 400 = 401 and it is refused. "0.0001e-400" has
        // three zeros after the point, so -3 - 400 = -403 and it reads as zero.
        if (!zeroEntier) {
            grandeur = static_cast<std::int64_t>(finEntier - debutEntier);
        } else {
            for (std::size_t i = finEntier + 1; i < monTexte.size() && monTexte[i] == '0'; ++i) --grandeur;
        }
        if (debutExposant != 0) {
            std::int64_t exposant = 0;
            // Stopping once a billion is reached keeps the product inside 64 bits however many
            // digits the exponent has.
            for (std::size_t i = debutExposant; i < maPosition && exposant < 1'000'000'000; ++i)
                exposant = exposant * 10 + (monTexte[i] - '0');
            if (monTexte[debutExposant - 1] == '-') exposant = -exposant;
            grandeur += exposant;
        }
        if (grandeur > 0) return Refuse(debut, "number out of range");
        // Underflow keeps the sign: "-1e-400" gives negative zero.
        valeur = ValeurPref::Reel(monTexte[debut] == '-' ? -0.0 : 0.0);
        return true;
    }

    std::string_view monTexte;
    // Offset of the next byte to read. It must not pass the size of the text, because substr
    // throws beyond that.
    std::size_t maPosition = 0;
    ErreurJSON monErreur;
};

// Writes one value, once. After a refusal monTexte is left half written, so its content counts
// only if the outermost Valeur returned true, which Texte checks.
class Ecrivain {
public:
    explicit Ecrivain(bool lisible) : monLisible(lisible) {}

    std::optional<std::string> Texte(const ValeurPref& valeur, ErreurJSON* erreur)
    {
        if (!Valeur(valeur, 0)) {
            if (erreur != nullptr) *erreur = ErreurJSON{0, monRaison};
            return std::nullopt;
        }
        if (monLisible) monTexte.push_back('\n');
        // A member is not moved implicitly on return; without std::move the whole text would be
        // copied.
        return std::move(monTexte);
    }

private:
    bool Refuse(const char* raison)
    {
        monRaison = raison;
        return false;
    }

    // Starts a new line with two spaces per level. It does nothing in the compact form, so callers
    // need not test the mode.
    void Ligne(int profondeur)
    {
        if (!monLisible) return;
        monTexte.push_back('\n');
        monTexte.append(static_cast<std::size_t>(profondeur) * 2, ' ');
    }

    bool Valeur(const ValeurPref& valeur, int profondeur)
    {
        switch (valeur.DonneSorte()) {
            case ValeurPref::Sorte::kRien: monTexte += "null"; return true;
            case ValeurPref::Sorte::kBooleen: monTexte += valeur.DonneBooleen() ? "true" : "false"; return true;
            case ValeurPref::Sorte::kEntier: {
                // Room for the longest case, the 20 characters of -9223372036854775808. to_chars
                // writes no terminator, hence the append up to r.ptr.
                char tampon[24];
                const auto r = std::to_chars(tampon, tampon + sizeof tampon, valeur.DonneEntier());
                monTexte.append(tampon, r.ptr);
                return true;
            }
            case ValeurPref::Sorte::kReel: return Reel(valeur.DonneReel());
            case ValeurPref::Sorte::kChaine: return Chaine(valeur.DonneChaine());
            case ValeurPref::Sorte::kDonnees: return Refuse("data cannot be written");
            case ValeurPref::Sorte::kTableau: return Tableau(valeur.DonneTableau(), profondeur + 1);
            case ValeurPref::Sorte::kDictionnaire: return Objet(valeur, profondeur + 1);
        }
        return Refuse("unknown kind of value");
    }

    // The shortest form that reads back to the same real, with a fraction
    // or an exponent so that it reads back as a real.
    bool Reel(double d)
    {
        // to_chars would write "inf" or "nan", which the reader refuses.
        if (!std::isfinite(d)) return Refuse("a real that is not finite cannot be written");
        char tampon[40];
        const auto r = std::to_chars(tampon, tampon + sizeof tampon, d);
        const std::string_view ecrit(tampon, static_cast<std::size_t>(r.ptr - tampon));
        monTexte += ecrit;
        // 3.0 comes out of to_chars as "3", which would read back as an integer, so ".0" is added.
        // 1e+30 already carries its mark.
        if (ecrit.find_first_of(".e") == std::string_view::npos) monTexte += ".0";
        return true;
    }

    // Serves keys as well as values. Plain ASCII is copied in runs, multi-byte characters are
    // checked and copied one at a time, and the rest is escaped.
    bool Chaine(const std::string& s)
    {
        static const char kHex[] = "0123456789abcdef";
        const auto* octets = reinterpret_cast<const unsigned char*>(s.data());
        monTexte.push_back('"');
        std::size_t i = 0;
        while (i < s.size()) {
            // A run of characters written as they are, copied at once.
            std::size_t fin = i;
            while (fin < s.size() && octets[fin] >= 0x20 && octets[fin] < 0x80 && octets[fin] != '"' &&
                   octets[fin] != '\\')
                ++fin;
            if (fin > i) {
                monTexte.append(s, i, fin - i);
                i = fin;
                continue;
            }
            const unsigned char c = octets[i];
            if (c >= 0x80) {
                const std::size_t n = LongueurUtf8(octets + i, s.size() - i);
                if (n == 0) return Refuse("a string that is not valid UTF-8 cannot be written");
                monTexte.append(s, i, n);
                i += n;
                continue;
            }
            ++i;
            switch (c) {
                case '"': monTexte += "\\\""; continue;
                case '\\': monTexte += "\\\\"; continue;
                case '\b': monTexte += "\\b"; continue;
                case '\f': monTexte += "\\f"; continue;
                case '\n': monTexte += "\\n"; continue;
                case '\r': monTexte += "\\r"; continue;
                case '\t': monTexte += "\\t"; continue;
                default: break;
            }
            if (c < 0x20) {
                monTexte += "\\u00";
                monTexte.push_back(kHex[c >> 4]);
                monTexte.push_back(kHex[c & 0xF]);
            } else {
                monTexte.push_back(static_cast<char>(c));
            }
        }
        monTexte.push_back('"');
        return true;
    }

    // Elements go one level in and the bracket returns to the level outside, hence profondeur - 1.
    // In the readable form [1,[2]] puts the 1 at two spaces, the 2 at four and the last bracket at
    // none. An empty array stays "[]".
    bool Tableau(const ValeurPref::Tableau& elements, int profondeur)
    {
        if (profondeur > JSON::kProfondeurMax) return Refuse("arrays and dictionaries nested too deep");
        monTexte.push_back('[');
        bool premier = true;
        for (const ValeurPref& element : elements) {
            if (!premier) monTexte.push_back(',');
            premier = false;
            Ligne(profondeur);
            if (!Valeur(element, profondeur)) return false;
        }
        if (!elements.empty()) Ligne(profondeur - 1);
        monTexte.push_back(']');
        return true;
    }

    // The comma goes in front, so none trails after the last member. The value is given the
    // object's own depth, and Valeur adds one if it is a container.
    bool Membre(const std::string& cle, const ValeurPref& valeur, int profondeur, bool premier)
    {
        if (!premier) monTexte.push_back(',');
        Ligne(profondeur);
        if (!Chaine(cle)) return false;
        monTexte += monLisible ? ": " : ":";
        return Valeur(valeur, profondeur);
    }

    // The two forms differ in the sequence they walk: the dictionary itself when readable, the
    // kept order of the keys otherwise. If `premier` is still true after the loop there were no
    // members, and the braces stay together.
    bool Objet(const ValeurPref& valeur, int profondeur)
    {
        if (profondeur > JSON::kProfondeurMax) return Refuse("arrays and dictionaries nested too deep");
        monTexte.push_back('{');
        bool premier = true;
        if (monLisible) {
            for (const auto& [cle, membre] : valeur.DonneDictionnaire()) {
                if (!Membre(cle, membre, profondeur, premier)) return false;
                premier = false;
            }
        } else {
            for (const auto* entree : valeur.DonneEntreesOrdonnees()) {
                if (!Membre(entree->first, entree->second, profondeur, premier)) return false;
                premier = false;
            }
        }
        if (!premier) Ligne(profondeur - 1);
        monTexte.push_back('}');
        return true;
    }

    bool monLisible;
    std::string monTexte;
    const char* monRaison = "";
};

}  // namespace

std::optional<ValeurPref> JSON::Lis(std::string_view texte, ErreurJSON* erreur)
{
    return Lecteur(texte).Texte(erreur);
}

std::optional<std::string> JSON::Ecris(const ValeurPref& valeur, ErreurJSON* erreur)
{
    return Ecrivain(false).Texte(valeur, erreur);
}

std::optional<std::string> JSON::EcrisLisible(const ValeurPref& valeur, ErreurJSON* erreur)
{
    return Ecrivain(true).Texte(valeur, erreur);
}

}  // namespace plat
