#pragma once
// Extraction of the character n-grams of Mac Roman text, and the ranked
// n-gram profile of a text, for the language test.
//
// The extractor is scratch state that belongs to its caller: it carries
// nothing from one call to the next, so each thread uses its own.

#include <cstdint>

#include "base/bytes/CompteurNGrammes.h"

// The most frequent n-grams of a text, by rank: mesCodes[r - 1] is the
// n-gram of rank r (packed as in EntreeProfil::code).
struct ProfilDeTexte {
    static constexpr int32_t kMaxRangs = 100;
    uint32_t mesCodes[kMaxRangs];
    int32_t monNombre = 0;
};

class ExtracteurNGrammes {
public:
    // Counts the n-grams of the text into `comptes`: every substring of 1 to 4
    // characters of each word framed by one underscore on each side, except
    // the lone underscore. A negative length means up to the NUL. When
    // `limite` is not negative, counting stops at the first non-word
    // character after `limite` n-grams have been counted.
    void CompteNGrammes(const char* texte, int32_t longueur, CompteurNGrammes& comptes, int32_t limite = -1);
    // The profile of the text: its n-grams by decreasing count (equal counts
    // in increasing byte order), at most `nbRangs` (at most 100) of them.
    void ProfilTexte(const char* texte, int32_t longueur, ProfilDeTexte& profil,
                     int32_t nbRangs = ProfilDeTexte::kMaxRangs);

    // The last characters written: a ring of 4 bytes.
    unsigned char monAnneau[4] = {0, 0, 0, 0};
    // The ring position written next (the oldest character once it is full).
    int32_t monCurseur = 0;
    // Characters written for the current word, its leading underscore included.
    int32_t maLongueur = 0;
    // N-grams counted.
    int32_t monNbNGrammes = 0;

private:
    void Ecris(unsigned char c);
    void Compte(int n, CompteurNGrammes& comptes);
    void FinisMot(CompteurNGrammes& comptes);
};
