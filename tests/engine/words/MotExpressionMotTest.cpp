/*
 * Checks an expression's view of a reading, first by direct questions, then by a search that goes
 * through the lexeme record to its analyser. The search test uses a stub analyser that records
 * what it is asked and returns a preset reading, so both the forwarded arguments and the wrapped
 * result can be compared. The table set installed around each test is withdrawn afterwards, so no
 * test inherits it.
 */
#include "engine/words/MotExpressionMot.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/containers/Tas.h"
#include "engine/lexicon/TablesCooc.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class MotExpressionMotEssai : public ::testing::Test {
protected:
    void SetUp() override { InstalleTablesCooc(std::make_unique<TablesCooc>()); }
    void TearDown() override { InstalleTablesCooc(nullptr); }

    Tas tas{65536, 65536};
};

// The analyser finds "maisons" as lexeme 12.
class AnalexTrouve : public AnalexEssaiMot {
public:
    Mot* DonneMot(const char* forme, int longueur, int32_t noLexie, int critere) override
    {
        // Copies exactly longueur bytes, so the length must not be negative: -1 would become a
        // huge size and the string constructor would throw.
        demande = std::string(forme, static_cast<std::size_t>(longueur));
        noDemande = noLexie;
        critereDemande = critere;
        return trouve;
    }
    Mot* trouve = nullptr;
    std::string demande;
    int32_t noDemande = 0;
    int critereDemande = 0;
};

TEST_F(MotExpressionMotEssai, AnswersFromTheReading)
{
    LexieEssaiMot lexie(&tas, 45, {}, {}, 12);
    Mot* mot = NouveauMot(tas, lexie, "maison");
    MotExpressionMot expression(mot);
    EXPECT_EQ(expression.DonneCategorie(), 45);
    EXPECT_TRUE(expression.EstNomOuAdjectifVariable());
    EXPECT_STREQ(expression.DonneFormeStockee(), "maison");
    EXPECT_EQ(expression.DonneDeterminant(), nullptr);
    EXPECT_EQ(expression.DonneGenre(), 0);
    // The forms of a plain reading are empty, and the buffer says so.
    char sortie[4] = "xyz";
    EXPECT_EQ(expression.DonneFormeFlechie(2, 2, 0, sortie, 4), 0);
    EXPECT_EQ(sortie[0], 0);
    // The previous call left a terminator here; without this reset the next check would pass even
    // if nothing were written.
    sortie[0] = 'x';
    EXPECT_EQ(expression.DonneFormeVerbale(-1, 1, 1, 1, 0, sortie, 4), 0);
    EXPECT_EQ(sortie[0], 0);
    EXPECT_EQ(expression.DonneFormeVerbale(-1, 1, 1, 1, 0, nullptr, 0), 0);

    // A null reading is accepted and gives neutral answers.
    MotExpressionMot vide(nullptr);
    EXPECT_EQ(vide.DonneCategorie(), 0);
    EXPECT_STREQ(vide.DonneFormeStockee(), "");
    EXPECT_FALSE(vide.EstNomOuAdjectifVariable());
}

TEST_F(MotExpressionMotEssai, LookUpThroughTheAnalyser)
{
    AnalexTrouve analex;
    LexieEssaiMot lexie(&analex.monTas, 45, {}, {}, 12);
    lexie.MetsAnalex(&analex);
    Mot* mot = NouveauMot(analex.monTas, lexie, "maison");
    MotExpressionMot expression(mot);
    // The stub's reading is still null here, so the request is recorded but no wrapper comes back.
    EXPECT_EQ(expression.ChercheMot("maisons", 7, 1, 12, 0, &tas), nullptr);
    EXPECT_EQ(analex.demande, "maisons");
    EXPECT_EQ(analex.noDemande, 12);
    EXPECT_EQ(analex.critereDemande, 1);
    analex.trouve = mot;
    MotExpression* trouve = expression.ChercheMot("maisons", 7, 1, 12, 0, &tas);
    ASSERT_NE(trouve, nullptr);
    EXPECT_EQ(static_cast<MotExpressionMot*>(trouve)->DonneMot(), mot);
    // The stub would still return mot, so the null result comes from the negative length.
    EXPECT_EQ(expression.ChercheMot("maisons", -1, 1, 12, 0, &tas), nullptr);
}

}  // namespace
