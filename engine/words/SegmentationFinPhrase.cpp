// The sentence-end test: the rules are tried in order and the first that
// decides gives the answer.

#include <algorithm>
#include <cstring>

#include "base/bytes/CasseMots.h"
#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/Segmentation.h"
#include "engine/words/SegmentationOctets.h"

using namespace segmentation;

namespace {

// Decides whether the byte at p closes a sentence, working on raw pointers into Mac Roman text
// without changing it. EstFinDePhrase rejects most bytes with PeutFinirA, then calls one helper
// per rule; a helper either settles the answer or lets the next rule look. The cheap tests on the
// neighbouring bytes come first, and what is left, a dot or an ellipsis, goes to EstFinPoints,
// which studies the words on both sides. Scans forward stop at fin; scans backward stop at
// debutRegion for words and at debutTexte for lines, so a line may be read from before the region.
constexpr unsigned char kPointsSuspension = 0xC9;

// Columns: a tab, or four space-like bytes, at p.
bool EstFinColonne(const char* p, const char* fin, const char* debutTexte)
{
    // Text before on the same line (a bullet and its blanks do not count).
    const char* q = p - 1;
    while (q >= debutTexte && EstBlancSaut(*q)) --q;
    // Kept before the bullet is skipped, because the count of blanks below starts after the last
    // visible byte, bullet included. With nothing before p it is debutTexte - 1, and the count
    // starts at debutTexte.
    const char* dernier = q;
    if (q >= debutTexte) {
        if (EstPuce(*q)) {
            --q;
            while (q >= debutTexte && EstBlancSaut(*q)) --q;
        }
        // Text earlier on the line makes p a gap between two columns; stopping on a line control
        // means p only indents its line.
        if (q > debutTexte && !EstControleLigne(*q)) return true;
    }
    // A long run of blanks from the last visible byte.
    int blancs = 0;
    // The run may begin before p and go on after it. Class-15 bytes other than the counted ones
    // and 0 are passed over without being counted.
    for (const char* r = dernier + 1; r < fin; ++r) {
        const U u = static_cast<U>(*r);
        if (u == 5 || u == 9 || u == ' ' || u == 0xCA)
            ++blancs;
        else if (Classe(*r) != 15 || *r == 0)
            break;
    }
    // At least 21 blanks are needed: 20 still go on to the look at the rest of the line.
    if (blancs > 20) return true;
    // The rest of the line, past the space-like bytes at p: another tab, or
    // text after four space-like bytes. (The run at p itself, an indentation,
    // does not count.)
    const char* r = p + 1;
    while (r < fin && EstEspaceSimple(*r)) ++r;
    // A leading tab in "\tNom\tPrix" reaches the second tab here and answers true; in "\tNom" it
    // reaches the end and answers false.
    r = ProchainTabOuColonne(r, fin);
    if (r >= fin || EstControleLigne(*r)) return false;
    if (*r == '\t') return true;
    // Four space-like bytes or more: what follows them decides.
    while (r < fin && EstEspaceSimple(*r)) ++r;
    return r < fin && !EstControleLigne(*r);
}

// "(…)", "[…]", "(...)" or "[...]" ends at p.
bool FinitEllipseEntreParentheses(const char* p, const char* debutTexte)
{
    const char c = *p;
    if (c != ')' && c != ']') return false;
    const char ouvrante = c == ')' ? '(' : '[';
    // The one-byte ellipsis makes a form of three bytes and the three dots one of five, so each
    // test checks its own distance to debutTexte before it reads backward.
    if (p - 2 >= debutTexte && static_cast<U>(p[-1]) == kPointsSuspension && p[-2] == ouvrante) return true;
    return p - 4 >= debutTexte && p[-4] == ouvrante && p[-3] == '.' && p[-2] == '.' && p[-1] == '.';
}

// Rule 4: a closing mark at p. 1 true, 0 false, -1 undecided.
int RegleFermante(Analex* analex, const char* debutRegion, const char* p, const char* fin, const char* debutTexte)
{
    if (FinitEllipseEntreParentheses(p, debutTexte)) {
        const char* q = p + 1;
        while (q < fin && EstClasseBlanche(*q)) ++q;
        if (q >= fin) return 1;
        // After a bracketed ellipsis only the end, a capital, an opening mark or an opening
        // straight quote ends the sentence. Otherwise the answer is a firm 0, not -1, so later
        // rules are not asked.
        if (EstMajuscule(*q) || EstOuvrante(*q)) return 1;
        if (EstGuillemetDroit(*q)) {
            const char* r = AvantControles(q, debutTexte);
            return r != nullptr && Classe(*r) == 14 ? 1 : 0;
        }
        return 0;
    }
    // Passes back over nested closing marks and blanks to the punctuation they enclose: from the
    // ')' of "fini.\")" it reaches the dot.
    const char* q = p - 1;
    while (q >= debutRegion && (EstBlancSaut(*q) || EstFermante(q, debutTexte))) --q;
    if (q >= debutRegion && EstPonctuationFinale(*q)) {
        if (SuiteCommencePhrase(p, fin, debutTexte)) return 1;
        if (*q == '.') {
            const char* r = SauteBlancs(p + 1, fin);
            // A lower-case word may still follow a finished sentence, as in "(Il part.) puis",
            // provided the dot inside is not that of an abbreviation.
            if (r < fin && EstMinuscule(*r) && !EstPointAbreviation(analex, q, debutRegion, fin)) return 1;
        }
    }
    return -1;
}

// Rule 5: a heading before a dash. 1 true, -1 go on.
int RegleTitreTiret(const char* debutRegion, const char* p, const char* fin, const char* debutTexte,
                    const char* debutPhrase)
{
    if (!(p + 1 < fin && Classe(p[1]) == 14)) return -1;
    if (!PhraseCommenceEnDebutDeLigne(debutPhrase, debutRegion, debutTexte)) return -1;
    bool minuscule = false;
    bool majuscule = false;
    for (const char* q = debutPhrase; q < p; ++q) {
        minuscule = minuscule || EstMinuscule(*q);
        majuscule = majuscule || EstMajuscule(*q);
    }
    // First case, a heading in capitals: in "PARIS - Le ministre" the heading has no lower-case
    // letter and the 'e' of "Le" shows that ordinary text follows. If the text after the dash has
    // no lower-case letter either, the second case below is tried.
    if (!minuscule && majuscule) {
        for (const char* q = p + 1; q < fin && !EstPonctuationFinale(*q) && !EstControleLigne(*q); ++q) {
            if (!EstMinuscule(*q)) continue;
            const char* finTitre = p;
            while (finTitre > debutPhrase && EstClasseBlanche(finTitre[-1])) --finTitre;
            // The blanks before the dash are left out, so "XIV - Le roi" gives n = 3 and the
            // numeral alone is tested. A Roman numeral numbers what follows and is not cut from
            // it.
            const auto n = static_cast<std::int32_t>(finTitre - debutPhrase);
            if (n <= 15 && EstNombreRomainDelimite(debutPhrase, n)) return -1;
            return 1;
        }
    }
    const char* q = SauteBlancs(p + 1, fin);
    if (q >= fin) return 1;
    // Second case, a heading in mixed case: the word after the dash must be a known sentence
    // opener with a capital not followed by another capital.
    if (EstMajuscule(*q) && !(q + 1 < fin && EstMajuscule(q[1])) && EstMotDebutPhrase(q, LongueurJusquABlanc(q, fin))) {
        int lettres = 0;
        for (const char* r = debutPhrase; r < p; ++r) {
            // A dash inside a word, as in "Jean-Paul", is accepted; any other dash in the heading
            // means that p is one of several separators.
            if (EstTiret(*r) && !(r > debutPhrase && EstLettre(r[-1]) && r + 1 < p && EstLettre(r[1]))) return -1;
            if (EstLettre(*r)) ++lettres;
        }
        // "Note - Le" has four letters and passes; "Art - Le" has three and does not.
        if (lettres >= 4) return 1;
    }
    return -1;
}

// Rule 6: a free-standing dash or slash, counted on its line.
bool EstSeparateurRepete(const char* debutRegion, const char* p, const char* fin, const char* debutTexte)
{
    if (!(p + 1 >= fin || Classe(p[1]) == 14)) return false;
    if (!(p == debutRegion || (p > debutTexte && Classe(p[-1]) == 14))) return false;
    const char c = *p;
    // Goes back past debutRegion if need be, so separators already passed on this line still
    // count.
    const char* debutLigne = p;
    while (debutLigne > debutTexte && !EstControleLigne(debutLigne[-1])) --debutLigne;
    int nombre = 0;
    // The whole line is counted, on both sides of p, so with three accepted slashes the first
    // answers true as well as the last. Dashes and slashes are never added together, since only
    // bytes equal to c count.
    for (const char* q = debutLigne; q < fin && !EstControleLigne(*q); ++q)
        if (*q == c && EstSeparateurDeListe(q, fin, debutTexte) && ++nombre > 2) return true;
    return false;
}

// Rule 14.1 for '?': an incise (demanda-t-il, dit Paul) follows.
bool EstFinAvantIncise(const char* f, const char* fin)
{
    const char* lettres = f;
    while (lettres < fin && EstLettre(*lettres)) ++lettres;
    const auto n = static_cast<std::int32_t>(lettres - f);
    // An elided pronoun opens an incise such as "s'écria Paul", so the sentence goes on.
    if (n == 1 && (*f == 'm' || *f == 's' || *f == 't') && lettres < fin && EstApostrophe(*lettres)) return false;
    if (EstDansListeMots(ListeMots::kPronomsObjets, f, n)) return false;
    // The first of - . ! ? ; … after f, searched up to the end given.
    const char* marque = f;
    while (marque < fin && *marque != '-' && *marque != '.' && *marque != '!' && *marque != '?' && *marque != ';' &&
           static_cast<U>(*marque) != kPointsSuspension)
        ++marque;
    if (marque < fin && *marque == '-') {
        // A hyphen 20 bytes or more away is too far to belong to the verb of an incise.
        if (marque + 1 >= fin || marque - f >= 20) return true;
        if (marque[1] == 't' && marque + 2 < fin && marque[2] == '-') return false;
        const char* s = marque + 1;
        while (s < fin && EstLettre(*s)) ++s;
        // In "dit-il" the word after the hyphen is a subject pronoun, so the answer is false. This
        // test settles every case where the hyphen comes first; the stems below are not tried.
        return !EstDansListeMots(ListeMots::kPronomsSujets, marque + 1, static_cast<std::int32_t>(s - marque - 1));
    }
    static const char* const kRadicaux[] = {"dir", "dis", "dit", "étonn"_mr, "demand", "interrog", "questionn"};
    const char* borne = marque;
    // The stems cover an incise without a hyphen, such as "demanda Paul". They are compared at
    // each byte, not only at word starts, within 40 bytes and before the mark found above.
    for (const char* q = f; q < borne && q < f + 40; ++q) {
        for (const char* radical : kRadicaux) {
            const auto l = static_cast<std::ptrdiff_t>(std::strlen(radical));
            if (borne - q >= l && std::memcmp(q, radical, static_cast<std::size_t>(l)) == 0) return false;
        }
    }
    return true;
}

// Rule 14.2.1: a ';' after a number inside a bracketed list of numbers.
bool EstDansListeDeNombres(const char* p, const char* f, const char* fin, const char* borne)
{
    const char* bas = std::max(p - 60, borne);
    // Starts at 1 for the ';' at p and runs on through both scans, so the list may hold at most
    // ten in all.
    int pointsVirgules = 1;
    bool trouve = false;
    for (const char* q = p - 1; q >= bas; --q) {
        if (*q == '(' || *q == '[') {
            trouve = true;
            break;
        }
        if (*q == ';') {
            if (++pointsVirgules > 10 || !SuitUnNombre(q, borne)) break;
            // Each ';' that follows a number moves the window 60 bytes further, so a long list is
            // followed although each item must be short. In "(12; 15; 18)" the first ';' finds '('
            // behind it, passes the second ';' and meets ')'.
            bas = std::max(q - 60, borne);
        }
    }
    if (!trouve) return false;
    const char* haut = std::min(p + 61, fin);
    for (const char* q = f; q < haut; ++q) {
        if (*q == ')' || *q == ']') return true;
        if (*q == ';') {
            if (++pointsVirgules > 10 || !SuitUnNombre(q, borne)) break;
            haut = std::min(q + 61, fin);
        }
    }
    return false;
}

// Rule 14.2.11: a single dot glued between two words (fin.Début).
bool EstFinPointColle(const char* debutRegion, const char* p, const char* fin, const char* debutTexte)
{
    std::int32_t l = 0;
    const char* w = DonneMotAvant(p - 1, debutRegion, l);
    if (l > 1 && EstTiret(w[l - 2])) return false;
    // A single letter before a glued dot is taken as an initial, as in "J.Dupont".
    if (l < 1 || (l == 1 && EstLettre(w[0]))) return false;
    if (EstClasseBlanche(p[-1])) return false;
    if (!SuiteCommencePhrase(p, fin, debutTexte)) return false;
    bool lettre = false;
    bool chiffre = false;
    // Starts one byte before the word, so that a joining '.', '/' or '@' there can be seen. Such a
    // byte after a letter, or letters mixed with digits as in "v2", suggests an address or a code.
    for (const char* q = w - 1 >= debutRegion ? w - 1 : w; q < p; ++q) {
        if ((*q == '.' || *q == '/' || *q == '@') && lettre) return false;
        lettre = lettre || EstLettre(*q);
        chiffre = chiffre || EstChiffre(*q);
    }
    if (lettre && chiffre) return false;
    if (l > 2 && ((w[0] == 'w' && w[1] == 'w' && w[2] == 'w') || (w[0] == 'W' && w[1] == 'W' && w[2] == 'W')))
        return false;
    // Handles "av.JC": the look-up takes l + 1 bytes so that the word is compared with its dot.
    if ((l == 2 || l == 3) && p + 2 < fin && p[1] == 'J' && p[2] == 'C' &&
        EstDansListeMots(ListeMots::kMotsEre, w, l + 1))
        return false;
    // The word after the dot.
    const char* apres = p + 1;
    const char* q = apres;
    lettre = false;
    chiffre = false;
    for (; q < fin && !EstClasseBlanche(*q); ++q) {
        if ((*q == '/' || *q == '@') && lettre) return false;
        if (*q == '.' && lettre) {
            // Lets "fin.M. Dupont" end at the first dot: the second dot comes right after the 'M'
            // and must itself be followed by a blank or the end.
            if (q == p + 2 && p[1] == 'M' && l > 1 && std::any_of(w, w + l, [](char c) { return EstMinuscule(c); }))
                return q + 1 >= fin || EstClasseBlanche(q[1]);
            return false;
        }
        if (EstFermante(q, debutTexte) && !EstApostrophe(*q)) return false;
        lettre = lettre || EstLettre(*q);
        chiffre = chiffre || EstChiffre(*q);
    }
    if (lettre && chiffre) return false;
    const auto n = static_cast<std::int32_t>(q - apres);
    if (n == 1) {
        if (static_cast<U>(*apres) == 0xCB || EstOuvrante(*apres)) return true;
        if (*apres != 'A') return false;
    }
    // Must come before the domain suffixes: a word found in both lists counts as a sentence
    // opener.
    if (EstMotDebutPhrase(apres, n)) return true;
    if (EstDansListeMots(ListeMots::kSuffixesDomaines, apres, n)) return false;
    unsigned char casseAvant = DonneCasse(w, nullptr, l);
    unsigned char casseApres = DonneCasse(apres, nullptr, n);
    if (casseAvant == 0) casseAvant = 6;
    if (casseApres == 0) casseApres = 6;
    // With no clear opener, the case of the two words decides: where they are compared, the same
    // case on both sides answers false and a difference answers true.
    if (CompteMajuscules(w, l) == 0 || (n > 1 && casseApres == 6 && casseAvant != 2)) return casseAvant != casseApres;
    return false;
}

// Rules 14.2.3 to 14.2.11: a '.' or '…' at p, with the region and f the first
// byte after the blanks that follow p (or the byte after a glued mark).
bool EstFinPoints(const char* debutRegion, const char* p, const char* fin, const char* debutTexte)
{
    const char* debutSuite = p;
    const char* finSuite = p + 1;
    // The one-byte ellipsis counts as three dots, so both spellings follow the same tests.
    int points = 3;
    if (*p == '.') {
        while (debutSuite - 1 >= debutRegion && debutSuite[-1] == '.') --debutSuite;
        while (finSuite < fin && *finSuite == '.') ++finSuite;
        points = static_cast<int>(finSuite - debutSuite);
    }
    const char* f = SauteBlancs(finSuite, fin);
    if (points >= 3) {
        if (f < fin && (CommenceMotMinuscule(f, fin) || EstFermante(f, debutTexte))) return false;
        if (f < fin && EstControleLigne(*f) && CommenceMotMinuscule(ApresControle(f, fin), fin)) return false;
        if (f < fin && *f == ',') return false;
    }
    if (debutSuite - 1 < debutRegion) return false;
    std::int32_t l = 0;
    const char* w = DonneMotAvant(debutSuite - 1, debutRegion, l);
    // An ellipsis ends the sentence unless it follows a word of the kMotsOutils list, which leaves
    // the phrase hanging.
    if (points >= 3) return !EstDansListeMots(ListeMots::kMotsOutils, w, l);

    // One or two dots.
    if (EstPonctuationFinale(p[1])) return true;
    if (p - 1 >= debutRegion && EstPonctuationFinale(p[-1])) return true;
    const char b = p[1];
    bool doubleEspace = false;
    const char* n;
    // Sets n to the first byte of the following text, across a line control or blanks. A dot with
    // neither after it is glued to the next word and has its own rule.
    if (EstControleLigne(b)) {
        n = ApresControle(p + 1, fin);
    } else if (EstBlancSaut(b)) {
        doubleEspace = b == ' ' && p + 2 < fin && p[2] == ' ';
        n = SauteBlancs(p + 1, fin);
    } else {
        return points == 1 && EstFinPointColle(debutRegion, p, fin, debutTexte);
    }
    if (n >= fin) return true;
    if (*n == ',' || *n == ':') return false;
    // Two plain spaces after the dot outweigh every abbreviation test below.
    if (doubleEspace) return true;
    // The word before the dot.
    w = DonneMotAvant(p - 1, debutRegion, l);
    if (EstUniteAbregee(w, l, debutRegion, fin)) return !EstControleLigne(*f);
    const char dernier = w[l - 1];
    // The general path ends the sentence unless a number or reference follows; the capital path
    // ends it only before a known opener with a capital. The single-letter path either answers or
    // becomes the capital path. The order of tests matters: "vas-y" must skip the title list, and
    // l == 1 must be settled before w[l - 2] is read.
    enum { kGeneral, kCapitale, kUnique } chemin;
    if (!EstLettre(dernier))
        chemin = kGeneral;
    else if (l > 3 && w[l - 3] == '.' && w[l - 2] == '-')
        chemin = kCapitale;
    else if (l > 3 && w[l - 2] == '-' && dernier == 'y')
        chemin = kGeneral;
    else if (l == 1)
        chemin = kUnique;
    else if (w[l - 2] == '.')
        chemin = kCapitale;
    else if (l >= 2 && l <= 5 && EstDansListeMots(ListeMots::kAbreviationsTitres, w, l))
        chemin = kCapitale;
    else
        chemin = kGeneral;

    if (chemin == kUnique) {
        const char* blanc = w - 1;
        if (blanc >= debutRegion && Classe(*blanc) == 14 && blanc - 1 >= debutRegion) {
            std::int32_t lp = 0;
            const char* precedent = DonneMotAvant(blanc - 1, debutRegion, lp);
            // The letter may be a label, as in "annexe A.", and then the dot does end the
            // sentence. The next test does the same after an abbreviated noun, whose own dot is
            // left out of the length.
            if (!EstChiffre(*f) && EstDansListeMots(ListeMots::kNomsNumerotes, precedent, lp)) return true;
            if (lp > 1 && precedent[lp - 1] == '.' && EstRenvoiNumerote(precedent, lp - 1, w, fin)) return true;
        }
        if (*w == 'M' || *w == 'v') return false;
        chemin = kCapitale;
    }
    if (chemin == kGeneral) {
        const char* g = f;
        if (g < fin && EstControleLigne(*g)) g = ApresControle(g, fin);
        if (g >= fin) return false;
        if (EstChiffre(*g)) {
            // A number before the dot and a digit after it are read as one expression, as is a
            // month abbreviation before a year.
            const bool nombre = std::all_of(w, w + l, [](char c) {
                const U k = Classe(c);
                return k == 6 || (k >= 8 && k <= 10) || c == '-';
            });
            if (nombre || EstDansListeMots(ListeMots::kAbreviationsMois, w, l)) return false;
        }
        return !EstRenvoiNumerote(w, l, g, fin);
    }
    // Capital path: the next word must be capitalised.
    if (!EstMajuscule(*n)) return false;
    if (EstMotDebutPhrase(n, LongueurJusquABlanc(n, fin))) return true;
    // p is the last dot of "J.-C.", so the word holds only four bytes. After an era word the date
    // is complete, and a capital is enough to end the sentence.
    if (l == 4 && std::memcmp(w, "J.-C", 4) == 0) {
        const char* blanc = w - 1;
        if (blanc >= debutRegion && Classe(*blanc) == 14 && blanc - 1 >= debutRegion) {
            std::int32_t lp = 0;
            const char* precedent = DonneMotAvant(blanc - 1, debutRegion, lp);
            return EstDansListeMots(ListeMots::kMotsEre, precedent, lp);
        }
    }
    return false;
}

}  // namespace

// debutPhrase is an offset from debutTexte, not from debutRegion. A negative value, or one out of
// range, turns off the heading rule and lets the number-list rule search back to debutTexte.
bool EstFinDePhrase(Analex* analex, const char* debutRegion, const char* p, const char* fin, const char* debutTexte,
                    std::int32_t debutPhrase)
{
    if (p == nullptr || p >= fin) return true;
    if (debutTexte == nullptr || p < debutTexte) return false;
    if (!PeutFinirA(p, fin)) return false;
    if (debutRegion == nullptr || debutRegion < debutTexte) debutRegion = debutTexte;
    const char c = *p;

    // 2. Columns.
    if (c == '\t' || (p + 3 < fin && EstEspaceSimple(p[0]) && EstEspaceSimple(p[1]) && EstEspaceSimple(p[2]) &&
                      EstEspaceSimple(p[3])))
        return EstFinColonne(p, fin, debutTexte);
    // 3. An emoticon pair.
    if (c == 6 && p + 2 < fin && p[1] == 6) return SuiteCommencePhrase(p + 1, fin, debutTexte);
    // 4. A closing mark.
    if (EstFermante(p, debutTexte)) {
        const int r = RegleFermante(analex, debutRegion, p, fin, debutTexte);
        // An undecided -1 falls through to the rules below.
        if (r >= 0) return r == 1;
    }
    if (EstTiret(c) || c == '/') {
        // 5. A heading before a dash.
        if (EstTiret(c) && debutPhrase >= 0 && debutPhrase <= fin - debutTexte &&
            RegleTitreTiret(debutRegion, p, fin, debutTexte, debutTexte + debutPhrase) == 1)
            return true;
        // 6. A free-standing dash or slash repeated on its line.
        if (EstSeparateurRepete(debutRegion, p, fin, debutTexte)) return true;
    }
    // 7. Only sentence punctuation, tabs, line controls and '|' end.
    if (!(Classe(c) == 9 || c == '\t' || c == '|' || EstControleLigne(c))) return false;
    // 8. The last byte.
    if (p == fin - 1) return true;
    // 9. A run of ! and ?: the last one ends.
    const char* suivant = p + 1;
    if (c == '\r' && *suivant == '\n') suivant = p + 2;
    // In "?!" the first mark answers false, leaving the cut to the last. Reading *suivant is in
    // bounds: it is p + 1 for these marks, and rule 8 has dealt with the last byte.
    if ((c == '!' || c == '?') && (*suivant == '!' || *suivant == '?')) return false;
    // 10. The byte after the blanks.
    const char* f = SauteBlancs(suivant, fin);
    const bool espace = f > suivant;
    if (f >= fin) return true;
    // 11. A web address around a glued '?'.
    if (c == '?' && !espace && EstAlphanum(*f)) {
        // In "site.fr/page?id=3" the scan back from '?' meets a dot between two alphanumeric bytes
        // before any blank, so the mark belongs to the address.
        for (const char* q = p - 1; q > debutRegion && !EstClasseBlanche(*q); --q)
            if (*q == '.' && EstAlphanum(q[-1]) && EstAlphanum(q[1])) return false;
    }
    const bool marque = c == '!' || c == '.' || c == '?';
    // 12. A dash after the mark.
    if (marque && EstTiret(*f)) {
        // The dash must stand free on both sides, as in "Oui ! - Non"; glued on either side it
        // joins words and the sentence goes on.
        if (!espace) return false;
        const char* q = SauteBlancs(f + 1, fin);
        if (q == f + 1) return false;
        if (q >= fin) return true;
        return EstMajuscule(*q) || EstControleLigne(*q);
    }
    // 13. A closing mark after the mark.
    if (EstFermante(f, debutTexte)) {
        if (static_cast<U>(*f) == 0xC8 && EstControleLigne(c)) return SuiteCommencePhrase(f, fin, debutTexte);
        // The sentence must not be cut before its closing mark, which is tested in its turn by
        // rule 4.
        return false;
    }
    // 14.
    if (*f == ',') return false;
    if (EstOuvrante(*f) || EstGuillemetOuvrant(f, debutTexte)) {
        // The tests below then judge the first word inside the quotation or bracket, not the mark.
        f = SauteBlancs(f + 1, fin);
        if (f >= fin) return true;
    }
    if (marque && CommenceMotMinuscule(f, fin)) {
        if (c == '.') return espace && !EstPointAbreviation(analex, p, debutRegion, fin);
        if (c == '!') return false;
        return EstFinAvantIncise(f, fin);
    }
    if (c == ';' && SuitUnNombre(p, debutTexte)) {
        // The search for the opening bracket must not go back into an earlier sentence.
        const char* borne = debutPhrase >= 0 && debutPhrase <= p - debutTexte ? debutTexte + debutPhrase : debutTexte;
        if (EstDansListeDeNombres(p, f, fin, borne)) return false;
    }
    // Whatever mark is left, such as '!', ';' or a line control, ends the sentence here; only dots
    // need the study of words.
    if (c != '.' && static_cast<U>(c) != kPointsSuspension) return true;
    return EstFinPoints(debutRegion, p, fin, debutTexte);
}
