// The weight adjustments before parsing on the readings that the lexical
// stage gives sentences of the French Debian Reference: the compiled lexicon
// keeps no neighbour lists, so no reading is raised or lowered for them, and
// the weight given back after an agreeing determiner only ever goes to a
// rare reading. Skipped without the compiled lexicon or the sentences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "bench/PhrasesReference.h"
#include "engine/predicates/mots/PoidsSelonFrequence.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class PoidsSelonFrequenceReel : public essai_reel::PhraseReelEssai {
protected:
    // The weights of every reading of the sentence, token by token.
    std::vector<int> Poids() const
    {
        std::vector<int> poids;
        for (int j = 0; j < cellule->monNbJetons; ++j)
            for (Mot* m : Lectures(j)) poids.push_back(m->DonnePoids());
        return poids;
    }
};

TEST_F(PoidsSelonFrequenceReel, NoListMovesAWeightOfTheCompiledLexicon)
{
    const std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.empty()) GTEST_FAIL() << "no French Debian Reference";
    InstallePredicatsLexicauxGrammaire();
    long lectures = 0;
    const std::size_t n = phrases.size() < 200 ? phrases.size() : 200;
    for (std::size_t p = 0; p < n; ++p) {
        Analyse(phrases[p].c_str());
        const std::vector<int> avant = Poids();
        for (int j = 0; j < cellule->monNbJetons; ++j)
            for (Mot* m : Lectures(j))
                if (m->EstRetenu()) {
                    AjustePoidsSelonFrequence(*analex, m);
                    ++lectures;
                }
        EXPECT_EQ(Poids(), avant) << phrases[p];
        for (int j = 0; j < cellule->monNbJetons; ++j)
            for (Mot* m : Lectures(j)) {
                if (!m->EstRetenu()) continue;
                const uint8_t poids = m->DonnePoids();
                RetablitPoidsSelonAccord(*analex, m);
                if (m->DonnePoids() != poids) {
                    EXPECT_TRUE(m->ATrait(1223) || m->ATrait(1224)) << phrases[p];
                    EXPECT_EQ(m->DonnePoids(), 128) << phrases[p];
                }
            }
    }
    EXPECT_GT(lectures, 1000);
    InstallePredicatsLexicaux(nullptr);
}

}  // namespace
