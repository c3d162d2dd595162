// The complement introduced by «de» that a head with words after its head
// word leaves to its nearer word.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/ComplementDeExclu.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class ComplementDeExclu : public TetesEssai {
protected:
    // The «de» complement after the head: «de Paul».
    SArbre* Complement(int debut) { return N({.categorie = 45, .debut = debut, .categorieArbre = 407}); }
};

TEST_F(ComplementDeExclu, ANounAtTheHeadsEndTakesTheComplement)
{
    // «le titre du livre | de Paul»: «livre» holds it.
    SArbre* titre = Reel(N({.categorie = 45, .debut = 0, .forme = "titre"}),
                         N({.categorie = 45, .debut = 1, .categorieArbre = 407, .forme = "livre"}), 85);
    EXPECT_TRUE(ComplementDeLaisseAuMotProche(titre, Complement(2), false));
    // «trois fichiers | de configuration» after a verb: the number's noun.
    SArbre* contient = Reel(N({.categorie = 151, .debut = 0, .forme = "contient"}),
                            N({.categorie = 69, .debut = 1, .forme = "trois"}), 74);
    EXPECT_TRUE(ComplementDeLaisseAuMotProche(contient, Complement(2), true));
}

TEST_F(ComplementDeExclu, AnAdverbOrAnAdjectiveAtTheHeadsEndLeavesItToTheHead)
{
    // «il dépend fortement | de la configuration».
    SArbre* depend = Reel(N({.categorie = 151, .debut = 0, .forme = "depend"}),
                          N({.categorie = 35, .debut = 1, .forme = "fortement"}), 52);
    EXPECT_FALSE(ComplementDeLaisseAuMotProche(depend, Complement(2), true));
    // «celui créé | de cette façon».
    SArbre* celui = Reel(N({.categorie = 121, .debut = 0, .forme = "celui"}),
                         N({.categorie = 208, .debut = 1, .forme = "cree"}), 45);
    EXPECT_FALSE(ComplementDeLaisseAuMotProche(celui, Complement(2), false));
    // A head without children (its callers do not ask), no node.
    EXPECT_FALSE(ComplementDeLaisseAuMotProche(N({.categorie = 45, .forme = "titre"}), Complement(1), false));
    EXPECT_FALSE(ComplementDeLaisseAuMotProche(nullptr, Complement(1), false));
}

}  // namespace
