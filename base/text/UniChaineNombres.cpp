// UniChaine: texts written from numbers, and hexadecimal text read as a
// number.

#include <cstdint>
#include <string>

#include "base/text/UniChaine.h"
#include "platform/strings/Chaine.h"
#include "platform/strings/Formatage.h"

namespace {

// The printf directive of an integer: '%', then '-' when left-aligned, '0'
// when zero-filled, the width, and the conversion letter. With no positive
// width the flags are ignored.
std::u16string DirectiveEntier(int largeur, bool remplisDeZeros, bool aGauche, UniChar conversion)
{
    std::u16string directive = u"%";
    if (largeur > 0) {
        if (aGauche) {
            directive += u'-';
        }
        if (remplisDeZeros) {
            directive += u'0';
        }
        for (char c : std::to_string(largeur)) {
            directive += static_cast<UniChar>(c);
        }
    }
    directive += conversion;
    return directive;
}

// The conversion letter of a base: octal for 8, lower-case hexadecimal for
// 16, decimal (signed or not) for every other base.
UniChar Conversion(int base, UniChar decimale)
{
    switch (base) {
        case 8: return u'o';
        case 16: return u'x';
        default: return decimale;
    }
}

// A new immutable platform string holding the text; the caller takes the
// reference.
plat::Chaine* ChaineDe(const std::u16string& texte)
{
    return plat::Chaine::Cree(texte.data(), texte.size());
}

}  // namespace

UniChaine::UniChaine(int valeur, int base, int largeur, bool remplisDeZeros, bool aGauche)
{
    const UniChar conversion = Conversion(base, u'd');
    const std::u16string directive = DirectiveEntier(largeur, remplisDeZeros, aGauche, conversion);
    // Octal and hexadecimal conversions take the value's bits as unsigned.
    const std::u16string texte = conversion == u'd'
                                     ? plat::Formate(directive.c_str(), valeur)
                                     : plat::Formate(directive.c_str(), static_cast<unsigned int>(valeur));
    monImpl = ChaineDe(texte);
}

UniChaine::UniChaine(unsigned int valeur, int base, int largeur, bool remplisDeZeros, bool aGauche)
{
    const std::u16string directive = DirectiveEntier(largeur, remplisDeZeros, aGauche, Conversion(base, u'u'));
    monImpl = ChaineDe(plat::Formate(directive.c_str(), valeur));
}

UniChaine::UniChaine(double valeur, int decimales)
{
    monImpl = ChaineDe(plat::Formate(u"%.*f", decimales, valeur));
}

std::uint32_t UniChaine::DonneEntierHex() const
{
    std::uint32_t valeur = 0;
    for (const UniChar c : Vue()) {
        std::uint32_t chiffre;
        if (c >= u'0' && c <= u'9') {
            chiffre = c - u'0';
        } else if (c >= u'a' && c <= u'f') {
            chiffre = c - u'a' + 10;
        } else if (c >= u'A' && c <= u'F') {
            chiffre = c - u'A' + 10;
        } else {
            continue;  // any other unit is skipped
        }
        valeur = (valeur << 4) | chiffre;
    }
    return valeur;
}
