/*
 * Compares, orders and rewrites Mac Roman byte texts under several looser ideas of equality. Bytes
 * are classified through kTableCarsMacRoman, whose entry gives a class, the other case, a
 * diacritic and a folded form, and the tests combine these. Lengths usually pass through Longueur
 * first, so a null pointer is an empty text and a negative length runs to the NUL. The equality
 * and difference functions walk both texts with their own rules for hyphens, spaces and
 * apostrophes. The ordering functions all end in one template walk, Collation, which also skips
 * ignorable bytes and splits ligatures into two letters.
 */
#include "base/bytes/ComparaisonsPliees.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "base/bytes/CasseMots.h"
#include "base/bytes/Ligatures.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/text/UniChaine.h"

namespace {

// The cast must come before any table lookup: where char is signed, the byte 0x8E reads as -114
// and would index before the table.
inline unsigned char Octet(char c)
{
    return static_cast<unsigned char>(c);
}
inline const InfoCarMacRoman& Info(char c)
{
    return kTableCarsMacRoman[Octet(c)];
}
// The folded form ignores case and diacritics, whereas Abaisse below ignores case alone. Comparing
// the two results is how this code tells an accent difference from a mere capital.
inline unsigned char Plie(char c)
{
    return Info(c).plie;
}

inline bool EstMajuscule(char c)
{
    const unsigned char k = Info(c).classe;
    return k == kClasseMajConsonne || k == kClasseMajVoyelle;
}

// Lower case through the table: classes above 1 take their other case.
inline char Abaisse(char c)
{
    const InfoCarMacRoman& e = Info(c);
    return e.classe > kClasseMinVoyelle ? static_cast<char>(e.autreCasse) : c;
}

// Narrower than Abaisse: only the two upper-case classes change, and a byte of any other class
// stays as it is.
inline char AbaisseMajuscule(char c)
{
    return EstMajuscule(c) ? static_cast<char>(Info(c).autreCasse) : c;
}

// ' ` ´ ‘ ’
inline bool EstApostrophe(char c)
{
    switch (Octet(c)) {
        case 0x27:
        case 0x60:
        case 0xAB:
        case 0xD4:
        case 0xD5: return true;
        default: return false;
    }
}

// A null pointer wins over any length given with it. A length of zero or more is taken as it
// stands, so the caller must guarantee that many readable bytes.
inline int32_t Longueur(const char* texte, int32_t longueur)
{
    if (texte == nullptr) return 0;
    return longueur < 0 ? static_cast<int32_t>(std::strlen(texte)) : longueur;
}

// A named constant because DonneCleNormalisee turns the other apostrophe forms into this one.
constexpr unsigned char kApostropheTypographique = 0xD5;  // ’

// Bytes skipped by the collation when the caller gives no set: - ' . ´
constexpr std::array<bool, 256> kIgnorablesParDefaut = [] {
    std::array<bool, 256> t{};
    t[0x2D] = t[0x27] = t[0x2E] = t[0xAB] = true;
    return t;
}();

// The letters a ligature byte stands for: the first, then the second.
inline unsigned char LettreDeLigature(unsigned char c, bool seconde)
{
    switch (c) {
        case 0xCF: return seconde ? 'e' : 'o';  // œ
        case 0xCE: return seconde ? 'E' : 'O';  // Œ
        case 0xBE: return seconde ? 'e' : 'a';  // æ
        case 0xAE: return seconde ? 'E' : 'A';  // Æ
        default: return c;
    }
}

constexpr bool EstLigatureOctet(unsigned char c)
{
    return c == 0xCF || c == 0xCE || c == 0xBE || c == 0xAE;
}

inline bool EstGuillemet(char c)
{
    return Octet(c) == 0xC7 || Octet(c) == 0xC8;
}  // « »

// Length of the common prefix of a and b within their first n bytes, eight
// bytes at a time: most words of a sorted list share their first letters.
inline int32_t LongueurPrefixeCommun(const char* a, const char* b, int32_t n)
{
    int32_t k = 0;
    // On a little-endian machine the lowest bits hold the first byte in memory, so the trailing
    // zero bits of x ^ y count the equal leading bytes: a lowest set bit at 19 gives 19 / 8 = 2,
    // and the third byte is the first to differ. Elsewhere the byte loop does all the work.
    if constexpr (std::endian::native == std::endian::little) {
        for (; k + 8 <= n; k += 8) {
            std::uint64_t x, y;
            // memcpy allows the read at any alignment; dereferencing a cast pointer would not.
            std::memcpy(&x, a + k, 8);
            std::memcpy(&y, b + k, 8);
            if (x != y) return k + std::countr_zero(x ^ y) / 8;
        }
    }
    while (k < n && a[k] == b[k]) ++k;
    return k;
}

// Bytes that leave the plain path of the collation: the ligatures (bit 1)
// and the default ignorable bytes (bit 2).
constexpr unsigned char kLigature = 1;
constexpr unsigned char kIgnorable = 2;
// Both properties share one table so that a single OR over two bytes tells whether either of them
// needs the slow path.
constexpr std::array<unsigned char, 256> kParticuliers = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        if (EstLigatureOctet(static_cast<unsigned char>(c))) t[c] |= kLigature;
        if (kIgnorablesParDefaut[c]) t[c] |= kIgnorable;
    }
    return t;
}();

// The collation walk. `Defaut`: the ignorable bytes are the default ones,
// which lets a pair of plain bytes be compared at once.
template <bool Defaut, class EstIgnorable>
int Collation(const char* a, int32_t na, const char* b, int32_t nb, EstIgnorable estIgnorable, bool sautGuillemets)
{
    int32_t i = 0, j = 0;
    // True while a text stands on a ligature whose first letter has been
    // compared and whose second is still due.
    bool dansLigatureA = false, dansLigatureB = false;
    for (;;) {
        // Equal bytes stand for equal letters only when neither text is in
        // the middle of a ligature.
        if (!dansLigatureA && !dansLigatureB) {
            const int32_t k = LongueurPrefixeCommun(a + i, b + j, std::min(na - i, nb - j));
            i += k;
            j += k;
        }
        // Whole runs of guillemets go, even at the end of a text, which is why this comes before
        // the end tests. The ignorable bytes below are treated differently there.
        if (sautGuillemets) {
            while (i < na && EstGuillemet(a[i])) ++i;
            while (j < nb && EstGuillemet(b[j])) ++j;
        }
        // The text that ends first sorts first. A text still standing on a ligature has not ended:
        // "œ" against "o" gives 1, since its e is still due.
        if (i >= na) return j >= nb ? 0 : -1;
        if (j >= nb) return 1;
        unsigned char ca = Octet(a[i]);
        unsigned char cb = Octet(b[j]);
        if constexpr (Defaut) {
            // Two plain bytes (no ligature, nothing to skip): their folded
            // forms decide, or both texts move on.
            if (!dansLigatureA && !dansLigatureB && (kParticuliers[ca] | kParticuliers[cb]) == 0) {
                // The folded bytes are compared as signed values, so one of 0x80 or more is
                // negative and sorts before every ASCII byte. The slow path below must use the
                // same cast, or the order would depend on the path taken.
                const auto pa = static_cast<signed char>(kTableCarsMacRoman[ca].plie);
                const auto pb = static_cast<signed char>(kTableCarsMacRoman[cb].plie);
                if (pa != pb) return pa < pb ? -1 : 1;
                ++i;
                ++j;
                continue;
            }
        }
        while (na - i > 1 && estIgnorable(a[i])) ++i;
        while (nb - j > 1 && estIgnorable(b[j])) ++j;
        ca = Octet(a[i]);
        cb = Octet(b[j]);
        // The flag picks the letter, then flips: false gives the first letter and leaves the
        // second due, true gives the second and ends the ligature.
        if (EstLigatureOctet(ca)) {
            ca = LettreDeLigature(ca, dansLigatureA);
            dansLigatureA = !dansLigatureA;
        }
        if (EstLigatureOctet(cb)) {
            cb = LettreDeLigature(cb, dansLigatureB);
            dansLigatureB = !dansLigatureB;
        }
        const auto pa = static_cast<signed char>(kTableCarsMacRoman[ca].plie);
        const auto pb = static_cast<signed char>(kTableCarsMacRoman[cb].plie);
        if (pa != pb) return pa < pb ? -1 : 1;
        // A text moves on only when no second letter is due. For "œuf" against "oeuf", the first
        // round matches o with o and advances only the second text; the next matches e with e and
        // advances both, leaving "uf" on each side.
        if (!dansLigatureA) ++i;
        if (!dansLigatureB) ++j;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Equality and search

bool EgalPlies(const char* a, int32_t longueurA, const char* b, int32_t longueurB)
{
    const int32_t na = Longueur(a, longueurA);
    if (na != Longueur(b, longueurB)) return false;
    for (int32_t i = 0; i < na; ++i)
        if (Plie(a[i]) != Plie(b[i])) return false;
    return true;
}

bool EgalPliesC(const char* a, const char* b)
{
    return EgalPlies(a, -1, b, -1);
}

// Compares at most n bytes, like strncmp. "maison" and "maisonnette" are equal for n = 6, but for
// n = 7 their bounded lengths are 6 and 7 and the answer is false. With n <= 0 the pointers are
// not looked at, and a null text equals only another null one.
bool EgalPliesN(const char* a, const char* b, int32_t n)
{
    if (n <= 0) return true;
    if (a == nullptr || b == nullptr) return a == b;
    // Never read past the end of a text shorter than n bytes.
    const auto na = static_cast<int32_t>(strnlen(a, static_cast<size_t>(n)));
    const auto nb = static_cast<int32_t>(strnlen(b, static_cast<size_t>(n)));
    if (na != nb) return false;
    for (int32_t i = na - 1; i >= 0; --i)
        if (Plie(a[i]) != Plie(b[i])) return false;
    return true;
}

// Accents may differ but capitals must stand at the same places: the second test rejects a pair
// when just one byte is a capital.
bool EgalPliesMemeCasse(const char* a, const char* b)
{
    const int32_t na = Longueur(a, -1);
    if (na != Longueur(b, -1)) return false;
    for (int32_t i = 0; i < na; ++i)
        if (Plie(a[i]) != Plie(b[i]) || EstMajuscule(a[i]) != EstMajuscule(b[i])) return false;
    return true;
}

bool EgalMinuscules(const char* a, int32_t longueurA, const char* b, int32_t longueurB)
{
    return EgalSansCasse(a, longueurA, b, longueurB);
}

// Apart from the apostrophe forms, which are interchangeable, bytes must be identical, case
// included. Both texts come before both lengths in the parameters, unlike EgalPlies.
bool EgalAuxApostrophesPres(const char* a, const char* b, int32_t longueurA, int32_t longueurB)
{
    const int32_t na = Longueur(a, longueurA);
    if (na != Longueur(b, longueurB)) return false;
    for (int32_t i = 0; i < na; ++i)
        if (a[i] != b[i] && !(EstApostrophe(a[i]) && EstApostrophe(b[i]))) return false;
    return true;
}

// The substitution works one way: with x = '_' and y = '-', "a_b" equals "a-b", but swapping the
// two texts gives false.
bool EgalAvecSubstitution(const char* a, const char* b, char x, char y, int32_t longueurA, int32_t longueurB)
{
    const int32_t na = Longueur(a, longueurA);
    if (na != Longueur(b, longueurB)) return false;
    for (int32_t i = 0; i < na; ++i)
        if (a[i] != b[i] && !(a[i] == x && b[i] == y)) return false;
    return true;
}

// Not symmetric: "arcenciel" as a matches "arc-en-ciel" as b, while the reverse fails at the first
// hyphen. A hyphen and a space facing each other match either way, and case is ignored.
bool EgalAuxTiretsPres(const char* a, int32_t longueurA, const char* b, int32_t longueurB)
{
    const int32_t na = Longueur(a, longueurA);
    const int32_t nb = Longueur(b, longueurB);
    int32_t i = 0, j = 0;
    while (i < na && j < nb) {
        const char x = Abaisse(a[i]);
        const char y = Abaisse(b[j]);
        if (x == y || (x == ' ' && y == '-') || (x == '-' && y == ' ')) {
            ++i;
            ++j;
        } else if (y == '-') {
            ++j;  // a hyphen of b with nothing against it
        } else {
            return false;
        }
    }
    while (j < nb && b[j] == '-') ++j;
    return i == na && j == nb;
}

// Returns a pointer into the text itself, or null when nothing is found. An empty or null pattern
// matches at the start, but a null text gives null whatever the pattern.
const char* ChercheSousChaine(const char* texte, int32_t longueur, const char* motif, int32_t longueurMotif,
                              bool sansCasse)
{
    if (texte == nullptr) return nullptr;
    const int32_t nt = Longueur(texte, longueur);
    const int32_t nm = Longueur(motif, longueurMotif);
    if (nm == 0) return texte;
    // The bound keeps every read inside the text: with 5 bytes and a pattern of 3, s goes from 0
    // to 2. It also rejects a pattern longer than the text.
    for (int32_t s = 0; s + nm <= nt; ++s) {
        int32_t k = 0;
        while (k < nm && (texte[s + k] == motif[k] || (sansCasse && Abaisse(texte[s + k]) == Abaisse(motif[k])))) ++k;
        if (k == nm) return texte + s;
    }
    return nullptr;
}

const char* ChercheSousChaineC(const char* texte, const char* motif, bool sansCasse)
{
    return ChercheSousChaine(texte, -1, motif, -1, sansCasse);
}

bool ContientAccent(const char* texte)
{
    if (texte == nullptr) return false;
    // The lower-case form is compared because folding also removes case; with the raw byte, a
    // plain capital would pass for an accent.
    for (const char* p = texte; *p; ++p)
        if (Plie(*p) != Octet(Abaisse(*p))) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Transformations

void PlieEnPlace(char* texte, int32_t longueur)
{
    const int32_t n = Longueur(texte, longueur);
    for (int32_t i = 0; i < n; ++i) {
        // These three bytes become 'o' whatever form the table gives them; all others follow the
        // table.
        switch (Octet(texte[i])) {
            case 0xAF:  // Ø
            case 0xBC:  // º
            case 0xBF:  // ø
                texte[i] = 'o';
                break;
            default: texte[i] = static_cast<char>(Plie(texte[i])); break;
        }
    }
}

// `trouve`, when given, receives the last apostrophe as it was before replacement, or 0 when there
// is none.
void NormaliseApostrophes(char* texte, int32_t longueur, char* trouve, char remplacement)
{
    const int32_t n = Longueur(texte, longueur);
    char dernier = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (!EstApostrophe(texte[i])) continue;
        dernier = texte[i];
        // A text made of a single apostrophe keeps its form, though it is still reported through
        // `trouve`.
        if (n != 1) texte[i] = remplacement;
    }
    if (trouve) *trouve = dernier;
}

// Unlike the comparisons, a negative length here means an empty text and not one that runs to its
// NUL. The key keeps its accents, and the returned length leaves out the NUL, for which the
// destination needs room.
int32_t DonneCleNormalisee(const char* texte, int32_t longueur, char* destination)
{
    const int32_t n = (texte == nullptr || longueur < 0) ? 0 : longueur;
    int32_t m = 0;
    ComposeLigatures(texte, n, destination, m);
    // The length m must be passed explicitly, since the NUL is written only at the end.
    NormaliseApostrophes(destination, m, nullptr, static_cast<char>(kApostropheTypographique));
    for (int32_t i = 0; i < m; ++i) destination[i] = AbaisseMajuscule(destination[i]);
    destination[m] = '\0';
    return m;
}

// ---------------------------------------------------------------------------
// Differences

int32_t DecritDifferences(const char* a, int32_t longueurA, const char* b, int32_t longueurB, int32_t* nbTirets,
                          int32_t* nbTremas, int32_t* nbCedilles)
{
    const int32_t na = Longueur(a, longueurA);
    const int32_t nb = Longueur(b, longueurB);
    int32_t tirets = 0, tremas = 0, cedilles = 0;
    // Every exit goes through this lambda, so the counters are written even on an early
    // kDiffAutre; they then cover only the part walked so far.
    auto rends = [&](int32_t resultat) {
        if (nbTirets) *nbTirets = tirets;
        if (nbTremas) *nbTremas = tremas;
        if (nbCedilles) *nbCedilles = cedilles;
        return resultat;
    };
    int32_t bits = 0;
    int32_t i = 0, j = 0;
    while (i < na && j < nb) {
        const char c = a[i];
        const char p = b[j];
        // Identical bytes and two apostrophes of any form raise no bit, but still reach the
        // counting below.
        if (c != p && !(EstApostrophe(c) && EstApostrophe(p))) {
            if (Plie(c) != Plie(p)) {
                // A hyphen on one side only: the other text waits on its byte,
                // unless it holds a space there.
                if (c == '-') {
                    // The counters describe a alone, so a hyphen found only in b sets its bit
                    // without being counted. "porte-clé" against "porte clé" or "porteclé" gives
                    // kDiffTiretEnA and one hyphen in both cases.
                    ++tirets;
                    bits |= kDiffTiretEnA;
                    ++i;
                    if (p == ' ') ++j;
                } else if (p == '-') {
                    bits |= kDiffTiretEnB;
                    ++j;
                    if (c == ' ') ++i;
                } else {
                    return rends(kDiffAutre);
                }
                continue;
            }
            // Same folded form: a difference of case or of diacritic.
            const bool majC = EstMajuscule(c);
            const bool majP = EstMajuscule(p);
            if (majP && !majC) bits |= kDiffMajusculeEnB;
            if (majC && !majP) bits |= kDiffMajusculeEnA;
            // Case has been dealt with above, so what remains is the diacritic. One bit is chosen
            // per pair, with a tested before b at each step. When b has a capital, a's mark gets a
            // separate bit: "été" against "Eté" gives kDiffMajusculeEnB and
            // kDiffAccentEnAMajuscule.
            if (Abaisse(c) != Abaisse(p)) {
                const unsigned char dc = Info(c).diacritique;
                const unsigned char dp = Info(p).diacritique;
                if (dc == kDiacritiqueAigu)
                    bits |= majP ? kDiffAccentEnAMajuscule : kDiffAccentEnA;
                else if (dp == kDiacritiqueAigu)
                    bits |= kDiffAccentEnB;
                else if (dc == kDiacritiqueTrema)
                    bits |= majP ? kDiffTremaEnAMajuscule : kDiffTremaEnA;
                else if (dp == kDiacritiqueTrema)
                    bits |= kDiffTremaEnB;
                else if (dc == kDiacritiqueCedille)
                    bits |= majP ? kDiffCedilleEnAMajuscule : kDiffCedilleEnA;
                else if (dp == kDiacritiqueCedille)
                    bits |= kDiffCedilleEnB;
                else
                    return rends(kDiffAutre);  // a tilde: no bit names it
            }
        }
        if (c == '-') {
            ++tirets;
        } else {
            const unsigned char d = Info(c).diacritique;
            if (d == kDiacritiqueTrema) ++tremas;
            if (d == kDiacritiqueCedille) ++cedilles;
        }
        ++i;
        ++j;
    }
    // Any remainder replaces the bits gathered so far, even a lone hyphen: "tire-" against "tire"
    // gives kDiffAutre.
    if (i < na || j < nb) return rends(kDiffAutre);
    return rends(bits);
}

// Collects one bit for each kind of difference and goes on to the end, so several can be set
// together. Case is ignored, and 0 means that no difference was found.
int32_t CompareTiretsEtBlancs(const char* a, int32_t longueurA, const char* b, int32_t longueurB)
{
    const int32_t na = Longueur(a, longueurA);
    const int32_t nb = Longueur(b, longueurB);
    int32_t bits = 0;
    int32_t i = 0, j = 0;
    while (i < na && j < nb) {
        const char x = Abaisse(a[i]);
        const char y = Abaisse(b[j]);
        const bool tiretX = EstTiretMacRoman(x);
        const bool tiretY = EstTiretMacRoman(y);
        if (x == y || (tiretX && tiretY)) {
            ++i;
            // A dash in b facing a space in a sets 0x02 and uses up both, as in "a b" against
            // "a-b". Facing anything else, it alone is passed over with 0x20, as in "ab" against
            // "a-b".
            ++j;
        } else if (tiretY) {
            if (x == ' ') {
                ++i;
                ++j;
                bits |= 0x02;
            } else {
                ++j;
                bits |= 0x20;
            }
        } else if (y == ' ') {
            ++j;
            if (tiretX) {
                ++i;
                bits |= 0x01;
            } else {
                bits |= 0x08;
            }
        } else if (tiretX) {
            ++i;
            bits |= 0x10;
        } else if (x == ' ') {
            ++i;
            bits |= 0x04;
        } else if (EstApostrophe(y)) {
            ++j;
            bits |= 0x40;
        } else {
            // An unrelated pair moves both texts on, so later differences are still recorded
            // beside 0x80.
            ++i;
            ++j;
            bits |= 0x80;
        }
    }
    if (i != na || j != nb) bits |= 0x80;
    return bits;
}

void DonneDifferencesCasseAccent(const char* a, int32_t longueurA, const char* b, int32_t longueurB, bool& casse,
                                 bool& accent)
{
    casse = false;
    accent = false;
    // Only the bytes that both texts have are compared, so a difference in length sets neither
    // flag.
    const int32_t n = std::min(Longueur(a, longueurA), Longueur(b, longueurB));
    for (int32_t k = n - 1; k >= 0; --k) {
        if (a[k] == b[k] || Plie(a[k]) != Plie(b[k])) continue;
        accent = true;
        if (Abaisse(a[k]) == Abaisse(b[k])) {
            casse = true;
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Collation

int CompareCollation(const char* a, int32_t longueurA, const char* b, int32_t longueurB, const char* ignorables,
                     bool sautGuillemets)
{
    const int32_t na = Longueur(a, longueurA);
    const int32_t nb = Longueur(b, longueurB);
    // The default set gets its own instantiation, since the fast path relies on kParticuliers,
    // which knows only the default ignorable bytes.
    if (ignorables == nullptr)
        return Collation<true>(
            a, na, b, nb, [](char c) { return kIgnorablesParDefaut[Octet(c)]; }, sautGuillemets);
    // strchr also finds the terminator of the set, so without the first test a NUL byte inside a
    // text would count as ignorable.
    return Collation<false>(
        a, na, b, nb, [ignorables](char c) { return c != '\0' && std::strchr(ignorables, c) != nullptr; },
        sautGuillemets);
}

// The sizes are passed on, so a NUL inside either string is compared like any other byte.
int CompareCollationStd(const std::string& a, const std::string& b, const char* ignorables, bool sautGuillemets)
{
    return CompareCollation(a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()),
                            ignorables, sautGuillemets);
}

int CompareCollationUni(const UniChaine& a, const UniChaine& b, const char* ignorables, bool sautGuillemets)
{
    // One string's cache holds one view at a time.
    if (&a == &b) return 0;
    const char* ca = a.PreteCString(UniChaine::kCodageMacRoman);
    const char* cb = b.PreteCString(UniChaine::kCodageMacRoman);
    // The lengths of the Mac Roman views: a combining sequence or a
    // supplementary character takes fewer bytes than UTF-16 units, so the
    // strings' own lengths could run past the views' ends.
    return CompareCollation(ca, static_cast<int32_t>(std::strlen(ca)), cb, static_cast<int32_t>(std::strlen(cb)),
                            ignorables, sautGuillemets);
}

// Also true for texts that collate as equal, so it cannot serve as the comparator of std::sort,
// which needs a strict order.
bool EstInferieurOuEgal(const char* a, int32_t longueurA, const char* b, int32_t longueurB, const char* ignorables,
                        bool sautGuillemets)
{
    return CompareCollation(a, longueurA, b, longueurB, ignorables, sautGuillemets) <= 0;
}
