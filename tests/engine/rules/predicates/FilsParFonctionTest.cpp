// The tests on a node's children found by function and the child callbacks
// the child walks call, on fixture nodes whose children the analyser's
// builder attaches (spans widened) unless a test needs a child that keeps
// its span.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class FilsParFonction : public TetesEssai {
protected:
    static ValeurArbre V(SArbre* n) { return reinterpret_cast<ValeurArbre>(n); }
    // A leaf over the tokens [debut, fin).
    SArbre* Sur(uint16_t categorie, int debut, int fin)
    {
        SArbre* n = N({.categorie = categorie, .debut = debut});
        n->MetsEtendue(static_cast<uint32_t>(debut), static_cast<uint32_t>(fin));
        return n;
    }
};

TEST_F(FilsParFonction, TheDirectObjectMustBeContiguous)
{
    // Without a direct object (function 74) any child passes.
    SArbre* verbe = F(151, 1);
    for (uint16_t f : {57, 52, 60, 0}) EXPECT_TRUE(ComplementDirectContigu(F(45, 2), V(verbe), f)) << f;
    // With one over [2, 3): the child must start at 3.
    SArbre* avecObjet = Reel(F(151, 1), F(45, 2), 74);
    EXPECT_TRUE(ComplementDirectContigu(Sur(35, 3, 4), V(avecObjet), 60));
    EXPECT_FALSE(ComplementDirectContigu(Sur(35, 4, 5), V(avecObjet), 60));
    // Functions 57 and 52: the child and the node must end at different tokens.
    EXPECT_FALSE(ComplementDirectContigu(Sur(35, 3, 3), V(avecObjet), 57));
    EXPECT_TRUE(ComplementDirectContigu(Sur(35, 3, 4), V(avecObjet), 52));
    EXPECT_FALSE(ComplementDirectContigu(F(45, 2), 0, 60));  // no node given
}

TEST_F(FilsParFonction, RightComplementsAmong44_106_248_39)
{
    struct Cas {
        uint16_t fonction, categorie;
        bool sansBool, avecBool;
    };
    const Cas cas[] = {
        {44, 45, true, true},   {106, 45, true, true},   {248, 469, true, true},
        {39, 45, true, true},   {145, 45, true, false},  {134, 45, true, false},  // the bool leaves them out
        {91, 437, true, true},                                                    // class 637
        {91, 45, false, false}, {137, 51, false, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = Reel(F(45, 0), N({.debut = 1, .categorieArbre = c.categorie}), c.fonction);
        EXPECT_EQ(AComplementDroitParmi44_106_248_39(n, false), c.sansBool) << c.fonction;
        EXPECT_EQ(AComplementDroitParmi44_106_248_39(n, true), c.avecBool) << c.fonction;
    }
    EXPECT_FALSE(AComplementDroitParmi44_106_248_39(nullptr, false));
}

TEST_F(FilsParFonction, Function248WithOrWithoutANodeGiven)
{
    SArbre* relative = F(469, 2);
    for (SArbre* fils : {relative, F(469, 3)}) {
        EXPECT_TRUE(EstFonction248Autre(fils, 0, 248));  // no node given: any child
        EXPECT_FALSE(EstFonction248Autre(fils, 0, 249));
    }
    EXPECT_FALSE(EstFonction248Autre(relative, V(relative), 248));
    EXPECT_TRUE(EstFonction248Autre(F(469, 3), V(relative), 248));
    EXPECT_FALSE(EstFonction248DifferentDe(relative, V(relative), 248));
    EXPECT_TRUE(EstFonction248DifferentDe(F(469, 3), V(relative), 248));
}

TEST_F(FilsParFonction, ChildCallbacksByFunctionAndPlace)
{
    SArbre* autre = Sur(45, 3, 4);
    EXPECT_TRUE(EstFils137NonContiguAutre(Sur(51, 1, 2), V(autre), 137));
    EXPECT_FALSE(EstFils137NonContiguAutre(Sur(51, 1, 3), V(autre), 137));  // ends where the other starts
    EXPECT_FALSE(EstFils137NonContiguAutre(Sur(51, 1, 2), V(autre), 138));
    EXPECT_FALSE(EstFils137NonContiguAutre(Sur(51, 1, 2), 0, 137));
    EXPECT_TRUE(EstFonction35(F(35), 0, 35));
    EXPECT_FALSE(EstFonction35(F(35), 0, 36));
    EXPECT_TRUE(EstFonction19Conjonction173(F(173), 0, 19));
    EXPECT_FALSE(EstFonction19Conjonction173(F(157), 0, 19));
    // Circumstantial functions before the other node.
    SArbre* verbe = Sur(151, 3, 4);
    for (uint16_t f : {57, 58, 59, 64, 68, 278, 154}) {
        EXPECT_TRUE(EstPrecedeeEtFonctionCirconstancielle(Sur(35, 1, 2), V(verbe), f)) << f;
        EXPECT_FALSE(EstPrecedeeEtFonctionCirconstancielle(Sur(35, 5, 6), V(verbe), f)) << f;
    }
    EXPECT_FALSE(EstPrecedeeEtFonctionCirconstancielle(Sur(35, 1, 2), V(verbe), 60));
    // Marks 0x18F00000 and 0x4000000 under 139, 129 or 134.
    SArbre* special = N({.marques = 0x4100000});
    EXPECT_TRUE(EstFonction139_129_134SurNoeudSpecial(special, 0, 129));
    EXPECT_FALSE(EstFonction139_129_134SurNoeudSpecial(special, 0, 137));
    EXPECT_FALSE(EstFonction139_129_134SurNoeudSpecial(N({.marques = 0x4000000}), 0, 129));
    // After the other node, neither a personal pronoun nor a negation.
    EXPECT_TRUE(EstFilsApresAutreNonPronomNiNegation(Sur(45, 4, 5), V(autre), 0));
    EXPECT_FALSE(EstFilsApresAutreNonPronomNiNegation(Sur(108, 4, 5), V(autre), 0));
    EXPECT_FALSE(EstFilsApresAutreNonPronomNiNegation(Sur(20, 4, 5), V(autre), 0));
    EXPECT_FALSE(EstFilsApresAutreNonPronomNiNegation(Sur(45, 2, 3), V(autre), 0));
    // Starting with the other node: 65 and 66, else an interrogative word.
    EXPECT_TRUE(EstFilsMemeDebutInterrogatif(Sur(45, 3, 4), V(autre), 65));
    EXPECT_TRUE(EstFilsMemeDebutInterrogatif(Sur(125, 3, 4), V(autre), 0));
    EXPECT_FALSE(EstFilsMemeDebutInterrogatif(Sur(45, 3, 4), V(autre), 0));
    EXPECT_FALSE(EstFilsMemeDebutInterrogatif(Sur(125, 2, 4), V(autre), 0));
}

TEST_F(FilsParFonction, NodeTestsOnComplementsByFunction)
{
    EXPECT_TRUE(AFilsDroit137(Reel(F(45, 0), F(51, 1), 137)));
    EXPECT_FALSE(AFilsDroit137(Reel(F(45, 1), F(51, 0), 137)));  // on the left
    EXPECT_TRUE(AComplementDroit108Ou91Cat250Ou104Cat253(Reel(F(45, 0), N({.debut = 1, .categorieArbre = 250}), 91)));
    EXPECT_TRUE(AComplementDroit108Ou91Cat250Ou104Cat253(Reel(F(45, 0), N({.debut = 1, .categorieArbre = 253}), 104)));
    EXPECT_FALSE(AComplementDroit108Ou91Cat250Ou104Cat253(Reel(F(45, 0), N({.debut = 1, .categorieArbre = 253}), 91)));
    // The other node neutral (none of the marks 0x18F00000).
    SArbre* avec206 = Reel(F(45, 0), F(45, 1), 206);
    EXPECT_TRUE(AComplementDroit206EtAutreNeutre(avec206, F(45, 3)));
    EXPECT_FALSE(AComplementDroit206EtAutreNeutre(avec206, N({.debut = 3, .marques = 0x100000})));
    EXPECT_FALSE(AComplementDroit206EtAutreNeutre(avec206, nullptr));
    // Category 367 with a valid complement 84.
    auto n367 = [&](uint16_t categorie, uint64_t marques) {
        return Reel(N({.debut = 0, .categorieArbre = 367}),
                    N({.debut = 1, .categorieArbre = categorie, .marques = marques}), 84);
    };
    EXPECT_TRUE(EstCategorie367AvecComplement84Valide(n367(407, 0)));
    EXPECT_FALSE(EstCategorie367AvecComplement84Valide(n367(553, 0)));
    EXPECT_TRUE(EstCategorie367AvecComplement84Valide(n367(469, 0x2)));
    EXPECT_FALSE(EstCategorie367AvecComplement84Valide(n367(469, 0x12)));
    EXPECT_FALSE(EstCategorie367AvecComplement84Valide(n367(469, 0)));
}

TEST_F(FilsParFonction, NominalComplementsAThe85Decides)
{
    EXPECT_TRUE(ComplementsNominauxAdmis(F(45)));  // no children
    // Children outside the list: false.
    EXPECT_FALSE(ComplementsNominauxAdmis(Reel(F(45, 0), F(45, 1), 36)));
    // Only a complement 137: no 85, true.
    EXPECT_TRUE(ComplementsNominauxAdmis(Reel(F(45, 0), F(51, 1), 137)));
    // The last complement 85 decides by its category.
    for (uint16_t c : {390, 391, 407, 405})
        EXPECT_TRUE(ComplementsNominauxAdmis(Reel(F(45, 0), N({.debut = 1, .categorieArbre = c}), 85))) << c;
    EXPECT_FALSE(ComplementsNominauxAdmis(Reel(F(45, 0), N({.debut = 1, .categorieArbre = 437}), 85)));
    SArbre* deux =
        Reel(Reel(F(45, 0), N({.debut = 1, .categorieArbre = 437}), 85), N({.debut = 2, .categorieArbre = 407}), 85);
    EXPECT_TRUE(ComplementsNominauxAdmis(deux));
    // A complement 137 of category 521 admits any complement 85.
    SArbre* avec521 =
        Reel(Reel(F(45, 0), N({.debut = 1, .categorieArbre = 521}), 137), N({.debut = 2, .categorieArbre = 437}), 85);
    EXPECT_TRUE(ComplementsNominauxAdmis(avec521));
    EXPECT_FALSE(ComplementsNominauxAdmis(nullptr));
}

TEST_F(FilsParFonction, CooccurrenceOr154Chain)
{
    EXPECT_FALSE(ACooccurrence512OuLexie154Chaine(F(151)));
    // Lexeme 154 with a right child of lexeme 154, none with the flag 512.
    SArbre* chaine = Reel(N({.categorie = 151, .lexie = 154}), N({.categorie = 151, .lexie = 154, .debut = 1}), 60);
    EXPECT_FALSE(ACooccurrence512OuLexie154Chaine(chaine));
    EXPECT_FALSE(ACooccurrence512OuLexie154Chaine(nullptr));
}

TEST_F(FilsParFonction, AdjacentParticipleAndDeterminers)
{
    SArbre* participe = N({.categorie = 208, .debut = 1});
    SArbre* nom = Reel(F(45, 0), participe, 137);
    EXPECT_TRUE(AComplement137ParticipeContigu(nom, F(45, 2)));
    EXPECT_FALSE(AComplement137ParticipeContigu(nom, F(45, 3)));
    EXPECT_FALSE(AComplement137ParticipeContigu(Reel(F(45, 0), F(51, 1), 137), F(45, 2)));
    // A determiner of category 101.
    EXPECT_TRUE(DeterminantEstAdverbeComparatif101(Reel(F(45, 1), F(101, 0), 110)));
    EXPECT_FALSE(DeterminantEstAdverbeComparatif101(Reel(F(45, 1), F(53, 0), 110)));
    // A plural determiner with a complement 137, 248 or a left 138.
    SArbre* pluriel = Reel(Reel(F(45, 1), N({.categorie = 53, .nombre = 2}), 110), F(51, 2), 137);
    EXPECT_TRUE(EstDeterminePlurielAvecComplement(pluriel));
    SArbre* singulier = Reel(Reel(F(45, 1), N({.categorie = 53, .nombre = 1}), 110), F(51, 2), 137);
    EXPECT_FALSE(EstDeterminePlurielAvecComplement(singulier));
    // The other node's class 583, or a left child 197.
    uint16_t de583 = 0;
    while (de583 < 574 && !EstCategorieDeClasse(de583, 583)) ++de583;
    ASSERT_LT(de583, 574);
    EXPECT_TRUE(AutreClasse583OuFilsGauche197(F(45, 1), N({.categorie = 53, .categorieArbre = de583})));
    EXPECT_TRUE(AutreClasse583OuFilsGauche197(Reel(F(45, 1), F(35, 0), 197), F(45, 3)));
    EXPECT_FALSE(AutreClasse583OuFilsGauche197(F(45, 1), F(45, 3)));
}

}  // namespace

namespace {

TEST_F(FilsParFonction, CircumstantialChildBeforeTheVerb)
{
    EXPECT_TRUE(AFilsAvantNoyauVerbalCirconstanciel(Reel(F(151, 1), F(35, 0), 57)));
    EXPECT_FALSE(AFilsAvantNoyauVerbalCirconstanciel(Reel(F(151, 1), F(35, 0), 60)));
    EXPECT_FALSE(AFilsAvantNoyauVerbalCirconstanciel(Reel(F(151, 0), F(35, 1), 57)));  // on the right
    EXPECT_FALSE(AFilsAvantNoyauVerbalCirconstanciel(nullptr));
}

TEST_F(FilsParFonction, TheAdjectiveOfTheOtherNodeAgreesOrNot)
{
    // The other node's complement 137 agreeing with it: the pair is refused.
    auto autre = [&](uint16_t genre, uint16_t nombre) {
        return Reel(N({.categorie = 45, .genre = 1, .nombre = 1}),
                    N({.categorie = 51, .debut = 1, .genre = genre, .nombre = nombre}), 137);
    };
    SArbre* noeud = N({.categorie = 45, .debut = 3, .genre = 1, .nombre = 1});
    EXPECT_FALSE(AComplement137AccepteAutre(noeud, autre(1, 1)));
    // Agreeing with neither noun in gender and number: accepted.
    DonneCandidatCourant()->Reinitialise();
    EXPECT_TRUE(AComplement137AccepteAutre(noeud, autre(2, 2)));
    DonneCandidatCourant()->Reinitialise();
    EXPECT_FALSE(AComplement137AccepteAutre(noeud, N({.categorie = 45})));  // no complement 137
    EXPECT_FALSE(AComplement137AccepteAutre(nullptr, autre(2, 2)));
}

TEST_F(FilsParFonction, Lexeme468AtTheEndOrAPluralDeterminer)
{
    SArbre* final468 = Reel(F(45, 0), N({.categorie = 51, .lexie = 468, .debut = 1}), 137);
    SArbre* pluriel511 = Reel(N({.debut = 3, .categorieArbre = 511}),
                              N({.categorie = 53, .traits = {T(1064)}, .debut = 2, .nombre = 2}), 110);
    SArbre* singulier511 = Reel(N({.debut = 3, .categorieArbre = 511}),
                                N({.categorie = 53, .traits = {T(1064)}, .debut = 2, .nombre = 1}), 110);
    EXPECT_TRUE(EstLexie468FinalOuDetermine(final468, pluriel511, false));
    EXPECT_FALSE(EstLexie468FinalOuDetermine(final468, singulier511, false));
    EXPECT_FALSE(EstLexie468FinalOuDetermine(F(45, 0), pluriel511, false));  // no 468 at the end
    EXPECT_TRUE(EstLexie468FinalOuDetermine(F(45, 0), pluriel511, true));    // the bool skips that step
    // Category 407: its determiner of trait 1066 and number 2.
    auto n407 = [&](uint16_t nombre) {
        return Reel(N({.debut = 3, .categorieArbre = 407}),
                    N({.categorie = 53, .traits = {T(1066)}, .debut = 2, .nombre = nombre}), 110);
    };
    EXPECT_TRUE(EstLexie468FinalOuDetermine(final468, n407(2), false));
    EXPECT_FALSE(EstLexie468FinalOuDetermine(final468, n407(1), false));
    EXPECT_FALSE(EstLexie468FinalOuDetermine(final468, N({.debut = 3, .categorieArbre = 407}), false));
}

TEST_F(FilsParFonction, FunctionsARelativeNodeAdmits)
{
    auto groupe = [&](uint16_t categorie, std::vector<TraitLexie> traitsDeterminant, bool determine = true) {
        SArbre* n = N({.debut = 1, .categorieArbre = categorie});
        if (!determine) return n;
        return Reel(n, N({.categorie = 53, .traits = std::move(traitsDeterminant), .debut = 0}), 110);
    };
    SArbre* relatif = F(469, 5);
    // 511 under 74 with a determiner of neither 1068 nor 1072: true.
    EXPECT_TRUE(AdmetFonctionSurNoeudRelatif(groupe(511, {}), V(relatif), 74));
    EXPECT_TRUE(AdmetFonctionSurNoeudRelatif(groupe(511, {}, false), V(relatif), 74));
    EXPECT_TRUE(AdmetFonctionSurNoeudRelatif(groupe(511, {T(1072)}), V(relatif), 74));  // degree 0
    // With trait 1068, only the later steps: under 74, false for 511.
    EXPECT_FALSE(AdmetFonctionSurNoeudRelatif(groupe(511, {T(1068)}), V(relatif), 74));
    EXPECT_TRUE(AdmetFonctionSurNoeudRelatif(groupe(405, {T(1068)}), V(relatif), 74));
    EXPECT_TRUE(AdmetFonctionSurNoeudRelatif(groupe(45, {T(1068)}), V(relatif), 45));
    EXPECT_FALSE(AdmetFonctionSurNoeudRelatif(groupe(511, {}), V(relatif), 137));
    EXPECT_TRUE(AdmetFonctionSurNoeudRelatif(groupe(405, {}), V(relatif), 271));
    // Through the node's descendants.
    SArbre* verbe = Reel(F(151, 0), groupe(511, {}), 74);
    EXPECT_TRUE(EstVerbalMarque2OuDescendantRelatif(verbe, relatif));
    EXPECT_FALSE(EstVerbalMarque2OuDescendantRelatif(Reel(F(151, 0), groupe(511, {T(1068)}), 74), relatif));
    EXPECT_FALSE(EstVerbalMarque2OuDescendantRelatif(nullptr, relatif));
}

TEST_F(FilsParFonction, ContiguousIntroducerAndCardinalDeterminer)
{
    // «plus de trois ...»: node 407 with an introducer 227 right before a
    // cardinal determiner; the other node's right edge is lexeme 277.
    auto noeud = [&](int debutIntroducteur) {
        SArbre* determinant = N({.categorie = 69, .debut = 3, .forme = "trois", .valeur = 3});
        SArbre* n = Reel(N({.debut = 4, .categorieArbre = 407}), determinant, 110);
        return Reel(n, N({.categorie = 5, .debut = debutIntroducteur}), 227);
    };
    auto bord = [&](Tete t) { return Reel(F(151, 0), N(t), 60); };
    SArbre* plus = bord({.categorie = 35, .lexie = 277, .debut = 1});
    EXPECT_TRUE(EstNoeud407CardinalIntroduitContigu(noeud(2), plus));
    EXPECT_FALSE(EstNoeud407CardinalIntroduitContigu(noeud(1), plus));  // not contiguous
    EXPECT_FALSE(EstNoeud407CardinalIntroduitContigu(noeud(2), bord({.categorie = 35, .debut = 1})));
    EXPECT_TRUE(
        EstNoeud407CardinalIntroduitContigu(noeud(2), bord({.categorie = 35, .traits = {T(1009)}, .debut = 1})));
    // The node itself is not on its own right edge.
    EXPECT_FALSE(EstNoeud407CardinalIntroduitContigu(noeud(2), N({.categorie = 35, .lexie = 277, .debut = 1})));
}

TEST_F(FilsParFonction, FeminineLexeme616AtTheRightEdge)
{
    auto noeud = [&](uint16_t genre) {
        return Reel(F(45, 0), N({.categorie = 51, .lexie = 616, .debut = 1, .genre = genre}), 137);
    };
    SArbre* autre = N({.debut = 2, .categorieArbre = 405, .marques = 0x100000});
    EXPECT_TRUE(EstLexie616FinalAvantClasse636(noeud(2), autre));
    EXPECT_FALSE(EstLexie616FinalAvantClasse636(noeud(1), autre));
    EXPECT_FALSE(EstLexie616FinalAvantClasse636(noeud(2), N({.debut = 2, .categorieArbre = 405})));  // neutral
    EXPECT_FALSE(EstLexie616FinalAvantClasse636(N({.categorie = 51, .lexie = 616, .genre = 2}), autre));
}

TEST_F(FilsParFonction, SameLexemeNotContiguous)
{
    SArbre* autre = N({.lexie = 500, .debut = 3});
    EXPECT_TRUE(EstFils137MemeLexieNonContigu(N({.lexie = 500, .debut = 1}), V(autre), 137));
    EXPECT_FALSE(EstFils137MemeLexieNonContigu(N({.lexie = 500, .debut = 2}), V(autre), 137));
    EXPECT_FALSE(EstFils137MemeLexieNonContigu(N({.lexie = 501, .debut = 1}), V(autre), 137));
    EXPECT_FALSE(EstFils137MemeLexieNonContigu(N({.lexie = 500, .debut = 1}), V(autre), 138));
}

}  // namespace
