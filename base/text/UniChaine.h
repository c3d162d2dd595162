#pragma once
// The Unicode string of the whole system: UTF-16 text in a reference-counted
// platform string shared between copies until one of them changes, with
// conversions to and from C strings in six encodings and a cached C-string
// buffer so that 8-bit code can borrow a C view of any string.
//
// Positions and lengths are counted in UTF-16 units.
//
// A UniChaine has no lock: it is used by one thread at a time. Copying a
// string may write to the source (it marks the shared text as shared) unless
// the source is already shared; PreteCString writes to the cache of a const
// object.
//
// The implementation is spread over several files by theme:
//   UniChaine.cpp                 storage, sharing, construction, assignment,
//                                 basic comparisons
//   UniChaineConversion.cpp       encodings, C-string decoding and views,
//                                 typographic substitutions, analyser forms,
//                                 platform printf-style formatting

#include <cstdarg>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "base/text/Objet.h"
#include "base/text/UniChar.h"
#include "platform/strings/Chaine.h"
#include "platform/strings/Codages.h"

class UniChaine : public bdx::Objet
{
public:
    // Encodings of C strings.
    enum eCodage : std::uint8_t {
        kCodageMacRoman = 0,       // Mac OS Roman
        kCodageISOLatin9 = 1,      // ISO 8859-15
        kCodageWindowsLatin1 = 2,  // Windows code page 1252
        kCodageUTF8 = 3,
        kCodageUTF16 = 4,          // host byte order, no BOM, ends with a 0 unit
        kCodageDOSLatin1 = 5,      // DOS code page 850
    };
    // The system's default C-string encoding (UTF-8 on this platform).
    static constexpr eCodage kCodageParDefaut = kCodageUTF8;

    // ---- Construction (every constructor starts without a C-string cache)

    UniChaine();
    // Shares the source's text; both become shared, so whichever changes
    // first copies.
    UniChaine(const UniChaine& autre);
    // Takes the other's text and flags; the other becomes empty.
    UniChaine(UniChaine&& autre) noexcept;
    // Decodes a C string (null counts as empty). A negative length reads up
    // to the first NUL (with kCodageUTF16: the first 0 unit); otherwise
    // exactly `longueur` bytes (units for kCodageUTF16), NUL bytes included.
    UniChaine(const char* cstr, eCodage codage, int longueur = -1);
    // Decodes all the bytes of a standard string, embedded NULs included.
    UniChaine(const std::string& chaine, eCodage codage);
    // UTF-16 units; a negative length reads up to the first 0 unit.
    UniChaine(const UniChar* unites, int longueur);
    // Shares an immutable platform string (null gives the empty string).
    explicit UniChaine(const plat::Chaine* chaine);
    // Wraps a caller's mutable platform string: changes made through this
    // UniChaine change the caller's object (until the UniChaine is copied).
    explicit UniChaine(plat::Chaine* chaineMutable);
    // The format, decoded in `codage`, expanded by the platform formatter
    // (printf conversions, %@ for a `const plat::Chaine*`; see
    // platform/strings/Formatage.h). 8-bit arguments (%s, %c) are decoded in
    // `codage` too.
    UniChaine(eCodage codage, const char* format, ...);

    // ---- Texts of numbers (UniChaineNombres.cpp); the text is immutable

    // Octal for base 8, lower-case hexadecimal for 16 (the value's bits),
    // signed decimal for any other base. With a positive width the text is
    // padded to it, with zeros (remplisDeZeros) or spaces, on the right when
    // aGauche; otherwise both flags are ignored.
    explicit UniChaine(int valeur, int base = 10, int largeur = 0, bool remplisDeZeros = false,
                       bool aGauche = false);
    // The same, with decimal values written as unsigned.
    explicit UniChaine(unsigned int valeur, int base = 10, int largeur = 0,
                       bool remplisDeZeros = false, bool aGauche = false);
    // The value with exactly `decimales` decimals (C "%.*f": no exponent).
    UniChaine(double valeur, int decimales);

    ~UniChaine() override;

    // ---- Assignment

    // Frees the C-string cache, then Mets: copies the characters into this
    // string's own mutable text (never shares).
    UniChaine& operator=(const UniChaine& autre);
    UniChaine& Mets(const UniChaine& autre);
    UniChaine& Mets(const char* cstr, eCodage codage, int longueur = -1);
    UniChaine& Mets(const std::string& chaine, eCodage codage);
    // Empties the text (an empty string keeps whatever storage it has).
    UniChaine& Vide();

    // ---- Appending C strings (decoded as for the constructors)

    UniChaine& AjouteFin(const char* cstr, eCodage codage, int longueur = -1);
    UniChaine& AjouteDebut(const char* cstr, eCodage codage, int longueur = -1);

    // ---- Platform formatting

    // Replaces the text with the expansion of the format (see the formatted
    // constructor).
    UniChaine& sprintf(eCodage codage, const char* format, ...);
    UniChaine& vsprintf(eCodage codage, const char* format, va_list args);

    // ---- Conversions out

    // A NUL-terminated C view of the text in `codage` (kCodageUTF16: units
    // ending with one 0 unit). Without a caller buffer (`tampon` null or
    // `taille` 0) the view lives in this string's cache, valid until the next
    // PreteCString on it, any change to it or its destruction. With a caller
    // buffer at most `taille` bytes are written: the text is cut, at a whole
    // character, so that the terminator fits. For the four 8-bit encodings
    // the typographic characters are first replaced (ConvertisCarsTypo-
    // graphiques), combining sequences are composed, and a character the
    // encoding cannot hold becomes the byte 0x07.
    const char* PreteCString(eCodage codage = kCodageParDefaut, unsigned int taille = 0,
                             char* tampon = nullptr) const;
    // PreteCString with kCodageUTF16 and no caller buffer, as units.
    const UniChar* PreteUniCString() const;
    // The whole text read as a hexadecimal number (UniChaineNombres.cpp):
    // each digit 0-9, a-f or A-F shifts the result four bits left and adds
    // its value; every other unit is skipped. Overflow keeps the low 32 bits.
    std::uint32_t DonneEntierHex() const;

    // Replaces the typographic characters that 8-bit encodings lack by their
    // canonical forms (nothing for kCodageUTF8 and kCodageUTF16).
    UniChaine& ConvertisCarsTypographiques(eCodage codage);
    // Leaves the text unchanged, whatever the encoding.
    UniChaine& ConvertisRetoursDeCharriot(eCodage codage);

    // ---- Conversions for the analyser (Mac OS Roman text in which the thin
    // and narrow spaces are marked with the byte 0x05)

    // Writes 0x05 into `cstr` (the Mac OS Roman view of this text) at the
    // position of every U+2006, U+2008, U+2009, U+200A and U+202F. Positions
    // before the C string's terminator only are written.
    void ConvertisEspacesPourAnalyseur(char* cstr) const;
    // The Mac OS Roman view in the cache, with the spaces marked.
    const char* PreteCStringPourAnalyseur() const;
    // A new buffer (freed by the caller with delete[]) holding the marked
    // Mac OS Roman view; `longueur` receives its length up to the NUL.
    char* CreeCStringPourAnalyseur(int& longueur) const;
    // The way back: every U+0005 becomes U+2009 (thin space).
    UniChaine& ConvertisEspacesAnalyseur();

    // ---- Encodings

    // The eCodage of a platform encoding (ISO 8859-1 and Windows 1252 both
    // give kCodageWindowsLatin1; an encoding without counterpart gives
    // kCodageMacRoman).
    static eCodage CodageUniChaine(plat::Codage codage);
    // The platform encoding an eCodage stands for (an unknown value counts
    // as kCodageMacRoman).
    static plat::Codage CodagePlateforme(eCodage codage);

    // ---- Platform string accessors

    // The text as an immutable platform string (the constant empty string
    // when there is none). Not retained: valid while this string is not
    // changed.
    explicit operator const plat::Chaine*() const { return DonneChaine(); }
    const plat::Chaine* DonneChaine() const;
    // The make-mutable step: this string's own mutable platform string, which
    // the caller may change directly.
    explicit operator plat::Chaine*() { return DonneChaineMutable(); }
    plat::Chaine* DonneChaineMutable();
    // Read-only view of the units, valid while the string is not changed.
    std::u16string_view Vue() const;

    // ---- Exact and locale comparisons

    // -1, 0 or 1: comparison of the UTF-16 units.
    int Compare(const UniChaine& autre) const;
    bool Egal(const UniChaine& autre) const { return Compare(autre) == 0; }
    bool operator==(const UniChaine& autre) const { return Compare(autre) == 0; }
    bool operator!=(const UniChaine& autre) const { return Compare(autre) != 0; }
    // Localized, case-insensitive order of the user's current locale, for
    // sorting texts for display.
    bool operator<(const UniChaine& autre) const;
    bool CommencePar(const UniChaine& prefixe) const;
    bool TerminePar(const UniChaine& suffixe) const;
    bool EstVide() const { return Longueur() == 0; }
    int Longueur() const { return monImpl ? static_cast<int>(monImpl->Longueur()) : 0; }
    // The unit at `index`; throws bdx::exceptions::IndexHorsBorne when the
    // index is not below the length.
    UniChar operator[](unsigned int index) const;

    std::uint64_t hash() const override;

    // ---- Typographic substitution tables (built once per process)

    // The canonical characters that replace the six sets of
    // UniCaractere::sCarsARemplacer, in their order.
    static constexpr int sNbCarsCanoniques = 6;
    static constexpr UniChar sCarsCanoniques[sNbCarsCanoniques] = {0x000D, 0x0020, 0x00A0,
                                                                   0x002D, 0x2014, 0x2013};
    // Replaces the Latin-1 symbols that Mac OS Roman lacks (the lozenge).
    static constexpr UniChar sCarCanoniqueLatin1NonMac = 0x25CA;

    // Replacement character -> the characters it replaces.
    using DictionnaireSubstitutions = std::map<UniChar, std::u16string>;
    // Published last by InitialiseJeuxDeCaracteres; null until then.
    static const DictionnaireSubstitutions* DonneSubstitutions();
    // The Latin-1 symbols that Mac OS Roman lacks.
    static const std::u16string& DonneEnsLatin1NonMac();
    // A one-character text holding sCarCanoniqueLatin1NonMac.
    static const UniChaine& DonneCanoLatin1NonMac();
    // Builds the tables above on first call; later calls (from any thread)
    // return once they are complete.
    static void InitialiseJeuxDeCaracteres();

private:
    // The make-mutable step.
    plat::Chaine* RendsModifiable(std::size_t enPlus = 0);
    // The text, or the constant empty platform string.
    const plat::Chaine& Texte() const { return monImpl ? *monImpl : *plat::Chaine::ChaineVide(); }
    // Frees the C-string cache.
    void LibereCache();
    // Appends (or inserts at the front) a decoded C string.
    void DecodeCString(const char* cstr, eCodage codage, int longueur, bool audebut);
    // The expansion of a format by the platform formatter.
    static std::u16string Formate(eCodage codage, const char* format, va_list args);
    // Grows the C-string cache to at least `besoin` bytes.
    char* CacheDe(std::size_t besoin) const;

    plat::Chaine* monImpl = nullptr;
    mutable bool modifiable = false;
    mutable char* monCStr = nullptr;
    mutable std::int64_t maLongueurTamponCStr = 0;
};

// Writes the text in UTF-8.
std::ostream& operator<<(std::ostream& flux, const UniChaine& chaine);
