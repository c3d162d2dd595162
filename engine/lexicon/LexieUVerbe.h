#pragma once
// The lexeme record of a verb of the user's personal dictionary: a verb
// record and a personal word over one shared Lexie.

#include "engine/lexicon/LexieU.h"
#include "engine/lexicon/LexieVerbe.h"

class LexieUVerbe : public LexieVerbe, public LexieU {
public:
    // A personal verb of that dictionary, conjugated on the given model.
    LexieUVerbe(uint8_t modele, IDicoUsager* dicoUsager);

    Lexie* Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const override;
    uint8_t DonneValeurOctet(int) const override { return 0; }

    uint8_t DonneModele() const { return monModele; }

private:
    uint8_t monModele = 0;
};
