/*
 * Answers membership and compatibility questions on category codes by walking short
 * zero-terminated arrays, and adds a block-range test and an in-place query cleaner. The three
 * category predicates go through EstDansListe, while SontCategoriesCompatibles first picks a list
 * with DonneListeCompatibles. Nothing is remembered between calls.
 */
#include "engine/words/ListesCategories.h"

#include <cstring>
#include <initializer_list>

#include "base/bytes/CasseMots.h"
#include "base/bytes/LitteralMacRoman.h"

const int16_t ListeAdjectifs[] = {51, 52, 66, 151, 205, 0};
const int16_t ListeVerbes[] = {151, 51, 0};
const int16_t ListeNoms[] = {45, 67, 68, 0};
const int16_t ListeAdverbes[] = {35, 41, 19, 36, 20, 21, 31, 42, 34, 37, 32, 30, 0};
const int16_t ListeConjonctions[] = {174, 154, 156, 157, 155, 152, 164, 165, 166, 167, 168,
                                     170, 171, 172, 173, 175, 17,  16,  10,  153, 0};
const int16_t ListePrepositions[] = {4, 43, 7, 8, 5, 6, 12, 14, 11, 13, 15, 0};

// Zero ends the lists, so code 0 is never found in one.
bool EstDansListe(int code, const int16_t* liste)
{
    if (liste == nullptr) return false;
    for (; *liste != 0; ++liste)
        if (*liste == code) return true;
    return false;
}

const int16_t* DonneListeCompatibles(int categorie)
{
    switch (categorie) {
        case 45:
        case 68: return ListeNoms;
        case 51: return ListeAdjectifs;
        case 151: return ListeVerbes;
        default: break;
    }
    for (const int16_t* liste : {ListeAdverbes, ListeConjonctions, ListePrepositions})
        if (EstDansListe(categorie, liste)) return liste;
    return nullptr;
}

bool EstPreposition(int categorie)
{
    return EstDansListe(categorie, ListePrepositions);
}

bool EstConjonction(int categorie)
{
    return EstDansListe(categorie, ListeConjonctions);
}

bool EstAdverbe(int categorie)
{
    return EstDansListe(categorie, ListeAdverbes);
}

// The relation is not symmetric: with a = 51 and b = 52 the adjective list holds 52, but with a =
// 52 no list is chosen and only equality counts.
bool SontCategoriesCompatibles(int a, int b)
{
    if (a == 205) a = 151;
    if (b == 205) b = 151;
    return a == b || EstDansListe(b, DonneListeCompatibles(a));
}

bool EstDansBloc(int32_t valeur, int32_t debut, int32_t longueur, int32_t taille)
{
    int64_t s = debut;
    if (taille > 0) {
        s = debut / taille * static_cast<int64_t>(taille);
        // Division truncates towards zero, so a negative start needs one more block: -5 with
        // blocks of 4 gives -4, then -8. The 64-bit sum keeps s + longueur from overflowing.
        if (debut < 0 && debut % taille != 0) s -= taille;
    }
    return valeur >= s && valeur < s + longueur;
}

namespace {

constexpr int kLongueurMaxRequete = 255;

// Collapses runs of spaces into one and removes the leading one, in place.
void ReduisEspaces(char* texte)
{
    char* ecrit = texte;
    bool espace = true;
    for (const char* lu = texte; *lu != '\0'; ++lu) {
        if (*lu == ' ') {
            if (espace) continue;
            espace = true;
        } else {
            espace = false;
        }
        *ecrit++ = *lu;
    }
    *ecrit = '\0';
}

}  // namespace

void NormaliseRequete(char* texte)
{
    if (texte == nullptr) return;
    static const char* const kPhrases[] = {
        " ",          "mécanisme de"_mr, "mécanisme d'"_mr, "mécanisme d’"_mr, "type de", "type d'",
        "type d’"_mr, "exemples de ",    "exemples d'",     "exemples d’"_mr,  "d'",      "d’"_mr,
        "l'",         "l’"_mr,
    };
    // The byte ® (0xA8) goes away.
    char* ecrit = texte;
    // The write position never passes the read position, so the text can be compacted in its own
    // buffer.
    for (const char* lu = texte; *lu != '\0'; ++lu)
        if (static_cast<unsigned char>(*lu) != 0xA8) *ecrit++ = *lu;
    *ecrit = '\0';
    ReduisEspaces(texte);
    // One pass in array order: "type de l'eau" loses "type de", then the space left in front, then
    // "l'", leaving "eau".
    for (const char* phrase : kPhrases) {
        const std::size_t n = std::strlen(phrase);
        if (std::strlen(texte) >= n && EgalSansCassePrefixe(texte, phrase, static_cast<int32_t>(n))) {
            std::memmove(texte, texte + n, std::strlen(texte + n) + 1);
            ReduisEspaces(texte);
        }
    }
    if (std::strlen(texte) > kLongueurMaxRequete) texte[kLongueurMaxRequete] = '\0';
}
