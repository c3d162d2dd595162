/*
 * Checks how a list of numbers is kept in a small binary file: three header numbers, 200, 1 and
 * the count, followed by the entries, each as four bytes with the highest first. Each test points
 * XDG_DATA_HOME at a temporary folder before it builds a Profil, then compares the bytes on disk
 * with what the object reports from memory. A second Profil built afterwards shows what is read
 * back. The later tests cover damaged files, failed writes and a support folder that cannot be
 * used.
 */
#include "settings/Profil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/settings/AlertesProfil.h"

namespace {

// A support folder of its own ($XDG_DATA_HOME/Quorel).
class SupportTemporaire {
public:
    std::string Chemin() const { return monDossier.Chemin() + "/Quorel/Profil"; }
    // Reads in binary so that no byte is translated. If the file does not exist the result is an
    // empty string, not an error.
    std::string Octets() const
    {
        std::ifstream f(Chemin(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    void Ecris(const std::string& octets) const
    {
        // An output stream does not create folders, so the one that holds the file has to exist
        // before the write.
        std::filesystem::create_directories(monDossier.Chemin() + "/Quorel");
        std::ofstream(Chemin(), std::ios::binary) << octets;
    }

private:
    outils_fichiers::DossierTemporaire monDossier;
    // Declared after the folder because its initializer asks for the folder's path. Swapping the
    // two members would use an object not yet constructed.
    outils_fichiers::VariableTemporaire maVariable{"XDG_DATA_HOME", monDossier.Chemin().c_str()};
};

// Goes through an unsigned type so that negative numbers shift predictably: 300 gives 00 00 01 2C
// and -5 gives FF FF FF FB.
std::string GrosBout(std::initializer_list<std::int32_t> nombres)
{
    std::string s;
    for (std::int32_t n : nombres) {
        const auto v = static_cast<std::uint32_t>(n);
        for (int d = 24; d >= 0; d -= 8) s += static_cast<char>((v >> d) & 0xFF);
    }
    return s;
}

// Known lexemes 9 to 78 of a pretend lexicon: 500 and 501.
class LexiqueEssai : public ServiceLexiqueProfil {
public:
    bool EstLexieConnueParmi9a78(std::int32_t n) override { return n == 500 || n == 501; }
};

}  // namespace

TEST(Profil, WritesMagicVersionCountAndNumbersBigEndianInAscendingOrder)
{
    SupportTemporaire support;
    Profil profil;
    EXPECT_TRUE(profil.FichierUtilisable());
    EXPECT_EQ(profil.AjouteMotsTus({70000, -5, 300}), 0);
    EXPECT_EQ(support.Octets(), GrosBout({200, 1, 3, -5, 300, 70000}));
    EXPECT_EQ(profil.DonneMotsTus(), (std::vector<std::int32_t>{-5, 300, 70000}));
    Profil relu;
    EXPECT_EQ(relu.DonneMotsTus(), profil.DonneMotsTus());
}

TEST(Profil, KnownLexemesAndPresentNumbersAreNotAddedButTheFileIsRewritten)
{
    SupportTemporaire support;
    LexiqueEssai lexique;
    Profil profil(&lexique);
    ASSERT_EQ(profil.AjouteMotsTus({42}), 0);
    // Spoils the file behind the object's back. The next call adds nothing, since 42 is present
    // and 500 and 501 are known to the lexicon, so the correct bytes afterwards can come only from
    // a rewrite of the list in memory.
    support.Ecris("rien");
    EXPECT_EQ(profil.AjouteMotsTus({42, 500, 501}), 0);
    EXPECT_EQ(profil.DonneMotsTus(), (std::vector<std::int32_t>{42}));
    EXPECT_EQ(support.Octets(), GrosBout({200, 1, 1, 42}));
}

TEST(Profil, EstMotTuFindsStoredNumbersButNeverZero)
{
    SupportTemporaire support;
    support.Ecris(GrosBout({200, 1, 4, 0, 9, -3, 12}));
    Profil profil;
    // Zero is refused even though this file contains it and DonneMotsTus lists it.
    EXPECT_FALSE(profil.EstMotTu(0));
    for (std::int32_t n : {9, -3, 12}) EXPECT_TRUE(profil.EstMotTu(n)) << n;
    for (std::int32_t n : {8, -4, 13, 1}) EXPECT_FALSE(profil.EstMotTu(n)) << n;
    // Read in the file's order, kept sorted: negatives first.
    EXPECT_EQ(profil.DonneMotsTus(), (std::vector<std::int32_t>{-3, 0, 9, 12}));
}

TEST(Profil, ShorterListLeavesTheTailButReadsOnlyItsCount)
{
    SupportTemporaire support;
    Profil profil;
    profil.MetsMotsTus({10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    // The first list takes 12 + 40 = 52 bytes and this one 12 + 12 = 24. The file keeps its
    // length, and the count 3 is what stops a reader before the old entries.
    profil.MetsMotsTus({3, 2, 1});
    const std::string octets = support.Octets();
    EXPECT_EQ(octets.size(), 12u + 40u);
    EXPECT_EQ(octets.substr(0, 24), GrosBout({200, 1, 3, 1, 2, 3}));
    EXPECT_EQ(Profil().DonneMotsTus(), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(Profil, RemovingTheLastWordDeletesTheFile)
{
    SupportTemporaire support;
    Profil profil;
    ASSERT_EQ(profil.AjouteMotsTus({5, 6}), 0);
    // 77 is not in the list and is ignored without an error. One entry remains, so the file stays
    // until the next call empties the list.
    EXPECT_EQ(profil.EnleveMotsTus({5, 77}), 0);
    EXPECT_TRUE(std::filesystem::exists(support.Chemin()));
    EXPECT_EQ(profil.EnleveMotsTus({6}), 0);
    EXPECT_FALSE(std::filesystem::exists(support.Chemin()));
    EXPECT_TRUE(profil.DonneMotsTus().empty());
}

TEST(Profil, ForeignShortAndDamagedFiles)
{
    struct Cas {
        std::string octets;
        std::vector<std::int32_t> attendus;
    };
    // A first number other than 200 or a second other than 1 makes the whole file count as empty.
    // Repeated entries are merged, so 7, 7 gives a single 7.
    const Cas cas[] = {
        {GrosBout({201, 1, 1, 5}), {}},           {GrosBout({200, 2, 1, 5}), {}},
        {GrosBout({200, 1, 3, 5, 6}), {5, 6}},     // short: what was read stays
        {GrosBout({200, 1, 0x7FFFFFFF, 7}), {7}},  // a huge count reads what is there
        {GrosBout({200, 1, -1, 7}), {}},           // a negative count reads nothing
        {GrosBout({200, 1, 2, 7, 7}), {7}},       {GrosBout({200}).substr(0, 3), {}},
    };
    for (const Cas& c : cas) {
        SupportTemporaire support;
        support.Ecris(c.octets);
        EXPECT_EQ(Profil().DonneMotsTus(), c.attendus);
    }
}

TEST(Profil, AWriteFailureReports62OnceThenKeepsWorkingInMemory)
{
    SupportTemporaire support;
    // A folder in the file's place makes every write fail, even for root.
    std::filesystem::create_directories(support.Chemin());
    Profil profil;
    EXPECT_EQ(profil.AjouteMotsTus({4}), kErreurEcritureProfil);
    EXPECT_FALSE(profil.FichierUtilisable());
    // The file was given up after the first failure, so this call returns 0 and only the list in
    // memory grows.
    EXPECT_EQ(profil.AjouteMotsTus({5}), 0);
    EXPECT_EQ(profil.DonneMotsTus(), (std::vector<std::int32_t>{4, 5}));
    EXPECT_TRUE(std::filesystem::is_directory(support.Chemin()));

    Profil autre;
    AlertesNumerotees alertes;
    // MetsMotsTus meets the same failure but reports it through a numbered alert instead of a
    // returned code.
    autre.MetsMotsTus({8});
    EXPECT_EQ(alertes.mesNumeros, (std::vector<int>{kErreurEcritureProfil}));
    EXPECT_TRUE(autre.EstMotTu(8));
}

TEST(Profil, WithoutASupportFolderNothingIsReadOrWritten)
{
    outils_fichiers::DossierTemporaire dossier;
    // The parent of the support folder does not exist: it is not created.
    outils_fichiers::VariableTemporaire variable("XDG_DATA_HOME", (dossier.Chemin() + "/absent").c_str());
    Profil profil;
    EXPECT_FALSE(profil.FichierUtilisable());
    // Unlike a failed write, a missing folder is no error: the result is 0.
    EXPECT_EQ(profil.AjouteMotsTus({3}), 0);
    EXPECT_FALSE(std::filesystem::exists(dossier.Chemin() + "/absent"));
}
