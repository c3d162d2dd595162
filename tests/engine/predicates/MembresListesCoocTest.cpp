// The word tests of the neighbour lists and of the frequency weighting on
// single readings made by hand: the categories and known lexemes of the
// listed words, the listable determiners, the flag of a lexeme that may be
// listed, the percentage that undoes the weighting of a rare reading, and
// the two-reading tests of the weight adjustments.

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PoidsSelonFrequence.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

// Covers the conditions under which a word may appear in a neighbour list, and those under which
// another reading of a word counts when weights are adjusted. Simple conditions go through
// VerifieCas as rows of member, reading and expected answer. What a description does not set here,
// such as an option, the value 274 or a changed category, is put on the lexeme record or on the
// reading by setters, and the members are then called directly.
class MembresListesCooc : public LecturesEssai {
protected:
    // 459 is registered although its only row expects a refusal: it is then refused as a known
    // lexeme that the preposition member does not name.
    MembresListesCooc() : LecturesEssai(LexiesConnuesNumerotees({458, 651, 1151, 459})) {}
};

TEST_F(MembresListesCooc, ListedWordsAndListableDeterminers)
{
    // Traits 1064, 1066 and 1072 pass with no number given, while 1068 needs a number mask of
    // exactly 2, so 1 and 3 both fail. Lexeme 459 has the same category 4 as 458, which leaves the
    // lexeme as the reason for its refusal. Category 208 is asked of two close members with
    // opposite answers.
    VerifieCas({
        {"1066", &MotEstDeterminantListable, {.categorie = 53, .traits = {T(1066)}}, true},
        {"1064", &MotEstDeterminantListable, {.categorie = 53, .traits = {T(1064)}}, true},
        {"1072", &MotEstDeterminantListable, {.categorie = 53, .traits = {T(1072)}}, true},
        {"1068 plural", &MotEstDeterminantListable, {.categorie = 53, .traits = {T(1068)}, .nombre = 2}, true},
        {"1068 singular", &MotEstDeterminantListable, {.categorie = 53, .traits = {T(1068)}, .nombre = 1}, false},
        {"1068 both numbers", &MotEstDeterminantListable, {.categorie = 53, .traits = {T(1068)}, .nombre = 3}, false},
        {"no trait", &MotEstDeterminantListable, {.categorie = 53}, false},
        {"not a determiner", &MotEstDeterminantListable, {.categorie = 45, .traits = {T(1066)}}, false},
        {"458", &MotEstLexiePrepositionListe, {.categorie = 4, .lexie = 458}, true},
        {"651", &MotEstLexiePrepositionListe, {.categorie = 5, .lexie = 651}, true},
        {"1151", &MotEstLexiePrepositionListe, {.categorie = 6, .lexie = 1151}, true},
        {"459", &MotEstLexiePrepositionListe, {.categorie = 4, .lexie = 459}, false},
        {"a noun", &MotEstNomOuSemantique1645Masculin, {.categorie = 45, .genre = 1}, true},
        {"a noun of both genders", &MotEstNomOuSemantique1645Masculin, {.categorie = 45, .genre = 3}, false},
        {"sense 1645", &MotEstNomOuSemantique1645Masculin, {.categorie = 68, .sem = {S(0, 1645)}, .genre = 1}, true},
        {"an adjective", &MotEstNomOuSemantique1645Masculin, {.categorie = 51, .genre = 1}, false},
        {"129", &MotEstNomPronomOuNumeral, {.categorie = 129}, true},
        {"69", &MotEstNomPronomOuNumeral, {.categorie = 69}, true},
        {"108", &MotEstNomPronomOuNumeral, {.categorie = 108}, false},
        {"208", &MotEstAdjectifOrdinalOuParticipe208, {.categorie = 208}, true},
        {"208 is no adjective", &MotEstAdjectif51OuOrdinal73, {.categorie = 208}, false},
        {"6", &MotEstPreposition5Ou6HorsSorte, {.categorie = 6}, true},
        {"6 of kind 2", &MotEstPreposition5Ou6HorsSorte, {.categorie = 6, .sorte = 2}, false},
    });
}

// Trait 1341 is the record's option 1, which the trait list sets.
TEST_F(MembresListesCooc, ALexemeThatMayBeListed)
{
    LexieEssaiMot& listable = Lexie(45);
    listable.MetsOption(1);
    LexieEssaiMot& autreOption = Lexie(45);
    autreOption.MetsOption(2);
    EXPECT_TRUE(MotALexieTrait1341(NouveauMot(tas, listable)));
    EXPECT_FALSE(MotALexieTrait1341(NouveauMot(tas, autreOption)));
    EXPECT_FALSE(MotALexieTrait1341(Lecture(45)));
    EXPECT_FALSE(MotALexieTrait1341(nullptr));
}

// The first rarity that the reading shows decides.
TEST_F(MembresListesCooc, ThePercentageOfARareReading)
{
    // The priority belongs to the function and not to the order of the list: 1224 comes before
    // 1223 in the third case, yet the result is 37 and not the 12 that 1224 gives alone. In the
    // same way 1226 wins over 1223, and 1227 over 1224.
    const struct {
        std::vector<TraitLexie> traits;
        uint32_t attendu;
    } cas[] = {
        {{T(1223), T(1226)}, 89}, {{T(1224), T(1227)}, 63}, {{T(1224), T(1223)}, 37}, {{T(1224)}, 12}, {{}, 100},
    };
    for (const auto& c : cas) EXPECT_EQ(PourcentagePoidsRarete(Lecture(45, c.traits)), c.attendu) << c.attendu;
    // Null gives the same 100 percent as a reading without a rarity trait.
    EXPECT_EQ(PourcentagePoidsRarete(nullptr), 100u);
}

TEST_F(MembresListesCooc, TheTwoReadingTests)
{
    using Relation = bool (*)(const Mot*, const Mot*);
    LexieEssaiMot& listable = Lexie(45);
    listable.MetsOption(1);
    LexieEssaiMot& avecListes = Lexie(45);
    avecListes.MetsValeur255(274, 1);
    Mot* nomListable = NouveauMot(tas, listable);
    Mot* nomAvecListes = NouveauMot(tas, avecListes);
    Mot* propreListable = NouveauMot(tas, listable);
    // Both readings come from the same listable record, but this one leaves the noun category. It
    // can therefore be the listable partner of a noun, and is refused when it takes the noun's
    // place as first argument.
    propreListable->MetsCategorie(68);
    Mot* nom = Lecture(45);
    // Has the same value 274 as the accepted noun with lists, plus the rarity trait 1227, so the
    // refusal expected below can only come from the rarity.
    LexieEssaiMot& rareAvecListes = Lexie(45, {T(1227)});
    rareAvecListes.MetsValeur255(274, 1);
    Mot* rare = NouveauMot(tas, rareAvecListes);
    // The first argument is the other reading and the second the word's own, and swapping them
    // changes the question. A listable noun needs a listable partner, whereas one with lists
    // passes beside a plain noun. Comparing a reading with itself is false even though the
    // category is the same.
    const struct {
        const char* quoi;
        Relation relation;
        const Mot* autre;
        const Mot* mot;
        bool attendu;
    } cas[] = {
        {"a noun with lists", &AutreLectureNomAvecListes, nomAvecListes, nom, true},
        {"both may be listed", &AutreLectureNomAvecListes, nomListable, propreListable, true},
        {"only the noun may be listed", &AutreLectureNomAvecListes, nomListable, nom, false},
        {"a rare noun", &AutreLectureNomAvecListes, rare, nom, false},
        {"not a noun", &AutreLectureNomAvecListes, propreListable, nomListable, false},
        {"same category", &AutreLectureMemeCategorieHorsSorte, nom, nomListable, true},
        {"the reading itself", &AutreLectureMemeCategorieHorsSorte, nom, nom, false},
        {"another category", &AutreLectureMemeCategorieHorsSorte, propreListable, nom, false},
        {"null", &AutreLectureMemeCategorieHorsSorte, nullptr, nom, false},
    };
    for (const auto& c : cas) EXPECT_EQ(c.relation(c.autre, c.mot), c.attendu) << c.quoi;
    // Neither reading may be of kind 1 to 5.
    Mot* sorte5 = Lecture(45);
    sorte5->MetsNiveau(5);
    // Both readings have category 45 and are distinct, so kind 5 alone explains the refusal.
    // Asking in both orders shows that the kind is checked on each argument.
    EXPECT_FALSE(AutreLectureMemeCategorieHorsSorte(sorte5, nom));
    EXPECT_FALSE(AutreLectureMemeCategorieHorsSorte(nom, sorte5));
}

}  // namespace
