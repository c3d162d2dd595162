/*
 * Works on raw Mac Roman byte strings: cutting them into tokens and fields, rewriting them,
 * comparing them and building new ones. The two tokenisers keep their progress in a state owned by
 * the caller, which must be initialised before the first token is asked for. Fields are numbered
 * from 0 and counted as separators plus one, a convention shared by the counting, extracting and
 * comparing functions. Many functions write into the caller's buffer without knowing its size, and
 * several leave the result without a NUL, so the returned length is then the only mark of its end.
 * The last functions list word segments of a std::string and combine them.
 */
#include "base/bytes/ChainesOctets.h"

#include <cstring>
#include <tuple>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Tas.h"

namespace {

inline bool EstBlanc(char c)
{
    return ClasseCar(c) == kClasseBlanc;
}

inline bool EstVoyelle(char c)
{
    const unsigned char k = ClasseCar(c);
    return k == kClasseMinVoyelle || k == kClasseMajVoyelle;
}

inline bool EstConsonne(char c)
{
    const unsigned char k = ClasseCar(c);
    return k == kClasseMinConsonne || k == kClasseMajConsonne;
}

}  // namespace

// ---------------------------------------------------------------------------
// Tokenisers

void InitialiseJetonsDelimites(EtatJetonsDelimites& etat, const char* texte, int32_t longueur, char ouvrant,
                               char fermant, bool gardeDelimiteurs)
{
    // The state keeps a pointer into the text and no copy, so the text must outlive it.
    etat.position = texte;
    etat.reste = LongueurEffective(texte, longueur);
    etat.ouvrant = ouvrant;
    etat.fermant = fermant;
    etat.gardeDelimiteurs = gardeDelimiteurs;
}

bool DonneJetonDelimite(EtatJetonsDelimites& etat, const char*& debut, int32_t& longueur)
{
    if (etat.position == nullptr || etat.reste <= 0) return false;
    const char* fin = etat.position + etat.reste;
    // The first opening byte is paired with the first closing byte after it, without nesting: with
    // brackets, [a[b] gives a[b. Searching from ouvrant + 1 also lets both delimiters be the same
    // byte.
    const auto* ouvrant =
        static_cast<const char*>(std::memchr(etat.position, etat.ouvrant, static_cast<size_t>(etat.reste)));
    const char* fermant = nullptr;
    if (ouvrant != nullptr)
        fermant =
            static_cast<const char*>(std::memchr(ouvrant + 1, etat.fermant, static_cast<size_t>(fin - ouvrant - 1)));
    // An opening without its closing byte ends the series: the rest is consumed and later calls
    // return false too. In a[b]c[d the first call gives b and leaves 3 bytes, and the second finds
    // no closing bracket.
    if (fermant == nullptr) {
        etat.position += etat.reste;
        etat.reste = 0;
        return false;
    }
    if (etat.gardeDelimiteurs) {
        debut = ouvrant;
        longueur = static_cast<int32_t>(fermant - ouvrant + 1);
    } else {
        // Two delimiters side by side give an empty token and still return true.
        debut = ouvrant + 1;
        longueur = static_cast<int32_t>(fermant - ouvrant - 1);
    }
    etat.reste = static_cast<int32_t>(fin - fermant - 1);
    etat.position = fermant + 1;
    return true;
}

void InitialiseJetonsBarre(EtatJetonsBarre& etat, const char* source, char* destination, int32_t longueur)
{
    if (destination == nullptr || source == nullptr || longueur < 0) {
        // Equal ends make DonneJetonBarre return false at the first call.
        etat.position = etat.fin = destination;
        return;
    }
    // One byte more than the length is copied, to carry the terminator along. The source must have
    // that byte and the destination must have room for it.
    if (source != destination) std::memmove(destination, source, static_cast<size_t>(longueur) + 1);
    etat.position = destination;
    etat.fin = destination + longueur;
}

bool DonneJetonBarre(EtatJetonsBarre& etat, const char*& debut, int32_t& longueur)
{
    // A slash at the very end leaves the position on fin, so no empty token follows it, while two
    // slashes in a row do give one: a//b/ yields a, an empty token, then b.
    if (etat.position == nullptr || etat.position >= etat.fin) return false;
    debut = etat.position;
    const auto* barre =
        static_cast<const char*>(std::memchr(etat.position, '/', static_cast<size_t>(etat.fin - etat.position)));
    if (barre == nullptr) {
        longueur = static_cast<int32_t>(etat.fin - etat.position);
        etat.position = etat.fin;
    } else {
        // The slash is neither replaced nor included, so a token is delimited by its length and
        // not by a NUL.
        longueur = static_cast<int32_t>(barre - etat.position);
        etat.position = barre + 1;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Line ends

int32_t ConvertisFinsDeLigneCR(char* texte)
{
    if (texte == nullptr) return 0;
    char* e = texte;
    for (const char* l = texte; *l; ++l) {
        // Looking one byte ahead stays inside the text, because the current byte is not the NUL.
        // The pair becomes one CR, so writing never overtakes reading and the work can be done in
        // place.
        if (*l == '\r' && l[1] == '\n') {
            *e++ = '\r';
            ++l;
        } else if (*l == '\n') {
            *e++ = '\r';
        } else {
            *e++ = *l;
        }
    }
    *e = '\0';
    return static_cast<int32_t>(e - texte);
}

void NormaliseFinsDeLigne(const char* source, char* destination, int32_t& longueur)
{
    const int32_t n = LongueurEffective(source, longueur);
    // Line ends at both edges are dropped and those inside become CR: two LF, a, CR LF, b, LF
    // gives a, CR, b and a length of 3.
    int32_t i = 0, j = 0;
    while (i < n && (source[i] == '\r' || source[i] == '\n')) ++i;
    // Reading stays ahead of writing, so the destination may be the source.
    for (; i < n; ++i) {
        if (source[i] == '\r' && i + 1 < n && source[i + 1] == '\n') {
            destination[j++] = '\r';
            ++i;
        } else if (source[i] == '\n') {
            destination[j++] = '\r';
        } else {
            destination[j++] = source[i];
        }
    }
    while (j > 0 && (destination[j - 1] == '\r' || destination[j - 1] == '\n')) --j;
    // The new length is the only sign of the end, as no NUL is written.
    longueur = j;
}

void NormaliseFinsDeLigneEnPlace(char* texte, int32_t& longueur)
{
    NormaliseFinsDeLigne(texte, texte, longueur);
}

// ---------------------------------------------------------------------------
// Length-prefixed strings

void CopieChaineL(unsigned char* destination, const unsigned char* chaineL)
{
    // The first byte holds the count, so the copy takes from 1 to 256 bytes.
    std::memmove(destination, chaineL, static_cast<size_t>(chaineL[0]) + 1);
}

void ChaineLVersC(const unsigned char* chaineL, char* destination)
{
    const size_t n = chaineL[0];
    std::memmove(destination, chaineL + 1, n);
    // The terminator takes the room that the count had: both forms need n + 1 bytes.
    destination[n] = '\0';
}

char* ChaineLVersCEnPlace(unsigned char* chaineL)
{
    // The count must be read before the move, which overwrites it with the first character.
    const size_t n = chaineL[0];
    std::memmove(chaineL, chaineL + 1, n);
    chaineL[n] = '\0';
    return reinterpret_cast<char*>(chaineL);
}

// ---------------------------------------------------------------------------
// Bytes and occurrences

void RemplaceCar(char x, char y, const char* source, int32_t longueur, char* destination)
{
    if (longueur < 0 || destination == nullptr) return;
    // A null source gives an empty string, whereas a negative length leaves the destination
    // untouched.
    if (source == nullptr) longueur = 0;
    for (int32_t i = 0; i < longueur; ++i) destination[i] = source[i] == x ? y : source[i];
    // The destination needs longueur + 1 bytes.
    destination[longueur] = '\0';
}

void TiretsBasEnTirets(char* texte, int32_t longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    for (int32_t i = 0; i < n; ++i)
        if (texte[i] == '_') texte[i] = '-';
}

void EnleveCar(char x, bool termine, char* texte, int32_t& longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    if (texte == nullptr) {
        longueur = 0;
        return;
    }
    int32_t j = 0;
    for (int32_t i = 0; i < n; ++i)
        if (texte[i] != x) texte[j++] = texte[i];
    // When nothing was removed, j equals n and the NUL lands just past the text, so termine
    // requires one spare byte.
    if (termine) texte[j] = '\0';
    longueur = j;
}

void EnleveCarInitial(char x, bool termine, char* texte, int32_t& longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    if (texte == nullptr) {
        longueur = 0;
        return;
    }
    int32_t debut = 0;
    while (debut < n && texte[debut] == x) ++debut;
    // Only the run at the start goes: removing 0 from 00120 leaves 120. The two areas overlap,
    // hence memmove.
    std::memmove(texte, texte + debut, static_cast<size_t>(n - debut));
    if (termine) texte[n - debut] = '\0';
    longueur = n - debut;
}

int32_t CompteOccurrences(const char* texte, int32_t longueur, char c)
{
    const int32_t n = LongueurEffective(texte, longueur);
    int32_t compte = 0;
    for (int32_t i = 0; i < n; ++i)
        if (texte[i] == c) ++compte;
    return compte;
}

int32_t CompteChamps(const char* texte, int32_t longueur, char separateur)
{
    // An empty text therefore has one field, itself empty.
    return 1 + CompteOccurrences(texte, longueur, separateur);
}

bool DonneChamp(const char* texte, int32_t longueur, char separateur, int32_t n, const char*& debut,
                int32_t& longueurChamp)
{
    const int32_t total = LongueurEffective(texte, longueur);
    int32_t i = 0;
    for (int32_t sauts = 0; sauts < n; ++sauts) {
        while (i < total && texte[i] != separateur) ++i;
        // The return value tells a missing field from an empty one. In a,b, field 2 exists and is
        // empty, giving true; field 3 does not exist and gives false, with debut at the end of the
        // text.
        if (i >= total) {
            debut = texte != nullptr ? texte + total : texte;
            longueurChamp = 0;
            return false;
        }
        // Steps over the separator, so that i is on the first byte of the next field.
        ++i;
    }
    int32_t j = i;
    while (j < total && texte[j] != separateur) ++j;
    debut = texte != nullptr ? texte + i : texte;
    longueurChamp = j - i;
    return true;
}

int32_t PositionApresOccurrence(const char* texte, int32_t n, char c)
{
    if (n <= 0 || texte == nullptr) return -1;
    int32_t vues = 0;
    int32_t i = 0;
    for (; texte[i] != '\0'; ++i)
        if (texte[i] == c && ++vues == n) return i + 1;
    // With fewer than n occurrences the result is the length of the text, which is also the result
    // when the n-th occurrence is the last byte.
    return i;
}

void InsereAvantChaque(char* texte, int32_t& longueur, char insere, char c)
{
    if (texte == nullptr || longueur <= 0) return;
    // The occurrences are counted first because the final length decides where the last byte goes.
    // The buffer needs that many bytes beyond longueur.
    const int32_t occurrences = CompteOccurrences(texte, longueur, c);
    if (occurrences == 0) return;
    // From the end, so that every byte moves once.
    int32_t j = longueur + occurrences;
    // Inserting a backslash before the quote of a'b: j starts at 4, b goes to 3, the quote to 2,
    // the backslash to 1, and a stays at 0. Going forwards would overwrite bytes not yet read.
    for (int32_t i = longueur - 1; i >= 0; --i) {
        texte[--j] = texte[i];
        if (texte[i] == c) texte[--j] = insere;
    }
    longueur += occurrences;
}

// ---------------------------------------------------------------------------
// Searches and tests

const char* ChercheCarAvant(const char* texte, char c, int32_t limite)
{
    if (texte == nullptr) return nullptr;
    for (int32_t i = 0; i < limite; ++i) {
        // The byte is compared before the NUL test, so a search for NUL finds the terminator if it
        // lies before the limit.
        if (texte[i] == c) return texte + i;
        if (texte[i] == '\0') return nullptr;
    }
    return nullptr;
}

const char* ChercheChaineAvant(const char* texte, int32_t limite, const char* motif)
{
    if (texte == nullptr || motif == nullptr) return nullptr;
    const size_t m = std::strlen(motif);
    // An empty pattern is found at the start whatever the limit.
    if (m == 0) return texte;
    // Measures the text without reading past the limit, which strlen could do.
    int32_t n = 0;
    while (n < limite && texte[n] != '\0') ++n;
    if (static_cast<size_t>(n) < m) return nullptr;
    // The whole occurrence must fit before the limit: cd is not found in abcd with a limit of 3.
    for (size_t i = 0; i + m <= static_cast<size_t>(n); ++i)
        if (std::memcmp(texte + i, motif, m) == 0) return texte + i;
    return nullptr;
}

bool ContientCarAvant(const char* texte, int32_t limite, char c)
{
    return ChercheCarAvant(texte, c, limite) != nullptr;
}

bool ContientUnOctetDe(const char* texte, const char* ensemble)
{
    if (texte == nullptr || ensemble == nullptr || *texte == '\0') return false;
    return std::strpbrk(texte, ensemble) != nullptr;
}

int32_t LongueurPonctuationFinale(const char* debut, const char* fin)
{
    if (debut == nullptr) return 0;
    int32_t n = 0;
    // Counting goes forwards from debut and stops at the first other byte, so debut must be where
    // the punctuation starts: ?!a. gives 2.
    for (const char* p = debut; p < fin; ++p, ++n) {
        const auto u = static_cast<unsigned char>(*p);
        if (u != '.' && u != '!' && u != '?' && u != 0xC9) break;
    }
    return n;
}

int32_t ChercheV(const char* texte, const char*& pointeur, int32_t& longueur)
{
    pointeur = texte;
    longueur = 0;
    if (texte == nullptr) return 0;
    const char* v = std::strchr(texte, 'v');
    // A text without v and a text that starts with v both give 0 and the whole length; the byte at
    // pointeur tells them apart.
    if (v == nullptr) {
        longueur = static_cast<int32_t>(std::strlen(texte));
        return 0;
    }
    pointeur = v;
    longueur = static_cast<int32_t>(std::strlen(v));
    return static_cast<int32_t>(v - texte);
}

bool EstPrefixe(const char* p, const char* texte, int32_t longueur)
{
    const int32_t n = LongueurEffective(texte, longueur);
    // A null prefix is accepted like an empty one.
    if (p == nullptr) return true;
    const size_t m = std::strlen(p);
    return m <= static_cast<size_t>(n) && std::memcmp(p, texte, m) == 0;
}

bool EgalMemoire(const char* a, int32_t longueurA, const char* b, int32_t longueurB)
{
    if (longueurA != longueurB) return false;
    // Two equal lengths of 0 or less are equal without a look at the pointers, so null is allowed
    // there.
    if (longueurA <= 0) return true;
    if (a == nullptr || b == nullptr) return false;
    return std::memcmp(a, b, static_cast<size_t>(longueurA)) == 0;
}

bool EgalMemoireOuVides(const char* a, int32_t longueurA, const char* b, int32_t longueurB)
{
    // Null and negative lengths are brought to 0 before the comparison, since EgalMemoire would
    // find -1 and 0 different.
    if (a == nullptr || longueurA < 0) longueurA = 0;
    if (b == nullptr || longueurB < 0) longueurB = 0;
    return EgalMemoire(a, longueurA, b, longueurB);
}

bool EgalC(const char* a, const char* b)
{
    // Null equals only null here, not an empty text.
    if (a == nullptr || b == nullptr) return a == b;
    return std::strcmp(a, b) == 0;
}

bool ChaineCTerminePar(const char* texte, int32_t longueur, const char* suffixe, int32_t longueurSuffixe)
{
    const int32_t n = LongueurEffective(texte, longueur);
    const int32_t m = LongueurEffective(suffixe, longueurSuffixe);
    if (m == 0) return true;
    // The lengths are compared first, so that texte + n - m cannot point before the text.
    return m <= n && std::memcmp(texte + n - m, suffixe, static_cast<size_t>(m)) == 0;
}

bool TermineParMotif(const char* texte, int32_t longueur, const char* motif, int32_t longueurMotif, bool jokers)
{
    const int32_t n = LongueurEffective(texte, longueur);
    const int32_t m = LongueurEffective(motif, longueurMotif);
    if (m > n) return false;
    const char* fin = texte + n - m;
    for (int32_t i = 0; i < m; ++i) {
        const char p = motif[i];
        const char c = fin[i];
        // Each joker stands for exactly one byte, a vowel for & and a consonant for #. The pattern
        // #er accepts parler, where l is a consonant, and refuses louer, where u is a vowel.
        // Without jokers both signs are compared literally.
        if (jokers && p == '&') {
            if (!EstVoyelle(c)) return false;
        } else if (jokers && p == '#') {
            if (!EstConsonne(c)) return false;
        } else if (p != c) {
            return false;
        }
    }
    return true;
}

int32_t ChercheDansListe(const char* const* liste, const char* texte, bool exact)
{
    if (liste == nullptr || texte == nullptr || *texte == '\0') return -1;
    const auto n = static_cast<int32_t>(std::strlen(texte));
    // An empty entry ends the list just as a null pointer does; otherwise it would be a suffix of
    // every text.
    for (int32_t i = 0; liste[i] != nullptr && liste[i][0] != '\0'; ++i) {
        // The first entry that fits wins, so when entries are tried as suffixes a long one must
        // come before a shorter one that ends it.
        if (exact ? std::strcmp(liste[i], texte) == 0 : ChaineCTerminePar(texte, n, liste[i], -1)) return i;
    }
    return -1;
}

bool ContientChamp(const char* cle, int32_t longueurCle, const char* liste, int32_t longueurListe, char separateur)
{
    const int32_t k = LongueurEffective(cle, longueurCle);
    const int32_t n = LongueurEffective(liste, longueurListe);
    int32_t debut = 0;
    // The loop goes one step past the end to close the last field, which has no separator after
    // it. With an empty list this step examines one empty field, so an empty key is found.
    for (int32_t i = 0; i <= n; ++i) {
        if (i < n && liste[i] != separateur) continue;
        if (EgalMemoireOuVides(liste + debut, i - debut, cle, k)) return true;
        debut = i + 1;
    }
    return false;
}

bool EgalSansZerosFinaux(const char* a, const char* b)
{
    const int32_t la = LongueurSansZerosFinaux(a);
    const int32_t lb = LongueurSansZerosFinaux(b);
    // 120 and 12 are equal, and a text of zeros alone equals an empty or a null one.
    return EgalMemoireOuVides(a, la, b, lb);
}

bool ChampsEgauxAuMarquePres(const char* a, int32_t longueurA, const char* b, int32_t longueurB, char marque,
                             char separateur)
{
    const int32_t na = LongueurEffective(a, longueurA);
    const int32_t nb = LongueurEffective(b, longueurB);
    // Equal counts guarantee that each field asked for below exists on both sides.
    if (CompteChamps(a, na, separateur) != CompteChamps(b, nb, separateur)) return false;
    const int32_t champs = CompteChamps(a, na, separateur);
    for (int32_t k = 0; k < champs; ++k) {
        const char *fa = nullptr, *fb = nullptr;
        int32_t la = 0, lb = 0;
        DonneChamp(a, na, separateur, k, fa, la);
        DonneChamp(b, nb, separateur, k, fb, lb);
        bool bon;
        // One of the two fields must carry the mark. With * as the mark, ab*,c and ab,c* agree,
        // the mark being on one side in each field; ab and ab do not, since neither has it.
        if (la == lb + 1)
            bon = fa[la - 1] == marque && EgalMemoireOuVides(fa, lb, fb, lb);
        else if (lb == la + 1)
            bon = fb[lb - 1] == marque && EgalMemoireOuVides(fa, la, fb, la);
        else
            bon = la == lb && la > 0 && fa[la - 1] == marque && EgalMemoireOuVides(fa, la, fb, lb);
        if (!bon) return false;
    }
    return true;
}

int32_t LongueurSansZerosFinaux(const char* texte)
{
    if (texte == nullptr) return 0;
    auto n = static_cast<int32_t>(std::strlen(texte));
    while (n > 0 && texte[n - 1] == '0') --n;
    return n;
}

// ---------------------------------------------------------------------------
// Copies and pieces

void CopieBornee(char* destination, const char* source, int32_t taille)
{
    if (destination == nullptr || taille <= 0) return;
    int32_t i = 0;
    // The size includes the terminator: with 4, abcdef is cut to abc. Nothing tells the caller
    // that the text was cut.
    if (source != nullptr)
        for (; i < taille - 1 && source[i] != '\0'; ++i) destination[i] = source[i];
    destination[i] = '\0';
}

void DecodeEchappements(char* destination, const char* source, int32_t& longueur)
{
    longueur = 0;
    if (destination == nullptr) return;
    if (source == nullptr) {
        *destination = '\0';
        return;
    }
    char* e = destination;
    const char* l = source;
    for (; *l; ++l) {
        // Any other byte after a backslash leaves the backslash in place, and so does the end of
        // the text, where l[1] is the NUL.
        if (*l == '\\' && (l[1] == 'r' || l[1] == 't' || l[1] == '\\')) {
            *e++ = l[1] == 'r' ? '\r' : (l[1] == 't' ? '\t' : '\\');
            ++l;
        } else {
            *e++ = *l;
        }
    }
    *e = '\0';
    longueur = static_cast<int32_t>(l - source);
}

int32_t DecoupeEnMorceaux(const char* texte, const char* separateur, char** morceaux, int32_t capacite,
                          bool enleveBlancs, Tas& tas)
{
    if (texte == nullptr || *texte == '\0' || morceaux == nullptr || capacite <= 0) return 0;
    const bool sansSeparateur = separateur == nullptr || *separateur == '\0';
    int32_t nombre = 0;
    const char* debut = texte;
    for (;;) {
        // The last free slot takes all that remains, separators included: a,b,c with a capacity of
        // 2 gives a and b,c. Without a separator the whole text is one piece.
        const char* occurrence = (sansSeparateur || nombre == capacite - 1) ? nullptr : std::strstr(debut, separateur);
        const char* fin = occurrence != nullptr ? occurrence : debut + std::strlen(debut);
        const char* d = debut;
        const char* f = fin;
        // Only pieces followed by a separator lose their blanks; the final piece is copied as it
        // stands.
        if (enleveBlancs && occurrence != nullptr) {
            while (d < f && EstBlanc(*d)) ++d;
            while (f > d && EstBlanc(f[-1])) --f;
        }
        // The pieces are obtained from tas and the source text is left unchanged.
        morceaux[nombre++] = tas.CopieChaine(d, static_cast<uint64_t>(f - d));
        if (occurrence == nullptr) break;
        debut = occurrence + 1;
    }
    return nombre;
}

void DonneChampApresPonctuation(const char* texte, char c, char* destination, int32_t& longueur)
{
    longueur = 0;
    if (destination == nullptr) return;
    if (texte == nullptr) {
        *destination = '\0';
        return;
    }
    // The NUL needs its own test: it is a control byte, whose class is above the limit too, and
    // the skip would run past the end.
    const char* p = texte;
    while (*p != '\0' && ClasseCar(*p) > kClasseChiffre) ++p;
    int32_t j = 0;
    // The search for c starts after the skipped bytes, so a c among them does not end the field.
    for (; p[j] != '\0' && p[j] != c; ++j) destination[j] = p[j];
    destination[j] = '\0';
    longueur = j;
}

bool ComposeAvecParentheses(const char* a, int32_t longueurA, const char* b, int32_t longueurB, char* destination,
                            int32_t& longueur)
{
    const int32_t la = LongueurEffective(a, longueurA);
    const int32_t lb = LongueurEffective(b, longueurB);
    int32_t j = 0;
    const auto ajoute = [&](const char* p, int32_t n) {
        // The buffer must not overlap either text and needs up to la + lb + 3 bytes. No NUL is
        // added.
        if (n > 0) std::memcpy(destination + j, p, static_cast<size_t>(n));
        j += n;
    };
    ajoute(a, la);
    // The test on lengths comes first so that the comparison stays inside b. An empty a counts as
    // the start of any b.
    const bool commenceParA = lb >= la && (la == 0 || std::memcmp(a, b, static_cast<size_t>(la)) == 0);
    bool parentheses = false;
    // When b continues a, only the continuation goes in parentheses: ami and amie give ami(e).
    // Otherwise b goes in whole after a space: chat and chien give chat (chien). Equal texts, or
    // an empty b, leave a alone and return false.
    if (commenceParA && lb > la) {
        destination[j++] = '(';
        ajoute(b + la, lb - la);
        destination[j++] = ')';
        parentheses = true;
    } else if (!commenceParA && lb > 0) {
        destination[j++] = ' ';
        destination[j++] = '(';
        ajoute(b, lb);
        destination[j++] = ')';
        parentheses = true;
    }
    longueur = j;
    return parentheses;
}

std::unique_ptr<char[]> SepareDerniersGroupes(char* texte, int32_t n)
{
    if (texte == nullptr || n <= 0) return nullptr;
    const auto chiffres = static_cast<int32_t>(3 * n);
    const auto longueur = static_cast<int32_t>(std::strlen(texte));
    // With n = 1, 1234567 is cut at 4: the text becomes 1234 and the result is 567. A text of 3n
    // digits or fewer is taken whole and becomes empty, so 12 gives 012.
    const int32_t coupe = longueur > chiffres ? longueur - chiffres : 0;
    const int32_t pris = longueur - coupe;
    // The digits taken, left-padded with '0' to 3n.
    std::string groupes(static_cast<size_t>(chiffres - pris), '0');
    groupes.append(texte + coupe, static_cast<size_t>(pris));
    texte[coupe] = '\0';
    while (!groupes.empty() && groupes.back() == '0') groupes.pop_back();
    // Null also means that the digits taken were all zeros. The text has been shortened all the
    // same: 5000 is now 5.
    if (groupes.empty()) return nullptr;
    std::unique_ptr<char[]> r(new char[groupes.size() + 1]);
    std::memcpy(r.get(), groupes.c_str(), groupes.size() + 1);
    return r;
}

// ---------------------------------------------------------------------------
// Word segments of a standard string

bool SegmentMots::operator<(const SegmentMots& autre) const
{
    // All three fields take part, so a set drops only entries with the same text and the same
    // range. Entries are visited by first segment, then by last.
    return std::tie(premier, dernier, texte) < std::tie(autre.premier, autre.dernier, autre.texte);
}

void DonneSegments(const std::string& chaine, std::vector<std::pair<int32_t, int32_t>>& segments)
{
    const auto n = static_cast<int32_t>(chaine.size());
    int32_t i = 0;
    while (i < n) {
        // The dot counts as part of a word, so S.N.C.F. Paris gives two segments, 0 to 8 and 9 to
        // 14, the end being excluded. A hyphen or an apostrophe cuts.
        const auto deMot = [&](int32_t k) { return ClasseCar(chaine[k]) < 7 || chaine[k] == '.'; };
        if (!deMot(i)) {
            ++i;
            continue;
        }
        const int32_t debut = i;
        while (i < n && deMot(i)) ++i;
        // Segments are appended; what the vector already held is kept.
        segments.emplace_back(debut, i);
    }
}

void AjouteSousSegments(const std::string& chaine, std::set<SegmentMots>& entrees)
{
    std::vector<std::pair<int32_t, int32_t>> segments;
    DonneSegments(chaine, segments);
    const auto n = static_cast<int32_t>(segments.size());
    // Takes each run of consecutive segments, n(n+1)/2 in all, with the original bytes between
    // them. For a-b c these are a, a-b, a-b c, b, b c and c, each with the indexes of its first
    // and last segments.
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = i; j < n; ++j)
            entrees.insert(SegmentMots{chaine.substr(static_cast<size_t>(segments[i].first),
                                                     static_cast<size_t>(segments[j].second - segments[i].first)),
                                       i, j});
}

void CombineSousSegments(const std::set<SegmentMots>& entrees, std::set<SegmentMots>& combinees)
{
    // Pairs are joined only in text order and without overlap, though segments may be skipped:
    // from a b c, a and c give a c with the range 0 to 2. The results must go to a set other than
    // the one being read, or they would be combined again during the same pass.
    for (const SegmentMots& a : entrees)
        for (const SegmentMots& b : entrees)
            if (a.dernier < b.premier) combinees.insert(SegmentMots{a.texte + " " + b.texte, a.premier, b.dernier});
}
