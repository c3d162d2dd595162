// The reading searches with the test called in the walk against the same
// searches with the test in the callback form, on the readings the lexical
// stage gives real sentences: for every reading of every token and every
// token, the same reading found and the same readings read (the analysis
// budget's count), with and without the skip of the readings of kind 1 to 5,
// for the word tests the reading selection and the attachment vetoes ask.
// Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "bench/PhrasesReference.h"
#include "engine/predicates/NotationSelection.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/RecherchesMotsEnLigne.h"
#include "engine/words/Analex.h"
#include "engine/words/AnalexRecherchesEnLigne.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/predicates/reel/PhraseGrammaireReel.h"
#include "tests/engine/words/RecherchesComparees.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class RecherchesEnLigneReel : public essai_reel::PhraseGrammaireReelEssai {
protected:
    // The search run one way then the other: same reading, same count.
    template <typename EnLigne, typename Rappel>
    void Compare(EnLigne enLigne, Rappel rappel)
    {
        SCOPED_TRACE(etiquette);
        ++comparees;
        if (CompareRecherches(enLigne, rappel) != nullptr) ++trouvees;
    }

    // Every search of one test over the sentence analysed.
    template <bool (*T)(const Mot*)>
    void CompareToutes()
    {
        const auto test = [](Mot* m) { return T(m); };
        for (bool saute : {false, true}) {
            for (int32_t jeton = -1; jeton <= NbJetons() + 1; ++jeton) {
                Compare([&] { return analex->ChercheMotCommencantAEnLigne(jeton, saute, test); },
                        [&] { return analex->ChercheMotCommencantA(jeton, &Rappel<T>, nullptr, saute); });
                // The selection's word, with no summary of the position in
                // scope.
                Compare([&] { return selection::Trouve<T>(*analex, jeton, saute); },
                        [&] { return analex->ChercheMotCommencantA(jeton, &Rappel<T>, nullptr, saute); });
            }
            for (int32_t jeton = 0; jeton < NbJetons(); ++jeton) {
                for (Mot* m : Lectures(jeton)) {
                    Compare([&] { return analex->ChercheMotPrecedentEnLigne(m, saute, test); },
                            [&] { return analex->ChercheMotPrecedent(m, &Rappel<T>, nullptr, saute); });
                    Compare([&] { return selection::Precedent<T>(*analex, m, saute); },
                            [&] { return analex->ChercheMotPrecedent(m, &Rappel<T>, nullptr, saute); });
                    Compare([&] { return ChercheLecturePrecedenteEnLigne<T>(m, saute); },
                            [&] { return ChercheLecturePrecedente(m, &Rappel<T>, saute); });
                    Compare([&] { return selection::Suivant<T>(*analex, m, saute); },
                            [&] { return analex->ChercheMotSuivant(m, &Rappel<T>, nullptr, saute); });
                    Compare([&] { return selection::Autre<T>(*analex, m, saute); },
                            [&] { return analex->ChercheAutreLecture(m, &Rappel<T>, nullptr, saute); });
                }
            }
        }
    }

    // The boundary tests search readings themselves and keep answers in the
    // words (masks 1, 2, 4 and 8): the search before a reading compared with
    // every kept answer of the sentence cleared before each form, then with
    // the answers the search asks kept.
    template <bool (*T)(const Mot*)>
    void CompareFrontieres()
    {
        auto oublie = [&] {
            for (int32_t jeton = 0; jeton < NbJetons(); ++jeton)
                for (Mot* m : Lectures(jeton)) m->MetsCalculFait(15, false);
        };
        const auto test = [](Mot* m) { return T(m); };
        for (int garde = 0; garde < 2; ++garde) {
            for (bool saute : {false, true}) {
                for (int32_t jeton = 0; jeton < NbJetons(); ++jeton) {
                    for (Mot* m : Lectures(jeton)) {
                        etiquette = std::to_string(garde) + " " + std::to_string(saute) + " " + std::to_string(jeton);
                        // With the answers kept: every answer the search
                        // asks kept first.
                        if (garde == 1) ChercheLecturePrecedente(m, &Rappel<T>, saute);
                        Compare(
                            [&] {
                                if (garde == 0) oublie();
                                return ChercheLecturePrecedenteEnLigne<T>(m, saute);
                            },
                            [&] {
                                if (garde == 0) oublie();
                                return ChercheLecturePrecedente(m, &Rappel<T>, saute);
                            });
                        Compare(
                            [&] {
                                if (garde == 0) oublie();
                                return analex->ChercheMotPrecedentEnLigne(m, saute, test);
                            },
                            [&] {
                                if (garde == 0) oublie();
                                return analex->ChercheMotPrecedent(m, &Rappel<T>, nullptr, saute);
                            });
                    }
                }
            }
        }
    }

    void CompareSurPhrase(const char* phrase)
    {
        Analyse(phrase);
        CompareToutes<&MotEstVirgule>();
        CompareToutes<&MotEstPrepositionHorsLocution>();
        CompareToutes<&MotEstPreposition5>();
        CompareToutes<&MotATrait1182Ou1120>();
        CompareToutes<&MotEstVerbe>();
        CompareToutes<&MotEstNomPropreATrait1212>();
        // The sentence-boundary tests of the node queries' start-or-boundary
        // search.
        CompareFrontieres<&MotEstFrontiereLarge>();
        CompareFrontieres<&MotEstFrontiereStricte>();
    }

    std::string etiquette;
    long comparees = 0;
    long trouvees = 0;
};

TEST_F(RecherchesEnLigneReel, TheInlineSearchesAnswerAsTheCallbackSearchesOnRealSentences)
{
    for (const char* phrase :
         {"Il a mangé une pomme, puis il est parti à Paris."_mr, "S’il et installé, c’est un lien symbolique."_mr,
          "Le mot « root » signifie soit l’utilisateur, soit le répertoire."_mr})
        CompareSurPhrase(phrase);
    const std::vector<std::string> phrases = phrases_reference::Phrases();
    const std::size_t n = phrases.size() < 300 ? phrases.size() : 300;
    for (std::size_t p = 0; p < n; ++p) CompareSurPhrase(phrases[p].c_str());
    // Enough searches found a reading to tell a wrong answer.
    EXPECT_GT(trouvees, 3000);
    EXPECT_GT(comparees, trouvees);
}

}  // namespace
