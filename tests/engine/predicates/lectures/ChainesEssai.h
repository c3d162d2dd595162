#pragma once
// Tables of cases for the chains of selection rules: each case a tiny
// sentence written reading by reading, the step run at one position, then
// the elimination codes and weights read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/words/Analex.h"
#include "tests/engine/predicates/PhrasesEssai.h"

// A case of a rule: the sentence, then the elimination codes and the
// weights expected after the chain has run at the position (an empty list is
// not checked).
struct CasRegle {
    const char* quoi;
    std::vector<LectureEcrite> phrase;
    std::vector<int> codes = {};
    std::vector<int> poids = {};
};

class ChainesEssai : public PhrasesEssai {
protected:
    // Runs the step at the position of each case's sentence (of `nbJetons`
    // tokens, 0: up to its last reading) and compares.
    void VerifieEtape(void (*etape)(Analex&, int32_t), const std::vector<CasRegle>& cas, int32_t position,
                      int32_t nbJetons = 0)
    {
        for (const CasRegle& k : cas) {
            const auto p = Phrase(k.phrase, nbJetons);
            etape(analex, position);
            if (!k.codes.empty()) {
                EXPECT_EQ(Codes(p), k.codes) << k.quoi;
            }
            if (!k.poids.empty()) {
                EXPECT_EQ(Poids(p), k.poids) << k.quoi;
            }
        }
    }
};
