/*
 * Checks lists of byte values indexed from 0, where 255 means no association, and the table that
 * keys such lists by lexeme. The first tests grow, shrink, copy and print one list, then pass it
 * through a memory buffer. The fixture's tests write a table to a temporary file, load it back and
 * query it through free functions that accept a null table. The damaged files are patched copies
 * of that good file, so they depend on its byte layout.
 */
#include "base/io/Associations.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/io/Fichier.h"
#include "base/text/Exception.h"
#include "base/text/TamponMemoire.h"

namespace {

std::vector<int> Octets(const Associations& a)
{
    std::vector<int> v;
    for (unsigned i = 0; i < a.DonneNbValeurs(); ++i) v.push_back(a.Donne(i));
    return v;
}

std::string Texte(const Associations& a)
{
    std::ostringstream flux;
    flux << a;
    return flux.str();
}

TEST(Associations, DonneMetsEtRedimensionne)
{
    Associations a;
    a.Mets(0, 10);
    a.Mets(1, 11);
    a.Mets(2, 12);
    EXPECT_EQ(a.Donne(5), 255);
    EXPECT_FALSE(a.Contient(5));
    // Writing past the end grows the list to index + 1 and fills the gap with 255: three values
    // become six, and indices 3 and 4 read as no association.
    a.Mets(5, 7);
    EXPECT_EQ(Octets(a), (std::vector<int>{10, 11, 12, 255, 255, 7}));
    EXPECT_TRUE(a.Contient(5));
    EXPECT_FALSE(a.Contient(3));  // 255: no association
    a.Redimensionne(2);
    EXPECT_EQ(Octets(a), (std::vector<int>{10, 11}));
    a.Redimensionne(0);
    EXPECT_EQ(a.DonneNbValeurs(), 0);
    a.Mets(254, 1);  // the largest index
    EXPECT_EQ(a.DonneNbValeurs(), 255);
    // A refused write leaves the size at 255, which is also the largest count that fits the single
    // count byte written by Ecris.
    EXPECT_THROW(a.Mets(255, 1), bdx::exceptions::IndexHorsBorne);
    EXPECT_EQ(a.DonneNbValeurs(), 255);
}

TEST(Associations, CopieAffectationEtTexte)
{
    Associations a;
    a.Mets(0, 4);
    a.Mets(1, 255);
    EXPECT_EQ(Texte(a), "Associations([0,4],Vide)");
    Associations b(a);
    b.Mets(0, 9);
    EXPECT_EQ(a.Donne(0), 4);  // independent copies
    Associations c;
    c = b;
    EXPECT_EQ(Octets(c), (std::vector<int>{9, 255}));
    c = Associations();
    EXPECT_EQ(c.DonneNbValeurs(), 0);
    EXPECT_EQ(Texte(c), "Associations()");
}

TEST(Associations, LectureEtEcriture)
{
    bdx::TamponMemoire tampon(64);
    Associations a;
    a.Mets(2, 8);
    a.Ecris(tampon);
    EXPECT_EQ(tampon.DonneTaille(), 4);
    tampon.PositionneAuDebut();
    Associations relue;
    ASSERT_TRUE(relue.Lis(tampon));
    EXPECT_EQ(Octets(relue), (std::vector<int>{255, 255, 8}));

    unsigned char court[] = {3, 1};  // announces 3 bytes, holds 1
    bdx::TamponMemoire tronque(reinterpret_cast<char*>(court), 2);
    EXPECT_FALSE(relue.Lis(tronque));
    // relue held three values before this call; a failed read leaves it empty, with neither the
    // old values nor the single byte present.
    EXPECT_EQ(relue.DonneNbValeurs(), 0);
}

class TableAssociationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkstemp writes the chosen name over the X's, so the template must be a writable array;
        // it also creates and opens the file.
        char modele[] = "/tmp/elvorin-assoc-XXXXXX";
        int desc = ::mkstemp(modele);
        ASSERT_GE(desc, 0);
        ::close(desc);
        monChemin = modele;
    }
    void TearDown() override { std::remove(monChemin.c_str()); }

    // Writes a table of two lexemes and answers the bytes of the file.
    std::string EcrisTable()
    {
        TableAssociations table(113, 0.8f);
        Associations a;
        a.Mets(0, 4);
        a.Mets(2, 6);
        table.Mets(-42, a);
        Associations b;
        b.Mets(1, 255);
        table.Mets(1000000, b);
        {
            // The inner block destroys the Fichier before the same path is reopened below, so the
            // bytes read back are those of a finished file.
            bdx::Fichier f(UniChemin(monChemin.c_str()), 1);
            table.Ecris(f);
        }
        std::ifstream f(monChemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    // Opening the temporary stream truncates the file and the end of the statement closes it, so
    // shorter contents leave no tail of the former ones.
    void Remplace(const std::string& octets) { std::ofstream(monChemin, std::ios::binary) << octets; }

    std::string monChemin;
};

TEST_F(TableAssociationsTest, ChargeEtInterroge)
{
    EcrisTable();
    auto table = ChargeTableAssociations(UniChemin(monChemin.c_str()));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->EstFixe());
    EXPECT_TRUE(ContientAssociation(table.get(), -42, 0));
    EXPECT_FALSE(ContientAssociation(table.get(), -42, 1));
    EXPECT_TRUE(ContientAssociation(table.get(), -42, 2));
    EXPECT_EQ(DonneAssociation(table.get(), -42, 2), 6);
    // An index past the end of a known lexeme's list gives 255, whereas an unknown lexeme or a
    // null table gives 0.
    EXPECT_EQ(DonneAssociation(table.get(), -42, 9), 255);
    EXPECT_FALSE(ContientAssociation(table.get(), 1000000, 1));
    EXPECT_EQ(DonneAssociation(table.get(), 7, 0), 0);  // unknown lexeme
    EXPECT_FALSE(ContientAssociation(nullptr, -42, 0));
    EXPECT_EQ(DonneAssociation(nullptr, -42, 0), 0);
}

TEST_F(TableAssociationsTest, FichiersNonValides)
{
    const std::string bon = EcrisTable();
    const unsigned largeur = static_cast<unsigned char>(bon[2]);
    std::string version99 = bon;
    version99[0] = 99;
    version99[1] = 0;
    std::string infos2 = bon;
    infos2[4] = 2;
    std::string facteur1 = bon;
    uint32_t un = std::bit_cast<uint32_t>(1.0f);
    // The factor follows 6 bytes and two fields of largeur bytes, low byte first: with a largeur
    // of 8, the bytes 00 00 80 3F of 1.0f go to offsets 22 to 25.
    for (unsigned i = 0; i < 4; ++i) facteur1[6 + 2 * largeur + i] = static_cast<char>((un >> (8 * i)) & 0xFF);
    const std::string cas[] = {version99, infos2, facteur1, bon.substr(0, bon.size() - 3), ""};
    for (const auto& octets : cas) {
        Remplace(octets);
        auto table = ChargeTableAssociations(UniChemin(monChemin.c_str()));
        EXPECT_EQ(table, nullptr) << octets.size();
        EXPECT_FALSE(ContientAssociation(table.get(), -42, 0));
        EXPECT_EQ(DonneAssociation(table.get(), -42, 0), 0);
    }
    EXPECT_EQ(ChargeTableAssociations(UniChemin("/tmp/elvorin-absent/Zaduzodu.01.psi")), nullptr);
}

}  // namespace
