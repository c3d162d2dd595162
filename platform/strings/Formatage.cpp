/*
 * Expands a printf-style format into UTF-16 by walking it once and parsing each directive into
 * flags, width, precision and length modifier. Numeric conversions are rebuilt as a narrow
 * directive and handed to snprintf, while text conversions are decoded or copied here and padded
 * by AjouteAvecLargeur. Arguments are taken from a single va_list strictly in format order, so
 * each conversion must read exactly the type its caller passed. A LocaleC object holds the thread
 * in the C locale for the whole expansion.
 */
#include "platform/strings/Formatage.h"

#include <locale.h>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "platform/strings/Chaine.h"

namespace plat {

namespace {

// Switches the calling thread to the C locale while it lives, so that
// numbers never take the process locale's decimal separator.
class LocaleC {
public:
    LocaleC()
    {
        // The locale object is created once, shared by the threads and never freed. If creation
        // fails, the thread keeps its locale and monAncienne stays null.
        static const locale_t sC = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (sC) monAncienne = uselocale(sC);
    }
    ~LocaleC()
    {
        // uselocale answered a non-null handle if the switch was made, so null here means there is
        // nothing to undo. Nested objects unwind correctly, each restoring what it found.
        if (monAncienne) uselocale(monAncienne);
    }
    // A copy would restore the same previous locale a second time, possibly after another switch.
    LocaleC(const LocaleC&) = delete;
    LocaleC& operator=(const LocaleC&) = delete;

private:
    locale_t monAncienne = static_cast<locale_t>(nullptr);
};

// Length modifier of a directive; it decides which type va_arg reads for integers, and whether a
// floating conversion reads a long double.
enum class Taille { Normal, hh, h, l, ll, L, z, t, j };

// The largest width a directive keeps.
constexpr int kLargeurMax = 999999;

bool EstChiffre(UniChar c)
{
    return c >= u'0' && c <= u'9';
}

void AjouteASCII(std::u16string& sortie, const char* texte, std::size_t n)
{
    // Going through unsigned char keeps a byte above 0x7F from being sign-extended into a unit
    // such as 0xFFE9.
    for (std::size_t i = 0; i < n; ++i) sortie.push_back(static_cast<unsigned char>(texte[i]));
}

// Writes one numeric conversion with snprintf, the width and precision being
// already resolved.
template <typename T>
void AjouteNombre(std::u16string& sortie, const std::string& directive, T valeur)
{
    char pile[128];
    // snprintf answers the full length needed, without the final NUL, even when the buffer is too
    // small. A directive of width 200 therefore yields n = 200, and the second pass writes into
    // 201 bytes.
    const int n = std::snprintf(pile, sizeof pile, directive.c_str(), valeur);
    // On a formatting error nothing is appended, but the argument has already been consumed by the
    // caller, so later directives stay aligned.
    if (n < 0) return;
    if (static_cast<std::size_t>(n) < sizeof pile) {
        AjouteASCII(sortie, pile, static_cast<std::size_t>(n));
        return;
    }
    std::string grand(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(grand.data(), grand.size(), directive.c_str(), valeur);
    AjouteASCII(sortie, grand.data(), static_cast<std::size_t>(n));
}

// Appends a text with the width and alignment of its directive.
void AjouteAvecLargeur(std::u16string& sortie, std::u16string_view texte, int largeur, bool aGauche)
{
    // The largeur > 0 test must precede the cast: an absent width is -1 and would become a huge
    // size. Width 5 with "ab" gives 3 spaces; a text longer than its width is never cut.
    const std::size_t manque =
        largeur > 0 && static_cast<std::size_t>(largeur) > texte.size() ? largeur - texte.size() : 0;
    if (!aGauche) sortie.append(manque, u' ');
    sortie.append(texte);
    if (aGauche) sortie.append(manque, u' ');
}

}  // namespace

void DecodeUTF8(std::string_view octets, std::u16string& sortie)
{
    const auto* s = reinterpret_cast<const uint8_t*>(octets.data());
    const int32_t n = static_cast<int32_t>(octets.size());
    int32_t i = 0;
    while (i < n) {
        UChar32 c;
        // U8_NEXT always advances i, even over an ill-formed sequence, for which c is negative;
        // the loop therefore ends on any input.
        U8_NEXT(s, i, n, c);
        if (c < 0) continue;
        if (c <= 0xFFFF) {
            sortie.push_back(static_cast<UniChar>(c));
        } else {
            sortie.push_back(U16_LEAD(c));
            sortie.push_back(U16_TRAIL(c));
        }
    }
}

// Parses in the order flags, width, precision, modifier, conversion; each stage leaves i on the
// first unit it does not recognise. Text outside directives is copied unit by unit, so surrogate
// pairs pass through intact.
std::u16string FormateV(std::u16string_view format, va_list argsSource, const DecodeurCString& decodeur)
{
    va_list args;
    // Reading from a copy leaves the caller's list where it was; on platforms where va_list is an
    // array, the parameter would otherwise share the caller's position.
    va_copy(args, argsSource);
    // Declared before any conversion and released on every exit, exceptions included. The caller's
    // decoder also runs under this locale.
    LocaleC localeC;
    std::u16string sortie;
    sortie.reserve(format.size() + 16);
    auto decode = [&](std::string_view octets, std::u16string& dest) {
        if (decodeur)
            decodeur(octets, dest);
        else
            DecodeUTF8(octets, dest);
    };

    const std::size_t n = format.size();
    std::size_t i = 0;
    while (i < n) {
        const UniChar c = format[i];
        if (c != u'%') {
            sortie.push_back(c);
            ++i;
            continue;
        }
        // Remembers the '%' so that an unfinished or unknown directive can be copied out exactly
        // as written.
        const std::size_t debut = i;
        ++i;
        // Flags.
        std::string drapeaux;
        bool aGauche = false;
        // A leading '0' is taken here as a flag, so "%08d" has the flag 0 and the width 8, not the
        // width 08.
        while (i < n && (format[i] == u'-' || format[i] == u'+' || format[i] == u' ' || format[i] == u'#' ||
                         format[i] == u'0' || format[i] == u'\'')) {
            // Kept apart from drapeaux because the text conversions pad by themselves and never
            // read the narrow directive.
            if (format[i] == u'-') aGauche = true;
            drapeaux.push_back(static_cast<char>(format[i]));
            ++i;
        }
        // Width. Widths beyond kLargeurMax are cut to it, whether written
        // or given as an argument (a negative argument, the most negative
        // included, means left alignment).
        int largeur = -1;
        // The width argument precedes those of the precision and the value, so it must be fetched
        // at this point. For "%*d" with -5 and 42, the flag '-' is added, the width becomes 5 and
        // the directive "%-5d" writes "42   ".
        if (i < n && format[i] == u'*') {
            largeur = va_arg(args, int);
            if (largeur < 0) {
                aGauche = true;
                drapeaux.push_back('-');
                // The comparison comes before the negation because negating the smallest int would
                // overflow.
                largeur = largeur < -kLargeurMax ? kLargeurMax : -largeur;
            }
            if (largeur > kLargeurMax) largeur = kLargeurMax;
            ++i;
        } else if (i < n && EstChiffre(format[i])) {
            largeur = 0;
            while (i < n && EstChiffre(format[i])) {
                // Digits are accumulated only while the width is below 100000, so the result has
                // at most six digits and cannot overflow; the remaining digits are still skipped.
                if (largeur < (kLargeurMax + 1) / 10) largeur = largeur * 10 + (format[i] - u'0');
                ++i;
            }
        }
        // Precision.
        int precision = -1;
        if (i < n && format[i] == u'.') {
            ++i;
            // A point with no digits means precision 0, which differs from no precision at all
            // (-1): "%.s" writes no text.
            precision = 0;
            if (i < n && format[i] == u'*') {
                precision = va_arg(args, int);
                // As in C, a negative precision argument counts as if none had been given.
                if (precision < 0) precision = -1;
                ++i;
            } else {
                while (i < n && EstChiffre(format[i])) {
                    if (precision < 100000) precision = precision * 10 + (format[i] - u'0');
                    ++i;
                }
            }
        }
        // Length modifier.
        Taille taille = Taille::Normal;
        std::string modificateur;
        if (i < n) {
            switch (format[i]) {
                case u'h':
                    if (i + 1 < n && format[i + 1] == u'h') {
                        taille = Taille::hh;
                        modificateur = "hh";
                        i += 2;
                    } else {
                        taille = Taille::h;
                        modificateur = "h";
                        ++i;
                    }
                    break;
                case u'l':
                    if (i + 1 < n && format[i + 1] == u'l') {
                        taille = Taille::ll;
                        modificateur = "ll";
                        i += 2;
                    } else {
                        taille = Taille::l;
                        modificateur = "l";
                        ++i;
                    }
                    break;
                case u'q':
                    // 'q' is rewritten as "ll", so snprintf never sees this less portable
                    // spelling.
                    taille = Taille::ll;
                    modificateur = "ll";
                    ++i;
                    break;
                case u'L':
                    taille = Taille::L;
                    modificateur = "L";
                    ++i;
                    break;
                case u'z':
                    taille = Taille::z;
                    modificateur = "z";
                    ++i;
                    break;
                case u't':
                    taille = Taille::t;
                    modificateur = "t";
                    ++i;
                    break;
                case u'j':
                    taille = Taille::j;
                    modificateur = "j";
                    ++i;
                    break;
                default: break;
            }
        }
        // Reached when the format stops before its conversion letter, as in "50%", which is
        // written unchanged. No value argument is read.
        if (i >= n) {
            // Unfinished directive at the end of the format: copied as is.
            sortie.append(format.substr(debut));
            break;
        }
        const UniChar conversion = format[i++];
        // Rebuilt from the resolved values, so it never contains '*' and snprintf needs only the
        // value. For "%+08.3f" the flags "+0", width 8 and precision 3 give back the same text.
        std::string directive = "%" + drapeaux;
        if (largeur >= 0) directive += std::to_string(largeur);
        if (precision >= 0) directive += "." + std::to_string(precision);

        switch (conversion) {
            case u'%': sortie.push_back(u'%'); break;
            case u'd':
            case u'i':
            case u'o':
            case u'u':
            case u'x':
            case u'X':
                directive += modificateur;
                directive.push_back(static_cast<char>(conversion));
                // The type read here must agree with the modifier placed in the directive,
                // otherwise snprintf and the argument list would disagree on its size.
                switch (taille) {
                    case Taille::l: AjouteNombre(sortie, directive, va_arg(args, long)); break;
                    case Taille::ll: AjouteNombre(sortie, directive, va_arg(args, long long)); break;
                    case Taille::z: AjouteNombre(sortie, directive, va_arg(args, std::size_t)); break;
                    case Taille::t: AjouteNombre(sortie, directive, va_arg(args, std::ptrdiff_t)); break;
                    case Taille::j: AjouteNombre(sortie, directive, va_arg(args, std::intmax_t)); break;
                    // Variadic calls promote char and short to int, so hh and h are read as int
                    // too; the modifier in the directive then narrows the value, and "%hhd" with
                    // 300 writes 44.
                    default: AjouteNombre(sortie, directive, va_arg(args, int)); break;
                }
                break;
            case u'e':
            case u'E':
            case u'f':
            case u'F':
            case u'g':
            case u'G':
            case u'a':
            case u'A':
                // Only L changes the type read. Other modifiers are left out of the directive,
                // since float is promoted to double: "%lf" becomes "%f".
                if (taille == Taille::L) {
                    directive += "L";
                    directive.push_back(static_cast<char>(conversion));
                    AjouteNombre(sortie, directive, va_arg(args, long double));
                } else {
                    directive.push_back(static_cast<char>(conversion));
                    AjouteNombre(sortie, directive, va_arg(args, double));
                }
                break;
            case u'p':
                directive.push_back('p');
                AjouteNombre(sortie, directive, va_arg(args, void*));
                break;
            case u'c': {
                const char octet = static_cast<char>(va_arg(args, int));
                std::u16string texte;
                // The byte is decoded alone. With the default UTF-8 decoding, a byte above 0x7F is
                // ill-formed by itself and adds nothing but the padding.
                decode(std::string_view(&octet, 1), texte);
                AjouteAvecLargeur(sortie, texte, largeur, aGauche);
                break;
            }
            case u'C': {
                const UniChar unite = static_cast<UniChar>(va_arg(args, int));
                AjouteAvecLargeur(sortie, std::u16string_view(&unite, 1), largeur, aGauche);
                break;
            }
            case u's': {
                // With a precision, strnlen stops at that many bytes, so the text need not be
                // NUL-terminated within them. A cut through a UTF-8 sequence leaves a partial
                // character, which the default decoding skips.
                const char* s = va_arg(args, const char*);
                std::u16string texte;
                if (!s)
                    texte = u"(null)";
                else
                    decode(std::string_view(
                               s, precision >= 0 ? strnlen(s, static_cast<std::size_t>(precision)) : std::strlen(s)),
                           texte);
                AjouteAvecLargeur(sortie, texte, largeur, aGauche);
                break;
            }
            case u'S': {
                const UniChar* s = va_arg(args, const UniChar*);
                std::u16string_view texte = u"(null)";
                if (s) {
                    // The bound is tested before s[l] is read, so a text of exactly `precision`
                    // units needs no terminator.
                    std::size_t l = 0;
                    while ((precision < 0 || l < static_cast<std::size_t>(precision)) && s[l]) ++l;
                    texte = std::u16string_view(s, l);
                } else if (precision >= 0 && static_cast<std::size_t>(precision) < texte.size()) {
                    texte = texte.substr(0, static_cast<std::size_t>(precision));
                }
                AjouteAvecLargeur(sortie, texte, largeur, aGauche);
                break;
            }
            case u'@': {
                const Chaine* objet = va_arg(args, const Chaine*);
                // The view is used only until the append below, while the caller's object is
                // alive. The precision cuts by units and can separate a surrogate pair.
                std::u16string_view texte = objet ? objet->Vue() : std::u16string_view(u"(null)");
                if (precision >= 0 && static_cast<std::size_t>(precision) < texte.size())
                    texte = texte.substr(0, static_cast<std::size_t>(precision));
                AjouteAvecLargeur(sortie, texte, largeur, aGauche);
                break;
            }
            // The pointer is still read from the list; otherwise the next directive would receive
            // it as its own argument.
            case u'n':
                // Storing through a pointer taken from the arguments is refused.
                (void)va_arg(args, void*);
                break;
            // Copies from the '%' through the conversion letter, so "%y" comes out as "%y".
            default: sortie.append(format.substr(debut, i - debut)); break;
        }
    }
    va_end(args);
    return sortie;
}

std::u16string Formate(const UniChar* format, ...)
{
    va_list args;
    va_start(args, format);
    // A null format expands to an empty text instead of being measured as a NUL-terminated one.
    std::u16string resultat = FormateV(format ? std::u16string_view(format) : std::u16string_view(), args);
    va_end(args);
    return resultat;
}

}  // namespace plat
