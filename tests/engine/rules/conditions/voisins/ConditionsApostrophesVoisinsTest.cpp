// The address after a past participle where it reads the other readings of
// the dependant's word, on hand-written sentences.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/predicates/voisins/NoeudsVoisinsEssai.h"

namespace {

class ConditionsApostrophesVoisins : public NoeudsVoisinsEssai {};

// «a vu, Pierre»: the head (a compound past participle, or an infinitive of
// 151), another reading of the dependant's word over its span (205, 45 or
// none), a child 295 of the dependant or not. The answer and the weight
// (x 85 % for the compound participle whose dependant's word is also a past
// participle; the infinitive weighs x 85 % at its own step) are the ones
// the step gave when it walked the other readings before reading the
// head's category.
TEST_F(ConditionsApostrophesVoisins, APastParticipleBeforeAnAddressKeepsItsAnswerAndWeight)
{
    // Rows: a head of category 205, then 151; in each, the dependant's other
    // reading (205, 45, none), then with or without its child 295.
    const char* attendus[] = {"0/108 0/108 0/128 0/128 0/128 0/128 ", "0/108 0/108 0/108 0/108 0/108 0/108 "};
    std::vector<std::string> obtenus;
    for (uint16_t tete : {205, 151}) {
        std::string ligne;
        for (uint16_t autre : {205, 45, 0}) {
            for (bool virgule : {true, false}) {
                std::vector<LectureEcrite> l = {{.debut = 0, .categorie = 151, .forme = "a", .modes = 1},
                                                {.debut = 1, .categorie = tete, .forme = "vu", .modes = 16},
                                                {.debut = 2, .categorie = 184, .forme = ","},
                                                {.debut = 3, .categorie = 45, .forme = "pierre"}};
                if (autre != 0) l.push_back({.debut = 3, .categorie = autre, .forme = "pierre"});
                auto f = Feuilles(l);
                // «a vu»: the participle under its auxiliary, a compound verb
                // (the verb alone for a head of 151).
                SArbre* verbe = f[1];
                if (tete == 205) {
                    RegleBinaire r{};
                    r.fonction = 47;
                    verbe = f[1]->CombineSelonRegle(f[0], &r, &tas, nullptr, 0, 0);
                    ASSERT_NE(verbe, nullptr);
                    ASSERT_TRUE(verbe->EstFormeComposee());
                }
                SArbre* dependant = virgule ? noeuds_essai::Avec(tas, f[3], f[2], 295, 1) : f[3];
                CandidatArbre* c = Frais(4);
                const bool accepte = ConditionApostrophe(verbe, dependant);
                ligne += std::to_string(accepte) + "/" + std::to_string(c->facteurPoids) + " ";
            }
        }
        obtenus.push_back(ligne);
    }
    ASSERT_EQ(obtenus.size(), std::size(attendus));
    for (std::size_t i = 0; i < obtenus.size(); ++i) EXPECT_EQ(obtenus[i], attendus[i]) << i;
}

}  // namespace
