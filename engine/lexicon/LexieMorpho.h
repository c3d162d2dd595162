#pragma once
// The lexeme record of a lexicon entry found as an inflected form of a text.
// When bit 9 of its morphological code is set, its entry starts with a list
// of additional category codes (decoder-3 codes, each followed by a 25-bit
// entry position; code 1414 marks the next code; code 0 closes the list),
// read as traits before the entry's trait list, which follows the list.

#include "engine/lexicon/Lexie.h"

class LexieMorpho : public Lexie {
public:
    static constexpr int32_t kBitCodes = 1 << 9;

    LexieMorpho() = default;

    void LisTraits(RecueilTraits& recueil) override;
    Lexie* Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const override;
    void* DonneComplement() const override { return monComplement; }
    void MetsComplement(void* complement) override { monComplement = complement; }

    // The bit position of the additional code list (0: none).
    virtual void MetsPositionCodes(int32_t p) { maPositionCodes = p; }

private:
    void* monComplement = nullptr;
};
