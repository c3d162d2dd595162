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
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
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

// The sentence's edges seen from a node, their searches made in the
// analyser's walk: the end (SArbre::EstEnFinDePhrase, a reading that closes
// the segment right after the node's last word) and the start before a word
// (MotSuitDebutOuMarque, a reading before it that precedes a sentence
// start), against the same searches through a callback, for a leaf of
// every reading of every token. The kept answers of the words they ask are
// computed first, by a search through the callback, so that both ways read
// the same readings.
TEST_F(MotsAutourDuNoeudReel, TheSentenceEdgeSearchesAnswerAsTheCallbackSearches)
{
    ASSERT_EQ(DonnePredicatsLexicaux().marqueDebut, &MotPrecedeUnDebutDePhrase);
    long fins = 0;
    long debuts = 0;
    long comparees = 0;
    const auto fin = [](SArbre* n) {
        SArbre* dernier = n->DonneDernierNoeud();
        return ChercheLectureSuivante(dernier->DonneNoyau(), &Rappel<&MotFermeSegment>, false) != nullptr;
    };
    const auto debut = [](const Mot* m) {
        if (m->DonneDebut() == 0) return true;
        const Analex* a = AnalexDe(m);
        return a != nullptr &&
               a->ChercheMotFinissantA(m->DonneDebut(), &Rappel<&MotPrecedeUnDebutDePhrase>, nullptr, false) != nullptr;
    };
    std::vector<std::string> phrases = {"Si vous avez un doute, vous devez vérifier, puis vous pouvez partir."_mr,
                                        "(Voir la section suivante.) Ensuite, relancez le service."_mr,
                                        "Il charge le noyau, les modules et les pilotes : c’est tout."_mr};
    const std::vector<std::string> reference = phrases_reference::Phrases();
    for (std::size_t p = 0; p < reference.size() && p < 200; ++p) phrases.push_back(reference[p]);
    for (const std::string& phrase : phrases) {
        Analyse(phrase.c_str());
        for (int32_t jeton = 0; jeton < NbJetons(); ++jeton) {
            for (Mot* m : Lectures(jeton)) {
                SCOPED_TRACE(phrase + " / " + std::to_string(jeton));
                SArbre* feuille = new (&tas) SArbre(m, &tas);
                fin(feuille);
                debut(m);
                uint64_t avant = Analex::DonneLecturesLues();
                const bool enFin = feuille->EstEnFinDePhrase();
                const uint64_t luesFin = Analex::DonneLecturesLues() - avant;
                avant = Analex::DonneLecturesLues();
                EXPECT_EQ(enFin, fin(feuille));
                EXPECT_EQ(luesFin, Analex::DonneLecturesLues() - avant);
                avant = Analex::DonneLecturesLues();
                const bool suitDebut = MotSuitDebutOuMarque(m);
                const uint64_t luesDebut = Analex::DonneLecturesLues() - avant;
                avant = Analex::DonneLecturesLues();
                EXPECT_EQ(suitDebut, debut(m));
                EXPECT_EQ(luesDebut, Analex::DonneLecturesLues() - avant);
                ++comparees;
                if (enFin) ++fins;
                if (suitDebut) ++debuts;
            }
        }
    }
    // Both answers come out both ways often enough to tell a wrong one.
    EXPECT_GT(fins, 100) << comparees;
    EXPECT_GT(debuts, 500) << debuts;
    EXPECT_GT(comparees, fins + 1000);
    EXPECT_GT(comparees, debuts + 1000);
}

}  // namespace
