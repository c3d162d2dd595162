// The comma pauses and the subject taken up by a pronoun on the leaves of
// real sentences (the readings the lexical stage gives on the compiled
// lexicon), with a current analyser whose candidate the conditions weigh and
// the settings of a copy the test installs on the lexical stage. Fails
// without the compiled lexicon.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/conditions/ApostrophesEtReprises.h"
#include "engine/rules/conditions/PausesVirgules.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "settings/_Reglages.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class PausesEtReprisesReel : public essai_reel::FeuillesReelEssai {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(analex) << "no compiled lexicon";
        FeuillesReelEssai::SetUp();
        MetsReglagesParDefaut(reglages);
        avantReglages = analex->DonneReglages();
        analex->MetsReglages(&reglages);
        courant = analex.get();
        InstalleDonneurAnalexCourant([] { return courant; });
    }
    void TearDown() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        if (analex) analex->MetsReglages(avantReglages);
        FeuillesReelEssai::TearDown();
    }
    // The sentence analysed; the candidate cleared, its token count the
    // sentence's.
    void Phrase(const char* texte)
    {
        Analyse(texte);
        Frais();
    }
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->nbJetons = NbJetons();
        return c;
    }
    int Poids() { return DonneCandidatCourant()->facteurPoids; }
    // The leaf of a reading of the known lexeme, or null.
    SArbre* Lexie(int lexie)
    {
        for (int j = 0; j < NbJetons(); ++j)
            for (::Mot* m : Lectures(j))
                if (m->EstLexie(static_cast<uint16_t>(lexie))) return new (&tas) SArbre(m, &tas);
        return nullptr;
    }

    Analyseur analyseur;
    Analyseur::Courant monCourant{&analyseur};
    _Reglages reglages{};
    const _Reglages* avantReglages = nullptr;
    inline static Analex* courant = nullptr;
};

TEST_F(PausesEtReprisesReel, DoncTakesTheCommaBeforeItAt75PercentAndAfterItAtFullWeight)
{
    Phrase("Il pleut, donc il reste.");
    SArbre* donc = Feuille(3, 155);
    SArbre* virgule = Feuille(2, 184);
    ASSERT_NE(donc, nullptr);
    ASSERT_NE(virgule, nullptr);
    EXPECT_TRUE(ConditionPauseAvant(donc, virgule));
    EXPECT_EQ(Poids(), 96);

    Phrase("Donc, il reste.");
    donc = Feuille(0, 155);
    virgule = Feuille(1, 184);
    ASSERT_NE(donc, nullptr);
    ASSERT_NE(virgule, nullptr);
    EXPECT_TRUE(ConditionPauseApres(donc, virgule));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(PausesEtReprisesReel, MaisTakesTheCommaAfterItAt90Percent)
{
    // «mais» is a conjunction of category 167 in the compiled lexicon: of
    // class 591, neither 155 nor 168.
    Phrase("Il pleut, mais il fait beau.");
    SArbre* mais = Feuille(3, 167);
    SArbre* virgule = Feuille(2, 184);
    ASSERT_NE(mais, nullptr);
    ASSERT_NE(virgule, nullptr);
    EXPECT_TRUE(ConditionPauseAvant(mais, virgule));
    EXPECT_EQ(Poids(), 128);

    Phrase("Mais, il fait beau.");
    mais = Feuille(0, 167);
    virgule = Feuille(1, 184);
    ASSERT_NE(mais, nullptr);
    ASSERT_NE(virgule, nullptr);
    EXPECT_TRUE(ConditionPauseApres(mais, virgule));
    EXPECT_EQ(Poids(), 115);
}

TEST_F(PausesEtReprisesReel, AProperNounRefusesTheCommaAfterIt)
{
    Phrase("Il vit à Paris, seul."_mr);
    SArbre* paris = Feuille(3, 68);
    ASSERT_NE(paris, nullptr);
    EXPECT_FALSE(VerifiePauseVirgule(paris, true));
    EXPECT_FALSE(ConditionPauseApres(paris, Feuille(4, 184)));
}

TEST_F(PausesEtReprisesReel, FautTuTakesUpTheSubjectInQuebecOnly)
{
    // falloir (known lexeme 191) without a subject and tu (79) after it.
    Phrase("Faut-tu partir ?");
    SArbre* faut = Lexie(191);
    SArbre* tu = Lexie(79);
    ASSERT_NE(faut, nullptr);
    ASSERT_NE(tu, nullptr);
    reglages.auteur.region = 3;
    EXPECT_TRUE(ConditionRepriseDuSujet(faut, tu));
    reglages.auteur.region = 2;
    EXPECT_FALSE(ConditionRepriseDuSujet(faut, tu));
    reglages.auteur.region = 0;
    EXPECT_FALSE(ConditionRepriseDuSujet(faut, tu));
}

TEST_F(PausesEtReprisesReel, ANounAfterACommaThatEndsTheSentenceIsNoApostrophe)
{
    Phrase("Viens ici, garçon."_mr);
    SArbre* viens = Feuille(0, 151);
    SArbre* garcon = Feuille(3, 45);
    ASSERT_NE(viens, nullptr);
    ASSERT_NE(garcon, nullptr);
    EXPECT_FALSE(VerifieApostrophe(viens, garcon));
    EXPECT_FALSE(ConditionApostrophe(viens, garcon));
}

}  // namespace
