#pragma once
// Tokeniser that walks a byte string field by field, cut at one separator
// byte. Reentrant: all its state is in the record, so any number of them may
// run at once on any threads.

#include <cstdint>

struct DecoupeurChaineC {
    const char* maPosition = nullptr;  // start of the next token
    int32_t monReste = 0;              // bytes left from maPosition
    char monSeparateur = 0;

    // Sets the record; a negative length means that the text runs up to its
    // NUL (a null text is empty).
    void Initialise(const char* texte, int32_t longueur, char separateur);
    // Sets the record with the length as given (a negative length leaves
    // nothing to read).
    void InitialiseAvecLongueur(const char* texte, int32_t longueur, char separateur);
    // The next token, from the position to the next separator or the end; the
    // record moves past the separator. False when nothing is left.
    bool DonneJetonSuivant(const char*& debut, int32_t& longueur);
};
