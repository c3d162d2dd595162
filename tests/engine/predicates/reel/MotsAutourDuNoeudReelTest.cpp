// The searches of the readings around a node with the test called in the
// analyser's walk (MotPrecedentEnLigne, MotSuivantEnLigne, and the word
// tests of the rule conditions built on them) against the node's searches
// with the test in the callback form, on the readings the lexical stage
// gives real sentences: for a leaf of every reading of every token, the
// same reading found and the same readings read (the analysis budget's
// count). Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "bench/PhrasesReference.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/reel/PhraseGrammaireReel.h"
#include "tests/engine/words/RecherchesComparees.h"

namespace {

class MotsAutourDuNoeudReel : public essai_reel::PhraseGrammaireReelEssai {
protected:
    MotsAutourDuNoeudReel() : tas(65536, 65536) {}

    template <bool (*T)(const Mot*)>
    void CompareAutour(SArbre* noeud)
    {
        const auto test = [](Mot* m) { return T(m); };
        ++comparees;
        if (CompareRecherches([&] { return MotPrecedentEnLigne(noeud, test, &Rappel<T>); },
                              [&] { return noeud->ChercheMotPrecedent(&Rappel<T>, nullptr); }) != nullptr)
            ++trouvees;
        ++comparees;
        if (CompareRecherches([&] { return MotSuivantEnLigne(noeud, test, &Rappel<T>); },
                              [&] { return noeud->ChercheMotSuivant(&Rappel<T>, nullptr); }) != nullptr)
            ++trouvees;
        // The word tests: the same answer and count as the searches through
        // the callback.
        const uint64_t avant = Analex::DonneLecturesLues();
        const bool avantSatisfait = MotAvantSatisfait<T>(noeud);
        const bool apresSatisfait = MotApresSatisfait<T>(noeud);
        const uint64_t lues = Analex::DonneLecturesLues() - avant;
        const uint64_t avantRappel = Analex::DonneLecturesLues();
        EXPECT_EQ(avantSatisfait, noeud->ChercheMotPrecedent(&Rappel<T>, nullptr) != nullptr);
        EXPECT_EQ(apresSatisfait, noeud->ChercheMotSuivant(&Rappel<T>, nullptr) != nullptr);
        EXPECT_EQ(lues, Analex::DonneLecturesLues() - avantRappel);
    }

    void CompareSurPhrase(const char* phrase)
    {
        Analyse(phrase);
        for (int32_t jeton = 0; jeton < NbJetons(); ++jeton) {
            for (Mot* m : Lectures(jeton)) {
                SCOPED_TRACE(std::string(phrase) + " / " + std::to_string(jeton));
                SArbre* feuille = new (&tas) SArbre(m, &tas);
                CompareAutour<&MotEstVirgule>(feuille);
                CompareAutour<&MotEstVerbeConjugue>(feuille);
                CompareAutour<&MotEstMarque315>(feuille);
                CompareAutour<&MotEstVerbe>(feuille);
            }
        }
    }

    Tas tas;
    long comparees = 0;
    long trouvees = 0;
};

TEST_F(MotsAutourDuNoeudReel, TheInlineSearchesAroundANodeAnswerAsTheNodesSearches)
{
    for (const char* phrase :
         {"Si vous avez un doute, vous devez vérifier, puis vous pouvez partir."_mr,
          "Avec LVM2, les partitions peut être créées."_mr, "Il charge le noyau, les modules et les pilotes."_mr})
        CompareSurPhrase(phrase);
    const std::vector<std::string> phrases = phrases_reference::Phrases();
    const std::size_t n = phrases.size() < 200 ? phrases.size() : 200;
    for (std::size_t p = 0; p < n; ++p) CompareSurPhrase(phrases[p].c_str());
    // Enough searches found a reading to tell a wrong answer.
    EXPECT_GT(trouvees, 1000);
    EXPECT_GT(comparees, trouvees);
}

}  // namespace
