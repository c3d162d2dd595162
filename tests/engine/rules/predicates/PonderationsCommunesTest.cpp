// The weightings the rule conditions share, on fixture nodes: the weight
// each leaves on the candidate and the verdict of those with one. The ones
// that read the readings around a node are in voisins/.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

// The weightings receive no candidate: they write on the one of the current analyser. The fixture
// therefore keeps an analyser current for the whole test, and each check reads the weight back
// from that shared candidate.
class PonderationsCommunes : public TetesEssai {
protected:
    // Reinitialise brings the weight back to 128 and clears the marks to add, so that one case
    // cannot leak into the next. The pointer is to the shared candidate and not to a copy: another
    // call also resets what an earlier pointer shows.
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        return c;
    }
    // The weight a weighting leaves, from 128.
    template <class Appel>
    int Poids(Appel appel)
    {
        // The reset comes before the call, since weightings multiply what is already there.
        // Results are cut to whole numbers: 85 % of 128 is 108.8 and reads 108.
        CandidatArbre* c = Frais();
        appel();
        return c->facteurPoids;
    }
    Analyseur analyseur;
    // Declared after the analyser it points to: members are built in order and destroyed in
    // reverse, so the analyser exists before it is made current and outlives this guard.
    Analyseur::Courant courant{&analyseur};
};

TEST_F(PonderationsCommunes, SubjectOfFunction270)
{
    // The verb stands at token 1 and the subject is forced to token 0, whatever the case gave as
    // its start, then attached under function 270.
    auto avecSujet = [&](Tete sujet) {
        sujet.debut = 0;
        return Avec(F(151, 1), N(sujet), 270);
    };
    // No subject: nothing; persons other than the third singular: 25 %;
    // a third singular that is neither a noun nor a pronoun 113: 85 %.
    EXPECT_EQ(Poids([&] { PondereSelonSujet270(F(151)); }), 128);
    // Mask 1 is not the third singular (4), so the category is not looked at: 128 x 25 / 100 = 32.
    EXPECT_EQ(Poids([&] { PondereSelonSujet270(avecSujet({.categorie = 45, .personnes = 1})); }), 32);
    // A plural subject (the third plural is the mask's bit 32).
    EXPECT_EQ(Poids([&] { PondereSelonSujet270(avecSujet({.categorie = 45, .nombre = 2, .personnes = 32})); }), 32);
    // Category 113 is spared the 85 % case only. With another person it drops to 32 like a noun.
    EXPECT_EQ(Poids([&] { PondereSelonSujet270(avecSujet({.categorie = 113, .personnes = 2})); }), 32);
    EXPECT_EQ(Poids([&] { PondereSelonSujet270(avecSujet({.categorie = 45, .personnes = 4})); }), 128);
    EXPECT_EQ(Poids([&] { PondereSelonSujet270(avecSujet({.categorie = 113, .personnes = 4})); }), 128);
    // The two 108s are unrelated: the first is the subject's category, the second the weight, 128
    // x 85 / 100 cut down.
    EXPECT_EQ(Poids([&] { PondereSelonSujet270(avecSujet({.categorie = 108, .personnes = 4})); }), 108);
    EXPECT_EQ(Poids([&] { PondereSelonSujet270(nullptr); }), 128);
}

TEST_F(PonderationsCommunes, PlainWeightingsOfTheNode)
{
    // Tree category 376 and the value 4 in temps are both needed for the 70 % (89.6, cut to 89).
    // The two cases after this one change one of them at a time and leave 128.
    EXPECT_EQ(Poids([&] { PondereSiCategorie376Personne4(N({.categorie = 151, .temps = 4, .categorieArbre = 376})); }),
              89);
    EXPECT_EQ(Poids([&] { PondereSiCategorie376Personne4(N({.categorie = 151, .temps = 2, .categorieArbre = 376})); }),
              128);
    EXPECT_EQ(Poids([&] { PondereSiCategorie376Personne4(N({.categorie = 151, .temps = 4, .categorieArbre = 377})); }),
              128);
    EXPECT_EQ(Poids([&] { PondereSiMarque0x200000(N({.marques = 0x200000})); }), 108);
    // The neighbouring bit alone must not trigger the weighting.
    EXPECT_EQ(Poids([&] { PondereSiMarque0x200000(N({.marques = 0x100000})); }), 128);
    // The sentence's token count is the candidate's.
    CandidatArbre* c = Frais();
    // F(45, 0) covers token 0 alone, so it ends a sentence of one token but not one of three. The
    // count is set after the reset, here and in the second case.
    c->nbJetons = 1;
    PondereSiEnFinDePhrase(F(45, 0));
    EXPECT_EQ(c->facteurPoids, 44);  // 35 %
    // Without this reset the second case would start from 44 instead of 128.
    c->Reinitialise();
    c->nbJetons = 3;
    PondereSiEnFinDePhrase(F(45, 0));
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(PonderationsCommunes, ComplementsOfFunctions248_206And87)
{
    SArbre* autre = F(45, 5);
    // None of the three: accepted, nothing weighed.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(PondereSelonComplements248_206_87(F(151), autre));
    EXPECT_EQ(c->facteurPoids, 128);
    // Two of them: refused.
    SArbre* deux = Avec(Avec(F(151, 0), N({.categorie = 151, .debut = 1, .modes = 16}), 206, 2),
                        N({.categorie = 151, .debut = 2, .modes = 16}), 87, 2);
    // Both complements are infinitives (modes 16), which would be accepted singly; it is their
    // number that refuses the node.
    EXPECT_FALSE(PondereSelonComplements248_206_87(deux, autre));
    // One infinitive or present participle complement: x 90 % (x 85 % when
    // the other node is of category 489 or 493).
    struct Cas {
        // The function and modes of the right complement, the category of the other node, then the
        // tree category of the complement.
        uint16_t fonction, modes, categorieAutre, categorie;
        bool admis;
        uint8_t poids;
    };
    // A finite complement (modes 1) is refused unweighed, unless the other node is of category 484
    // or the complement itself of tree category 486; it then passes at 85 %, 128 -> 108. The
    // infinitive and the present participle pass at 90 %, 128 -> 115.
    const Cas cas[] = {
        {206, 16, 45, 151, true, 115}, {87, 32, 45, 151, true, 115},  {248, 16, 489, 151, true, 108},
        {206, 1, 45, 151, false, 128}, {206, 1, 484, 151, true, 108}, {87, 1, 45, 486, true, 108},
    };
    for (const Cas& k : cas) {
        SArbre* n = Avec(F(151, 0), N({.categorie = 151, .debut = 1, .modes = k.modes, .categorieArbre = k.categorie}),
                         k.fonction, 2);
        c = Frais();
        EXPECT_EQ(PondereSelonComplements248_206_87(n, F(k.categorieAutre, 5)), k.admis)
            << k.fonction << " " << k.modes;
        EXPECT_EQ(c->facteurPoids, k.poids) << k.fonction << " " << k.modes;
    }
    // A second complement 248 below the first: refused.
    SArbre* sous = Avec(N({.categorie = 151, .debut = 1, .modes = 16}), F(151, 2), 248, 2);
    // The outer complement 248 is an infinitive and would pass alone. The refusal comes from the
    // 248 nested under it, so the test has to look below the direct children.
    EXPECT_FALSE(PondereSelonComplements248_206_87(Avec(F(151, 0), sous, 248, 2), autre));
}

TEST_F(PonderationsCommunes, NominalCategories583Or292)
{
    struct Cas {
        uint16_t categorie, autre;
        bool admis;
        uint8_t poids;
    };
    // Three outcomes: accepted at 50 %, accepted unweighed, and refused unweighed for the ordinary
    // categories 45 and 151. Category 456 keeps its 50 % even when the other node is of category
    // 292, which spares the class 583 below.
    const Cas cas[] = {
        {68, 45, true, 64},   {456, 292, true, 64},  // never refused, always 50 %
        {511, 45, true, 128}, {120, 45, true, 128}, {286, 45, true, 128}, {494, 45, true, 128},
        {334, 45, true, 128}, {129, 45, true, 128}, {45, 45, false, 128}, {151, 45, false, 128},
    };
    for (const Cas& k : cas) {
        CandidatArbre* c = Frais();
        EXPECT_EQ(PondereSiNominal583Ou292(N({.categorieArbre = k.categorie}), F(k.autre, 3)), k.admis) << k.categorie;
        EXPECT_EQ(c->facteurPoids, k.poids) << k.categorie;
    }
    // A category of class 583: 50 % unless the other node is of category 292.
    int classe583 = 0;
    // The category is looked up in the class table instead of being written here. 456 and 68 are
    // skipped because they take 50 % whatever the other node is, which would hide the exception
    // for 292.
    for (int c = 1; c < 576 && classe583 == 0; ++c)
        if (EstCategorieDeClasse(c, 583) && c != 456 && c != 68) classe583 = c;
    // 0 means that none was found; the test stops here, as the checks below would then say nothing
    // about class 583.
    ASSERT_NE(classe583, 0);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(PondereSiNominal583Ou292(N({.categorieArbre = static_cast<uint16_t>(classe583)}), F(292, 3)));
    EXPECT_EQ(c->facteurPoids, 128);
    // No reset is needed in between: the call with 292 left 128, so 64 is the effect of this call
    // alone.
    EXPECT_TRUE(PondereSiNominal583Ou292(N({.categorieArbre = static_cast<uint16_t>(classe583)}), F(45, 3)));
    EXPECT_EQ(c->facteurPoids, 64);
}

TEST_F(PonderationsCommunes, DiscordantDeterminers)
{
    // The number is set on the determiner (function 110), not on the noun, because the determiners
    // are what gets compared.
    auto determine = [&](int debut, uint16_t nombre, uint16_t categorie = 45) {
        return Avec(F(categorie, debut), N({.categorie = 53, .debut = debut, .nombre = nombre}), 110);
    };
    struct Cas {
        uint16_t nombre1, nombre2;
        uint8_t poids;
    };
    // The number is a mask, 1 singular and 2 plural. The pairs weighed are those sharing no bit: 1
    // & 2 = 0 gives 25 %, while 3 & 1 = 1 and 2 & 3 = 2 leave 128.
    const Cas cas[] = {{1, 2, 32}, {2, 1, 32}, {1, 1, 128}, {2, 2, 128}, {3, 1, 128}, {2, 3, 128}};
    for (const Cas& k : cas) {
        CandidatArbre* c = Frais();
        EXPECT_TRUE(PondereDeterminantsDiscordants(determine(0, k.nombre1), determine(2, k.nombre2)));
        EXPECT_EQ(c->facteurPoids, k.poids) << k.nombre1 << " " << k.nombre2;
    }
    // The exception: the other node of category 511 from token 0 and the
    // node of category 514 ending the sentence.
    SArbre* noeud514 = determine(2, 2);
    // The category is changed once the determiner is attached. The determiners stay plural here
    // and singular on the other node, a pair that would otherwise take 25 %.
    noeud514->MetsCategorie(514);
    SArbre* autre511 = determine(0, 1);
    autre511->MetsCategorie(511);
    CandidatArbre* c = Frais();
    // The node at token 2 ends at 3, so a count of 3 makes it close the sentence and the exception
    // holds.
    c->nbJetons = 3;
    EXPECT_TRUE(PondereDeterminantsDiscordants(noeud514, autre511));
    EXPECT_EQ(c->facteurPoids, 128);
    // Same nodes in a longer sentence: the node no longer closes it, the exception falls and the
    // discord costs 25 %, 128 -> 32.
    c->nbJetons = 5;
    EXPECT_TRUE(PondereDeterminantsDiscordants(noeud514, autre511));
    EXPECT_EQ(c->facteurPoids, 32);
    // One determiner only: nothing.
    c = Frais();
    EXPECT_TRUE(PondereDeterminantsDiscordants(determine(0, 1), F(45, 2)));
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(PonderationsCommunes, InfinitiveSubject469AndMark64)
{
    struct Cas {
        const char* quoi;
        uint16_t modes;
        uint64_t marques;
        uint16_t categorieSujet;  // 0: no subject
        bool admis;
        uint8_t poids;
        uint64_t marque;
    };
    // Mode 64, the participle, and mark 64, which a finite verb adds, are different things. Mark
    // 0x10000 refuses both the infinitive and the finite verb, and a refused finite verb adds no
    // mark. The subject 469 does not refuse, but leaves 20 %: 25.6, cut to 25.
    const Cas cas[] = {
        {"an infinitive", 16, 0, 0, true, 128, 0},
        {"an infinitive with mark 0x10000", 16, 0x10000, 0, false, 128, 0},
        {"a finite verb takes mark 64", 1, 0, 0, true, 128, 64},
        {"a finite verb with mark 0x10000", 1, 0x10000, 0, false, 128, 0},
        {"a participle", 64, 0, 0, false, 128, 0},
        {"a subject of category 469", 16, 0, 469, true, 25, 0},
    };
    for (const Cas& k : cas) {
        // The verb is placed at token 1 so that token 0 is free for the subject.
        SArbre* n = N({.categorie = 151, .debut = 1, .modes = k.modes, .marques = k.marques});
        if (k.categorieSujet != 0) n = Avec(n, N({.debut = 0, .categorieArbre = k.categorieSujet}), 270, 1);
        CandidatArbre* c = Frais();
        EXPECT_EQ(PondereSujet469EtMarque64(n), k.admis) << k.quoi;
        EXPECT_EQ(c->facteurPoids, k.poids) << k.quoi;
        // The finite verb leaves 64 here and the row after it expects 0, so this also relies on
        // the reset clearing the marks.
        EXPECT_EQ(c->marquesAAjouter, k.marque) << k.quoi;
    }
}

TEST_F(PonderationsCommunes, RightComplementsAmong85_137_36)
{
    CandidatArbre* c = Frais();
    EXPECT_TRUE(ComplementsDroitsParmi85_137_36(Avec(F(45, 0), F(51, 1), 137, 2)));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_TRUE(ComplementsDroitsParmi85_137_36(Avec(F(45, 0), F(5, 1), 85, 2)));
    EXPECT_EQ(c->facteurPoids, 96);  // an unmarked complement 85: 75 %
    c = Frais();
    // One right child outside the three functions is enough to refuse, and the refusal leaves the
    // weight alone. A node without right children passes.
    EXPECT_FALSE(ComplementsDroitsParmi85_137_36(Avec(F(45, 0), F(5, 1), 248, 2)));
    EXPECT_TRUE(ComplementsDroitsParmi85_137_36(F(45)));
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(PonderationsCommunes, ComplementOfFunction87)
{
    SArbre* autre = F(45, 5);
    // 0x300000 is 0x100000 and 0x200000 together, the two marks that set a node apart.
    SArbre* aPart = N({.debut = 5, .marques = 0x300000});
    // A node 406: refused unless the other is set apart (75 %).
    SArbre* n406 = Avec(F(151, 0), N({.debut = 1, .categorieArbre = 406}), 87, 2);
    EXPECT_FALSE(PondereSelonComplementDroit87(n406, autre));
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereSelonComplementDroit87(n406, aPart)); }), 96);
    // A verbal complement ending at its head, unmarked: 50 %; with right
    // children: 80 %.
    SArbre* verbal = Avec(F(151, 0), F(151, 1), 87, 2);
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereSelonComplementDroit87(verbal, autre)); }), 64);
    // The child at token 2 makes the complement end beyond its head at token 1, so it takes the
    // milder 80 %: 102.4, cut to 102.
    SArbre* long87 = Avec(F(151, 0), Reel(F(151, 1), F(45, 2), 40), 87, 2);
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereSelonComplementDroit87(long87, autre)); }), 102);
    // No complement: accepted as it is.
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereSelonComplementDroit87(F(151), autre)); }), 128);
}

TEST_F(PonderationsCommunes, ContiguousNounWithoutComplement)
{
    // Contiguous means that this node starts where the noun ends: the noun at token 0 ends at 1.
    SArbre* autre = F(51, 1);
    EXPECT_TRUE(PondereNomContiguSansComplement(F(45, 0), autre));
    EXPECT_FALSE(PondereNomContiguSansComplement(F(45, 0), F(51, 2)));  // not contiguous
    EXPECT_FALSE(PondereNomContiguSansComplement(F(51, 0), autre));     // not a noun
    // A right child of another function: refused, weighed 50 % first when it
    // is none of 248, 206, 87.
    SArbre* avec40 = Reel(F(45, 0), F(35, 1), 40);
    // With its child at token 1 the noun now ends at 2, so the other node moves to token 2. The
    // nodes stay contiguous and the refusal can only come from the child. The 50 % remains on the
    // candidate although the answer is false.
    EXPECT_EQ(Poids([&] { EXPECT_FALSE(PondereNomContiguSansComplement(avec40, F(51, 2))); }), 64);
    SArbre* avec248 = Reel(F(45, 0), F(151, 1), 248);
    EXPECT_EQ(Poids([&] { EXPECT_FALSE(PondereNomContiguSansComplement(avec248, F(51, 2))); }), 128);
    SArbre* avec85 = Reel(F(45, 0), F(5, 1), 85);
    // Function 85 is the one child tried here that does not refuse; the true answer also shows
    // that the child counts in the noun's extent.
    EXPECT_TRUE(PondereNomContiguSansComplement(avec85, F(51, 2)));
}

TEST_F(PonderationsCommunes, ClauseOfFunction19AndItsIntroducer)
{
    // First way to be introduced: a child 148 directly under the clause. The others go through a
    // child of function 19, judged by its category or by a 148 of its own.
    SArbre* introduite = Avec(F(151, 1), F(170, 0), 148, 1);
    EXPECT_TRUE(EstProposition19Introduite(introduite));
    EXPECT_FALSE(EstProposition19Introduite(F(151)));
    EXPECT_TRUE(EstProposition19Introduite(Avec(F(151, 1), F(152, 0), 19, 1)));
    // This test also weighs: an introducer of category 175 is accepted, but at 55 %, 70.4 cut to
    // 70.
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(EstProposition19Introduite(Avec(F(151, 1), F(175, 0), 19, 1))); }), 70);
    EXPECT_FALSE(EstProposition19Introduite(Avec(F(151, 1), F(45, 0), 19, 1)));
    SArbre* c148 = Avec(F(35, 0), F(170, 0), 148, 1);
    // Category 35 is accepted here through its own child 148.
    EXPECT_TRUE(EstProposition19Introduite(Avec(F(151, 1), c148, 19, 1)));
}

TEST_F(PonderationsCommunes, FeminineAndClass632)
{
    int classe632 = 0;
    // Takes the first category of class 632 from 209 up; 0 would mean none, and the assertion then
    // stops the test.
    for (int c = 209; c < 576 && classe632 == 0; ++c)
        if (EstCategorieDeClasse(c, 632)) classe632 = c;
    ASSERT_NE(classe632, 0);
    const auto c632 = static_cast<uint16_t>(classe632);
    // Gender is a mask: 2 alone, feminine only, is refused with or without the class. 3 holds the
    // masculine bit too and passes, at 90 % when the category is of class 632.
    EXPECT_FALSE(PondereSiClasse632NonFeminin(F(45), N({.debut = 1, .genre = 2, .categorieArbre = c632})));
    EXPECT_FALSE(PondereSiClasse632NonFeminin(F(45), N({.debut = 1, .genre = 2})));
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereSiClasse632NonFeminin(F(45), N({.debut = 1, .genre = 1}))); }), 128);
    EXPECT_EQ(Poids([&] {
                  EXPECT_TRUE(PondereSiClasse632NonFeminin(F(45), N({.debut = 1, .genre = 3, .categorieArbre = c632})));
              }),
              115);
    // Lexeme 336 is refused only where it directly follows the node: at token 1 the node ends and
    // it starts, at token 2 there is a gap.
    EXPECT_FALSE(PondereSiClasse632NonFeminin(F(45, 0), N({.lexie = 336, .debut = 1, .categorieArbre = c632})));
    EXPECT_TRUE(PondereSiClasse632NonFeminin(F(45, 0), N({.lexie = 336, .debut = 2, .categorieArbre = c632})));
}

TEST_F(PonderationsCommunes, NumberWithComplement106)
{
    // The complement 106 is required; the category of the number then decides the weight, 75 % for
    // 71 and nothing for 69.
    EXPECT_FALSE(PondereNombreAvecComplement106(F(71)));
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereNombreAvecComplement106(Avec(F(71, 0), F(45, 1), 106, 2))); }), 96);
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereNombreAvecComplement106(Avec(F(69, 0), F(45, 1), 106, 2))); }), 128);
}

TEST_F(PonderationsCommunes, SubjunctiveSubject)
{
    // A coordination closed by «ou» (164) is refused; other nodes 50 %.
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereSelonSubjonctifSujet(F(151))); }), 64);
    SArbre* subjonctif = Avec(
        Avec(N({.categorie = 151, .debut = 1, .modes = 2}), N({.lexie = 252, .debut = 0}), 270, 1), F(108, 0), 146, 1);
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereSelonSubjonctifSujet(subjonctif)); }), 89);
    // The same tree with modes 1 instead of 2: the subject and the child 146 are not enough, and
    // the weight falls to the general 50 % instead of 70 %.
    SArbre* indicatif = Avec(Avec(N({.categorie = 151, .debut = 1, .modes = 1}), N({.lexie = 252, .debut = 0}), 270, 1),
                             F(108, 0), 146, 1);
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(PondereSelonSubjonctifSujet(indicatif)); }), 64);
}

TEST_F(PonderationsCommunes, ParticipleComplement137OrComplement85OfClass637)
{
    // A participle 137 ending with the node: with the bool accepted
    // unweighed; without it 75 %, then the node must be set apart.
    SArbre* n = Reel(F(45, 0), N({.categorie = 208, .debut = 1, .categorieArbre = 208}), 137);
    EXPECT_EQ(Poids([&] { EXPECT_TRUE(AComplement137ParticipeOu85Classe637(n, true)); }), 128);
    // The 75 % is applied before the node is found not to be set apart, so the refusal still
    // leaves 96.
    EXPECT_EQ(Poids([&] { EXPECT_FALSE(AComplement137ParticipeOu85Classe637(n, false)); }), 96);
    // Neither: refused.
    EXPECT_FALSE(AComplement137ParticipeOu85Classe637(Reel(F(45, 0), F(51, 1), 137), true));
}

TEST_F(PonderationsCommunes, ChainOfComplements85AgainstTheAdjective)
{
    // An adjective feminine plural against a masculine singular noun: each
    // node of the chain is the other noun of the agreement test; one that
    // the adjective does not agree with either refuses (50 %), one it agrees
    // with passes at 95 %.
    SArbre* adjectif = N({.categorie = 51, .genre = 2, .nombre = 2});
    SArbre* nom = N({.debut = 1, .genre = 1, .nombre = 1});
    SArbre* accorde = N({.debut = 5, .genre = 2, .nombre = 2});
    SArbre* depart = Avec(N({.debut = 3, .genre = 1, .nombre = 1}), accorde, 85, 2);
    // Both factors add up along the chain: the start disagrees, 128 -> 64, and its complement 85
    // agrees, 64 x 95 / 100 = 60.8, cut to 60.
    EXPECT_EQ(Poids([&] { PondereChaineComplements85(adjectif, nom, depart); }), 60);
    EXPECT_EQ(Poids([&] { PondereChaineComplements85(adjectif, nom, N({.debut = 5, .genre = 2, .nombre = 2})); }), 121);
    EXPECT_EQ(Poids([&] { PondereChaineComplements85(adjectif, nom, nullptr); }), 128);
}

TEST_F(PonderationsCommunes, RightComplement206WithANeutralOther)
{
    SArbre* avec206 = Avec(F(151, 0), F(151, 1), 206, 2);
    EXPECT_EQ(Poids([&] { PondereSelonComplementDroit206(avec206, F(45, 3)); }), 96);
    // Mark 0x100000 on the other node is enough to cancel the 75 %.
    EXPECT_EQ(Poids([&] { PondereSelonComplementDroit206(avec206, N({.debut = 3, .marques = 0x100000})); }), 128);
    EXPECT_EQ(Poids([&] { PondereSelonComplementDroit206(F(151), F(45, 3)); }), 128);
}

TEST_F(PonderationsCommunes, NullNodesChangeNothing)
{
    // A single reset for the whole list: the final check on 128 covers every call at once, and is
    // the only check on those that return nothing. Those with a verdict must answer false,
    // whichever of the two nodes is null.
    CandidatArbre* c = Frais();
    PondereSelonComplementDroit206(nullptr, nullptr);
    PondereSiEnFinDePhrase(nullptr);
    PondereChaineComplements85(nullptr, nullptr, nullptr);
    PondereSiSemantiquesDifferentes(nullptr, F());
    PondereSelonAdjectifSemantique1547(nullptr, F());
    EXPECT_FALSE(PondereSelonComplements248_206_87(nullptr, F()));
    EXPECT_FALSE(PondereDeterminantsDiscordants(F(), nullptr));
    EXPECT_FALSE(VerifieApposition137Semantique1641(nullptr, F()));
    EXPECT_FALSE(AComplement137ParticipeOu85Classe637(nullptr, true));
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(PonderationsCommunes, DifferentSemanticsOfSubjectAndAttribute)
{
    // The attribute is a right child of function 277 carrying one semantic trait; the head itself
    // is given none.
    auto attribut = [&](uint16_t trait) { return Avec(F(151, 1), N({.sens = {S(0, trait)}, .debut = 2}), 277, 2); };
    auto sujet = [&](uint16_t trait) { return N({.sens = {S(0, trait)}}); };
    EXPECT_EQ(Poids([&] { PondereSiSemantiquesDifferentes(sujet(1645), attribut(1645)); }), 128);
    EXPECT_EQ(Poids([&] { PondereSiSemantiquesDifferentes(sujet(1511), attribut(1511)); }), 128);
    EXPECT_EQ(Poids([&] { PondereSiSemantiquesDifferentes(sujet(1645), attribut(1511)); }), 64);
    // Without an attribute there is nothing to compare, so no weight is taken.
    EXPECT_EQ(Poids([&] { PondereSiSemantiquesDifferentes(sujet(1645), F(151, 1)); }), 128);
    // A verbal node is read through its subject.
    SArbre* verbe = Avec(F(151, 1), sujet(1511), 270, 1);
    // The trait 1511 is on the verb's subject, not on the verb: agreement here and the 50 % in the
    // next case both depend on going through function 270.
    EXPECT_EQ(Poids([&] { PondereSiSemantiquesDifferentes(verbe, attribut(1511)); }), 128);
    EXPECT_EQ(Poids([&] { PondereSiSemantiquesDifferentes(verbe, attribut(1645)); }), 64);
}

}  // namespace
