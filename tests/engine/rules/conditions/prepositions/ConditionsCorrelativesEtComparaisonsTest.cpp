// The clause on an adverb's right (function 248), the correlative clause
// (238) and the adverbial complement of a conjunction (28) on hand-written
// sentences.

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

bool avecSecondDrapeau = true;

// A quantity analysis that takes every node, its second flag as the test
// sets it.
bool ToutGroupe(SArbre* /*noeud*/, bool /*etendu*/, bool /*option*/, bool sorties[5])
{
    for (int i = 0; i < 5; ++i) sorties[i] = i == 1 && avecSecondDrapeau;
    return true;
}

class CorrelativesEtComparaisons : public NoeudsLecturesEssai {
protected:
    void TearDown() override
    {
        InstalleAnalyseGroupeDeQuantite(nullptr);
        NoeudsLecturesEssai::TearDown();
    }
    // The candidate state fresh, for a sentence of `nbJetons` tokens.
    CandidatArbre* Frais(int32_t nbJetons)
    {
        CandidatArbre* c = NoeudsLecturesEssai::Frais();
        c->nbJetons = nbJetons;
        return c;
    }
    uint8_t Poids() { return Candidat()->facteurPoids; }
    // « [avant] H D [apres] »: the head then its dependant on its right,
    // the nodes of the given categories (0: the reading's).
    std::vector<SArbre*> Paire(std::vector<LectureEcrite> l, int tete, uint16_t categorieTete, uint16_t categorieAutre)
    {
        for (std::size_t i = 0; i < l.size(); ++i) l[i].debut = static_cast<int32_t>(i);
        const std::vector<MotPhrase*> p = Phrase(l);
        return {Noeud(p[static_cast<std::size_t>(tete)], categorieTete),
                Noeud(p[static_cast<std::size_t>(tete) + 1], categorieAutre)};
    }
};

// A head waiting for its correlative (mark 0x40000) takes the clause at full
// weight when nothing on its right border still waits for one; a verb of
// mark 0x20000 takes a clause that ends the sentence at 85 %; otherwise the
// clause is refused.
TEST_F(CorrelativesEtComparaisons, TheCorrelativeClauseOfAWaitingHead)
{
    const std::vector<MotPhrase*> p = Phrase({
        {.debut = 0, .categorie = 35, .forme = "si"},
        {.debut = 1, .categorie = 51, .forme = "grand"},
        {.debut = 2, .categorie = 170, .forme = "que"},
        {.debut = 3, .categorie = 151, .forme = "part"},
    });
    SArbre* clause = Noeud(p[2], 464);
    SArbre* attend = Noeud(p[0]);
    attend->MetsMarques(0x40000);
    Frais(4);
    EXPECT_TRUE(ConditionCorrelative238(attend, clause));
    EXPECT_EQ(Poids(), 128);
    // Its right border holds an adverb that still waits.
    SArbre* interieur = Noeud(p[1], 35);
    interieur->MetsMarques(0x40000);
    SArbre* bord = Attache(Noeud(p[0]), interieur, 44);
    bord->MetsMarques(0x40000);
    Frais(4);
    EXPECT_FALSE(ConditionCorrelative238(bord, clause));
    // A verb of mark 0x20000: at the sentence end only.
    SArbre* verbe = Noeud(p[1], 151);
    verbe->MetsMarques(0x20000);
    Frais(3);
    EXPECT_TRUE(ConditionCorrelative238(verbe, clause));
    EXPECT_EQ(Poids(), 108);
    Frais(4);
    EXPECT_FALSE(ConditionCorrelative238(verbe, clause));
    Frais(3);
    EXPECT_FALSE(ConditionCorrelative238(Noeud(p[0]), clause));
}

// An adverb after a conjunction of category 167 with trait 1008: 35 % when
// it ends the sentence (44), full weight otherwise; a head of category 165
// refuses.
TEST_F(CorrelativesEtComparaisons, AnAdverbAfterAConjunction167)
{
    const std::vector<LectureEcrite> l = {
        {.categorie = 167, .forme = "mais"},
        {.categorie = 35, .forme = "pourtant", .traits = {T(1008)}},
        {.categorie = 151, .forme = "part"},
    };
    std::vector<SArbre*> p = Paire(l, 0, 0, 0);
    Frais(2);
    EXPECT_TRUE(ConditionComplementAdverbial28(p[0], p[1]));
    EXPECT_EQ(Poids(), 44);
    Frais(3);
    EXPECT_TRUE(ConditionComplementAdverbial28(p[0], p[1]));
    EXPECT_EQ(Poids(), 128);
    std::vector<LectureEcrite> coordination = l;
    coordination[0].categorie = 165;
    p = Paire(coordination, 0, 0, 0);
    Frais(3);
    EXPECT_FALSE(ConditionComplementAdverbial28(p[0], p[1]));
}

// A quantity group 514 needs the analysis's second flag and a head that
// does not start the sentence; the weight of the head's step 4 (85 %).
TEST_F(CorrelativesEtComparaisons, AQuantityGroupNeedsTheSecondFlag)
{
    InstalleAnalyseGroupeDeQuantite(&ToutGroupe);
    const std::vector<LectureEcrite> l = {
        {.categorie = 45, .forme = "gens"},
        {.categorie = 166, .forme = "comme"},
        {.categorie = 45, .forme = "cent"},
        {.categorie = 151, .forme = "part"},
    };
    std::vector<SArbre*> p = Paire(l, 1, 0, 514);
    avecSecondDrapeau = true;
    Frais(4);
    EXPECT_TRUE(ConditionComplementAdverbial28(p[0], p[1]));
    EXPECT_EQ(Poids(), 108);
    avecSecondDrapeau = false;
    Frais(4);
    EXPECT_FALSE(ConditionComplementAdverbial28(p[0], p[1]));
    avecSecondDrapeau = true;
    p = Paire({l[1], l[2], l[3]}, 0, 0, 514);
    Frais(3);
    EXPECT_FALSE(ConditionComplementAdverbial28(p[0], p[1]));
}

// Function 248: an adverb without trait 1051 takes only a detached group,
// at 50 %; with it, a clause 454 of mark 0x80 passes the indicator on.
TEST_F(CorrelativesEtComparaisons, TheClauseOnAnAdverbsRight)
{
    const std::vector<LectureEcrite> l = {
        {.categorie = 35, .forme = "ainsi", .traits = {T(1051)}},
        {.categorie = 170, .forme = "que"},
        {.categorie = 151, .forme = "part"},
    };
    std::vector<SArbre*> p = Paire(l, 0, 0, 454);
    p[1]->MetsMarques(0x80);
    CandidatArbre* c = Frais(3);
    EXPECT_TRUE(ConditionComplement248(p[0], p[1]));
    EXPECT_EQ(c->drapeauxAnalyseur & 0x80, 0x80u);
    EXPECT_EQ(Poids(), 128);
    std::vector<LectureEcrite> sans = l;
    sans[0].traits = {};
    p = Paire(sans, 0, 0, 454);
    Frais(3);
    EXPECT_FALSE(ConditionComplement248(p[0], p[1]));
    std::vector<LectureEcrite> trait1344 = l;
    trait1344[0].traits = {T(1051), T(1344)};
    p = Paire(trait1344, 0, 0, 454);
    Frais(3);
    EXPECT_FALSE(ConditionComplement248(p[0], p[1]));
}

}  // namespace
