/*
 * Checks the table of word families, which is queried both by family row and by lexeme. Each test
 * fills a writer with families, derives the lexeme-to-family table from them, writes a file in its
 * own folder and loads it back. The last two tests go through the process-wide object instead, so
 * they set the data folder first and then release any object already loaded, as the next request
 * builds a new one from that folder.
 */
#include "dictionaries/DonneesFamilles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "dictionaries/FamillesMots.h"
#include "dictionaries/InterfaceAnalex.h"
#include "platform/sys/Dossiers.h"
#include "tests/dictionaries/EcrivainDonneesFamilles.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder named after the process and the test, removed at the end. Files inside
// are numbered, so one test can write many without overwriting any.
class DonneesFamillesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        monDossier = fs::temp_directory_path() / ("familles-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(monDossier);
    }
    void TearDown() override { fs::remove_all(monDossier); }
    std::string Ecris(const EcrivainDonneesFamilles& e)
    {
        const fs::path chemin = monDossier / ("f" + std::to_string(monNumero++) + ".psi");
        e.Ecris(chemin);
        return chemin.string();
    }
    std::string EcrisOctets(const std::vector<unsigned char>& o)
    {
        const fs::path chemin = monDossier / ("f" + std::to_string(monNumero++) + ".psi");
        std::ofstream(chemin, std::ios::binary)
            .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
        return chemin.string();
    }
    fs::path monDossier;
    int monNumero = 0;
};

// Returns the lexemes of a query in the order given, duplicates included, as a vector that the
// checks can compare. The list starts with a stray -99, so a query that appended without clearing
// would show it.
std::vector<std::int32_t> Membres(const DonneesFamilles& d, std::int32_t lexie, int* nbFamilles = nullptr)
{
    DonneesFamilles::ListeLexies l;
    l.AjouteFin(-99);  // emptied first
    const int n = d.DonneMembresFamilles(lexie, l);
    if (nbFamilles != nullptr) *nbFamilles = n;
    std::vector<std::int32_t> v;
    for (unsigned long i = 0; i < l.DonneTaille(); ++i) v.push_back(l[i]);
    return v;
}

TEST_F(DonneesFamillesTest, LesMembresDesFamillesDUnLexeme)
{
    EcrivainDonneesFamilles e;
    e.familles = {{1, 2, 3}, {3, 4}, {5}};
    // Must follow the filling of the families, since the table by lexeme is derived from them.
    e.DeduisFamillesDuMot();
    const DonneesFamilles d(Ecris(e));
    // The highest lexeme is 5 and rows are numbered by lexeme from 0, hence six rows, row 0 being
    // empty.
    ASSERT_EQ(d.mesFamillesDuMot.DonneTaille(), 6u);
    int n = 0;
    // Lexeme 3 is in two families sharing it: it comes twice.
    EXPECT_EQ(Membres(d, 3, &n), (std::vector<std::int32_t>{1, 2, 3, 3, 4}));
    EXPECT_EQ(n, 2);
    // Families {1, 2, 3} and {3, 4} give 3 + 2 = 5: the shared lexeme is counted in each.
    EXPECT_EQ(d.DonneNbMembres(3), 5);
    EXPECT_EQ(Membres(d, 5), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(Membres(d, 0, &n), std::vector<std::int32_t>{});
    EXPECT_EQ(n, 0);
    // The number equal to the row count gives the empty row.
    EXPECT_EQ(Membres(d, 6, &n), std::vector<std::int32_t>{});
    EXPECT_EQ(n, 0);
    // Comparing addresses proves that a number out of range yields the shared empty row, not a row
    // that merely happens to be empty.
    EXPECT_EQ(&d.DonneFamillesDuMot(6), &d.maListeVide);
    EXPECT_EQ(&d.DonneFamillesDuMot(-1), &d.maListeVide);
    EXPECT_EQ(d.DonneNbMembres(6), 0);
    // Lexemes 1 to 5 each have a family; the empty row 0 is not counted.
    EXPECT_EQ(d.DonneNbMotsAvecFamille(), 5);
}

// A file cut at any length, or with a count its bytes cannot hold, gives no
// row.
TEST_F(DonneesFamillesTest, UnFichierAbimeNeDonneAucuneLigne)
{
    EcrivainDonneesFamilles e;
    e.familles = {{1, 2}, {2, 3}};
    e.DeduisFamillesDuMot();
    const auto o = e.Octets06();
    ::testing::internal::CaptureStderr();
    // The loop stops one byte short of the full size, so every file tried is truncated.
    for (std::size_t n = 1; n < o.size(); ++n) {
        const DonneesFamilles d(EcrisOctets(std::vector<unsigned char>(o.begin(), o.begin() + static_cast<long>(n))));
        EXPECT_EQ(d.mesFamilles.DonneTaille(), 0u) << n;
        EXPECT_EQ(d.mesFamillesDuMot.DonneTaille(), 0u) << n;
    }
    const DonneesFamilles enorme(EcrisOctets({0x10, 0xFF, 0xFF, 0xFF, 0x81, 0x80}));
    EXPECT_EQ(enorme.mesFamilles.DonneTaille(), 0u);
    const DonneesFamilles sansMarque(EcrisOctets({0x00, 0x80}));
    EXPECT_EQ(sansMarque.mesFamilles.DonneTaille(), 0u);
    // Ends the capture, so the absent file below is opened with the error stream restored.
    const std::string journal = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(journal.find("refused"), std::string::npos);
    const DonneesFamilles absent((monDossier / "rien.psi").string());
    EXPECT_EQ(absent.DonneNbMotsAvecFamille(), 0);
    EXPECT_EQ(Membres(absent, 0), std::vector<std::int32_t>{});
}

// The process's object, from the data folder: two threads asking at once
// get one object; the repetition table answers from it.
TEST_F(DonneesFamillesTest, UnSeulObjetPourTousLesFils)
{
    EcrivainDonneesFamilles e;
    e.familles = {{10, 11}, {12}};
    e.DeduisFamillesDuMot();
    e.Ecris(monDossier / DonneesFamilles::kNomFichier);
    plat::MetsDossierDonneesInstallees(monDossier.string());
    // Drops an object that an earlier use may have built from another folder.
    LibereDonneesFamilles();
    // Sized before the threads start: each writes only its own slot, so the vector needs no lock.
    std::vector<DonneesFamilles*> vus(8, nullptr);
    std::vector<std::thread> fils;
    for (int i = 0; i < 8; ++i) fils.emplace_back([&vus, i] { vus[i] = DonneDonneesFamilles(); });
    for (std::thread& f : fils) f.join();
    for (DonneesFamilles* v : vus) EXPECT_EQ(v, vus[0]);
    // Eight null pointers would also be equal, so the loop above is not enough.
    ASSERT_NE(vus[0], nullptr);
    EXPECT_EQ(vus[0]->DonneNbMotsAvecFamille(), 3);
    EXPECT_TRUE(FamillesMots::Donne().PartagentMembre(10, 11));
    EXPECT_FALSE(FamillesMots::Donne().PartagentMembre(10, 12));
    // Lexeme 12 is in the second family, whose row number, counted from 0, is 1.
    EXPECT_EQ(FamillesMots::Donne().DonneFamille(12), FamillesMots::Famille{1});
    // Without this release the object already loaded would go on answering after the folder
    // changes.
    LibereDonneesFamilles();
    plat::MetsDossierDonneesInstallees("");
    // Without the file: no family.
    EXPECT_EQ(DonneDonneesFamilles()->DonneNbMotsAvecFamille(), 0);
    EXPECT_FALSE(FamillesMots::Donne().PartagentMembre(10, 11));
    LibereDonneesFamilles();
}

// The lexemes of a family row, through the query interface.
TEST_F(DonneesFamillesTest, LesNumerosDUneLigne)
{
    EcrivainDonneesFamilles e;
    e.familles = {{10, 11}, {12, 10, 13}};
    e.DeduisFamillesDuMot();
    e.Ecris(monDossier / DonneesFamilles::kNomFichier);
    plat::MetsDossierDonneesInstallees(monDossier.string());
    LibereDonneesFamilles();
    std::set<int> n;
    // Row 1 is the second family, {12, 10, 13}; the set returns it sorted.
    InterfaceAnalex::DonneNumerosZaduzodu06(1, n);
    EXPECT_EQ(n, (std::set<int>{10, 12, 13}));
    // Two families make rows 0 and 1, so 2 is the first number past the end. The set is not
    // cleared between calls, so its size staying at 3 shows that neither call added a number.
    InterfaceAnalex::DonneNumerosZaduzodu06(2, n);  // beyond the rows: nothing added
    InterfaceAnalex::DonneNumerosZaduzodu06(-1, n);
    EXPECT_EQ(n.size(), 3u);
    LibereDonneesFamilles();
    plat::MetsDossierDonneesInstallees("");
    // Leaves no object behind for later tests in the same process.
    LibereDonneesFamilles();
}

}  // namespace
