// The word tests that start from a known lexeme, a trait, a mark or another
// word query, on readings made by hand: one of several known lexemes, a
// lexeme with a gender, a number or a reading kind, a trait with a category,
// a lexeme with a mark, the verb forms and pronouns, the opposites and the
// repeated members, and the three written by hand.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/predicates/mots/LexiesEtMarques.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ParcoursVoisins.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

// Pins down word predicates one at a time, on readings that carry just the fields a predicate
// looks at, so a failure points to one member and one field. In most tests a row names a member,
// describes a reading and gives the expected answer; Verifie runs the rows, then asks the same
// members about a null word. The other checks build readings with Lis and call the members
// directly, some after changing the reading through its setters. Fields left out of a description
// keep their defaults, so neighbouring rows can differ by a single field and show which one
// decides.
class MembresLexies : public LecturesEssai {
protected:
    // Each lexeme number that a test of this class puts in a reading is in this list, including
    // those used for refusals, such as 79 in the first test. A case on a new lexeme needs its
    // number here as well, otherwise a refusal could come from an unregistered lexeme and not from
    // the member under test.
    MembresLexies()
        : LecturesEssai(LexiesConnuesNumerotees(
              {79,  108, 110, 118, 140, 185, 189, 191, 200, 202,  212,  217,  225,  230,  231,  232, 233,
               252, 242, 249, 268, 271, 277, 285, 292, 293, 294,  307,  319,  320,  321,  326,  332, 336,
               337, 340, 350, 355, 361, 365, 395, 463, 468, 475,  502,  529,  531,  560,  561,  565, 566,
               583, 603, 604, 605, 613, 658, 659, 690, 716, 721,  732,  773,  774,  788,  794,  814, 827,
               828, 874, 898, 907, 919, 923, 941, 944, 946, 1046, 1047, 1052, 1073, 1076, 1097, 1135}))
    {}

    // The cases, and each member false on no word.
    void Verifie(const std::vector<CasLu>& cas)
    {
        VerifieCas(cas);
        // The null check runs on the member of each row, whatever answer the row expects, so a
        // member added to a table is covered without a row of its own. A member that several rows
        // name is simply asked again. It also means that a member that answers true on null cannot
        // go through Verifie.
        for (const CasLu& c : cas) EXPECT_FALSE(c.membre(nullptr)) << c.quoi;
    }
};

// Each member passes every lexeme it names, in any category, and no other.
TEST_F(MembresLexies, OneOfSeveralKnownLexemes)
{
    // Pairs a member with the complete set of lexemes it must accept. The order inside a set has
    // no effect on the result, since each lexeme is tried in a reading of its own.
    struct Liste {
        bool (*membre)(const Mot*);
        std::vector<int> lexies;
    };
    const Liste listes[] = {
        {&MotEstLexie1047Ou1046, {1047, 1046}},
        {&MotEstLexie108_468_277Ou326, {108, 468, 277, 326}},
        {&MotEstLexie191Ou350, {191, 350}},
        {&MotEstLexie231Ou232, {231, 232}},
        {&MotEstLexie233Ou340, {233, 340}},
        {&MotEstLexie249Ou365, {249, 365}},
        {&MotEstLexie293Ou292, {293, 292}},
        {&MotEstLexie293_292Ou294, {293, 292, 294}},
        {&MotEstLexie319Ou118, {319, 118}},
        {&MotEstLexie395_361Ou320, {395, 361, 320}},
        {&MotEstLexie463_721_716_946Ou355, {463, 721, 716, 946, 355}},
        {&MotEstLexie560Ou561, {560, 561}},
        {&MotEstLexie566Ou140, {566, 140}},
        {&MotEstLexie583_690Ou565, {583, 690, 565}},
        {&MotEstLexie659Ou658, {659, 658}},
        {&MotEstLexie732Ou1135, {732, 1135}},
        {&MotEstLexie773Ou774, {773, 774}},
        {&MotEstLexie828Ou827, {828, 827}},
        {&MotEstLexie907Ou874, {907, 874}},
        {&MotEstLexie907Ou874Bis, {907, 874}},
        {&MotEstLexie923Ou268, {923, 268}},
        {&MotEstLexie941Ou230, {941, 230}},
        {&MotEstLexie944Ou271, {944, 271}},
    };
    for (const Liste& l : listes) {
        // Categories 45, 108 and 151 are a noun, a personal pronoun and a verb in the other tests
        // of this class. Passing under all three shows that the lexeme alone decides: for the pair
        // 1047 and 1046 that makes six readings, each expected to be accepted. A member that also
        // looked at the category would fail on at least one of them.
        for (int lexie : l.lexies)
            for (uint16_t categorie : {45, 108, 151})
                EXPECT_TRUE(l.membre(Lis({.categorie = categorie, .lexie = lexie}))) << lexie;
        // Neither an unknown lexeme nor a neighbour of one named.
        EXPECT_FALSE(l.membre(Lis({})));
        // 79 is registered in the constructor but belongs to none of the sets above, so it can
        // serve as the refused known lexeme for the whole table. A member that accepts 79 would
        // need another counterexample.
        EXPECT_FALSE(l.membre(Lis({.lexie = 79})));
        EXPECT_FALSE(l.membre(nullptr));
    }
    // Both members accept 907 and 874 in the table above, yet they have to stay two functions with
    // different addresses. Replacing one by an alias of the other would fail here, whereas the two
    // names for lexeme 202 with mark 4 are required to share one address.
    EXPECT_NE(&MotEstLexie907Ou874Bis, &MotEstLexie907Ou874);
}

// "Is 1" is the whole mask: a gender of 3 is neither masculine nor
// feminine, a number of 3 neither singular nor plural.
TEST_F(MembresLexies, KnownLexemesByGenderNumberAndReadingKind)
{
    // The rows set three rules on the reading kind. The member on 1097 or 336 ignores the kind for
    // 1097 (0 and 3 both pass) but wants one for 336: 2 passes, 0 and 5 do not. The HorsSorte
    // members turn this round, and their upper bounds differ: 1097 is refused at kind 4 and
    // accepted again at 5, while 529 is still refused at 5 and accepted at 6. Sharing one range
    // between them would break a row. For 919 the capital is read from the written form, and the
    // plural is needed as well.
    Verifie({
        {"1097, masculine singular",
         &MotEstLexie1097Ou336SorteMasculinSingulier,
         {.lexie = 1097, .genre = 1, .nombre = 1},
         true},
        {"1097 of kind 3",
         &MotEstLexie1097Ou336SorteMasculinSingulier,
         {.lexie = 1097, .genre = 1, .nombre = 1, .sorte = 3},
         true},
        {"1097 of gender mask 3",
         &MotEstLexie1097Ou336SorteMasculinSingulier,
         {.lexie = 1097, .genre = 3, .nombre = 1},
         false},
        {"336 of kind 0", &MotEstLexie1097Ou336SorteMasculinSingulier, {.lexie = 336, .genre = 1, .nombre = 1}, false},
        {"336 of kind 2",
         &MotEstLexie1097Ou336SorteMasculinSingulier,
         {.lexie = 336, .genre = 1, .nombre = 1, .sorte = 2},
         true},
        {"336 of kind 5",
         &MotEstLexie1097Ou336SorteMasculinSingulier,
         {.lexie = 336, .genre = 1, .nombre = 1, .sorte = 5},
         false},
        {"336 of kind 4, plural",
         &MotEstLexie1097Ou336SorteMasculinSingulier,
         {.lexie = 336, .genre = 1, .nombre = 2, .sorte = 4},
         false},
        {"another lexeme", &MotEstLexie1097Ou336SorteMasculinSingulier, {.genre = 1, .nombre = 1, .sorte = 2}, false},
        {"1097 of kind 0", &MotEstLexie1097HorsSorteMasculinSingulier, {.lexie = 1097, .genre = 1, .nombre = 1}, true},
        {"1097 of kind 4",
         &MotEstLexie1097HorsSorteMasculinSingulier,
         {.lexie = 1097, .genre = 1, .nombre = 1, .sorte = 4},
         false},
        {"1097 of kind 5",
         &MotEstLexie1097HorsSorteMasculinSingulier,
         {.lexie = 1097, .genre = 1, .nombre = 1, .sorte = 5},
         true},
        {"1097 feminine", &MotEstLexie1097HorsSorteMasculinSingulier, {.lexie = 1097, .genre = 2, .nombre = 1}, false},
        {"336 of kind 0", &MotEstLexie336HorsSorteMasculinSingulier, {.lexie = 336, .genre = 1, .nombre = 1}, true},
        {"336 of kind 1",
         &MotEstLexie336HorsSorteMasculinSingulier,
         {.lexie = 336, .genre = 1, .nombre = 1, .sorte = 1},
         false},
        {"336 of number 3", &MotEstLexie336HorsSorteMasculinSingulier, {.lexie = 336, .genre = 1, .nombre = 3}, false},
        {"1052 feminine", &MotEstLexie1052Feminin, {.lexie = 1052, .genre = 2}, true},
        {"1052 of gender 3", &MotEstLexie1052Feminin, {.lexie = 1052, .genre = 3}, false},
        {"1073 singular", &MotEstLexie1073Singulier, {.lexie = 1073, .nombre = 1}, true},
        {"1073 of number 3", &MotEstLexie1073Singulier, {.lexie = 1073, .nombre = 3}, false},
        {"1076 singular", &MotEstLexie1076Singulier, {.lexie = 1076, .nombre = 1}, true},
        {"1073 is not 1076", &MotEstLexie1076Singulier, {.lexie = 1073, .nombre = 1}, false},
        {"217 feminine", &MotEstLexie217Feminin, {.lexie = 217, .genre = 2}, true},
        {"217 masculine", &MotEstLexie217Feminin, {.lexie = 217, .genre = 1}, false},
        {"332 feminine singular", &MotEstLexie332SingulierFeminin, {.lexie = 332, .genre = 2, .nombre = 1}, true},
        {"332 feminine plural", &MotEstLexie332SingulierFeminin, {.lexie = 332, .genre = 2, .nombre = 2}, false},
        {"475 masculine singular", &MotEstLexie475MasculinSingulier, {.lexie = 475, .genre = 1, .nombre = 1}, true},
        {"475 of gender 3", &MotEstLexie475MasculinSingulier, {.lexie = 475, .genre = 3, .nombre = 1}, false},
        {"502 feminine", &MotEstLexie502Feminin, {.lexie = 502, .genre = 2}, true},
        {"502 of gender 0", &MotEstLexie502Feminin, {.lexie = 502}, false},
        {"529 of kind 0", &MotEstLexie529HorsSorte, {.lexie = 529}, true},
        {"529 of kind 5", &MotEstLexie529HorsSorte, {.lexie = 529, .sorte = 5}, false},
        {"529 of kind 6", &MotEstLexie529HorsSorte, {.lexie = 529, .sorte = 6}, true},
        {"794 plural", &MotEstLexie794Pluriel, {.lexie = 794, .nombre = 2}, true},
        {"794 of number 3", &MotEstLexie794Pluriel, {.lexie = 794, .nombre = 3}, false},
        {"898 plural", &MotEstLexie898Pluriel, {.lexie = 898, .nombre = 2}, true},
        {"898 singular", &MotEstLexie898Pluriel, {.lexie = 898, .nombre = 1}, false},
        {"919 with a capital, plural",
         &MotEstLexie919MajusculePluriel,
         {.lexie = 919, .nombre = 2, .forme = "Etats"},
         true},
        {"919 in lower case", &MotEstLexie919MajusculePluriel, {.lexie = 919, .nombre = 2, .forme = "etats"}, false},
        {"919 with a capital, singular",
         &MotEstLexie919MajusculePluriel,
         {.lexie = 919, .nombre = 1, .forme = "Etat"},
         false},
    });
}

// 603 and 605 in any number, 604 with a number mask of exactly 1.
TEST_F(MembresLexies, Lexemes603To605AndTheirNounsAndAdverbs)
{
    // The four values are all the masks that two number bits can form: none, singular, plural, and
    // both together.
    for (uint16_t nombre : {0, 1, 2, 3}) {
        EXPECT_TRUE(MotEstLexie603_605Ou604Singulier(Lis({.lexie = 605, .nombre = nombre}))) << nombre;
        EXPECT_TRUE(MotEstLexie603_605Ou604Singulier(Lis({.lexie = 603, .nombre = nombre}))) << nombre;
        // The expected answer is computed from the mask, so this line covers one acceptance and
        // three refusals. Mask 3 is the telling case: its singular bit is set (3 & 1 is 1), so a
        // member that tested only that bit would answer true where false is required.
        EXPECT_EQ(MotEstLexie603_605Ou604Singulier(Lis({.lexie = 604, .nombre = nombre})), nombre == 1) << nombre;
    }
    // The noun or adverb member adds a category condition to the lexeme condition and keeps the
    // special rule for 604. Noun 605 passes in the plural because its number is free, adverb 604
    // passes with number 1 and fails with 2, and 603 fails as an adjective although its lexeme is
    // accepted. The first row has the number that 604 needs but not the lexeme, so the number
    // alone is not enough.
    Verifie({
        {"another lexeme", &MotEstLexie603_605Ou604Singulier, {.nombre = 1}, false},
        {"a noun 605", &MotEstLexie603a605NomOuAdverbe, {.categorie = 45, .lexie = 605, .nombre = 2}, true},
        {"an adverb 604", &MotEstLexie603a605NomOuAdverbe, {.categorie = 35, .lexie = 604, .nombre = 1}, true},
        {"an adverb 604, plural", &MotEstLexie603a605NomOuAdverbe, {.categorie = 35, .lexie = 604, .nombre = 2}, false},
        {"an adjective 603", &MotEstLexie603a605NomOuAdverbe, {.categorie = 51, .lexie = 603}, false},
    });
}

// These members combine a lexeme with one more condition: an associated word, a category, a mood,
// a spelling, a gender or a mark. The associated word comes first and is checked by hand, because
// it is attached to the reading through a setter after Lis has built it.
TEST_F(MembresLexies, KnownLexemesWithACategoryAFormOrAQuery)
{
    // A word associated with the reading, of trait 58 or of none.
    Mot* associe58 = Lis({.traits = {T(58)}});
    // Trait 104 lies just below the range 105 to 112 that the member also accepts, so this
    // associated word checks the lower bound of the range as well as the absence of trait 58.
    Mot* associe = Lis({.traits = {T(104)}});
    MotMasques* avec58 = Lis({.lexie = 531});
    avec58->MetsMotAssocie(associe58);
    MotMasques* sans58 = Lis({.lexie = 531});
    sans58->MetsMotAssocie(associe);
    // This reading has the right associated word but not lexeme 531. It is the counterpart of the
    // one before, which has the lexeme and an associated word with the wrong trait.
    MotMasques* autre = Lis({});
    autre->MetsMotAssocie(associe58);
    EXPECT_TRUE(MotEstLexie531AssocieATrait58Ou105a112(avec58));
    EXPECT_FALSE(MotEstLexie531AssocieATrait58Ou105a112(sans58));
    // No associated word was attached here, so the member has to cope with its absence and answer
    // false; having lexeme 531 is not enough.
    EXPECT_FALSE(MotEstLexie531AssocieATrait58Ou105a112(Lis({.lexie = 531})));
    EXPECT_FALSE(MotEstLexie531AssocieATrait58Ou105a112(autre));
    // The word participle covers different categories from one member to the next. For 110 and 185
    // the accepted ones are 205 and 207, for 613 they are 205 and 208, and one member on 613 takes
    // 208 alone, so the category tests cannot be merged. The spelling puis is compared exactly:
    // Puis with a capital is refused. The members with an "or" relax the condition on one side
    // only: 773 passes in the singular, while pronoun 149 needs a number mask of exactly 2 and
    // fails with 3. Categories 31 and 52 pass without lexeme 307.
    Verifie({
        {"participle 205 of 110", &MotEstLexie110Ou185Participe, {.categorie = 205, .lexie = 110}, true},
        {"auxiliary 207 of 185", &MotEstLexie110Ou185Participe, {.categorie = 207, .lexie = 185}, true},
        {"verb 151 of 110", &MotEstLexie110Ou185Participe, {.categorie = 151, .lexie = 110}, false},
        {"participle 205 of another", &MotEstLexie110Ou185Participe, {.categorie = 205}, false},
        {"verb 151 of 110", &MotEstLexie110Ou185VerbeOuAuxiliaire, {.categorie = 151, .lexie = 110}, true},
        {"auxiliary 206 of 185", &MotEstLexie110Ou185VerbeOuAuxiliaire, {.categorie = 206, .lexie = 185}, true},
        {"noun of 110", &MotEstLexie110Ou185VerbeOuAuxiliaire, {.categorie = 45, .lexie = 110}, false},
        {"verb 151 of another", &MotEstLexie110Ou185VerbeOuAuxiliaire, {.categorie = 151}, false},
        {"infinitive of 189", &MotEstLexie189Infinitif, {.categorie = 151, .lexie = 189, .modes = 16}, true},
        {"indicative of 189", &MotEstLexie189Infinitif, {.categorie = 151, .lexie = 189, .modes = 1}, false},
        {"infinitive of another", &MotEstLexie189Infinitif, {.categorie = 151, .modes = 16}, false},
        {"participle 205 of 788", &MotEstLexie788ParticipeOuAuxiliaire207, {.categorie = 205, .lexie = 788}, true},
        {"verb of 788", &MotEstLexie788ParticipeOuAuxiliaire207, {.categorie = 151, .lexie = 788}, false},
        {"285 written puis", &MotEstLexie285FormePuis, {.lexie = 285, .forme = "puis"}, true},
        {"285 written peux", &MotEstLexie285FormePuis, {.lexie = 285, .forme = "peux"}, false},
        {"285 written Puis", &MotEstLexie285FormePuis, {.lexie = 285, .forme = "Puis"}, false},
        {"puis of another lexeme", &MotEstLexie285FormePuis, {.forme = "puis"}, false},
        {"determiner 307", &MotEstLexie307OuAdjectif31Ou52, {.categorie = 53, .lexie = 307}, true},
        {"category 31", &MotEstLexie307OuAdjectif31Ou52, {.categorie = 31}, true},
        {"category 52", &MotEstLexie307OuAdjectif31Ou52, {.categorie = 52}, true},
        {"adjective 51", &MotEstLexie307OuAdjectif31Ou52, {.categorie = 51}, false},
        {"participle 205 of 613, masculine",
         &MotEstLexie613ParticipeMasculin,
         {.categorie = 205, .lexie = 613, .genre = 1},
         true},
        {"participle 208 of 613, masculine",
         &MotEstLexie613ParticipeMasculin,
         {.categorie = 208, .lexie = 613, .genre = 1},
         true},
        {"participle 208 of 613, gender 3",
         &MotEstLexie613ParticipeMasculin,
         {.categorie = 208, .lexie = 613, .genre = 3},
         false},
        {"verb of 613, masculine",
         &MotEstLexie613ParticipeMasculin,
         {.categorie = 151, .lexie = 613, .genre = 1},
         false},
        {"participle 208 of 613",
         &MotEstLexie613Participe208Masculin,
         {.categorie = 208, .lexie = 613, .genre = 1},
         true},
        {"participle 205 of 613",
         &MotEstLexie613Participe208Masculin,
         {.categorie = 205, .lexie = 613, .genre = 1},
         false},
        {"613 with mark 4",
         &MotEstLexie613ParticipeMasculinMarque4,
         {.categorie = 205, .lexie = 613, .genre = 1, .marques = 16},
         true},
        {"613 without mark 4",
         &MotEstLexie613ParticipeMasculinMarque4,
         {.categorie = 205, .lexie = 613, .genre = 1, .marques = 4},
         false},
        {"773 in any number", &MotEstLexie773_774OuPronom149Pluriel, {.lexie = 773, .nombre = 1}, true},
        {"pronoun 149, plural", &MotEstLexie773_774OuPronom149Pluriel, {.categorie = 149, .nombre = 2}, true},
        {"pronoun 149, number 3", &MotEstLexie773_774OuPronom149Pluriel, {.categorie = 149, .nombre = 3}, false},
        {"pronoun 148, plural", &MotEstLexie773_774OuPronom149Pluriel, {.categorie = 148, .nombre = 2}, false},
    });
}

// Marks 2 and 4 (given as bits 4 and 16).
TEST_F(MembresLexies, KnownLexemesWithAMark)
{
    // One function under two names.
    EXPECT_EQ(&MotEstLexie202Marque4, &MotEstLexie202AMarque4);
    // A mark n is bit 1 << n of the mask, so 4 is mark 2, 16 is mark 4, and 5 is marks 0 and 2
    // together. That is why 202 with mask 5 still counts as lacking mark 4. In the group of four
    // lexemes only 200 depends on gender, and 212 shows that a mark 4 cancels an otherwise
    // accepted lexeme. In the member on 225 or 337 the mark is asked of 337 alone: 225 passes with
    // no mark, and 337 with mark 4 in place of mark 2 fails.
    Verifie({
        {"202", &MotEstLexie202_79_200Ou212SansMarque4, {.lexie = 202}, true},
        {"79", &MotEstLexie202_79_200Ou212SansMarque4, {.lexie = 79}, true},
        {"200 masculine", &MotEstLexie202_79_200Ou212SansMarque4, {.lexie = 200, .genre = 1}, true},
        {"200 feminine", &MotEstLexie202_79_200Ou212SansMarque4, {.lexie = 200, .genre = 2}, false},
        {"212", &MotEstLexie202_79_200Ou212SansMarque4, {.lexie = 212}, true},
        {"212 with mark 4", &MotEstLexie202_79_200Ou212SansMarque4, {.lexie = 212, .marques = 16}, false},
        {"another lexeme", &MotEstLexie202_79_200Ou212SansMarque4, {.lexie = 225}, false},
        {"202 with mark 4", &MotEstLexie202Marque4, {.lexie = 202, .marques = 16}, true},
        {"202 with mark 2", &MotEstLexie202Marque4, {.lexie = 202, .marques = 4}, false},
        {"202 without mark 4", &MotEstLexie202SansMarque4, {.lexie = 202, .marques = 5}, true},
        {"202 with mark 4", &MotEstLexie202SansMarque4, {.lexie = 202, .marques = 16}, false},
        {"225 without a mark", &MotEstLexie225OuLexie337Marque2, {.lexie = 225}, true},
        {"337 with mark 2", &MotEstLexie225OuLexie337Marque2, {.lexie = 337, .marques = 4}, true},
        {"337 without mark 2", &MotEstLexie225OuLexie337Marque2, {.lexie = 337, .marques = 16}, false},
        {"242 with mark 2", &MotEstLexie242Marque2, {.lexie = 242, .marques = 4}, true},
        {"242 without", &MotEstLexie242Marque2, {.lexie = 242}, false},
        {"321 with mark 2", &MotEstLexie321Marque2, {.lexie = 321, .marques = 4}, true},
        {"321 with mark 0", &MotEstLexie321Marque2, {.lexie = 321, .marques = 1}, false},
        {"365 with mark 4", &MotEstLexie365Marque4, {.lexie = 365, .marques = 16}, true},
        {"249 with mark 4", &MotEstLexie365Marque4, {.lexie = 249, .marques = 16}, false},
        {"determiner with mark 2", &MotEstDeterminantOuAdjectifMarque2, {.categorie = 53, .marques = 4}, true},
        {"adjective with mark 2", &MotEstDeterminantOuAdjectifMarque2, {.categorie = 51, .marques = 4}, true},
        {"noun with mark 2", &MotEstDeterminantOuAdjectifMarque2, {.categorie = 45, .marques = 4}, false},
        {"determiner without", &MotEstDeterminantOuAdjectifMarque2, {.categorie = 53}, false},
    });
}

TEST_F(MembresLexies, TraitsAloneAndWithACategoryOrMasks)
{
    EXPECT_TRUE(MotATrait1114OuSemantique1664Ou1828(Lis({.traits = {T(1114)}})));
    EXPECT_TRUE(MotATrait1114OuSemantique1664Ou1828(Lis({.sem = {S(0, 1664)}})));
    EXPECT_TRUE(MotATrait1114OuSemantique1664Ou1828(Lis({.sem = {S(0, 1828)}})));
    // The same numbers with their roles exchanged: 1664 as a trait and 1114 as a semantic value.
    // The answer has to be false, which shows that the two lists are searched separately and that
    // a number found in the wrong one does not count.
    EXPECT_FALSE(MotATrait1114OuSemantique1664Ou1828(Lis({.traits = {T(1664)}, .sem = {S(0, 1114)}})));
    struct Liste {
        bool (*membre)(const Mot*);
        std::vector<uint16_t> traits;
    };
    // Each member must accept any one of its traits alone, so the readings below carry a single
    // trait. The last set is not a plain range: it runs from 136 to 148 with gaps and adds 122.
    const Liste listes[] = {
        {&MotATrait114_115Ou120, {114, 115, 120}},
        {&MotATrait116Ou140, {116, 140}},
        {&MotATrait136_147_146_148_137_144Ou122, {136, 147, 146, 148, 137, 144, 122}},
    };
    for (const Liste& l : listes) {
        for (uint16_t t : l.traits) EXPECT_TRUE(l.membre(Lis({.traits = {T(t)}}))) << t;
        // 121 falls between 120, accepted by the first member, and 122, accepted by the third, and
        // belongs to no set. A range test written in place of a list, such as 120 to 122, would be
        // caught here.
        EXPECT_FALSE(l.membre(Lis({.traits = {T(121)}})));
        EXPECT_FALSE(l.membre(nullptr));
    }
    // Where two traits are required, one alone fails, and the order in the reading does not
    // matter: 1125 is given before 1183 and still passes. For the abbreviations, 337 and 345 are
    // accepted next to 1378 while 340, which lies between them, is not, so the accepted traits are
    // not one unbroken range. The two members on trait 1251 divide categories 12 to 15 into pairs,
    // and each refuses a category of the other pair. Trait 18 wants the full gender mask 3 but a
    // number of exactly 1, so number 3 is refused.
    Verifie({
        {"1183 and 1125", &MotATrait1183Et1125, {.traits = {T(1125), T(1183)}}, true},
        {"1183 alone", &MotATrait1183Et1125, {.traits = {T(1183)}}, false},
        {"337 and 1378", &MotEstAbreviationTrait1378, {.traits = {T(337), T(1378)}}, true},
        {"345 and 1378", &MotEstAbreviationTrait1378, {.traits = {T(345), T(1378)}}, true},
        {"340 and 1378", &MotEstAbreviationTrait1378, {.traits = {T(340), T(1378)}}, false},
        {"339 alone", &MotEstAbreviationTrait1378, {.traits = {T(339)}}, false},
        {"1251, category 12", &MotTrait1251Preposition12Ou13, {.categorie = 12, .traits = {T(1251)}}, true},
        {"1251, category 13", &MotTrait1251Preposition12Ou13, {.categorie = 13, .traits = {T(1251)}}, true},
        {"1251, category 14", &MotTrait1251Preposition12Ou13, {.categorie = 14, .traits = {T(1251)}}, false},
        {"category 12 alone", &MotTrait1251Preposition12Ou13, {.categorie = 12}, false},
        {"1251, category 14", &MotTrait1251Preposition14Ou15, {.categorie = 14, .traits = {T(1251)}}, true},
        {"1251, category 15", &MotTrait1251Preposition14Ou15, {.categorie = 15, .traits = {T(1251)}}, true},
        {"1251, category 13", &MotTrait1251Preposition14Ou15, {.categorie = 13, .traits = {T(1251)}}, false},
        {"adjective 1422 1103",
         &MotTrait1422AdjectifOuNomTrait1103,
         {.categorie = 51, .traits = {T(1422), T(1103)}},
         true},
        {"noun 1422 1103", &MotTrait1422AdjectifOuNomTrait1103, {.categorie = 45, .traits = {T(1422), T(1103)}}, true},
        {"verb 1422 1103",
         &MotTrait1422AdjectifOuNomTrait1103,
         {.categorie = 151, .traits = {T(1422), T(1103)}},
         false},
        {"noun 1422", &MotTrait1422AdjectifOuNomTrait1103, {.categorie = 45, .traits = {T(1422)}}, false},
        {"18, gender 3, singular", &MotTrait18GenreTroisSingulier, {.traits = {T(18)}, .genre = 3, .nombre = 1}, true},
        {"18, gender 1", &MotTrait18GenreTroisSingulier, {.traits = {T(18)}, .genre = 1, .nombre = 1}, false},
        {"18, number 3", &MotTrait18GenreTroisSingulier, {.traits = {T(18)}, .genre = 3, .nombre = 3}, false},
        {"gender 3 without 18", &MotTrait18GenreTroisSingulier, {.genre = 3, .nombre = 1}, false},
    });
}

// Finite forms (Mot::EstFormeConjuguee: a verb or auxiliary of a mood
// other than 16, 32 and 64), verbal forms and personal pronouns.
TEST_F(MembresLexies, VerbFormsAndPersonalPronouns)
{
    // The moods are bits: 1 for the indicative, 8 for the imperative, 16 for the infinitive. The
    // first member takes only the imperative among the verb rows, so an indicative fails there
    // though it is finite and passes in the next member. Lexeme 321 needs a personal pronoun
    // category but neither trait 1443 nor a number. Trait 1443 needs the singular, and even then
    // 233 and 340 are excluded. A capital overrides the verb form, so Va passes where va does not.
    // Participles 205 and 207 need a kind, with 2 and 4 accepted and 0 and 5 refused.
    Verifie({
        {"an imperative", &MotEstConjugueeImperativeOuPronom, {.categorie = 151, .modes = 8}, true},
        {"an indicative", &MotEstConjugueeImperativeOuPronom, {.categorie = 151, .modes = 1}, false},
        {"a noun", &MotEstConjugueeImperativeOuPronom, {.categorie = 45}, false},
        {"a pronoun 108", &MotEstConjugueeImperativeOuPronom, {.categorie = 108}, true},
        {"a pronoun 149", &MotEstConjugueeImperativeOuPronom, {.categorie = 149}, true},
        {"a pronoun 113", &MotEstConjugueeImperativeOuPronom, {.categorie = 113}, false},
        {"an indicative", &MotEstFormeConjugueeOuLexie242, {.categorie = 206, .modes = 1}, true},
        {"an infinitive", &MotEstFormeConjugueeOuLexie242, {.categorie = 151, .modes = 16}, false},
        {"a participle of mood 32", &MotEstFormeConjugueeOuLexie242, {.categorie = 151, .modes = 32}, false},
        {"242", &MotEstFormeConjugueeOuLexie242, {.categorie = 21, .lexie = 242}, true},
        {"a verb of 2148", &MotEstFormeVerbaleTrait2148, {.categorie = 151, .traits = {T(2148)}}, true},
        {"a participle 205 of 2148", &MotEstFormeVerbaleTrait2148, {.categorie = 205, .traits = {T(2148)}}, true},
        {"an auxiliary of 2148", &MotEstFormeVerbaleTrait2148, {.categorie = 206, .traits = {T(2148)}}, true},
        {"a participle 208 of 2148", &MotEstFormeVerbaleTrait2148, {.categorie = 208, .traits = {T(2148)}}, true},
        {"a noun of 2148", &MotEstFormeVerbaleTrait2148, {.categorie = 45, .traits = {T(2148)}}, false},
        {"a verb", &MotEstFormeVerbaleTrait2148, {.categorie = 151}, false},
        {"se", &MotEstPronomPersonnelLexie321OuTrait1443, {.categorie = 108, .lexie = 321}, true},
        {"1443, singular",
         &MotEstPronomPersonnelLexie321OuTrait1443,
         {.categorie = 148, .traits = {T(1443)}, .nombre = 1},
         true},
        {"1443, plural",
         &MotEstPronomPersonnelLexie321OuTrait1443,
         {.categorie = 148, .traits = {T(1443)}, .nombre = 2},
         false},
        {"1443, singular, 233",
         &MotEstPronomPersonnelLexie321OuTrait1443,
         {.categorie = 108, .traits = {T(1443)}, .lexie = 233, .nombre = 1},
         false},
        {"1443, singular, 340",
         &MotEstPronomPersonnelLexie321OuTrait1443,
         {.categorie = 108, .traits = {T(1443)}, .lexie = 340, .nombre = 1},
         false},
        {"321 not a pronoun", &MotEstPronomPersonnelLexie321OuTrait1443, {.categorie = 45, .lexie = 321}, false},
        {"a pronoun 147", &MotEstPronomPersonnelOuNomLa, {.categorie = 147}, true},
        {"a noun written la", &MotEstPronomPersonnelOuNomLa, {.categorie = 45, .forme = "la"}, true},
        {"a noun written le", &MotEstPronomPersonnelOuNomLa, {.categorie = 45, .forme = "le"}, false},
        {"a determiner written la", &MotEstPronomPersonnelOuNomLa, {.categorie = 53, .forme = "la"}, false},
        {"a relative at the start", &MotEstPronomRelatif145EnDebut, {.categorie = 145}, true},
        {"an interrogative at the start", &MotEstPronomRelatif145EnDebut, {.categorie = 144}, false},
        {"a finite verb with a capital",
         &MotNonConjugueOuMajuscule,
         {.categorie = 151, .forme = "Va", .modes = 1},
         true},
        {"a finite verb", &MotNonConjugueOuMajuscule, {.categorie = 151, .forme = "va", .modes = 1}, false},
        {"an infinitive", &MotNonConjugueOuMajuscule, {.categorie = 151, .forme = "aller", .modes = 16}, true},
        {"a noun", &MotNonConjugueOuMajuscule, {.categorie = 45}, true},
        {"participle 205 of kind 2", &MotSorteEtParticipeOuAuxiliaire207, {.categorie = 205, .sorte = 2}, true},
        {"auxiliary 207 of kind 4", &MotSorteEtParticipeOuAuxiliaire207, {.categorie = 207, .sorte = 4}, true},
        {"participle 205 of kind 0", &MotSorteEtParticipeOuAuxiliaire207, {.categorie = 205}, false},
        {"participle 205 of kind 5", &MotSorteEtParticipeOuAuxiliaire207, {.categorie = 205, .sorte = 5}, false},
        {"noun of kind 2", &MotSorteEtParticipeOuAuxiliaire207, {.categorie = 45, .sorte = 2}, false},
    });
}

// Nothing without mark 4 (bit 16 here); with it, the known lexemes in
// turn, then the pronoun categories.
TEST_F(MembresLexies, MarkedPronounsAndKnownLexemes)
{
    // The last row, a marked reading with the default category and no known lexeme, fails, so 252,
    // 365 and 340 pass through their lexeme alone. Lexeme 200 accepts gender 1 or 2 but not the
    // combined mask 3, and its noun category gives it no second chance among the pronouns. Mask 20
    // is 4 + 16, marks 2 and 4 together: pronoun 122 is then refused although mark 4 is present.
    // Among the pronouns 146 to 150 only 147 is left out, so a range test would be wrong.
    Verifie({
        {"202 without mark 4", &MotMarque4PronomOuLexie, {.categorie = 113, .lexie = 202}, false},
        {"a pronoun 148 without mark 4", &MotMarque4PronomOuLexie, {.categorie = 148, .marques = 4}, false},
        {"202", &MotMarque4PronomOuLexie, {.categorie = 113, .lexie = 202, .marques = 16}, true},
        {"79", &MotMarque4PronomOuLexie, {.categorie = 113, .lexie = 79, .marques = 16}, true},
        {"200 masculine", &MotMarque4PronomOuLexie, {.categorie = 45, .lexie = 200, .genre = 1, .marques = 16}, true},
        {"200 feminine", &MotMarque4PronomOuLexie, {.categorie = 45, .lexie = 200, .genre = 2, .marques = 16}, true},
        {"200 of gender 3",
         &MotMarque4PronomOuLexie,
         {.categorie = 45, .lexie = 200, .genre = 3, .marques = 16},
         false},
        {"252", &MotMarque4PronomOuLexie, {.lexie = 252, .marques = 16}, true},
        {"365", &MotMarque4PronomOuLexie, {.lexie = 365, .marques = 16}, true},
        {"340", &MotMarque4PronomOuLexie, {.lexie = 340, .marques = 16}, true},
        {"a pronoun 122", &MotMarque4PronomOuLexie, {.categorie = 122, .marques = 16}, true},
        {"a pronoun 122 of mark 2", &MotMarque4PronomOuLexie, {.categorie = 122, .marques = 20}, false},
        {"a pronoun 148", &MotMarque4PronomOuLexie, {.categorie = 148, .marques = 16}, true},
        {"a pronoun 149", &MotMarque4PronomOuLexie, {.categorie = 149, .marques = 16}, true},
        {"a pronoun 146", &MotMarque4PronomOuLexie, {.categorie = 146, .marques = 16}, true},
        {"a pronoun 150", &MotMarque4PronomOuLexie, {.categorie = 150, .marques = 16}, true},
        {"a pronoun 147", &MotMarque4PronomOuLexie, {.categorie = 147, .marques = 16}, false},
        {"a noun", &MotMarque4PronomOuLexie, {.marques = 16}, false},
    });
}

// The MotNEstPas and MotNAPas members answer the opposite of the member
// they name on a word, and false on no word.
TEST_F(MembresLexies, NegatedMembersAnswerTheOpposite)
{
    // Holds a negated member next to the positive one it must contradict. Both take the same
    // argument, so one loop can ask them about the same reading.
    struct Paire {
        bool (*negation)(const Mot*);
        bool (*membre)(const Mot*);
    };
    const Paire paires[] = {
        {&MotNAPasTrait1106, &MotATrait1106},
        {&MotNEstPasLexie814, &MotEstLexie814},
        {&MotNEstPasLexie583_690Ni565, &MotEstLexie583_690Ou565},
    };
    // One list of readings serves all the pairs. The empty description should satisfy none of the
    // positive members, and each of them finds at least one reading further on that it accepts:
    // the trait 1106, lexeme 814, or for the third member both 690 and 565.
    const Lu lectures[] = {{}, {.traits = {T(1106)}}, {.lexie = 814}, {.lexie = 690}, {.lexie = 565}};
    for (const Paire& p : paires) {
        int oui = 0;
        for (const Lu& l : lectures) {
            MotMasques* m = Lis(l);
            // Opposite answers are required reading by reading, so the test needs no table of
            // expected values. It cannot tell which of the two is right, only that they never
            // agree on a word.
            EXPECT_NE(p.negation(m), p.membre(m));
            oui += p.membre(m);
        }
        // Without this, a positive member stuck at false and a negation stuck at true would pass
        // the loop. The count adds 1 for each true, so the third pair should reach 2 and the
        // others 1.
        EXPECT_GT(oui, 0);
        // Null is the exception to the rule of opposites. The third positive member already
        // answers false on null in the first test, so a negation written as a bare "not" would
        // return true here; a separate null check has to come first.
        EXPECT_FALSE(p.negation(nullptr));
    }
}

// The case code and the type code of a reading compared with 2; the
// capitalisation check leaves the word's weight as it found it.
TEST_F(MembresLexies, CodesOfTheReadingAndTheCapitalisationCheck)
{
    // Both codes receive the same value, so this loop shows that only 2 is accepted but not which
    // code each member reads. The cast to int is for the failure message, as a uint8_t would be
    // printed as a character.
    for (uint8_t code : {0, 1, 2, 3, 6}) {
        MotMasques* m = Lis({});
        m->MetsCasse(code);
        m->MetsRang(code);
        EXPECT_EQ(MotSorteCasseEgale2(m), code == 2) << int{code};
        EXPECT_EQ(MotSorteJetonEgale2(m), code == 2) << int{code};
    }
    MotMasques* casse2 = Lis({});
    casse2->MetsCasse(2);
    // Only the case code was set to 2 on this reading. If the type member read the case code by
    // mistake, the loop above would still pass and this line would fail.
    EXPECT_FALSE(MotSorteJetonEgale2(casse2));
    EXPECT_FALSE(MotSorteCasseEgale2(nullptr));
    EXPECT_FALSE(MotSorteJetonEgale2(nullptr));

    struct Cas {
        const char* quoi;
        uint16_t categorie;
        const char* forme;
        bool attendu;
    };
    const Cas cas[] = {
        {"lower case", 51, "rouge", false},
        {"an adjective with a capital", 51, "Rouge", true},
    };
    for (const Cas& c : cas) {
        // The weight of 100 is a marker: it is set before the call and compared afterwards, so a
        // check that adjusted the weight would be noticed whether it accepts or refuses the word.
        MotMasques* m = Lis({.categorie = c.categorie, .forme = c.forme, .poids = 100});
        // A case mode under which a capital may be a proper noun's.
        m->DonneLexieLecture()->MetsCasse(1);
        // The lexeme keeps the lower-case spelling in both cases, so the capital exists only in
        // the form of the reading, and the two cases differ in nothing else. The length is passed
        // explicitly and has to match the text: 5 for rouge.
        m->DonneLexieLecture()->MetsForme("rouge", static_cast<int>(std::strlen("rouge")));
        EXPECT_EQ(MotVerifieMajuscule(m), c.attendu) << c.quoi;
        EXPECT_EQ(m->DonnePoids(), 100) << c.quoi;
    }
    EXPECT_FALSE(MotVerifieMajuscule(nullptr));
}

}  // namespace
