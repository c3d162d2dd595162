/*
 * Answers the questions raised when a text is cut at a dot, a dash or a line break: is this word
 * in a fixed list, does this mark close, does this dot belong to its word. EstPointAbreviation
 * combines several of the small byte and word tests and turns to the lexicon only when they have
 * not settled the matter. That look-up goes through ConsultePoint, which calls the installed
 * function or, by default, the analyser. Shared state is limited to the list index, built at the
 * first look-up and constant afterwards, and the atomic look-up pointer.
 */
#include "engine/words/Segmentation.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "base/bytes/CasseMots.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/Reconnaisseurs.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/words/Mot.h"
#include "engine/words/SegmentationOctets.h"

namespace segmentation {

namespace {

// ---------------------------------------------------------------------------
// Word lists

struct TableMots {
    // When true, the candidate is lowered before the comparison, so the entries of such a list
    // must themselves be in lower case or they can never match.
    bool plie;
    const char* const* mots;
    std::size_t nombre;
};

// N is deduced from the array, so the count follows the list when entries are added or removed.
template <std::size_t N>
constexpr TableMots Table(bool plie, const char* const (&mots)[N])
{
    return {plie, mots, N};
}

// Entries with accents go through _mr to be held in Mac Roman like the text, because lengths and
// comparisons are counted in bytes.
const char* const kMotsOutils[] = {
    "à"_mr, "le",  "la",   "de",   "un",   "du",   "au",    "et",    "ce",    "en",    "to",    "of",   "in",  "si",
    "ou",   "les", "une",  "des",  "aux",  "mon",  "ton",   "son",   "nos",   "vos",   "que",   "par",  "the", "sur",
    "ces",  "cet", "leur", "pour", "dans", "mais", "notre", "votre", "leurs", "selon", "quand", "cette"};
// Compared with case kept: "Je" is a member, "je" is not.
const char* const kDebutsCapitalises[] = {"Je",   "Tu",   "Il",   "On",    "Ne",     "Ils",   "Elle",
                                          "Nous", "Vous", "Q.S.", "Elles", "P.c.c.", "Q.S.P."};
const char* const kAbreviationsRenvoi[] = {"p", "pp", "no", "fig", "tab", "vol", "dép"_mr, "sec", "sect", "dept"};
// Written without their last dot, because EstUniteAbregee passes the word that stops just before
// it.
const char* const kFormesPointees[] = {"mm", "É.-U"_mr, "E.-U"};
const char* const kSuffixesSocietes[] = {"Jr", "Co", "Com", "Ltd", "Corp"};
const char* const kPronomsObjets[] = {"me", "te", "se", "nous", "vous", "leur"};
const char* const kPronomsSujets[] = {"je", "tu", "il", "on", "ils", "nous", "vous", "elle", "elles"};
const char* const kMotsEre[] = {"av.", "ap.", "apr.", "avant", "après"_mr};
const char* const kSuffixesDomaines[] = {"ca", "fr", "be", "ch", "com", "net", "org", "edu"};
const char* const kAbreviationsTitres[] = {"av",      "ch",      "pl",   "dr",    "mr",    "cf",    "me",      "cc",
                                           "pj",      "sc",      "mm",   "st",    "pr",    "ap",    "mme",     "ave",
                                           "mrs",     "hon",     "dre",  "drs",   "bld",   "apr",   "rég"_mr,  "blvd",
                                           "boul",    "succ",    "prof", "mlle",  "mmes",  "dres",  "s.ém"_mr, "s.gr",
                                           "v.ém"_mr, "dépt"_mr, "dept", "mlles", "nn.ss", "s.exc", "vv.mm"};
const char* const kNomsNumerotes[] = {"§"_mr,
                                      "no",
                                      "nº"_mr,
                                      "n°"_mr,
                                      "an",
                                      "§§"_mr,
                                      "os",
                                      "page",
                                      "tome",
                                      "pages",
                                      "année"_mr,
                                      "folio",
                                      "livre",
                                      "promo",
                                      "tomes",
                                      "numéro"_mr,
                                      "figure",
                                      "alinéa"_mr,
                                      "années"_mr,
                                      "équipe"_mr,
                                      "folios",
                                      "livres",
                                      "nombre",
                                      "partie",
                                      "promos",
                                      "volume",
                                      "numéros"_mr,
                                      "figures",
                                      "tableau",
                                      "section",
                                      "alinéas"_mr,
                                      "article",
                                      "édition"_mr,
                                      "équipes"_mr,
                                      "nombres",
                                      "parties",
                                      "version",
                                      "volumes",
                                      "chapitre",
                                      "tableaux",
                                      "sections",
                                      "articles",
                                      "éditions"_mr,
                                      "versions",
                                      "division",
                                      "chapitres",
                                      "promotion",
                                      "divisions",
                                      "paragraphe",
                                      "promotions",
                                      "sousalinéa"_mr,
                                      "paragraphes",
                                      "sous-alinéa"_mr,
                                      "sousalinéas"_mr,
                                      "subdivision",
                                      "sous-alinéas"_mr,
                                      "subdivisions"};
const char* const kAbreviationsMois[] = {"jan", "fév"_mr, "feb", "avr", "apr",  "jui",     "aug",  "sep",  "oct",
                                         "nov", "déc"_mr, "dec", "ext", "janv", "févr"_mr, "febr", "juil", "sept"};
const char* const kEtc[] = {"etc."};
const char* const kOperateursJours[] = {"=",     "+",     "-",     "x",      "÷"_mr,     "/",        "#",       "##",
                                        "lundi", "mardi", "jeudi", "samedi", "dimanche", "mercredi", "vendredi"};
const char* const kMotsEntete[] = {"à"_mr,
                                   "au",
                                   "de",
                                   "du",
                                   "re",
                                   "fax",
                                   "nom",
                                   "aux",
                                   "des",
                                   "exp",
                                   "tél"_mr,
                                   "pour",
                                   "date",
                                   "dest",
                                   "état"_mr,
                                   "exp.",
                                   "lieu",
                                   "tél."_mr,
                                   "noms",
                                   "dest.",
                                   "heure",
                                   "objet",
                                   "pièce"_mr,
                                   "sujet",
                                   "dates",
                                   "lieux",
                                   "email",
                                   "prénom"_mr,
                                   "raison",
                                   "statut",
                                   "heures",
                                   "pièces"_mr,
                                   "emails",
                                   "e-mail",
                                   "prénoms"_mr,
                                   "e-mails",
                                   "concerne",
                                   "courriel",
                                   "téléphone"_mr,
                                   "télécopie"_mr,
                                   "courriels",
                                   "téléphones"_mr,
                                   "expéditeur"_mr,
                                   "sans frais",
                                   "télécopieur"_mr,
                                   "expéditeurs"_mr,
                                   "destinataire",
                                   "destinataires"};

const TableMots& DonneTable(ListeMots liste)
{
    // The rows must stay in the order of the ListeMots enumerators, since the enumerator's value
    // is the row number.
    static const TableMots kTables[] = {
        Table(true, kMotsOutils),
        Table(false, kDebutsCapitalises),
        Table(true, kAbreviationsRenvoi),
        Table(false, kFormesPointees),
        Table(false, kSuffixesSocietes),
        Table(false, kPronomsObjets),
        Table(false, kPronomsSujets),
        Table(true, kMotsEre),
        Table(true, kSuffixesDomaines),
        Table(true, kAbreviationsTitres),
        Table(true, kNomsNumerotes),
        Table(true, kAbreviationsMois),
        Table(true, kEtc),
        Table(true, kOperateursJours),
        Table(true, kMotsEntete),
    };
    return kTables[static_cast<int>(liste)];
}

// The longest entry of every list is shorter than this.
constexpr std::int32_t kMotListeMax = 24;

// Derived from the last enumerator: a list added after kMotsEntete must take its place here, or
// the index will have no room for it.
constexpr int kNbListes = static_cast<int>(ListeMots::kMotsEntete) + 1;

// The entries of each list grouped by length, measured once: the entries of
// length n are parMot[debuts[n]] to parMot[debuts[n + 1] - 1].
struct IndexListes {
    std::vector<const char*> parMot[kNbListes];
    // The additional column closes the group of the longest length, so debuts[n + 1] can be read
    // for n = 23. Positions are held in 8 bits, which limits a list to 255 entries.
    std::uint8_t debuts[kNbListes][kMotListeMax + 1] = {};
};

const IndexListes& DonneIndex()
{
    // A function-local static: the first call builds it, even when several threads arrive
    // together, and later calls only read it.
    static const IndexListes index = [] {
        IndexListes x;
        for (int l = 0; l < kNbListes; ++l) {
            const TableMots& t = DonneTable(static_cast<ListeMots>(l));
            // One pass over the list per length puts the entries in order of length, keeping the
            // list's own order within a length. A length without entries gets the same start as
            // the next one.
            for (std::int32_t n = 0; n < kMotListeMax; ++n) {
                x.debuts[l][n] = static_cast<std::uint8_t>(x.parMot[l].size());
                for (std::size_t i = 0; i < t.nombre; ++i)
                    if (static_cast<std::int32_t>(std::strlen(t.mots[i])) == n) x.parMot[l].push_back(t.mots[i]);
            }
            x.debuts[l][kMotListeMax] = static_cast<std::uint8_t>(x.parMot[l].size());
        }
        return x;
    }();
    return index;
}

// The look-up installed in place of the analyser's.
std::atomic<ConsultationPoint> gConsultationPoint{nullptr};

}  // namespace

// Looks only at the entries that have the candidate's length. For "Les" in kMotsOutils, the three
// bytes are folded to "les" and compared with the three-byte entries alone.
bool EstDansListeMots(ListeMots liste, const char* mot, std::int32_t longueur)
{
    // The upper limit keeps both debuts[l][longueur + 1] and the plie buffer within bounds; no
    // entry is that long, so refusing loses no match.
    if (mot == nullptr || longueur <= 0 || longueur >= kMotListeMax) return false;
    const IndexListes& index = DonneIndex();
    const int l = static_cast<int>(liste);
    const std::uint8_t premier = index.debuts[l][longueur];
    const std::uint8_t dernier = index.debuts[l][longueur + 1];
    if (premier == dernier) return false;
    char plie[kMotListeMax];
    const char* cherche = mot;
    if (DonneTable(liste).plie) {
        // Bytes of class 0 or 1 are copied as they are; the others take the other-case byte of the
        // character table.
        for (std::int32_t i = 0; i < longueur; ++i)
            plie[i] = Classe(mot[i]) > 1 ? static_cast<char>(InfoCar(mot[i]).autreCasse) : mot[i];
        cherche = plie;
    }
    const char* const* mots = index.parMot[l].data();
    // Lengths are already equal, so equal bytes mean a whole-word match, and neither side needs a
    // final NUL. Testing the first byte avoids most useless memcmp calls.
    for (std::uint8_t i = premier; i < dernier; ++i)
        if (mots[i][0] == cherche[0] && std::memcmp(mots[i], cherche, static_cast<std::size_t>(longueur)) == 0)
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// Named predicates

bool EstFermante(const char* p, const char* debutTexte)
{
    const U u = static_cast<U>(*p);
    if (u == ')' || u == ']' || u == '}' || u == 0xC8 || u == 0xD3) return true;
    if (!EstGuillemetDroit(*p)) return false;
    // A straight quote looks the same at both ends, so what precedes it decides: it closes in mot"
    // but not after a space or at the start of the text.
    const char* q = AvantControles(p, debutTexte);
    return q != nullptr && Classe(*q) != 14;
}

bool SuiteCommencePhrase(const char* p, const char* fin, const char* debutTexte)
{
    const char* q = SauteBlancs(p + 1, fin);
    // This test must come before *q is read, since q may be one past the last byte.
    if (q >= fin) return true;
    if (EstMajuscule(*q) || EstControleLigne(*q) || EstOuvrante(*q)) return true;
    return EstGuillemetOuvrant(q, debutTexte);
}

// The byte at p is not tested here: the caller must already know that it is a dash or a slash.
// Only its surroundings are judged.
bool EstSeparateurDeListe(const char* p, const char* fin, const char* debutTexte)
{
    const char* q = SauteBlancs(p + 1, fin);
    if (q < fin && *q != 0 && !EstControleLigne(*q)) {
        // At least one blank must separate the mark from the word, and the word must begin with a
        // capital.
        if (q == p + 1 || !EstMajuscule(*q)) return false;
        // Two capitals in a row are refused: "- Paris" passes, "- PARIS" does not.
        if (q + 1 < fin && EstMajuscule(q[1])) return false;
    }
    // The mark must also stand apart on its left, at the start of the text or after a class-14
    // byte, which rules out the dash of a compound word.
    return p == debutTexte || Classe(p[-1]) == 14;
}

namespace {

// Going back from q: 1 when the text start or a line control comes before
// any letter, 0 at a letter.
bool DebutDeLigneAvant(const char* q, const char* debutTexte)
{
    // Digits, blanks and punctuation are passed over, so a sentence that follows "12. " at the
    // head of a line still counts as opening that line.
    for (; q >= debutTexte; --q) {
        if (EstControleLigne(*q)) return true;
        if (EstLettre(*q)) return false;
    }
    return true;
}

}  // namespace

bool PhraseCommenceEnDebutDeLigne(const char* debutPhrase, const char* debutRegion, const char* debutTexte)
{
    // The scan starts one byte before the sentence, so its own first letter does not stop it.
    if (DebutDeLigneAvant(debutPhrase - 1, debutTexte)) return true;
    // A letter precedes the sentence on its line, so the region's start is judged instead. A
    // region that begins the text has nothing before it and is accepted.
    if (debutRegion <= debutTexte) return true;
    return DebutDeLigneAvant(debutRegion - 1, debutTexte);
}

bool SuitUnNombre(const char* p, const char* debutTexte)
{
    const char* q = p - 1;
    while (q >= debutTexte && EstClasseBlanche(*q)) --q;
    if (q < debutTexte) return false;
    if (EstChiffre(*q)) return true;
    // One letter may stand directly after the digit: "12e" is accepted, "12th" is not because a
    // letter precedes the last one, and "12 e" is not because a blank does.
    return EstLettre(*q) && q - 1 >= debutTexte && EstChiffre(q[-1]);
}

namespace {

// Apostrophes are left out, so a word is cut after an elision: going back from the end of "l'art"
// gives "art".
inline bool EstOctetDeMot(char c)
{
    return EstAlphanum(c) || c == '.' || c == '-' || c == '&' || c == '/' || static_cast<U>(c) == 0xA1;
}

}  // namespace

// Walks back from p while the previous byte belongs to a word; p itself is included, hence the + 1
// in the length. The result points into the text and is not NUL-ended.
const char* DonneMotAvant(const char* p, const char* borne, std::int32_t& longueur)
{
    if (p < borne) {
        longueur = 0;
        return p;
    }
    if (!EstOctetDeMot(*p)) {
        longueur = 1;
        return p;
    }
    const char* q = p;
    while (q - 1 >= borne) {
        const char c = q[-1];
        if (EstOctetDeMot(c)) {
            --q;
            continue;
        }
        // aujourd'hui: the apostrophe three bytes before p, followed by "hui".
        if (q - 1 == p - 3 && EstApostrophe(c) && p[-2] == 'h' && p[-1] == 'u' && p[0] == 'i') {
            // The walk then goes on through "aujourd", giving 11 bytes in all. Only a lower-case
            // "hui" is recognised.
            --q;
            continue;
        }
        break;
    }
    longueur = static_cast<std::int32_t>(p - q + 1);
    return q;
}

std::int32_t LongueurNombreRomain(const char* mot, std::int32_t longueur)
{
    if (mot == nullptr || longueur <= 0) return 0;
    // This limit is also the size of plie, so the two must change together.
    const std::int32_t n = std::min<std::int32_t>(longueur, 16);
    char plie[16];
    for (std::int32_t i = 0; i < n; ++i)
        plie[i] = Classe(mot[i]) > 1 && EstLettre(mot[i]) ? static_cast<char>(InfoCar(mot[i]).autreCasse) : mot[i];
    std::int32_t valeur = 0;
    return LisNombreRomain(plie, plie + n, nullptr, valeur);
}

// Accepts a word that is a numeral from end to end, or a numeral followed inside the word by a
// delimiter: "III-" passes through its dash.
bool EstNombreRomainDelimite(const char* mot, std::int32_t longueur)
{
    const std::int32_t r = LongueurNombreRomain(mot, longueur);
    if (r == longueur) return r > 0;
    if (r == 0) return false;
    const char c = mot[r];
    const U k = Classe(c);
    if (k == 14 || k == 15) return true;
    // The apostrophe is refused so that an elided article such as "L'" is not taken for a numeral.
    if (k >= 8 && k <= 10) return !EstApostrophe(c);
    return EstTiret(c);
}

bool EstMotDebutPhrase(const char* mot, std::int32_t longueur)
{
    if (mot == nullptr || longueur <= 0) return false;
    // This list is folded, so "le", "Le" and "LE" all pass, unlike the two case-sensitive tests
    // that follow.
    if (EstDansListeMots(ListeMots::kMotsOutils, mot, longueur)) return true;
    // An elision counts only with its capital: "L'auteur" passes, "l'auteur" does not.
    if (longueur >= 2 && EstApostrophe(mot[1]) && (mot[0] == 'C' || mot[0] == 'D' || mot[0] == 'J' || mot[0] == 'L'))
        return true;
    return EstDansListeMots(ListeMots::kDebutsCapitalises, mot, longueur);
}

namespace {

// After the byte at `point` and the blanks that follow, a digit.
bool ChiffreApres(const char* point, const char* fin)
{
    const char* q = SauteBlancs(point + 1, fin);
    return q < fin && EstChiffre(*q);
}

}  // namespace

// Tries the hour, then the metre, then the fixed forms. A digit after the dot, even past blanks,
// makes the hour and metre cases answer false: "14h." is a unit, "14h.30" is not.
bool EstUniteAbregee(const char* mot, std::int32_t longueur, const char* borne, const char* fin)
{
    if (mot == nullptr || longueur <= 0) return false;
    const char* point = mot + longueur;
    const char dernier = mot[longueur - 1];
    // At most two digits may come before the h. A bare "h" also passes, because the loop then has
    // nothing to refuse.
    if (longueur <= 3 && dernier == 'h') {
        bool chiffres = true;
        for (std::int32_t i = 0; i + 1 < longueur; ++i) chiffres = chiffres && EstChiffre(mot[i]);
        if (chiffres) return !ChiffreApres(point, fin);
    } else if (dernier == 'm') {
        bool unite;
        // A lone "m" needs a number before it, blanks allowed, as in "5 m"; in a longer word the
        // digit must touch the m, as in "12m". "mm" fails here and is found by the list below.
        if (longueur == 1) {
            const char* q = mot - 1;
            while (q >= borne && EstClasseBlanche(*q)) --q;
            unite = q >= borne && EstChiffre(*q);
        } else {
            unite = EstChiffre(mot[longueur - 2]);
        }
        if (unite) return !ChiffreApres(point, fin);
    }
    return EstDansListeMots(ListeMots::kFormesPointees, mot, longueur);
}

bool EstRenvoiNumerote(const char* mot, std::int32_t longueur, const char* suivant, const char* fin)
{
    if (!EstDansListeMots(ListeMots::kAbreviationsRenvoi, mot, longueur)) return false;
    if (suivant == nullptr || suivant >= fin) return false;
    if (EstChiffre(*suivant)) return true;
    // A capital must stand alone: "fig. B" is a reference, "fig. Bon" is not. 0xCB is À, a word by
    // itself in French, so it is not taken for a reference letter.
    if (EstMajuscule(*suivant) && static_cast<U>(*suivant) != 0xCB &&
        (suivant + 1 >= fin || !(EstLettre(suivant[1]) || EstApostrophe(suivant[1]))))
        return true;
    // Reached by numerals of several letters, as in "vol. IV", and by lower-case ones.
    return EstNombreRomainDelimite(suivant, LongueurJusquABlanc(suivant, fin));
}

// Goes from the cheapest evidence to the dearest: the byte before the dot, the shape of the word,
// its context, the lexicon, and last a guess from length and capital. The order matters, since
// each step assumes that the earlier ones did not decide.
bool EstPointAbreviation(Analex* analex, const char* point, const char* debutRegion, const char* fin)
{
    if (point <= debutRegion) return false;
    const char c = point[-1];
    // After a non-letter, the dot is kept with what precedes it unless that is a blank or a
    // closing mark: "12." gives true, "fin)." gives false.
    if (!EstLettre(c)) {
        if (Classe(c) == 14) return false;
        return !EstFermante(point - 1, debutRegion);
    }
    std::int32_t n = 0;
    const char* mot = DonneMotAvant(point - 1, debutRegion, n);
    // A single letter is read as an initial, as in "J. Martin".
    if (n == 1) return true;
    // A dot or dash just before the last letter marks a chain of initials, such as "Q.S." or
    // "J.-P.".
    if (point - 2 >= debutRegion && (point[-2] == '.' || point[-2] == '-')) return true;
    // Fourteen bytes, the added dot and the final NUL exactly fill forme, so raising this limit
    // requires a larger buffer.
    if (n > 14) return false;
    if (mot - 1 >= debutRegion && (EstOuvrante(mot[-1]) || EstGuillemetOuvrant(mot - 1, debutRegion))) return true;
    if (EstUniteAbregee(mot, n, debutRegion, fin)) return true;
    char forme[16];
    std::memcpy(forme, mot, static_cast<std::size_t>(n));
    forme[n] = '.';
    forme[n + 1] = 0;
    // The length passed counts the dot but not the NUL.
    const LecturePoint lecture = ConsultePoint(analex, forme, n + 1);
    if (lecture == LecturePoint::kFormePointee) return true;
    if (lecture == LecturePoint::kMotSimple) return false;
    // The lexicon has not decided, so length does: a word of more than 6 bytes is taken as an
    // ordinary word ending its sentence.
    if (n > 6) return false;
    // A short capitalised word is more likely a name: "Ltd." keeps its dot, while an undecided
    // "Paris." does not. An undecided short word without a capital is presumed to be an
    // abbreviation.
    if (EstMajuscule(mot[0])) return EstDansListeMots(ListeMots::kSuffixesSocietes, mot, n);
    return true;
}

// ---------------------------------------------------------------------------
// The dot look-up

LecturePoint ClasseLecturesPoint(Liste* lectures, const char* formePointee, std::int32_t longueur)
{
    if (lectures == nullptr || formePointee == nullptr || longueur < 2) return LecturePoint::kRien;
    // Length of the word without its dot: for "etc." longueur is 4 and n is 3, so a reading of 4
    // bytes covers the dot and one of 3 covers only the word.
    const std::int32_t n = longueur - 1;
    bool simple = false;
    for (Cellule* c = lectures->Debut; c != nullptr; c = c->suivant) {
        // A cell without a value ends the walk, whereas a null reading is merely passed over.
        if (EstSansValeur(c->donnee)) break;
        const Mot* mot = static_cast<const Mot*>(c->donnee);
        if (mot == nullptr) continue;
        if (mot->DonneEcart() != 0) {
            const char* forme = mot->DonneForme();
            if (forme == nullptr || !EgalSansCasse(forme, -1, formePointee, longueur)) continue;
        }
        const std::int32_t l = mot->DonneLongueur();
        if (l == longueur) return LecturePoint::kFormePointee;
        if (l != n) continue;
        if (mot->ATrait337A339Ou345() || mot->ATrait(346)) continue;
        // These traits disqualify a reading only up to 6 bytes, the same limit that
        // EstPointAbreviation applies to undecided words; a reading of 7 bytes with trait 1223 can
        // still be a plain word.
        if (n <= 6 && (mot->ATrait(1223) || mot->ATrait(1224) || mot->ATrait(1227))) continue;
        if (mot->DonneClasseLexie(true) < 21) continue;
        // Remembered rather than returned, because a later reading may cover the dot and then
        // takes precedence.
        simple = true;
    }
    return simple ? LecturePoint::kMotSimple : LecturePoint::kRien;
}

void MetsConsultationPoint(ConsultationPoint consultation)
{
    // The release store pairs with the acquire load in ConsultePoint, so a thread that sees the
    // new function also sees what was prepared before it was installed.
    gConsultationPoint.store(consultation, std::memory_order_release);
}

LecturePoint ConsultePoint(Analex* analex, const char* formePointee, std::int32_t longueur)
{
    // Loaded once into a local: testing and calling the same value means that a restore to null in
    // another thread cannot slip in between.
    const ConsultationPoint c = gConsultationPoint.load(std::memory_order_acquire);
    return c != nullptr ? c(analex, formePointee, longueur) : ConsulteParAnalex(analex, formePointee, longueur);
}

}  // namespace segmentation
