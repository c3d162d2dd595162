// The attachment predicates that read the readings of a hand-written
// sentence: the pronoun 133 before a verb that is also a noun or an
// adjective, the number 71 after a verb at the end of the sentence, and the
// attribute after its verb whose determiner may be read as an adjective.

#include <gtest/gtest.h>

#include "engine/rules/rattachement/RattacheADroite357.h"
#include "engine/rules/rattachement/RattachementsCourts.h"
#include "engine/rules/rattachement/RattachementsSujetsCoordinations.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

class RattachementsLectures : public NoeudsLecturesEssai {};

}  // namespace

// «Aucune ferme.»: the verb «ferme» is also a feminine noun; as the subject
// of it, the feminine pronoun weighs 85 %. A masculine singular pronoun
// before a verb that is also a masculine adjective: the same; a verb with
// no other reading: no weight.
TEST_F(RattachementsLectures, ThePronoun133BeforeAVerbThatIsAlsoANounOrAnAdjective)
{
    auto p = Phrase({
        {.debut = 0, .categorie = 133, .forme = "aucune", .genre = 2, .nombre = 1, .personnes = 4},
        {.debut = 1, .categorie = 151, .forme = "ferme", .nombre = 1, .personnes = 4, .modes = 1, .temps = 1},
        {.debut = 1, .categorie = 45, .forme = "ferme", .genre = 2, .nombre = 1},
        {.debut = 2, .categorie = 35, .forme = "bien"},
    });
    CandidatArbre* c = Frais();
    EXPECT_TRUE(RattacheAGauche133(Noeud(p[1]), Noeud(p[0]), 0));
    EXPECT_EQ(c->facteurPoids, 108);
    // With a child of its own («ferme bien») the verb is no longer in doubt.
    SArbre* ferme = Attache(Noeud(p[1]), Noeud(p[3]), 36);
    c = Frais();
    EXPECT_TRUE(RattacheAGauche133(ferme, Noeud(p[0]), 0));
    EXPECT_EQ(c->facteurPoids, 128);

    p = Phrase({
        {.debut = 0, .categorie = 133, .forme = "tout", .genre = 1, .nombre = 1, .personnes = 4},
        {.debut = 1, .categorie = 151, .forme = "porte", .nombre = 1, .personnes = 4, .modes = 1, .temps = 1},
        {.debut = 1, .categorie = 51, .forme = "porte", .genre = 1, .nombre = 1},
    });
    c = Frais();
    EXPECT_TRUE(RattacheAGauche133(Noeud(p[1]), Noeud(p[0]), 0));
    EXPECT_EQ(c->facteurPoids, 108);

    // A plural pronoun: the masculine case needs a singular one.
    p = Phrase({
        {.debut = 0, .categorie = 133, .forme = "tous", .genre = 1, .nombre = 2, .personnes = 4},
        {.debut = 1, .categorie = 151, .forme = "portent", .nombre = 2, .personnes = 4, .modes = 1, .temps = 1},
        {.debut = 1, .categorie = 51, .forme = "portent", .genre = 1, .nombre = 2},
    });
    c = Frais();
    EXPECT_TRUE(RattacheAGauche133(Noeud(p[1]), Noeud(p[0]), 0));
    EXPECT_EQ(c->facteurPoids, 128);

    p = Phrase({
        {.debut = 0, .categorie = 133, .forme = "aucune", .genre = 2, .nombre = 1, .personnes = 4},
        {.debut = 1, .categorie = 151, .forme = "dort", .nombre = 1, .personnes = 4, .modes = 1, .temps = 1},
    });
    c = Frais();
    EXPECT_TRUE(RattacheAGauche133(Noeud(p[1]), Noeud(p[0]), 0));
    EXPECT_EQ(c->facteurPoids, 128);
}

// «voir deux» at the end of the sentence: relation 1 for a number that
// ends it, after a head whose children are its subject and auxiliary; an
// infinitive right after a pronoun 146 refuses.
TEST_F(RattachementsLectures, TheNumber71AfterItsVerb)
{
    auto p = Phrase({
        {.debut = 0, .categorie = 146, .forme = "le"},
        {.debut = 1, .categorie = 151, .forme = "voir", .modes = 16},
        {.debut = 2, .categorie = 71, .forme = "deux"},
    });
    CandidatArbre* c = Frais();
    c->nbJetons = 3;
    EXPECT_FALSE(RattacheADroite71(Noeud(p[1]), Noeud(p[2]), 1));
    p = Phrase({
        {.debut = 0, .categorie = 35, .forme = "bien"},
        {.debut = 1, .categorie = 151, .forme = "voir", .modes = 16},
        {.debut = 2, .categorie = 71, .forme = "deux"},
    });
    c = Frais();
    c->nbJetons = 3;
    EXPECT_TRUE(RattacheADroite71(Noeud(p[1]), Noeud(p[2]), 1));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_FALSE(RattacheADroite71(Noeud(p[1]), Noeud(p[2]), 2));
    // A finite verb after the pronoun; then a child other than 270 and 47.
    p = Phrase({
        {.debut = 0, .categorie = 146, .forme = "le"},
        {.debut = 1, .categorie = 151, .forme = "vois", .personnes = 1, .modes = 1},
        {.debut = 2, .categorie = 71, .forme = "deux"},
    });
    c = Frais();
    c->nbJetons = 3;
    EXPECT_TRUE(RattacheADroite71(Noeud(p[1]), Noeud(p[2]), 1));
    SArbre* avecObjet = Attache(Noeud(p[1]), Noeud(p[0]), 74);
    c = Frais();
    c->nbJetons = 3;
    EXPECT_FALSE(RattacheADroite71(avecObjet, Noeud(p[2]), 1));
    SArbre* avecSujet = Attache(Noeud(p[1]), Noeud(p[0], 113), 270);
    c = Frais();
    c->nbJetons = 3;
    EXPECT_TRUE(RattacheADroite71(avecSujet, Noeud(p[2]), 1));
    // Not at the end.
    c = Frais();
    c->nbJetons = 4;
    EXPECT_FALSE(RattacheADroite71(Noeud(p[1]), Noeud(p[2]), 1));
}

// «semble certains amis»: an attribute whose determiner «certains» (57)
// may also be read as an adjective (51) weighs 50 % under relation 2; a
// determiner without that reading leaves the weight.
TEST_F(RattachementsLectures, TheAttributeWhoseDeterminerMayBeAnAdjective)
{
    auto p = Phrase({
        {.debut = 0, .categorie = 151, .forme = "semble", .nombre = 1, .personnes = 4, .modes = 1, .temps = 1},
        {.debut = 1, .categorie = 57, .forme = "certains", .genre = 1, .nombre = 2},
        {.debut = 1, .categorie = 51, .forme = "certains", .genre = 1, .nombre = 2},
        {.debut = 2, .categorie = 45, .forme = "amis", .genre = 1, .nombre = 2},
    });
    SArbre* groupe = Attache(Noeud(p[3]), Noeud(p[1]), 110);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(RattacheADroite357(Noeud(p[0]), groupe, 2));
    EXPECT_EQ(c->facteurPoids, 64);

    p = Phrase({
        {.debut = 0, .categorie = 151, .forme = "semble", .nombre = 1, .personnes = 4, .modes = 1, .temps = 1},
        {.debut = 1, .categorie = 57, .forme = "quelques", .genre = 1, .nombre = 2},
        {.debut = 2, .categorie = 45, .forme = "amis", .genre = 1, .nombre = 2},
    });
    groupe = Attache(Noeud(p[2]), Noeud(p[1]), 110);
    c = Frais();
    EXPECT_TRUE(RattacheADroite357(Noeud(p[0]), groupe, 2));
    EXPECT_EQ(c->facteurPoids, 128);
}
