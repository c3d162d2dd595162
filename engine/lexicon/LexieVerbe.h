#pragma once
// The lexeme record of a verb entry. It shares one Lexie with LexieU in
// LexieUVerbe (virtual base).

#include "engine/lexicon/Lexie.h"

class LexieVerbe : public virtual Lexie {
public:
    LexieVerbe() = default;

    Lexie* Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const override;

protected:
    // The copy of LexieVerbe's own fields in a clone.
    void CopieChampsVerbe(const LexieVerbe& source);
};
