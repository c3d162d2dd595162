// The participle admission the rule base installs: a verb node stands as
// the verb its category asks for, a participle alone never as a clause.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/ParticipeAdmis.h"
#include "engine/words/NomsFonctions.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/predicates/PhrasesEssai.h"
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

TEST_F(ParticipeAdmis, ACoordinationIsAdmittedWhenEachConjunctIs)
{
    // «ils entrent et s’assoient»: two finite verbs.
    EXPECT_TRUE(AdmetVerbeParticipeSelonCategorie(
        noeuds_essai::Coordination(tas, N({.categorie = 151, .modes = 1}), N({.categorie = 155, .debut = 1}),
                                   N({.categorie = 151, .debut = 2, .modes = 1}))));
    // A conjunct that is a verb whose readings kept no mood.
    EXPECT_FALSE(AdmetVerbeParticipeSelonCategorie(
        noeuds_essai::Coordination(tas, N({.categorie = 151, .modes = 1}), N({.categorie = 155, .debut = 1}),
                                   N({.categorie = 151, .debut = 2, .modes = 0}))));
}

// «… qu’ un utilisateur est ajouté»: the relative of «être» (known lexeme
// 185) whose «qu’» is its attribute, and the reading after it.
class ParticipeEnPhrase : public PhrasesEssai {
protected:
    SArbre* Relative(uint16_t suivant)
    {
        const auto p = Phrase({
            {.debut = 0, .categorie = 126, .forme = "qu'"},
            {.debut = 1, .categorie = 151, .forme = "est", .lexie = 185, .personnes = 4, .modes = 1},
            {.debut = 2, .categorie = suivant, .forme = "ajouté", .modes = 8},
        });
        auto* est = new (&tas) SArbre(p[1], &tas);
        est->MetsCategorie(489);
        noeuds_essai::Avec(tas, est, new (&tas) SArbre(p[0], &tas), fonction::attributDuSujet, 1);
        return est;
    }
};

TEST_F(ParticipeEnPhrase, ARelativeOfEtreWhoseQueIsItsAttributeBeforeAParticipleIsRefused)
{
    // «chaque fois qu’un utilisateur est ajouté»: «est» is the auxiliary.
    EXPECT_FALSE(AdmetVerbeParticipeSelonCategorie(Relative(205)));
    // «l’homme qu’il est», a noun after it: a relative.
    EXPECT_TRUE(AdmetVerbeParticipeSelonCategorie(Relative(45)));
}

}  // namespace
