// The single-query word tests generated from the tables, on readings made by
// hand: the order of an or-member, the proper-noun checks of a category
// test against a bare-category member, masks, semantic traits, written
// forms and the always-true members.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/CategoriesEtFormes.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/PredicatsLexicaux.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

// Count shared by the spy and the test that reads it. It lives outside the class because the spy
// adds no field and its counting method is const. It is never reset automatically, so the test
// puts it back to 0 before each call it measures.
int gEstLexie = 0;

// A reading that counts the known-lexeme questions asked of it (same size as
// a Mot: no field of its own).
class MotEspion : public Mot {
public:
    // Counts the question, then lets the base class answer, so a spied word gives the same results
    // as a plain Mot. The count works because the predicates hold a base pointer and reach this
    // method by virtual dispatch.
    bool EstLexie(uint16_t code) const override
    {
        ++gEstLexie;
        return Mot::EstLexie(code);
    }
};

// Fixture for the tests whose readings need only a category, traits, senses, a lexeme number and a
// written form. The composite members further down have their own fixture, with many more known
// lexemes.
class MembresMots : public LecturesEssai {
protected:
    // Each pair links a known-lexeme index, as it appears in the predicate names, to the lexeme
    // number that the tests give to their readings. A lexeme numbered 1500 therefore answers to
    // index 150. The number 7 used by the written-form tests is in no pair, so those words are
    // none of these lexemes.
    MembresMots() : LecturesEssai({{150, 1500}, {1143, 11430}, {991, 9910}, {926, 9260}}) {}

    // A proper noun with a class indicator that nothing at its place
    // confirms: it fails the proper-noun checks.
    Mot* NomPropreNonConfirme(std::vector<TraitLexie> traits = {})
    {
        // Category 68 is the one the proper-noun tests look for, so the category itself is right
        // and only the indicator set next can make a test fail. Traits are optional, for members
        // that ask for one as well.
        Mot* m = Lecture(68, std::move(traits));
        // The constant is widened to 64 bits before the shift: with a plain 32-bit int, shifting
        // by 33 would be undefined.
        m->MetsIndicateurs(uint64_t{1} << 33, true);
        return m;
    }
};

// The order and the early stop cannot be seen in the boolean answer, so this test counts the
// questions instead. It uses one word that matches the first index of the name and one that
// matches the last.
TEST_F(MembresMots, AnOrMemberStopsAtItsFirstMatch)
{
    // Built by hand in the fixture's tas, because Lecture hands back a reading of its own making
    // that would count nothing. The placement form takes its memory from tas, and the test deletes
    // nothing.
    Mot* espion = new (&tas) MotEspion();
    espion->Initialise(0, 1, "mot", "mot", 3, 0, &Lexie(45, {}, {}, 1500));
    gEstLexie = 0;
    EXPECT_TRUE(MotEstLexie150Ou1143Ou991(espion));
    // Lexeme 1500 is index 150, the first in the name, so the answer is known after one question;
    // 1143 and 991 are not asked. A higher count would mean that the chain goes on after its
    // match.
    EXPECT_EQ(gEstLexie, 1);
    // A word that is none of them is asked each index, in the name's order.
    Mot* autre = new (&tas) MotEspion();
    // Lexeme 9910 is index 991, the last in the name. The answers are no for 150, no for 1143 and
    // yes for 991, which makes three questions.
    autre->Initialise(0, 1, "mot", "mot", 3, 0, &Lexie(45, {}, {}, 9910));
    gEstLexie = 0;
    EXPECT_TRUE(MotEstLexie150Ou1143Ou991(autre));
    EXPECT_EQ(gEstLexie, 3);
    // Same word with a chain that does not contain 991: neither index matches, and the member runs
    // to its end and answers false.
    EXPECT_FALSE(MotEstLexie150Ou452(autre));
    EXPECT_TRUE(MotEstLexie926(Lecture(45, {}, {}, 9260)));
    // The twin with the Bis suffix must give the same answer as the member above on the same kind
    // of reading.
    EXPECT_TRUE(MotEstLexie926Bis(Lecture(45, {}, {}, 9260)));
    // A null word is refused even by a negative member. "Is not lexeme 102" is thus not the plain
    // negation of "is lexeme 102": on null, negating the positive test could not be relied on to
    // give this answer.
    EXPECT_FALSE(MotNEstPasLexie102(nullptr));
    EXPECT_TRUE(MotNEstPasLexie102(Lecture(45, {}, {}, 9260)));
}

TEST_F(MembresMots, AProperNounFailingItsChecksFailsTheCategoryTestNotTheBareOne)
{
    // Trait 1212 is there for the last member, which asks for it. With the trait present, the way
    // each member reads the category is the one thing that separates the answers.
    Mot* nom = NomPropreNonConfirme({T(1212)});
    EXPECT_FALSE(MotEstNomPropre68(nom));
    // The negative member follows the checks too: a reading of category 68 that fails them is
    // reported as not being a proper noun.
    EXPECT_TRUE(MotNEstPasNomPropre68(nom));
    // MotEstNomPropreATrait1212 reads the bare category.
    EXPECT_TRUE(MotEstNomPropreATrait1212(nom));
    // The control case: same category without the indicator. Both answers flip, which shows that
    // the refusals above come from the indicator and not from category 68.
    Mot* confirme = Lecture(68);
    EXPECT_TRUE(MotEstNomPropre68(confirme));
    EXPECT_FALSE(MotNEstPasNomPropre68(confirme));
}

// Covers the simplest generated members through one table, then the semantic-trait members, whose
// answer can also depend on the indicators of the word.
TEST_F(MembresMots, CategoriesTraitsAndSemanticTraits)
{
    // One row: the member, the category and traits of the reading to build for it, and the
    // expected answer. The members are free functions that take one word, so a plain function
    // pointer holds them.
    struct Cas {
        bool (*membre)(const Mot*);
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        bool attendu;
    };
    // Many rows come in pairs around a boundary. For the determiners, 59 is accepted and 56
    // refused, although 56 lies between 55 and 57: the name is a list, not a range. In the same
    // way 206 counts for EstVerbeOuAuxiliaire and 205 does not. A new member is best given one
    // accepted and one refused reading.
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
    // The same lexeme content as the reading just accepted, now with bit 34 set on the word. Since
    // sense 1726 is still present, the refusal can only come from the indicator. This is another
    // bit than the 33 used for the unconfirmed proper noun.
    Mot* classe = Lecture(68, {}, {S(0, 1726)});
    classe->MetsIndicateurs(uint64_t{1} << 34, true);
    EXPECT_FALSE(MotASemantique1726(classe));
    // The two readings differ only in their sense, 1645 against 1674, so the member must look at
    // the sense number and not merely at the presence of a sense.
    EXPECT_TRUE(MotPeutAvoirSemantique1645(Lecture(45, {}, {S(0, 1645)})));
    EXPECT_FALSE(MotPeutAvoirSemantique1645(Lecture(45, {}, {S(0, 1674)})));
}

TEST_F(MembresMots, ALexemeWithAListTraitValue)
{
    // Kept as a reference because the value is set on the lexeme itself, before a word is built on
    // it. Lecture would give the word and leave no direct hold on its lexeme.
    LexieEssaiMot& avec = Lexie(45);
    avec.MetsValeur255(260, 1234);
    EXPECT_TRUE(MotALexieListesCooc(NouveauMot(tas, avec)));
    // Neither a lexeme without the value nor a null word has a list, and both give false.
    EXPECT_FALSE(MotALexieListesCooc(Lecture(45)));
    EXPECT_FALSE(MotALexieListesCooc(nullptr));
}

TEST_F(MembresMots, WeightsAndTraitsOfTheLowWeightMembers)
{
    // The limit lies between 77 and 78. At 77 the word counts as low weight, so the first member
    // says yes and its opposite says no; at 78 both answers change. These readings carry no trait,
    // so the weight decides alone.
    Mot* leger = Lecture(45);
    leger->MetsPoids(77);
    EXPECT_TRUE(MotATrait1223Ou1224Ou1227OuPoidsFaible(leger));
    EXPECT_FALSE(MotHorsTraits1223a1227(leger));
    Mot* plein = Lecture(45);
    plein->MetsPoids(78);
    EXPECT_FALSE(MotATrait1223Ou1224Ou1227OuPoidsFaible(plein));
    EXPECT_TRUE(MotHorsTraits1223a1227(plein));
    Mot* marque = Lecture(45, {T(1224)});
    // A weight of 128 is far above the limit, so the yes that follows can only come from trait
    // 1224. Either condition is enough for this member.
    marque->MetsPoids(128);
    EXPECT_TRUE(MotATrait1223Ou1224Ou1227OuPoidsFaible(marque));
}

// Each refused form is one step away from an accepted one: another case, another byte for the
// apostrophe, another last letter, or a plain e for the accented byte. No folding of case or
// accents takes place before the comparison.
TEST_F(MembresMots, WrittenFormsAreComparedByteForByte)
{
    EXPECT_TRUE(MotEstFormeCApostrophe(Lecture(119, {}, {}, 7, "c'")));
    EXPECT_FALSE(MotEstFormeCApostrophe(Lecture(119, {}, {}, 7, "C'")));
    EXPECT_FALSE(MotEstFormeCApostrophe(Lecture(119, {}, {}, 7, "c\xD5")));
    EXPECT_FALSE(MotEstFormeCApostrophe(Lecture(119, {}, {}, 7, "ce")));
    // The accented letters are single bytes written as hex escapes. An escape swallows every hex
    // digit that follows it, and it ends here because t is not one. Before a letter from a to f
    // the literal would have to be split in two.
    EXPECT_TRUE(MotEstFormeEte(Lecture(45, {}, {}, 7, "\x8Et\x8E")));
    EXPECT_FALSE(MotEstFormeEte(Lecture(45, {}, {}, 7, "ete")));
    EXPECT_TRUE(MotEstFormeCCedilleApostrophe(Lecture(119, {}, {}, 7, "\x8D'")));
}

TEST_F(MembresMots, ForwardersAndAlwaysTrueMembersAcceptReadingsOfKind1To5)
{
    // MetsNiveau sets the reading kind that these members look at. The loop covers 1 to 5 because
    // the members differ on where they stop: some ignore the kind, one wants exactly 5, and one
    // refuses 1 to 4. The kind is converted to int for the messages, since a uint8_t would be
    // printed as a character.
    for (uint8_t sorte = 1; sorte <= 5; ++sorte) {
        Mot* m = Lecture(151);
        m->MetsNiveau(sorte);
        EXPECT_TRUE(ToujoursVraiMot(m)) << int{sorte};
        EXPECT_TRUE(ToujoursVraiRelatif(m, m)) << int{sorte};
        EXPECT_TRUE(MotEstVerbe(m)) << int{sorte};
        // False for kinds 1 to 4 and true for 5, so it is an equality and not a lower limit
        // reached earlier in the loop.
        EXPECT_EQ(MotSorteLectureEgale5(m), sorte == 5);
        // The preposition test leaves out kinds 1 to 4 only.
        Mot* p = Lecture(6);
        // Category 6 is right in each turn, so the kind alone decides: kind 4 is refused, kind 5
        // accepted.
        p->MetsNiveau(sorte);
        EXPECT_EQ(MotEstPreposition6HorsSorte1a4(p), sorte == 5) << int{sorte};
    }
    EXPECT_TRUE(ToujoursVrai());
    // Despite their names, the versions that take words are not true for null. They still act as a
    // presence check; the version without arguments has nothing to check and answers true.
    EXPECT_FALSE(ToujoursVraiMot(nullptr));
    EXPECT_FALSE(ToujoursVraiRelatif(nullptr, nullptr));
}

// The member answers true when a capital is present and neither the category nor the traits
// account for it.
TEST_F(MembresMots, ACapitalThatNothingInTheReadingExplains)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        const char* forme;
        bool attendu;
    };
    // Trait 1297 turns the answer around for category 68: the capital of "Lyon" is explained
    // without it and unexplained with it. For category 45 the capital of "Pomme" is unexplained
    // unless trait 1318 is present. Category 84 is refused outright.
    const Cas cas[] = {
        {"capital of a common noun", 45, {}, "Pomme", true},
        {"no capital", 45, {}, "pomme", false},
        {"trait 1318", 45, {T(1318)}, "Pomme", false},
        {"proper noun without trait 1297", 68, {}, "Lyon", false},
        {"proper noun with trait 1297", 68, {T(1297)}, "Lyon", true},
        {"category 84", 84, {}, "Pomme", false},
    };
    for (const Cas& k : cas) {
        // The lexeme number 7 matches none of the fixture's known lexemes, so no lexeme-specific
        // rule is brought in by the table.
        Mot* m = Lecture(k.categorie, k.traits, {}, 7, k.forme);
        EXPECT_EQ(MotAMajusculeDeNomCommun(m), k.attendu) << k.quoi;
        // Both twins run on the same word, so a change made to one and not to the other shows up
        // here.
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
    // No column holds an expected answer because each row expects false. The rows cover the gates
    // one by one: no trait, the trait with kind 3 or 5, the trait with the form flag, and the
    // trait with neither. None of these combinations can stand in for the other reading that the
    // last step looks for.
    const Cas cas[] = {
        {"no trait 2122", {}, 3, true},          {"trait, kind 3", {T(2122)}, 3, false},
        {"trait, kind 5", {T(2122)}, 5, false},  {"trait, form flag 1", {T(2122)}, 0, true},
        {"trait, neither", {T(2122)}, 2, false},
    };
    for (const Cas& k : cas) {
        Mot* m = Lecture(45, k.traits);
        m->MetsNiveau(k.sorte);
        m->MetsDrapeauAnalyse1(k.formeMarquee);
        // Checks that the flag really took the value of the row. As the answer is false in each
        // case, a flag that was not set would otherwise go unnoticed.
        EXPECT_EQ(m->ADrapeauAnalyse1(), k.formeMarquee) << k.quoi;
        EXPECT_FALSE(MotTrait2122SorteAvecLectureLexie226(m)) << k.quoi;
    }
    EXPECT_FALSE(MotTrait2122SorteAvecLectureLexie226(nullptr));
}

}  // namespace

namespace {

// Fixture for the members that combine category, traits, senses, masks, weight and lexeme.
// Readings come from Masques, whose mask fields are then set by hand, or from Lis, which takes a
// whole description.
class MembresComposites : public LecturesEssai {
protected:
    // Lists the known-lexeme indexes that the tests may name directly: a case writes .lexie = 116,
    // not a lexeme number as in the first fixture. Each index put in .lexie below appears in this
    // list, and the two must be kept in step.
    MembresComposites()
        : LecturesEssai(LexiesConnuesNumerotees({116, 117, 118, 119, 150, 200, 226, 276, 291, 314, 332, 348,  354,
                                                 370, 452, 467, 468, 469, 470, 515, 536, 640, 658, 726, 746,  787,
                                                 850, 873, 926, 928, 929, 936, 938, 974, 975, 981, 996, 1092, 1137}))
    {}

    using Cas = CasLu;
    // Gives the tables a concrete type, so that tests can write rows as nested braces: label,
    // member, reading, expected answer. The designated fields of a reading must follow the order
    // in which they are declared, for example traits before senses and gender before number;
    // otherwise the row does not compile.
    void Verifie(const std::vector<Cas>& cas) { VerifieCas(cas); }
};

// A weight of 77 without traits 1223, 1224 and 1227 fails every member that
// requires "hors traits 1223-1227"; 78 passes them.
TEST_F(MembresComposites, AWeightOf77FailsTheHorsTraitsMembersAnd78Passes)
{
    using Test = bool (*)(const Mot*);
    // Each member is paired with a category it accepts, so that the category cannot be the reason
    // for a refusal.
    const std::pair<uint16_t, Test> membres[] = {
        {45, &MotEstNom45HorsTraits1223a1227EtLexie926},   {51, &MotEstAdjectif51HorsTraits1223a1227},
        {35, &MotEstAdverbe35HorsTraits1223a1227},         {4, &MotEstPreposition4HorsTraits1223a1227},
        {151, &MotEstVerbeOuParticipeHorsTraits1223a1227}, {1, &MotEstInterjectionHorsTraits1223a1227},
    };
    for (const auto& [categorie, test] : membres) {
        Mot* m = Masques(categorie);
        // The same word is weighed twice, 77 then 78, and nothing else about it changes between
        // the two calls. The trait case needs a new reading, because traits belong to its lexeme.
        m->MetsPoids(77);
        EXPECT_FALSE(test(m)) << categorie;
        m->MetsPoids(78);
        EXPECT_TRUE(test(m)) << categorie;
        EXPECT_FALSE(test(Masques(categorie, {T(1227)}))) << categorie;
    }
}

TEST_F(MembresComposites, MasksAreComparedOrTestedBitByBit)
{
    // Number is a mask: bit 1 for singular, bit 2 for plural, 3 for both. "Can be singular" tests
    // the bit: 3 & 1 is set, 2 & 1 is not. "Is plural" compares the whole mask: 3 is not 2 and
    // fails, 2 passes. A word of both numbers is therefore possibly singular but not plural.
    MotMasques* nom = Masques(45);
    nom->nombre = 3;
    EXPECT_TRUE(MotEstNomPeutEtreSingulier(nom));
    EXPECT_FALSE(MotEstNomPluriel(nom));
    nom->nombre = 2;
    EXPECT_TRUE(MotEstNomPluriel(nom));
    EXPECT_FALSE(MotEstNomPeutEtreSingulier(nom));
    // The four masks together describe one verb form. Person 4 is the third person, one bit as for
    // the other masks. The present-tense member refuses the same word because the tense differs.
    MotMasques* verbe = Masques(151);
    verbe->temps = 8;
    verbe->modes = 1;
    verbe->personnes = 4;
    verbe->nombre = 1;
    EXPECT_TRUE(MotEstPasseSimple3eSingulier(verbe));
    EXPECT_FALSE(MotEstPresentIndicatif3eSingulier(verbe));
    // Only the number changes, from 1 to 3. The form is refused because this member wants the
    // singular alone, not a mask that merely contains it.
    verbe->nombre = 3;
    EXPECT_FALSE(MotEstPasseSimple3eSingulier(verbe));
    // Trait 1064 and the singular suit both members, so gender 2 decides: feminine accepts,
    // masculine refuses. The last member asks for the singular and one trait of its list, and
    // accepts whatever led the other two apart.
    MotMasques* determinant = Masques(53, {T(1064)});
    determinant->nombre = 1;
    determinant->genre = 2;
    EXPECT_TRUE(MotATrait1064SingulierFeminin(determinant));
    EXPECT_FALSE(MotATrait1064SingulierMasculin(determinant));
    EXPECT_TRUE(MotEstDeterminantSingulierATrait1066_1072_1068_1064(determinant));
}

// Every member that requires "hors traits 1223-1227" refuses a reading
// below the weight 78 or with trait 1224, and accepts it at 78; the
// threshold of 110 and trait 1226 make the wider chain.
TEST_F(MembresComposites, EveryHorsTraitsMemberRefusesAWeightBelow78)
{
    // A member with a reading that meets all of its other conditions. That is what lets the weight
    // or trait 1224, added later, be the sole cause of a refusal.
    struct Membre {
        bool (*membre)(const Mot*);
        Lu lu;
    };
    // A field left out keeps the default of the description; the category is then 45, which is why
    // the noun rows do not give it and one row is empty. A member that asks for a trait, sense or
    // mask finds it in its row: trait 199 satisfies the list 218, 199, 247.
    const std::vector<Membre> membres = {
        {&MotEstNomASemantique1717HorsTraits1223a1227, {.sem = {S(0, 1717)}}},
        {&MotEstNom45HorsTraitsPeutEtreFeminin, {.genre = 3}},
        {&MotEstNom45HorsTraitsATrait218_199_247, {.traits = {T(199)}}},
        {&MotEstNom45HorsTraitsHorsLexie658EtSemantique1641, {}},
        {&MotEstPrenomHorsTraits1223a1227, {.categorie = 68, .sem = {S(0, 1783)}}},
        {&MotEstAdjectifHorsTraitsHors1226Et1004, {.categorie = 51}},
        {&MotEstAdjectifHorsTraitsPeutEtrePlurielBis, {.categorie = 51, .nombre = 3}},
        {&MotEstAdjectifHorsTraitsATrait1003Ou1005Ou1000, {.categorie = 51, .traits = {T(1003)}}},
        {&MotEstAdjectifATrait1005Ou1000HorsTraitsHorsSorteLecture1a4, {.categorie = 51, .traits = {T(1000)}}},
        {&MotEstAdjectifOuParticipe208HorsTraits1223a1227, {.categorie = 208}},
        {&MotEstAdjectifHorsTraitsNiLexie536Ou640Ou226Ou981Ou1092, {.categorie = 51}},
        {&MotEstPreposition14HorsTraits1223a1227, {.categorie = 14}},
        {&MotEstPreposition4HorsTraits1223a1227ATrait420, {.categorie = 4, .traits = {T(420)}}},
        {&MotEstParticipePasse205OuAuxiliaire207HorsTraits1223a1227, {.categorie = 207}},
        {&MotEstParticipePasse208HorsTraits1223a1227, {.categorie = 208}},
    };
    for (const Membre& m : membres) {
        // Works on a copy, since the rows are const and the weight and traits are changed. Lis is
        // called again after each change, because the description has to be turned into a new
        // reading.
        Lu lu = m.lu;
        lu.poids = 77;
        EXPECT_FALSE(m.membre(Lis(lu))) << lu.categorie;
        lu.poids = 78;
        EXPECT_TRUE(m.membre(Lis(lu))) << lu.categorie;
        // Added last, while the weight is still 78. The reading has just been accepted at that
        // weight, so the refusal that follows is due to trait 1224.
        lu.traits.push_back(T(1224));
        EXPECT_FALSE(m.membre(Lis(lu))) << lu.categorie;
    }
    // Here the limit is 110: 109 is low and 110 is not. Trait 1226 is enough for both members. The
    // one that names traits only ignores the weight, which the last row shows with a weight of 10
    // and the answer false.
    Verifie({
        {"weight 109", &MotATrait1223a1227OuPoidsSous110, {.poids = 109}, true},
        {"weight 110", &MotATrait1223a1227OuPoidsSous110, {.poids = 110}, false},
        {"trait 1226", &MotATrait1223a1227OuPoidsSous110, {.traits = {T(1226)}}, true},
        {"trait 1226 alone", &MotATrait1223_1224_1226_1227, {.traits = {T(1226)}}, true},
        {"trait 1227", &MotATrait1223_1224_1226_1227, {.traits = {T(1227)}}, true},
        {"no trait", &MotATrait1223_1224_1226_1227, {.poids = 10}, false},
    });
}

// Most rows come in groups that keep the category and trait and vary one mask, so the failing
// label points at the condition concerned.
TEST_F(MembresComposites, DeterminersPronounsAndConjunctions)
{
    // Marks are numbered by bit: .marques = 1 is mark 0 and .marques = 4 is mark 2. Trait 1068
    // wants gender exactly 2, so 3 is refused, but mark 2 makes a masculine pass. For lexeme 116
    // the same mark is a ground for refusal, and its masks must be exactly masculine and singular,
    // while 118 is accepted without any. A conjunction opens the sentence at token 0; at token 3
    // with no reading before it, it does not.
    Verifie({
        {"1068 feminine",
         &MotEstDeterminant1068FemininOuMarque2,
         {.categorie = 53, .traits = {T(1068)}, .genre = 2},
         true},
        {"1068 both genders",
         &MotEstDeterminant1068FemininOuMarque2,
         {.categorie = 53, .traits = {T(1068)}, .genre = 3},
         false},
        {"1068 masculine with mark 2",
         &MotEstDeterminant1068FemininOuMarque2,
         {.categorie = 53, .traits = {T(1068)}, .genre = 1, .marques = 4},
         true},
        {"1068 on a noun", &MotEstDeterminant1068FemininOuMarque2, {.traits = {T(1068)}, .genre = 2}, false},
        {"1066 with mark 0",
         &MotEstDeterminantMarque0ATrait1066,
         {.categorie = 53, .traits = {T(1066)}, .marques = 1},
         true},
        {"1066 without mark 0", &MotEstDeterminantMarque0ATrait1066, {.categorie = 53, .traits = {T(1066)}}, false},
        {"1072 singular",
         &MotEstDeterminant1072SingulierOuValeur32,
         {.categorie = 53, .traits = {T(1072)}, .nombre = 1},
         true},
        {"1072 plural",
         &MotEstDeterminant1072SingulierOuValeur32,
         {.categorie = 53, .traits = {T(1072)}, .nombre = 2},
         false},
        {"marked adjective", &MotEstAdjectifMarqueOuDeterminant, {.categorie = 51, .traits = {T(997)}}, true},
        {"plain adjective", &MotEstAdjectifMarqueOuDeterminant, {.categorie = 51}, false},
        {"category 6", &MotEstAdjectifMarqueOuDeterminant, {.categorie = 6}, true},
        {"category 61", &MotEstAdjectifMarqueOuDeterminant, {.categorie = 61}, true},
        {"116 masculine singular",
         &MotEstLexie117Ou118OuLexie116MasculinSingulier,
         {.lexie = 116, .genre = 1, .nombre = 1},
         true},
        {"116 with mark 2",
         &MotEstLexie117Ou118OuLexie116MasculinSingulier,
         {.lexie = 116, .genre = 1, .nombre = 1, .marques = 4},
         false},
        {"116 of both numbers",
         &MotEstLexie117Ou118OuLexie116MasculinSingulier,
         {.lexie = 116, .genre = 1, .nombre = 3},
         false},
        {"118 whatever its masks", &MotEstLexie117Ou118OuLexie116MasculinSingulier, {.lexie = 118}, true},
        {"a demonstrative pronoun", &MotEstLexie117_118_116OuPronomDemonstratif119, {.categorie = 119}, true},
        {"known lexeme 119", &MotEstLexie117_118_116OuPronomDemonstratif119, {.lexie = 119}, true},
        {"116 feminine",
         &MotEstLexie117_118_116OuPronomDemonstratif119,
         {.lexie = 116, .genre = 2, .nombre = 1},
         false},
        {"332 plural", &MotEstLexie116Ou332Pluriel, {.lexie = 332, .nombre = 2}, true},
        {"332 of both numbers", &MotEstLexie116Ou332Pluriel, {.lexie = 332, .nombre = 3}, false},
        {"172", &MotEstConjonctionDeCoordination157_164_166_167_165_172, {.categorie = 172}, true},
        {"168", &MotEstConjonctionDeCoordination157_164_166_167_165_172, {.categorie = 168}, false},
        {"166 not among three", &MotEstConjonctionDeCoordination157_164_167, {.categorie = 166}, false},
        {"164 among three", &MotEstConjonctionDeCoordination157_164_167, {.categorie = 164}, true},
        {"at token 0", &MotEstConjonctionDeCoordinationEnDebut, {.categorie = 165}, true},
        {"at token 3, nothing before", &MotEstConjonctionDeCoordinationEnDebut, {.categorie = 165, .debut = 3}, false},
        {"a colon", &MotEstDeuxPoints185OuLexie370, {.categorie = 185}, true},
        {"known lexeme 370", &MotEstDeuxPoints185OuLexie370, {.lexie = 370}, true},
        {"quote with 1332", &MotEstGuillemetATrait1332, {.categorie = 176, .traits = {T(1332)}}, true},
        {"third person", &MotEstPronomPersonnel108TroisiemePersonne, {.categorie = 108, .personnes = 4}, true},
    });
}

// The bare-category members accept a proper noun that fails the
// proper-noun checks; on category 180 both forms of the punctuation test
// answer alike, whatever the word.
TEST_F(MembresComposites, BareCategoriesRangesAndPunctuation)
{
    // Both ranges include their ends: 108 and 150 pass while 107 and 151 fail, and 176 and 197
    // pass while 175 and 198 fail. The participle member is an equality, so 208 is not taken for
    // 205.
    Verifie({
        {"107", &MotEstPronom108a150, {.categorie = 107}, false},
        {"108", &MotEstPronom108a150, {.categorie = 108}, true},
        {"150", &MotEstPronom108a150, {.categorie = 150}, true},
        {"151", &MotEstPronom108a150, {.categorie = 151}, false},
        {"175", &MotEstSigneTypographique176a197, {.categorie = 175}, false},
        {"176", &MotEstSigneTypographique176a197, {.categorie = 176}, true},
        {"197", &MotEstSigneTypographique176a197, {.categorie = 197}, true},
        {"198", &MotEstSigneTypographique176a197, {.categorie = 198}, false},
        {"205", &MotEstParticipePasse205, {.categorie = 205}, true},
        {"208", &MotEstParticipePasse205, {.categorie = 208}, false},
    });
    for (uint16_t categorie : {180, 68, 45})
        for (bool trait : {false, true}) {
            // The class indicator is set for the three categories, so that a member applying the
            // proper-noun checks would have a chance to differ from one reading the bare category.
            Lu lu{.categorie = categorie, .classe = true};
            if (trait) lu.traits = {T(1234)};
            Mot* m = Lis(lu);
            // First the two forms are compared with each other, then one of them with the expected
            // value. Of the six combinations, only category 180 with trait 1234 gives true.
            EXPECT_EQ(MotEstPonctuation180ATrait1234(m), MotEstSigneDePonctuationATrait1234(m)) << categorie;
            EXPECT_EQ(MotEstPonctuation180ATrait1234(m), categorie == 180 && trait) << categorie;
        }
    // A proper noun that fails its checks: the bare test of 45 reads past
    // them, the category tests of 68 do not.
    EXPECT_FALSE(MotEstNomPropreATrait1415(Lis({.categorie = 68, .traits = {T(1415)}, .classe = true})));
    // The same description without the class indicator: the trait and category were right all
    // along, and the indicator alone caused the refusal before it.
    EXPECT_TRUE(MotEstNomPropreATrait1415(Lis({.categorie = 68, .traits = {T(1415)}})));
    EXPECT_FALSE(MotEstPronom108a150(nullptr));
}

// The opening sign of a pair: what the lexeme records, else the sign as
// written.
TEST_F(MembresComposites, OpeningAndClosingSignsOfPairs)
{
    // On category 176 the two quote members are opposites, so each sign is run through both. The
    // category comes first: an opening parenthesis read as 177 is not an opening quote, although
    // the sign itself opens a pair.
    Verifie({
        {"«", &MotEstGuillemetOuvrant, {.categorie = 176, .forme = "\xC7"}, true},
        {"»", &MotEstGuillemetOuvrant, {.categorie = 176, .forme = "\xC8"}, false},
        {"» not opening", &MotEstGuillemetNonOuvrant, {.categorie = 176, .forme = "\xC8"}, true},
        {"« not opening", &MotEstGuillemetNonOuvrant, {.categorie = 176, .forme = "\xC7"}, false},
        {"(", &MotEstParentheseOuvrante, {.categorie = 179, .forme = "("}, true},
        {")", &MotEstParentheseOuvrante, {.categorie = 179, .forme = ")"}, false},
        {"( read as a quote", &MotEstGuillemetOuvrant, {.categorie = 177, .forme = "("}, false},
    });
    // A straight quote opens when its lexeme says so.
    Mot* droit = Lis({.categorie = 176, .forme = "\""});
    // The written sign is the same on both sides of a quotation and tells nothing. As long as the
    // lexeme records nothing, the quote counts as not opening.
    EXPECT_TRUE(MotEstGuillemetNonOuvrant(droit));
    // Changes the same word in place. Both answers flip without any change to the category or
    // form, so the recorded byte is consulted before the sign.
    droit->MetsOctetLexieB(1);
    EXPECT_TRUE(MotEstGuillemetOuvrant(droit));
    EXPECT_FALSE(MotEstGuillemetNonOuvrant(droit));
}

TEST_F(MembresComposites, NumbersAndWrittenForms)
{
    // A day runs from 1 to 31, with 0 and 32 as the first refused values. The variant for 71
    // refuses category 69 even when the value fits. Lexeme 1137 is excluded for 69 only: with 71
    // it still passes. The form "1" needs the singular bit, so number 3 passes (3 & 1) and number
    // 2 fails. "La" and "las" show that the form must match in case and length.
    Verifie({
        {"71 worth 2", &MotEstNombreAutreQueUn, {.categorie = 71, .valeur = 2}, true},
        {"71 worth 1", &MotEstNombreAutreQueUn, {.categorie = 71, .valeur = 1}, false},
        {"69 worth 3", &MotEstNombreAutreQueUn, {.categorie = 69, .valeur = 3}, true},
        {"a noun worth 3", &MotEstNombreAutreQueUn, {.valeur = 3}, false},
        {"worth 0", &MotEstNombreDeJour, {.categorie = 71, .valeur = 0}, false},
        {"worth 1", &MotEstNombreDeJour, {.categorie = 69, .valeur = 1}, true},
        {"worth 31", &MotEstNombreDeJour, {.categorie = 71, .valeur = 31}, true},
        {"worth 32", &MotEstNombreDeJour, {.categorie = 71, .valeur = 32}, false},
        {"69 worth 5", &MotEstNombre71DeJour, {.categorie = 69, .valeur = 5}, false},
        {"71 worth 31", &MotEstNombre71DeJour, {.categorie = 71, .valeur = 31}, true},
        {"69, lexeme 1137", &MotEstNombre71OuCardinalHorsLexie1137, {.categorie = 69, .lexie = 1137}, false},
        {"71, lexeme 1137", &MotEstNombre71OuCardinalHorsLexie1137, {.categorie = 71, .lexie = 1137}, true},
        {"69", &MotEstNombre71OuCardinalHorsLexie1137, {.categorie = 69}, true},
        {"\"1\" of both numbers", &MotEstLexie348Ou1137OuUnPeutEtreSingulier, {.nombre = 3, .forme = "1"}, true},
        {"\"1\" plural", &MotEstLexie348Ou1137OuUnPeutEtreSingulier, {.nombre = 2, .forme = "1"}, false},
        {"lexeme 348", &MotEstLexie348Ou1137OuUnPeutEtreSingulier, {.lexie = 348, .nombre = 1}, true},
        {"\"2\"", &MotEstLexie348Ou1137OuUnPeutEtreSingulier, {.nombre = 1, .forme = "2"}, false},
        {"la", &MotEstFormeLa, {.categorie = 53, .forme = "la"}, true},
        {"La", &MotEstFormeLa, {.categorie = 53, .forme = "La"}, false},
        {"las", &MotEstFormeLa, {.categorie = 53, .forme = "las"}, false},
    });
}

// Each row expects false, including the two of category 205, the category that the member names.
// Traits 2671 and 2067 do not change that.
TEST_F(MembresComposites, AnAgreeingParticipleWaitsForTheLexicalStagesTest)
{
    // A participle whose lexeme has none of the traits that refuse the
    // agreement is still refused: the lexical stage's own test of an
    // agreeing participle is kept on no reading (and a reading that is not
    // a verb reading never agrees).
    Verifie({
        {"205 without traits", &MotEstParticipe205Accordable, {.categorie = 205}, false},
        {"205 of 2671 and 2067",
         &MotEstParticipe205Accordable,
         {.categorie = 205, .traits = {T(2671), T(2067)}},
         false},
        {"208", &MotEstParticipe205Accordable, {.categorie = 208}, false},
    });
    EXPECT_FALSE(MotEstParticipe205Accordable(nullptr));
}

// Noun members add one condition to category 45, so the rows include other categories carrying the
// right trait or sense: 1184 on an adjective and 1703 on a verb are refused.
TEST_F(MembresComposites, NounsByTraitSenseMaskAndReadingKind)
{
    // Kinds 1 to 4 are shut out and kind 5 is not, as the rows of trait 191 show. Gender and
    // number are tested by bit for "can be": 3 & 2 is set, so a noun of both genders can be
    // feminine, while 1 & 2 is 0. Mark 4 is written 16, that is 1 << 4. A feminine proper noun
    // needs sense 1811 to pass as a region.
    Verifie({
        {"191", &MotEstNomATrait191HorsSorteLecture1a4, {.traits = {T(191)}}, true},
        {"191 of kind 4", &MotEstNomATrait191HorsSorteLecture1a4, {.traits = {T(191)}, .sorte = 4}, false},
        {"191 of kind 5", &MotEstNomATrait191HorsSorteLecture1a4, {.traits = {T(191)}, .sorte = 5}, true},
        {"372", &MotEstNomATrait372HorsSemantique1641Et1460, {.traits = {T(372)}}, true},
        {"372 with 1460",
         &MotEstNomATrait372HorsSemantique1641Et1460,
         {.traits = {T(372)}, .sem = {S(0, 1460)}},
         false},
        {"1184", &MotEstNomATrait1183Ou1184, {.traits = {T(1184)}}, true},
        {"1184 on an adjective", &MotEstNomATrait1183Ou1184, {.categorie = 51, .traits = {T(1184)}}, false},
        {"sense 1711", &MotEstNomATrait1127Ou1247OuSemantique1711, {.sem = {S(0, 1711)}}, true},
        {"1641", &MotEstNomASemantique1641Hors1668, {.sem = {S(0, 1641)}}, true},
        {"1641 and 1668", &MotEstNomASemantique1641Hors1668, {.sem = {S(0, 1641), S(0, 1668)}}, false},
        {"1664", &MotEstNomASemantique1664, {.sem = {S(0, 1664)}}, true},
        {"1703 on a verb", &MotEstNomASemantique1703, {.categorie = 151, .sem = {S(0, 1703)}}, false},
        {"noun of both genders", &MotEstNomOuRegionPeutEtreFeminin, {.genre = 3}, true},
        {"masculine noun", &MotEstNomOuRegionPeutEtreFeminin, {.genre = 1}, false},
        {"feminine region",
         &MotEstNomOuRegionPeutEtreFeminin,
         {.categorie = 68, .sem = {S(0, 1811)}, .genre = 2},
         true},
        {"feminine proper noun", &MotEstNomOuRegionPeutEtreFeminin, {.categorie = 68, .genre = 2}, false},
        {"mark 4", &MotEstNom45HorsTraitsAMarque4, {.marques = 16}, true},
        {"no mark 4", &MotEstNom45HorsTraitsAMarque4, {}, false},
        {"1641", &MotEstNom45HorsTraitsHorsLexie658EtSemantique1641, {.sem = {S(0, 1641)}}, false},
        {"lexeme 658", &MotEstNom45HorsTraitsHorsLexie658EtSemantique1641, {.lexie = 658}, false},
        {"lexeme 926", &MotEstNom45HorsTraitsHorsLexie658EtSemantique1641, {.lexie = 926}, false},
        {"both numbers", &MotEstNom45HorsTraitsPeutEtrePluriel, {.nombre = 3}, true},
        {"singular", &MotEstNom45HorsTraitsPeutEtrePluriel, {.nombre = 1}, false},
        {"plural of kind 2", &MotEstNom45HorsTraitsPeutEtrePluriel, {.nombre = 2, .sorte = 2}, false},
        {"both genders", &MotEstNom45HorsTraitsPeutEtreMasculin, {.genre = 3}, true},
        {"feminine", &MotEstNom45HorsTraitsPeutEtreMasculin, {.genre = 2}, false},
        {"218", &MotEstNom45HorsTraitsATrait218_199_247, {.traits = {T(218)}}, true},
        {"none of them", &MotEstNom45HorsTraitsATrait218_199_247, {.traits = {T(219)}}, false},
    });
}

TEST_F(MembresComposites, ProperNounsOfPlacesAndFirstNames)
{
    // Builds the description of a place name from what varies most: senses, gender and number. The
    // default form "Var" begins with a consonant; rows about vowels pass "Anjou" instead. Fields
    // outside these parameters are set on named copies below.
    const auto region = [](std::vector<SememeLexie> sem, uint16_t genre, uint16_t nombre, const char* forme = "Var") {
        return Lu{.categorie = 68, .sem = std::move(sem), .genre = genre, .nombre = nombre, .forme = forme};
    };
    // Equal to the accepted masculine region of the table except for the class indicator, which
    // makes the member refuse it.
    Lu classe = region({S(0, 1811)}, 1, 1);
    classe.classe = true;
    // Plural island with a variable number. The flag reverses two answers: the singular member,
    // which refuses a plural island, accepts it, and the plural member, which accepts one, refuses
    // it.
    Lu variable = region({S(0, 1647)}, 2, 2);
    variable.nombreVariable = true;
    // A plural region would be accepted by the plural member; trait 1219 is the one difference and
    // excludes it.
    Lu ile = region({S(0, 1811)}, 2, 2);
    ile.traits = {T(1219)};
    // A feminine singular region would be accepted; trait 346 is the one difference and excludes
    // it.
    Lu sigle = region({S(0, 1811)}, 2, 1);
    sigle.traits = {T(346)};
    // Sense 1560 is enough for MotEstRegionFeminineOuVocalique, even masculine plural, while sense
    // 1811 also needs the singular and either the feminine or an initial vowel. The same 1560
    // excludes a word from the masculine regions. Sense 1524 passes in the plural where an island,
    // 1647, does not. Number 3 is not plural, as that member compares the whole mask.
    Verifie({
        {"masculine region", &MotEstNomDeRegionMasculin, region({S(0, 1811)}, 1, 1), true},
        {"and a sense 1560", &MotEstNomDeRegionMasculin, region({S(0, 1811), S(0, 1560)}, 1, 1), false},
        {"of both genders", &MotEstNomDeRegionMasculin, region({S(0, 1811)}, 3, 1), false},
        {"plural", &MotEstNomDeRegionMasculin, region({S(0, 1811)}, 1, 2), false},
        {"without a vowel", &MotEstNomDeRegionMasculinSansVoyelle, region({S(0, 1811)}, 1, 1), true},
        {"with a vowel", &MotEstNomDeRegionMasculinSansVoyelle, region({S(0, 1811)}, 1, 1, "Anjou"), false},
        {"a class", &MotEstNomDeRegionMasculinSansVoyelle, classe, false},
        {"a locality, plural", &MotPeutEtreLocaliteOuIleSinguliere, region({S(0, 1524)}, 2, 2), true},
        {"an island, plural", &MotPeutEtreLocaliteOuIleSinguliere, region({S(0, 1647)}, 2, 2), false},
        {"an island, variable", &MotPeutEtreLocaliteOuIleSinguliere, variable, true},
        {"plural islands", &MotEstIleOuRegionPlurielle, region({S(0, 1647)}, 2, 2), true},
        {"islands of both numbers", &MotEstIleOuRegionPlurielle, region({S(0, 1647)}, 2, 3), false},
        {"variable islands", &MotEstIleOuRegionPlurielle, variable, false},
        {"plural regions", &MotEstIleOuRegionPlurielle, region({S(0, 1811)}, 2, 2), true},
        {"plural regions, 1219", &MotEstIleOuRegionPlurielle, ile, false},
        {"sense 1560", &MotEstRegionFeminineOuVocalique, region({S(0, 1560)}, 1, 2), true},
        {"feminine region", &MotEstRegionFeminineOuVocalique, region({S(0, 1811)}, 2, 1), true},
        {"masculine, a vowel", &MotEstRegionFeminineOuVocalique, region({S(0, 1811)}, 1, 1, "Anjou"), true},
        {"masculine, a consonant", &MotEstRegionFeminineOuVocalique, region({S(0, 1811)}, 1, 1), false},
        {"feminine plural", &MotEstRegionFeminineOuVocalique, region({S(0, 1811)}, 2, 2), false},
        {"trait 346", &MotEstRegionFeminineOuVocalique, sigle, false},
        {"an island", &MotEstNomPropreDeLieu, region({S(0, 1647)}, 2, 1), true},
        {"a first name", &MotEstNomPropreDeLieu, region({S(0, 1783)}, 2, 1), false},
        {"a sense 1645", &MotEstNomProprePeutAvoirSemantique1645, region({S(0, 1645)}, 2, 1), true},
        {"trait 1206", &MotEstPrenomOuATrait1206, {.categorie = 68, .traits = {T(1206)}}, true},
        {"lexeme 515", &MotEstPrenomOuATrait1206OuLexie515, {.categorie = 68, .lexie = 515}, true},
        {"lexeme 515 alone", &MotEstPrenomOuATrait1206, {.categorie = 68, .lexie = 515}, false},
    });
}

// Two details of the names matter here: a list such as 4_5_6_8 has gaps, so 7 is refused, and the
// ending 1a5 or 1a4 decides whether a reading of kind 5 is kept.
TEST_F(MembresComposites, AdjectivesAdverbsPrepositionsAndParticiples)
{
    // The first member refuses trait 1226, although its name can be read as asking for it: the
    // plain adjective passes. It also ignores the weight, so 10 is accepted, unlike the members
    // that leave out traits 1223 to 1227 with the weight limit of 78. Lexeme 354 is accepted as an
    // adjective because it belongs to the excluded list only when read as a participle, whereas
    // 981 is excluded as an adjective.
    Verifie({
        {"1226 excludes", &MotEstAdjectifATrait1226Hors1004Et1223a1227, {.categorie = 51, .traits = {T(1226)}}, false},
        {"plain adjective", &MotEstAdjectifATrait1226Hors1004Et1223a1227, {.categorie = 51}, true},
        {"1004", &MotEstAdjectifATrait1226Hors1004Et1223a1227, {.categorie = 51, .traits = {T(1004)}}, false},
        {"low weight counts not", &MotEstAdjectifATrait1226Hors1004Et1223a1227, {.categorie = 51, .poids = 10}, true},
        {"1000 of kind 3",
         &MotEstAdjectifHorsTraitsATrait1003Ou1005Ou1000,
         {.categorie = 51, .traits = {T(1000)}, .sorte = 3},
         false},
        {"an ordinal", &MotEstAdjectifMarqueOuOrdinal, {.categorie = 74}, true},
        {"997 of kind 5",
         &MotEstAdjectifATrait997HorsSemantique1547,
         {.categorie = 51, .traits = {T(997)}, .sorte = 5},
         true},
        {"997 and 1547",
         &MotEstAdjectifATrait997HorsSemantique1547,
         {.categorie = 51, .traits = {T(997)}, .sem = {S(0, 1547)}},
         false},
        {"bare 51 with 986", &MotEstAdjectif51ATrait981_985_986_983_984, {.categorie = 51, .traits = {T(986)}}, true},
        {"1003 among four", &MotEstAdjectifATrait1005_1000_997_1003, {.categorie = 51, .traits = {T(1003)}}, true},
        {"1003 not among two", &MotEstAdjectifATrait1005Ou1000, {.categorie = 51, .traits = {T(1003)}}, false},
        {"lexeme 981",
         &MotEstAdjectifHorsTraitsNiLexie536Ou640Ou226Ou981Ou1092,
         {.categorie = 51, .lexie = 981},
         false},
        {"lexeme 354 as an adjective",
         &MotEstAdjectifHorsTraitsNiLexie536Ou640Ou226Ou981Ou1092,
         {.categorie = 51, .lexie = 354},
         true},
        {"correlative 1022", &MotEstAdverbe35Ou37ATrait1022, {.categorie = 37, .traits = {T(1022)}}, true},
        {"1010", &MotEstAdverbe35ATrait1053Ou1010, {.categorie = 35, .traits = {T(1010)}}, true},
        {"1016", &MotEstAdverbe35ATrait1016, {.categorie = 35, .traits = {T(1016)}}, true},
        {"6", &MotEstPreposition4_5_6_8, {.categorie = 6}, true},
        {"6 of kind 2", &MotEstPreposition4_5_6_8, {.categorie = 6, .sorte = 2}, false},
        {"8", &MotEstPreposition4_5_6_8, {.categorie = 8}, true},
        {"7", &MotEstPreposition4_5_6_8, {.categorie = 7}, false},
        {"5 with 1258", &MotEstPrepositionATrait1258, {.categorie = 5, .traits = {T(1258)}}, true},
        {"1346", &MotEstInterjectionATrait1346, {.categorie = 1, .traits = {T(1346)}}, true},
        {"sense 1665", &MotEstInterjectionPeutAvoirSemantique1665, {.categorie = 1, .sem = {S(0, 1665)}}, true},
        {"207 of kind 5",
         &MotEstParticipePasse205OuAuxiliaire207HorsSorteLecture1a5,
         {.categorie = 207, .sorte = 5},
         false},
        {"207", &MotEstParticipePasse205OuAuxiliaire207HorsSorteLecture1a5, {.categorie = 207}, true},
        {"208 of kind 4", &MotEstParticipePasse208HorsSorteLecture1a4, {.categorie = 208, .sorte = 4}, false},
        {"208 of kind 5", &MotEstParticipePasse208HorsSorteLecture1a4, {.categorie = 208, .sorte = 5}, true},
        {"a verb without the lexeme's mark", &MotEstVerbeAvecMarqueDeLexie, {.categorie = 151}, false},
        {"kind 4", &MotHorsSorteLecture1a4, {.sorte = 4}, false},
        {"kind 5", &MotHorsSorteLecture1a4, {.sorte = 5}, true},
    });
}

// Some known lexemes count only under a given category or mask, so several lexemes appear twice
// with a single field changed.
TEST_F(MembresComposites, KnownLexemesTraitsAndCapitals)
{
    // Lexemes 929 and 354 count as participles (208) but not as adjectives (51); 928 has no such
    // limit. Lexeme 938 needs the singular alone, and 936 the masculine as well. Traits and senses
    // go in fixed pairs: 337 to 345 with 1703, 346 with 1717, and a crossed pair fails. For trait
    // 1069, senses 1641 and 1668 together exclude a word only if it is feminine or has a capital.
    Verifie({
        {"929 as a participle", &MotEstLexie150Ou996Ou929Ou928, {.categorie = 208, .lexie = 929}, true},
        {"929 as an adjective", &MotEstLexie150Ou996Ou929Ou928, {.categorie = 51, .lexie = 929}, false},
        {"928", &MotEstLexie150Ou996Ou929Ou928, {.categorie = 51, .lexie = 928}, true},
        {"354 as a participle", &MotEstLexie536Ou640Ou226Ou981Ou1092, {.categorie = 208, .lexie = 354}, true},
        {"354 as an adjective", &MotEstLexie536Ou640Ou226Ou981Ou1092, {.categorie = 51, .lexie = 354}, false},
        {"928 through the chain", &MotEstLexie536Ou640Ou226Ou981Ou1092, {.lexie = 928}, true},
        {"746", &MotEstLexie150_996_452_226_873_746, {.lexie = 746}, true},
        {"469", &MotEstLexie467Ou468Ou469, {.lexie = 469}, true},
        {"470 feminine", &MotEstLexie470Feminin, {.lexie = 470, .genre = 2}, true},
        {"470 of both genders", &MotEstLexie470Feminin, {.lexie = 470, .genre = 3}, false},
        {"850 masculine", &MotEstLexie850Masculin, {.lexie = 850, .genre = 1}, true},
        {"200 masculine", &MotEstLexie200AuMasculin, {.lexie = 200, .genre = 1}, true},
        {"938 feminine singular", &MotEstLexie938Ou936MasculinSingulier, {.lexie = 938, .genre = 2, .nombre = 1}, true},
        {"936 feminine singular",
         &MotEstLexie938Ou936MasculinSingulier,
         {.lexie = 936, .genre = 2, .nombre = 1},
         false},
        {"936 masculine singular",
         &MotEstLexie938Ou936MasculinSingulier,
         {.lexie = 936, .genre = 1, .nombre = 1},
         true},
        {"938 of both numbers", &MotEstLexie938Ou936MasculinSingulier, {.lexie = 938, .genre = 1, .nombre = 3}, false},
        {"1416", &MotEstLexie726OuATrait1416, {.traits = {T(1416)}}, true},
        {"1062", &MotEstLexie787_291_314OuATrait1062, {.traits = {T(1062)}}, true},
        {"314", &MotEstLexie787_291_314OuATrait1062, {.lexie = 314}, true},
        {"975", &MotEstLexie974Ou975OuTrait1336EnMotsSepares, {.lexie = 975}, true},
        {"1336 in one word", &MotEstLexie974Ou975OuTrait1336EnMotsSepares, {.traits = {T(1336)}}, false},
        {"2107", &MotATrait1268Ou2115Ou2107, {.traits = {T(2107)}}, true},
        {"1177 and 338", &MotATrait1177Et337a345, {.traits = {T(1177), T(338)}}, true},
        {"1177 and 346", &MotATrait1177Et337a345, {.traits = {T(1177), T(346)}}, false},
        {"1421 without 1419", &MotATrait1421Et1419, {.traits = {T(1421)}}, false},
        {"1280 and 1289", &MotATrait1280Et1289, {.traits = {T(1280), T(1289)}}, true},
        {"345 and 1703",
         &MotATrait337a345EtSemantique1703OuTrait346Et1717,
         {.traits = {T(345)}, .sem = {S(0, 1703)}},
         true},
        {"346 and 1717",
         &MotATrait337a345EtSemantique1703OuTrait346Et1717,
         {.traits = {T(346)}, .sem = {S(0, 1717)}},
         true},
        {"346 and 1703",
         &MotATrait337a345EtSemantique1703OuTrait346Et1717,
         {.traits = {T(346)}, .sem = {S(0, 1703)}},
         false},
        {"1069 without 1668", &MotATrait1069HorsSemantique1641Et1668, {.traits = {T(1069)}, .sem = {S(0, 1641)}}, true},
        {"1069, both, feminine",
         &MotATrait1069HorsSemantique1641Et1668,
         {.traits = {T(1069)}, .sem = {S(0, 1641), S(0, 1668)}, .genre = 2},
         false},
        {"1069, both, masculine",
         &MotATrait1069HorsSemantique1641Et1668,
         {.traits = {T(1069)}, .sem = {S(0, 1641), S(0, 1668)}, .genre = 1},
         true},
        {"1069, both, a capital",
         &MotATrait1069HorsSemantique1641Et1668,
         {.traits = {T(1069)}, .sem = {S(0, 1641), S(0, 1668)}, .genre = 1, .forme = "Pomme"},
         false},
        {"1180 and a capital", &MotATrait1180EtCommenceParMajuscule, {.traits = {T(1180)}, .forme = "Pomme"}, true},
        {"1180, lower case", &MotATrait1180EtCommenceParMajuscule, {.traits = {T(1180)}, .forme = "pomme"}, false},
    });
    // The weight byte of trait 2529: 128 for a trait given without a value.
    Verifie({
        {"2529 of weight 128",
         &MotEstAdjectifHorsTraitsATrait2529Valeur128,
         {.categorie = 51, .traits = {T(2529)}},
         true},
        {"2529 of another weight",
         &MotEstAdjectifHorsTraitsATrait2529Valeur128,
         {.categorie = 51, .traits = {T(2529, 2705)}},
         false},
        {"2529 on lexeme 467",
         &MotEstAdjectifHorsTraitsATrait2529Valeur128,
         {.categorie = 51, .traits = {T(2529)}, .lexie = 467},
         false},
        {"no 2529", &MotEstAdjectifHorsTraitsATrait2529Valeur128, {.categorie = 51}, false},
    });
}

// Value 8 of trait 442 is its value 2707, value 32 its value 2709 (one bit
// per value from 2704).
TEST_F(MembresComposites, TheValueOfTrait442OfADeterminer)
{
    // Builds a reading with morphology, which the value of trait 442 requires; the descriptions
    // used elsewhere in this fixture give none. The trait value and the number are the only things
    // that vary.
    const auto determinant = [&](int32_t valeur, uint8_t nombre) {
        auto* m = new (&tas) Mot_AvecMorpho();
        m->InitialiseAvecMorpho(0, 1, "des", "des", 3, 0, &Lexie(53, {T(1072), T(442, valeur)}), 3, nombre);
        return m;
    };
    // Value 2707 is 3 above 2704, and 1 << 3 is 8; value 2709 is 5 above, and 1 << 5 is 32. This
    // member wants value 8 and the plural alone: number 3 fails on the mask, and 2709 fails on the
    // value.
    EXPECT_TRUE(MotEstDeterminantATrait1072Valeur8Pluriel(determinant(2707, 2)));
    EXPECT_FALSE(MotEstDeterminantATrait1072Valeur8Pluriel(determinant(2707, 3)));
    EXPECT_FALSE(MotEstDeterminantATrait1072Valeur8Pluriel(determinant(2709, 2)));
    // Plural, so the singular half fails and value 32 carries the answer. Further down, 2707 in
    // the singular passes by the other half.
    EXPECT_TRUE(MotEstSingulierOuValeur442Egale32(determinant(2709, 2)));
    EXPECT_TRUE(MotEstDeterminant1072SingulierOuValeur32(determinant(2709, 2)));
    EXPECT_FALSE(MotEstDeterminant1072SingulierOuValeur32(determinant(2707, 2)));
    EXPECT_TRUE(MotEstSingulierOuValeur442Egale32(determinant(2707, 1)));
    // A reading without morphology has no value of trait 442.
    EXPECT_FALSE(MotEstSingulierOuValeur442Egale32(Lis({.categorie = 53, .traits = {T(442, 2709)}})));
}

TEST_F(MembresComposites, AgreementThatTraitsAllow)
{
    // Trait 94 is enough alone; the others need the word to fit. Trait 95 wants the feminine, 96
    // the plural, and 103 a participle. Possible agreement is enough: trait 104 accepts gender 3.
    // Trait 288 takes over only for a verb, so on a noun it is passed over and 94 decides.
    Verifie({
        {"94", &MotATraitsDAccordParticulier, {.traits = {T(94)}}, true},
        {"95 feminine", &MotATraitsDAccordParticulier, {.traits = {T(95)}, .genre = 2}, true},
        {"95 masculine", &MotATraitsDAccordParticulier, {.traits = {T(95)}, .genre = 1}, false},
        {"104 of both genders", &MotATraitsDAccordParticulier, {.traits = {T(104)}, .genre = 3}, true},
        {"96 plural", &MotATraitsDAccordParticulier, {.traits = {T(96)}, .nombre = 2}, true},
        {"96 singular", &MotATraitsDAccordParticulier, {.traits = {T(96)}, .nombre = 1}, false},
        {"103 on a participle", &MotATraitsDAccordParticulier, {.categorie = 208, .traits = {T(103)}}, true},
        {"103 on a noun", &MotATraitsDAccordParticulier, {.traits = {T(103)}}, false},
        // A verb with trait 288 answers with the forms its value admits
        // (none without the table), whatever its other traits.
        {"288 before 94", &MotATraitsDAccordParticulier, {.categorie = 151, .traits = {T(288, 1), T(94)}}, false},
        {"288 on a noun", &MotATraitsDAccordParticulier, {.traits = {T(288, 1), T(94)}}, true},
    });
}

TEST_F(MembresComposites, ReadingsCloseToTheWrittenWordWithoutACapital)
{
    // The tolerated distance depends on the category: up to 4 in general, but only up to 1 for a
    // proper noun. The empty description passes, so each refused row shows one cause at work:
    // lexeme 276, a trait of the range 337 to 346 with 346 included, kind 5, or a capital.
    Verifie({
        {"as written", &MotSansMajusculeNiTraits337a346, {}, true},
        {"approximation 4", &MotSansMajusculeNiTraits337a346, {.ecart = 4}, true},
        {"approximation 5", &MotSansMajusculeNiTraits337a346, {.ecart = 5}, false},
        {"proper noun, approximation 1", &MotSansMajusculeNiTraits337a346, {.categorie = 68, .ecart = 1}, true},
        {"proper noun, approximation 2", &MotSansMajusculeNiTraits337a346, {.categorie = 68, .ecart = 2}, false},
        {"lexeme 276", &MotSansMajusculeNiTraits337a346, {.lexie = 276}, false},
        {"trait 339", &MotSansMajusculeNiTraits337a346, {.traits = {T(339)}}, false},
        {"trait 346", &MotSansMajusculeNiTraits337a346, {.traits = {T(346)}}, false},
        {"kind 5", &MotSansMajusculeNiTraits337a346, {.sorte = 5}, false},
        {"a capital", &MotSansMajusculeNiTraits337a346, {.forme = "Pomme"}, false},
    });
}

// The proper-noun check that would lower the word's own weight leaves it as
// it was, whatever the answer.
TEST_F(MembresComposites, TheProperNounCheckOfACapitalLeavesTheWeight)
{
    // The word's form and the form held by its lexeme are separate columns, because the capital is
    // looked for in the first and the space or hyphen in the second.
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        const char* forme;
        const char* formeLexie;
        bool attendu;
    };
    const Cas cas[] = {
        {"lower case", 51, "rouge", "rouge", false},
        {"a preposition", 4, "Rouge", "rouge", false},
        {"the lexeme's form has a space", 51, "Rouge", "rouge vif", false},
        {"the lexeme's form has a hyphen", 51, "Rouge", "rouge-gorge", false},
        {"an adjective with a capital", 51, "Rouge", "rouge", true},
    };
    for (const Cas& c : cas) {
        // The weight is set to a known value so that it can be compared after the call.
        MotMasques* m = Lis({.categorie = c.categorie, .forme = c.forme, .poids = 100});
        // A case mode under which a capital may be a proper noun's.
        m->DonneLexieLecture()->MetsCasse(1);
        // The case mode and the lexeme's form must both be in place before the member runs, as it
        // reads them from the lexeme. The length is passed explicitly and cast, since strlen
        // returns an unsigned size_t.
        m->DonneLexieLecture()->MetsForme(c.formeLexie, static_cast<int>(std::strlen(c.formeLexie)));
        EXPECT_EQ(MotPeutEtreNomPropreMajuscule(m), c.attendu) << c.quoi;
        // Checked for refused and accepted rows alike: a predicate only answers, and a lowered
        // weight would change the result of later weight tests on the same word.
        EXPECT_EQ(m->DonnePoids(), 100) << c.quoi;
    }
}

// The last letter of an adjective's lemma.
TEST_F(MembresComposites, AdjectivesWhoseLemmaEndsInAConsonantOtherThanLOrC)
{
    // Writing std::pair lets each literal decay to a const char*, so rows with words of different
    // lengths share one type. "petit" ends in t and passes, "civil" and "public" end in the two
    // excepted consonants, and "rouge" ends in a vowel.
    for (const auto& [lemme, attendu] :
         {std::pair{"petit", true}, std::pair{"civil", false}, std::pair{"public", false}, std::pair{"rouge", false}}) {
        Mot* m = Lis({.categorie = 51, .forme = lemme});
        // The lemma is set on the lexeme, since the written form of the word may be inflected and
        // is not what the member's name refers to.
        m->DonneLexieLecture()->MetsForme(lemme, static_cast<int>(std::strlen(lemme)));
        EXPECT_EQ(MotEstAdjectifLemmeEnConsonneSaufLOuC(m), attendu) << lemme;
    }
    // The final t would suit the member; the noun is refused because of its category.
    Mot* nom = Lis({.forme = "lit"});
    nom->DonneLexieLecture()->MetsForme("lit", 3);
    EXPECT_FALSE(MotEstAdjectifLemmeEnConsonneSaufLOuC(nom));
}

// Trait 2116 follows the degree sign's tolerance, trait 2117 the Spanish
// o's; a word with both answers with the first.
TEST_F(MembresComposites, TraitsThatTheSettingsTolerate)
{
    // The predicates are installed and the analyser initialised before its Analex is requested.
    // The assertion stops the test there if it is null, as the following lines dereference it.
    InstallePredicats();
    Analyseur analyseur;
    analyseur.Initialise();
    ASSERT_NE(analyseur.DonneAnalex(), nullptr);
    _Reglages reglages;
    MetsReglagesParDefaut(reglages);
    // Passes the address of the local settings. The loop below changes them in place without
    // passing them again, so the members have to read the current values at each call.
    analyseur.DonneAnalex()->MetsReglages(&reglages);
    // The members take only a word, so they reach the settings through the current analyser. This
    // object is declared after the analyser and is therefore destroyed before it.
    Analyseur::Courant courant(&analyseur);
    Mot* degre = Lis({.traits = {T(2116)}});
    Mot* o = Lis({.traits = {T(2117)}});
    Mot* lesDeux = Lis({.traits = {T(2116), T(2117)}});
    for (uint8_t symbole : {0, 1})
        for (uint8_t espagnol : {0, 1}) {
            reglages.tolerances.tolereSymboleDegre = symbole;
            reglages.tolerances.tolereOEspagnol = espagnol;
            EXPECT_EQ(MotATrait2116Ou2117SelonReglages(degre), symbole != 0);
            EXPECT_EQ(MotATrait2116Ou2117SelonReglages(o), espagnol != 0);
            // With both traits, trait 2116 decides alone. When the degree sign is refused and the
            // Spanish o tolerated, this word gives false although the word with 2117 alone gives
            // true.
            EXPECT_EQ(MotATrait2116Ou2117SelonReglages(lesDeux), symbole != 0);
            EXPECT_FALSE(MotATrait2116Ou2117SelonReglages(Lis({})));
        }
    // The settings are declared after the analyser and are destroyed first, so the pointer is
    // withdrawn while they still exist.
    analyseur.DonneAnalex()->MetsReglages(nullptr);
    // Resets the lexical predicates, so that this test's installation does not carry over to tests
    // that run later in the same process.
    InstallePredicatsLexicaux(nullptr);
}

// Without a verb lexeme there is no cooccurrence dictionary; the gates come
// first.
TEST_F(MembresComposites, VerbFormsAskTheCooccurrencesOfAVerbLexemeOnly)
{
    // Three verbal categories and a noun. None of the readings brings a verb lexeme, so the answer
    // is false for all four, and no analyser has to be set up.
    for (uint16_t categorie : {151, 205, 208, 45}) {
        EXPECT_FALSE(MotEstFormeVerbaleAvecCooccurrence2532(Lis({.categorie = categorie}))) << categorie;
        EXPECT_FALSE(MotEstFormeVerbaleAvecCooccurrence2529(Lis({.categorie = categorie}))) << categorie;
    }
    EXPECT_FALSE(MotEstFormeVerbaleAvecCooccurrence2532(nullptr));
}

}  // namespace
