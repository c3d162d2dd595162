/*
 * Builds word readings by hand and checks the yes/no predicates that rules and lexical checks ask
 * of them. Lecture keeps each lexeme in the fixture and makes a word on it, which a test may then
 * alter through its setters to see one condition flip. The cooccurrence tables, the known-lexeme
 * table and the installed lexical predicates are shared by the process, so what a test or SetUp
 * installs is taken out again at its end. The last test goes the other way round: it checks what a
 * word computes from its category once these predicates are installed.
 */
#include "engine/predicates/mots/PredicatsMot.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class PredicatsMot : public ::testing::Test {
protected:
    void SetUp() override { InstalleTablesCooc(std::make_unique<TablesCooc>()); }
    void TearDown() override
    {
        // Null takes out the tables installed by SetUp. The known-lexeme table is dropped as well,
        // so that the numbering loaded by one test does not reach the next.
        InstalleTablesCooc(nullptr);
        OublieTableLexiesConnues();
    }

    // The default lexeme number 7 is for tests that do not look at it; KnownLexeme185 passes its
    // own.
    Mot* Lecture(uint16_t categorie, std::vector<TraitLexie> traits = {}, std::vector<SememeLexie> sememes = {},
                 int32_t noLexie = 7)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), std::move(sememes), noLexie);
        return NouveauMot(tas, lexies.back());
    }

    // Declared before lexies, whose elements receive its address, so it is destroyed after them.
    Tas tas{65536, 65536};
    // A deque leaves its elements in place when one is appended. A vector could move them and
    // break the link between earlier words and their lexemes.
    std::deque<LexieEssaiMot> lexies;
};

TEST_F(PredicatsMot, CategoriesAndTraits)
{
    EXPECT_TRUE(MotEstNom45(Lecture(45)));
    EXPECT_FALSE(MotEstNom45(Lecture(46)));
    EXPECT_TRUE(MotEstDeterminant(Lecture(53)));
    EXPECT_TRUE(MotEstNomPropreATrait1212(Lecture(68, {T(1212)})));
    EXPECT_FALSE(MotEstNomPropreATrait1212(Lecture(68)));
    // The trait does not suffice: the same 1212 on category 45 is refused.
    EXPECT_FALSE(MotEstNomPropreATrait1212(Lecture(45, {T(1212)})));
    EXPECT_TRUE(MotATrait1223Ou1224Ou1227(Lecture(45, {T(1227)})));
    EXPECT_FALSE(MotATrait1223Ou1224Ou1227(Lecture(45, {T(1225)})));
    EXPECT_TRUE(MotEstInterjectionHorsTraits1223a1227(Lecture(1)));
    EXPECT_FALSE(MotEstInterjectionHorsTraits1223a1227(Lecture(1, {T(1223)})));
    EXPECT_TRUE(MotEstParticipePasse205OuAuxiliaire207(Lecture(205)));
    EXPECT_TRUE(MotEstParticipePasse205OuAuxiliaire207(Lecture(207)));
    EXPECT_FALSE(MotEstParticipePasse205OuAuxiliaire207(Lecture(206)));
    Mot* preposition = Lecture(6);
    EXPECT_TRUE(MotEstPreposition6SansValeur529(preposition));
    // Same word, with its level alone changed: that is enough to turn the verdict.
    preposition->MetsNiveau(2);
    EXPECT_FALSE(MotEstPreposition6SansValeur529(preposition));
    for (uint16_t c : {126, 128, 130, 136, 138, 140, 142, 143, 145}) EXPECT_TRUE(EstCategoriePronomRelatif(c)) << c;
    // 127, 141 and 144 lie between accepted categories, so the set cannot be written as a range.
    for (uint16_t c : {125, 127, 141, 144, 146}) EXPECT_FALSE(EstCategoriePronomRelatif(c)) << c;

    Mot* guillemet = Lecture(176);
    EXPECT_TRUE(MotEstGuillemetSansMarque303(guillemet));
    EXPECT_FALSE(MotEstGuillemetAvecMarque303(guillemet));
    // Setting this byte to 1 moves the same reading from one predicate to the other; for category
    // 176 the two are opposites.
    guillemet->MetsOctetLexieB(1);
    EXPECT_TRUE(MotEstGuillemetAvecMarque303(guillemet));
    EXPECT_FALSE(MotEstGuillemetSansMarque303(guillemet));

    for (const Mot* rien : {static_cast<const Mot*>(nullptr)}) {
        // A null word answers false, so callers may ask about a missing neighbour.
        EXPECT_FALSE(MotEstNom45(rien));
        EXPECT_FALSE(MotEstPrenomOuATrait1177Et1127Ou1370(rien));
        EXPECT_FALSE(MotEstVerbeConjugue(rien));
    }
}

// The exclusion chain: a weight below 78 excludes a reading like traits
// 1223, 1224 and 1227 do.
TEST_F(PredicatsMot, AWeightBelow78FailsTheHorsTraitsTests)
{
    struct Cas {
        uint8_t poids;
        uint16_t trait;
        bool exclu;
    };
    // 77 and 78 pin the limit: the first is excluded, the second kept. A normal weight does not
    // save a reading with trait 1224. Trait 0 means no trait.
    const Cas cas[] = {{77, 0, true}, {78, 0, false}, {128, 0, false}, {128, 1224, true}, {0, 0, true}};
    for (const Cas& c : cas) {
        Mot* m = c.trait != 0 ? Lecture(1, {T(c.trait)}) : Lecture(1);
        m->MetsPoids(c.poids);
        EXPECT_EQ(MotATrait1223Ou1224Ou1227OuPoidsFaible(m), c.exclu) << int(c.poids) << " " << c.trait;
        EXPECT_EQ(MotEstInterjectionHorsTraits1223a1227(m), !c.exclu) << int(c.poids) << " " << c.trait;
    }
    // A missing word is not counted as excluded.
    EXPECT_FALSE(MotATrait1223Ou1224Ou1227OuPoidsFaible(nullptr));
}

TEST_F(PredicatsMot, TitleBeforeAProperNoun)
{
    // Two ways in: semantic group 1783 alone, or trait 1177 together with 1127 or 1370. The
    // morphological flag 0 closes the first way, and indicator bit 33 the second.
    EXPECT_TRUE(MotEstPrenomOuATrait1177Et1127Ou1370(Lecture(45, {}, {S(0, 1783)})));
    Mot* marque = Lecture(45, {}, {S(0, 1783)});
    marque->MetsDrapeauMorpho0(true);
    EXPECT_FALSE(MotEstPrenomOuATrait1177Et1127Ou1370(marque));
    EXPECT_TRUE(MotEstPrenomOuATrait1177Et1127Ou1370(Lecture(45, {T(1177), T(1370)})));
    EXPECT_FALSE(MotEstPrenomOuATrait1177Et1127Ou1370(Lecture(45, {T(1177)})));
    EXPECT_FALSE(MotEstPrenomOuATrait1177Et1127Ou1370(Lecture(45, {T(1127)})));
    Mot* indique = Lecture(45, {T(1177), T(1127)});
    indique->MetsIndicateurs(uint64_t{1} << 33, true);
    EXPECT_FALSE(MotEstPrenomOuATrait1177Et1127Ou1370(indique));
}

TEST_F(PredicatsMot, KnownLexeme185)
{
    // The table is indexed by known lexeme and holds lexicon numbers. With 12 in slot 185, a
    // reading of lexeme 12 matches and one of 13 does not.
    std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
    numeros[185] = 12;
    ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
    EXPECT_TRUE(MotEstLexie185(Lecture(151, {}, {}, 12)));
    EXPECT_FALSE(MotEstLexie185(Lecture(151, {}, {}, 13)));
}

TEST_F(PredicatsMot, AdverbsAndRelativePronouns)
{
    // Category 36 passes by itself, while 35 needs trait 992 or 993; 994 belongs to the next
    // predicate, which pairs it with category 37.
    EXPECT_TRUE(MotEstAdverbeComparatifOuTrait992Ou993(Lecture(36)));
    EXPECT_TRUE(MotEstAdverbeComparatifOuTrait992Ou993(Lecture(35, {T(992)})));
    EXPECT_TRUE(MotEstAdverbeComparatifOuTrait992Ou993(Lecture(35, {T(993)})));
    EXPECT_FALSE(MotEstAdverbeComparatifOuTrait992Ou993(Lecture(35, {T(994)})));
    EXPECT_TRUE(MotEstAdverbeCorrelatifOuTrait994(Lecture(37)));
    EXPECT_TRUE(MotEstAdverbeCorrelatifOuTrait994(Lecture(35, {T(994)})));
    EXPECT_FALSE(MotEstAdverbeCorrelatifOuTrait994(Lecture(36)));
    EXPECT_TRUE(MotEstPronomRelatif(Lecture(126)));
    EXPECT_TRUE(MotEstPronomRelatif(Lecture(145)));
    // 128 and 130 are relatives of the lexical stage, not of the attachment
    // predicates.
    EXPECT_FALSE(MotEstPronomRelatif(Lecture(128)));
    EXPECT_FALSE(MotEstPronomRelatif(Lecture(130)));
    EXPECT_FALSE(MotEstPronomRelatif(Lecture(127)));
    EXPECT_FALSE(MotEstAdverbeCorrelatifOuTrait994(nullptr));
}

// Once the grammar installed its predicates, a reading's category sets its
// computed value 16 and its adverb property bits.
TEST_F(PredicatsMot, TheCategoryComputesValuesAndPropertiesThroughThePredicates)
{
    // Installed before the readings are made, because the values are computed when a category is
    // set.
    InstallePredicatsLexicauxGrammaire();
    Mot* relatif = Lecture(128);
    // ACalculFait tells that a value was computed and AIndicateursOctet what it is: value 32 is
    // computed here, yet false.
    EXPECT_TRUE(relatif->ACalculFait(16));
    EXPECT_TRUE(relatif->AIndicateursOctet(16));
    EXPECT_TRUE(relatif->ACalculFait(32));
    EXPECT_FALSE(relatif->AIndicateursOctet(32));
    // A new category recomputes the value: it still counts as computed, but its bit is now clear.
    relatif->MetsCategorie(45);
    EXPECT_TRUE(relatif->ACalculFait(16));
    EXPECT_FALSE(relatif->AIndicateursOctet(16));
    EXPECT_TRUE(Lecture(36)->AProprieteLexicale(0x20000));
    EXPECT_FALSE(Lecture(36)->AProprieteLexicale(0x40000));
    EXPECT_TRUE(Lecture(35, {T(994)})->AProprieteLexicale(0x40000));
    // 0x60000 joins the two adverb bits 0x20000 and 0x40000, so a plain 35 has neither.
    EXPECT_FALSE(Lecture(35)->AProprieteLexicale(0x60000));
    InstallePredicatsLexicaux(nullptr);
    // Without them the bits stay clear.
    EXPECT_FALSE(Lecture(36)->AProprieteLexicale(0x20000));
    EXPECT_FALSE(Lecture(128)->AIndicateursOctet(16));
}

}  // namespace
