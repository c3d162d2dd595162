#pragma once
// The trait collector of a lexeme record: the traits and sememes that the
// entry readers decode from the lexicon, gathered before the record copies
// them into arrays of its own pool.
//
// Layout: the sememe count, the trait count, room for 37 sememes and room for
// 65 traits. The readers append at most 36 sememes and 64 traits: the last
// place of each array is kept for the ending entry (trait 0) that the record
// appends when it copies the arrays. An entry that does not fit is dropped
// (the reader still reads its bits, so the rest of the list stays in step).

#include <cstdint>

// One trait of a record: its code, its value (0 for plain traits) and the
// sense it belongs to (255: any sense). An entry of code 0 ends an array.
struct TraitLexie {
    uint16_t monReserve = 0;  // 0 in every entry the readers build
    uint16_t monCode = 0;
    int32_t maValeur = 0;
    uint8_t monSens = 255;
};

// One sememe (a relation entry of the list): class 0 for an unqualified
// trait, else the qualifying code (581 and up); the trait code (0 ends an
// array); the main value (a lexeme number, or a condition-list offset); the
// sense (255: none); a second value (a lexeme number or 0); the flag.
struct SememeLexie {
    int16_t maClasse = 0;
    uint16_t monTrait = 0;
    int32_t maValeur = 0;
    uint8_t monSens = 255;
    int32_t maValeur2 = 0;
    uint8_t estMarque = 0;
};

struct RecueilTraits {
    static constexpr int kMaxSememes = 36;  // places for the readers
    static constexpr int kMaxTraits = 64;

    int32_t monNbSememes = 0;
    int32_t monNbTraits = 0;
    SememeLexie mesSememes[kMaxSememes + 1];
    TraitLexie mesTraits[kMaxTraits + 1];

    // Back to the empty collector: both counts 0, every place at its
    // initial value.
    void Vide()
    {
        monNbSememes = 0;
        monNbTraits = 0;
        for (SememeLexie& s : mesSememes) s = SememeLexie{};
        for (TraitLexie& t : mesTraits) t = TraitLexie{};
    }

    // Appends a trait; false (nothing kept) when the readers' 64 places are
    // taken.
    bool AjouteTrait(uint16_t code, int32_t valeur = 0, uint8_t sens = 255)
    {
        if (monNbTraits >= kMaxTraits) return false;
        TraitLexie& t = mesTraits[monNbTraits++];
        t.monReserve = 0;
        t.monCode = code;
        t.maValeur = valeur;
        t.monSens = sens;
        return true;
    }

    // Appends a sememe; false (nothing kept) when the readers' 36 places are
    // taken.
    bool AjouteSememe(int16_t classe, uint16_t trait, int32_t valeur, uint8_t sens, int32_t valeur2, bool marque)
    {
        if (monNbSememes >= kMaxSememes) return false;
        SememeLexie& s = mesSememes[monNbSememes++];
        s.maClasse = classe;
        s.monTrait = trait;
        s.maValeur = valeur;
        s.monSens = sens;
        s.maValeur2 = valeur2;
        s.estMarque = marque ? 1 : 0;
        return true;
    }

    // Whether a trait of that code was appended.
    bool ATrait(uint16_t code) const
    {
        for (int i = 0; i < monNbTraits; ++i) {
            if (mesTraits[i].monCode == code) return true;
        }
        return false;
    }
};
