// The members generated from a table that uses every block: the registry,
// the aliases and the shapes without a word.

#include <gtest/gtest.h>

#include <string>

#include "base/containers/Tas.h"
#include "bons/MembresEssai.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "settings/_Reglages.h"
#include "tests/engine/words/MotEssai.h"

TEST(GenerateurPredicats, TheRegistryListsEveryRowSortedWithItsShapeAndAddress)
{
    ASSERT_EQ(kNbMembresEssai, 36u);
    for (std::size_t i = 1; i < kNbMembresEssai; ++i)
        EXPECT_LT(std::string(kMembresEssai[i - 1].nom), std::string(kMembresEssai[i].nom));
    for (std::size_t i = 0; i < kNbMembresEssai; ++i) {
        const MembrePredicat& m = kMembresEssai[i];
        const std::string nom = m.nom;
        if (nom == "Alias") {
            // One function under a second name.
            EXPECT_EQ(m.adresse, reinterpret_cast<AdressePredicat>(&MotEstCe));
            EXPECT_EQ(&Alias, &MotEstCe);
        }
        if (nom == "AliasAvant") {
            // An alias whose row comes before the member it names.
            EXPECT_EQ(m.adresse, reinterpret_cast<AdressePredicat>(&MotGenreEst1));
            EXPECT_EQ(&AliasAvant, &MotGenreEst1);
        }
        if (nom == "Relation" || nom == "RelationMasques" || nom == "RelationVoisine") {
            EXPECT_EQ(m.forme, FormePredicat::MotMot);
        }
        if (nom == "Toujours") {
            EXPECT_EQ(m.forme, FormePredicat::Aucune);
        }
        if (nom == "EstCode") {
            EXPECT_EQ(m.forme, FormePredicat::Code);
        }
        if (nom == "MotVoisins") {
            EXPECT_EQ(m.forme, FormePredicat::Mot);
        }
    }
}

TEST(GenerateurPredicats, MembersWithoutAWordAndAbsentWords)
{
    EXPECT_TRUE(Toujours());
    // A field compared with a value, on the settings of this thread.
    const _Reglages& r = DonneReglagesPredicats();
    EXPECT_EQ(ReglageEgal(), r.auteur.habilete == 0 || r.auteur.region == 255);
    EXPECT_TRUE(EstCode(1023));
    EXPECT_TRUE(EstCode(299));
    EXPECT_TRUE(EstCode(0));
    EXPECT_FALSE(EstCode(300));
    EXPECT_TRUE(EstCodeToujours(5));
    // A range of node categories, its bounds included; a code of 16 bits.
    for (uint16_t c : {0, 528, 573, 1023, 65535}) EXPECT_TRUE(EstCodePlage(c)) << c;
    for (uint16_t c : {529, 550, 572, 1024, 2364}) EXPECT_FALSE(EstCodePlage(c)) << c;
    // An absent word makes every word member false, the always-true ones too.
    EXPECT_FALSE(MotEstCategorie0(nullptr));
    EXPECT_FALSE(MotVoisins(nullptr));
    EXPECT_FALSE(Relation(nullptr, nullptr));
}

// A mask of 3 (both) has bit 1 and bit 2, and is neither 1 nor 2; a
// preposition reading carries both genders.
TEST(GenerateurPredicats, AMaskOfThreeHasBothBitsAndIsNeither)
{
    Tas tas{65536, 65536};
    LexieEssaiMot lexie(&tas, 5);
    Mot* mot = NouveauMot(tas, lexie);
    ASSERT_EQ(mot->DonneGenre(), 3);
    EXPECT_TRUE(MotGenreA1(mot));
    EXPECT_TRUE(MotGenreA2(mot));
    EXPECT_FALSE(MotGenreEst1(mot));
    EXPECT_FALSE(MotGenreEst2(mot));
}
