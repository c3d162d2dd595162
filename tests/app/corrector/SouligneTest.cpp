/*
 * Checks how an underline packs its kind, state, accent and flags into two bytes, and which
 * changes mark it as modified or ask for a redraw. A subclass counts the calls to the virtual
 * redraw method, so a test can compare that count with the modified mark after a change. One
 * object keeps its bits and its count through a whole test, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "app/corrector/Souligne.h"

namespace {

struct SouligneCompte : Souligne {
    using Souligne::Souligne;
    int dessins = 0;
    void Redessine() override { ++dessins; }
};

}  // namespace

TEST(Souligne, NouveauListeEtEfface)
{
    SouligneCompte s(1, nullptr, 4);
    EXPECT_EQ(s.DonneSorte(), 1);
    EXPECT_EQ(s.DonneEtat(), 0);
    EXPECT_FALSE(s.DonneAccent());
    EXPECT_TRUE(s.EstEfface());
    EXPECT_FALSE(s.EstModifie());
    EXPECT_TRUE(s.EstListe());
    EXPECT_FALSE(s.EstSurligneTemporairement());
    EXPECT_EQ(s.DonneNbDetectionsMultiples(), 0u);
    // Byte 1: kind in bits 0-3; byte 2: erased bit 0, listed bit 2.
    EXPECT_EQ(s.DonneOctetEtat(), 0x01);
    EXPECT_EQ(s.DonneOctetDrapeaux(), 0x05);
}

TEST(Souligne, EtatSorteAccent)
{
    SouligneCompte s(0, nullptr, 0);
    s.MetsEtat(0);  // unchanged: not marked, not redrawn
    EXPECT_FALSE(s.EstModifie());
    EXPECT_EQ(s.dessins, 0);
    s.MetsEtat(2);
    EXPECT_TRUE(s.EstModifie());
    EXPECT_EQ(s.dessins, 1);
    EXPECT_EQ(s.DonneOctetEtat(), 0x20);  // state in bits 4-5
    // Cleared so that the next check shows the mark set by MetsSorte itself.
    s.OublieModification();
    s.MetsSorte(5);
    EXPECT_TRUE(s.EstModifie());
    EXPECT_EQ(s.dessins, 2);
    s.MetsSorte(5);
    EXPECT_EQ(s.dessins, 2);
    s.OublieModification();
    s.MetsAccent(true);  // redrawn, not marked
    EXPECT_FALSE(s.EstModifie());
    EXPECT_EQ(s.dessins, 3);
    // The sum is 0x65: accent in bit 6, state 2 in bits 4-5, kind 5 below. No setter has disturbed
    // another's bits.
    EXPECT_EQ(s.DonneOctetEtat(), 0x40 | 0x20 | 0x05);
    s.MetsAccent(true);
    EXPECT_EQ(s.dessins, 3);
}

TEST(Souligne, DrapeauxStockesSansPlus)
{
    SouligneCompte s(2, nullptr, 0);
    s.MetsListe(false);
    s.MetsEfface(false);
    s.MetsSurligneTemporairement(true);
    s.MetsNbDetectionsMultiples(6);
    EXPECT_FALSE(s.EstListe());
    EXPECT_FALSE(s.EstEfface());
    EXPECT_TRUE(s.EstSurligneTemporairement());
    EXPECT_EQ(s.DonneNbDetectionsMultiples(), 6u);
    EXPECT_EQ(s.DonneOctetDrapeaux(), 0x08);  // highlighted: bit 3
    EXPECT_FALSE(s.EstModifie());
    EXPECT_EQ(s.dessins, 0);
    s.Efface();
    EXPECT_TRUE(s.EstEfface());
    EXPECT_EQ(s.dessins, 0);
    EXPECT_EQ(sizeof(SouligneLib), 24u);
}
