#pragma once
// The real-sentence fixture with the grammar's lexical predicates installed
// for each test and taken back after it.

#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace essai_reel {

class PhraseGrammaireReelEssai : public PhraseReelEssai {
protected:
    void SetUp() override
    {
        PhraseReelEssai::SetUp();
        InstallePredicatsLexicauxGrammaire();
    }
    void TearDown() override
    {
        InstallePredicatsLexicaux(nullptr);
        PhraseReelEssai::TearDown();
    }
};

}  // namespace essai_reel
