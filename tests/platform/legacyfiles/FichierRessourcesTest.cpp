// Resource files beside their documents: the table read and written back,
// the open files and the current one, adding and replacing, and the files
// that are not resource files.

#include "platform/legacyfiles/FichierRessources.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using plat::CarteRessources;
using plat::CodeQuatreCar;

// Gives a test a directory of its own, removed with its contents afterwards, so resource files
// left by one test cannot be found by another. document is only a path inside it: the tests don't
// write the document itself, since the resource file is located from that path.
class FichierRessources : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the final XXXXXX in place, so this must be a writable array, not a
        // pointer to a literal.
        char modele[] = "/tmp/elvorin-rsrc-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
        document = dossier + "/Lettre.txt";
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }
    std::string dossier;
    std::string document;
};

TEST_F(FichierRessources, TheTableIsReadBackAsItWasWritten)
{
    CarteRessources carte;
    carte.Mets(CodeQuatreCar("vers"), 1, {"", {0, 1, 2, 3, 4, 5, 3, '1', '.', '2'}});
    carte.Mets(CodeQuatreCar("STR "), -128, {"Titre", {}});
    // 70000 bytes is more than a 16-bit length can hold (65535), so the data length must survive
    // in a wider field. The accented name checks that bytes outside ASCII come back unchanged.
    carte.Mets(CodeQuatreCar("vers"), 2, {"éà", std::vector<std::uint8_t>(70000, 0xAB)});
    const std::vector<std::uint8_t> octets = carte.Ecris();
    CarteRessources relue;
    ASSERT_TRUE(CarteRessources::Lis(octets.data(), octets.size(), relue));
    EXPECT_TRUE(relue == carte);
    EXPECT_EQ(relue.Ressources().size(), 3u);
    ASSERT_NE(relue.Trouve(CodeQuatreCar("STR "), -128), nullptr);
    EXPECT_EQ(relue.Trouve(CodeQuatreCar("STR "), -128)->nom, "Titre");
    // -128 and 128 share the low byte 0x80 and differ only in the high one (0xFF80 and 0x0080), so
    // a lookup that lost the sign or the high byte would find the wrong resource.
    EXPECT_EQ(relue.Trouve(CodeQuatreCar("STR "), 128), nullptr);
}

TEST_F(FichierRessources, BytesThatAreNoResourceFileAreRefused)
{
    CarteRessources carte;
    carte.Mets(CodeQuatreCar("vers"), 1, {"n", {1, 2, 3}});
    const std::vector<std::uint8_t> bonnes = carte.Ecris();
    std::vector<std::vector<std::uint8_t>> mauvaises;
    mauvaises.push_back({});
    mauvaises.push_back({'E', 'L', 'R'});
    auto autreMagique = bonnes;
    autreMagique[0] = 'X';
    mauvaises.push_back(autreMagique);
    auto autreVersion = bonnes;
    // Byte 5 is the low byte of the version that follows the four magic bytes.
    autreVersion[5] = 2;
    mauvaises.push_back(autreVersion);
    // Cuts the 26-byte table at lengths 0 to 25, so that a header, a length field, a name or data
    // ending too soon is refused in turn.
    for (std::size_t n = 0; n < bonnes.size(); ++n) mauvaises.emplace_back(bonnes.begin(), bonnes.begin() + n);
    auto enTrop = bonnes;
    enTrop.push_back(0);
    mauvaises.push_back(enTrop);
    // The same resource twice.
    auto deuxFois = bonnes;
    // Byte 9 is the low byte of the resource count. With the count at 2 and the first entry
    // appended again, the file is well formed apart from the repeated key.
    deuxFois[9] = 2;
    deuxFois.insert(deuxFois.end(), bonnes.begin() + 10, bonnes.end());
    mauvaises.push_back(deuxFois);
    // Two resources out of the order of their keys (the table writes them
    // in order): another file for the same table, refused; in order, read.
    CarteRessources deux;
    deux.Mets(CodeQuatreCar("STR "), 5, {"a", {1}});
    deux.Mets(CodeQuatreCar("vers"), 1, {"b", {2}});
    const std::vector<std::uint8_t> ordre = deux.Ecris();
    CarteRessources lue;
    ASSERT_TRUE(CarteRessources::Lis(ordre.data(), ordre.size(), lue));
    // Offset of the second entry: 10 bytes of header, then type 4, identifier 2, name length 2,
    // name "a" 1, data length 4 and data 1, which makes 24.
    const std::size_t premiere = 10 + 4 + 2 + 2 + 1 + 4 + 1;
    std::vector<std::uint8_t> desordre(ordre.begin(), ordre.begin() + 10);
    desordre.insert(desordre.end(), ordre.begin() + premiere, ordre.end());
    desordre.insert(desordre.end(), ordre.begin() + 10, ordre.begin() + premiere);
    ASSERT_EQ(desordre.size(), ordre.size());
    mauvaises.push_back(desordre);
    // Two identifiers of one type out of order (-1 before -2).
    CarteRessources ids;
    ids.Mets(CodeQuatreCar("STR "), -2, {"", {}});
    ids.Mets(CodeQuatreCar("STR "), -1, {"", {}});
    auto idsDesordre = ids.Ecris();
    // With no name and no data the first entry takes 12 bytes, so these are the low bytes of the
    // two identifiers, at 15 and 27. Swapping 0xFE and 0xFF turns -2, -1 into -1, -2.
    std::swap(idsDesordre[10 + 4 + 1], idsDesordre[10 + 4 + 2 + 2 + 4 + 4 + 1]);
    mauvaises.push_back(idsDesordre);
    for (const auto& m : mauvaises) {
        CarteRessources lue;
        // A resource put in beforehand shows that a failed read empties the table instead of
        // leaving its old contents.
        lue.Mets(1, 1, {});
        EXPECT_FALSE(CarteRessources::Lis(m.data(), m.size(), lue)) << m.size();
        EXPECT_TRUE(lue.Ressources().empty());
    }
}

TEST_F(FichierRessources, AddingAndReplacingWriteTheFileBesideTheDocument)
{
    EXPECT_EQ(plat::OuvreFichierRessources(document, false), -1) << "no file, read-only";
    EXPECT_EQ(plat::ErreurRessources(), plat::kErrFichierRessourcesAbsent);
    const std::int16_t ref = plat::OuvreFichierRessources(document, true);
    ASSERT_NE(ref, -1);
    EXPECT_TRUE(std::filesystem::exists(document + ".rsrc"));
    EXPECT_EQ(plat::FichierRessourcesCourant(), ref);
    const std::vector<std::uint8_t> un = {1, 2, 3};
    EXPECT_EQ(plat::AjouteRessource(CodeQuatreCar("DATA"), 7, un, ""), 0);
    EXPECT_NE(plat::AjouteRessource(CodeQuatreCar("DATA"), 7, un, ""), 0) << "already there";
    // Replacing never adds: identifier 8 does not exist yet, so the call fails with the
    // absent-resource error.
    EXPECT_EQ(plat::RemplaceRessource(CodeQuatreCar("DATA"), 8, un), plat::kErrRessourceAbsente);
    EXPECT_EQ(plat::RemplaceRessource(CodeQuatreCar("DATA"), 7, {9}), 0);
    plat::FermeFichierRessources(ref);
    EXPECT_EQ(plat::FichierRessourcesCourant(), -1);
    // Read again, read-only: the data are there and nothing can change.
    const std::int16_t lecture = plat::OuvreFichierRessources(document, false);
    ASSERT_NE(lecture, -1);
    std::vector<std::uint8_t> lues;
    ASSERT_TRUE(plat::LisRessource(CodeQuatreCar("DATA"), 7, lues));
    EXPECT_EQ(lues, std::vector<std::uint8_t>{9});
    EXPECT_FALSE(plat::LisRessource(CodeQuatreCar("DATA"), 6, lues));
    EXPECT_EQ(plat::ErreurRessources(), plat::kErrRessourceAbsente);
    // Identifier 6 was just found absent, so the refusal can only come from the read-only opening,
    // not from a duplicate.
    EXPECT_EQ(plat::AjouteRessource(CodeQuatreCar("DATA"), 6, un, ""), plat::kErrPermissionEcriture);
    plat::FermeFichierRessources(lecture);
}

TEST_F(FichierRessources, TheCurrentFileIsTheOneMadeCurrent)
{
    const std::int16_t a = plat::OuvreFichierRessources(dossier + "/a", true);
    const std::int16_t b = plat::OuvreFichierRessources(dossier + "/b", true);
    ASSERT_NE(a, -1);
    ASSERT_NE(b, -1);
    EXPECT_EQ(plat::FichierRessourcesCourant(), b);
    plat::UtiliseFichierRessources(a);
    EXPECT_EQ(plat::FichierRessourcesCourant(), a);
    plat::UtiliseFichierRessources(999);
    EXPECT_EQ(plat::ErreurRessources(), plat::kErrFichierRessourcesAbsent);
    EXPECT_EQ(plat::FichierRessourcesCourant(), a) << "unchanged";
    // Closing the current file hands the role to the one still open; only when none is left does
    // it become -1.
    plat::FermeFichierRessources(a);
    EXPECT_EQ(plat::FichierRessourcesCourant(), b);
    plat::FermeFichierRessources(b);
    EXPECT_EQ(plat::FichierRessourcesCourant(), -1);
}

TEST_F(FichierRessources, ADamagedFileDoesNotOpen)
{
    // The temporary stream is flushed and closed at the end of this statement, so the text is on
    // disk before the opening below. Asking for creation must not hide the damage: the file
    // exists, so the error is an unreadable table, not an absent file.
    std::ofstream(document + ".rsrc") << "ELRS pas une table";
    EXPECT_EQ(plat::OuvreFichierRessources(document, true), -1);
    EXPECT_EQ(plat::ErreurRessources(), plat::kErrCarteIllisible);
}

}  // namespace
