// The direct object's cooccurrence condition on a sentence of hand-written
// readings: its tests of the other readings over the object's and over the
// head's span.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/NomsFonctions.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

class ConditionsCoocObjetDirectLectures : public NoeudsLecturesEssai {};

// A verb and its object noun, with or without a determiner, a right
// epithet 137, another reading of lexeme 467 over the noun, the noun common
// or proper, written with a capital or not, and another noun reading of
// trait 1181 over the verb: the answer and the weight are the ones the
// condition gave when it walked the other readings before its node tests.
TEST_F(ConditionsCoocObjetDirectLectures, EveryVariantKeepsItsAnswerAndWeight)
{
    // Rows: no determiner then a determiner, each without then with the
    // epithet; in each, without then with the reading 467, the noun common
    // then proper, in small letters then with a capital, without then with
    // the verb's noun reading 1181. A proper noun or a capital after a verb
    // that is also a noun of trait 1181 weighs 20 %; a bare noun with an
    // epithet and another reading 467 is refused.
    const char* attendus[] = {
        "1/128 1/128 1/128 1/25 1/128 1/25 1/128 1/25 "
        "1/128 1/128 1/128 1/25 1/128 1/25 1/128 1/25 ",
        "1/128 1/128 1/128 1/25 1/128 1/25 1/128 1/25 "
        "0/128 0/128 0/128 0/128 0/128 0/128 0/128 0/128 ",
        "1/128 1/128 1/128 1/25 1/128 1/25 1/128 1/25 "
        "1/128 1/128 1/128 1/25 1/128 1/25 1/128 1/25 ",
        "1/128 1/128 1/128 1/25 1/128 1/25 1/128 1/25 "
        "1/128 1/128 1/128 1/25 1/128 1/25 1/128 1/25 "};
    std::vector<std::string> obtenus;
    for (bool determinant : {false, true}) {
        for (bool epithete : {false, true}) {
            std::string ligne;
            for (bool autre467 : {false, true}) {
                for (uint16_t categorie : {45, 68}) {
                    for (bool majuscule : {false, true}) {
                        for (bool autre1181 : {false, true}) {
                            int t = 0;
                            std::vector<LectureEcrite> l = {
                                {.debut = t, .categorie = 151, .forme = "charge", .modes = 1}};
                            if (autre1181)
                                l.push_back({.debut = t, .categorie = 45, .forme = "charge", .traits = {T(1181)}});
                            ++t;
                            const int iDeterminant = determinant ? static_cast<int>(l.size()) : -1;
                            if (determinant) l.push_back({.debut = t++, .categorie = 53, .forme = "le"});
                            const int iNom = static_cast<int>(l.size());
                            l.push_back(
                                {.debut = t, .categorie = categorie, .forme = majuscule ? "Modules" : "modules"});
                            if (autre467) l.push_back({.debut = t, .categorie = 45, .forme = "modules", .lexie = 467});
                            ++t;
                            const int iEpithete = epithete ? static_cast<int>(l.size()) : -1;
                            if (epithete) l.push_back({.debut = t++, .categorie = 51, .forme = "chargés"});
                            const std::vector<MotPhrase*> m = Phrase(l, t + 1);
                            SArbre* nom = Noeud(m[static_cast<std::size_t>(iNom)]);
                            if (epithete) nom = Attache(nom, Noeud(m[static_cast<std::size_t>(iEpithete)]), 137);
                            if (determinant)
                                nom = Attache(nom, Noeud(m[static_cast<std::size_t>(iDeterminant)]),
                                              fonction::determinant);
                            SArbre* verbe = Noeud(m[0]);
                            CandidatArbre* c = Frais();
                            const bool accepte = ConditionCoocObjetDirect(verbe, nom);
                            ligne += std::to_string(accepte) + "/" + std::to_string(c->facteurPoids) + " ";
                        }
                    }
                }
            }
            obtenus.push_back(ligne);
        }
    }
    ASSERT_EQ(obtenus.size(), std::size(attendus));
    for (std::size_t i = 0; i < obtenus.size(); ++i) EXPECT_EQ(obtenus[i], attendus[i]) << i;
}

}  // namespace
