// Cutting a text into sentences: the forward walk, the decision on each line
// break, what follows a sentence, and the backward search of a sentence
// start.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/bytes/CasseMots.h"
#include "engine/words/Segmentation.h"
#include "engine/words/SegmentationOctets.h"
#include "settings/Prefs.h"

using namespace segmentation;

namespace segmentation {

namespace {

// The run of bytes of class 8 to 12 that ends a bracketed ellipsis.
bool EstEllipseEntreParentheses(const char* debut, const char* fin)
{
    // The caller guarantees at least three bytes, so both ends can be read. Three bytes hold the
    // one-byte ellipsis 0xC9 between matching brackets; five bytes hold three dots. Other lengths
    // are refused.
    const auto n = fin - debut;
    const char o = *debut;
    const char f = fin[-1];
    const bool paires = (o == '(' && f == ')') || (o == '[' && f == ']');
    if (!paires) return false;
    if (n == 3) return static_cast<U>(debut[1]) == 0xC9;
    return n == 5 && debut[1] == '.' && debut[2] == '.' && debut[3] == '.';
}

}  // namespace

// On false, p is unchanged. On true, p has moved forward by at least three bytes and stands on
// fin, on a line control, or on the byte just before the next letter or digit.
bool SauteLigneSeparatrice(const char*& p, const char* fin, const char* /*debutTexte*/)
{
    const char* q = p;
    while (q < fin) {
        const U k = Classe(*q);
        if (k < 8 || k > 12) break;
        ++q;
    }
    const auto n = q - p;
    if (n < 4) return false;
    // Trying every suffix of three bytes or more allows for punctuation in front of the bracket:
    // in a run of six, the five-byte form is found at d = p + 1 and the three-byte form at d = p +
    // 3.
    if (n <= 6) {
        // A run that ends with a bracketed ellipsis: (...) or text(…).
        for (const char* d = p; d + 3 <= q; ++d)
            if (EstEllipseEntreParentheses(d, q)) return false;
    }
    while (q < fin && !EstAlphanum(*q) && !EstControleLigne(*q)) ++q;
    // One step back leaves the caller the byte in front of the word, which may be an opening mark
    // that belongs to it.
    if (q < fin && !EstControleLigne(*q)) --q;
    p = q;
    return true;
}

LettresLigne CompteLettresLigne(const char* p, const char* fin, const char* debutTexte)
{
    LettresLigne r;
    auto compte = [&r](char c) {
        if (EstMinuscule(c))
            ++r.minuscules;
        else if (EstMajuscule(c))
            ++r.majuscules;
    };
    const char* q = p;
    for (; q < fin && !EstControleLigne(*q); ++q) compte(*q);
    q = p;
    for (; q >= debutTexte && !EstControleLigne(*q); --q) compte(*q);
    // The backward walk stops on the control before the line, or one byte before the text, so one
    // step forward gives the first byte of the line in both cases.
    r.debut = q + 1;
    return r;
}

// The start returned includes the control that opens the line, and the CR when that control is a
// CR LF pair. In "ab", CR LF, "cd", CR with p on the last CR (index 6), the result is index 2, so
// the line measures 4.
const char* DonneDebutLigne(const char* p, const char* debutTexte)
{
    const char* q = ControleLignePrecedent(p - 1, debutTexte);
    if (q < debutTexte) return debutTexte;
    if (*q == '\n' && q - 1 >= debutTexte && q[-1] == '\r') return q - 1;
    return q;
}

// Both callers here check that p is on a digit. "12) Texte" and "12. Texte" are numbers of a list,
// "12 mai" at the start of a line is not.
bool EstNumeroEnumeration(const char* p, const char* fin, const char* debutTexte)
{
    const char* q = p;
    while (q < fin && EstChiffre(*q)) ++q;
    // Four digits are refused whatever follows; the caller then tests them as a possible year.
    if (q - p == 4) return false;
    // A number indented by a blank on its line is accepted without looking at what comes after it.
    if (p > debutTexte && Classe(p[-1]) == 14 && !EstControleLigne(p[-1])) return true;
    q = SauteBlancs(q, fin);
    if (q >= fin) return false;
    if (EstControleLigne(*q)) return true;
    if ((*q == ')' || EstTiret(*q)) && q + 1 < fin && Classe(q[1]) == 14) return true;
    return *q == '.';
}

// Accepts a Roman numeral with an optional opening parenthesis, closed by the end of the word, a
// dash, a parenthesis or a dot. "iv." gives r = 2, then a final dot, hence true; in "i.e." the dot
// is followed by a letter, hence false.
bool EstMarqueEnumeration(const char* mot, std::int32_t longueur)
{
    if (mot == nullptr || longueur <= 0) return false;
    std::int32_t i = 0;
    const bool parenthese = mot[0] == '(';
    if (parenthese) i = 1;
    if (i >= longueur) return false;
    // The folded first letter rejects ordinary words before the numeral is measured.
    switch (InfoCar(mot[i]).plie) {
        case 'm':
        case 'd':
        case 'c':
        case 'l':
        case 'x':
        case 'v':
        case 'i': break;
        default: return false;
    }
    const std::int32_t r = LongueurNombreRomain(mot + i, longueur - i);
    if (r == 0) return false;
    std::int32_t j = i + r;
    while (j < longueur && EstBlancSaut(mot[j])) ++j;
    if (j >= longueur) return true;
    if (EstTiret(mot[j]) && j + 1 == longueur && !parenthese) return true;
    if (mot[j] == ')' && j + 1 == longueur) return true;
    if (mot[j] != '.') return false;
    // Capital "M." and "MM." are titles before a name in French, although both letters are valid
    // numerals.
    if ((r == 1 && mot[i] == 'M') || (r == 2 && mot[i] == 'M' && mot[i + 1] == 'M')) return false;
    return j + 1 == longueur || !EstLettre(mot[j + 1]);
}

bool LigneContientFinDePhrase(const char* debut, const char* fin)
{
    for (const char* q = debut; q < fin; ++q) {
        if (*q != '.') continue;
        // A dot counts in the last two bytes of the line, or before a blank and a capital. Testing
        // fin - 2 first also keeps q[2] inside the line.
        if (!(q >= fin - 2 || (Classe(q[1]) == 14 && EstMajuscule(q[2])))) continue;
        // A single-letter initial: a non-letter, a letter, the dot.
        if (q - 1 >= debut && EstLettre(q[-1]) && (q - 2 < debut || !EstLettre(q[-2]))) continue;
        // "Inc." after a blank is a company abbreviation, so a capital after it proves nothing.
        if (q - 4 >= debut && Classe(q[-4]) == 14 && EgalSansCasse(q - 3, 3, "inc", 3)) continue;
        return true;
    }
    return false;
}

namespace {

// The line that starts after the control at c (or at the text start): its
// first byte and the control that ends it (or fin).
const char* FinDeLigne(const char* debut, const char* fin)
{
    return ProchainControleLigne(debut, fin);
}

// A capitalised line: after blanks a capital, and no dot that ends a
// sentence.
bool EstLigneMajuscule(const char* debut, const char* fin)
{
    const char* q = SauteBlancs(debut, fin);
    return q < fin && EstMajuscule(*q) && !LigneContientFinDePhrase(debut, fin);
}

}  // namespace

// Returns true when the break was placed on purpose, false when the line was merely wrapped at the
// margin. It compares the length of the line with up to six neighbours on each side and, on
// request, looks for a block of capitalised lines such as a list of titles.
bool EstCoupureDeMiseEnPage(const char* debutTexte, const char* controle, const char* fin,
                            std::int32_t longueurPremierMot, bool verifieMajuscules)
{
    const char* debutCourante = DonneDebutLigne(controle, debutTexte);
    // Lengths include the control that opens the line, here and in both loops, so that they
    // compare alike.
    const auto l = static_cast<std::int32_t>(controle - debutCourante);
    if (l <= 9) return true;
    // Only the first line of the text can lack an opening control; elsewhere the control must be
    // skipped before looking for the capital.
    const char* texteCourant = debutCourante == debutTexte && !EstControleLigne(*debutTexte)
                                   ? debutCourante
                                   : ApresControle(debutCourante, controle + 1);
    int majuscules = verifieMajuscules && EstLigneMajuscule(texteCourant, controle) ? 1 : 0;
    int semblables = 0;
    std::int32_t plusLongue = 0;
    // Up to six lines after.
    bool suiteMajuscules = verifieMajuscules;
    const char* c = controle;
    for (int k = 0; k < 6 && c < fin; ++k) {
        const char* debut = ApresControle(c, fin);
        const char* finLigne = FinDeLigne(debut, fin);
        const auto lk = static_cast<std::int32_t>(finLigne - c);
        if (std::abs(lk - l) <= 9) ++semblables;
        plusLongue = std::max(plusLongue, lk);
        // Counting stops at the first neighbour that is not capitalised, so only the unbroken run
        // touching the current line counts. The lengths are still collected for the remaining
        // lines.
        if (suiteMajuscules) {
            if (EstLigneMajuscule(debut, finLigne))
                ++majuscules;
            else
                suiteMajuscules = false;
        }
        c = finLigne;
    }
    // Up to six lines before.
    suiteMajuscules = verifieMajuscules;
    const char* finLigne = debutCourante;
    for (int k = 0; k < 6 && finLigne > debutTexte; ++k) {
        const char* debutLigne = DonneDebutLigne(finLigne, debutTexte);
        const auto lk = static_cast<std::int32_t>(finLigne - debutLigne);
        if (std::abs(lk - l) <= 9) ++semblables;
        plusLongue = std::max(plusLongue, lk);
        if (suiteMajuscules) {
            const char* texte = EstControleLigne(*debutLigne) ? ApresControle(debutLigne, finLigne + 1) : debutLigne;
            if (EstLigneMajuscule(texte, finLigne))
                ++majuscules;
            else
                suiteMajuscules = false;
        }
        finLigne = debutLigne;
    }
    // More than three capitalised lines, the current one included, make a block in which each line
    // stands alone, whatever the lengths.
    if (majuscules > 3) return true;
    if (l >= 120) return false;
    // The break is deliberate if the next word would have fitted with room to spare. With a
    // longest line of 72 the margin is 12: a line of 50 and a word of 6 give 68, below 72, so
    // true; a line of 60 gives 78, so false. Five neighbours of similar length indicate wrapped
    // text and cancel this.
    return l + longueurPremierMot + std::min(plusLongue / 6, 20) < plusLongue && semblables < 5;
}

}  // namespace segmentation

namespace {

// The line that ends at r (its last visible byte) and the line that holds q
// (its first visible byte): presence of letters, each search stopping at the
// first byte found; the results that serve several tests are kept.
class LignesAutour {
public:
    LignesAutour(const char* texte, const char* fin, const char* r, const char* q)
        : monTexte(texte), maFin(fin), monR(r), monQ(q)
    {}
    template <typename Predicat>
    bool AvantContient(Predicat predicat) const
    {
        // The search runs back to the start of the line even when the sentence began in the middle
        // of it.
        for (const char* t = monR; t >= monTexte && !EstControleLigne(*t); --t)
            if (predicat(*t)) return true;
        return false;
    }
    template <typename Predicat>
    bool ApresContient(Predicat predicat) const
    {
        for (const char* t = monQ; t < maFin && !EstControleLigne(*t); ++t)
            if (predicat(*t)) return true;
        return false;
    }
    bool AvantMinuscule() const
    {
        if (monAvantMinuscule < 0) monAvantMinuscule = AvantContient(EstMinuscule) ? 1 : 0;
        return monAvantMinuscule == 1;
    }
    bool ApresMinuscule() const
    {
        if (monApresMinuscule < 0) monApresMinuscule = ApresContient(EstMinuscule) ? 1 : 0;
        return monApresMinuscule == 1;
    }
    // The first byte of the previous line.
    const char* DebutAvant() const
    {
        if (monDebutAvant == nullptr) {
            monDebutAvant = ControleLignePrecedent(monR, monTexte) + 1;
        }
        return monDebutAvant;
    }

private:
    const char* monTexte;
    const char* maFin;
    const char* monR;
    const char* monQ;
    // The value -1 means not yet searched. The cached answers stay valid because the four pointers
    // never change after construction.
    mutable int monAvantMinuscule = -1;
    mutable int monApresMinuscule = -1;
    mutable const char* monDebutAvant = nullptr;
};

// Whether the line break at b ends the sentence that started at debut, the
// scan having begun at region.
bool FinitAuSautDeLigne(const char* texte, const char* fin, const char* region, const char* debut, const char* b,
                        bool finParagraphe)
{
    // 1.
    if (finParagraphe || b == fin - 1 || *b == 12 || *b == 14) return true;
    // 2. The next line.
    const char* q = SauteBlancs(ApresControle(b, fin), fin);
    // Only blanks follow, so this break decides nothing and the walk goes on to the end of the
    // text.
    if (q >= fin) return false;
    // An empty line separates paragraphs.
    if (EstControleLigne(*q)) return true;
    // 3. The previous line.
    const char* r = b - 1;
    while (r >= region && EstBlancSaut(*r)) --r;
    if (r < region) return false;
    // Letters of the previous and the next line, looked for only as far as
    // an answer needs.
    const LignesAutour lignes(texte, fin, r, q);
    // A line without letters, such as a row of figures, is not continued by the next one.
    if (!lignes.AvantContient(EstLettre)) return true;
    // 4. A separator line or a bullet.
    const char* s = q;
    // The call moves its argument, so it works on a copy and q stays on the first visible byte for
    // the later tests.
    if (SauteLigneSeparatrice(s, fin, texte)) return true;
    if (EstPuce(*q) && q + 1 < fin && Classe(q[1]) == 14) return true;
    // 5. Letter abbreviations of mail (p.j., c.c.).
    auto commence = [q, fin](const char* m, bool finPermise) {
        const auto n = static_cast<std::ptrdiff_t>(std::strlen(m));
        if (fin - q < n || std::memcmp(q, m, static_cast<std::size_t>(n)) != 0) return false;
        if (q + n >= fin) return finPermise;
        return !EstAlphanum(q[n]);
    };
    if ((*q == 'p' || *q == 'c') &&
        (commence("pj", true) || commence("cc", true) || commence("p.j", false) || commence("p.p", false) ||
         commence("c.c", false) || commence("p. j.", true) || commence("p. p.", true) || commence("c. c.", true)))
        return true;
    // 6. The last word of the previous line and the first of the next.
    std::int32_t longueurDernier = 0;
    const char* dernier = DonneMotAvant(r, debut, longueurDernier);
    const std::int32_t longueurPremier = LongueurJusquABlanc(q, fin);
    {
        // A table of contents: dots, then a page number.
        const char* t = r;
        while (t >= lignes.DebutAvant() && EstChiffre(*t)) --t;
        // t has moved only if the line ends with digits. "Chapitre .... 12" yields four dots and
        // ends here; "version 3.12" yields one and goes on to the next tests.
        if (t < r) {
            int points = 0;
            while (t >= lignes.DebutAvant() && (*t == '.' || EstBlancSaut(*t))) {
                if (*t == '.') ++points;
                --t;
            }
            if (points >= 2) return true;
        }
    }
    // 7. A unit abbreviation.
    if (EstUniteAbregee(dernier, longueurDernier, debut, fin)) return !EstMinuscule(*q);
    // 8. After ':'.
    if (*r == ':') {
        // After a colon the answer is final within this block. Items such as "a)" or "1.", a
        // capitalised line containing lower case, or a Roman marker end the sentence; plain
        // lower-case text continues it.
        if (EstMinuscule(*q) && q + 1 < fin && (q[1] == '.' || q[1] == ')')) return true;
        if (EstMajuscule(*q) && lignes.ApresMinuscule()) return true;
        if (EstChiffre(*q) && EstNumeroEnumeration(q, fin, texte)) return true;
        return EstMarqueEnumeration(q, longueurPremier);
    }
    // 9.
    if (EstDansListeMots(ListeMots::kMotsOutils, dernier, longueurDernier)) return false;
    // A change between a line with lower case and a line all in capitals marks the border of a
    // heading, in either direction.
    if (lignes.AvantMinuscule()) {
        if (!lignes.ApresMinuscule() && lignes.ApresContient(EstMajuscule)) return true;
    } else if (lignes.AvantContient(EstMajuscule) && lignes.ApresMinuscule()) {
        return true;
    }
    // A Roman marker goes straight to step 10. Any other first word must give some sign of a new
    // start in this block, otherwise the sentence continues.
    if (!EstMarqueEnumeration(q, longueurPremier)) {
        const U u = static_cast<U>(*q);
        if (u == '"' || u == 0xC7 || u == 0xD2) {
            if (longueurDernier == 1 && EstFermante(dernier, texte)) return true;
            const char* g = SauteBlancs(q + 1, fin);
            if (g < fin && (EstMajuscule(*g) || EstChiffre(*g)) &&
                EstCoupureDeMiseEnPage(texte, b, fin, longueurPremier, true))
                return true;
        }
        // A heading word before ':' ("Objet :", "Date:", "Sans frais :").
        {
            // lm is the length of the word without its colon, whether the colon is attached or
            // follows blanks; 0 means that there is no colon.
            std::int32_t lm = 0;
            const char* d = SauteBlancs(q + longueurPremier, fin);
            if (longueurPremier > 1 && q[longueurPremier - 1] == ':')
                lm = longueurPremier - 1;
            else if (d < fin && *d == ':')
                lm = longueurPremier;
            if (lm > 0 && EstDansListeMots(ListeMots::kMotsEntete, q, lm)) return true;
            if (lm == 0 && d < fin && d > q + longueurPremier) {
                const std::int32_t l2 = LongueurJusquABlanc(d, fin);
                const char* d2 = SauteBlancs(d + l2, fin);
                std::int32_t m2 = 0;
                if (l2 > 1 && d[l2 - 1] == ':')
                    m2 = l2 - 1;
                else if (l2 > 0 && d2 < fin && *d2 == ':')
                    m2 = l2;
                char deux[24];
                // The two words are joined by a single blank, however many separate them in the
                // text, so that they match the list entry. The length test keeps the result within
                // the buffer: "Sans frais" takes 4 + 1 + 5 = 10 bytes. Longer pairs are not looked
                // up.
                if (m2 > 0 && longueurPremier + 1 + m2 < 24) {
                    std::memcpy(deux, q, static_cast<std::size_t>(longueurPremier));
                    deux[longueurPremier] = ' ';
                    std::memcpy(deux + longueurPremier + 1, d, static_cast<std::size_t>(m2));
                    if (EstDansListeMots(ListeMots::kMotsEntete, deux, longueurPremier + 1 + m2)) return true;
                }
            }
        }
        // A digit, or a capital on a line that also has lower case, earns the finer tests of step
        // 10. Other lines need an address, a bracketed number or a listed word.
        bool continueTests = EstChiffre(*q) || (EstMajuscule(*q) && lignes.ApresMinuscule());
        if (!continueTests) {
            const std::int32_t n = longueurPremier;
            // The minimum lengths keep the comparisons inside the word and require at least one
            // byte after the prefix.
            if ((n >= 8 && (std::memcmp(q, "http://", 7) == 0 || std::memcmp(q, "HTTP://", 7) == 0)) ||
                (n >= 5 && (std::memcmp(q, "www.", 4) == 0 || std::memcmp(q, "WWW.", 4) == 0)))
                continueTests = true;
            if (!continueTests && std::memchr(q, '@', static_cast<std::size_t>(n)) != nullptr &&
                std::memchr(q, '.', static_cast<std::size_t>(n)) != nullptr)
                continueTests = true;
            if (!continueTests && *q == '(') {
                std::int32_t k = 1;
                while (k < n && EstChiffre(q[k])) ++k;
                // Since k counts the parenthesis too, one to four digits are allowed. "(514)"
                // gives k = 4 and passes alone or directly followed by a digit, as in a telephone
                // number.
                if (k >= 2 && k <= 5 && k < n && q[k] == ')' && (k + 1 == n || EstChiffre(q[k + 1])))
                    continueTests = true;
            }
            if (!continueTests && EstDansListeMots(ListeMots::kEtc, q, n)) continueTests = true;
        }
        if (!continueTests) return false;
    }
    // 10.1 A word cut at the line end.
    if (longueurDernier >= 2 && dernier[longueurDernier - 1] == '-' && EstAlphanum(dernier[longueurDernier - 2]))
        return false;
    // 10.2 Short lines.
    const auto longueurLigne = static_cast<std::int32_t>(b - lignes.DebutAvant());
    const bool debutLigne = PhraseCommenceEnDebutDeLigne(debut, region, texte);
    const bool courte = debutLigne && longueurLigne < 60;
    const bool tresCourte = debutLigne && longueurLigne < 30;
    // True when the sentence began on this line: with b 40 bytes after the line start, a sentence
    // begun 90 bytes back gives 40 >= 90, hence false.
    const bool seule = longueurLigne >= b - debut;
    const bool virgule = *r == ',';
    bool finitParNom = false;
    // 10.3 By the first byte of the next line.
    if (EstChiffre(*q)) {
        // The abbreviation lists are searched without the final dot, hence the shortened length
        // below.
        const bool pointFinal = longueurDernier > 1 && dernier[longueurDernier - 1] == '.';
        // The number on the next line completes the last word or follows a comma, so the two lines
        // belong together. This must precede the enumeration test, which could take the same
        // number for a list item.
        if (EstDansListeMots(ListeMots::kOperateursJours, dernier, longueurDernier) ||
            EstDansListeMots(ListeMots::kNomsNumerotes, dernier, longueurDernier) ||
            (pointFinal && (EstDansListeMots(ListeMots::kAbreviationsRenvoi, dernier, longueurDernier - 1) ||
                            EstDansListeMots(ListeMots::kAbreviationsMois, dernier, longueurDernier - 1))) ||
            virgule)
            return false;
        if (EstNumeroEnumeration(q, fin, texte)) return true;
        const char* e = q;
        while (e < fin && EstChiffre(*e)) ++e;
        // A number from 1900 to 1999 or from 2000 to 2059 is read as a year inside a sentence.
        // 2060 goes on to the next tests.
        if (e - q == 4 && ((q[0] == '1' && q[1] == '9') || (q[0] == '2' && q[1] == '0' && q[2] < '6'))) return false;
    }
    if (!EstMajuscule(*q) || !lignes.ApresMinuscule()) {
        if (virgule) return false;
    } else {
        // A known opening word outweighs even a comma at the end of the previous line.
        if (EstMotDebutPhrase(q, longueurPremier)) return true;
        // A short capitalised line ending with a comma and holding the whole sentence is taken as
        // a salutation, such as "Cher Monsieur,".
        if (virgule) return courte && seule && EstMajuscule(*debut);
        if (EstMajuscule(*dernier) && std::all_of(dernier, dernier + longueurDernier,
                                                  [](char c) { return EstLettre(c) || c == '.' || c == '-'; })) {
            // A capitalised last word may be a name cut in two by the break, so the flag later
            // blocks the tests based on short lines, unless a stronger sign ends the sentence
            // first.
            finitParNom = true;
            if (courte) {
                bool chiffre = false;
                for (const char* t = dernier - 1; t >= region && !chiffre; --t) chiffre = EstChiffre(*t);
                // A short line with a digit before the name looks like an address: "12, rue
                // Cartier" ends here, unless its first word is a known sentence opening.
                if (chiffre && !EstMotDebutPhrase(debut, LongueurJusquABlanc(debut, fin))) return true;
            }
        }
    }
    // 10.4
    if (tresCourte) return true;
    // 10.5 Columns: four blanks between two words on the previous line.
    {
        const char* t = SauteBlancs(lignes.DebutAvant(), b);
        bool motAvant = false;
        for (; t < b; ++t) {
            if (Classe(*t) == 14) {
                const char* e = t;
                while (e < b && Classe(*e) == 14) ++e;
                // Requiring a word before the gap and e < b excludes indentation and trailing
                // blanks: "Nom    Prix" ends here, "Nom" followed by four blanks does not.
                if (motAvant && e - t >= 4 && e < b) return true;
                // The loop increment then lands on the first byte after the gap.
                t = e - 1;
                motAvant = false;
            } else if (EstAlphanum(*t)) {
                motAvant = true;
            }
        }
    }
    // 10.6
    if (EstCoupureDeMiseEnPage(texte, b, fin, longueurPremier, debutLigne)) return true;
    // 10.7, 10.8, 10.9
    if (finitParNom) return false;
    if (courte && seule) return true;
    if (!debutLigne) return false;
    // Last resort: the next line must end within 60 bytes without sentence punctuation, and its
    // last word must not be one that calls for a continuation. A longer line, or one closed by the
    // end of the text, gives false.
    for (const char* t = q; t < fin && t < q + 60; ++t) {
        if (EstControleLigne(*t)) {
            const char* m = t - 1;
            while (m >= q && EstBlancSaut(*m)) --m;
            if (m < q) return true;
            std::int32_t lm = 0;
            const char* mot = DonneMotAvant(m, q, lm);
            return !EstDansListeMots(ListeMots::kMotsOutils, mot, lm);
        }
        if (EstPonctuationFinale(*t)) return false;
    }
    return false;
}

bool LireFinParagraphe()
{
    const Prefs* prefs = Prefs::DonneInstance();
    // Without a preferences instance, a line break is not taken as the end of a paragraph.
    return prefs != nullptr && prefs->mesReglages.general.retourDeChariotEstFinDeParagraphe != 0;
}

}  // namespace

// Call it repeatedly with the same suivante, which enters as the offset to read from and leaves as
// the offset of the next search, equal to longueur at the end. The result is the number of bytes
// copied, or that would be copied when there is no buffer. The early returns set only finAutre in
// suite.
std::int32_t DonnePhraseSuivante(Analex* analex, const char* texte, std::int32_t longueur, std::int32_t& suivante,
                                 char* tampon, std::int32_t capacite, SuitePhrase& suite, bool finParagraphe)
{
    if (capacite <= 0) tampon = nullptr;
    if (tampon != nullptr) tampon[0] = 0;
    if (texte == nullptr || longueur <= 0) {
        suivante = std::max<std::int32_t>(longueur, 0);
        suite.finAutre = 1;
        return 0;
    }
    if (suivante < 0) suivante = 0;
    if (suivante >= longueur) {
        suivante = longueur;
        suite.finAutre = 1;
        return 0;
    }
    const char* fin = texte + longueur;
    const char* region = texte + suivante;

    // 1. What lies between sentences.
    const char* debut = region;
    // Blanks and separator lines can alternate, so both are skipped until neither moves debut.
    // Each separator advances it by at least three bytes, which guarantees an end.
    for (;;) {
        while (debut < fin && EstClasseBlanche(*debut)) ++debut;
        if (debut < fin && SauteLigneSeparatrice(debut, fin, texte)) continue;
        break;
    }
    if (debut >= fin) {
        suivante = longueur;
        suite.finAutre = 1;
        return 0;
    }
    // 2, 3. The walk.
    const auto decalage = static_cast<std::int32_t>(debut - texte);
    const char* b = debut;
    // The cursor jumps to the next position worth testing, so the costly sentence test does not
    // run on every byte.
    CurseurCandidats candidats(fin);
    for (; b < fin; ++b) {
        b = candidats.Suivant(b);
        if (b >= fin) break;
        // The LF of a CR LF pair was decided with its CR.
        if (*b == '\n' && b > debut && b[-1] == '\r') continue;
        if (!EstFinDePhrase(analex, region, b, fin, texte, decalage)) {
            // Every position of a run of space-like bytes gets the same
            // answer: the test looks past the whole run on both sides.
            if (EstEspaceSimple(*b))
                while (b + 1 < fin && EstEspaceSimple(b[1])) ++b;
            continue;
        }
        // A sentence end found on a visible byte or a plain space is final; one found on a line
        // control still needs the line break decision.
        if (!EstControleLigne(*b) || FinitAuSautDeLigne(texte, fin, region, debut, b, finParagraphe)) break;
    }
    // 4. The last visible byte, then the sentence punctuation after it.
    const char* e = std::min(b, fin - 1);
    while (e > debut && (EstClasseBlanche(*e) || *e == 0)) --e;
    // e becomes an exclusive end. It never went below debut, so the sentence has at least one
    // byte.
    ++e;
    while (e < fin && (Classe(*e) == 9 || *e == '|')) ++e;

    // 5. Copy, then count what follows.
    const auto longueurPhrase = static_cast<std::int32_t>(e - debut);
    // Truncation affects only the copy. suivante is computed from the full sentence, so the next
    // call does not return the part cut off.
    std::int32_t copie = std::min(longueurPhrase, kLongueurPhraseMax);
    if (tampon != nullptr) {
        copie = std::min(copie, capacite - 1);
        std::memcpy(tampon, debut, static_cast<std::size_t>(copie));
        tampon[copie] = 0;
    }
    suite.debutPhrase = decalage;
    suite.espacesApres = 0;
    suite.sautsApres = 0;
    suite.finAutre = 0;
    int espaces = 0;
    const char* q = e;
    while (q < fin) {
        // A visible byte ends the count unless it opens a separator line, which is skipped as part
        // of the gap. The trial runs on s so that q stays put when the answer is no.
        if (Classe(*q) <= 13) {
            const char* s = q;
            if (!SauteLigneSeparatrice(s, fin, texte) || s >= fin) {
                if (s >= fin) q = s;
                break;
            }
            q = s;
        }
        const char c = *q;
        // The tab is tested before class 14 so that it counts as a jump, not as a space; a CR LF
        // pair counts once.
        if (c == '\t' || EstControleLigne(c)) {
            if (!(c == '\n' && q > e && q[-1] == '\r')) ++suite.sautsApres;
        } else if (Classe(c) == 14) {
            ++espaces;
        } else {
            suite.finAutre = 1;
        }
        ++q;
    }
    suite.espacesApres = static_cast<std::int16_t>(std::min(espaces, 3));
    // 6. Anything visible after?
    const char* v = q;
    while (v < fin && (EstClasseBlanche(*v) || EstPonctuationFinale(*v))) ++v;
    // If only blanks and sentence punctuation remain, they are consumed now, so that the next call
    // does not produce a sentence made of nothing else.
    if (v < fin) {
        suivante = static_cast<std::int32_t>(q - texte);
    } else {
        suivante = longueur;
        suite.finAutre = 1;
    }
    return copie;
}

std::int32_t DonnePhraseSuivante(Analex* analex, const char* texte, std::int32_t longueur, std::int32_t& suivante,
                                 char* tampon, std::int32_t capacite, std::int32_t& debutPhrase,
                                 std::int16_t& espacesApres, std::int16_t& sautsApres, std::uint8_t& finAutre)
{
    // Seeded with the caller's values, because the early returns leave three fields untouched and
    // all four are written back below.
    SuitePhrase suite{debutPhrase, espacesApres, sautsApres, finAutre};
    const std::int32_t n =
        DonnePhraseSuivante(analex, texte, longueur, suivante, tampon, capacite, suite, LireFinParagraphe());
    debutPhrase = suite.debutPhrase;
    espacesApres = suite.espacesApres;
    sautsApres = suite.sautsApres;
    finAutre = suite.finAutre;
    return n;
}

// Returns the offset of the first visible byte after the nearest sentence end before position, or
// -1 for invalid input or when the backward walk finds no such end.
std::int32_t ChercheDebutPhrase(Analex* analex, std::int32_t position, std::int32_t longueur, const char* texte,
                                bool finParagraphe)
{
    if (texte == nullptr || longueur <= 0 || position < 0) return -1;
    const char* fin = texte + longueur;
    // A position past the end is brought back to the last byte. Final punctuation is then stepped
    // over, since starting on the closing dot would find the end of the very sentence being
    // searched.
    const char* depart = texte + std::min(position, longueur - 1);
    while (depart >= texte && EstPonctuationFinale(*depart)) --depart;
    if (depart < texte) return -1;
    for (const char* k = depart; k >= texte; --k) {
        if (!EstFinDePhrase(analex, texte, k, fin, texte, -1)) continue;
        bool accepte = true;
        // This does not use the line break decision of the forward walk. A control is accepted if
        // the next visible byte is a capital; otherwise the last visible byte before it, if there
        // is one, must itself end a sentence.
        if (!finParagraphe && k != texte && EstControleLigne(*k)) {
            const char* apres = k + 1;
            while (apres < fin && EstClasseBlanche(*apres)) ++apres;
            if (k == fin - 1 || !(apres < fin && EstMajuscule(*apres))) {
                const char* avant = k - 1;
                while (avant >= texte && EstClasseBlanche(*avant)) --avant;
                if (avant >= texte && !EstFinDePhrase(analex, texte, avant, fin, texte, -1)) accepte = false;
            }
        }
        if (!accepte) continue;
        // Skips the blanks between the end found and the sentence. When nothing visible lies
        // between them, depart itself is returned.
        for (const char* s = k + 1; s <= depart; ++s)
            if (Classe(*s) <= 13) return static_cast<std::int32_t>(s - texte);
        return static_cast<std::int32_t>(depart - texte);
    }
    return -1;
}

std::int32_t ChercheDebutPhrase(Analex* analex, std::int32_t position, std::int32_t longueur, const char* texte)
{
    return ChercheDebutPhrase(analex, position, longueur, texte, LireFinParagraphe());
}
