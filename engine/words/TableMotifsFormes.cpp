/*
 * Recognises number-like and typographic forms at the start of a text (dates, times, angles,
 * telephone numbers, ordinals, list markers) by running small programs held in a table, whose
 * operators consume text or test the place. LisMotifDepuisDebut runs one program over the folded
 * text, with the written text beside it at the same offsets, then reads an ordinal suffix, checks
 * the end of the match and writes a normalised form. The operators share cursor, values and
 * separators through one Etat. Two bit tables, computed at compile time from the same programs,
 * tell which patterns can start on which byte.
 */
#include "engine/words/TableMotifsFormes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/bytes/CasseMots.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/Reconnaisseurs.h"
#include "base/bytes/SuitesPonctuation.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "settings/_Reglages.h"

// clang-format off
// Byte values written ⟨n⟩ in the programs are hexadecimal escapes: \x13 is 19,
// \x1F 31, \x0C 12, \x18 24 and \x01 1 (the bound of the B operator).
constexpr typMotifForme TableMotifsFormes[kNbMotifsFormes] = {
    {"f+ B\x13=CC=CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+ B\x13_CC=CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"(33) (1) CC=CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"(1) CC=CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+33_1_CC=CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+33 {0} C=CC=CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"08CC=CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"0_8CC=CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"0CC=CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"0CC_CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"0CC / CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+41 CC=CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"(0CC) CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+41 {0} CC=CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"0C=CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"0C_CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"0C / CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"(0C) CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"0CC=CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"0CC_CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"0CC / CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"(0CC) CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+32 C=CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+32 CC=CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+32 {0} C=CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+32 {0} C_CCC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+32 {0} CC=CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+32 {0} CC_CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"CC=CC=CC=CC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"B\x1F;B\x0C;a;B\x18:B®;"_mr, 23, 91, 1, 0, 0, 0, 1, 128, {}, 11},
    {"a;B\x0C;B\x1F;B\x18:B®;"_mr, 23, 91, 1, 0, 0, 0, 1, 128, {}, 11},
    {"B\x1F B\x0C a B\x18:B®;"_mr, 23, 91, 1, 0, 0, 0, 1, 128, {}, 0},
    {"a B\x0C B\x1F B\x18:B®;"_mr, 23, 91, 1, 0, 0, 0, 1, 128, {}, 0},
    {"a:B\x0C:B\x1F", 23, 91, 1, 0, 0, 0, 1, 128, {}, 11},
    {"B\x1F:B\x0C:a", 23, 91, 1, 0, 0, 0, 1, 128, {}, 11},
    {"B\x1F;B\x1F;a", 23, 91, 1, 0, 0, 0, 1, 128, {}, 11},
    {"a;B\x0C;B\x1F", 23, 91, 1, 0, 0, 0, 1, 128, {}, 11},
    {"F", 27, 86, 1, 0, 0, 0, 1, 128, {}, 0},
    {"B\x18:B®;:B®;,B®c ft"_mr, 24, 90, 1, 0, 0, 0, 1, 128, {}, 0},
    {"B\x18:B®; h"_mr, 24, 90, 0, 0, 0, 0, 1, 128, {}, 3},
    {"B\x18 h B; m B; fs ft", 24, 90, 1, 0, 0, 0, 1, 128, {}, 3},
    {"B\x18 h B; fm ft", 24, 90, 1, 0, 0, 0, 1, 128, {}, 3},
    {"B\x18 h ft", 24, 90, 1, 0, 0, 0, 1, 128, {}, 3},
    {"B\x18 t", 24, 90, 1, 0, 0, 0, 1, 128, {}, 3},
    {"B; m B; fs ft", 24, 90, 1, 0, 0, 0, 1, 128, {}, 4},
    {"B\x18 : B®; : B®;"_mr, 24, 90, 0, 0, 0, 0, 1, 128, {}, 3},
    {"B\x18 : B®; t"_mr, 24, 90, 1, 0, 0, 0, 1, 128, {}, 3},
    {"B\x18:B®;"_mr, 24, 90, 0, 0, 0, 0, 1, 128, {}, 3},
    {"Bc ° B; ' B; \""_mr, 23, 92, 1, 0, 0, 0, 1, 128, {}, 10},
    {"Bc ° B; ' "_mr, 25, 92, 1, 0, 0, 0, 1, 128, {}, 10},
    {"ACA CAC", 25, 93, 0, 0, 0, 0, 1, 128, {}, 7},
    {"‡LLfL/LLfL/LLfL†"_mr, 23, 83, 0, 0, 0, 0, 0, 128, {}, 0},
    {"‡LLfL/LLfL†"_mr, 23, 83, 0, 0, 0, 0, 0, 128, {}, 0},
    {"f+B\x01_CCC_CCC_CCCC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+B\x01_CCC_CCC-CCCC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+B\x01_CCC-CCC-CCCC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+B\x01-CCC-CCC-CCCC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+B\x01=CCC=T", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"B\x01=CCC=CCCC", 25, 87, 1, 0, 0, 0, 0, 128, {}, 0},
    {"f+B\x01 (CCC) CCC=CCCC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f+B\x01 (CCC) T", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"(CCC) CCC=CCCC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"CCC_CCC=CCCC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"CCC=CCC=CCCC", 25, 87, 1, 0, 0, 0, 1, 128, {}, 0},
    {"CCC=T®"_mr, 25, 87, 1, 0, 0, 0, 0, 128, {}, 0},
    {"CCC=CCCC", 25, 87, 1, 0, 0, 0, 0, 128, {}, 0},
    {"T®"_mr, 25, 87, 1, 0, 0, 0, 0, 128, {}, 0},
    {"‡R — E f]$"_mr, 23, 85, 1, 0, 0, 0, 1, 128, {}, 8},
    {"‡R f]$"_mr, 23, 85, 1, 0, 0, 0, 1, 128, {}, 0},
    {"‡#]$"_mr, 23, 85, 1, 0, 0, 0, 1, 128, {}, 0},
    {"‡E — E f]$"_mr, 23, 85, 1, 0, 0, 0, 1, 128, {}, 0},
    {"‡E]$"_mr, 23, 85, 1, 0, 0, 0, 1, 128, {}, 8},
    {"‡E.]$"_mr, 23, 85, 1, 0, 0, 0, 1, 128, {}, 8},
    {"‡E.E.]$"_mr, 23, 85, 1, 0, 0, 0, 1, 128, {}, 8},
    {"‡A]$"_mr, 23, 85, 1, 0, 0, 0, 1, 128, {}, 8},
    {"‡•$"_mr, 23, 85, 1, 0, 0, 0, 1, 128, {}, 8},
    {"‡Ef. •$"_mr, 23, 85, 1, 0, 0, 0, 1, 128, {}, 8},
    {"{E}", 23, 85, 1, 0, 0, 0, 0, 128, {}, 0},
    {"{A}", 23, 85, 1, 0, 0, 0, 0, 128, {}, 0},
    {"{R}", 23, 85, 1, 0, 0, 0, 0, 128, {}, 0},
    {"R", 27, 70, 0, 1, 0, 0, 0, 115, {}, 0},
    {"E.—"_mr, 26, 94, 0, 0, 0, 0, 1, 128, {}, 0},
    {"M", 27, 71, 0, 0, 0, 0, 1, 128, {}, 0},
    {"f& G?;g", 27, 71, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f& G?;E", 27, 71, 1, 1, 0, 0, 1, 128, {}, 0},
    {"f& E®,g"_mr, 27, 71, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f& E®.g"_mr, 27, 71, 1, 0, 0, 0, 1, 128, {}, 0},
    {"f& G?", 27, 71, 0, 1, 0, 0, 1, 128, {}, 12},
    {"f& E®,E"_mr, 27, 71, 1, 1, 0, 0, 1, 128, {}, 0},
    {"f& E®.E"_mr, 27, 71, 0, 1, 0, 0, 1, 128, {}, 0},
    {"f&E®!"_mr, 27, 71, 0, 0, 0, 1, 1, 128, {}, 12},
    {"f&E®!"_mr, 27, 71, 0, 1, 1, 0, 0, 128, {}, 12},
    {"i", 27, 84, 0, 0, 0, 0, 1, 115, {}, 0},
    {"#", 27, 89, 0, 0, 0, 0, 1, 108, {}, 0},
    {"E:E", 27, 89, 1, 0, 0, 0, 1, 128, {}, 0},
    {"p", 94, 180, 0, 0, 0, 0, 1, 128, {}, 0},
};
// clang-format on

namespace {

// Operator bytes that are not ASCII.
constexpr unsigned char kOpTiret = 0xD1;        // —
constexpr unsigned char kOpPuce = 0xA5;         // •
// A prefix, not an operator: it has meaning just after B (exactly two digits), E (no run of more
// than two digits that starts with 0) and T (must begin with a digit). Elsewhere it would be read
// as a literal byte.
constexpr unsigned char kPrefixeDeux = 0xA8;    // ®
// The two anchors consume nothing: they test the place of the text in its context, so a program
// can hold one without moving the cursor.
constexpr unsigned char kAncreDebut = 0xE0;     // ‡
constexpr unsigned char kAncreFin = 0xA0;       // †
constexpr unsigned char kTiretDemi = 0xD0;      // –
// The same byte as kOpTiret: that name is for the operator inside a program, this one for the
// character inside a text.
constexpr unsigned char kTiretCadratin = 0xD1;  // —
constexpr unsigned char kPlusMoins = 0xB1;      // ±
constexpr unsigned char kInsecable = 0xCA;
constexpr unsigned char kFine = 0x05;

// Plain char may be signed, and then a byte such as 0xE0 is negative and never equals the
// constants above. Bytes over 127 must pass through here before a comparison or a shift.
constexpr unsigned char U(char c)
{
    return static_cast<unsigned char>(c);
}
inline bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}
inline bool EstEspace(char c)
{
    return c == ' ' || U(c) == kInsecable || U(c) == kFine;
}
inline bool EstTiretLong(char c)
{
    return U(c) == kTiretDemi || U(c) == kTiretCadratin;
}
inline bool EstApostrophe(char c)
{
    return c == '\'' || U(c) == 0xD4 || U(c) == 0xD5;
}
// Relies on the numeric order of the character classes: everything up to kClasseChiffre counts as
// part of a word or number. Letters alone are tested elsewhere with kClasseMajVoyelle in the same
// way.
inline bool EstCarDeMotOuChiffre(char c)
{
    return ClasseCar(c) <= kClasseChiffre;
}

// Length of the rest of a telephone number written with digits and capital
// letters as written ("FLOWERS", "356-9377"): 7 to 12 letters or digits with
// single hyphens between them, at least one capital letter unless the run is
// all digits in blocks; with `chiffreDabord` it must begin with a digit.
// Plain numbers (digits only, no hyphen) are left to the number patterns.
int32_t LisTelephoneLettres(const char* ecrit, const char* fin, bool chiffreDabord)
{
    if (ecrit >= fin) return 0;
    if (chiffreDabord && !EstChiffre(*ecrit)) return 0;
    const char* p = ecrit;
    // alnum counts digits and capitals together and leaves hyphens out, so the bounds 7 and 12
    // apply to what is dialled while the returned length includes the hyphens: "356-9377" has
    // alnum 7, tirets 1 and length 8.
    int32_t alnum = 0, majuscules = 0, tirets = 0;
    while (p < fin) {
        const char c = *p;
        if (EstChiffre(c)) {
            ++alnum;
        } else if (c >= 'A' && c <= 'Z') {
            ++alnum;
            ++majuscules;
        } else if (c == '-' && p > ecrit && p + 1 < fin && p[-1] != '-' &&
                   (EstChiffre(p[1]) || (p[1] >= 'A' && p[1] <= 'Z'))) {
            ++tirets;
        } else {
            break;
        }
        ++p;
    }
    // The run simply stops at the first byte that does not fit, so the length is judged here, once
    // the whole run is known. "3569377" passes this line but fails the next one, having neither
    // capital nor hyphen.
    if (alnum < 7 || alnum > 12) return 0;
    if (majuscules == 0 && tirets == 0) return 0;
    return static_cast<int32_t>(p - ecrit);
}

// The state of one run of a program.
struct Etat {
    // The first five members have no default and are filled by position when the state is created,
    // so their order matters. The others start from their defaults for each run.
    const char* texte;
    const char* fin;
    const char* ecrit;
    const char* p;  // cursor in the folded text
    typResultatMotif& r;
    int prochain = 0;       // next value slot (slot 2 is the year's)
    bool anneeLue = false;  // slot 2 holds the year
    // The separators first met by the operators ; and =, 0 until then. They are kept apart, so a
    // program may use one character for ; and another for =.
    char separateurPointVirgule = 0;
    char separateurEgal = 0;
    // Which kinds of time unit the program has met. Both can be true in one match; they are looked
    // at together once the program has ended.
    bool uniteComplete = false;
    bool uniteAbregee = false;
    char separateurGroupe = 0;
    int64_t valeurGroupe = -1;
    const char* identificateur = nullptr;

    // Maps a place in the folded text to the same place in the written one. It holds only while
    // folding keeps one byte for one byte.
    const char* Ecrit(const char* q) const { return ecrit + (q - texte); }
    bool Reste(int n = 1) const { return fin - p >= n; }

    // Stores a value in the next free slot; never past the fifth.
    void Stocke(int64_t v)
    {
        // Slot 2 belongs to the year wherever it stands. For a program that reads year, month, day
        // and then a time, the year goes to slot 2, month and day to 0 and 1, and the hour must
        // jump to slot 3.
        if (prochain == 2 && anneeLue) ++prochain;
        if (prochain >= typResultatMotif::kNbValeurs) return;
        r.valeurs[prochain++] = v;
        ++r.nbValeurs;
    }
};

int64_t ValeurChiffres(const char* p, int32_t n)
{
    return DonneValeurNumerique(p, n);
}

// One operator at program position `op`; `op` moves past its arguments.
// Answers whether it matched (the cursor advanced over what it matched).
bool Opere(Etat& e, const char*& op, const typContexteMotif& ctx)
{
    // Arguments are read before the text is tested, and values, flags and separators are recorded
    // only once the operator has matched. A failed optional operator therefore leaves op on the
    // next operator, and the caller has just the cursor to put back. A new operator must keep this
    // order.
    const unsigned char o = U(*op++);
    const char* p = e.p;
    switch (o) {
        case ' ':
            // Takes at most one blank and matches even without one, so "10h" and "10 h" both pass
            // the same program.
            if (e.Reste() && EstEspace(*p)) ++e.p;
            return true;
        case '_':
            if (!e.Reste() || !(EstEspace(*p) || *p == '\t')) return false;
            ++e.p;
            return true;
        case '$':
            // The end of the text is as good as a blank here, which lets a list marker stand
            // alone.
            if (!e.Reste()) return true;
            if (!(EstEspace(*p) || *p == '\t')) return false;
            ++e.p;
            return true;
        // Looks ahead without consuming: the number just read must not go on with a decimal mark
        // and a digit. After "12" it refuses ",5" but accepts ", " or the end.
        case '!': return !(e.Reste(2) && (*p == '.' || *p == ',') && EstChiffre(p[1]));
        case '"':
            if (!e.Reste()) return false;
            if (*p == '"' || U(*p) == 0xD2 || U(*p) == 0xD3) {
                ++e.p;
                return true;
            }
            // Two identical apostrophes typed in a row stand for one double quotation mark, as in
            // seconds written 30''.
            if (e.Reste(2) && EstApostrophe(*p) && p[1] == *p) {
                e.p += 2;
                return true;
            }
            return false;
        case '\'':
            if (!e.Reste() || !EstApostrophe(*p)) return false;
            ++e.p;
            return true;
        case ';':
        case '=': {
            if (!e.Reste()) return false;
            const char c = *p;
            const bool accepte = o == ';' ? (c == '-' || c == '.' || c == '/' || EstTiretLong(c))
                                          : (c == ' ' || c == '-' || c == '.' || EstTiretLong(c));
            // The first separator met binds the later ones of the same operator: "12-05-1998"
            // passes, "12-05/1998" fails at the second separator because '-' was already chosen.
            char& choisi = o == ';' ? e.separateurPointVirgule : e.separateurEgal;
            if (!accepte || (choisi != 0 && choisi != c)) return false;
            choisi = c;
            ++e.p;
            return true;
        }
        case 'o':
            if (!e.Reste() || !(*p == '-' || *p == '/' || *p == '+' || EstTiretLong(*p))) return false;
            ++e.p;
            return true;
        case kOpTiret:
            if (!e.Reste() || !(*p == '-' || EstTiretLong(*p))) return false;
            ++e.p;
            return true;
        case kOpPuce:
            if (!e.Reste() || !(*p == '-' || EstTiretLong(*p) || U(*p) == kOpPuce || *p == '*')) return false;
            // The marker's character is kept in the result, since the match length alone does not
            // tell which one was used.
            e.r.separateurEnumeration = *p;
            ++e.p;
            return true;
        case ']':
            if (!e.Reste() || !(*p == ')' || *p == '-' || *p == '.' || EstTiretLong(*p))) return false;
            e.r.separateurEnumeration = *p;
            ++e.p;
            return true;
        case '{':
            if (!e.Reste() || !(*p == '(' || *p == '[')) return false;
            ++e.p;
            return true;
        case '}':
            if (!e.Reste() || !(*p == ')' || *p == ']')) return false;
            ++e.p;
            return true;
        case 'A':
            if (!e.Reste() || *p < 'a' || *p > 'z') return false;
            ++e.p;
            return true;
        case 'L':
            if (!e.Reste() || ClasseCar(*p) > kClasseMajVoyelle) return false;
            ++e.p;
            return true;
        case 'C':
            // A capital letter O typed for a zero is accepted as a digit. The test needs the
            // written text, because the folded one no longer tells capitals from small letters.
            if (!e.Reste() || !(EstChiffre(*p) || *e.Ecrit(p) == 'O')) return false;
            ++e.p;
            return true;
        case 'B': {
            bool deux = false;
            if (U(*op) == kPrefixeDeux) {
                deux = true;
                ++op;
            }
            if (*op == '\0') return false;
            const unsigned char borne = U(*op++);
            // The bound is the value of the byte after B: "B;" means at most 59, as ';' is 59 in
            // ASCII, and is not the separator operator. The letter c is the exception and means
            // 360, so it cannot express its own value, 99.
            const int64_t max = borne == 'c' ? 360 : borne;
            const int32_t n = LongueurChiffresInitiaux(p, e.fin);
            // At most three digits keep the value small, and the two-digit form makes "10:5" fail
            // where "10:05" passes.
            if (n < 1 || n > 3 || (deux && n != 2)) return false;
            const int64_t v = ValeurChiffres(p, n);
            if (v > max) return false;
            e.Stocke(v);
            e.p += n;
            return true;
        }
        case 'E': {
            bool deux = false;
            if (U(*op) == kPrefixeDeux) {
                deux = true;
                ++op;
            }
            const int32_t n = LongueurChiffresInitiaux(p, e.fin);
            // Under the prefix, "05" and "120" are accepted but "005" is not. Without it any run
            // of digits will do.
            if (n < 1 || (deux && n > 2 && *p == '0')) return false;
            e.Stocke(ValeurChiffres(p, n));
            e.r.chiffresDernierE = n;
            e.p += n;
            return true;
        }
        case 'a': {
            const int32_t n = LongueurChiffresInitiaux(p, e.fin);
            if (n != 2 && n != 4) return false;
            int64_t annee = ValeurChiffres(p, n);
            // Two-digit years turn at 20: 19 gives 2019 and 20 gives 1920.
            if (n == 2) annee += annee < 20 ? 2000 : 1900;
            // Two values before the year: day and month, or month and day
            // when the second cannot be a month.
            if (e.r.nbValeurs == 2 && e.prochain == 2 && e.r.valeurs[1] > 12) {
                // With "12/25/98" the values are 12 and 25; 25 cannot be a month, so they are
                // swapped to 25 and 12. With "13/25/98" neither can be a month and the date is
                // refused before anything is changed.
                if (e.r.valeurs[0] > 12) return false;
                const int64_t t = e.r.valeurs[0];
                e.r.valeurs[0] = e.r.valeurs[1];
                e.r.valeurs[1] = t;
            }
            // The year is written straight to its slot without Stocke, so it is counted here. Slot
            // 2 still being negative shows that it had not been counted before.
            if (e.r.valeurs[2] < 0) ++e.r.nbValeurs;
            e.r.valeurs[2] = annee;
            e.anneeLue = true;
            e.p += n;
            return true;
        }
        case 'G': {
            if (*op == '\0') return false;
            char separateur = *op++;
            // A ';' after the separator argument belongs to G and asks for a decimal mark after
            // the number. It must be skipped here, or it would then run as the separator operator.
            const bool decimale = *op == ';';
            if (decimale) ++op;
            char marque = 0;
            const int32_t n = LisNombreAvecSeparateurs(p, e.fin, separateur, marque);
            if (n == 0) return false;
            const int64_t v = ValeurChiffres(p, n);
            e.p += n;
            if (decimale) {
                // The mark itself is consumed as one byte, and the next operator reads the
                // decimals. Failing here may leave the cursor moved, which is harmless because the
                // caller restores it for an optional operator and gives up otherwise.
                if (marque == 0 || !e.Reste()) return false;
                ++e.p;
            }
            e.Stocke(v);
            e.separateurGroupe = separateur;
            e.valeurGroupe = v;
            return true;
        }
        case 'g': {
            const int32_t n = NombreGroupesEspaces(p, e.fin);
            if (n == 0) return false;
            // Only the presence of these digits counts, not their value: the stored 0 raises the
            // number of values above one, which later rules out an ordinal suffix on a decimal
            // number.
            e.Stocke(0);
            e.p += n;
            return true;
        }
        case 'M': {
            int32_t a = 0, b = 0;
            const int32_t n = LisIntervalleNombres(p, e.fin, a, b);
            if (n == 0) return false;
            // Both ends are stored, so an interval always counts two values and cannot take an
            // ordinal suffix as a single number could.
            e.Stocke(a);
            e.Stocke(b);
            e.r.intervalle = true;
            e.p += n;
            return true;
        }
        case 'D': {
            const int32_t n = LisIntervalleAnnees(p, e.fin);
            if (n == 0) return false;
            e.p += n;
            return true;
        }
        case 'F': {
            const int32_t n = LongueurFraction(p, e.fin);
            if (n == 0) return false;
            e.p += n;
            return true;
        }
        case 'R': {
            int32_t valeur = 0;
            // The written form is passed beside the folded one at the same place, so the reader
            // can take account of capitals.
            const int32_t n = LisNombreRomain(p, e.fin, e.Ecrit(p), valeur);
            if (n == 0) return false;
            e.Stocke(valeur);
            e.r.romain = true;
            e.p += n;
            return true;
        }
        case 'T': {
            bool chiffre = false;
            if (U(*op) == kPrefixeDeux) {
                chiffre = true;
                ++op;
            }
            // Works on the written text because the letters must be capitals there. The length it
            // returns is used on the folded text, which has the same offsets.
            const int32_t n = LisTelephoneLettres(e.Ecrit(p), e.Ecrit(e.fin), chiffre);
            if (n == 0) return false;
            e.p += n;
            return true;
        }
        case '#': {
            const int32_t n = LongueurNombreSepare(p, e.fin);
            if (n == 0) return false;
            e.p += n;
            return true;
        }
        case 'i': {
            const int32_t n = LongueurAdresse(p, e.fin);
            if (n == 0) return false;
            // Remembers where the address starts, since an earlier operator may have moved the
            // cursor; it becomes an offset once the match is accepted.
            e.identificateur = p;
            e.p += n;
            return true;
        }
        case 'p': {
            const int32_t n = CompteSuitePonctuation(p, e.fin);
            // Shorter runs of punctuation are left alone: three marks fail, four pass.
            if (n < 4) return false;
            e.p += n;
            return true;
        }
        case 'h':
        case 'm':
        case 's': {
            bool abrege = true;
            const int32_t n = LisUniteDeTemps(p, e.fin, static_cast<char>(o), abrege);
            if (n == 0) return false;
            // A short unit is not the start of a word.
            if (abrege && p[n - 1] != '.' && p + n < e.fin && ClasseCar(p[n]) <= kClasseMajVoyelle) return false;
            (abrege ? e.uniteAbregee : e.uniteComplete) = true;
            e.p += n;
            return true;
        }
        case 't': {
            if (!e.Reste(2) || (*p != 'a' && *p != 'p')) return false;
            // Accepts "am", "a.m" and "a.m." and the same with p. The cursor moves only at the
            // end, so a word such as "amis" is refused by the letter test below with nothing
            // consumed.
            const char* q = p + 1;
            if (*q == '.' && e.fin - q >= 2 && q[1] == 'm') {
                q += 2;
                if (q < e.fin && *q == '.') ++q;
            } else if (*q == 'm') {
                ++q;
            } else {
                return false;
            }
            if (q < e.fin && ClasseCar(*q) <= kClasseMajVoyelle) return false;
            (*p == 'p' ? e.r.pm : e.r.am) = true;
            if (ctx.modeConsultation == 0) e.r.verifieEspaces = true;
            e.p = q;
            return true;
        }
        case '&':
            if (e.Reste() && (*p == '+' || *p == '-' || U(*p) == kPlusMoins || EstTiretLong(*p))) {
                // Plus and plus-minus are consumed too but leave signe false: only a minus or a
                // dash marks the number as signed.
                if (*p == '-' || EstTiretLong(*p)) e.r.signe = true;
                ++e.p;
                return true;
            }
            return false;
        case kAncreDebut: return ctx.formeSeule || ctx.premierJeton;
        case kAncreFin: return ctx.formeSeule || !e.Reste();
        default:
            if (!e.Reste() || U(*p) != o) return false;
            ++e.p;
            return true;
    }
}

// "%1ld h" and friends, joined by spaces (non-breaking when asked).
void EcrisDuree(typResultatMotif& r, uint32_t sorte, bool insecable)
{
    // Slots still at -1 were not read. Each branch below relies on that to tell a missing value
    // from a zero.
    const int64_t* v = r.valeurs;
    char tampon[typResultatMotif::kTailleForme];
    int n = 0;
    const auto ajoute = [&](const char* format, int64_t x) {
        if (n >= static_cast<int>(sizeof tampon) - 1) return;
        if (n > 0) tampon[n++] = ' ';
        // snprintf returns the length it wanted, not what it wrote, so n is cut back to the last
        // usable place. This keeps room for the final zero however large the value is.
        const int k = std::snprintf(tampon + n, sizeof tampon - n, format, static_cast<long>(x));
        if (k > 0) n = std::min(n + k, static_cast<int>(sizeof tampon) - 1);
    };
    if (sorte == kSorteMotifHeure) {
        int64_t heure = v[0];
        // pm: 1 to 11 pm are 13 to 23 h, 12 pm stays noon (12 h), 0 pm is
        // noon too; am: 13 to 24 h lose 12.
        if (r.pm && heure >= 0 && heure < 12) heure += 12;
        if (r.am && heure >= 13 && heure <= 24) heure -= 12;
        // With seconds the minutes need their unit, without them they do not: "10:05:30" gives "10
        // h 5 min 30 s" and "10:05" gives "10 h 5". Minutes of zero are dropped, so "10:00" gives
        // "10 h".
        const bool secondes = v[2] >= 0;
        ajoute("%1ld h", heure);
        if (v[1] > 0) ajoute(secondes ? "%1ld min" : "%1ld", v[1]);
        if (secondes && v[2] > 0) ajoute("%1ld s", v[2]);
    } else if (sorte == kSorteMotifDuree) {
        if (v[0] >= 0) ajoute("%1ld min", v[0]);
        if (v[1] > 0) ajoute("%1ld s", v[1]);
    } else {
        // Position: degrees and minutes, and seconds when read and not 0.
        const char* degre = "°"_mr;
        char format[16];
        // The degree sign is a Mac Roman byte built into the format, so that it follows the number
        // with no space between them.
        std::snprintf(format, sizeof format, "%%1ld%s", degre);
        ajoute(format, v[0]);
        // Minutes are always written, even when absent, so 45 degrees alone gives 45° 0'.
        ajoute("%1ld'", v[1] < 0 ? 0 : v[1]);
        if (v[2] > 0) {
            ajoute("%1ld", v[2]);
            // Added by hand rather than through ajoute, which would put a space before the mark.
            if (n < static_cast<int>(sizeof tampon) - 1) tampon[n++] = '"';
        }
    }
    tampon[n] = '\0';
    if (insecable)
        for (int i = 0; i < n; ++i)
            if (tampon[i] == ' ') tampon[i] = static_cast<char>(kInsecable);
    // tampon has the size of r.forme and n stays below it, so the copy with its final zero fits.
    std::memcpy(r.forme, tampon, n + 1);
    r.longueurForme = n;
}

bool EgalSaufEspaces(const char* a, const char* b, int32_t n)
{
    // Two blanks of different kinds count as equal, but a blank against another byte does not.
    // Both texts must have at least n bytes.
    for (int32_t i = 0; i < n; ++i)
        if (a[i] != b[i] && !(ClasseCar(a[i]) == kClasseBlanc && ClasseCar(b[i]) == kClasseBlanc)) return false;
    return true;
}

// The bytes a program can start on (folded text): a word that starts on
// none of them is refused before anything else is read. Built once.
struct PremiersOctets {
    // One bit per byte value: the top two bits of c choose the word and the low six the bit. '0'
    // (48) is bit 48 of word 0; the start anchor's byte 0xE0 (224) would be bit 32 of word 3.
    uint64_t bits[4] = {};
    constexpr void Mets(unsigned char c) { bits[c >> 6] |= uint64_t{1} << (c & 63); }
    constexpr void Mets(const char* ensemble)
    {
        for (; *ensemble != '\0'; ++ensemble) Mets(U(*ensemble));
    }
};

constexpr void MetsChiffres(PremiersOctets& m)
{
    m.Mets("0123456789");
}

// The first-byte set of one operator; false for an operator that may match
// nothing (the next one is then added too). `op` moves past its arguments.
constexpr bool PremiersDeOperateur(const char*& op, PremiersOctets& m)
{
    // Has to follow Opere: an operator unknown here falls into the default case and counts as a
    // literal, so words it could match would be refused on their first byte. Arguments must be
    // skipped just as Opere skips them.
    const unsigned char o = U(*op++);
    const auto blancs = [&m] {
        for (int c = 0; c < 256; ++c)
            if (ClasseCar(static_cast<char>(c)) == kClasseBlanc) m.Mets(static_cast<unsigned char>(c));
    };
    const auto tirets = [&m] {
        m.Mets(kTiretDemi);
        m.Mets(kTiretCadratin);
    };
    switch (o) {
        case ' ':
        case '!':
        case kAncreDebut:
        case kAncreFin: return false;
        case '_':
        case '$':
            blancs();
            m.Mets('\t');
            // The '$' operator also matches at the end of the text, so whatever follows it may
            // come first as well.
            return o == '_';
        case '"':
            // Apostrophes belong here because a pair of them is read as a double quotation mark.
            m.Mets("\"'");
            m.Mets(0xD2);
            m.Mets(0xD3);
            m.Mets(0xD4);
            m.Mets(0xD5);
            return true;
        case '\'':
            m.Mets('\'');
            m.Mets(0xD4);
            m.Mets(0xD5);
            return true;
        case ';':
            m.Mets("-./");
            tirets();
            return true;
        case '=':
            blancs();
            m.Mets("-.");
            tirets();
            return true;
        case 'o':
            m.Mets("-/+");
            tirets();
            return true;
        case kOpTiret:
            m.Mets('-');
            tirets();
            return true;
        case kOpPuce:
            m.Mets("-*");
            m.Mets(kOpPuce);
            tirets();
            return true;
        case ']':
            m.Mets(")-.");
            tirets();
            return true;
        case '{': m.Mets("(["); return true;
        case '}': m.Mets(")]"); return true;
        case 'A': m.Mets("abcdefghijklmnopqrstuvwxyz"); return true;
        case 'L':
            for (int c = 0; c < 256; ++c)
                if (ClasseCar(static_cast<char>(c)) <= kClasseMajVoyelle) m.Mets(static_cast<unsigned char>(c));
            return true;
        case 'C':
            MetsChiffres(m);
            // The small letter, since the sets are tested against folded text, where a capital O
            // typed for zero has become o.
            m.Mets('o');
            return true;
        case 'B':
            if (U(*op) == kPrefixeDeux) ++op;
            // The bound is an argument, not an operator: in "B;" the ';' must not add separators
            // to the set.
            if (*op != '\0') ++op;
            MetsChiffres(m);
            return true;
        case 'E':
            if (U(*op) == kPrefixeDeux) ++op;
            MetsChiffres(m);
            return true;
        case 'G':
            if (*op != '\0') ++op;
            if (*op == ';') ++op;
            MetsChiffres(m);
            return true;
        case 'a':
        case 'g':
        case 'M':
        case 'D':
        case 'F':
        case '#': MetsChiffres(m); return true;
        case 'R': m.Mets("mdclxvi"); return true;
        case 'T':
            MetsChiffres(m);
            if (U(*op) == kPrefixeDeux)
                ++op;
            else
                m.Mets("abcdefghijklmnopqrstuvwxyz");
            return true;
        case 'i':
            for (int c = 0; c < 256; ++c)
                if (ClasseCar(static_cast<char>(c)) <= kClasseChiffre) m.Mets(static_cast<unsigned char>(c));
            m.Mets("@/");
            return true;
        case 'p':
            m.Mets(".!?");
            m.Mets(0xC9);
            return true;
        case 'h':
        case 'm':
        case 's': m.Mets(o); return true;
        case 't': m.Mets("ap"); return true;
        case '&':
            m.Mets("+-");
            m.Mets(kPlusMoins);
            tirets();
            return true;
        default: m.Mets(o); return true;
    }
}

constexpr PremiersOctets CalculePremiers(const char* op)
{
    // Adds the sets of successive operators up to the first one that must consume something. For
    // "f& E®,g" the signs go in, then the digits, and the reading stops there. A set too wide
    // costs a useless run; one too narrow would lose matches.
    PremiersOctets m;
    while (*op != '\0') {
        bool facultatif = false;
        if (*op == 'f') {
            facultatif = true;
            ++op;
            if (*op == '\0') break;
        }
        // The call comes first in the condition because it also moves op: were the optional flag
        // tested first, an optional operator would be left in place and read again as a required
        // one.
        if (PremiersDeOperateur(op, m) && !facultatif) return m;
    }
    // Every operator may match nothing: any byte may start.
    for (uint64_t& b : m.bits) b = ~uint64_t{0};
    return m;
}

constexpr typPremiersOctetsMotifs CalculeTablePremiers()
{
    typPremiersOctetsMotifs t{};
    for (int i = 0; i < kNbMotifsFormes; ++i) {
        const PremiersOctets m = CalculePremiers(TableMotifsFormes[i].programme);
        for (int k = 0; k < 4; ++k) t.bits[i][k] = m.bits[k];
    }
    return t;
}

}  // namespace

// Defined outside the unnamed namespace, which is closed and reopened around it, because a name
// inside would be private to this translation unit.
constexpr typPremiersOctetsMotifs PremiersOctetsMotifs = CalculeTablePremiers();

namespace {

// Turns the previous table round: row u has bit i set when pattern i may start on byte u, so one
// row gives every candidate for a word. Pattern 70 is bit 6 of word 1.
constexpr typMotifsParPremierOctet CalculeTableParOctet()
{
    typMotifsParPremierOctet t{};
    for (int i = 0; i < kNbMotifsFormes; ++i)
        for (int u = 0; u < 256; ++u)
            if ((PremiersOctetsMotifs.bits[i][u >> 6] >> (u & 63)) & 1) t.bits[u][i >> 6] |= uint64_t{1} << (i & 63);
    return t;
}

}  // namespace

constexpr typMotifsParPremierOctet MotifsParPremierOctet = CalculeTableParOctet();

void typResultatMotif::Vide()
{
    longueur = 0;
    // -1 means that nothing was read, as 0 is a possible value. The operators and the writing of
    // forms depend on this, so the result must be emptied before each run.
    for (int64_t& v : valeurs) v = -1;
    nbValeurs = 0;
    chiffresDernierE = 0;
    categorie = 0;
    motEternel = 0;
    arret = desactiveNombres = romain = intervalle = signe = pm = am = verifieEspaces = mauvaisOrdinal = false;
    messageEspaces = kMessageEspacesAucun;
    sorteSuffixe = -1;
    nombreSuffixe = 0;
    uniteSinguliere = false;
    egalSaufEspaces = verifieHorsEspaces = false;
    separateurEnumeration = 0;
    identificateur = -1;
    forme[0] = '\0';
    longueurForme = 0;
}

void NoteSorteEspacesMotif(typResultatMotif& r, int sorte, const _Reglages* reglages)
{
    // Nothing to judge unless the text already matches its normalised form but for the kind of
    // blanks.
    if (!r.egalSaufEspaces) return;
    // The tests below read the setting so: 1 accepts ordinary spaces, 2 non-breaking ones, 4 both.
    // Missing settings act as 4, so neither kind is reported.
    const int espaceUnite = reglages != nullptr ? reglages->espacements.espaceAvantUnitesDeMesure : 4;
    // Starts again from the flag saved without regard to spaces, so the function can be called
    // anew with another kind without keeping the earlier verdict.
    r.verifieEspaces = r.verifieHorsEspaces;
    r.messageEspaces = kMessageEspacesAucun;
    if (sorte == kEspacesInsecables && espaceUnite != 2 && espaceUnite != 4) {
        r.verifieEspaces = true;
        r.messageEspaces = kMessageEspacesSecableDemandee;
    } else if (sorte == kEspacesOrdinaires && espaceUnite != 1 && espaceUnite != 4) {
        r.verifieEspaces = true;
        r.messageEspaces = kMessageEspacesInsecableDemandee;
    } else if (sorte == kEspacesFines || sorte == kEspacesMelangees) {
        // Thin or mixed spaces are reported whatever the setting, with no particular message.
        r.verifieEspaces = true;
    }
}

int SorteEspacesTexte(const char* texte, int32_t longueur)
{
    int sorte = -1;
    for (int32_t i = 0; i < longueur; ++i) {
        const char c = texte[i];
        if (ClasseCar(c) != kClasseBlanc) continue;
        // Only the first blank of a run gives its kind, so a second blank of another kind right
        // after it does not make the text mixed.
        if (i > 0 && ClasseCar(texte[i - 1]) == kClasseBlanc) continue;  // one per run
        const int s = c == ' '             ? kEspacesOrdinaires
                      : U(c) == kInsecable ? kEspacesInsecables
                      : U(c) == kFine      ? kEspacesFines
                                           : kEspacesAucunes;
        if (sorte < 0)
            sorte = s;
        else if (sorte != s)
            return kEspacesMelangees;
    }
    return sorte < 0 ? kEspacesAucunes : sorte;
}

bool LisMotifDepuisDebut(int index, const char* texte, const char* fin, const char* texteEcrit,
                         const typContexteMotif& ctx, typResultatMotif& r)
{
    // With bad arguments the result is left as it was, whereas a later refusal leaves it partly
    // filled: r is to be read only after true. texteEcrit must be at least as long as the folded
    // text.
    if (index < 0 || index >= kNbMotifsFormes || texte == nullptr || texteEcrit == nullptr || fin <= texte)
        return false;
    r.Vide();
    const typMotifForme& motif = TableMotifsFormes[index];
    r.categorie = motif.categorie;
    r.motEternel = motif.motEternel;
    r.arret = motif.arret != 0;

    // 2. Run the program.
    Etat e{texte, fin, texteEcrit, texte, r};
    const char* op = motif.programme;
    while (*op != '\0') {
        bool facultatif = false;
        if (*op == 'f') {
            facultatif = true;
            ++op;
            if (*op == '\0') break;
        }
        const char* avant = e.p;
        // Failure of a required operator ends the run with no other way tried. An optional one is
        // skipped: op already stands after its arguments, and the cursor goes back to where it
        // was.
        if (!Opere(e, op, ctx)) {
            if (!facultatif) return false;
            e.p = avant;
        }
    }
    // 3. Units written in full only do not make a time of day.
    if (motif.sorte == kSorteMotifHeure && e.uniteComplete && !e.uniteAbregee) return false;
    // A program of optional operators and anchors can succeed on nothing. Refusing that here also
    // makes e.p[-1] readable in the steps below.
    if (e.p == texte) return false;

    // 4. Ordinal suffix.
    bool suffixeLu = false;
    const char* debutSuffixe = nullptr;
    if (motif.suffixe != 0 && e.p < fin) {
        const int64_t v0 = r.valeurs[0];
        bool permis = ctx.modeConsultation == 0;
        // An interval, a decimal number or a negative one cannot be an ordinal: "3,5" has stored
        // two values, so an "e" after it is not read as a suffix.
        if (motif.categorie == 71 && (r.nbValeurs > 1 || r.signe)) permis = false;
        // The numbers that take no suffix: Roman 1, Arabic 0 and 1, and, unless etat is 1, a Roman
        // number of the single letter L, C, D or M.
        if (r.romain && v0 == 1) permis = false;
        if (r.romain && ctx.etat != 1 && e.p - texte == 1 && (v0 == 50 || v0 == 100 || v0 == 500 || v0 == 1000))
            permis = false;
        if (!r.romain && (v0 == 0 || v0 == 1)) permis = false;
        int32_t sorte = 0, nombre = 1;
        const int32_t n = permis ? LisSuffixeOrdinal(e.p[-1], e.p, fin, sorte, nombre) : 0;
        if (n > 0) {
            suffixeLu = true;
            debutSuffixe = e.p;
            e.p += n;
            // The pattern's own category gives way to that of an ordinal: 74 from category 70, 75
            // from any other.
            r.categorie = motif.categorie == 70 ? 74 : 75;
            r.motEternel = 78;
            r.sorteSuffixe = static_cast<int8_t>(sorte);
            r.nombreSuffixe = static_cast<uint8_t>(nombre);
            // Kind 0 is always a bad abbreviation. Kind 2 is tolerated only when settings are
            // given, they allow it and etat is not 1; without settings it counts as bad.
            if (sorte == 0)
                r.mauvaisOrdinal = true;
            else if (sorte == 2)
                r.mauvaisOrdinal =
                    ctx.etat == 1 || ctx.reglages == nullptr || ctx.reglages->tolerances.tolere2emePour2e == 0;
        }
    }

    // 5. End of the match.
    if (!suffixeLu) {
        const char dernier = e.p[-1];
        if (motif.suffixe != 0 && motif.categorie == 71 && EstChiffre(dernier)) {
            if (motif.refuseFinChiffre != 0) return false;
        } else if (!(motif.sansBorne != 0 && motif.suffixe == 0)) {
            // The match must not cut a word or number in two: it is refused when the bytes on both
            // sides of its end are letters or digits. An apostrophe as last byte is let through.
            if (e.p < fin && EstCarDeMotOuChiffre(*e.p) && EstCarDeMotOuChiffre(dernier) && !EstApostrophe(dernier))
                return false;
        }
    }

    // 6. What the grouped number decides; one trailing blank is dropped.
    if (e.separateurGroupe != 0) {
        // 1000 and anything above 1999 count as large: "1,500" keeps the pattern's own arret,
        // while "1,000" and "2,500" set it. With a point, large numbers set desactiveNombres
        // instead.
        const bool petit = e.valeurGroupe != 1000 && e.valeurGroupe <= 1999;
        if (e.separateurGroupe == ',') {
            if (!petit) r.arret = true;
        } else if (e.separateurGroupe == '.') {
            if (!petit) r.desactiveNombres = true;
        } else {
            r.arret = true;
        }
    }
    // An optional blank may have been taken before an optional unit that then did not come: in "10
    // h 30 pages" the program ends after the blank, and the length must be that of "10 h 30". A
    // match of one byte is never shortened.
    if (e.p > texte + 1 && (EstEspace(e.p[-1]) || e.p[-1] == '\t')) --e.p;
    r.longueur = static_cast<int32_t>(e.p - texte);
    if (e.identificateur != nullptr) r.identificateur = static_cast<int32_t>(e.identificateur - texte);

    // 7.1 Normalised form.
    const char* ecrit = texteEcrit;
    const _Reglages* reglages = ctx.reglages;
    const int espaceUnite = reglages != nullptr ? reglages->espacements.espaceAvantUnitesDeMesure : 4;
    switch (motif.sorte) {
        case kSorteMotifHeure:
        case kSorteMotifDuree:
        case kSorteMotifPosition:
            EcrisDuree(r, motif.sorte, espaceUnite == 2);
            // In French 0 and 1 take the singular, so every value under 2 does.
            if (motif.sorte != kSorteMotifPosition) r.uniteSinguliere = r.valeurs[0] < 2;
            break;
        case kSorteMotifCodePostal: {
            char code[6];
            int k = 0;
            for (int32_t i = 0; i < r.longueur && k < 6; ++i)
                if (!EstEspace(ecrit[i])) code[k++] = ecrit[i];
            if (k == 6) {
                std::memcpy(r.forme, code, 3);
                r.forme[3] = ' ';
                std::memcpy(r.forme + 4, code + 3, 3);
                r.forme[7] = '\0';
                ConvertisCasse(r.forme, r.forme, 7, 2);
                r.longueurForme = 7;
            }
            break;
        }
        case kSorteMotifTirets:
            if (reglages != nullptr && reglages->typographie.exigerTiret != 0 && r.longueur <= 101 &&
                std::memchr(ecrit, '-', r.longueur) != nullptr) {
                // Each hyphen is replaced by a dash of one byte, so the form keeps the length of
                // the match and the other characters stay as written.
                const char tiret = static_cast<char>(reglages->typographie.tirets == 2 ? kTiretDemi : kTiretCadratin);
                for (int32_t i = 0; i < r.longueur; ++i) r.forme[i] = ecrit[i] == '-' ? tiret : ecrit[i];
                r.forme[r.longueur] = '\0';
                r.longueurForme = r.longueur;
                r.verifieEspaces = true;
            }
            break;
        default: break;
    }
    // A badly abbreviated ordinal is written with its number as written and
    // the abbreviation "e" ("es" in the plural): "19ème" gives "19e".
    if (r.mauvaisOrdinal && r.longueurForme == 0 && debutSuffixe != nullptr) {
        const auto chiffres = static_cast<int32_t>(debutSuffixe - texte);
        const char* abrege = r.nombreSuffixe == 2 ? "es" : "e";
        const auto n = static_cast<int32_t>(std::strlen(abrege));
        // For "19ème", chiffres is 2 and n is 1, giving a form of 3 bytes. The strict comparison
        // leaves a place for the final zero, which the second copy brings along.
        if (chiffres > 0 && chiffres + n < typResultatMotif::kTailleForme) {
            std::memcpy(r.forme, ecrit, static_cast<std::size_t>(chiffres));
            std::memcpy(r.forme + chiffres, abrege, static_cast<std::size_t>(n) + 1);
            r.longueurForme = chiffres + n;
        }
    }

    // 7.2 Spacing of times, durations and positions.
    if (motif.sorte == kSorteMotifHeure || motif.sorte == kSorteMotifDuree || motif.sorte == kSorteMotifPosition) {
        // "10 h 30" equals its form and goes on to the judgement of its spaces. "10h30" is 5 bytes
        // against 7, so it is marked for checking at once.
        if (r.longueurForme == r.longueur && EgalSaufEspaces(r.forme, ecrit, r.longueur)) {
            r.egalSaufEspaces = true;
            // Has to be saved before the call, which resets verifieEspaces from it; the flag may
            // already have been raised by an am or pm mark.
            r.verifieHorsEspaces = r.verifieEspaces;
            NoteSorteEspacesMotif(r, SorteEspacesTexte(ecrit, r.longueur), reglages);
        } else {
            r.verifieEspaces = true;
        }
    }
    return true;
}
