// The triggers of each chain of word-tied selection rules put together (the
// two chains and the one the second ends with), asked of the summaries of
// the positions of real sentences: the union is refused exactly when the
// summary refuses each of the chain's triggers, and then every search of the
// chain that asks the summary finds nothing when its readings are walked.
// Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "bench/PhrasesReference.h"
#include "engine/predicates/ApercuLectures.h"
#include "engine/predicates/NotationSelection.h"
#include "engine/predicates/mots/CategoriesEtFormes.h"
#include "engine/predicates/mots/DerivesEtRelations.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MarquesLectures.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ParcoursVoisins.h"
#include "engine/predicates/mots/PoidsSelonFrequence.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/predicates/reel/PhraseGrammaireReel.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

using TestMot = bool (*)(const Mot*);

// The searches of a chain of selection rules, in its order: their tests,
// their triggers and the triggers put together.
template <TestMot... T>
struct Chaine {
    // Taken from the same pack as the two arrays below, so a test added to a chain's list enters
    // the union, the tests and the triggers together. All of it is computed at compile time.
    static constexpr DeclencheursReunis kReunis = ReunisDeclencheurs<T...>();
    // Index i names the same search here and in kDeclencheurs; CompareChaine relies on it to pair
    // a trigger with its test. The pack must hold at least one test, since an array of no elements
    // is not allowed.
    static constexpr TestMot kTests[] = {T...};
    static constexpr Declencheur kDeclencheurs[] = {kDeclencheur<T>...};
    static constexpr std::size_t kNb = sizeof...(T);
};

// The first chain of word-tied rules.
using PremiereChaine =
    Chaine<&MotEstFormeASansMarque2, &MotEstFormeAAccentSansMarque0, &MotEstFormeAAccentSorte1a4, &MotEstLexie102,
           &MotEstLexie446, &MotEstLexie449, &MotEstLexie468, &MotEstLexie476, &MotEstFormeBous,
           &MotEstFormeCApostrophe, &MotEstFormeCCedilleApostrophe, &MotEstLexie488, &MotEstFormeCe,
           &MotEstVerbeSorteAvecLectureLexie502Feminin, &MotEstVerbeAvecLectureLexie119, &MotEstLexie505,
           &MotEstLexie515, &MotEstNombreValeur5MarqueAccord1, &MotEstLexie531AssocieATrait58Ou105a112,
           &MotEstLexie529OuNomSuiviLexie529, &MotEstLexie541PasseSimple3Singulier, &MotEstLexie134,
           &MotEstLexie560Ou561, &MotEstLexie563, &MotEstLexie566Ou140, &MotEstLexie145, &MotEstLexie578,
           &MotEstLexie583_690Ou565, &MotEstLexie593, &MotEstLexie597, &MotEstLexie603_605Ou604Singulier,
           &MotATrait1064Pluriel, &MotEstLexie154ParticipePresent, &MotEstLexie613Participe208Masculin, &MotATrait1079,
           &MotEstLexie618, &MotEstLexie200FemininMarque4, &MotEstPronomPersonnel146>;

// The second chain of word-tied rules.
using SecondeChaine =
    Chaine<&MotEstLexie175, &MotEstLexie642, &MotEstLexie659Ou658, &MotEstConjonction157EtOuEsperluette,
           &MotEstFormeEte, &MotEstLexie664, &MotEstLexie667, &MotEstLexie668, &MotEstLexie676,
           &MotEstLexie189Infinitif, &MotEstLexie190, &MotEstLexie189PasseSimpleSingulier, &MotEstLexie191,
           &MotEstLexie702, &MotEstLexie1142, &MotEstLexie707, &MotEstLexie716, &MotSemantique1674AvecLectureTrait1416,
           &MotEstLexie726, &MotEstLexie206AMarque4, &MotEstDeterminant1066SansLectureAutreCategorie, &MotEstFormeLa,
           &MotEstLexie210, &MotEstLexie773_774OuPronom149Pluriel, &MotEstPronomPersonnel149Singulier,
           &MotSemantique1711AvecLectureConjonction, &MotEstLexie805PresentIndicatif3OuSingulier,
           &MotEstLexie219ParticipePresent, &MotEstLexie799, &MotEstLexie814, &MotEstLexie817, &MotEstLexie228,
           &MotEstLexie826, &MotEstLexie828Ou827, &MotEstLexie231Ou232, &MotEstLexie839,
           &MotEstLexie849AvecLectureTrait346Semantique1717, &MotEstLexie850Masculin, &MotEstLexie970ParticipePresent,
           &MotEstAbreviationAvecLectureLexie1045, &MotEstLexie320, &MotEstLexie1081>;

// The searches of the chain of «quand», «quant» and the other words tied to
// lexemes, in its order.
using ChaineQuandQuant =
    Chaine<&MotEstLexie243, &MotTrait1182AutreLectureDeterminantPluriel, &MotEstLexie898Pluriel, &MotEstLexie252,
           &MotEstFormeOnt, &MotEstConjonctionDeCoordination165, &MotEstConjonctionDeCoordination164,
           &MotEstLexie907Ou874, &MotEstLexie258, &MotEstLexie911, &MotEstLexie919MajusculePluriel, &MotEstLexie267,
           &MotEstLexie920ParticipePresent, &MotEstLexie926Bis, &MotEstLexie938Ou936MasculinSingulier,
           &MotEstLexie944Ou271, &MotEstLexie273, &MotEstLexie278a960OuParticipe954, &MotEstFormePlupart,
           &MotEstLexie974Ou975OuTrait1336EnMotsSepares, &MotEstCategorie126, &MotEstLexie289, &MotEstLexie287Ou445,
           &MotEstLexie986, &MotEstConjonction166Lexie1004, &MotEstLexie293_292Ou294, &MotEstLexie307OuAdjectif31Ou52,
           &MotEstLexie1020, &MotEstLexie1029, &MotEstPronomIndefini131, &MotEstLexie321, &MotEstLexie1047Ou1046,
           &MotEstLexie1051, &MotEstLexie1052Feminin, &MotEstConjonctionDeSubordination171,
           &MotEstPronomPossessif123Valeur4, &MotEstLexie1073Singulier, &MotEstLexie330, &MotEstLexie1076Singulier,
           &MotEstFormeConjugueeLexie1093PresentIndicatif, &MotEstLexie1096, &MotEstLexie1090,
           &MotEstLexie1097Ou336SorteMasculinSingulier, &MotEstLexie1105, &MotATrait1106, &MotEstPronomIndefini133,
           &MotEstLexie1104ParticipeMasculinSingulier, &MotEstPronomIndefini134, &MotATrait1064Singulier,
           &MotEstLexie1156, &MotEstLexie358Bis, &MotEstLexie361, &MotEstLexie1166, &MotEstPronomPersonnel150>;

// CompareChaine does the checking and CompareSurPhrase runs it for the three chains on one
// sentence. The two counters add up over all the sentences of a test; GoogleTest builds a new
// fixture for each test, so they start again from 0 in another one.
class DeclencheursReunisReel : public essai_reel::PhraseGrammaireReelEssai {
protected:
    // Analyse must come first: the comparisons read analex and NbJetons(), which describe the
    // sentence last analysed. One analysis serves the three chains.
    void CompareSurPhrase(const char* phrase)
    {
        Analyse(phrase);
        CompareChaine<PremiereChaine>();
        CompareChaine<SecondeChaine>();
        CompareChaine<ChaineQuandQuant>();
    }

    template <typename C>
    void CompareChaine()
    {
        // The bounds go one position before the first token and one past the last, where no token
        // starts, so the union and the triggers must agree there too. A sentence of 3 tokens gives
        // the positions -1, 0, 1, 2 and 3.
        for (int32_t position = -1; position <= NbJetons(); ++position) {
            // Order 0 asks the union first and the triggers after; order 1 does the reverse. An
            // answer that depended on who asks first would show in one of the two. The summary is
            // declared inside this loop, so each order starts with a new one.
            for (int ordre = 0; ordre < 2; ++ordre) {
                // A summary taken by the union, then by the first trigger.
                ApercuLectures apercu(*analex, position);
                // In order 1 this false is a mere filler: the union is asked further down, after
                // the triggers, and avant is not read.
                const bool avant = ordre == 0 ? PositionPeutPasserUnDe(*analex, position, C::kReunis) : false;
                // Becomes true at the first trigger that lets the position through; the || then
                // leaves the later ones unasked. Triggers marked libre are passed over, so they
                // count neither for nor against the union.
                bool une = false;
                for (const Declencheur& d : C::kDeclencheurs)
                    une = une || (!d.libre && PositionPeutPasser(*analex, position, d));
                const bool reunie = ordre == 0 ? avant : PositionPeutPasserUnDe(*analex, position, C::kReunis);
                EXPECT_EQ(reunie, une) << position << " " << ordre;
                // Counts the union's answer, once for each order. EXPECT_EQ does not stop the
                // test, so a position where the two answers differ is counted as well.
                ++(reunie ? admises : refusees);
                // An admitted position promises no match, merely that one is possible, so there is
                // nothing to walk. A refusal is a promise, and the loop below checks it on the
                // readings themselves.
                if (reunie) continue;
                // Refused: no reading of the position passes a test of the
                // chain that asks the summary.
                for (std::size_t i = 0; i < C::kNb; ++i) {
                    // The search of a libre trigger does not rest on the summary: it may find a
                    // reading at a refused position without contradicting the refusal.
                    if (C::kDeclencheurs[i].libre) continue;
                    const TestMot t = C::kTests[i];
                    // The refusal must hold for both values of the search's flag. On failure the
                    // message gives the position and the index in the chain: 3 in the first chain
                    // is MotEstLexie102.
                    for (bool saute : {false, true})
                        EXPECT_EQ(analex->ChercheMotCommencantAEnLigne(position, saute, [t](Mot* m) { return t(m); }),
                                  nullptr)
                            << position << " " << i;
                }
            }
        }
    }

    // Each position adds 2 for each chain, one for each order. A sentence of 3 tokens has 5
    // positions, hence 5 x 2 x 3 = 30 over both counters.
    long admises = 0;
    long refusees = 0;
};

TEST_F(DeclencheursReunisReel, TheChainsTriggersPutTogetherAnswerAsEachOnRealSentences)
{
    // The unions hold every trigger of their chain.
    for (const Declencheur& d : PremiereChaine::kDeclencheurs) EXPECT_TRUE(ReunisCouvre(PremiereChaine::kReunis, d));
    // The comparison on sentences leaves libre triggers out, so it is meaningful for a union that
    // is not libre itself.
    EXPECT_FALSE(PremiereChaine::kReunis.libre);
    for (const Declencheur& d : SecondeChaine::kDeclencheurs) EXPECT_TRUE(ReunisCouvre(SecondeChaine::kReunis, d));
    EXPECT_FALSE(SecondeChaine::kReunis.libre);
    for (const Declencheur& d : ChaineQuandQuant::kDeclencheurs)
        EXPECT_TRUE(ReunisCouvre(ChaineQuandQuant::kReunis, d));
    EXPECT_FALSE(ChaineQuandQuant::kReunis.libre);
    for (const char* phrase : {"Il a été malade, puis il est parti à Paris."_mr,
                               "Le mot « root » signifie soit l’utilisateur, soit le répertoire."_mr,
                               "Quand il la voit, il dit : « Et alors ? »"_mr})
        CompareSurPhrase(phrase);
    const std::vector<std::string> phrases = phrases_reference::Phrases();
    // At most 300 sentences, to bound the walks; a shorter list is taken whole, and an empty one
    // gives n = 0.
    const std::size_t n = phrases.size() < 300 ? phrases.size() : 300;
    for (std::size_t p = 0; p < n; ++p) CompareSurPhrase(phrases[p].c_str());
    // Both answers are met often.
    EXPECT_GT(admises, 1000);
    // Keeps the test from passing on one-sided answers: without refusals the walks would never
    // run. The two bounds ask for at least 2002 comparisons, far more than the three sentences
    // written above give, so the test fails if the reference sentences are absent.
    EXPECT_GT(refusees, 1000);
}

}  // namespace
