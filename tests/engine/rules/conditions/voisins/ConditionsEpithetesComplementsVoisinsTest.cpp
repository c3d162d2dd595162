// The epithet 137 and the adverbial complement 61 where their conditions
// read the readings around the pair, on hand-written sentences.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/predicates/voisins/NoeudsVoisinsEssai.h"

namespace {

class ConditionsEpithetesComplementsVoisins : public NoeudsVoisinsEssai {
protected:
    // The head with the dependant under the function, the span widened as
    // the analyser builds it.
    SArbre* Attache(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* c = Frais();
        c->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        Frais();
        return n;
    }
};

TEST_F(ConditionsEpithetesComplementsVoisins, AnEpithet137AfterADeterminedNounOfSense1677IsWeighedTwice)
{
    // « le chat noir »: the noun of sense 1677 after a determiner: twice
    // 90 %; without the determiner, once.
    const uint8_t une = PoidsPondere(128, 90);
    const uint8_t deux = PoidsPondere(une, 90);
    auto p = Feuilles({{.debut = 0, .categorie = 53, .forme = "le"},
                       {.debut = 1, .categorie = 45, .forme = "chat", .sens = {S(0, 1677)}},
                       {.debut = 2, .categorie = 51, .forme = "noir"}});
    CandidatArbre* c = Frais(3);
    EXPECT_TRUE(VerifieEpithete137(p[1], p[2]));
    EXPECT_EQ(c->facteurPoids, deux);
    auto q = Feuilles({{.debut = 0, .categorie = 45, .forme = "chat", .sens = {S(0, 1677)}},
                       {.debut = 1, .categorie = 51, .forme = "noir"}});
    c = Frais(2);
    EXPECT_TRUE(VerifieEpithete137(q[0], q[1]));
    EXPECT_EQ(c->facteurPoids, une);
}

TEST_F(ConditionsEpithetesComplementsVoisins, AnAdverbialComplement61IsWeighedByWhatFollows)
{
    // A verb after a word of category 126, the complement of trait 1261 at
    // token 2 with a right child 156 at token 3, then token 4: a comma, or
    // a word that opens no noun group; six tokens.
    struct Cas {
        const char* quoi;
        LectureEcrite suite;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {"no group after it: 80 % twice",
         {.debut = 4, .categorie = 157, .forme = "et"},
         PoidsPondere(PoidsPondere(128, 80), 80)},
        {"a comma after it: 90 %", {.debut = 4, .categorie = 184, .forme = ","}, PoidsPondere(128, 90)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        auto p = Feuilles({{.debut = 0, .categorie = 126, .forme = "y"},
                           {.debut = 1, .categorie = 151, .forme = "va", .personnes = 4, .modes = 1},
                           {.debut = 2, .categorie = 45, .forme = "demain", .traits = {T(1261)}},
                           {.debut = 3, .categorie = 45, .forme = "matin"},
                           k.suite},
                          6);
        SArbre* complement = Attache(p[2], p[3], 156);
        CandidatArbre* c = Frais(6);
        EXPECT_TRUE(VerifieComplementAdverbial61(p[1], complement));
        EXPECT_EQ(c->facteurPoids, k.poids);
        EXPECT_EQ(c->marquesAAjouter & 0x80000, 0x80000u);
    }
    // No word of category 126 before the verb: refused.
    auto q = Feuilles({{.debut = 0, .categorie = 151, .forme = "va", .personnes = 4, .modes = 1},
                       {.debut = 1, .categorie = 45, .forme = "demain", .traits = {T(1261)}}},
                      3);
    Frais(3);
    EXPECT_FALSE(VerifieComplementAdverbial61(q[0], q[1]));
}

}  // namespace
