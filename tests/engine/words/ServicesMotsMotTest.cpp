/*
 * Installs the process-wide tables and word services, builds one word on a heap, questions it
 * through the installed service pointer, then takes the globals down again.
 */
#include "engine/words/ServicesMotsMot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

TEST(ServicesMotsMot, AnswersFromTheReading)
{
    InstalleTablesCooc(std::make_unique<TablesCooc>());
    std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
    // The index is the known-lexeme number and the value the lexeme's own number: 110 leads to 21,
    // the number given to the lexeme below, so EstLexie(mot, 110) holds, while 111 leads to 0 and
    // fails.
    numeros[110] = 21;
    ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
    Tas tas(65536, 65536);
    LexieEssaiMot lexie(&tas, 151, {T(1128)}, {S(0, 1641)}, 21);
    Mot* mot = NouveauMot(tas, lexie, "Avoir");
    mot->MetsMajusculeInitiale(true);
    mot->MetsNiveau(3);

    InstalleServicesMotsMot();
    const ServicesMots* s = DonneServicesMots();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->EstLexie(mot, 110));
    EXPECT_FALSE(s->EstLexie(mot, 111));
    EXPECT_FALSE(s->EstLexie(mot, -1));
    // 70000 does not fit in 16 bits; cut down, it would become 4464.
    EXPECT_FALSE(s->EstLexie(mot, 70000));
    EXPECT_EQ(s->DonneNoLexie(mot), 21);
    EXPECT_EQ(s->DonneCategorie(mot), 151);
    EXPECT_TRUE(s->ATrait(mot, 1128));
    EXPECT_FALSE(s->ATrait(mot, -1128));
    EXPECT_TRUE(s->ATraitSemantique(mot, 1641, 0));
    EXPECT_TRUE(s->AValeurUnAQuatre(mot));
    EXPECT_TRUE(s->CommenceParMajuscule(mot));
    EXPECT_FALSE(s->ADrapeau4(mot));
    EXPECT_EQ(s->DonneAutreLecture(mot, 45), nullptr);
    // A null word gets a neutral answer, 0 or false.
    EXPECT_EQ(s->DonneCategorie(nullptr), 0);
    EXPECT_FALSE(s->ATrait(nullptr, 1128));

    InstalleServicesMots(nullptr);
    OublieTableLexiesConnues();
    InstalleTablesCooc(nullptr);
}

}  // namespace
