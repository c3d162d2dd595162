// The essential complements of the verbs of a complete tree on fixture
// verbs: what passes untouched, the impersonal expressions, the weights and
// messages when no construction is retained, and the refusals.

#include "engine/rules/ComplementsEssentiels.h"

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/predicates/CoocsAttendues.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/rules/CoocsEssai.h"

namespace {

class ComplementsEssentiels : public CoocsEssai {
protected:
    // The check on n at the root of its tree (link function 0).
    bool Racine(SArbre* n, bool actif = true)
    {
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        return VerifieComplementsEssentiels(n, &cadre, actif);
    }
};

TEST_F(ComplementsEssentiels, AVerbWithoutASetOrAWalkSwitchedOffPassesUntouched)
{
    SArbre* sans = Verbe(500, 326);
    EXPECT_TRUE(Racine(sans));
    EXPECT_EQ(sans->DonnePoids(), 128);
    SArbre* n = Coocs(Verbe(500, 326), Bit(1));
    EXPECT_TRUE(Racine(n, false));
    EXPECT_EQ(n->DonnePoids(), 128);
    EXPECT_TRUE(Numeros(n).empty());
    // Built by rules that never consulted the set (no child through it):
    // untouched whatever the set still awaits.
    SArbre* regles = Avec(Coocs(Verbe(500, 326), Bit(0) | Bit(1)), A({.categorie = 45, .debut = 3}), 52, 2);
    EXPECT_TRUE(Racine(regles));
    EXPECT_EQ(regles->DonnePoids(), 128);
    EXPECT_TRUE(Numeros(regles).empty());
    // Under function 131: true at once.
    const typCadreNoeud haut{nullptr, Verbe(501, 326), 0, 0};
    const typCadreNoeud cadre{&haut, n, 131, 0};
    EXPECT_TRUE(VerifieComplementsEssentiels(n, &cadre, true));
    EXPECT_TRUE(Numeros(n).empty());
}

TEST_F(ComplementsEssentiels, TheValidationRunsTheCheckFirst)
{
    InitialiseReglesPhrase();
    EXPECT_EQ(DonnePassesPhrase().verificationsPhrase[0], &VerifieComplementsEssentielsNoeud);
}

TEST_F(ComplementsEssentiels, AnImpersonalExpressionKeepsItsVerbSingularAndInTheThirdPerson)
{
    SArbre* pluriel = Verbe(1056, 326, {}, 1, 2, 4);
    AccordeExpressionImpersonnelle(pluriel);
    EXPECT_EQ(Numeros(pluriel), (std::vector<int>{27}));
    EXPECT_EQ(Texte(pluriel), "Le verbe reste au singulier dans cette expression.");
    const typDetection* d = detections_essai::PremiereDetection(pluriel->DonneNoyau(), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 55);
    EXPECT_EQ(d->maCategorie, 422);
    EXPECT_EQ(pluriel->DonneNombre(), 1);

    SArbre* premiere = Verbe(1056, 326, {}, 1, 1, 1);
    AccordeExpressionImpersonnelle(premiere);
    EXPECT_EQ(Numeros(premiere), (std::vector<int>{43}));
    EXPECT_EQ(Texte(premiere), "Le verbe doit être à la troisième personne dans cette expression."_mr);
    EXPECT_EQ(detections_essai::PremiereDetection(premiere->DonneNoyau(), 1)->monType, 62);
    EXPECT_EQ(Accord(premiere)->personnes, 4);

    SArbre* juste = Verbe(1056, 326, {}, 1, 1, 4);
    AccordeExpressionImpersonnelle(juste);
    EXPECT_TRUE(Numeros(juste).empty());
}

TEST_F(ComplementsEssentiels, NoRetainedConstructionLowersTheTreeAndExplains)
{
    // A conjugated verb at the root awaiting its direct object.
    SArbre* n = Construit(Coocs(Verbe(500, 326), Bit(1)));
    EXPECT_TRUE(Racine(n));
    EXPECT_EQ(n->DonnePoids(), 57);
    EXPECT_EQ(Numeros(n), (std::vector<int>{490}));
    EXPECT_EQ(Texte(n),
              "Il semble manquer ici certains compléments essentiels au verbe \x07\x02 (ex.: complément direct)."_mr);
    const typDetection* d = detections_essai::PremiereDetection(n->DonneNoyau(), 1);
    EXPECT_EQ(d->maGravite, 0);
    EXPECT_EQ(d->maCategorie, 517);

    // Falloir awaiting relation 8.
    SArbre* f = Construit(Coocs(Verbe(191, 300), Bit(8)));
    EXPECT_TRUE(Racine(f));
    EXPECT_EQ(Texte(f),
              "Il semble manquer ici certains compléments essentiels au verbe \x07\x02 (ex.: «il le faut»)."_mr);

    // A node category of class 622 with a left child 143 of level 1 to 4:
    // the tree can no longer win.
    uint16_t c622 = 0;
    for (uint16_t c = 1; c < 1024 && c622 == 0; ++c)
        if (EstCategorieDeClasse(c, 622)) c622 = c;
    ASSERT_NE(c622, 0);
    SArbre* g = Construit(Coocs(Verbe(500, c622, {}, 1, 1, 4, 1), Bit(1)));
    SArbre* gauche = A({.categorie = 45, .categorieArbre = 143});
    gauche->DonneNoyau()->MetsNiveau(2);
    Avec(g, gauche, 60, 1);
    EXPECT_TRUE(Racine(g));
    EXPECT_EQ(g->DonnePoids(), 0);
    EXPECT_EQ(Numeros(g), (std::vector<int>{490}));
}

TEST_F(ComplementsEssentiels, ComplementsTheTreeHoldsAreSeenWhateverRuleAttachedThem)
{
    // Entries needing the subject and the direct object, both attached by
    // fixed-function rules: the tree keeps its weight and raises nothing.
    SArbre* n = Construit(Coocs(Verbe(500, 326, {}, 1, 1, 4, 1), Bit(0) | Bit(1)));
    Avec(n, A({.categorie = 45, .debut = 3}), 74, 2);
    Avec(n, A({.categorie = 45, .debut = 0}), 270, 1);
    EXPECT_TRUE(Racine(n));
    EXPECT_EQ(n->DonnePoids(), 128);
    EXPECT_TRUE(Numeros(n).empty());
    EXPECT_TRUE(n->ADrapeauCoocs(Bit(0) | Bit(1)));
    EXPECT_TRUE(ACoocsRetenues(n));
    // Without its object the same verb misses its direct complement.
    SArbre* m = Construit(Coocs(Verbe(500, 326, {}, 1, 1, 4, 1), Bit(0) | Bit(1)));
    Avec(m, A({.categorie = 45, .debut = 0}), 270, 1);
    EXPECT_TRUE(Racine(m));
    EXPECT_EQ(m->DonnePoids(), 57);
    EXPECT_EQ(Numeros(m), (std::vector<int>{490}));
}

TEST_F(ComplementsEssentiels, ALowWeightOrAnExcludedVerbRefusesTheTree)
{
    SArbre* n = Construit(Coocs(Verbe(500, 326), Bit(1)));
    n->MetsPoids(86);
    EXPECT_FALSE(Racine(n));
    EXPECT_TRUE(Numeros(n).empty());
    // Categories 551 and 325 keep the tree at 60 %.
    SArbre* m = Construit(Coocs(Verbe(500, 551), Bit(1)));
    EXPECT_TRUE(Racine(m));
    EXPECT_EQ(m->DonnePoids(), 76);
}

TEST_F(ComplementsEssentiels, AnOmittedLeIsARemarkOnSpeech)
{
    for (bool avec268 : {false, true}) {
        SArbre* n = Construit(Coocs(Verbe(500, 326, {}, 1, 1, 4, 1), Bit(1)));
        if (avec268) Avec(n, A({.categorie = 45, .debut = 3}), 268, 2);
        Avec(n, A({.categorie = 151, .categorieArbre = 149, .forme = "dit"}), 77, 1);
        EXPECT_TRUE(Racine(n));
        EXPECT_EQ(n->DonnePoids(), avec268 ? 64 : 83);
        EXPECT_EQ(Texte(n),
                  "À l’oral, il est fréquent d’omettre le pronom complément \vGle\vg devant \x07\x01. "
                  "Assurez-vous que l’absence du pronom \vGle\vg est correcte ici."_mr);
        EXPECT_EQ(detections_essai::PremiereDetection(n->DonneNoyau(), 1)->maCategorie, 324);
    }
}

TEST_F(ComplementsEssentiels, RetainedConstructionsWithAnUnplacedChild165)
{
    struct Cas {
        const char* nom;
        int lexie;
        bool avec52;
        bool resultat;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"lexeme 104", 104, false, false, 128},
        {"no right child 52, 59 or 57", 500, false, true, 0},
        {"a right child 52", 500, true, true, 64},
    };
    for (const Cas& c : cas) {
        SArbre* n = Construit(Coocs(Verbe(c.lexie, 326, {}, 1, 1, 4, 1), 0, 0, 0x1));
        if (c.avec52) Avec(n, A({.categorie = 45, .debut = 3}), 52, 2);
        Avec(n, A({.categorie = 108, .debut = 0}), 165, 1);
        EXPECT_EQ(Racine(n), c.resultat) << c.nom;
        EXPECT_EQ(n->DonnePoids(), c.poids) << c.nom;
        EXPECT_TRUE(Numeros(n).empty()) << c.nom;
    }
    // Relation 1 seen, or no child 165: true, the weight kept.
    SArbre* vu = Construit(Coocs(Verbe(104, 326, {}, 1, 1, 4, 1), 0, Bit(1), 0x1));
    Avec(vu, A({.categorie = 108, .debut = 0}), 165, 1);
    EXPECT_TRUE(Racine(vu));
    EXPECT_EQ(vu->DonnePoids(), 128);
    SArbre* seul = Construit(Coocs(Verbe(104, 326), 0, 0, 0x1));
    EXPECT_TRUE(Racine(seul));
    EXPECT_EQ(seul->DonnePoids(), 128);
}

TEST_F(ComplementsEssentiels, TheSmallTestsOfTheCheck)
{
    SArbre* n = Verbe(500, 326);
    const typCadreNoeud racine{nullptr, n, 0, 0};
    const typCadreNoeud sous51{&racine, Verbe(501, 326), 51, 0};
    const typCadreNoeud dessous{&sous51, Verbe(502, 326), 74, 0};
    EXPECT_TRUE(SousLienDeFonction51(&dessous));
    EXPECT_FALSE(SousLienDeFonction51(&racine));
    EXPECT_TRUE(NoyauEstLexie266(A({.categorie = 45, .lexie = 266})));
    EXPECT_FALSE(NoyauEstLexie266(A({.categorie = 45, .lexie = 267})));
    EXPECT_TRUE(MotEstNom45Trait1279(A({.categorie = 45, .traits = {T(1279)}})->DonneNoyau()));
    EXPECT_FALSE(MotEstNom45Trait1279(A({.categorie = 51, .traits = {T(1279)}})->DonneNoyau()));
    // Falloir of node category 491 needs its K.
    EXPECT_FALSE(EstFalloirCategorie491(Verbe(191, 491), nullptr));
    // A pronoun 146 right after the head.
    SArbre* v = Verbe(500, 326, {}, 8);
    SArbre* pronom = A({.categorie = 146, .debut = 1});
    EXPECT_TRUE(EstPronomPersonnel146Ou150ImmediatementApres(pronom, v, 74));
    EXPECT_FALSE(EstPronomPersonnel146Ou150ImmediatementApres(A({.categorie = 146, .debut = 2}), v, 74));
    EXPECT_FALSE(EstPronomPersonnel146Ou150ImmediatementApres(A({.categorie = 45, .debut = 1}), v, 74));
    // Not an impératif: not read as a noun.
    EXPECT_FALSE(ImperatifLisibleCommeNom(Verbe(500, 326, {}, 1)));
}

}  // namespace
