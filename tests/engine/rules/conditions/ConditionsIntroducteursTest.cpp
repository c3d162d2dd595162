// The conditions of the introducers (prepositions, subordinating
// conjunctions, presentatives) and the group they introduce, on fixture
// pairs: what each admits or refuses, and the weight and the category it
// leaves.

#include <gtest/gtest.h>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/NomsLexies.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

using tetes_essai::Tete;
using Condition = bool (*)(SArbre*, SArbre*);

class ConditionsIntroducteurs : public CandidatEssai {
protected:
    SArbre* Preposition(int debut = 0, uint16_t categorie = 5, int lexie = 0)
    {
        return N({.categorie = categorie, .lexie = lexie, .debut = debut});
    }
};

TEST_F(ConditionsIntroducteurs, AnHourTakesCategory392AndOnlyItsOwnComplements)
{
    // A head word of category 90 after «à»: category 392, then only the
    // functions 137, 134 and 161 among its children (no comma skipped).
    struct Cas {
        uint16_t fonction;
        bool admis;
    };
    for (const Cas& cas : {Cas{137, true}, Cas{134, true}, Cas{161, true}, Cas{41, false}, Cas{294, false}}) {
        CandidatArbre* c = Frais();
        SArbre* heure = Reel(N({.categorie = 90, .debut = 1, .categorieArbre = 511}), F(51, 2), cas.fonction);
        EXPECT_EQ(Cond224PronomOuDeterminant(heure, Preposition()), cas.admis) << cas.fonction;
        EXPECT_EQ(c->categorie, 392) << cas.fonction;
    }
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond224PronomOuDeterminant(N({.categorie = 90, .debut = 1}), Preposition()));
    EXPECT_EQ(c->categorie, 392);
}

TEST_F(ConditionsIntroducteurs, Lexeme776WhoseDeterminerDisagreesIsWeighed)
{
    // The preposition at token p, then the group «D 776»: the determiner at
    // p + 1, the singular noun at p + 2; `apres` puts a complement 87 of
    // category 424 right after the noun, which is measured in place of a
    // complement 85 (there is none, and nothing is read of it).
    Phrase(8);
    struct Cas {
        uint16_t nombre;
        bool apres;
        int p;
        uint8_t poids;
    };
    const Cas cas[] = {
        {2, true, 0, 44},    // the preposition starts the sentence: x 35 %
        {2, true, 2, 64},    // elsewhere: x 50 %
        {1, true, 0, 128},   // the numbers agree
        {3, true, 2, 128},   // they share a number
        {2, false, 0, 128},  // no complement and no preposition after the group
    };
    for (const Cas& k : cas) {
        CandidatArbre* c = Frais();
        SArbre* nom = N({.categorie = 45, .lexie = 776, .debut = k.p + 2, .nombre = 1, .categorieArbre = 511});
        if (k.apres) nom = Reel(nom, N({.categorie = 45, .debut = k.p + 3, .categorieArbre = 424}), 87);
        SArbre* groupe = Reel(nom, N({.categorie = 53, .debut = k.p + 1, .nombre = k.nombre}), 110);
        c = Frais();
        EXPECT_TRUE(Cond224PronomOuDeterminant(groupe, Preposition(k.p)));
        EXPECT_EQ(c->facteurPoids, k.poids) << k.nombre << " " << k.apres << " " << k.p;
    }
}

TEST_F(ConditionsIntroducteurs, APresentativeStartsTheSentenceAndItsGroupEndsIt)
{
    struct Cas {
        int presentatif, tete, jetons;
        bool admis;
    };
    for (const Cas& k : {Cas{0, 1, 2, true}, Cas{0, 1, 3, false}, Cas{1, 2, 3, false}}) {
        Frais();
        Phrase(k.jetons);
        SArbre* tete = N({.categorie = 45, .debut = k.tete, .categorieArbre = 511});
        EXPECT_EQ(Cond231Presentatif(tete, N({.categorie = 49, .debut = k.presentatif})), k.admis)
            << k.presentatif << " " << k.jetons;
    }
    // A head of lexeme 658 is weighed x 25 %.
    Phrase(2);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond231Presentatif(N({.categorie = 45, .lexie = 658, .debut = 1}), N({.categorie = 49, .debut = 0})));
    EXPECT_EQ(c->facteurPoids, 32);
}

TEST_F(ConditionsIntroducteurs, AnIntroducedCoordinationKeepsOneKindOfConjunct)
{
    // Kind A: a sense with semantic trait 1677; kind B: an adverb of trait
    // 1363. The coordination after lexeme 642.
    const auto a = [this](int debut) { return N({.categorie = 45, .sens = {S(0, 1677)}, .debut = debut}); };
    const auto b = [this](int debut) { return N({.categorie = 35, .traits = {T(1363)}, .debut = debut}); };
    const auto coordination = [this](SArbre* x, SArbre* y) {
        return noeuds_essai::Coordination(tas, x, N({.categorie = 155, .debut = 2}), y);
    };
    SArbre* prep = N({.categorie = 4, .lexie = 642});
    EXPECT_TRUE(Cond230CoordinationIntroduite(coordination(a(1), a(3)), prep));
    EXPECT_TRUE(Cond230CoordinationIntroduite(coordination(b(1), b(3)), prep));
    EXPECT_FALSE(Cond230CoordinationIntroduite(coordination(a(1), b(3)), prep));
    EXPECT_FALSE(Cond230CoordinationIntroduite(coordination(b(1), a(3)), prep));
    // A first conjunct of neither kind, another introducer, no coordination.
    EXPECT_FALSE(Cond230CoordinationIntroduite(coordination(F(45, 1), a(3)), prep));
    EXPECT_FALSE(Cond230CoordinationIntroduite(coordination(a(1), a(3)), N({.categorie = 4, .lexie = 643})));
    EXPECT_FALSE(Cond230CoordinationIntroduite(a(1), prep));
}

TEST_F(ConditionsIntroducteurs, APrepositionAfterANounGroup)
{
    // Lexeme 623 goes to the condition of rule 1956, trait 1263 to that of
    // 1957. The preposition ends the sentence.
    Phrase(3);
    SArbre* groupe = Reel(N({.categorie = 45, .sens = {S(0, 1862)}, .debut = 1}), F(53, 0), 110);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond225Preposition4ApresNom(groupe, N({.categorie = 4, .lexie = 623, .debut = 2})));
    EXPECT_EQ(c->facteurPoids, 96);  // a determiner of another kind: x 75 %
    EXPECT_FALSE(Cond225Preposition4ApresNom(groupe, N({.categorie = 4, .debut = 2})));
    EXPECT_FALSE(Cond225Preposition4ApresNom(N({.categorie = 45, .sens = {S(0, 1862)}, .debut = 1}),
                                             N({.categorie = 4, .lexie = 623, .debut = 2})));
    EXPECT_FALSE(Cond225PrepositionApresNom(groupe, N({.categorie = 4, .lexie = 623, .debut = 2})));
    EXPECT_FALSE(Cond225PrepositionApresNom(groupe, N({.categorie = 4, .debut = 2})));
}

// «à ce» then an infinitive («penser à ce connecter»): «à» introduces the
// infinitive and «ce» is none of its objects; «à ce» before «que» stays
// («tenir à ce que»).
using IntroducteurSurLectures = NoeudsLecturesEssai;
TEST_F(IntroducteurSurLectures, ThePronounCeBeforeAnInfinitiveIsNoObjectOfThePreposition)
{
    struct Cas {
        const char* apres;
        uint16_t categorie, modes;
        bool admis;
    };
    for (const Cas& k : {Cas{"connecter", 151, 16, false}, Cas{"que", 126, 0, true}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 5, .forme = "à"},
            {.debut = 1, .categorie = 119, .forme = "ce", .lexie = lexie::cePronom, .genre = 1, .nombre = 1},
            {.debut = 2, .categorie = k.categorie, .forme = k.apres, .modes = k.modes},
        });
        Frais();
        EXPECT_EQ(Cond224PronomOuDeterminant(Noeud(p[1]), Noeud(p[0])), k.admis) << k.apres;
    }
}

TEST_F(ConditionsIntroducteurs, NullNodesAreRefused)
{
    for (Condition c : {&Cond224ComplementDeNom, &Cond224PronomOuDeterminant, &Cond225PrepositionApresNom,
                        &Cond226InfinitifIntroduit, &Cond227ComplementNominal276, &Cond228Enumeration,
                        &Cond229GroupePrepositionnel, &Cond230CoordinationIntroduite, &Cond231Presentatif}) {
        EXPECT_FALSE(c(nullptr, Preposition()));
        EXPECT_FALSE(c(F(45, 1), nullptr));
    }
}

}  // namespace
