#pragma once
// What a reading must have for a word member to hold on it, as the
// generator reads it off the member's row: one of a few known lexemes, bare
// categories or written forms. A search of the readings of a position asks
// the summary of that position (ApercuLectures) whether one of its readings
// has one of them before it walks them; a member whose row tells nothing of
// the kind is free (every reading may pass).
//
// The generated header of a library gives the members it can tell about
// their trigger:
//
//     template <>
//     inline constexpr Declencheur kDeclencheur<&MotEstLexie916> = {...};

#include <cstddef>
#include <cstdint>

class Mot;

// The most known lexemes a trigger lists (the generator leaves free a row
// that needs more).
constexpr std::size_t kNbLexiesDeclencheur = 8;

struct Declencheur {
    // True: nothing is known, every reading may pass.
    bool libre = true;
    uint8_t nbLexies = 0;
    // Known-lexeme codes (Mot::EstLexie).
    uint16_t lexies[kNbLexiesDeclencheur] = {};
    // Bit c: bare category c (0-208; Mot::DonneCategorie, which
    // Mot::EstCategorie requires below the category classes).
    uint64_t categories[4] = {};
    // The keys of written forms (CleForme), one bit each.
    uint64_t formes = 0;
};

// The key of a written form of `longueur` bytes: one of 64, from its length
// and first byte.
constexpr unsigned CleForme(const char* texte, std::size_t longueur)
{
    const unsigned premier = longueur > 0 ? static_cast<unsigned char>(texte[0]) : 0u;
    return static_cast<unsigned>((longueur * 37u + premier) % 64u);
}

constexpr std::size_t LongueurTexte(const char* texte)
{
    std::size_t n = 0;
    while (texte[n] != '\0') ++n;
    return n;
}

// The bit of a NUL-terminated form (EstEcritComme compares all its bytes).
constexpr uint64_t BitForme(const char* texte)
{
    return uint64_t{1} << CleForme(texte, LongueurTexte(texte));
}

template <bool (*T)(const Mot*)>
inline constexpr Declencheur kDeclencheur{};

// The triggers of a chain of searches of one position put together: a
// reading may pass one of them when it has one of their lexemes (the ones
// each trigger's test looks at), categories or forms. The free triggers are
// left out (their searches are not asked of the summary); a union of more
// lexemes than it keeps is free.
constexpr std::size_t kNbLexiesReunies = 160;
struct DeclencheursReunis {
    bool libre = false;
    // Whether one of the triggers lists a lexeme (known or not).
    bool aLexies = false;
    uint8_t nbLexies = 0;
    uint16_t lexies[kNbLexiesReunies] = {};
    uint64_t categories[4] = {};
    uint64_t formes = 0;
};

// The lexemes of a trigger its test looks at (ApercuLectures::UneLexieParmi).
constexpr int NbLexiesLues(const Declencheur& d)
{
    return d.nbLexies < kNbLexiesDeclencheur ? d.nbLexies : static_cast<int>(kNbLexiesDeclencheur);
}

constexpr void AjouteDeclencheur(DeclencheursReunis& r, const Declencheur& d)
{
    if (d.libre) return;
    if (d.nbLexies != 0) r.aLexies = true;
    for (int i = 0; i < 4; ++i) r.categories[i] |= d.categories[i];
    r.formes |= d.formes;
    for (int j = 0; j < NbLexiesLues(d); ++j) {
        bool deja = false;
        for (int k = 0; k < r.nbLexies && !deja; ++k) deja = r.lexies[k] == d.lexies[j];
        if (deja) continue;
        if (r.nbLexies == kNbLexiesReunies) {
            r.libre = true;
            continue;
        }
        r.lexies[r.nbLexies++] = d.lexies[j];
    }
}

// Whether the union holds all of the trigger: a position the union refuses
// is then refused by the trigger (a free trigger is never refused).
constexpr bool ReunisCouvre(const DeclencheursReunis& r, const Declencheur& d)
{
    if (d.libre) return true;
    if (r.libre) return false;
    if (d.nbLexies != 0 && !r.aLexies) return false;
    for (int i = 0; i < 4; ++i)
        if ((d.categories[i] & ~r.categories[i]) != 0) return false;
    if ((d.formes & ~r.formes) != 0) return false;
    for (int j = 0; j < NbLexiesLues(d); ++j) {
        bool tenue = false;
        for (int k = 0; k < r.nbLexies && !tenue; ++k) tenue = r.lexies[k] == d.lexies[j];
        if (!tenue) return false;
    }
    return true;
}

template <bool (*... T)(const Mot*)>
constexpr DeclencheursReunis ReunisDeclencheurs()
{
    DeclencheursReunis r;
    (AjouteDeclencheur(r, kDeclencheur<T>), ...);
    return r;
}
