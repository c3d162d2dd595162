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
//   UniChaineNombres.cpp          texts of numbers
//   UniChaineComparaison.cpp      comparisons with options, searches
//   UniChaineEdition.cpp          editing, clean-ups, folding, derived texts,
//                                 splitting and joining, percent escapes
//   UniChaineFormat.cpp           the string's own format engine (Format)

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <iosfwd>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/text/Objet.h"
#include "platform/strings/Chaine.h"
#include "platform/strings/Codages.h"
#include "platform/strings/UniChar.h"

class UniChaine : public bdx::Objet {
public:
    // Encodings of C strings.
    enum eCodage : std::uint8_t {
        kCodageMacRoman = 0,       // Mac OS Roman
        kCodageISOLatin9 = 1,      // ISO 8859-15
        kCodageWindowsLatin1 = 2,  // Windows code page 1252
        kCodageUTF8 = 3,
        kCodageUTF16 = 4,      // host byte order, no BOM, ends with a 0 unit
        kCodageDOSLatin1 = 5,  // DOS code page 850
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
    // Decodes all the bytes of a standard string, embedded NULs included
    // (with kCodageUTF16 its bytes are read as units: size / 2 of them).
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
    explicit UniChaine(int valeur, int base = 10, int largeur = 0, bool remplisDeZeros = false, bool aGauche = false);
    // The same, with decimal values written as unsigned.
    explicit UniChaine(unsigned int valeur, int base = 10, int largeur = 0, bool remplisDeZeros = false,
                       bool aGauche = false);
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
    const char* PreteCString(eCodage codage = kCodageParDefaut, unsigned int taille = 0, char* tampon = nullptr) const;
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

    // ---- Comparisons with options (UniChaineComparaison.cpp)
    //
    // Options, a bit set:
    static constexpr int kOptionLigatures = 1;      // œ Œ æ Æ match oe OE ae AE
    static constexpr int kOptionAccents = 2;        // compare the unaccented forms
    static constexpr int kOptionCasse = 4;          // compare the lower-case forms
    static constexpr int kOptionBlancsEtPonct = 8;  // all blanks, dashes and
                                                    // apostrophes alike
    // Units without character data (unassigned units, the inside of the CJK
    // and surrogate ranges) are compared as they are by the accent and case
    // folds.

    // a equals b, or their images do after the accent fold, then the case
    // fold, then (option 8) NormaliseBlancsEtPonct. Option 1 plays no part.
    static bool UniCarEgalOption(UniChar a, UniChar b, int options);
    // The range of s1 at debut1 of longueur1 units against the range of s2 at
    // debut2 of longueur2 units. With option 1: ContientMalgrayLigature.
    // Otherwise the lengths must be equal and the units equal pairwise by
    // UniCarEgalOption. A position below 0 reads as the unit 0.
    static bool UniCarPtrEgalOption(const UniChar* s1, int debut1, int longueur1, const UniChar* s2, int debut2,
                                    int longueur2, int options);
    // The two ranges are equal, a ligature on either side matching its two
    // letters on the other (so ranges of different lengths may match).
    static bool ContientMalgrayLigature(const UniChar* s1, int debut1, int longueur1, const UniChar* s2, int debut2,
                                        int longueur2, int options);

    // With options 0, exact; otherwise UniCarPtrEgalOption of the two texts.
    bool Egal(const UniChaine& autre, int options) const;
    // The text from `debut` begins with the prefix (compared with the
    // options). False when `debut` is past the end.
    bool CommencePar(const UniChaine& prefixe, int options, int debut = 0) const;
    // The text ends with the suffix (compared with the options).
    bool TerminePar(const UniChaine& suffixe, int options) const;

    // ---- Searches (UniChaineComparaison.cpp)
    //
    // Each answers whether it found something and then only writes the
    // position found through `position`, which may be null. A start outside
    // the text finds nothing. An empty text is never found by the literal
    // searches.

    // Literal forward search of the text from `debut`.
    bool Contient(const UniChaine& texte, int* position = nullptr, int debut = 0) const;
    // Literal forward search of the unit from `debut`.
    bool Contient(UniChar unite, int* position = nullptr, int debut = 0) const;
    // Forward search from `debut` comparing with the options: the first
    // position where CommencePar(texte, options, position) holds. With option
    // 1 the text found may be longer or shorter than the argument (œ for oe);
    // the search never reads past the end.
    bool Contient(const UniChaine& texte, int* position, int debut, int options) const;
    // The first position from `debut` holding any unit of `ensemble`.
    bool ContientUnCarDe(const UniChaine& ensemble, int* position = nullptr, int debut = 0) const;
    // The last occurrence lying wholly before `fin` (excluded). A negative
    // `fin` counts from the end: length + fin + 1, so -1 is the whole text.
    bool TrouveDernier(const UniChaine& texte, int* position = nullptr, int fin = -1) const;
    bool TrouveDernier(UniChar unite, int* position = nullptr, int fin = -1) const;
    // The first occurrence from `debut` that stands as a whole word: at the
    // start of the text or after a word separator (or the word begins with
    // one), and at the end of the text or before a word separator (or the
    // word ends with one). Literal, or compared with the options.
    bool ContientMotEntier(const UniChaine& mot, int* position = nullptr, int debut = 0) const;
    bool ContientMotEntier(const UniChaine& mot, int* position, int debut, int options) const;

    // ---- Other queries (UniChaineComparaison.cpp)

    // Records in `positions`, from the last unit to the first, the index of
    // every word separator that is not a line end, at most `max` of them.
    // True as soon as `max` are recorded and one more is found; otherwise
    // whether at least one was found.
    bool ContientUnSeparateurDeMot(int* positions, unsigned int max) const;
    // The unit at the position is a word separator and not a line end (false
    // outside the text).
    bool AUnSeparateurDeMot(int position) const;
    // The unit at the position is a line end (UniCaractere::EstReturn).
    bool AUnRetourDeChariot(int position) const;
    // The unit at the position is a line end, '!', '.', '?', U+2029 or
    // U+2026.
    bool AUnSeparateurDePhrase(int position) const;
    // Number of leading (trailing) units shared with the other text.
    int LongueurPrefixeCommun(const UniChaine& autre) const;
    int LongueurSuffixeCommun(const UniChaine& autre) const;
    // The text holds a combining mark (general categories Mn, Mc, Me).
    bool ContientUnCaractereAccentuayNonBaseUniCode() const;
    // Maps two positions given in the canonical composition (NFC) of the text
    // to positions in the text itself: the first position whose composed
    // prefix reaches each given position. Without a combining mark the
    // outputs are the inputs.
    void IntervallePourIntervalleDansComposition(unsigned int debut, unsigned int fin, unsigned int& debutSortie,
                                                 unsigned int& finSortie) const;

    // ---- Editing (UniChaineEdition.cpp). Each returns this string; an
    // operation that finds nothing to change leaves the text untouched
    // (still shared). Positions and lengths outside the text are cut to it.

    UniChaine& AjouteFin(const UniChaine& texte);
    UniChaine& operator+=(const UniChaine& texte) { return AjouteFin(texte); }
    UniChaine& AjouteFin(UniChar unite);
    UniChaine& AjouteDebut(const UniChaine& texte);
    UniChaine& AjouteDebut(UniChar unite);
    UniChaine& EnleveIntervalle(unsigned int debut, unsigned int longueur);
    UniChaine& EnleveDebut(unsigned int n);
    UniChaine& EnleveFin(unsigned int n);
    // Replaces the range with the text.
    UniChaine& Remplace(int debut, int longueur, const UniChaine& texte);
    UniChaine& MetsCarAIndex(UniChar unite, unsigned int index);
    // Every unit a becomes b.
    UniChaine& Remplace(UniChar a, UniChar b);
    // Every occurrence of a (literal, non-overlapping, from left to right in
    // the text as it was) becomes b. An empty a replaces nothing.
    UniChaine& Remplace(const UniChaine& a, const UniChaine& b);
    // Every whole-word occurrence of the word becomes the replacement; the
    // search goes on after each replacement.
    UniChaine& RemplaceMotEntier(const UniChaine& mot, const UniChaine& remplacement);
    // Doubles every backslash.
    UniChaine& EncodeBackslash();
    // œ Œ æ Æ become oe OE ae AE (ß stays).
    UniChaine& Deligature();
    // Every apostrophe (UniCaractere::EstApostrophe) becomes `apostrophe`;
    // a text shorter than 2 units is left as it is.
    UniChaine& NormaliseApostrophe(UniChar apostrophe);
    // Removes blanks and line ends (plat::EstBlancOuFinDeLigne) at both ends.
    UniChaine& NettoieBlancs();
    // Every run of blanks and line ends becomes one space.
    UniChaine& ConsolideBlancs();
    // Removes every span from a '<' to the next '>'.
    UniChaine& NettoieHTML();
    // Deletes from the first line end to the end of the text.
    UniChaine& CoupeAuPremierRC();
    // Deletes from the start up to and including the last line end.
    UniChaine& CoupeAuDernierRC();
    // ASCII letters turn 13 places and ASCII digits 5 places.
    UniChaine& CrypterRot13();
    // The whole text upper-cased (lower-cased) in the user's locale.
    UniChaine& Majusculise();
    UniChaine& Minusculise();
    // The first unit made upper (lower) case unless it already is.
    UniChaine& MajusculisePremiereLettre();
    UniChaine& MinusculisePremiereLettre();

    // The same operations on a copy, this string unchanged.
    UniChaine AjouteFin(const UniChaine& texte) const;
    UniChaine AjouteFin(UniChar unite) const;
    UniChaine AjouteFin(const char* cstr, eCodage codage, int longueur = -1) const;
    UniChaine AjouteDebut(const UniChaine& texte) const;
    UniChaine AjouteDebut(UniChar unite) const;
    UniChaine AjouteDebut(const char* cstr, eCodage codage, int longueur = -1) const;
    UniChaine operator+(const UniChaine& texte) const;
    UniChaine Remplace(int debut, int longueur, const UniChaine& texte) const;
    UniChaine Remplace(UniChar a, UniChar b) const;
    UniChaine Remplace(const UniChaine& a, const UniChaine& b) const;
    UniChaine RemplaceMotEntier(const UniChaine& mot, const UniChaine& remplacement) const;
    UniChaine EncodeBackslash() const;
    UniChaine Majusculise() const;
    UniChaine Minusculise() const;
    UniChaine DonneChaineMajusculiseePremiereLettre() const;

    // ---- Derived texts (UniChaineEdition.cpp)

    // The range as a new string; a length of -1 means up to the end. Throws
    // ExceptionFmt for a length below -1. A range outside the text is cut
    // to it.
    UniChaine SousChaine(int debut, int longueur = -1) const;
    // Each unit replaced by its unaccented form.
    UniChaine DonneChaineSansAccents() const;
    // Each unit replaced by the lower case of its unaccented form.
    UniChaine DonneChaineMinusculiseSansAccents() const;
    // The sort key: the letters and digits of the lower-case unaccented text
    // with ligatures opened, a space, then the whole text as it is.
    UniChaine DonneChainePourTri() const;
    // The canonical composition (NFC) when the text holds a combining mark,
    // else a copy.
    UniChaine DonneCompositionCanonique() const;
    // The pieces between the separators, in order; empty pieces only when
    // `garderVides` (an empty text is one empty piece).
    std::vector<UniChaine> Jetonise(UniChar separateur, bool garderVides) const;
    std::list<UniChaine> JetoniseEnListe(UniChar separateur, bool garderVides) const;
    // The elements joined with this string between them.
    UniChaine Joindre(const std::vector<UniChaine>& elements) const;
    // URL percent escapes of the UTF-8 text: the characters of `aLaisser`
    // stay, those of `aEchapper` are escaped besides the illegal ones.
    UniChaine DonneChaineEchappayPourcent(const UniChaine& aLaisser, const UniChaine& aEchapper) const;
    // Percent escapes decoded (UTF-8) except those of the characters of
    // `aGarder`; an unchanged copy when an escape cannot be decoded.
    UniChaine DonneChaineDesechappeePourcent(const UniChaine& aGarder) const;

    // ---- Formatting

    // Platform formatting with the format decoded in the default C-string
    // encoding (kCodageParDefaut).
    UniChaine& sprintf(const char* format, ...);
    UniChaine& vsprintf(const char* format, va_list args);

    // The string's own format engine (UniChaineFormat.cpp): the text becomes
    // the expansion of the format. Directives: '%', then an optional '-'
    // (left alignment), any number of '0' (zero fill), a decimal width, then
    //   s  a pointer to a UniChaine (null writes nothing; flags ignored)
    //   d  u  an int in base 10, with the width and flags
    //   x  X  an int in lower-case hexadecimal, with the width and flags
    //   f  a double with `width` decimals when a width or '0' was given,
    //      else 10
    //   c  an int whose low 16 bits are one unit
    //   %  a '%'
    // Any other unit after the flags and width is dropped and consumes no
    // argument (so "%.2f" writes "2f"). The format may be this string.
    // Arguments: integers and enumerations are passed as int, floating
    // values as double, pointers to UniChaine (or derived) as
    // `const UniChaine*`; anything else does not compile.
    template <typename... Arguments>
    UniChaine& Format(const UniChaine& format, Arguments... arguments)
    {
        return FormatArguments(&format, ArgumentFormat(arguments)...);
    }
    UniChaine& vFormat(const UniChaine& format, va_list args);

    // ---- Typographic substitution tables (built once per process)

    // The canonical characters that replace the six sets of
    // UniCaractere::sCarsARemplacer, in their order.
    static constexpr int sNbCarsCanoniques = 6;
    static constexpr UniChar sCarsCanoniques[sNbCarsCanoniques] = {0x000D, 0x0020, 0x00A0, 0x002D, 0x2014, 0x2013};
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
    // The tables, set by InitialiseJeuxDeCaracteres: sSubstitutions is
    // published last, so a reader that sees it sees the other two.
    static inline std::atomic<const DictionnaireSubstitutions*> sSubstitutions{nullptr};
    static inline std::atomic<const std::u16string*> sEnsLatin1NonMac{nullptr};
    static inline std::atomic<const UniChaine*> sCanoLatin1NonMac{nullptr};

    // The variadic end of Format, with arguments already of the types that
    // vFormat reads.
    UniChaine& FormatArguments(const UniChaine* format, ...);
    template <typename T>
    static auto ArgumentFormat(T valeur)
    {
        if constexpr (std::is_null_pointer_v<T>) {
            return static_cast<const UniChaine*>(nullptr);
        } else if constexpr (std::is_pointer_v<T>) {
            static_assert(std::is_convertible_v<T, const UniChaine*>,
                          "Format: a pointer argument must point to a UniChaine");
            return static_cast<const UniChaine*>(valeur);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(valeur);
        } else {
            static_assert(std::is_integral_v<T> || std::is_enum_v<T>,
                          "Format takes integers, reals and pointers to UniChaine");
            return static_cast<int>(valeur);
        }
    }

    // The make-mutable step.
    plat::Chaine* RendsModifiable(std::size_t enPlus = 0);
    // Passes every unit through `change` (UniChar -> UniChar); the text stays
    // shared when no unit changes.
    template <typename Change>
    UniChaine& ChangeUnites(Change change);
    // Takes `resultat` as the text when it differs from the present one.
    UniChaine& MetsSiDifferent(const std::u16string& resultat);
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
