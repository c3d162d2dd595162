// The validation of a tree spanning the sentence with the checks the rules
// install: the two constant tables of mark checks, the walk over the marks
// of each node, the precondition on the root, the order of the checks on a
// complete and on a fragmentary tree, and the flag switched off below a
// node of first-word mark 33.

#include "engine/rules/VerificationNegation.h"
#include "engine/rules/VerificationsMarques.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/parse/PassesPhrase.h"
#include "engine/rules/ComplementsEssentiels.h"
#include "engine/rules/CoocsRetenues.h"
#include "engine/rules/DeterminationNominale.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/VerificationVerbesFinale.h"
#include "tests/engine/rules/ValidationArbreEssai.h"

namespace {

class VerificationsMarques : public ValidationArbreEssai {
protected:
    VerificationsMarques() { InitialiseReglesPhrase(); }
    // A verb at the root with a noun object on its right (function 74), a
    // child the walks enter.
    SArbre* Arbre(SArbre* objet) { return Reel(Verbe(500, 326), objet, 74); }
};

TEST_F(VerificationsMarques, TheTablesHoldTheirChecksAtTheirBits)
{
    const auto& premier = DonneVerificationsMarques();
    const auto& second = DonneVerificationsMarquesSecondaires();
    std::vector<int> remplis;
    for (int i = 0; i < kNbVerificationsMarques; ++i)
        if (premier[static_cast<std::size_t>(i)] != nullptr) remplis.push_back(i);
    EXPECT_EQ(remplis, (std::vector<int>{1, 2, 3, 4, 8, 12, 16, 19, 39}));
    remplis.clear();
    for (int i = 0; i < kNbVerificationsMarquesSecondaires; ++i)
        if (second[static_cast<std::size_t>(i)] != nullptr) remplis.push_back(i);
    EXPECT_EQ(remplis,
              (std::vector<int>{0, 1, 2, 3, 4, 5, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 28, 29}));
    EXPECT_EQ(second[16], second[17]);
    EXPECT_EQ(second[16], &VerifiesMarquesSecondaires16Et17);
    // Mark 8 runs the negation check.
    EXPECT_EQ(premier[8], &VerifieNegation);
}

TEST_F(VerificationsMarques, MarksWithoutAChecksPassUntouchedAndTheRefusingOnesRefuse)
{
    // First-word marks 0, 5, 9, 40, second-word 6, 11, 30, and the bits
    // beyond the tables: nothing runs.
    SArbre* nom = Marque(Feuille(45, 1), Bit(0) | Bit(5) | Bit(9) | Bit(40) | Bit(45) | Bit(63),
                         Bit(6) | Bit(11) | Bit(30) | Bit(34) | Bit(63));
    SArbre* r = Arbre(nom);
    const typCadreNoeud haut{nullptr, r, 0, 0};
    const typCadreNoeud cadre{&haut, nom, 74, 0};
    EXPECT_TRUE(VerifieMarquesNoeud(nom, &cadre, 1));
    EXPECT_TRUE(ValidePhrase(r, true));
    EXPECT_EQ(r->DonnePoids(), 128);
    EXPECT_EQ(nom->DonneMarques(), Bit(0) | Bit(5) | Bit(9) | Bit(40) | Bit(45) | Bit(63));

    for (const auto& [premier, second] : {std::pair{Bit(19), uint64_t{0}}, std::pair{uint64_t{0}, Bit(25)}}) {
        SArbre* refuse = Marque(Feuille(45, 1), premier, second);
        SArbre* arbre = Arbre(refuse);
        EXPECT_FALSE(ValidePhrase(arbre, true));
        // The walk's flag off: nothing is checked.
        EXPECT_TRUE(VerifieMarquesNoeud(refuse, &cadre, 0));
        // A fragmentary tree never runs the mark checks.
        EXPECT_TRUE(ValidePhrase(arbre, false));
        // Below an ancestor of first-word mark 33 the checks are off.
        Marque(arbre, Bit(33));
        EXPECT_TRUE(ValidePhrase(arbre, true));
        SArbre* sous = Marque(Feuille(45, 2), premier, second);
        SArbre* milieu = Marque(Reel(Feuille(45, 1), sous, 85), Bit(33));
        EXPECT_TRUE(ValidePhrase(Arbre(milieu), true));
    }
}

TEST_F(VerificationsMarques, TheRootWithSecondWordMark26Or27IsRefusedFirst)
{
    EXPECT_EQ(DonnePassesPhrase().preconditionPhrase, &SansMarquesSecondaires26Et27);
    EXPECT_TRUE(SansMarquesSecondaires26Et27(Feuille(45, 0)));
    EXPECT_TRUE(SansMarquesSecondaires26Et27(Marque(Feuille(45, 0), Bit(26) | Bit(27))));
    EXPECT_FALSE(SansMarquesSecondaires26Et27(Marque(Feuille(45, 0), 0, Bit(26))));
    EXPECT_FALSE(SansMarquesSecondaires26Et27(Marque(Feuille(45, 0), 0, Bit(27))));
    EXPECT_TRUE(SansMarquesSecondaires26Et27(Marque(Feuille(45, 0), 0, Bit(25) | Bit(28))));
}

// The spies stand for the installed checks: each call at the root is
// noted, then the installed check answers.
std::vector<int>* gAppels = nullptr;
const PassesPhrase* gInstallees = nullptr;
int gRefuse = -1;

template <int K>
bool Espion(SArbre* n, const typCadreNoeud* cadre, uint8_t octet)
{
    if (cadre->monPrecedent == nullptr) gAppels->push_back(K);
    if (K == gRefuse) return false;
    const auto v = gInstallees->verificationsPhrase[K];
    return v == nullptr || v(n, cadre, octet);
}

class OrdreValidation : public VerificationsMarques {
protected:
    OrdreValidation()
    {
        gInstallees = &DonnePassesPhrase();
        espions = *gInstallees;
        espions.verificationsPhrase[0] = Espion<0>;
        espions.verificationsPhrase[1] = Espion<1>;
        espions.verificationsPhrase[2] = Espion<2>;
        espions.verificationsPhrase[3] = Espion<3>;
        espions.verificationsPhrase[4] = Espion<4>;
        espions.verificationsPhrase[5] = Espion<5>;
        gAppels = &appels;
        gRefuse = -1;
        InstallePassesPhrase(&espions);
    }
    ~OrdreValidation() override
    {
        InstallePassesPhrase(gInstallees);
        gAppels = nullptr;
    }
    PassesPhrase espions;
    std::vector<int> appels;
};

TEST_F(OrdreValidation, TheInstalledChecksRunInTheirOrder)
{
    const PassesPhrase& p = *gInstallees;
    EXPECT_EQ(p.verificationsPhrase[0], &VerifieComplementsEssentielsNoeud);
    EXPECT_EQ(p.verificationsPhrase[1], &PondereSelonCoocsRetenues);
    EXPECT_EQ(p.verificationsPhrase[3], &EvalueCoocsNoeud);
    EXPECT_EQ(p.verificationsPhrase[4], &VerifieMarquesNoeud);
    EXPECT_EQ(p.verificationsPhrase[5], &VerifieVerbesFinal);

    SArbre* r = Arbre(Feuille(45, 1));
    EXPECT_TRUE(ValidePhrase(r, true));
    EXPECT_EQ(appels, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    appels.clear();
    EXPECT_TRUE(ValidePhrase(r, false));
    EXPECT_EQ(appels, (std::vector<int>{2, 3}));
    for (int k = 0; k < 6; ++k) {
        appels.clear();
        gRefuse = k;
        EXPECT_FALSE(ValidePhrase(r, true)) << k;
        std::vector<int> attendus;
        for (int i = 0; i <= k; ++i) attendus.push_back(i);
        EXPECT_EQ(appels, attendus) << k;
    }
    // A refusing mark in a fragmentary tree: never examined.
    gRefuse = -1;
    appels.clear();
    EXPECT_TRUE(ValidePhrase(Arbre(Marque(Feuille(45, 1), Bit(19), Bit(25))), false));
    EXPECT_EQ(appels, (std::vector<int>{2, 3}));
}

TEST_F(OrdreValidation, TheRootsMark26Or27StopsTheValidationBeforeAnyWalk)
{
    for (uint64_t m : {Bit(26), Bit(27)}) {
        appels.clear();
        SArbre* r = Marque(Arbre(Feuille(45, 1)), 0, m);
        EXPECT_FALSE(ValidePhrase(r, true));
        EXPECT_FALSE(ValidePhrase(r, false));
        EXPECT_TRUE(appels.empty());
    }
}

}  // namespace
