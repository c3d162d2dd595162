// The single-query word tests generated from the tables, on readings made by
// hand: the order of an or-member, the proper-noun checks of a category
// test against a bare-category member, masks, semantic traits, written
// forms and the always-true members.

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/mots/PredicatsMot.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

int gEstLexie = 0;

// A reading that counts the known-lexeme questions asked of it (same size as
// a Mot: no field of its own).
class MotEspion : public Mot {
public:
    bool EstLexie(uint16_t code) const override
    {
        ++gEstLexie;
        return Mot::EstLexie(code);
    }
};

class MembresMots : public LecturesEssai {
protected:
    MembresMots() : LecturesEssai({{150, 1500}, {1143, 11430}, {991, 9910}, {926, 9260}}) {}

    // A proper noun with a class indicator that nothing at its place
    // confirms: it fails the proper-noun checks.
    Mot* NomPropreNonConfirme(std::vector<TraitLexie> traits = {})
    {
        Mot* m = Lecture(68, std::move(traits));
        m->MetsIndicateurs(uint64_t{1} << 33, true);
        return m;
    }
};

TEST_F(MembresMots, AnOrMemberStopsAtItsFirstMatch)
{
    Mot* espion = new (&tas) MotEspion();
    espion->Initialise(0, 1, "mot", "mot", 3, 0, &Lexie(45, {}, {}, 1500));
    gEstLexie = 0;
    EXPECT_TRUE(MotEstLexie150Ou1143Ou991(espion));
    EXPECT_EQ(gEstLexie, 1);
    // A word that is none of them is asked each index, in the name's order.
    Mot* autre = new (&tas) MotEspion();
    autre->Initialise(0, 1, "mot", "mot", 3, 0, &Lexie(45, {}, {}, 9910));
    gEstLexie = 0;
    EXPECT_TRUE(MotEstLexie150Ou1143Ou991(autre));
    EXPECT_EQ(gEstLexie, 3);
    EXPECT_FALSE(MotEstLexie150Ou452(autre));
    EXPECT_TRUE(MotEstLexie926(Lecture(45, {}, {}, 9260)));
    EXPECT_TRUE(MotEstLexie926Bis(Lecture(45, {}, {}, 9260)));
    EXPECT_FALSE(MotNEstPasLexie102(nullptr));
    EXPECT_TRUE(MotNEstPasLexie102(Lecture(45, {}, {}, 9260)));
}

TEST_F(MembresMots, AProperNounFailingItsChecksFailsTheCategoryTestNotTheBareOne)
{
    Mot* nom = NomPropreNonConfirme({T(1212)});
    EXPECT_FALSE(MotEstNomPropre68(nom));
    EXPECT_TRUE(MotNEstPasNomPropre68(nom));
    // MotEstNomPropreATrait1212 reads the bare category.
    EXPECT_TRUE(MotEstNomPropreATrait1212(nom));
    Mot* confirme = Lecture(68);
    EXPECT_TRUE(MotEstNomPropre68(confirme));
    EXPECT_FALSE(MotNEstPasNomPropre68(confirme));
}

TEST_F(MembresMots, CategoriesTraitsAndSemanticTraits)
{
    struct Cas {
        bool (*membre)(const Mot*);
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {&MotEstAdverbe35, 35, {}, true},
        {&MotEstAdverbe35, 36, {}, false},
        {&MotEstDeterminant55_57_58_59, 59, {}, true},
        {&MotEstDeterminant55_57_58_59, 56, {}, false},
        {&MotEstParentheseCrochetOuAccolade, 178, {}, true},
        {&MotEstNumeralCardinalOuNombre71, 71, {}, true},
        {&MotEstPronomPersonnel108Bis, 108, {}, true},
        {&MotEstPronomPersonnelOuCategorie108, 149, {}, true},
        {&MotEstPronomPersonnelOuCategorie108, 151, {}, false},
        {&MotEstVerbe, 151, {}, true},
        {&MotEstPrefixe2, 2, {}, true},
        {&MotNEstPasPreposition4, 4, {}, false},
        {&MotNEstPasPreposition4, 5, {}, true},
        {&MotATrait105_110_106_109_107_108, 45, {T(108)}, true},
        {&MotATrait105_110_106_109_107_108, 45, {T(111)}, false},
        {&MotATrait1345, 45, {T(1345)}, true},
        {&MotNAPasTrait1345, 45, {T(1345)}, false},
        {&MotNAPasTrait1345, 45, {}, true},
        {&MotATrait1283Bis, 45, {T(1283)}, true},
        {&EstVerbeOuAuxiliaire, 206, {}, true},
        {&EstVerbeOuAuxiliaire, 205, {}, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.membre(Lecture(c.categorie, c.traits)), c.attendu) << c.categorie;

    // A proper-noun class indicator refuses the nine class traits, whatever
    // the lexeme; the senses are looked through by the other family.
    EXPECT_TRUE(MotASemantique1726(Lecture(68, {}, {S(0, 1726)})));
    Mot* classe = Lecture(68, {}, {S(0, 1726)});
    classe->MetsIndicateurs(uint64_t{1} << 34, true);
    EXPECT_FALSE(MotASemantique1726(classe));
    EXPECT_TRUE(MotPeutAvoirSemantique1645(Lecture(45, {}, {S(0, 1645)})));
    EXPECT_FALSE(MotPeutAvoirSemantique1645(Lecture(45, {}, {S(0, 1674)})));
}

TEST_F(MembresMots, ALexemeWithAListTraitValue)
{
    LexieEssaiMot& avec = Lexie(45);
    avec.MetsValeur255(260, 1234);
    EXPECT_TRUE(MotALexieListesCooc(NouveauMot(tas, avec)));
    EXPECT_FALSE(MotALexieListesCooc(Lecture(45)));
    EXPECT_FALSE(MotALexieListesCooc(nullptr));
}

TEST_F(MembresMots, WeightsAndTraitsOfTheLowWeightMembers)
{
    Mot* leger = Lecture(45);
    leger->MetsPoids(77);
    EXPECT_TRUE(MotATrait1223Ou1224Ou1227OuPoidsFaible(leger));
    EXPECT_FALSE(MotHorsTraits1223a1227(leger));
    Mot* plein = Lecture(45);
    plein->MetsPoids(78);
    EXPECT_FALSE(MotATrait1223Ou1224Ou1227OuPoidsFaible(plein));
    EXPECT_TRUE(MotHorsTraits1223a1227(plein));
    Mot* marque = Lecture(45, {T(1224)});
    marque->MetsPoids(128);
    EXPECT_TRUE(MotATrait1223Ou1224Ou1227OuPoidsFaible(marque));
}

TEST_F(MembresMots, WrittenFormsAreComparedByteForByte)
{
    EXPECT_TRUE(MotEstFormeCApostrophe(Lecture(119, {}, {}, 7, "c'")));
    EXPECT_FALSE(MotEstFormeCApostrophe(Lecture(119, {}, {}, 7, "C'")));
    EXPECT_FALSE(MotEstFormeCApostrophe(Lecture(119, {}, {}, 7, "c\xD5")));
    EXPECT_FALSE(MotEstFormeCApostrophe(Lecture(119, {}, {}, 7, "ce")));
    EXPECT_TRUE(MotEstFormeEte(Lecture(45, {}, {}, 7, "\x8Et\x8E")));
    EXPECT_FALSE(MotEstFormeEte(Lecture(45, {}, {}, 7, "ete")));
    EXPECT_TRUE(MotEstFormeCCedilleApostrophe(Lecture(119, {}, {}, 7, "\x8D'")));
}

TEST_F(MembresMots, ForwardersAndAlwaysTrueMembersAcceptReadingsOfKind1To5)
{
    for (uint8_t sorte = 1; sorte <= 5; ++sorte) {
        Mot* m = Lecture(151);
        m->MetsNiveau(sorte);
        EXPECT_TRUE(ToujoursVraiMot(m)) << int{sorte};
        EXPECT_TRUE(ToujoursVraiRelatif(m, m)) << int{sorte};
        EXPECT_TRUE(MotEstVerbe(m)) << int{sorte};
        EXPECT_EQ(MotSorteLectureEgale5(m), sorte == 5);
        // The preposition test leaves out kinds 1 to 4 only.
        Mot* p = Lecture(6);
        p->MetsNiveau(sorte);
        EXPECT_EQ(MotEstPreposition6HorsSorte1a4(p), sorte == 5) << int{sorte};
    }
    EXPECT_TRUE(ToujoursVrai());
    EXPECT_FALSE(ToujoursVraiMot(nullptr));
    EXPECT_FALSE(ToujoursVraiRelatif(nullptr, nullptr));
}

TEST_F(MembresMots, ACapitalThatNothingInTheReadingExplains)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        const char* forme;
        bool attendu;
    };
    const Cas cas[] = {
        {"capital of a common noun", 45, {}, "Pomme", true},
        {"no capital", 45, {}, "pomme", false},
        {"trait 1318", 45, {T(1318)}, "Pomme", false},
        {"proper noun without trait 1297", 68, {}, "Lyon", false},
        {"proper noun with trait 1297", 68, {T(1297)}, "Lyon", true},
        {"category 84", 84, {}, "Pomme", false},
    };
    for (const Cas& k : cas) {
        Mot* m = Lecture(k.categorie, k.traits, {}, 7, k.forme);
        EXPECT_EQ(MotAMajusculeDeNomCommun(m), k.attendu) << k.quoi;
        EXPECT_EQ(MotAMajusculeDeNomCommunBis(m), k.attendu) << k.quoi;
    }
    EXPECT_FALSE(MotAMajusculeDeNomCommun(nullptr));
}

TEST_F(MembresMots, Trait2122NeedsAReadingKindOrFormFlagBeforeTheSearch)
{
    // Without an analyser no other reading is found: the last step fails
    // even when the first two hold, and the word tests stop at the first
    // step that fails.
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        uint8_t sorte;
        bool formeMarquee;
    };
    const Cas cas[] = {
        {"no trait 2122", {}, 3, true},          {"trait, kind 3", {T(2122)}, 3, false},
        {"trait, kind 5", {T(2122)}, 5, false},  {"trait, form flag 1", {T(2122)}, 0, true},
        {"trait, neither", {T(2122)}, 2, false},
    };
    for (const Cas& k : cas) {
        Mot* m = Lecture(45, k.traits);
        m->MetsNiveau(k.sorte);
        m->MetsDrapeauAnalyse1(k.formeMarquee);
        EXPECT_EQ(m->ADrapeauAnalyse1(), k.formeMarquee) << k.quoi;
        EXPECT_FALSE(MotTrait2122SorteAvecLectureLexie226(m)) << k.quoi;
    }
    EXPECT_FALSE(MotTrait2122SorteAvecLectureLexie226(nullptr));
}

}  // namespace

namespace {

class MembresComposites : public MembresMots {};

// A weight of 77 without traits 1223, 1224 and 1227 fails every member that
// requires "hors traits 1223-1227"; 78 passes them.
TEST_F(MembresComposites, AWeightOf77FailsTheHorsTraitsMembersAnd78Passes)
{
    using Test = bool (*)(const Mot*);
    const std::pair<uint16_t, Test> membres[] = {
        {45, &MotEstNom45HorsTraits1223a1227EtLexie926},   {51, &MotEstAdjectif51HorsTraits1223a1227},
        {35, &MotEstAdverbe35HorsTraits1223a1227},         {4, &MotEstPreposition4HorsTraits1223a1227},
        {151, &MotEstVerbeOuParticipeHorsTraits1223a1227}, {1, &MotEstInterjectionHorsTraits1223a1227},
    };
    for (const auto& [categorie, test] : membres) {
        Mot* m = Masques(categorie);
        m->MetsPoids(77);
        EXPECT_FALSE(test(m)) << categorie;
        m->MetsPoids(78);
        EXPECT_TRUE(test(m)) << categorie;
        EXPECT_FALSE(test(Masques(categorie, {T(1227)}))) << categorie;
    }
}

TEST_F(MembresComposites, MasksAreComparedOrTestedBitByBit)
{
    MotMasques* nom = Masques(45);
    nom->nombre = 3;
    EXPECT_TRUE(MotEstNomPeutEtreSingulier(nom));
    EXPECT_FALSE(MotEstNomPluriel(nom));
    nom->nombre = 2;
    EXPECT_TRUE(MotEstNomPluriel(nom));
    EXPECT_FALSE(MotEstNomPeutEtreSingulier(nom));
    MotMasques* verbe = Masques(151);
    verbe->temps = 8;
    verbe->modes = 1;
    verbe->personnes = 4;
    verbe->nombre = 1;
    EXPECT_TRUE(MotEstPasseSimple3eSingulier(verbe));
    EXPECT_FALSE(MotEstPresentIndicatif3eSingulier(verbe));
    verbe->nombre = 3;
    EXPECT_FALSE(MotEstPasseSimple3eSingulier(verbe));
    MotMasques* determinant = Masques(53, {T(1064)});
    determinant->nombre = 1;
    determinant->genre = 2;
    EXPECT_TRUE(MotATrait1064SingulierFeminin(determinant));
    EXPECT_FALSE(MotATrait1064SingulierMasculin(determinant));
    EXPECT_TRUE(MotEstDeterminantSingulierATrait1066_1072_1068_1064(determinant));
}

}  // namespace
