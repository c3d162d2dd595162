/*
 * Cuts, joins and counts NUL-terminated strings, byte by byte. Functions that build a result take
 * its memory from AlloueOuArrete, and most read a null input as an empty string through OuVide.
 * The splitters count separators first to size a null-ended pointer array, then let Coupe write
 * NULs over the text. The pieces either sit in the same block as the array or are allocations of
 * their own, and that decides how a result is freed.
 */
#include "engine/framework/DecoupageChaines.h"

#include <cstring>

#include "engine/framework/AllocationOuArret.h"

namespace {

const char* OuVide(const char* chaine)
{
    return chaine != nullptr ? chaine : "";
}

bool EstBlancMot(char c)
{
    return c == ' ' || c == '\t';
}

char* Copie(const char* texte, std::size_t longueur)
{
    auto* copie = static_cast<char*>(AlloueOuArrete(longueur + 1));
    std::memcpy(copie, texte, longueur);
    copie[longueur] = 0;
    return copie;
}

// The pieces of `texte` (written in place) between the bytes for which
// `separe` holds, into `pieces`; the null after the last. As strtok_r: runs
// of separators make one cut and empty pieces are skipped.
template <typename Separe>
void Coupe(char* texte, char** pieces, Separe separe)
{
    int n = 0;
    char* p = texte;
    while (*p != 0) {
        while (*p != 0 && separe(*p)) ++p;
        if (*p == 0) break;
        pieces[n++] = p;
        while (*p != 0 && !separe(*p)) ++p;
        // Ends the piece and steps past its separator; on the final NUL p stays put, so the outer
        // loop stops.
        if (*p != 0) *p++ = 0;
    }
    pieces[n] = nullptr;
}

// One block: `places` pointers followed by a copy of `texte` (its NUL
// included).
char** BlocPiecesEtCopie(const char* texte, std::size_t places, char** copie)
{
    const std::size_t longueur = std::strlen(texte);
    // The pointers come first because they need the alignment of the block's start, which
    // characters do not. One free of the array releases the pieces too.
    auto* bloc = static_cast<char**>(AlloueOuArrete(places * sizeof(char*) + longueur + 1));
    *copie = reinterpret_cast<char*>(bloc + places);
    std::memcpy(*copie, texte, longueur + 1);
    return bloc;
}

std::size_t CompteBlancsMots(const char* texte)
{
    std::size_t n = 0;
    for (const char* p = texte; *p != 0; ++p)
        if (EstBlancMot(*p)) ++n;
    return n;
}

}  // namespace

char* CoupeAuSeparateur(char* chaine)
{
    if (chaine == nullptr) return nullptr;
    if (char* barre = std::strchr(chaine, '/')) *barre = 0;
    return chaine;
}

// The answer points into the argument itself. Call it before CoupeAuSeparateur, which overwrites
// the slash: "a/b" gives "b" before that cut and null after it.
char* DonneApresSeparateur(char* chaine)
{
    if (chaine == nullptr) return nullptr;
    char* barre = std::strchr(chaine, '/');
    return barre != nullptr ? barre + 1 : nullptr;
}

int CompteCaractere(const char* chaine, char c)
{
    int n = 0;
    for (const char* p = OuVide(chaine); *p != 0; ++p)
        if (*p == c) ++n;
    return n;
}

int CompteEspaces(const char* chaine)
{
    return CompteCaractere(chaine, ' ');
}

char* EspaceCaracteres(const char* chaine)
{
    const char* s = OuVide(chaine);
    const std::size_t n = std::strlen(s);
    // n characters, n - 1 spaces and the NUL make 2n bytes: "abc" becomes "a b c" in 6. An empty
    // string still needs one byte for its NUL.
    auto* resultat = static_cast<char*>(AlloueOuArrete(n == 0 ? 1 : 2 * n));
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i != 0) resultat[k++] = ' ';
        resultat[k++] = s[i];
    }
    resultat[k] = 0;
    return resultat;
}

char** DecoupeEnCaracteres(const char* chaine)
{
    const char* s = OuVide(chaine);
    const std::size_t n = std::strlen(s);
    auto** pieces = static_cast<char**>(AlloueOuArrete((n + 1) * sizeof(char*)));
    // Each piece is its own allocation, to be freed before the array.
    for (std::size_t i = 0; i < n; ++i) pieces[i] = Copie(s + i, 1);
    pieces[n] = nullptr;
    return pieces;
}

char* JoinsAvecCaractere(const char* a, char c, const char* b)
{
    const char* x = OuVide(a);
    const char* y = OuVide(b);
    const std::size_t la = std::strlen(x);
    const std::size_t lb = std::strlen(y);
    auto* resultat = static_cast<char*>(AlloueOuArrete(la + lb + 2));
    std::memcpy(resultat, x, la);
    resultat[la] = c;
    std::memcpy(resultat + la + 1, y, lb + 1);
    return resultat;
}

char* JoinsAvecEspace(const char* a, const char* b)
{
    return JoinsAvecCaractere(a, ' ', b);
}

char** DecoupeParCaractere(const char* chaine, char c)
{
    const char* s = OuVide(chaine);
    char* copie = nullptr;
    // k separators give at most k + 1 pieces and the closing null, so k + 3 places suffice: "a,b"
    // reserves 4 and fills 3.
    char** pieces = BlocPiecesEtCopie(s, static_cast<std::size_t>(CompteCaractere(s, c)) + 3, &copie);
    // A NUL separator would cut nothing: the whole string is one piece.
    Coupe(copie, pieces, [c](char x) { return c != 0 && x == c; });
    return pieces;
}

char** DecoupeEnMots(char* chaine)
{
    if (chaine == nullptr) {
        auto** vide = static_cast<char**>(AlloueOuArrete(sizeof(char*)));
        vide[0] = nullptr;
        return vide;
    }
    while (EstBlancMot(*chaine)) ++chaine;
    // Counted before Coupe turns blanks into NULs, which would end the count early.
    const std::size_t places = CompteBlancsMots(chaine) + 3;
    auto** mots = static_cast<char**>(AlloueOuArrete(places * sizeof(char*)));
    Coupe(chaine, mots, EstBlancMot);
    // Detaches the words from the caller's buffer, which stays cut; each word then has to be freed
    // separately.
    for (char** m = mots; *m != nullptr; ++m) *m = Copie(*m, std::strlen(*m));
    return mots;
}

char** DecoupeEnMotsCopies(const char* chaine)
{
    const char* s = OuVide(chaine);
    while (EstBlancMot(*s)) ++s;
    char* copie = nullptr;
    char** mots = BlocPiecesEtCopie(s, CompteBlancsMots(s) + 3, &copie);
    Coupe(copie, mots, EstBlancMot);
    return mots;
}

int ContientNonBlanc(const char* chaine)
{
    for (const char* p = OuVide(chaine); *p != 0; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\n') return 1;
    return 0;
}

int CompteSeparationsMots(const char* chaine)
{
    int mots = 0;
    bool dansMot = false;
    for (const char* p = OuVide(chaine); *p != 0; ++p) {
        if (EstBlancMot(*p)) {
            dansMot = false;
        } else if (!dansMot) {
            dansMot = true;
            ++mots;
        }
    }
    // Counts gaps between words, not blanks: " a  b c" has three words and gives 2.
    return mots > 1 ? mots - 1 : 0;
}

char* DupliqueChaine(const char* chaine)
{
    const char* s = OuVide(chaine);
    return Copie(s, std::strlen(s));
}
