// The determiner conditions of a noun group and the complement of function
// 104 on hand-written readings: what each accepts and refuses, and the
// weight and the withheld marks each leaves in the candidate state.

#include <gtest/gtest.h>

#include <vector>

#include "engine/rules/conditions/ConditionsDeterminantsGroupes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/determinants/DeterminantsEssai.h"

namespace {

class ConditionsDeterminantsGroupes : public DeterminantsEssai {
protected:
    uint64_t Retirees() { return Candidat()->marquesARetirer; }
    uint8_t Poids() { return Candidat()->facteurPoids; }
    // « [avant] la N »: the word before at token 0 (none when `avant` is 0),
    // the feminine singular determiner of trait 1066 next, then the head
    // and its further readings.
    Paire Feminin(uint16_t avant, std::vector<LectureEcrite> tete)
    {
        std::vector<LectureEcrite> l;
        const int debut = avant != 0 ? 1 : 0;
        if (avant != 0) l.push_back({.debut = 0, .categorie = avant, .forme = "x"});
        l.push_back({.debut = debut, .categorie = 53, .forme = "la", .traits = {T(1066)}, .genre = 2, .nombre = 1});
        for (LectureEcrite& e : tete) {
            e.debut = debut + 1;
            l.push_back(e);
        }
        const std::vector<MotPhrase*> p = Phrase(l);
        return {Noeud(p[static_cast<std::size_t>(debut)]), Noeud(p[static_cast<std::size_t>(debut) + 1])};
    }
};

TEST_F(ConditionsDeterminantsGroupes, TheDeterminerBeforeAHeadOfTrait995IsAcceptedAtOnce)
{
    const Paire p = Deux(Le(), {{.categorie = 208, .forme = "dit", .traits = {T(995)}, .genre = 1, .nombre = 1}});
    Frais();
    EXPECT_TRUE(VerifieDeterminant(p.h, p.d));
    // Before the weight and the mark of a participle head.
    EXPECT_EQ(Poids(), 128);
    EXPECT_EQ(Retirees(), 0u);
    // A plural determiner does not take that way.
    const Paire q = Deux(Le(1, 2), {{.categorie = 208, .forme = "dits", .traits = {T(995)}, .genre = 1, .nombre = 2}});
    Frais();
    EXPECT_TRUE(VerifieDeterminant(q.h, q.d));
    EXPECT_EQ(Poids(), 89);
    EXPECT_EQ(Retirees(), 2u);
}

TEST_F(ConditionsDeterminantsGroupes, TheWeightsByTheHeadsOtherReadings)
{
    struct Cas {
        const char* quoi;
        std::vector<LectureEcrite> tete;
        uint16_t categorieTete;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {"a plain noun", {Nom()}, 0, true, 89},
        {"a noun of node category 529", {Nom()}, 529, true, 115},
        {"also read as another noun", {Nom(), Nom(1, 1, "chat")}, 0, true, 89},
        // Another noun reading that the noun test of lexeme 926 and the
        // traits 1223-1227 does not take: only a head of category 529.
        {"also read as a noun of trait 1223",
         {Nom(), {.categorie = 45, .forme = "chat", .traits = {T(1223)}}},
         0,
         false,
         128},
        {"the same of node category 529",
         {Nom(), {.categorie = 45, .forme = "chat", .traits = {T(1223)}}},
         529,
         true,
         115},
        // A verb reading of the head after a determiner of trait 1066.
        {"also read as a verb", {Nom(), {.categorie = 151, .forme = "chat"}}, 0, true, 61},
        {"a head of trait 1247", {{.categorie = 45, .traits = {T(1247)}}}, 0, false, 128},
        {"a head of lexeme 1112", {{.categorie = 45, .lexie = 1112}}, 0, false, 128},
        {"a head of node category 324", {Nom()}, 324, false, 128},
        {"a head of lexeme 226 after trait 1066", {{.categorie = 45, .lexie = 226}}, 0, false, 128},
    };
    for (const Cas& k : cas) {
        const Paire p = Deux(Le(), k.tete, k.categorieTete);
        Frais();
        EXPECT_EQ(VerifieDeterminant(p.h, p.d), k.attendu) << k.quoi;
        EXPECT_EQ(Poids(), k.poids) << k.quoi;
    }
    // A determiner of degree 1 to 4 is refused first.
    const Paire p =
        Deux({.categorie = 53, .forme = "le", .traits = {T(1066)}, .genre = 1, .nombre = 1, .sorte = 2}, {Nom()});
    Frais();
    EXPECT_FALSE(VerifieDeterminant(p.h, p.d));
}

TEST_F(ConditionsDeterminantsGroupes, AFeminineDeterminerBeforeAHeadReadAsANounOfSense1641)
{
    // The head «garde» also reads as a noun of sense 1641 (without 1668).
    const std::vector<LectureEcrite> tete = {
        {.categorie = 45, .forme = "garde", .genre = 2, .nombre = 1},
        {.categorie = 45, .forme = "garde", .genre = 2, .nombre = 1, .sens = {{0, 1641}}},
    };
    for (uint16_t avant : {5, 151, 0}) {
        const Paire p = Feminin(avant, tete);
        Frais();
        // Only after a word of category 5, and then without weight or mark.
        EXPECT_EQ(VerifieDeterminant(p.h, p.d), avant == 5) << avant;
        EXPECT_EQ(Poids(), 128) << avant;
        EXPECT_EQ(Retirees(), 0u) << avant;
    }
    // A sense 1668 beside it leaves the plain weighting.
    const Paire q = Feminin(151, {tete[0], {.categorie = 45, .forme = "garde", .sens = {{0, 1641}, {0, 1668}}}});
    Frais();
    EXPECT_TRUE(VerifieDeterminant(q.h, q.d));
    EXPECT_EQ(Poids(), 89);
}

TEST_F(ConditionsDeterminantsGroupes, TheDeterminerOutsideCategories56And54)
{
    const Paire p = Deux(Le(), {Nom()});
    Frais();
    EXPECT_TRUE(VerifieDeterminantHorsCategories56Et54(p.h, p.d));
    for (uint16_t categorie : {56, 54}) {
        const Paire q =
            Deux({.categorie = categorie, .forme = "le", .traits = {T(1066)}, .genre = 1, .nombre = 1}, {Nom()});
        Frais();
        EXPECT_FALSE(VerifieDeterminantHorsCategories56Et54(q.h, q.d)) << categorie;
    }
    EXPECT_FALSE(VerifieDeterminant(nullptr, p.d));
    EXPECT_FALSE(VerifieDeterminant(p.h, nullptr));
}

TEST_F(ConditionsDeterminantsGroupes, TheDeterminerOfANounOfCategory370AlwaysAcceptsPastItsRefusals)
{
    struct Cas {
        const char* quoi;
        LectureEcrite determinant;
        LectureEcrite tete;
        bool attendu;
        uint8_t poids;
    };
    const LectureEcrite d1072 = {.categorie = 53, .forme = "ces", .traits = {T(1072)}, .genre = 1, .nombre = 2};
    const std::vector<Cas> cas = {
        {"lexeme 884 after a plural determiner of trait 1072",
         d1072,
         {.categorie = 45, .lexie = 884, .genre = 1, .nombre = 2},
         true,
         128},
        {"the same singular",
         {.categorie = 53, .forme = "ce", .traits = {T(1072)}, .genre = 1, .nombre = 1},
         {.categorie = 45, .lexie = 884, .genre = 1, .nombre = 1},
         true,
         89},
        {"another noun", d1072, {.categorie = 45, .genre = 1, .nombre = 2}, true, 89},
        {"a head of lexeme 658", Le(), {.categorie = 45, .lexie = 658, .genre = 1, .nombre = 1}, false, 128},
        {"a head of trait 1247", Le(), {.categorie = 45, .traits = {T(1247)}, .genre = 1, .nombre = 1}, false, 128},
        {"trait 1068 before a head without trait 1069", Le(1, 1, {T(1068)}), Nom(), false, 128},
        {"trait 1068 before a head of trait 1069",
         Le(1, 1, {T(1068)}),
         {.categorie = 45, .traits = {T(1069)}, .genre = 1, .nombre = 1},
         true,
         89},
    };
    for (const Cas& k : cas) {
        const Paire p = Deux(k.determinant, {k.tete});
        Frais();
        EXPECT_EQ(VerifieDeterminantDeNom370(p.h, p.d), k.attendu) << k.quoi;
        EXPECT_EQ(Poids(), k.poids) << k.quoi;
    }
}

TEST_F(ConditionsDeterminantsGroupes, TheDeterminerOfAGroup286WithholdsMark0x20000)
{
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        uint16_t categorieTete;
        bool attendu;
        uint64_t retirees;
    };
    const std::vector<Cas> cas = {
        {"trait 1066", {T(1066)}, 0, true, 0x20000},
        {"trait 1067", {T(1067)}, 0, true, 0x20000},
        {"trait 1072", {T(1072)}, 0, true, 0x20000},
        {"none of them", {T(1064)}, 0, false, 0x20000},
        {"a head of node category 324", {T(1066)}, 324, false, 0},
    };
    for (const Cas& k : cas) {
        const Paire p =
            Deux(Le(1, 1, k.traits), {{.categorie = 51, .forme = "grand", .traits = {T(993)}, .genre = 1, .nombre = 1}},
                 k.categorieTete);
        Frais();
        EXPECT_EQ(VerifieDeterminantDeGroupe286(p.h, p.d), k.attendu) << k.quoi;
        EXPECT_EQ(Retirees(), k.retirees) << k.quoi;
    }
    // Lexeme 973 weighs 50 %.
    const Paire p =
        Deux(Le(), {{.categorie = 51, .forme = "grand", .lexie = 973, .traits = {T(993)}, .genre = 1, .nombre = 1}});
    Frais();
    EXPECT_TRUE(VerifieDeterminantDeGroupe286(p.h, p.d));
    EXPECT_EQ(Poids(), 64);
}

class Complement104 : public ConditionsDeterminantsGroupes {
protected:
    void SetUp() override
    {
        ConditionsDeterminantsGroupes::SetUp();
        // The level-1 rules open: a non-native writer below skill level 2.
        reglages.auteur.nonFrancophone = 1;
        reglages.auteur.habilete = 1;
    }
    // « le N »: the head of traits 2212 and 1066 at token 0 (with a
    // determiner reading over it), the other node at token 1 with its further
    // readings.
    Paire Paire104(std::vector<LectureEcrite> autre)
    {
        std::vector<LectureEcrite> l = {
            {.debut = 0, .categorie = 109, .forme = "le", .traits = {T(2212), T(1066)}, .genre = 1, .nombre = 1},
            {.debut = 0, .categorie = 53, .forme = "le", .traits = {T(1066)}, .genre = 1, .nombre = 1},
        };
        for (LectureEcrite& e : autre) {
            e.debut = 1;
            l.push_back(e);
        }
        const std::vector<MotPhrase*> p = Phrase(l);
        return {Noeud(p[0]), Noeud(p[2])};
    }
};

TEST_F(Complement104, AHeadThatMayDetermineTheOtherRefusesWhenTheDeterminerTestAccepts)
{
    // The other node of trait 995 after a singular determiner of trait 1066:
    // the exchanged determiner test accepts at once, the complement refuses.
    const Paire p = Paire104({{.categorie = 45, .forme = "dit", .traits = {T(995)}, .genre = 1, .nombre = 1}});
    Frais();
    EXPECT_TRUE(VerifieDeterminant(p.h, p.d));
    Frais();
    EXPECT_FALSE(VerifieComplement104(p.d, p.h));
}

TEST_F(Complement104, TheWeightOfARefusingDeterminerTestStays)
{
    // The other node also reads as a verb (70 %) and as a noun of trait 1223:
    // the exchanged test refuses after weighing; the complement test then
    // accepts with that weight.
    const Paire p =
        Paire104({Nom(), {.categorie = 151, .forme = "chat"}, {.categorie = 45, .forme = "chat", .traits = {T(1223)}}});
    Frais();
    EXPECT_FALSE(VerifieDeterminant(p.h, p.d));
    EXPECT_EQ(Poids(), 89);
    Frais();
    EXPECT_TRUE(VerifieComplement104(p.d, p.h));
    EXPECT_EQ(Poids(), 89);
    // Without the level-1 rules, refused first.
    reglages.auteur.nonFrancophone = 0;
    Frais();
    EXPECT_FALSE(VerifieComplement104(p.d, p.h));
    EXPECT_EQ(Poids(), 128);
}

}  // namespace
