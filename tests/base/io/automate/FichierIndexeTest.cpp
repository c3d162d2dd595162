// The record table: its header and index read as written, the narrowest
// index width, records addressed by number, and the refusals of a damaged
// table (nothing read outside it).
#include "base/io/FichierIndexe.h"

#include <gtest/gtest.h>

#include "base/text/Exception.h"
#include "base/text/TamponMemoire.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/base/io/automate/MotsAutomateEssai.h"

namespace {

// Builds a table in memory whose records are numbered by their place in the argument. Each value
// is packed as a compact integer, so a record's length in bytes depends on its values as well as
// on their number.
std::vector<uint8_t> Table(const std::vector<std::vector<uint64_t>>& enregistrements)
{
    bdx::EcrivainFichierIndexe e;
    for (const auto& valeurs : enregistrements) {
        bdx::TamponMemoire t(16);
        for (uint64_t v : valeurs) bdx::EcrisEntierCompact(t, v);
        e.AjouteEnregistrement(valeurs.size(),
                               std::vector<uint8_t>(t.DonneDonnees(), t.DonneDonnees() + t.DonneTaille()));
    }
    return e.Termine();
}

class FichierIndexeEssai : public ::testing::Test {
protected:
    UniChemin Ecris(const std::string& nom, const std::vector<uint8_t>& octets)
    {
        mots_automate::EcrisFichier(monDossier / nom, octets);
        return UniChemin((monDossier / nom).c_str());
    }
    outils_fichiers::DossierTemporaire monDossier;
};

}  // namespace

TEST_F(FichierIndexeEssai, EnregistrementsParNumeroApresUnBloc)
{
    std::vector<uint8_t> fichier(21, 0x77);  // whatever precedes the table
    const auto table = Table({{5, 600, 70000}, {}, {1}});
    fichier.insert(fichier.end(), table.begin(), table.end());
    fichier.push_back(0x42);
    bdx::FichierIndexe f;
    // Positions count from the table's start, not the file's: 13 header bytes plus three one-byte
    // entries give 16, although the table itself begins at byte 21.
    EXPECT_EQ(f.Ouvre(Ecris("t.psi", fichier), 21), 13u + 3u);
    EXPECT_EQ(f.DonneLargeurIndex(), 1);
    EXPECT_EQ(f.DonneNbEnregistrements(), 3u);
    EXPECT_EQ(f.DonneFinTable(), table.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.DonneIdentification()), 4), "FIX1");
    uint64_t n = 0, v = 0;
    ASSERT_TRUE(f.PositionneSurEnregistrement(0, n));
    EXPECT_EQ(n, 3u);
    for (uint64_t attendu : {5ull, 600ull, 70000ull}) {
        ASSERT_TRUE(f.LisEntierCompact(v));
        EXPECT_EQ(v, attendu);
    }
    ASSERT_TRUE(f.PositionneSurEnregistrement(2, n));
    EXPECT_EQ(n, 1u);
    // An empty record is still a record: the call succeeds with a count of 0, unlike number 3
    // below, one past the last, which is refused.
    ASSERT_TRUE(f.PositionneSurEnregistrement(1, n));
    EXPECT_EQ(n, 0u);
    EXPECT_FALSE(f.PositionneSurEnregistrement(3, n));
    // Record 0's entry is 0: right after the index.
    f.PositionneSurDebutEnregistrements();
    EXPECT_EQ(f.DonnePosition(), 16);
    // Nothing is read past the table (the byte after it is not given).
    f.PositionneALaFin();
    unsigned char octet = 0;
    EXPECT_EQ(f.Donne(1, &octet), 0u);
    EXPECT_TRUE(f.EstALaFin());
}

TEST_F(FichierIndexeEssai, LargeurDIndexLaPlusEtroite)
{
    // Two-byte index: the last record starts at 402.
    std::vector<std::vector<uint64_t>> v(3, std::vector<uint64_t>(200, 1));
    // Each record takes at least 201 bytes, 200 ones plus the count, so record 2 starts beyond 255
    // and its offset no longer fits a one-byte entry.
    const auto table = Table(v);
    bdx::FichierIndexe f;
    EXPECT_EQ(f.Ouvre(Ecris("deux.psi", table), 0), 13u + 3u * 2u);  // records at D + 19
    EXPECT_EQ(f.DonneLargeurIndex(), 2);
    uint64_t n = 0;
    ASSERT_TRUE(f.PositionneSurEnregistrement(2, n));
    EXPECT_EQ(n, 200u);
    // S = 0: the end is 13 + N x W.
    const auto vide = Table({});
    bdx::FichierIndexe g;
    g.Ouvre(Ecris("vide.psi", vide), 0);
    EXPECT_EQ(g.DonneFinTable(), 13u);
    EXPECT_FALSE(g.PositionneSurEnregistrement(0, n));
}

TEST_F(FichierIndexeEssai, TablesAbimeesRefuseesALOuverture)
{
    bdx::FichierIndexe f;
    EXPECT_THROW(f.Ouvre(UniChemin((monDossier / "absent.psi").c_str()), 0), bdx::exceptions::OuvertureEchouee);
    auto table = Table({{1, 2}, {3}});
    auto largeur = table;
    // Byte 4 holds the index width, 1 in this table; 5 and then 0 are both refused.
    largeur[4] = 5;
    EXPECT_THROW(f.Ouvre(Ecris("largeur.psi", largeur), 0), bdx::exceptions::TableNonValide);
    largeur[4] = 0;
    EXPECT_THROW(f.Ouvre(Ecris("largeur0.psi", largeur), 0), bdx::exceptions::TableNonValide);
    auto index = table;
    // Bytes 5 and 6 are the low bytes of the record count, so the header now claims 65535 records:
    // with one-byte entries the index alone would run far past the end of the file.
    index[5] = 0xFF;
    index[6] = 0xFF;
    EXPECT_THROW(f.Ouvre(Ecris("index.psi", index), 0), bdx::exceptions::TableNonValide);
    auto zone = table;
    // Byte 9 is the low byte of the record area's size. It held 5, for records of 3 and 2 bytes,
    // and now claims 255.
    zone[9] = 0xFF;
    // A plain try gives access to the message, which must name the refused file.
    try {
        f.Ouvre(Ecris("zone.psi", zone), 0);
        ADD_FAILURE() << "no refusal";
    } catch (const bdx::exceptions::TableNonValide& e) {
        EXPECT_NE(std::string(e.MessageComplet().PreteCString(UniChaine::kCodageUTF8)).find("zone.psi"),
                  std::string::npos);
    }
    EXPECT_FALSE(f.EstOuvert());
    // Ten bytes cut the table inside its 13-byte header.
    EXPECT_THROW(f.Ouvre(Ecris("court.psi", std::vector<uint8_t>(table.begin(), table.begin() + 10)), 0),
                 bdx::exceptions::TableNonValide);
    EXPECT_THROW(f.Ouvre(Ecris("loin.psi", table), 1000), bdx::exceptions::TableNonValide);
}

TEST_F(FichierIndexeEssai, EnregistrementsAbimesNeDonnentRien)
{
    auto table = Table({{1, 2}, {3}});
    // Index entry of record 1 beyond the record area.
    auto loin = table;
    // Record 1's one-byte entry becomes 240 in a 5-byte record area. Opening still succeeds; only
    // the request for record 1 is refused, and record 0 stays readable afterwards.
    loin[13 + 1] = 0xF0;
    bdx::FichierIndexe f;
    f.Ouvre(Ecris("loin.psi", loin), 0);
    uint64_t n = 0;
    EXPECT_FALSE(f.PositionneSurEnregistrement(1, n));
    EXPECT_TRUE(f.PositionneSurEnregistrement(0, n));
    // A count above 255.
    bdx::EcrivainFichierIndexe e;
    // The writer takes the count as given, with no bytes behind it, so the refusal comes when the
    // record is asked for, not at writing or opening.
    e.AjouteEnregistrement(256, {});
    bdx::FichierIndexe g;
    g.Ouvre(Ecris("compte.psi", e.Termine()), 0);
    EXPECT_FALSE(g.PositionneSurEnregistrement(0, n));
    // A compact integer running past the table: a two-byte form in the last
    // byte.
    auto coupe = Table({{1}});
    coupe.back() = 0x40;
    bdx::FichierIndexe h;
    h.Ouvre(Ecris("coupe.psi", coupe), 0);
    // The damage is in the value, not the count, so positioning succeeds and the failure shows
    // only when the integer is read.
    ASSERT_TRUE(h.PositionneSurEnregistrement(0, n));
    uint64_t v = 0;
    EXPECT_FALSE(h.LisEntierCompact(v));
}
