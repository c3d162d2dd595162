// The group introduced after a singular noun's participle: weighed toward
// the participle.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/ComplementParticipe.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class ComplementParticipe : public TetesEssai {
protected:
    // The noun at token 1 («fichier»), of the number given, with the child
    // given attached at its right as the analyser attaches it, under the
    // function of a noun's complement.
    SArbre* NomAvec(uint16_t nombre, SArbre* fils)
    {
        return Reel(N({.categorie = 45, .debut = 1, .nombre = nombre}), fils, 87);
    }
    SArbre* Participe(uint16_t nombre, int debut = 2)
    {
        return N({.categorie = 205, .debut = debut, .nombre = nombre, .modes = 8, .forme = "cree"});
    }
    SArbre* Preposition(int debut) { return N({.categorie = 6, .debut = debut, .forme = "par"}); }
};

TEST_F(ComplementParticipe, AGroupAfterTheParticipleOfASingularNounIsWeighed)
{
    // «le fichier créé par l’installateur»; a participle of the group's
    // category too («la liste fournie avec le paquet»).
    EXPECT_TRUE(PrepositionApresParticipeDuNom(NomAvec(1, Participe(1)), Preposition(3)));
    SArbre* groupe = N({.categorie = 205, .debut = 2, .nombre = 1, .modes = 8, .categorieArbre = 424});
    EXPECT_TRUE(PrepositionApresParticipeDuNom(NomAvec(1, groupe), Preposition(3)));
}

TEST_F(ComplementParticipe, APluralNounAnotherChildOrAnotherNumberAnswersNo)
{
    // «les fichiers créés par…»: the plural is the callers' own case.
    EXPECT_FALSE(PrepositionApresParticipeDuNom(NomAvec(2, Participe(2)), Preposition(3)));
    // «le fichier de configuration du système»: the last child is a noun.
    EXPECT_FALSE(
        PrepositionApresParticipeDuNom(NomAvec(1, N({.categorie = 45, .debut = 2, .nombre = 1})), Preposition(3)));
    // A participle in the plural beside a singular noun is not its own.
    EXPECT_FALSE(PrepositionApresParticipeDuNom(NomAvec(1, Participe(2)), Preposition(3)));
    // A noun alone, a group before the participle, no node.
    EXPECT_FALSE(PrepositionApresParticipeDuNom(N({.categorie = 45, .debut = 1, .nombre = 1}), Preposition(3)));
    EXPECT_FALSE(PrepositionApresParticipeDuNom(NomAvec(1, Participe(1, 4)), Preposition(3)));
    EXPECT_FALSE(PrepositionApresParticipeDuNom(nullptr, Preposition(3)));
}

}  // namespace
