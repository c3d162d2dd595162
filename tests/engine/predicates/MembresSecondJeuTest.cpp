// The word tests of the second set on readings made by hand: known lexemes
// with masks and marks, determiners, agreement traits against masks, the
// value of a number, and the members that read the settings of the
// sentence at every call.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoyauxReglages.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/PredicatsLexicaux.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

// A reading whose number value the test gives.
class MotNombre : public MotMasques {
public:
    // The predicates get a number's value through this virtual call, so the override lets a test
    // set any value without text that spells it.
    int64_t DonneValeurNombre() const override { return valeur; }
    int64_t valeur = 0;
};

// Shared base of the word tests: it supplies the lexeme numbers the predicates know and a table
// runner, Verifie. The tests that need settings derive from it through MembresSecondJeuReglages.
class MembresSecondJeu : public LecturesEssai {
protected:
    // Each pair ties a known lexeme number, as used in the predicates' names, to the lexeme the
    // tests give a reading. For example 926 goes with 9260, so a row with lexeme 9260 is refused
    // by MotEstNom45Hors1223_1224_1226_1227EtLexie926.
    MembresSecondJeu()
        : LecturesEssai({{926, 9260},
                         {200, 2000},
                         {202, 2020},
                         {79, 790},
                         {252, 2520},
                         {249, 2490},
                         {365, 3650},
                         {116, 1160},
                         {117, 1170},
                         {118, 1180},
                         {432, 4320},
                         {120, 1200},
                         {950, 9500},
                         {185, 1850},
                         {284, 2840}})
    {}

    // One row is one call of a predicate on one new reading. The fields after attendu have
    // defaults, but rows are filled by position: to give marks, a row must first write the lexeme
    // and the traits, as in "7, {}, 4".
    struct Cas {
        bool (*membre)(const Mot*);
        uint16_t categorie;
        uint16_t genre, nombre;
        bool attendu;
        // Lexeme 7 is in no pair of the constructor, so a row that leaves it out tests a word that
        // is none of the known lexemes.
        int32_t lexie = 7;
        std::vector<TraitLexie> traits = {};
        // Marks 0, 2 and 4 (Mot::AMarque0 ...), as bits 1, 4 and 16.
        uint8_t marques = 0;
        uint8_t sorte = 0;
    };
    void Verifie(const std::vector<Cas>& cas)
    {
        for (const Cas& c : cas) {
            // The masks are written after the reading is made, so the predicate sees the row's
            // gender and number whatever the lexeme would give.
            MotMasques* m = Masques(c.categorie, c.traits, c.lexie);
            m->genre = c.genre;
            m->nombre = c.nombre;
            m->MetsMarquesEtSorte(c.marques, c.sorte);
            // All rows fail at this same place, so the message prints the row's values to tell
            // them apart. The int{} casts are there because a uint8_t would be streamed as a
            // character.
            EXPECT_EQ(c.membre(m), c.attendu)
                << c.categorie << " lexeme " << c.lexie << " gender " << c.genre << " number " << c.nombre << " marks "
                << int{c.marques} << " kind " << int{c.sorte};
            // Each predicate in a table must also refuse a null word, including those whose row
            // expects true.
            EXPECT_FALSE(c.membre(nullptr));
        }
    }
};

// A mask of 3 passes the "has bit" members and fails the "is" members.
TEST_F(MembresSecondJeu, MasksOfNounsAndDeterminers)
{
    // Gender 1 is masculine, 2 feminine, and 3 holds both bits. MotEst123Masculin accepts 3
    // because 3 & 1 is 1, and refuses 2 because 2 & 1 is 0. The row with category 51 has a fitting
    // gender and fails on its category. Number is stricter for
    // MotEstDeterminant1066MasculinSingulier: number 3 is refused although it contains the
    // singular bit.
    Verifie({
        {&MotEstNom45Masculin, 45, 3, 1, true},
        {&MotEstNom45MasculinSeul, 45, 3, 1, false},
        {&MotEstNom45MasculinSeul, 45, 1, 1, true},
        {&MotEstNom45FemininSeul, 45, 2, 1, true},
        {&MotEstNom45FemininSeul, 45, 3, 1, false},
        {&MotEstNom45Masculin, 51, 1, 1, false},
        // Trait 1226 excludes too, unlike in MotEstNom45HorsTraits1223a1227EtLexie926.
        {&MotEstNom45Hors1223_1224_1226_1227EtLexie926, 45, 1, 1, true},
        {&MotEstNom45Hors1223_1224_1226_1227EtLexie926, 45, 1, 1, false, 7, {T(1226)}},
        {&MotEstNom45HorsTraits1223a1227EtLexie926, 45, 1, 1, true, 7, {T(1226)}},
        {&MotEstNom45Hors1223_1224_1226_1227EtLexie926, 45, 1, 1, false, 7, {T(1223)}},
        {&MotEstNom45Hors1223_1224_1226_1227EtLexie926, 45, 1, 1, false, 9260},
        {&MotEstDeterminant53Masculin, 53, 3, 1, true},
        {&MotEstDeterminant53MasculinSeul, 53, 3, 1, false},
        {&MotEstDeterminant53Feminin, 53, 3, 1, true},
        {&MotEstDeterminant53FemininBis, 53, 3, 1, true},
        {&MotEstDeterminant53FemininBis, 53, 1, 1, false},
        {&MotEst123Masculin, 123, 3, 2, true},
        {&MotEst123Masculin, 123, 2, 2, false},
        {&MotEstDeterminant1066MasculinSingulier, 53, 1, 1, true, 7, {T(1066)}},
        {&MotEstDeterminant1066MasculinSingulier, 53, 1, 1, false, 7, {T(1066)}, 4},
        {&MotEstDeterminant1066MasculinSingulier, 53, 1, 3, false, 7, {T(1066)}},
        {&MotEstDeterminant1066MasculinSingulierMarque0, 53, 1, 1, true, 7, {T(1066)}, 1},
        {&MotEstDeterminant1066MasculinSingulierMarque0, 53, 1, 1, false, 7, {T(1066)}},
        {&MotEstDeterminant1066MasculinSingulierSansMarque0, 53, 1, 1, true, 7, {T(1066)}},
        {&MotEstDeterminant1066MasculinSingulierSansMarque0, 53, 1, 1, false, 7, {T(1066)}, 1},
        {&MotEstDeterminant1066Feminin, 53, 2, 1, true, 7, {T(1066)}},
        {&MotEstDeterminant1066Feminin, 53, 2, 1, false},
        {&MotEstDeterminant1066Singulier, 53, 1, 1, true, 7, {T(1066)}},
        {&MotEstDeterminant1066Pluriel, 53, 1, 2, true, 7, {T(1066)}},
        {&MotEstDeterminant1066Pluriel, 45, 1, 2, false, 7, {T(1066)}},
    });
}

// The three members of known lexeme 200 masculine singular answer alike.
TEST_F(MembresSecondJeu, KnownLexemesWithMasksAndMarks)
{
    for (uint16_t genre : {1, 2, 3})
        for (uint16_t nombre : {1, 2, 3}) {
            MotMasques* m = Masques(108, {}, 2000);
            m->genre = genre;
            m->nombre = nombre;
            // True for one of the nine combinations. A mask of 3 in either place gives false, so
            // these members compare for equality and do not test a bit.
            const bool attendu = genre == 1 && nombre == 1;
            EXPECT_EQ(MotEstLexie200MasculinSingulier(m), attendu);
            EXPECT_EQ(MotEstLexie200MasculinSingulierBis(m), attendu);
            EXPECT_EQ(MotEstLexie200MasculinSingulierTer(m), attendu);
            EXPECT_EQ(MotEstLexie200Masculin(m), genre == 1);
            EXPECT_EQ(MotEstLexie200Feminin(m), genre == 2);
            EXPECT_EQ(MotEstLexie200MasculinPluriel(m), genre == 1 && nombre == 2);
        }
    // The loop above does not go through Verifie, which asks the null question for the tables, so
    // it is asked here.
    EXPECT_FALSE(MotEstLexie200MasculinSingulierBis(nullptr));
    // Marks are given as bits: 16 | 4 sets marks 4 and 2 together, and
    // MotEstPronom148SansMarque2AMarque4 then refuses a reading it accepts with 16 alone. In
    // MotEstLexie117_118_116SansMarque4 the masks matter for lexeme 1160, refused with gender 2,
    // while 1170 passes with both masks at 0. MotAMarque4EtLexie202_79_200OuSans252 takes lexeme
    // 2000 with gender 2 but not with gender 3.
    Verifie({
        {&MotEstLexie117_118_116SansMarque4, 119, 0, 0, true, 1170},
        {&MotEstLexie117_118_116SansMarque4, 122, 0, 0, false, 1180, {}, 16},
        {&MotEstLexie117_118_116SansMarque4, 53, 1, 1, true, 1160},
        {&MotEstLexie117_118_116SansMarque4, 53, 1, 1, false, 1160, {}, 4},
        {&MotEstLexie117_118_116SansMarque4, 53, 2, 1, false, 1160},
        {&MotEstSingulierMasculinOuMarque2, 45, 1, 1, true},
        {&MotEstSingulierMasculinOuMarque2, 45, 2, 1, true, 7, {}, 4},
        {&MotEstSingulierMasculinOuMarque2, 45, 2, 1, false},
        {&MotEstSingulierMasculinOuMarque2, 45, 1, 3, false},
        {&MotEstPronom148SansMarque2AMarque4, 148, 0, 0, true, 7, {}, 16},
        {&MotEstPronom148SansMarque2AMarque4, 148, 0, 0, false, 7, {}, 16 | 4},
        {&MotEstLexie202AMarque4, 113, 0, 0, true, 2020, {}, 16},
        {&MotEstLexie202AMarque4, 113, 0, 0, false, 2020},
        // Mark 4, then the lexemes in their order.
        {&MotAMarque4EtLexie202_79_200OuSans252, 113, 0, 0, false, 2020},
        {&MotAMarque4EtLexie202_79_200OuSans252, 113, 0, 0, true, 790, {}, 16},
        {&MotAMarque4EtLexie202_79_200OuSans252, 108, 2, 1, true, 2000, {}, 16},
        {&MotAMarque4EtLexie202_79_200OuSans252, 108, 3, 1, false, 2000, {}, 16},
        {&MotAMarque4EtLexie202_79_200OuSans252, 113, 0, 0, true, 2520, {}, 16},
        {&MotAMarque4EtLexie202_79_200OuSans252, 108, 0, 0, true, 2490, {}, 16},
        {&MotAMarque4EtLexie202_79_200OuSans252, 108, 0, 0, true, 3650, {}, 16},
        {&MotAMarque4EtLexie202_79_200OuSans252, 108, 0, 0, false, 7, {}, 16},
        {&MotEstLexie950SansSorte1a4NiCapitale, 51, 0, 0, true, 9500},
        {&MotEstLexie950SansSorte1a4NiCapitale, 51, 0, 0, false, 9500, {}, 0, 2},
        {&MotEstPreposition5HorsSorte1a5, 5, 0, 0, true},
        {&MotEstPreposition5HorsSorte1a5, 5, 0, 0, false, 7, {}, 0, 5},
        {&MotEstPreposition5OuLexie284, 4, 0, 0, true, 2840},
        {&MotEstAuxiliaire206Lexie185, 206, 0, 0, true, 1850},
        {&MotEstAuxiliaire206Lexie185, 151, 0, 0, false, 1850},
        {&MotEstLexie250_252_366Ou200, 108, 0, 0, true, 2000},
        {&MotEstLexie250_252_366Ou200, 108, 0, 0, false, 2490},
    });
}

TEST_F(MembresSecondJeu, CompatibleDeterminers)
{
    // Builds a reading and asks the predicate at once. Lexeme and category come last with defaults
    // because most calls vary just the traits, the number and the mark.
    const auto Determinant = [this](std::vector<TraitLexie> traits, uint16_t nombre, bool marque2, int32_t lexie = 7,
                                    uint16_t categorie = 53) {
        MotMasques* m = Masques(categorie, std::move(traits), lexie);
        m->nombre = nombre;
        m->MetsEtatBit2(marque2);
        return MotEstDeterminantCompatible(m);
    };
    EXPECT_TRUE(Determinant({T(1064)}, 1, true));
    EXPECT_FALSE(Determinant({T(1064)}, 2, false));
    // These two calls differ in the mark alone: trait 1066 is accepted without it and refused with
    // it.
    EXPECT_TRUE(Determinant({T(1066)}, 1, false));
    EXPECT_FALSE(Determinant({T(1066)}, 1, true));
    // Here the number decides: trait 1068 passes with 1 and fails with 3, so a mask holding both
    // numbers does not count as singular.
    EXPECT_TRUE(Determinant({T(1068)}, 1, false));
    EXPECT_FALSE(Determinant({T(1068)}, 3, false));
    // Trait 1072 counts unless its value of trait 442 is 32 (the lexicon's
    // value 2709; 2706 gives 4). The value is read on a reading with
    // morphology only: a plain reading has none, so 32 does not refuse it.
    const auto AvecMorpho = [this](int32_t valeur) {
        // Masques gives a plain reading, so this one is made directly with the type that carries
        // morphology. It is allocated through the fixture's tas, and the test does not delete it.
        auto* m = new (&tas) Mot_AvecMorpho();
        m->InitialiseAvecMorpho(0, 1, "ce", "ce", 2, 0, &Lexie(53, {T(1072), T(442, valeur)}), 3, 1);
        return MotEstDeterminantCompatible(m);
    };
    EXPECT_TRUE(AvecMorpho(2706));
    EXPECT_FALSE(AvecMorpho(2709));
    EXPECT_TRUE(Determinant({T(1072), T(442, 2709)}, 1, false));
    EXPECT_TRUE(Determinant({T(1072)}, 1, false));
    // Lexemes 4320 and 1200, known as 432 and 120, are accepted without any trait, even with
    // number 2 and the mark set. With lexeme 7 and no trait the answer is false, as checked below.
    EXPECT_TRUE(Determinant({}, 2, true, 4320));
    EXPECT_TRUE(Determinant({}, 2, true, 1200));
    // Traits 1079 and 1067 pass with number 2 and the mark set, although the same mark makes trait
    // 1066 fail.
    EXPECT_TRUE(Determinant({T(1079)}, 2, true));
    EXPECT_TRUE(Determinant({T(1067)}, 2, true));
    EXPECT_FALSE(Determinant({}, 1, false));
    EXPECT_FALSE(Determinant({T(1064)}, 1, false, 7, 45));
    EXPECT_FALSE(MotEstDeterminantCompatible(nullptr));
}

TEST_F(MembresSecondJeu, AgreementTraitsAgainstMasks)
{
    // Verifie's rows have no modes mask, which the verb forms below need, so this test has its own
    // row type and loop.
    struct Trait {
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        uint16_t genre, nombre, modes;
        bool attendu;
    };
    // Most traits come in pairs of rows that differ in one mask. Trait 84 passes with number 3 and
    // fails with 1; trait 93 passes with 1 and fails with 2. Trait 87 needs modes 32 and refuses
    // 16. Trait 92 with the same masks passes in category 208 and fails in 205. Traits 81 and 85
    // pass with all masks at 0.
    const Trait cas[] = {
        {45, {T(81)}, 0, 0, 0, true},
        {45, {T(85)}, 0, 0, 0, true},
        {45, {T(84)}, 1, 3, 0, true},
        {45, {T(84)}, 1, 1, 0, false},
        {45, {T(93)}, 1, 1, 0, true},
        {45, {T(93)}, 1, 2, 0, false},
        {51, {T(83)}, 3, 1, 0, true},
        {51, {T(86)}, 2, 1, 0, false},
        {51, {T(91)}, 1, 2, 0, true},
        {51, {T(91)}, 1, 1, 0, false},
        {51, {T(82)}, 2, 1, 0, true},
        {51, {T(82)}, 1, 1, 0, false},
        {208, {T(92)}, 1, 1, 64, true},
        {205, {T(92)}, 1, 1, 64, false},
        {151, {T(87)}, 0, 0, 32, true},
        {151, {T(87)}, 0, 0, 16, false},
        {45, {T(0)}, 1, 1, 0, false},
        // A verb of trait 284: the forms its value admits, which no table
        // gives yet.
        {151, {T(284, 3), T(81)}, 0, 0, 1, false},
        {45, {T(284, 3), T(81)}, 0, 0, 0, true},
    };
    for (const Trait& c : cas) {
        MotMasques* m = Masques(c.categorie, c.traits);
        m->genre = c.genre;
        m->nombre = c.nombre;
        m->modes = c.modes;
        // The failure message reads traits.front(), which is undefined on an empty vector, so each
        // row must carry at least one trait; the row without a real agreement trait uses T(0).
        EXPECT_EQ(MotTraitsCompatiblesAvecMorphologie(m), c.attendu)
            << c.categorie << " trait " << c.traits.front().monCode << " " << c.genre << " " << c.nombre;
    }
    EXPECT_FALSE(MotTraitsCompatiblesAvecMorphologie(nullptr));
}

TEST_F(MembresSecondJeu, NumbersFrom1To31)
{
    // Both ends of the range are included: 1 and 31 pass, 0 and 32 fail.
    for (const auto& [valeur, attendu] : std::vector<std::pair<int64_t, bool>>{
             {0, false}, {1, true}, {31, true}, {32, false}, {-1, false}, {1001, false}}) {
        auto* m = new (&tas) MotNombre();
        // The text stays "12" for each value, so the answer has to come from DonneValeurNombre:
        // with valeur at 32 the reading is refused although its text would be in range.
        m->Initialise(0, 1, "12", "12", 2, 0, &Lexie(71));
        m->valeur = valeur;
        EXPECT_EQ(MotEstNombre71Entre1Et31(m), attendu) << valeur;
        // The same reading with its value unchanged must fail once its category is no longer 71,
        // even for 1 and 31.
        m->MetsCategorie(69);
        EXPECT_FALSE(MotEstNombre71Entre1Et31(m)) << valeur;
    }
    EXPECT_FALSE(MotEstNombre71Entre1Et31(nullptr));
}

// The settings of the sentence under analysis, read at every call: a block
// changed between two calls changes the answer.
class MembresSecondJeuReglages : public MembresSecondJeu {
protected:
    // The order matters: the analyser must be initialised before its Analex is asked for, and the
    // settings must have their defaults before a test changes single fields.
    void SetUp() override
    {
        MembresSecondJeu::SetUp();
        InstallePredicats();
        analyseur.Initialise();
        // A fatal check, because the pointer is dereferenced just below; when it fails, gtest
        // leaves SetUp and skips the test body.
        ASSERT_NE(analyseur.DonneAnalex(), nullptr);
        MetsReglagesParDefaut(reglages);
        // The address is handed over once. The tests then write into reglages directly, and the
        // next predicate call sees the new values.
        analyseur.DonneAnalex()->MetsReglages(&reglages);
    }
    void TearDown() override
    {
        // The member reglages is declared after analyseur and so destroyed before it. Taking the
        // pointer back here keeps the Analex from holding the address of a destroyed block.
        analyseur.DonneAnalex()->MetsReglages(nullptr);
        // This is a free function, so what it installs is not tied to the life of the fixture;
        // passing null keeps it from carrying over into the next test.
        InstallePredicatsLexicaux(nullptr);
        MembresSecondJeu::TearDown();
    }
    Analyseur analyseur;
    _Reglages reglages;
};

TEST_F(MembresSecondJeuReglages, Trait2028Or2029BySettings)
{
    // The predicates receive just a word, so they reach the settings through the current analyser.
    // This object must stay alive until the last call that depends on them.
    Analyseur::Courant courant(&analyseur);
    // The three readings are made once and reused for each row, so a change in their answers can
    // come from the settings alone.
    Mot* t2028 = Lecture(45, {T(2028)});
    Mot* t2029 = Lecture(45, {T(2029)});
    Mot* aucun = Lecture(45);
    // This local type hides the fixture's Cas within the test.
    struct Cas {
        uint8_t nonFrancophone, habilete, region;
        bool a2028, a2029, aucun;
    };
    // The word with trait 2028 passes in all four rows. Trait 2029 passes in the second row
    // through region 3, but region 3 does not help in the last one, where nonFrancophone is set
    // and the skill is 2.
    const Cas cas[] = {
        // A French speaker outside the region 3: trait 2029 alone is not
        // enough.
        {0, 0, 2, true, false, false},
        {0, 2, 3, true, true, false},
        // A non-French speaker: any word unless the skill is 2.
        {1, 1, 2, true, true, true},
        {1, 2, 3, true, false, false},
    };
    for (const Cas& c : cas) {
        reglages.auteur.nonFrancophone = c.nonFrancophone;
        reglages.auteur.habilete = c.habilete;
        reglages.auteur.region = c.region;
        EXPECT_EQ(MotATrait2028Ou2029SelonReglages(t2028), c.a2028) << int{c.nonFrancophone} << int{c.region};
        EXPECT_EQ(MotATrait2028Ou2029SelonReglages(t2029), c.a2029) << int{c.nonFrancophone} << int{c.region};
        EXPECT_EQ(MotATrait2028Ou2029SelonReglages(aucun), c.aucun) << int{c.nonFrancophone} << int{c.region};
    }
    EXPECT_FALSE(MotATrait2028Ou2029SelonReglages(nullptr));
}

// The node twin asks the head word: with nonFrancophone clear and region 3,
// a head word with neither trait fails; with nonFrancophone set, any head
// word passes while the skill is not 2.
TEST_F(MembresSecondJeuReglages, HeadWordTwinOfTrait2028Or2029)
{
    Analyseur::Courant courant(&analyseur);
    // The node is built on a reading, which becomes the head word that the node predicate
    // examines.
    SArbre* aucun = new (&tas) SArbre(Lecture(45), &tas);
    SArbre* t2029 = new (&tas) SArbre(Lecture(45, {T(2029)}), &tas);
    reglages.auteur.nonFrancophone = 0;
    reglages.auteur.region = 3;
    EXPECT_FALSE(NoyauATrait2028Ou2029SelonReglages(aucun));
    EXPECT_TRUE(NoyauATrait2028Ou2029SelonReglages(t2029));
    // The same node was refused just above; setting nonFrancophone, with the skill at 0, is enough
    // to accept it.
    reglages.auteur.nonFrancophone = 1;
    reglages.auteur.habilete = 0;
    EXPECT_TRUE(NoyauATrait2028Ou2029SelonReglages(aucun));
    // Skill 2 turns the answer back to false, though nonFrancophone is still set and the region is
    // still 3.
    reglages.auteur.habilete = 2;
    EXPECT_FALSE(NoyauATrait2028Ou2029SelonReglages(aucun));
    EXPECT_FALSE(NoyauATrait2028Ou2029SelonReglages(nullptr));
}

}  // namespace
