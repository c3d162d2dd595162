#pragma once
// The state of one branch of the approximate lookup of a typed word: the
// candidate spelling built so far (in the search's buffer), its cost, and
// what the last step of the spelling-variant generator allows next.
//
// Texts are Mac Roman. The candidate text starts at monDebut, ends at maFin,
// and is kept NUL-terminated.

#include <cstdint>

class EtatCandidat {
public:
    // Indicator bits of mesIndicateurs.
    enum : uint8_t {
        kPeutInsererH = 0x01,
        kPeutDoubler = 0x02,
        kDebutDeMot = 0x04,
        kFinDeMot = 0x10,
        kFrancais = 0x20,
        kLettreLegereInseree = 0x40,
        kLettreInseree = 0x80,
    };
    // Kinds of the last step (maSorte).
    enum : uint8_t {
        kSorteSuppression = 0,
        kSorteArret = 1,
        kSorteEmission = 2,
        kSorteInsertion = 3,
    };

    // Start and end of the candidate text.
    unsigned char* monDebut = nullptr;
    unsigned char* maFin = nullptr;
    // The consonant that may be doubled, or the letter being replaced.
    unsigned char maLettre = 0;
    unsigned char monCout = 0;
    unsigned char monCoutSauve = 0;
    // The last step copied the typed letter unchanged.
    bool monEstCopie = false;
    unsigned char mesIndicateurs = 0;
    // Bits 0x40 and 0x80 of mesIndicateurs before the last inserted letter,
    // in bits 0 and 1.
    unsigned char mesIndicateursSauves = 0;
    unsigned char maSorte = 0;
    unsigned char maSorteSauvee = 0;

    // Starts an empty candidate text in the search's buffer.
    void Place(unsigned char* tampon)
    {
        monDebut = maFin = tampon;
        *tampon = 0;
    }

    // Clears the cost and the step; keeps the position bits 0x01 to 0x10,
    // sets the French bit to the opposite of `anglais`, clears 0x40 and 0x80.
    void Reinitialise(bool anglais);
    // Saves the insertion bits, the step kind and the cost.
    void Memorise();
    // Appends a letter (NUL after it); the new end is stored in *fin (when
    // given) and in maFin; the step kind becomes 0. The buffer must have room
    // for the letter and its NUL.
    void AjouteLettre(unsigned char** fin, char lettre);
    // Undoes the last AjouteLettre with the insertion that preceded it.
    void RetireLettre();
    // Whether the letter would be silent after the candidate text.
    bool EstLettreMuette(char lettre) const;
    // Whether the letter may be inserted here; on success the state was
    // saved and the cost raised (1 for a cheap letter, else 4, or 5 at the
    // start of the word).
    bool PeutInserer(char lettre);

    // Length of the candidate text.
    int DonneLongueur() const { return static_cast<int>(maFin - monDebut); }
};
