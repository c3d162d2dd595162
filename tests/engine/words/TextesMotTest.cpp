/*
 * Checks the short texts derived from a reading: the word that follows a locution, the article of
 * a proper noun, and the labels of its traits. The first two depend on the category and traits of
 * the record, and a null answer means that there is no text. The fixture installs empty
 * co-occurrence tables before each test and removes them afterwards, since they are shared beyond
 * one test.
 */
#include "engine/words/TextesMot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/EtiquettesRemarques.h"
#include "engine/lexicon/TablesCooc.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class TextesMot : public ::testing::Test {
protected:
    void SetUp() override { InstalleTablesCooc(std::make_unique<TablesCooc>()); }
    void TearDown() override { InstalleTablesCooc(nullptr); }

    Tas tas{65536, 65536};
};

TEST_F(TextesMot, FollowerOfALocution)
{
    const struct {
        uint16_t categorie;
        const char* suite;
    } cas[] = {{2, "-"},    {10, " si"}, {12, " à"_mr},  {13, " à"_mr}, {14, " de"},   {15, " de"},
               {54, " de"}, {59, " de"}, {16, " où"_mr}, {17, " que"},  {11, nullptr}, {60, nullptr}};
    for (const auto& c : cas) {
        LexieEssaiMot lexie(&tas, c.categorie);
        const char* suite = DonneSuiteLocution(NouveauMot(tas, lexie));
        if (c.suite == nullptr)
            EXPECT_EQ(suite, nullptr) << c.categorie;
        else
            EXPECT_STREQ(suite, c.suite) << c.categorie;
    }
    // Category 10 gives " si" in the table above; trait 59 alone takes it away.
    LexieEssaiMot marque(&tas, 10, {T(59)});
    EXPECT_EQ(DonneSuiteLocution(NouveauMot(tas, marque)), nullptr);
    // The D byte has the same effect as trait 59, without any trait on the record.
    LexieEssaiMot octet(&tas, 10);
    octet.MetsOctetD(1);
    EXPECT_EQ(DonneSuiteLocution(NouveauMot(tas, octet)), nullptr);
    EXPECT_EQ(DonneSuiteLocution(nullptr), nullptr);
}

TEST_F(TextesMot, ArticleOfAProperNoun)
{
    const struct {
        uint16_t categorie;
        uint16_t trait;
        const char* article;
    } cas[] = {{68, 2138, "Le "},  {68, 2140, "Le "}, {68, 2141, "La "}, {68, 2142, "La "},
               {68, 2139, "Les "}, {68, 0, nullptr},  {3, 0, "-"},       {45, 2138, nullptr}};
    for (const auto& c : cas) {
        // Trait 0 in the table means a record without traits, as for category 3, which gets "-"
        // from its category alone.
        LexieEssaiMot lexie(&tas, c.categorie,
                            c.trait != 0 ? std::vector<TraitLexie>{T(c.trait)} : std::vector<TraitLexie>{});
        const char* article = DonneArticleNomPropre(NouveauMot(tas, lexie));
        if (c.article == nullptr)
            EXPECT_EQ(article, nullptr) << c.categorie << " " << c.trait;
        else
            EXPECT_STREQ(article, c.article) << c.categorie << " " << c.trait;
    }
    // Trait 59 also wins over trait 2138, which would otherwise give "Le ".
    LexieEssaiMot marque(&tas, 68, {T(2138), T(59)});
    EXPECT_EQ(DonneArticleNomPropre(NouveauMot(tas, marque)), nullptr);
}

TEST_F(TextesMot, TraitLabelsOneAfterTheOther)
{
    // Without a lexicon the traits have no text: the walk still counts them.
    LexieEssaiMot lexie(&tas, 45, {T(100), T(102), T(105)});
    Mot* mot = NouveauMot(tas, lexie);
    // voulu is the rank of the wanted trait in the range and compteur the number met so far; both
    // are updated by the call. With rank 2, the walk passes 100, stops at 102 with compteur 2, and
    // moves voulu on to 3.
    int32_t voulu = 2;
    int32_t compteur = 0;
    DonneEtiquetteTraitSuivante(mot, 100, 110, voulu, compteur);
    EXPECT_EQ(voulu, 3);
    EXPECT_EQ(compteur, 2);
    // The counter restarts because each call walks from the first trait again; voulu alone carries
    // the position from one call to the next.
    compteur = 0;
    DonneEtiquetteTraitSuivante(mot, 100, 110, voulu, compteur);
    EXPECT_EQ(voulu, 4);
    EXPECT_EQ(compteur, 3);
    // The range ends first.
    compteur = 0;
    // There is no fourth trait between 100 and 110: the three are counted, and voulu stays at 4
    // because nothing was found.
    EXPECT_EQ(DonneEtiquetteTraitSuivante(mot, 100, 110, voulu, compteur), nullptr);
    EXPECT_EQ(voulu, 4);
    EXPECT_EQ(compteur, 3);
}

}  // namespace
