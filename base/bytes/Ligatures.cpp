#include "base/bytes/Ligatures.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "base/bytes/CasseMots.h"
#include "base/bytes/TableCarsMacRoman.h"

namespace {

constexpr unsigned char kOE = 0xCE;  // Œ
constexpr unsigned char koe = 0xCF;  // œ
constexpr unsigned char kAE = 0xAE;  // Æ
constexpr unsigned char kae = 0xBE;  // æ

// The word that French writes without the ligature although it spells "oe":
// its composed form, compared case-blind with the start of a composed word.
constexpr char kExceptionLigature[] = {'g', 'r', static_cast<char>(koe), 'n', 'e', 'n', '\0'};
constexpr int32_t kLongueurException = 6;

// Longest text read by ComposeLigaturesPhrase, and longest word it composes.
constexpr int32_t kMaxPhrase = 1023;
constexpr int32_t kMaxMotPhrase = 103;

// Longest text kept by ChoisisVariante.
constexpr size_t kMaxVariante = 199;
constexpr char kSeparateurVariantes = 0x0B;
constexpr size_t kLargeurNumero = 6;

inline unsigned char Octet(char c)
{
    return static_cast<unsigned char>(c);
}

inline bool EstLigatureOctet(char c)
{
    const unsigned char u = Octet(c);
    return u == koe || u == kOE || u == kae || u == kAE;
}

inline int32_t Longueur(const char* texte, int32_t longueur)
{
    if (texte == nullptr) return 0;
    return longueur < 0 ? static_cast<int32_t>(std::strlen(texte)) : longueur;
}

// The ligature of a pair for ComposeLigatures (oe ae OE AE), or 0.
inline unsigned char LigatureStricte(char x, char y)
{
    if (x == 'o' && y == 'e') return koe;
    if (x == 'a' && y == 'e') return kae;
    if (x == 'O' && y == 'E') return kOE;
    if (x == 'A' && y == 'E') return kAE;
    return 0;
}

// The ligature of a pair for ComposeLigaturesMot (oe ae, and O or A followed
// by E or e), or 0.
inline unsigned char LigatureMot(char x, char y)
{
    if (x == 'o' && y == 'e') return koe;
    if (x == 'a' && y == 'e') return kae;
    if (x == 'O' && (y == 'E' || y == 'e')) return kOE;
    if (x == 'A' && (y == 'E' || y == 'e')) return kAE;
    return 0;
}

// oe ae OE AE Oe Ae
inline bool EstDigramme(char x, char y)
{
    return (x == 'o' || x == 'a' || x == 'O' || x == 'A') && (y == 'e' || (y == 'E' && (x == 'O' || x == 'A')));
}

template <class Ligature>
int32_t Compose(const char* texte, int32_t n, char* destination, Ligature ligature)
{
    int32_t j = 0;
    for (int32_t i = 0; i < n;) {
        if (i + 1 < n) {
            if (const unsigned char l = ligature(texte[i], texte[i + 1])) {
                destination[j++] = static_cast<char>(l);
                i += 2;
                continue;
            }
        }
        destination[j++] = texte[i++];
    }
    return j;
}

// Without the final mark "[x]" when the text is longer than three bytes.
std::string_view SansMarqueFinale(std::string_view s)
{
    if (s.size() > 3 && s[s.size() - 3] == '[' && s.back() == ']') s.remove_suffix(3);
    return s;
}

}  // namespace

void ComposeLigatures(const char* texte, int32_t longueur, char* destination, int32_t& longueurEcrite)
{
    longueurEcrite = Compose(texte, Longueur(texte, longueur), destination, LigatureStricte);
}

void DecomposeLigatures(const char* texte, int32_t longueur, char* destination, int32_t& longueurEcrite)
{
    const int32_t n = Longueur(texte, longueur);
    int32_t j = 0;
    for (int32_t i = 0; i < n; ++i) {
        switch (Octet(texte[i])) {
            case koe:
                destination[j++] = 'o';
                destination[j++] = 'e';
                break;
            case kOE:
                destination[j++] = 'O';
                destination[j++] = 'E';
                break;
            case kae:
                destination[j++] = 'a';
                destination[j++] = 'e';
                break;
            case kAE:
                destination[j++] = 'A';
                destination[j++] = 'E';
                break;
            default: destination[j++] = texte[i]; break;
        }
    }
    destination[j] = '\0';
    longueurEcrite = j;
}

bool ContientDigrammeLigature(const char* texte)
{
    if (texte == nullptr || texte[0] == '\0') return false;
    for (const char* p = texte; p[1] != '\0'; ++p)
        if (EstDigramme(p[0], p[1])) return true;
    return false;
}

bool ContientLigature(const char* texte)
{
    if (texte == nullptr) return false;
    for (const char* p = texte; *p; ++p)
        if (EstLigatureOctet(*p)) return true;
    return false;
}

int32_t ComposeLigaturesMot(const char* texte, int32_t longueur, char* destination)
{
    const int32_t n = Longueur(texte, longueur);
    bool ligature = false, digramme = false;
    for (int32_t i = 0; i < n; ++i) {
        if (EstLigatureOctet(texte[i])) ligature = true;
        if (i + 1 < n && EstDigramme(texte[i], texte[i + 1])) digramme = true;
    }
    if (ligature || !digramme) {
        if (n > 0 && destination != texte) std::memmove(destination, texte, static_cast<size_t>(n));
        destination[n] = '\0';
        return n;
    }
    // The source is read again when the word is an exception: keep it when
    // the word is composed in place.
    std::string copie;
    const char* source = texte;
    if (destination == texte) {
        copie.assign(texte, static_cast<size_t>(n));
        source = copie.data();
    }
    int32_t j = Compose(source, n, destination, LigatureMot);
    destination[j] = '\0';
    // The exception looks at the start of the word once composed.
    if (EgalSansCassePrefixe(destination, kExceptionLigature, kLongueurException)) {
        std::memcpy(destination, source, static_cast<size_t>(n));
        j = n;
        destination[j] = '\0';
    }
    return j;
}

int32_t ComposeLigaturesPhrase(const char* texte, int32_t longueur, char* destination)
{
    // The words are cut in a copy of our own, so the call keeps no state and
    // the destination may be the text.
    int32_t n = std::min(Longueur(texte, longueur), kMaxPhrase);
    char copie[kMaxPhrase + 1];
    if (n > 0) {
        std::memcpy(copie, texte, static_cast<size_t>(n));
        if (const void* nul = std::memchr(copie, '\0', static_cast<size_t>(n)))
            n = static_cast<int32_t>(static_cast<const char*>(nul) - copie);
    }
    int32_t j = 0;
    for (int32_t i = 0; i < n;) {
        while (i < n && copie[i] == ' ') ++i;
        if (i >= n) break;
        const int32_t debut = i;
        while (i < n && copie[i] != ' ') ++i;
        const int32_t longueurMot = i - debut;
        if (j > 0) destination[j++] = ' ';
        if (longueurMot <= kMaxMotPhrase) {
            j += ComposeLigaturesMot(copie + debut, longueurMot, destination + j);
        } else {
            std::memcpy(destination + j, copie + debut, static_cast<size_t>(longueurMot));
            j += longueurMot;
        }
    }
    destination[j] = '\0';
    return j;
}

bool EstLigatureDe(char ligature, char x, char y, bool respecteCasse)
{
    const unsigned char l = Octet(ligature);
    char premiere;
    if (l == kae || l == kAE)
        premiere = 'a';
    else if (l == koe || l == kOE)
        premiere = 'o';
    else
        return false;
    if (!respecteCasse) {
        int casse = 0;
        return DonneMinusculeEtCasse(x, &casse) == premiere && DonneMinusculeEtCasse(y, &casse) == 'e';
    }
    if (l == kAE || l == kOE) return x == premiere - 'a' + 'A' && (y == 'E' || y == 'e');
    return x == premiere && y == 'e';
}

int32_t ChoisisVariante(const char* variantes, char* destination, int32_t* numero, bool avecNumero)
{
    std::string meilleure;
    bool meilleureLigature = false;
    const std::string_view tout = variantes ? std::string_view(variantes) : std::string_view();
    size_t debut = 0;
    while (debut <= tout.size()) {
        size_t fin = tout.find(kSeparateurVariantes, debut);
        if (fin == std::string_view::npos) fin = tout.size();
        std::string_view variante = tout.substr(debut, fin - debut);
        debut = fin + 1;
        int32_t numeroVariante = 0;
        if (avecNumero) {
            const std::string_view champ = variante.substr(0, std::min(kLargeurNumero, variante.size()));
            for (const char c : champ)
                if (ClasseCar(c) == kClasseChiffre) numeroVariante = numeroVariante * 10 + (c - '0');
            variante.remove_prefix(champ.size());
        }
        // An empty variant (two separators in a row, or one at the end) is
        // no spelling: it never replaces a word.
        if (variante.empty()) continue;
        const bool ligature = std::any_of(variante.begin(), variante.end(), EstLigatureOctet);
        bool remplace;
        if (meilleure.empty())
            remplace = true;
        else if (ligature != meilleureLigature)
            remplace = ligature;
        else
            remplace = SansMarqueFinale(meilleure).compare(SansMarqueFinale(variante)) > 0;
        if (remplace) {
            meilleure.assign(variante.substr(0, std::min(kMaxVariante, variante.size())));
            meilleureLigature = std::any_of(meilleure.begin(), meilleure.end(), EstLigatureOctet);
            if (numero) *numero = numeroVariante;
        }
    }
    if (destination) {
        std::memcpy(destination, meilleure.data(), meilleure.size());
        destination[meilleure.size()] = '\0';
    }
    return static_cast<int32_t>(meilleure.size());
}
