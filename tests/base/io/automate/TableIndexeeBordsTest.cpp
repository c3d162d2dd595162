// The record table's edges: an empty record area after a full index, and
// the stream left on a record's first element once its count is read.
#include <gtest/gtest.h>

#include "base/io/FichierIndexe.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/base/io/automate/MotsAutomateEssai.h"

namespace {

class TableIndexeeBords : public ::testing::Test {
protected:
    UniChemin Ecris(const std::string& nom, const std::vector<uint8_t>& octets)
    {
        mots_automate::EcrisFichier(monDossier / nom, octets);
        return UniChemin((monDossier / nom).c_str());
    }
    outils_fichiers::DossierTemporaire monDossier;
};

TEST_F(TableIndexeeBords, EmptyRecordAreaEndsAfterTheIndex)
{
    // W = 1, N = 3, S = 0: three entries, no record byte.
    const std::vector<uint8_t> table = {'F', 'I', 'X', '1', 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    bdx::FichierIndexe f;
    EXPECT_EQ(f.Ouvre(Ecris("vide.psi", table), 0), 13u + 3u);
    EXPECT_EQ(f.DonneFinTable(), 13u + 3u * 1u);
    uint64_t n = 0;
    // No record holds its count: none is given, nothing read outside.
    for (uint32_t i = 0; i < 3; ++i) EXPECT_FALSE(f.PositionneSurEnregistrement(i, n)) << i;
}

TEST_F(TableIndexeeBords, CountLeavesTheStreamOnTheFirstElement)
{
    bdx::EcrivainFichierIndexe e;
    e.AjouteEnregistrement(2, {0x11, 0x22});
    e.AjouteEnregistrement(1, {0x33});
    std::vector<uint8_t> fichier(5, 0);  // a block before the table: D = 5
    const auto table = e.Termine();
    fichier.insert(fichier.end(), table.begin(), table.end());
    bdx::FichierIndexe f;
    const uint32_t debut = f.Ouvre(Ecris("deux.psi", fichier), 5);
    EXPECT_EQ(debut, 13u + 2u);
    uint64_t n = 0;
    ASSERT_TRUE(f.PositionneSurEnregistrement(1, n));
    EXPECT_EQ(n, 1u);
    // Record 1 starts after record 0's three bytes; its count is one byte.
    EXPECT_EQ(f.DonnePosition(), static_cast<long>(debut + 3 + 1));
    EXPECT_EQ(f.Donne(), 0x33);
    ASSERT_TRUE(f.PositionneSurEnregistrement(0, n));
    EXPECT_EQ(n, 2u);
    EXPECT_EQ(f.DonnePosition(), static_cast<long>(debut + 1));  // entry 0 is 0: right after the index
    EXPECT_EQ(f.Donne(), 0x11);
}

}  // namespace
