// The per-sentence driver: its states, the token accessor and the recovery
// window.
#include "tests/engine/words/etapes/EtapesEssai.h"

namespace {

using essai_etapes::EtapesTest;

TEST_F(EtapesTest, ZeroTokensEndsTheSentenceAndStillSearchesRepeatedWords)
{
    cellule = essai_etapes::Cellule("");
    ASSERT_EQ(cellule->monNbJetons, 0);
    EXPECT_EQ(analex.AnalysePhrase(cellule.get()), 0);
    EXPECT_EQ(analex.DonneEtat(), 10);
    EXPECT_EQ(services.repetitions, 1);
    EXPECT_TRUE(services.feuilles.empty());
    EXPECT_TRUE(services.verifies.empty());
    EXPECT_FALSE(analex.EstBorneChemin(0));
}

TEST_F(EtapesTest, ThePassIsCalledOncePerTokenAndOnceMore)
{
    Prepare("le chat dort");
    ASSERT_EQ(analex.DonneNbJetons(), 3);
    EXPECT_EQ(analex.TraiteJetonSuivant(), 1);
    EXPECT_EQ(analex.DonneInfo().maPosJeton, 1);
    EXPECT_EQ(analex.TraiteJetonSuivant(), 1);
    EXPECT_EQ(analex.TraiteJetonSuivant(), 1);
    EXPECT_EQ(analex.DonneInfo().maPosJeton, 3);
    EXPECT_EQ(analex.TraiteJetonSuivant(), 0);
    // Called again after the last token: nothing changes.
    EXPECT_EQ(analex.TraiteJetonSuivant(), 0);
    EXPECT_EQ(analex.DonneInfo().maPosJeton, 3);
}

TEST_F(EtapesTest, TokenAccessorThrowsOutsideTheSentence)
{
    Prepare("le chat dort");
    for (int n : {-1, 3}) {
        try {
            analex.DonneJeton(n);
            ADD_FAILURE() << n << " did not throw";
        } catch (int e) {
            EXPECT_EQ(e, 0);
        }
    }
    EXPECT_EQ(analex.DonneJeton(2), &cellule->mesJetons[2]);
}

TEST_F(EtapesTest, TokenAccessorWithoutSentenceThrows)
{
    EXPECT_THROW(analex.DonneJeton(0), int);
}

TEST_F(EtapesTest, SecondRunAtStateTenChangesNothing)
{
    cellule = essai_etapes::Cellule("le chat dort");
    analex.AnalysePhrase(cellule.get());
    ASSERT_EQ(analex.DonneEtat(), 10);
    const int repetitions = services.repetitions;
    const std::size_t feuilles = services.feuilles.size();
    auto autre = essai_etapes::Cellule("une autre phrase");
    EXPECT_EQ(analex.AnalysePhrase(autre.get()), 0);
    EXPECT_EQ(analex.DonneEtat(), 10);
    EXPECT_EQ(analex.DonneCellule(), cellule.get());
    EXPECT_EQ(services.repetitions, repetitions);
    EXPECT_EQ(services.feuilles.size(), feuilles);
}

TEST_F(EtapesTest, TheNextSentenceStartsAfterTheEndOfTheFirst)
{
    cellule = essai_etapes::Cellule("le chat dort");
    analex.AnalysePhrase(cellule.get());
    analex.TerminePhrase();
    EXPECT_EQ(analex.DonneEtat(), 4);
    auto autre = essai_etapes::Cellule("une phrase");
    analex.AnalysePhrase(autre.get());
    EXPECT_EQ(analex.DonneEtat(), 10);
    EXPECT_EQ(analex.DonneNbJetons(), 2);
    EXPECT_EQ(services.repetitions, 2);
}

TEST_F(EtapesTest, RecoveryOnOneTokenWithoutProposalRunsNoCheck)
{
    Prepare("Bonjour");
    ASSERT_EQ(analex.DonneNbJetons(), 1);
    services.verifies.clear();
    // Every reading of the token is kept out of the guesses.
    analex.MetsDrapeauxJeton(0, 1u << 4, true);
    EXPECT_EQ(analex.RecupereAutour(0), 0);
    EXPECT_TRUE(services.verifies.empty());
    EXPECT_EQ(services.participes, 0);
    EXPECT_FALSE(analex.DonneInfo().estEnRecup);
    // The sentence window is back.
    EXPECT_EQ(analex.DonnePremierJeton(), 0);
    EXPECT_EQ(analex.DonneFinJetons(), 1);
}

TEST_F(EtapesTest, RecoveryWithAProposalRunsTheChecksOverTheWidenedWindow)
{
    Prepare("le chat le chat le");
    ASSERT_EQ(analex.DonneNbJetons(), 5);
    services.verifies.clear();
    analex.RecupereAutour(2);
    // Window [0, 5) around token 2; its readings come from the lexicon.
    EXPECT_EQ(services.participes, 1);
    EXPECT_FALSE(services.verifies.empty());
    Liste* l = analex.DonneMotsParDebut(1);
    ASSERT_NE(l, nullptr);
    const Mot* chat = static_cast<const Mot*>(l->Debut->donnee);
    // Readings made in recovery are lowered to level 5 (their halved weight is
    // normalised again over the window).
    EXPECT_EQ(chat->DonneNiveau(), 5);
    EXPECT_FALSE(analex.DonneInfo().estEnRecup);
}

// The readings filed at each token of the sentence.
std::vector<int> LecturesParJeton(Analex& analex)
{
    std::vector<int> n;
    for (int32_t t = 0; t < analex.DonneNbJetons(); ++t) {
        int lectures = 0;
        if (const Liste* l = analex.DonneMotsParDebut(t))
            for (const Cellule* c = l->Debut; c != nullptr; c = c->suivant) ++lectures;
        n.push_back(lectures);
    }
    return n;
}

// A recovery over tokens a recovery of the sentence already read looks them
// up no more (it would only file their readings once more) but runs the
// checks over its window as the first did, with the same answer; the tokens
// of the next sentence are read afresh.
TEST_F(EtapesTest, ARecoveryReadsEachTokenOfTheSentenceOnce)
{
    Prepare("le chat le chat le");
    const int premiere = analex.RecupereAutour(2);
    const std::vector<int> lues = LecturesParJeton(analex);
    ASSERT_GT(lues[1], 0);
    ASSERT_EQ(services.participes, 1);
    services.verifies.clear();
    EXPECT_EQ(analex.RecupereAutour(2), premiere);
    EXPECT_EQ(LecturesParJeton(analex), lues);
    EXPECT_EQ(services.participes, 2);
    EXPECT_FALSE(services.verifies.empty());
    // A window that overlaps the first reads only its new tokens.
    Prepare("le chat le chat le chat le");
    analex.RecupereAutour(2);
    const std::vector<int> avant = LecturesParJeton(analex);
    EXPECT_GT(avant[1], 0);
    EXPECT_EQ(avant[5], 0);
    analex.RecupereAutour(4);
    const std::vector<int> apres = LecturesParJeton(analex);
    for (int t = 0; t < 5; ++t) EXPECT_EQ(apres[static_cast<std::size_t>(t)], avant[static_cast<std::size_t>(t)]) << t;
    EXPECT_GT(apres[5], 0);
}

// A local check that reads a token past the end: the engine error ends the
// sentence, whose readings stay filed.
class ServicesHorsBornes : public essai_etapes::ServicesEnregistres {
public:
    void VerifieMotLocalement(Analex& analex, int32_t) override { analex.DonneJeton(analex.DonneNbJetons()); }
};

TEST_F(EtapesTest, EngineErrorInsideTheStageEndsTheSentence)
{
    ServicesHorsBornes horsBornes;
    InstalleServicesEtapesAnalex(&horsBornes);
    cellule = essai_etapes::Cellule("le chat dort");
    EXPECT_EQ(analex.AnalysePhrase(cellule.get()), 0);
    EXPECT_EQ(analex.DonneEtat(), 10);
    EXPECT_EQ(analex.DonneProfondeurSauvegardes(), 0);
    EXPECT_NE(analex.DonneMotsParDebut(0), nullptr);
    // The repeated-word search after the checks did not run.
    EXPECT_EQ(horsBornes.repetitions, 0);
    InstalleServicesEtapesAnalex(&services);
}

TEST_F(EtapesTest, LocalChecksRunAtTokensWithReadings)
{
    Prepare("le chat dort");
    Lecture(0, 1, 53);
    Lecture(2, 3, 151);
    analex.VerifieLocalement();
    EXPECT_EQ(services.verifies, (std::vector<int32_t>{0, 2}));
}

TEST_F(EtapesTest, NeighbourhoodBitsOfConjunctionsAndRelativeDeterminers)
{
    Prepare("a b c d e");
    Lecture(2, 3, 155);  // a coordinating conjunction at token 2
    Lecture(1, 2, 81);   // a relative determiner ending at token 2
    analex.CalculeDrapeauxVoisinage();
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(analex.EstJetonDrapeau10(i), i <= 2) << i;
        EXPECT_EQ(analex.EstJetonDrapeau11(i), i >= 2) << i;
    }
}

}  // namespace
