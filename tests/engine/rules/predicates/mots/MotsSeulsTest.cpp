// The word tests of the rule conditions that look only at the word they are
// given: table rows and the tests written by hand, on one reading each.

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/TestsMotsRappels.h"
#include "tests/engine/rules/predicates/mots/MotsReglesEssai.h"

namespace {

// Checks word predicates one reading at a time: a reading goes into a one-token sentence, the
// predicate is called on it, and its answer is compared with the expected one. Predicates that
// take just a word share rows of CasSeul, which Verifie runs. Those that also depend on an
// agreement value, a lexeme string or a second argument have a loop or direct calls of their own,
// with readings built by the fixture's helpers. The last test passes null through the table of
// predicates, then to two that take a pair of words.
class MotsSeuls : public MotsReglesEssai {
protected:
    // A row names the fields that matter to its case, and the rest keep the defaults of
    // LectureEcrite. Designated initializers must follow the order in which the fields are
    // declared, so a new field in a row has to go in its place.
    void Verifie(const std::vector<CasSeul>& cas)
    {
        // A failure in any row is reported at this same line, so the text in quoi is what tells
        // the rows apart. EXPECT_EQ lets the remaining rows run after a failure.
        for (const CasSeul& c : cas) EXPECT_EQ(c.test(Seul(c.lu)), c.attendu) << c.quoi;
    }
};

// Category and value must both fit: 71 with 15 and 69 with 8 pass, 16 fails in either category,
// and value 8 does not help a noun (45).
TEST_F(MotsSeuls, CardinalOfValue8Or15)
{
    // The last row asks another predicate, about lexeme 166 before such a cardinal. In a sentence
    // of one token nothing follows the word, so the answer is false.
    Verifie({
        {"71 of value 15", &MotEstCardinalDeValeur8Ou15, {.categorie = 71, .valeur = 15}, true},
        {"69 of value 8", &MotEstCardinalDeValeur8Ou15, {.categorie = 69, .valeur = 8}, true},
        {"69 of value 16", &MotEstCardinalDeValeur8Ou15, {.categorie = 69, .valeur = 16}, false},
        {"71 of value 16", &MotEstCardinalDeValeur8Ou15, {.categorie = 71, .valeur = 16}, false},
        {"a noun of value 8", &MotEstCardinalDeValeur8Ou15, {.categorie = 45, .valeur = 8}, false},
        {"lexeme 166 alone", &MotEstLexie166AvantCardinal8Ou15, {.categorie = 4, .lexie = 166}, false},
    });
}

// Category 208 separates the three predicates: it counts as a simple verb and as a participle or
// adjective, but not as participle 205.
TEST_F(MotsSeuls, SimpleVerbsAndParticiples)
{
    // Traits 1224 and 1226 each turn an accepted verb 151 into a refusal. Likewise lexeme 973
    // refuses a category 51 that passes without it.
    Verifie({
        {"verb 151", &MotEstVerbeSimpleHorsTraits1223a1227, {.categorie = 151}, true},
        {"participle 205", &MotEstVerbeSimpleHorsTraits1223a1227, {.categorie = 205}, true},
        {"participle 208", &MotEstVerbeSimpleHorsTraits1223a1227, {.categorie = 208}, true},
        {"verb with trait 1224", &MotEstVerbeSimpleHorsTraits1223a1227, {.categorie = 151, .traits = {T(1224)}}, false},
        {"verb with trait 1226", &MotEstVerbeSimpleHorsTraits1223a1227, {.categorie = 151, .traits = {T(1226)}}, false},
        {"noun", &MotEstVerbeSimpleHorsTraits1223a1227, {.categorie = 45}, false},
        {"bare 205", &MotEstParticipePasse205SansMarque99, {.categorie = 205}, true},
        {"208 for 205", &MotEstParticipePasse205SansMarque99, {.categorie = 208}, false},
        {"208 for the participle or adjective", &MotEstParticipeOuAdjectifSansLexie973, {.categorie = 208}, true},
        {"51 other than 973", &MotEstParticipeOuAdjectifSansLexie973, {.categorie = 51}, true},
        {"51 of lexeme 973", &MotEstParticipeOuAdjectifSansLexie973, {.categorie = 51, .lexie = 973}, false},
    });
}

// Categories 152 to 175 are refused but for 170 and 171, and so are the
// lexemes listed, whatever their category.
TEST_F(MotsSeuls, ConjunctionOutsideLexemes)
{
    // Lexeme 0 marks the rows where the category alone decides.
    struct Cas {
        uint16_t categorie, lexie;
        bool attendu;
    };
    // The rows sit on the edges of the refused range: 151 and 176 just outside pass, 152 and 175
    // at its ends fail, and 170 and 171 are the gap within it. The row {170, 200} shows that a
    // listed lexeme is refused even when its category is accepted.
    const Cas cas[] = {
        {45, 0, true},   {164, 0, false},  {170, 0, true},   {171, 0, true},   {152, 0, false},
        {175, 0, false}, {155, 0, false},  {151, 0, true},   {176, 0, true},   {45, 202, false},
        {45, 79, false}, {45, 200, false}, {45, 252, false}, {45, 212, false}, {170, 200, false},
    };
    // The message gives both numbers because category 45 occurs in several rows that differ by
    // lexeme alone.
    for (const Cas& c : cas)
        EXPECT_EQ(MotEstConjonctionHorsLexies(Seul({.categorie = c.categorie, .lexie = c.lexie})), c.attendu)
            << c.categorie << " " << c.lexie;
}

// Trait 1064 alone never makes a plural determiner; trait 1072 does with the
// agreement value 32, whatever the number.
TEST_F(MotsSeuls, PluralDeterminer)
{
    struct Cas {
        std::vector<TraitLexie> traits;
        // The number is 1 for singular, 2 for plural and 0 for none. The value is what
        // DonnePersonnesLexie returns for the reading.
        uint16_t nombre, valeur;
        bool attendu;
    };
    // With number 2 and value 0, traits 1066, 1068 and 1072 each pass. With number 1, value 32
    // rescues trait 1072 but not 1068, so the value is no general substitute for a plural number.
    const Cas cas[] = {
        {{T(1064)}, 2, 0, false}, {{T(1064)}, 2, 32, false}, {{T(1072)}, 2, 0, true},
        {{T(1068)}, 2, 0, true},  {{T(1066)}, 2, 0, true},   {{T(1066)}, 1, 0, false},
        {{T(1072)}, 1, 32, true}, {{T(1072)}, 0, 32, true},  {{T(1068)}, 1, 32, false},
    };
    // The message reads traits[0], so a row needs at least one trait.
    for (const Cas& c : cas)
        EXPECT_EQ(MotEstDeterminantPluriel(AvecValeurAccord(c.traits, c.nombre, c.valeur)), c.attendu)
            << c.traits[0].monCode << " " << c.nombre << " " << c.valeur;
}

// The lemma tests compare the lexeme strings byte for byte.
TEST_F(MotsSeuls, SameLemmaByteForByte)
{
    // This reference reading is used throughout the loop while AvecLemme adds more lexemes. The
    // fixture keeps them in a deque, which does not move its elements when it grows at the end, so
    // the lexeme given to this reading stays at its address.
    Mot* grand = AvecLemme(51, "grand");
    struct Cas {
        const char* lemme;
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        // The expected answers of the two predicates, in the order they are called below. The
        // second is stricter: trait 990 makes it fail while the first still passes.
        bool meme, qualificatif;
    };
    // The string with \x8E is written as two literals because a hexadecimal escape takes in every
    // hex digit after it, and the "a" of "and" is one. Joined in one literal, the escape would
    // swallow that letter. The last rows keep the string "grand", so there the trait or the
    // category decides.
    const Cas cas[] = {
        {"grand", 51, {}, true, true},
        {"Grand", 51, {}, false, false},
        {"gr\x8E"
         "and",
         51,
         {},
         false,
         false},
        {"grande", 51, {}, false, false},
        {"grand", 51, {T(1003)}, false, false},
        {"grand", 51, {T(990)}, true, false},
        {"grand", 45, {}, false, false},
    };
    for (const Cas& c : cas) {
        // Each case gets a sentence of its own, so the two readings compared never stand side by
        // side in one sentence.
        Mot* m = AvecLemme(c.categorie, c.lemme, c.traits);
        EXPECT_EQ(MotEstAdjectifMemeLemme(m, grand), c.meme) << c.lemme;
        EXPECT_EQ(MotEstAdjectifQualificatifMemeLemme(m, grand), c.qualificatif) << c.lemme;
    }
    // A reading without a lexeme string matches nothing.
    Mot* sans = Seul({.categorie = 51});
    // Both readings are of category 51 without traits, so the missing string is what causes the
    // refusal. It is tried on either side, then with no second word at all.
    EXPECT_FALSE(MotEstAdjectifMemeLemme(sans, grand));
    EXPECT_FALSE(MotEstAdjectifMemeLemme(grand, sans));
    EXPECT_FALSE(MotEstAdjectifMemeLemme(grand, nullptr));
}

// Rows come mostly in pairs where the category stays and the second condition changes. The refused
// degree depends on the predicate: degree 5 refuses category 36 but is accepted for 136, where
// degree 4 is refused.
TEST_F(MotsSeuls, CategoryWithASecondTest)
{
    // Some second conditions count in one category only: trait 1185 passes on a noun (45) and
    // fails on an adjective (51), while sense 1524 passes on 68 and fails on 45. The indefinite
    // pronoun needs both its traits, so 1434 without 1436 fails.
    Verifie({
        {"comparative outside degrees", &MotEstAdverbeComparatifSansValeur530, {.categorie = 36}, true},
        {"comparative of degree 5", &MotEstAdverbeComparatifSansValeur530, {.categorie = 36, .sorte = 5}, false},
        {"comparative of degree 6", &MotEstAdverbeComparatifSansValeur530, {.categorie = 36, .sorte = 6}, true},
        {"relative 136 of degree 4", &MotEstPronomRelatif136SansValeur529, {.categorie = 136, .sorte = 4}, false},
        {"relative 136 of degree 5", &MotEstPronomRelatif136SansValeur529, {.categorie = 136, .sorte = 5}, true},
        {"indefinite with both traits",
         &MotEstPronomIndefiniATrait1434Et1436,
         {.categorie = 129, .traits = {T(1434), T(1436)}},
         true},
        {"indefinite with one", &MotEstPronomIndefiniATrait1434Et1436, {.categorie = 129, .traits = {T(1434)}}, false},
        {"noun 1183", &MotEstNom1183Ou1184OuTrait1185, {.categorie = 45, .traits = {T(1183)}}, true},
        {"noun 1185", &MotEstNom1183Ou1184OuTrait1185, {.categorie = 45, .traits = {T(1185)}}, true},
        {"adjective 1185", &MotEstNom1183Ou1184OuTrait1185, {.categorie = 51, .traits = {T(1185)}}, false},
        {"proper noun 1524", &MotEstNomPropreSemantique1524, {.categorie = 68, .sens = {{.monTrait = 1524}}}, true},
        {"noun 1524", &MotEstNomPropreSemantique1524, {.categorie = 45, .sens = {{.monTrait = 1524}}}, false},
        {"adjective alone", &MotEstAdjectifOuParticipeSansAutreLecture4, {.categorie = 51}, true},
        {"pronoun 113 with flag 315 (none recorded)", &MotEstPronomMarque315, {.categorie = 113}, false},
        {"relative pronoun 136", &MotEstConjonction170OuPronomRelatif, {.categorie = 136}, true},
        {"conjunction 170", &MotEstConjonction170OuPronomRelatif, {.categorie = 170}, true},
        {"pronoun 129", &MotEstConjonction170OuPronomRelatif, {.categorie = 129}, false},
        {"verb 151 of trait 2658", &MotEstVerbeTrait2658SansValeur529, {.categorie = 151, .traits = {T(2658)}}, true},
        {"the same of degree 2",
         &MotEstVerbeTrait2658SansValeur529,
         {.categorie = 151, .traits = {T(2658)}, .sorte = 2},
         false},
    });
}

// Gender and number are bit masks: 1 is masculine, 2 feminine, and 3 both. The predicates read
// them differently. Lexeme 936 must be masculine alone, so gender 3 fails, whereas the masculine
// noun test accepts 3 because it contains bit 1.
TEST_F(MotsSeuls, MasksAndDeterminers)
{
    // Near-identical predicates are told apart by category: trait 1073 on a noun passes the long
    // definite test and fails the short one, which wants category 53. For 133, number 2 rules out
    // the singular, so gender decides: 2 passes and 1 fails.
    Verifie({
        {"936 masculine singular",
         &MotEstLexie936MasculinSingulier,
         {.categorie = 45, .lexie = 936, .genre = 1, .nombre = 1},
         true},
        {"936 of both genders",
         &MotEstLexie936MasculinSingulier,
         {.categorie = 45, .lexie = 936, .genre = 3, .nombre = 1},
         false},
        {"507 masculine", &MotEstLexie507Masculin, {.categorie = 45, .lexie = 507, .genre = 1}, true},
        {"507 feminine", &MotEstLexie507Masculin, {.categorie = 45, .lexie = 507, .genre = 2}, false},
        {"definite 1072", &MotEstDeterminantDefini, {.categorie = 53, .traits = {T(1072)}}, true},
        {"category 62", &MotEstDeterminantDefini, {.categorie = 62}, true},
        {"lexeme 510", &MotEstDeterminantDefini, {.categorie = 45, .lexie = 510}, true},
        {"1073 outside 53", &MotEstDeterminantDefini, {.categorie = 45, .traits = {T(1073)}}, true},
        {"1073 outside 53, the short form",
         &MotEstDeterminantDefiniOu62,
         {.categorie = 45, .traits = {T(1073)}},
         false},
        {"1073 in 53, the short form", &MotEstDeterminantDefiniOu62, {.categorie = 53, .traits = {T(1073)}}, true},
        {"1064 singular",
         &MotEstDeterminantDefiniOuSingulier1064,
         {.categorie = 45, .traits = {T(1064)}, .nombre = 1},
         true},
        {"1064 plural",
         &MotEstDeterminantDefiniOuSingulier1064,
         {.categorie = 45, .traits = {T(1064)}, .nombre = 2},
         false},
        {"1066 singular",
         &MotEstMasculinSingulierOuTrait1066Singulier,
         {.categorie = 53, .traits = {T(1066)}, .nombre = 1},
         true},
        {"1064 masculine singular",
         &MotEstMasculinSingulierOuTrait1066Singulier,
         {.categorie = 53, .traits = {T(1064)}, .genre = 1, .nombre = 1},
         true},
        {"1064 feminine singular",
         &MotEstMasculinSingulierOuTrait1066Singulier,
         {.categorie = 53, .traits = {T(1064)}, .genre = 2, .nombre = 1},
         false},
        {"determiner 1066",
         &MotEstDeterminantTrait1064Ou1066OuLexie307Ou961,
         {.categorie = 53, .traits = {T(1066)}},
         true},
        {"noun of lexeme 961", &MotEstDeterminantTrait1064Ou1066OuLexie307Ou961, {.categorie = 45, .lexie = 961}, true},
        {"noun of trait 1066",
         &MotEstDeterminantTrait1064Ou1066OuLexie307Ou961,
         {.categorie = 45, .traits = {T(1066)}},
         false},
        {"masculine noun", &MotEstNomMasculinSansTrait1223a1227, {.categorie = 45, .genre = 3}, true},
        {"feminine noun", &MotEstNomMasculinSansTrait1223a1227, {.categorie = 45, .genre = 2}, false},
        {"indefinite 133 feminine plural",
         &MotEstSingulierOuFemininIndefini,
         {.categorie = 133, .genre = 2, .nombre = 2},
         true},
        {"indefinite 133 masculine plural",
         &MotEstSingulierOuFemininIndefini,
         {.categorie = 133, .genre = 1, .nombre = 2},
         false},
    });
}

TEST_F(MotsSeuls, SetsOfCategoriesAndCompositions)
{
    // Category 56 fails between 55 and 57, which shows a list of categories and not a range. In
    // the last two rows category 151 and trait 1277 are the same, so the mode decides: 1 is finite
    // and passes, 16 is the infinitive and fails.
    Verifie({
        {"preposition 12", &MotEstPrepositionComposee, {.categorie = 12}, true},
        {"preposition 4 of one word", &MotEstPrepositionComposee, {.categorie = 4}, false},
        {"category 57", &MotEstCategorie14_15_55_57, {.categorie = 57}, true},
        {"category 56", &MotEstCategorie14_15_55_57, {.categorie = 56}, false},
        {"preposition 5", &MotEstPrepositionOuConjonction170, {.categorie = 5}, true},
        {"trait 1208", &MotEstPrepositionOuNomPropreOuTraitNominal, {.categorie = 45, .traits = {T(1208)}}, true},
        {"plain noun", &MotEstPrepositionOuNomPropreOuTraitNominal, {.categorie = 45}, false},
        {"lexeme 433", &MotEstLexie432Ou433, {.categorie = 45, .lexie = 433}, true},
        {"trait 2658", &MotEstLexie110_189_185_619OuTrait2658, {.categorie = 45, .traits = {T(2658)}}, true},
        {"lexeme 234", &MotEstLexie826Ou234Ou950, {.categorie = 45, .lexie = 234}, true},
        {"semantic 1547", &MotATrait998OuSemantique1547, {.categorie = 51, .sens = {{.monTrait = 1547}}}, true},
        {"a verb", &MotATraitVerbal2529OuVerbe, {.categorie = 151}, true},
        {"trait 2474", &MotATraitVerbal2529OuVerbe, {.categorie = 45, .traits = {T(2474)}}, true},
        {"without 1247", &MotSansTrait1247, {.categorie = 45}, true},
        {"with 1247", &MotSansTrait1247, {.categorie = 45, .traits = {T(1247)}}, false},
        {"adjective without 1003", &MotEstAdjectifSansTrait1003, {.categorie = 51}, true},
        {"adjective with 1003", &MotEstAdjectifSansTrait1003, {.categorie = 51, .traits = {T(1003)}}, false},
        {"participle for the adjective or 208", &MotEstAdjectifSans1003OuParticipe208, {.categorie = 208}, true},
        {"simple adverb 1022", &MotEstAdverbeSimpleATrait1022, {.categorie = 35, .traits = {T(1022)}}, true},
        {"adverb 1022 with 1223",
         &MotEstAdverbeSimpleATrait1022,
         {.categorie = 35, .traits = {T(1022), T(1223)}},
         false},
        {"postal code", &MotEstCodePostalOuNomDeRegion, {.categorie = 93}, true},
        {"number or determiner 1066", &MotEstNombreOuDeterminant1066, {.categorie = 71}, true},
        {"finite verb with a tense trait",
         &MotEstVerbeConjugueATraitDeTemps,
         {.categorie = 151, .traits = {T(1277)}, .modes = 1},
         true},
        {"infinitive with a tense trait",
         &MotEstVerbeConjugueATraitDeTemps,
         {.categorie = 151, .traits = {T(1277)}, .modes = 16},
         false},
    });
}

// The search argument: without one the test is the adjective test; with
// one, no reading over the word's tokens may be known lexeme 284.
TEST_F(MotsSeuls, AdjectiveWithoutTrait1004AndTheSearchArgument)
{
    // The address of this variable serves as the non-null search argument.
    int donne = 0;
    // This is the sole reading of its sentence and is not lexeme 284, so the search finds nothing
    // to object to and both calls agree.
    Mot* adjectif = Seul({.categorie = 51});
    EXPECT_TRUE(MotEstAdjectifSansTrait1004NiValeur59(adjectif, nullptr));
    EXPECT_TRUE(MotEstAdjectifSansTrait1004NiValeur59(adjectif, &donne));
    Mot* marque = Seul({.categorie = 51, .traits = {T(1004)}});
    EXPECT_FALSE(MotEstAdjectifSansTrait1004NiValeur59(marque, nullptr));
    // A search argument does not replace the word: null still gives false.
    EXPECT_FALSE(MotEstAdjectifSansTrait1004NiValeur59(nullptr, &donne));
}

// Every test answers false for no word.
TEST_F(MotsSeuls, NoWordIsFalse)
{
    // The loop follows the table's own count, so a predicate added to the table is checked here
    // without an edit and must accept null.
    for (std::size_t i = 0; i < kNbAppelsMembresReglesMots; ++i)
        EXPECT_FALSE(kAppelsMembresReglesMots[i].appel(nullptr)) << kAppelsMembresReglesMots[i].nom;
    // These two take a pair of words and so cannot go through the one-argument call above. Two
    // absent words do not count as matching.
    EXPECT_FALSE(MotDeMemeFormeCompatible(nullptr, nullptr));
    EXPECT_FALSE(MotEstAdjectifQualificatifMemeLemme(nullptr, nullptr));
}

}  // namespace
