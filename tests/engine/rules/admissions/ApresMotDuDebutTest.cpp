// The node that follows the sentence's first word.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/ApresMotDuDebut.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

class ApresMotDuDebut : public PhrasesEssai {
protected:
    SArbre* Noeud(Mot* mot) { return new (&tas) SArbre(mot, &tas); }
};

TEST_F(ApresMotDuDebut, TheNodeAfterTheOpeningWordIsAdmitted)
{
    // «Ainsi configuré, le serveur redémarre.»
    const auto p = Phrase({
        {.debut = 0, .categorie = 35, .forme = "Ainsi"},
        {.debut = 1, .categorie = 208, .forme = "configure"},
        {.debut = 2, .categorie = 184, .forme = ","},
        {.debut = 3, .categorie = 53, .forme = "le"},
        {.debut = 4, .categorie = 45, .forme = "serveur"},
    });
    EXPECT_TRUE(EstApresMotDuDebut(Noeud(p[1])));
}

TEST_F(ApresMotDuDebut, TheFirstNodeOrALaterOneIsRefused)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 35, .forme = "Ainsi"},
        {.debut = 1, .categorie = 208, .forme = "configure"},
        {.debut = 2, .categorie = 184, .forme = ","},
        {.debut = 3, .categorie = 53, .forme = "le"},
        {.debut = 4, .categorie = 45, .forme = "serveur"},
    });
    EXPECT_FALSE(EstApresMotDuDebut(Noeud(p[0])));
    EXPECT_FALSE(EstApresMotDuDebut(Noeud(p[4])));
    EXPECT_FALSE(EstApresMotDuDebut(nullptr));
}

}  // namespace
