// The weighting hooks that read the other readings of the sentence: the
// comma after the other node, and another reading over the head word's
// span.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/PonderationsRegles.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

class PonderationsLectures : public FrontieresEssai {
protected:
    SArbre* N(Mot* m) { return new (&tas) SArbre(m, &tas); }
};

// «x y , z»: the node x, the other node y, a comma or a word after it.
TEST_F(PonderationsLectures, NoRightChildAndACommaAfterTheOtherNode)
{
    Analyseur analyseur;
    analyseur.Initialise();
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    c->nbJetons = 5;
    const struct {
        const char* quoi;
        uint16_t lexie;
        bool virgule;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"a comma after", 0, true, true, 128},
        {"no comma after", 0, false, true, 108},
        {"lexeme 447, a comma after", 447, true, true, 128},
        {"lexeme 447, a word after, not the end", 447, false, false, 128},
    };
    for (const auto& k : cas) {
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        auto* x = Lu(151, 0, 1, "x");
        x->lexie = k.lexie;
        SArbre* autre = N(Lu(45, 1, 2, "y"));
        Lu(k.virgule ? 184 : 45, 2, 3, k.virgule ? "," : "z");
        Lu(45, 3, 4, "w");
        c->Reinitialise();
        c->nbJetons = 5;
        EXPECT_EQ(SansFilsDroitEtVirguleOuPondere85(N(x), autre), k.attendu) << k.quoi;
        EXPECT_EQ(c->facteurPoids, k.poids) << k.quoi;
    }
    // A right child that is not admitted: false, nothing weighed.
    ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
    SArbre* tete = Lie(N(Lu(151, 0, 1, "x")), N(Lu(45, 1, 2, "y")), 52);
    SArbre* autre = N(Lu(45, 2, 3, "z"));
    c->Reinitialise();
    c->nbJetons = 5;
    EXPECT_FALSE(SansFilsDroitEtVirguleOuPondere85(tete, autre));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_FALSE(SansFilsDroitEtVirguleOuPondere85(nullptr, autre));
}

// Marks byte bit 4 on the head word: 35 %, unless another reading over its
// span is a noun of trait 372.
TEST_F(PonderationsLectures, Mark4WeighsUnlessANounOfTrait372Reads)
{
    Analyseur analyseur;
    analyseur.Initialise();
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    for (bool nom372 : {false, true}) {
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        auto* x = Lu(151, 0, 1, "x");
        x->MetsEtatBit4(true);
        if (nom372) Lu(45, 0, 1, "x", {T(372)});
        SArbre* autre = N(Lu(45, 1, 2, "y"));
        c->Reinitialise();
        c->nbJetons = 5;
        EXPECT_EQ(PondereSelonMarque4EtFonctions18_30(N(x), autre, true), !nom372) << nom372;
        EXPECT_EQ(c->facteurPoids, nom372 ? 128 : 44) << nom372;
    }
}

}  // namespace
