// The node that follows the sentence's first word.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/ApresMotDuDebut.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

class ApresMotDuDebut : public PhrasesEssai {
protected:
    // «Ainsi configuré, le serveur redémarre.», the node of each word.
    std::vector<SArbre*> Noeuds()
    {
        std::vector<SArbre*> n;
        // One reading is given per token, so index i in the result is the node starting at token
        // i; a second reading of a word would shift the indices the tests use.
        for (Mot* m : Phrase({
                 {.debut = 0, .categorie = 35, .forme = "Ainsi"},
                 {.debut = 1, .categorie = 208, .forme = "configure"},
                 {.debut = 2, .categorie = 184, .forme = ","},
                 {.debut = 3, .categorie = 53, .forme = "le"},
                 {.debut = 4, .categorie = 45, .forme = "serveur"},
             }))
            n.push_back(new (&tas) SArbre(m, &tas));
        // The vector holds plain pointers to nodes allocated on tas, so callers delete nothing.
        return n;
    }
};

TEST_F(ApresMotDuDebut, TheNodeAfterTheOpeningWordIsAdmitted)
{
    // The participle after «Ainsi».
    EXPECT_TRUE(EstApresMotDuDebut(Noeuds()[1]));
}

TEST_F(ApresMotDuDebut, TheFirstNodeOrALaterOneIsRefused)
{
    const std::vector<SArbre*> n = Noeuds();
    EXPECT_FALSE(EstApresMotDuDebut(n[0]));
    // «serveur» starts at token 4, with four entries before it, where the admitted participle at
    // token 1 has just one.
    EXPECT_FALSE(EstApresMotDuDebut(n[4]));
    EXPECT_FALSE(EstApresMotDuDebut(nullptr));
}

}  // namespace
