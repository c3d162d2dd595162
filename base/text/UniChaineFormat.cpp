// UniChaine: the string's own format engine, whose arguments are strings and
// numbers, and the platform formatting in the default C-string encoding.

#include "base/text/UniChaine.h"

#include <algorithm>

namespace {

// Widths above this are read as this: a format cannot ask for gigabytes.
constexpr int kLargeurMax = 100000;

bool EstChiffre(UniChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

UniChaine& UniChaine::FormatArguments(const UniChaine* format, ...)
{
    va_list args;
    va_start(args, format);
    vFormat(*format, args);
    va_end(args);
    return *this;
}

UniChaine& UniChaine::vFormat(const UniChaine& format, va_list argsSource)
{
    // The format may be this very string, which is emptied first: a copy
    // keeps it.
    const UniChaine modele(format);
    Vide();
    const std::u16string_view f = modele.Vue();
    const std::size_t n = f.size();

    va_list args;
    va_copy(args, argsSource);
    std::u16string sortie;
    sortie.reserve(n + 16);
    std::size_t i = 0;
    while (i < n) {
        if (f[i] != u'%') {
            sortie.push_back(f[i++]);
            continue;
        }
        ++i;
        if (i >= n || f[i] == 0) break;
        if (f[i] == u'%') {
            // "%%": one '%'; the second '%' is then read as an unknown
            // conversion, which writes nothing.
            sortie.push_back(u'%');
        }
        bool aGauche = false;
        bool zeros = false;
        if (f[i] == u'-') {
            aGauche = true;
            ++i;
        }
        while (i < n && f[i] == u'0') {
            zeros = true;
            ++i;
        }
        bool avecLargeur = false;
        int largeur = 0;
        while (i < n && EstChiffre(f[i])) {
            avecLargeur = true;
            largeur = std::min(kLargeurMax, largeur * 10 + (f[i] - u'0'));
            ++i;
        }
        if (i >= n) break;  // the format ends inside the directive
        const UniChar conversion = f[i++];
        switch (conversion) {
            case u's': {
                const UniChaine* texte = va_arg(args, const UniChaine*);
                if (texte) sortie.append(texte->Vue());
                break;
            }
            case u'd':
            case u'u': sortie.append(UniChaine(va_arg(args, int), 10, largeur, zeros, aGauche).Vue()); break;
            case u'x':
            case u'X': sortie.append(UniChaine(va_arg(args, int), 16, largeur, zeros, aGauche).Vue()); break;
            case u'f': {
                const double valeur = va_arg(args, double);
                sortie.append(UniChaine(valeur, avecLargeur || zeros ? largeur : 10).Vue());
                break;
            }
            case u'c': sortie.push_back(static_cast<UniChar>(va_arg(args, int) & 0xFFFF)); break;
            default:
                // Unknown conversion (the second '%' of "%%" among them):
                // nothing written, no argument consumed.
                break;
        }
    }
    va_end(args);
    if (!sortie.empty()) RendsModifiable(sortie.size())->Mets(sortie.data(), sortie.size());
    return *this;
}

UniChaine& UniChaine::sprintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vsprintf(kCodageParDefaut, format, args);
    va_end(args);
    return *this;
}

UniChaine& UniChaine::vsprintf(const char* format, va_list args)
{
    return vsprintf(kCodageParDefaut, format, args);
}
