// The structural tests of the anaphora patterns on fixture nodes: children
// of a function, the objects found down a verb chain, quotations, the other
// pronouns of a clause, and the determiner value of a description.

#include "engine/predicates/anaphore/StructuresAnaphore.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/parse/RequetesNoeud.h"
#include "tests/engine/predicates/anaphore/DescriptionsEssai.h"

namespace {

using descriptions_essai::Desc;

// Checks yes-or-no questions and searches over small hand-built syntax trees, mostly by pairing a
// tree that satisfies a condition with a near twin that breaks it. Nodes are described by
// category, lexeme, gender, marks and span, then hung under a numbered function on one side.
// Larger groups of cases go through a table whose label is printed on failure; the others are
// direct expectations on named nodes. Tests that depend on position set the spans by hand, and
// those that need the ancestors of a node pass a chain of links whose root has a null parent.
class Structures : public DescriptionsEssai {};

TEST_F(Structures, TestsDUnNoeud)
{
    // Storing each check as a function lets predicates with different parameters share one table.
    // The trees are built only when the loop below calls the function.
    struct Cas {
        const char* quoi;
        std::function<bool()> test;
        bool attendu;
    };
    // The last argument of Avec gives the side, 1 for left and 2 for right: the same child under
    // 45 or 57 changes the answer when only that number changes.
    const Cas cas[] = {
        {"a right attribute", [&] { return AFilsDroit45(Avec(F(151), F(45, 1), 45, 2)); }, true},
        {"a left attribute", [&] { return AFilsDroit45(Avec(F(151), F(45), 45, 1)); }, false},
        {"a left complement 57", [&] { return AFilsGauche57(Avec(F(151), F(45), 57, 1)); }, true},
        {"a right complement 57", [&] { return AFilsGauche57(Avec(F(151), F(45), 57, 2)); }, false},
        {"a child 59 on either side", [&] { return AFils59(Avec(F(151), F(35), 59, 2)); }, true},
        {"a left child 255", [&] { return AFilsGauche255(Avec(F(151), F(45), 255, 1)); }, true},
        {"a subject", [&] { return AFils270Lien(Avec(F(151), F(113), 270, 1), 74); }, true},
        {"no subject", [&] { return AFils270(F(151)); }, false},
        {"null node", [&] { return AFils270(nullptr) || AFilsDroit45(nullptr) || EstNominalOuPronom(nullptr); }, false},
        {"a proper noun is a verbless clause", [&] { return EstPropositionAverbale(F(45)); }, true},
        {"a verb is no verbless clause", [&] { return EstPropositionAverbale(F(151)); }, false},
        {"a demonstrative 121 is nominal", [&] { return EstNominalOuPronom(F(121)); }, true},
        {"an adjective is not nominal", [&] { return EstNominalOuPronom(F(51)); }, false},
        {"a past participle", [&] { return EstVerbeOuParticipe(F(205)); }, true},
        {"an adjective with a determiner beside",
         [&] { return EstNomOuAdjectifDetermine(F(51), Avec(F(45), F(53), 110, 1)); }, true},
        {"an adjective alone", [&] { return EstNomOuAdjectifDetermine(F(51), F(45)); }, false},
        {"a subordinating conjunction 154 under 95", [&] { return AFilsSubordonnant154(Avec(F(151), F(154), 95, 1)); },
         true},
        {"node category 280", [&] { return EstCategorieArbre280(N({.categorie = 45, .categorieArbre = 280})); }, true},
        {"node category 122 by its word only", [&] { return EstCategorieArbre122(F(122)); }, true},
        {"a subordinate node 174 of a conjunction 17",
         [&] { return EstSubordonnantOuConjonction(N({.categorie = 17, .categorieArbre = 174})); }, true},
        {"a node 170 of a noun",
         [&] { return EstSubordonnantOuConjonction(N({.categorie = 45, .categorieArbre = 170})); }, false},
        {"a neutral demonstrative 120", [&] { return EstDemonstratifNeutre(F(120)); }, true},
        {"a demonstrative of known lexeme 117",
         [&] { return EstDemonstratifNeutre(N({.categorie = 121, .lexie = 117})); }, false},
        {"a node 228", [&] { return EstDemonstratifNeutre(N({.categorie = 45, .categorieArbre = 228})); }, true},
        {"an epithet 189 and a comma of a noun under 57",
         [&] {
             // The noun carries both required children, the comma under 294 and the epithet of
             // lexeme 189 under 137. One row checks both outcomes, since the same noun is accepted
             // under function 57 and refused under 74.
             SArbre* n = Avec(Avec(F(45), F(184, 3), 294, 2), N({.categorie = 51, .lexie = 189, .debut = 1}), 137, 2);
             return EpitheteLexie189Virgule(n, 57) && !EpitheteLexie189Virgule(n, 74);
         },
         true},
        {"an introducer 458",
         [&] { return IntroducteurLexie458(Avec(F(45, 1), N({.categorie = 5, .lexie = 458}), 223)); }, true},
        {"the same without it", [&] { return IntroducteurLexie458(F(45)); }, false},
        {"a feminine past participle with a pronoun object",
         [&] {
             return ParticipeFemininSansObjetPronom(Avec(N({.categorie = 205, .debut = 1, .genre = 2}), F(148), 74, 1));
         },
         false},
        {"a masculine past participle with a pronoun object",
         [&] {
             // Only the gender differs from the row above, and the answer turns to true: a pronoun
             // object rules out the feminine participle, not the masculine one.
             return ParticipeFemininSansObjetPronom(Avec(N({.categorie = 205, .debut = 1, .genre = 1}), F(148), 74, 1));
         },
         true},
        {"a pronoun attribute without an epithet of the other",
         [&] { return AttributPronomObjetSansEpithete(Avec(F(151), F(148, 1), 45, 2), F(45)); }, false},
        {"a noun attribute", [&] { return AttributPronomObjetSansEpithete(Avec(F(151), F(45, 1), 45, 2), F(45)); },
         true},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.test(), c.attendu) << c.quoi;
}

TEST_F(Structures, AmorceCitation)
{
    // "Hier, dit-il ...": a saying verb (trait 1277) after an incise that
    // starts the sentence and ends where the verb starts.
    auto Dire = [&](uint64_t marques) {
        // The verb spans 2 to 3 and the incise 0 to 2, so they touch. The marks are a parameter
        // because mark 0x100000 on the verb is itself one of the conditions.
        SArbre* verbe = N({.categorie = 151, .traits = {T(1277)}, .debut = 2, .marques = marques});
        verbe->MetsEtendue(2, 3);
        SArbre* incise = N({.categorie = 35, .marques = 0x200000});
        incise->MetsEtendue(0, 2);
        return Avec(verbe, incise, 97, 1);
    };
    struct Cas {
        const char* quoi;
        SArbre* n;
        bool attendu;
    };
    // Node category 234 is enough by itself, and a noun needs an introducer of lexeme 323 under
    // 223. A saying verb needs its mark, no subject under 46 after it and no feminine pronoun
    // object before it. Each verb row that fails calls Dire again or builds its own node, so an
    // added child stays in its row.
    const Cas cas[] = {
        {"node category 234", N({.categorie = 45, .categorieArbre = 234}), true},
        {"a noun introduced by known lexeme 323", Avec(F(45, 1), N({.categorie = 5, .lexie = 323}), 223), true},
        {"a noun otherwise", Avec(F(45, 1), N({.categorie = 5, .lexie = 324}), 223), false},
        {"a saying verb after an incise", Dire(0x100000), true},
        {"the same without mark 0x100000", Dire(0), false},
        {"with a subject after it", Avec(Dire(0x100000), F(113, 3), 46, 2), false},
        {"with a feminine object before it", Avec(Dire(0x100000), N({.categorie = 148, .genre = 2}), 74, 1), false},
        {"a verb of another trait", Avec(N({.categorie = 151, .debut = 2, .marques = 0x100000}), F(35), 97, 1), false},
        {"an adjective", F(51), false},
    };
    for (const Cas& c : cas) EXPECT_EQ(AmorceCitation(c.n), c.attendu) << c.quoi;
    EXPECT_FALSE(AmorceCitation(nullptr));
}

// The two searches differ at the top of the chain: ChercheObjetSimple goes down through 76 to
// reach the object, while ChercheObjet gives up on a verb that has such a child and works from the
// infinitive itself.
TEST_F(Structures, ChercheObjetDescendLaChaineVerbale)
{
    // "veut manger la pomme": the object hangs on the infinitive under 76.
    SArbre* pomme = F(45, 3);
    SArbre* manger = Avec(F(151, 1), pomme, 74, 2);
    SArbre* veut = Avec(F(151), manger, 76, 2);
    EXPECT_EQ(ChercheObjetSimple(veut, 74), pomme);
    EXPECT_EQ(ChercheObjet(veut), nullptr);  // veut has a child of function 76
    EXPECT_EQ(ChercheObjet(manger), pomme);
    // An adjective at the end of the chain is no object.
    EXPECT_EQ(ChercheObjetSimple(Avec(F(151), F(51, 1), 74, 2), 74), nullptr);
    // The object must hang under the function asked.
    EXPECT_EQ(ChercheObjetSimple(Avec(F(151), F(45, 1), 74, 2), 77), nullptr);
    // The search must start from a verb; a noun gives null.
    EXPECT_EQ(ChercheObjetSimple(F(45), 74), nullptr);
    // An indirect object when there is no direct one.
    SArbre* lui = F(148, 1);
    // The subject under 270 does not get in the way: with no child under 74, the pronoun under 77
    // is returned.
    EXPECT_EQ(ChercheObjet(Avec(Avec(F(151), lui, 77, 2), F(113, 0), 270, 1)), lui);
}

// The clause must have a subject that cannot be mistaken for the pronoun: one of another person,
// or "on" (lexeme 252), which passes although its person value 4 is that of "il". The first
// argument must be a pronoun, and a verb without a subject gives false.
TEST_F(Structures, SujetPronomSimple)
{
    SArbre* il = N({.categorie = 113, .personnes = 4});
    SArbre* je = N({.categorie = 113, .personnes = 1});
    SArbre* on = N({.categorie = 113, .lexie = 252, .personnes = 4});
    EXPECT_TRUE(SujetPronomSimple(il, Avec(F(151, 1), je, 270, 1)));
    EXPECT_FALSE(SujetPronomSimple(il, Avec(F(151, 1), N({.categorie = 113, .personnes = 4}), 270, 1)));
    EXPECT_TRUE(SujetPronomSimple(il, Avec(F(151, 1), on, 270, 1)));
    EXPECT_TRUE(SujetPronomSimple(il, Avec(F(151, 1), F(129), 270, 1)));
    EXPECT_FALSE(SujetPronomSimple(F(45), Avec(F(151, 1), je, 270, 1)));
    EXPECT_FALSE(SujetPronomSimple(il, F(151)));
}

TEST_F(Structures, AutresPronomsDiscordants)
{
    SArbre* pronom = N({.categorie = 113, .genre = 1});
    SArbre* elle = N({.categorie = 113, .debut = 4, .genre = 2});
    SArbre* la = N({.categorie = 148, .debut = 4, .genre = 2});
    // Gender 3 makes this object pronoun compatible with a masculine or a feminine reading, so the
    // gender of the other pronoun can decide.
    SArbre* objet3 = N({.categorie = 148, .genre = 3});
    Anaphore* masculin = C({.genre = 1});
    // Flag 0x400 takes the gender of the description out of play: both discordance tests answer
    // false for it, even though its gender is 1.
    Anaphore* sansGenre = C({.genre = 1, .drapeaux = 0x400});
    Anaphore* deuxGenres = C({.genre = 3});
    EXPECT_TRUE(AutrePronomSujetDiscordant(elle, masculin, pronom));
    EXPECT_FALSE(AutrePronomSujetDiscordant(elle, sansGenre, pronom));
    // The subject and object tests part here: a candidate of gender 3 is discordant with "elle" as
    // subject, but not with "la" as object below.
    EXPECT_TRUE(AutrePronomSujetDiscordant(elle, deuxGenres, pronom));
    EXPECT_FALSE(AutrePronomSujetDiscordant(pronom, masculin, pronom));
    EXPECT_FALSE(AutrePronomSujetDiscordant(N({.categorie = 113, .lexie = 212, .genre = 2}), masculin, pronom));
    EXPECT_FALSE(AutrePronomSujetDiscordant(elle, nullptr, pronom));

    EXPECT_TRUE(AutrePronomObjetDiscordant(la, masculin, objet3));
    EXPECT_FALSE(AutrePronomObjetDiscordant(la, masculin, la));
    EXPECT_FALSE(AutrePronomObjetDiscordant(la, deuxGenres, objet3));
    EXPECT_FALSE(AutrePronomObjetDiscordant(la, sansGenre, objet3));
    // With a pronoun of gender 1 instead of 3 the same "la" no longer counts as discordant.
    EXPECT_FALSE(AutrePronomObjetDiscordant(la, masculin, N({.categorie = 148, .genre = 1})));

    EXPECT_TRUE(AutreObjetFeminin(la, objet3));
    // A pronoun is not its own rival: the same node on both sides gives false, though it is
    // feminine.
    EXPECT_FALSE(AutreObjetFeminin(la, la));
    EXPECT_FALSE(AutreObjetFeminin(objet3, la));
}

// Flag 0x2000000 says that a value is present; 0x10000000 then gives 4, 0x20000000 gives 32, and
// neither gives 0. Without the first flag, the other one is ignored.
TEST_F(Structures, ValeurDeterminant)
{
    struct Cas {
        uint64_t drapeaux;
        bool attendu;
        uint8_t valeur;
    };
    const Cas cas[] = {
        {0x2000000 | 0x10000000, true, 4},
        {0x2000000 | 0x20000000, true, 32},
        {0x2000000, true, 0},
        {0x10000000, false, 99},  // left as it was
    };
    for (const Cas& c : cas) {
        // Starting from 99, a value no row produces, separates a written 0 from an output left
        // untouched.
        uint8_t valeur = 99;
        EXPECT_EQ(ValeurDeterminant(C({.drapeaux = c.drapeaux}), &valeur), c.attendu) << c.drapeaux;
        EXPECT_EQ(valeur, c.valeur) << c.drapeaux;
    }
    // With no description the answer is false and the null output is not written to.
    EXPECT_FALSE(ValeurDeterminant(nullptr, nullptr));
}

TEST_F(Structures, AdjacenceParFonction)
{
    SArbre* pierre = F(68, 0);
    SArbre* apposition = N({.categorie = 45, .debut = 1});
    // The first span ends at 1, exactly where the second starts, which is what makes the two nodes
    // adjacent.
    pierre->MetsEtendue(0, 1);
    apposition->MetsEtendue(1, 3);
    const MaillonParcours racine{nullptr, F(151), 0, 0};
    const MaillonParcours lien{&racine, pierre, 270, 0};
    const MaillonParcours lien1{&racine, pierre, 1, 0};
    EXPECT_TRUE(EstAdjacentParFonction(apposition, &lien, 270));
    EXPECT_FALSE(EstAdjacentParFonction(apposition, &lien, 74));
    // The link does carry function 1 and the spans still touch, yet the answer is false: function
    // 1 is refused even when it matches.
    EXPECT_FALSE(EstAdjacentParFonction(apposition, &lien1, 1));
    // The node of the link is not adjacent to itself.
    EXPECT_FALSE(EstAdjacentParFonction(pierre, &lien, 270));
    EXPECT_FALSE(EstAdjacentParFonction(apposition, nullptr, 270));
}

// The answer depends on the root reached through the links, not on the pronoun: the same "il"
// serves both chains, and only the one whose root opens with a quote gives true.
TEST_F(Structures, ContexteCiteOuEnumere)
{
    // The root's first word is a quote: «Il vient», dit-il.
    SArbre* guillemet = F(176, 0);
    SArbre* vient = F(151, 2);
    SArbre* racine = Reel(vient, guillemet, 159);
    const MaillonParcours lienRacine{nullptr, racine, 0, 0};
    SArbre* il = F(113, 1);
    // The pronoun is never attached to the root as a child; the parent link alone places it in the
    // clause.
    const MaillonParcours lien{&lienRacine, il, 270, 0};
    EXPECT_TRUE(ContexteCiteOuEnumere(&lien));
    // A plain clause.
    SArbre* simple = Reel(F(151, 1), F(113, 0), 270);
    const MaillonParcours racineSimple{nullptr, simple, 0, 0};
    const MaillonParcours lienSimple{&racineSimple, il, 270, 0};
    EXPECT_FALSE(ContexteCiteOuEnumere(&lienSimple));
    EXPECT_FALSE(ContexteCiteOuEnumere(nullptr));
}

}  // namespace
