#pragma once
// The lexeme record of a word of the user's personal dictionary. Its address
// is the word's record number in the personal dictionary.

#include "engine/lexicon/Lexie.h"

class IDicoUsager;

class LexieU : public virtual Lexie {
public:
    // A personal word of that personal dictionary: a user record, entry
    // code 0.
    explicit LexieU(IDicoUsager* dicoUsager);

    Lexie* Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const override;
    // Personal words keep no byte traits.
    uint8_t DonneValeurOctet(int) const override { return 0; }

    IDicoUsager* DonneDicoUsager() const { return monDicoUsager; }

protected:
    void CopieChampsU(const LexieU& source);

    IDicoUsager* monDicoUsager = nullptr;
};
