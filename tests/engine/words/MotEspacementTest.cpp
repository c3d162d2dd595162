// The blanks after a reading: the token's, capped at 3; the spacing a
// correction fixes, with the thin space the host cannot hold replaced; the
// token tests and the opening role.

#include <gtest/gtest.h>

#include "base/containers/Tas.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// An analyser whose tokens have the blanks, kinds and roles the test gives.
class AnalexBlancs : public AnalexEssaiMot {
public:
    int DonneEspacesJeton(int32_t i) const override { return i >= 0 && i < 4 ? blancs[i] : 0; }
    int DonneSorteEspaceJeton(int32_t i) const override { return i >= 0 && i < 4 ? sortes[i] : 0; }
    int DonneRoleJeton(int32_t i) const override { return i >= 0 && i < 4 ? roles[i] : JetonPhrase::kRoleNeutre; }
    bool ASautApresJeton(int32_t i) const override { return i == saut; }
    bool ASautMasqueApresJeton(int32_t i) const override { return i == autre; }
    bool EspaceFineDisponible() const override { return fine; }

    int blancs[4] = {1, 0, 7, 2};
    int sortes[4] = {0, 0, 1, 2};
    int roles[4] = {JetonPhrase::kRoleOuvrant, JetonPhrase::kRoleNeutre, JetonPhrase::kRoleFermant,
                    JetonPhrase::kRoleNeutre};
    int32_t saut = -1;
    int32_t autre = -1;
    bool fine = false;
};

class MotEspacement : public ::testing::Test {
protected:
    MotEspacement() { lexie.MetsAnalex(&analex); }
    Mot* Sur(int32_t jeton) { return NouveauMot(tas, lexie, "mot", 0, jeton, jeton + 1); }

    Tas tas{65536, 65536};
    AnalexBlancs analex;
    LexieEssaiMot lexie{&tas, 45};
};

}  // namespace

TEST_F(MotEspacement, TheTokensBlanksCappedAtThree)
{
    struct Cas {
        int32_t jeton;
        int nombre;
        int genre;
    };
    const Cas cas[] = {{0, 1, 0}, {1, 0, 0}, {2, 3, 1}, {3, 2, 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jeton);
        Mot* m = Sur(c.jeton);
        EXPECT_EQ(m->DonneNombreEspaces(), c.nombre);
        EXPECT_EQ(m->DonneGenreEspace(), c.genre);
        EXPECT_FALSE(m->AEspacementFixe());
    }
    // Without an analyser: "as many as the token has".
    LexieEssaiMot seule{&tas, 45};
    Mot* sans = NouveauMot(tas, seule, "mot", 0, 0, 1);
    EXPECT_EQ(sans->DonneNombreEspaces(), 3);
    EXPECT_FALSE(sans->EstSigneOuvrant());
    EXPECT_FALSE(sans->EspaceFineDisponible());
}

TEST_F(MotEspacement, FixedSpacingReplacesTheTokens)
{
    Mot* m = Sur(2);
    m->FixeEspacement(5, 2);
    EXPECT_TRUE(m->AEspacementFixe());
    EXPECT_EQ(m->DonneNombreEspaces(), 3);
    EXPECT_EQ(m->DonneGenreEspace(), 2);
    m->FixeEspacement(0, 0);
    EXPECT_EQ(m->DonneNombreEspaces(), 0);
}

// The word of an analysis goes back to its initial state before the next
// analysis is checked: the blanks a correction fixed go with it (a sign
// shared by two analyses is checked against the text's blanks in both).
TEST_F(MotEspacement, TheInitialStateGivesBackTheTokensBlanks)
{
    // Fixed first: its initial span is its token's.
    Mot* m = Sur(1);
    m->Fige();
    m->CorrigeEspacement(1, 1, m);
    ASSERT_TRUE(m->AEspacementFixe());
    EXPECT_EQ(m->DonneNombreEspaces(), 1);
    m->RetablisEtatInitial();
    EXPECT_FALSE(m->AEspacementFixe());
    EXPECT_EQ(m->DonneNombreEspaces(), 0);
    EXPECT_EQ(m->DonneGenreEspace(), 0);
}

TEST_F(MotEspacement, CorrectionReplacesAThinSpaceTheHostCannotHold)
{
    struct Cas {
        int nombre;
        int genre;
        bool fine;
        uint8_t region;
        int nombreAttendu;
        int genreAttendu;
    };
    const Cas cas[] = {
        {1, 2, true, 0, 1, 2},   // the host holds thin spaces
        {1, 2, false, 0, 1, 1},  // non-breaking in its place
        {1, 2, false, 2, 1, 1},  //
        {1, 2, false, 3, 0, 0},  // none in the regions 3 and 4
        {1, 2, false, 4, 0, 0},  //
        {0, 1, false, 0, 0, 0},  // no blank is of no kind
        {2, 0, false, 0, 2, 0},  //
        {5, 9, false, 0, 2, 0},  // out of range: two, ordinary
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.nombre << " " << c.genre << " " << c.fine << " " << int{c.region});
        analex.fine = c.fine;
        analex.reglages.auteur.region = c.region;
        Mot* m = Sur(0);
        m->CorrigeEspacement(c.nombre, c.genre, m);
        EXPECT_EQ(m->DonneNombreEspaces(), c.nombreAttendu);
        EXPECT_EQ(m->DonneGenreEspace(), c.genreAttendu);
        EXPECT_TRUE(m->EstModifie());
        EXPECT_FALSE(m->AIndicateurs(0x4000000));
        EXPECT_FALSE(m->AIndicateurs(0x8000000));
    }
}

TEST_F(MotEspacement, CorrectionWithAnotherWordMarksBothEnds)
{
    Mot* gauche = Sur(0);
    Mot* droite = Sur(1);
    gauche->CorrigeEspacement(0, 0, droite);
    EXPECT_TRUE(gauche->AIndicateurs(0x4000000));
    EXPECT_FALSE(gauche->AIndicateurs(0x8000000));
    EXPECT_TRUE(droite->AIndicateurs(0x8000000));
    EXPECT_FALSE(droite->AIndicateurs(0x4000000));
    EXPECT_FALSE(droite->AEspacementFixe());
    // A copy of the reading keeps its spacing; a new life forgets it.
    gauche->Initialise(0, 1, "mot", "mot", 3, 0, &lexie);
    EXPECT_FALSE(gauche->AEspacementFixe());
    EXPECT_EQ(gauche->DonneNombreEspaces(), 1);
}

TEST_F(MotEspacement, TokenTestsAndPairingRole)
{
    analex.saut = 1;
    analex.autre = 3;
    EXPECT_TRUE(Sur(1)->FinitParJetonMarque());
    EXPECT_FALSE(Sur(1)->FinitParJetonMarque2());
    EXPECT_TRUE(Sur(3)->FinitParJetonMarque2());
    EXPECT_FALSE(Sur(3)->FinitParJetonMarque());
    EXPECT_TRUE(Sur(0)->EstSigneOuvrant());
    EXPECT_FALSE(Sur(0)->EstSigneFermant());
    EXPECT_TRUE(Sur(2)->EstSigneFermant());
    EXPECT_FALSE(Sur(2)->EstSigneOuvrant());
    // Unpaired: neither.
    EXPECT_FALSE(Sur(1)->EstSigneOuvrant());
    EXPECT_FALSE(Sur(1)->EstSigneFermant());
    analex.fine = true;
    EXPECT_TRUE(Sur(1)->EspaceFineDisponible());
}
