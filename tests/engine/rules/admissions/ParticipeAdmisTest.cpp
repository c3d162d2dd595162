// The participle admission the rule base installs: a verb node stands as
// the verb its category asks for, a participle alone never as a clause.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/ParticipeAdmis.h"
#include "engine/words/NomsFonctions.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

// A node whose compound-form flag the test sets (a past participle with
// its auxiliary: «a écrites»).
class NoeudCompose : public SArbre {
public:
    using SArbre::SArbre;
    void Compose() { monPaquet |= kComposee; }
};

class ParticipeAdmis : public TetesEssai {};

TEST_F(ParticipeAdmis, FiniteVerbsInfinitivesAndCompoundFormsAreAdmitted)
{
    // «Ils partent», «pour partir».
    EXPECT_TRUE(AdmetVerbeParticipeSelonCategorie(N({.categorie = 151, .modes = 1})));
    EXPECT_TRUE(AdmetVerbeParticipeSelonCategorie(N({.categorie = 151, .modes = 16})));
    // «que Paul a écrites», even under a clause's category.
    auto* compose = new (&tas) NoeudCompose(N({.categorie = 205, .modes = 8})->DonneNoyau(), &tas);
    compose->Compose();
    compose->MetsCategorie(151);
    EXPECT_TRUE(AdmetVerbeParticipeSelonCategorie(compose));
}

TEST_F(ParticipeAdmis, AParticipleAloneIsAGroupNotAClause)
{
    // «les fleurs cueillies»: the participial group is admitted.
    EXPECT_TRUE(AdmetVerbeParticipeSelonCategorie(N({.categorie = 205, .modes = 8})));
    // Asked as a clause's verb, or with a subject and no auxiliary («que je
    // cueillies»), it is refused.
    EXPECT_FALSE(AdmetVerbeParticipeSelonCategorie(N({.categorie = 205, .modes = 8, .categorieArbre = 151})));
    SArbre* avecSujet = Avec(N({.categorie = 205, .debut = 1, .modes = 8}), N({.categorie = 113}), fonction::sujet);
    EXPECT_FALSE(AdmetVerbeParticipeSelonCategorie(avecSujet));
}

TEST_F(ParticipeAdmis, AVerbWithoutAMoodOrANodeWithoutAWordIsRefused)
{
    EXPECT_FALSE(AdmetVerbeParticipeSelonCategorie(N({.categorie = 151, .modes = 0})));
    EXPECT_FALSE(AdmetVerbeParticipeSelonCategorie(nullptr));
    // A noun has nothing for the participle admission to refuse.
    EXPECT_TRUE(AdmetVerbeParticipeSelonCategorie(N({.categorie = 45})));
}

TEST_F(ParticipeAdmis, ARelativeClauseNeedsAPlaceForItsQue)
{
    // «les pages que comporte le livre»: «que» is the direct object.
    SArbre* objet = Avec(N({.categorie = 151, .debut = 1, .modes = 1, .categorieArbre = 489}),
                         N({.categorie = 126, .debut = 0}), fonction::objetDirect);
    EXPECT_TRUE(AdmetVerbeParticipeSelonCategorie(objet));
    // «bien que les outils soient utiles»: «que» holds no place of the
    // clause, which is no relative.
    SArbre* sansPlace = Avec(N({.categorie = 151, .debut = 1, .modes = 2, .categorieArbre = 489}),
                             N({.categorie = 126, .debut = 0}), 10);
    EXPECT_FALSE(AdmetVerbeParticipeSelonCategorie(sansPlace));
    // The same clause under a category that is no relative is not asked.
    SArbre* proposition = Avec(N({.categorie = 151, .debut = 1, .modes = 2}), N({.categorie = 126, .debut = 0}), 10);
    EXPECT_TRUE(AdmetVerbeParticipeSelonCategorie(proposition));
}

TEST_F(ParticipeAdmis, ACoordinationIsAdmittedWhenEachConjunctIs)
{
    // «ils entrent et s’assoient»: two finite verbs.
    EXPECT_TRUE(AdmetVerbeParticipeSelonCategorie(
        noeuds_essai::Coordination(tas, N({.categorie = 151, .modes = 1}), N({.categorie = 155, .debut = 1}),
                                   N({.categorie = 151, .debut = 2, .modes = 1}))));
    // A conjunct that is a relative without a place for its «que».
    SArbre* sansPlace = Avec(N({.categorie = 151, .debut = 1, .modes = 2, .categorieArbre = 489}),
                             N({.categorie = 126, .debut = 0}), 10);
    EXPECT_FALSE(AdmetVerbeParticipeSelonCategorie(noeuds_essai::Coordination(
        tas, sansPlace, N({.categorie = 155, .debut = 2}), N({.categorie = 151, .debut = 3, .modes = 1}))));
}

}  // namespace
