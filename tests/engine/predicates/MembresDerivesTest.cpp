// The word tests built on other members, on readings made by hand: the
// refinements by a mask, a mark, a reading kind or a known lexeme, the
// members that repeat another's test under a name of their own, and the
// opposites of members.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/predicates/mots/DerivesEtRelations.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

// Runs word members over hand-made readings and checks the answer of each. Most tests hand Verifie
// a list of Cas rows; Lis turns a row into a MotMasques with the row's masks, marks, reading kind
// and weight, and Verifie calls the row's member on it and then on null. The tests that compare
// two members, need a number's value or need a trait with a value build their words themselves.
// Masks are bit sets: gender 1 is masculine, 2 feminine, 3 both; number 1 is singular, 2 plural, 3
// both.
class MembresDerives : public LecturesEssai {
protected:
    // Each pair ties a number that appears in member names to the lexeme the rows use for it, here
    // ten times that number: a row of MotEstVerbeHorsLexie185 writes 1850. A new row about another
    // known lexeme needs its pair here first.
    MembresDerives()
        : LecturesEssai({{469, 4690},
                         {200, 2000},
                         {185, 1850},
                         {110, 1100},
                         {1082, 10820},
                         {189, 1890},
                         {335, 3350},
                         {284, 2840},
                         {458, 4580},
                         {647, 6470},
                         {410, 4100},
                         {407, 4070},
                         {974, 9740}})
    {}

    // Rows fill these fields by position, so their order is part of the tables: to reach marques a
    // row must also write lexie and traits. {member, 53, 3, 1, true, 7, t1066, 4} is category 53,
    // both genders, singular, expected true, lexeme 7, trait 1066, mark 2.
    struct Cas {
        bool (*membre)(const Mot*);
        uint16_t categorie;
        uint16_t genre, nombre;
        bool attendu;
        // 7 is the second value of no pair given to the constructor, so a row that leaves it out
        // is about a word that is none of the known lexemes.
        int32_t lexie = 7;
        std::vector<TraitLexie> traits = {};
        // Marks 0, 2 and 4 (Mot::AMarque0 ...), as bits 1, 4 and 16.
        uint8_t marques = 0;
        uint8_t sorte = 0;
        // The default lies above the threshold of 78 that the frequency rows probe with 77 and 40.
        uint8_t poids = 128;
    };
    MotMasques* Lis(const Cas& c)
    {
        MotMasques* m = Masques(c.categorie, c.traits, c.lexie);
        m->genre = c.genre;
        m->nombre = c.nombre;
        // The verbal categories 151 and 206 get mood 1. A test that needs another mood sets it on
        // the word after Lis returns.
        m->modes = c.categorie == 151 || c.categorie == 206 ? 1 : 0;
        m->MetsMarquesEtSorte(c.marques, c.sorte);
        m->MetsPoids(c.poids);
        return m;
    }
    // Every member listed in a row must also answer false on null, so one that accepts null cannot
    // go through here. The member pointer itself must be set: the rows of
    // NegatedMembersAnswerTheOpposite leave it null and are passed to Lis alone.
    void Verifie(const std::vector<Cas>& cas)
    {
        for (const Cas& c : cas) {
            EXPECT_EQ(c.membre(Lis(c)), c.attendu)
                << c.categorie << " lexeme " << c.lexie << " gender " << c.genre << " number " << c.nombre << " marks "
                << int{c.marques} << " kind " << int{c.sorte} << " weight " << int{c.poids};
            EXPECT_FALSE(c.membre(nullptr));
        }
    }
};

// A gender mask of 3 is neither masculine nor feminine for the "is" tests;
// mark 2 stands in for the feminine.
TEST_F(MembresDerives, DeterminersOfTrait1066ByMaskAndMark)
{
    const std::vector<TraitLexie> t1066 = {T(1066)};
    // The two 1066Feminin members want gender 2 exactly, so mask 3 passes the first one through
    // mark 2 only. MotEstDeterminantFemininOuNombre is looser: mask 3 is enough, and category 71
    // passes with no gender. The last three rows show that trait 1072 refuses a feminine plural
    // (2, 2) that trait 1066 lets through.
    Verifie({
        {&MotEstDeterminant1066FemininOuMarque2, 53, 2, 1, true, 7, t1066},
        {&MotEstDeterminant1066FemininOuMarque2, 53, 3, 1, false, 7, t1066},
        {&MotEstDeterminant1066FemininOuMarque2, 53, 3, 1, true, 7, t1066, 4},
        {&MotEstDeterminant1066FemininOuMarque2, 53, 2, 1, false},
        {&MotEstDeterminant1066FemininOuMarque2, 45, 2, 1, false, 7, t1066},
        {&MotEstDeterminant1066FemininSansMarque4, 53, 2, 1, true, 7, t1066},
        {&MotEstDeterminant1066FemininSansMarque4, 53, 2, 1, false, 7, t1066, 16},
        {&MotEstDeterminant1066MasculinOuPluriel, 53, 1, 1, true, 7, t1066},
        {&MotEstDeterminant1066MasculinOuPluriel, 53, 3, 2, true, 7, t1066},
        {&MotEstDeterminant1066MasculinOuPluriel, 53, 3, 3, false, 7, t1066},
        {&MotEstDeterminant1066SansMarque2, 53, 3, 3, true, 7, t1066},
        {&MotEstDeterminant1066SansMarque2, 53, 3, 3, false, 7, t1066, 4},
        {&MotEstDeterminant1066Marque2, 53, 3, 3, true, 7, t1066, 4},
        {&MotEstDeterminantFemininOuNombre, 53, 3, 1, true},
        {&MotEstDeterminantFemininOuNombre, 53, 1, 1, false},
        {&MotEstDeterminantFemininOuNombre, 71, 0, 0, true},
        {&MotEstDeterminantAccordableOuMasculinPluriel, 53, 2, 1, true, 7, {T(1072)}},
        {&MotEstDeterminantAccordableOuMasculinPluriel, 53, 2, 2, false, 7, {T(1072)}},
        {&MotEstDeterminantAccordableOuMasculinPluriel, 53, 2, 2, true, 7, t1066},
    });
}

// Each member named ...Bis is a function of its own (its own address, for
// the searches that are handed it) with the test of the member it repeats.
TEST_F(MembresDerives, BisMembersAreFunctionsOfTheirOwnWithTheSameAnswers)
{
    // A linker set to fold identical functions could give a pair one address; these lines would
    // then fail although the answers still agree.
    EXPECT_NE(&MotEstDeterminant1066Marque2Bis, &MotEstDeterminant1066Marque2);
    EXPECT_NE(&MotEstDeterminant1066PlurielBis, &MotEstDeterminant1066Pluriel);
    EXPECT_NE(&MotEstInfinitifBis, &MotEstInfinitif);
    // Counts the true answers over the 36 readings. Without it the comparisons would also pass if
    // both sides answered false throughout.
    int vrais = 0;
    for (uint16_t categorie : {53, 45, 151})
        for (uint16_t nombre : {1, 2, 3})
            for (uint8_t marques : {0, 4})
                for (uint16_t modes : {1, 16}) {
                    MotMasques* m = Masques(categorie, {T(1066)});
                    m->nombre = nombre;
                    m->modes = modes;
                    // The loop value 4 serves only as a yes or no here; the mark is set by its own
                    // setter.
                    m->MetsEtatBit2(marques != 0);
                    EXPECT_EQ(MotEstDeterminant1066Marque2Bis(m), MotEstDeterminant1066Marque2(m));
                    EXPECT_EQ(MotEstDeterminant1066PlurielBis(m), MotEstDeterminant1066Pluriel(m));
                    EXPECT_EQ(MotEstInfinitifBis(m), MotEstInfinitif(m));
                    vrais +=
                        MotEstDeterminant1066Marque2Bis(m) + MotEstDeterminant1066PlurielBis(m) + MotEstInfinitifBis(m);
                }
    EXPECT_GT(vrais, 0);
}

// The MotNEstPas members answer the opposite of the member they name on a
// word, and false on no word.
TEST_F(MembresDerives, NegatedMembersAnswerTheOpposite)
{
    struct Paire {
        bool (*negation)(const Mot*);
        bool (*membre)(const Mot*);
    };
    const Paire paires[] = {
        {&MotNEstPasAdverbeFrequentTrait375, &MotEstAdverbeFrequentTrait375},
        {&MotNEstPasInfinitif, &MotEstInfinitif},
        {&MotNEstPasLexie974Ou975NiEnMotsSepares, &MotEstLexie974Ou975OuTrait1336EnMotsSepares},
        {&MotNEstPasNomTrait2553, &MotEstNomATrait2553},
        {&MotNEstPasPronomPersonnel, &MotEstPronomPersonnelOuCategorie108},
    };
    // These rows only describe readings, so member and expected answer are placeholders that the
    // loop does not read. The second is the first adverb with weight 40, under the frequency
    // threshold, so the first pair is seen on both sides.
    const Cas lectures[] = {
        {nullptr, 35, 0, 0, false, 7, {T(375)}},
        {nullptr, 35, 0, 0, false, 7, {T(375)}, 0, 0, 40},
        {nullptr, 151, 0, 0, false},
        {nullptr, 45, 1, 1, false, 9740},
        {nullptr, 45, 1, 1, false, 7, {T(2553)}},
        {nullptr, 148, 0, 0, false},
        {nullptr, 108, 0, 0, false},
    };
    for (const Paire& p : paires) {
        // Counts the readings the positive member accepts. If it accepted none, a negation that is
        // true on any word would pass the comparison above.
        int oui = 0;
        for (const Cas& c : lectures) {
            MotMasques* m = Lis(c);
            // Lis gave this verb mood 1; 16 is the infinitive, without which the MotEstInfinitif
            // pair would have no accepted reading.
            if (c.categorie == 151) m->modes = 16;
            EXPECT_NE(p.negation(m), p.membre(m)) << c.categorie;
            oui += p.membre(m);
        }
        EXPECT_GT(oui, 0);
        // Null breaks the symmetry: a negation written as the plain opposite of a member that is
        // false on null would answer true here.
        EXPECT_FALSE(p.negation(nullptr));
    }
    Verifie({
        {&MotNEstNiPronomNiPronom109, 109, 0, 0, false},
        {&MotNEstNiPronomNiPronom109, 108, 0, 0, false},
        {&MotNEstNiPronomNiPronom109, 146, 0, 0, false},
        {&MotNEstNiPronomNiPronom109, 45, 0, 0, true},
    });
}

// Known lexeme 469 counts only in the plural; the others in any number.
TEST_F(MembresDerives, NounsKnownLexemesAndProperNouns)
{
    // For lexeme 4690 the number must be 2 exactly: mask 3 also holds the singular and is refused.
    // MotEstNomPleinSorteMasculinSingulier instead looks for the masculine and singular bits, so
    // (3, 3) passes while (2, 1) and (1, 2) fail. The lexeme 200 members need mark 4 (bit 16), and
    // the feminine one refuses gender mask 3.
    Verifie({
        {&MotEstNomPleinHorsLexie469Singulier, 45, 1, 2, true, 4690},
        {&MotEstNomPleinHorsLexie469Singulier, 45, 1, 1, false, 4690},
        {&MotEstNomPleinHorsLexie469Singulier, 45, 1, 3, false, 4690},
        {&MotEstNomPleinHorsLexie469Singulier, 45, 1, 1, true},
        {&MotEstNomPleinHorsLexie469Singulier, 45, 1, 1, false, 7, {T(1223)}},
        {&MotEstNomPleinSorteMasculinSingulier, 45, 3, 3, true},
        {&MotEstNomPleinSorteMasculinSingulier, 45, 2, 1, false},
        {&MotEstNomPleinSorteMasculinSingulier, 45, 1, 2, false},
        {&MotEstNomPleinSorteMasculinSingulier, 45, 1, 1, false, 7, {}, 0, 3},
        {&MotEstNomPropreTrait1415Et346, 68, 0, 0, true, 7, {T(1415), T(346)}},
        {&MotEstNomPropreTrait1415Et346, 68, 0, 0, false, 7, {T(1415)}},
        {&MotEstNomSemantique1711OuLexie410Ou407, 45, 0, 0, true, 4070},
        {&MotEstNomSemantique1711OuLexie410Ou407, 51, 0, 0, true, 4100},
        {&MotEstNomSemantique1711OuLexie410Ou407, 45, 0, 0, false},
        {&MotEstLexie200FemininMarque4, 108, 2, 1, true, 2000, {}, 16},
        {&MotEstLexie200FemininMarque4, 108, 2, 1, false, 2000},
        {&MotEstLexie200FemininMarque4, 108, 3, 1, false, 2000, {}, 16},
        {&MotEstLexie200MasculinSingulierMarque4, 108, 1, 1, true, 2000, {}, 16},
        {&MotEstLexie200MasculinSingulierMarque4, 108, 1, 2, false, 2000, {}, 16},
        {&MotEstPronomPersonnelMarque4, 148, 0, 0, true, 7, {}, 16},
        {&MotEstPronomPersonnelMarque4, 148, 0, 0, false},
        {&MotEstPronomPersonnelMarque4, 45, 0, 0, false, 7, {}, 16},
    });
}

// Reading kinds: "hors sorte" leaves out the kinds 1 to 4 (1 to 5 where the
// row says so); the ordinary-frequency members refuse a weight below 78.
TEST_F(MembresDerives, AdjectivesAdverbsAndReadingKinds)
{
    // Kind 5 separates the two adjective members: the frequent one accepts it and refuses 4, the
    // one of traits 1005 and 1000 refuses 5. The plural member wants number 2 exactly, so mask 3
    // fails.
    Verifie({
        {&MotEstAdjectifFrequentHorsSorte, 51, 0, 0, true},
        {&MotEstAdjectifFrequentHorsSorte, 51, 0, 0, false, 7, {}, 0, 4},
        {&MotEstAdjectifFrequentHorsSorte, 51, 0, 0, true, 7, {}, 0, 5},
        {&MotEstAdjectifFrequentHorsSorte, 51, 0, 0, false, 7, {}, 0, 0, 77},
        {&MotEstAdjectifTrait1005Ou1000HorsSorte, 51, 0, 0, true, 7, {T(1000)}},
        {&MotEstAdjectifTrait1005Ou1000HorsSorte, 51, 0, 0, false, 7, {T(1005)}, 0, 5},
        {&MotEstAdjectifFrequentPluriel, 51, 0, 2, true},
        {&MotEstAdjectifFrequentPluriel, 51, 0, 3, false},
        {&MotEstAdjectifFrequentSansTraits1005a997, 51, 0, 0, true},
        {&MotEstAdjectifFrequentSansTraits1005a997, 51, 0, 0, false, 7, {T(997)}},
        {&MotEstAdverbeFrequentTrait375, 35, 0, 0, true, 7, {T(375)}},
        {&MotEstAdverbeFrequentTrait375, 35, 0, 0, false, 7, {T(375), T(1224)}},
        {&MotEstAdverbeFrequentTrait375, 35, 0, 0, false},
    });
}

// Several rows pin how far a condition reaches. Lexeme 10820 is refused for category 208 but
// accepted for 205, so the exclusion holds for 208 alone. Lexemes 3350 and 6470 pass in categories
// that are no preposition, while a category 6 word of kind 2 or 3 is refused.
TEST_F(MembresDerives, VerbsParticiplesAndPrepositions)
{
    Verifie({
        {&MotEstVerbeHorsLexie185, 151, 0, 0, true},
        {&MotEstVerbeHorsLexie185, 206, 0, 0, false, 1850},
        {&MotEstVerbeOuAuxiliaireLexie110, 206, 0, 0, true, 1100},
        {&MotEstVerbeOuAuxiliaireLexie110, 45, 0, 0, false, 1100},
        {&MotEstVerbeOuAuxiliaireMarque2, 151, 0, 0, true, 7, {}, 4},
        {&MotEstVerbeOuAuxiliaireMarque2, 151, 0, 0, false},
        {&MotEstVerbeSorte5, 151, 0, 0, true, 7, {}, 0, 5},
        {&MotEstVerbeSorte5, 151, 0, 0, false, 7, {}, 0, 4},
        {&MotEstVerbeSorte5, 206, 0, 0, false, 7, {}, 0, 5},
        {&MotEstParticipeOuAuxiliaire207Ou208, 207, 0, 0, true},
        {&MotEstParticipeOuAuxiliaire207Ou208, 208, 0, 0, true},
        {&MotEstParticipeOuAuxiliaire207Ou208, 206, 0, 0, false},
        {&MotEstParticipeHorsLexie1082, 208, 0, 0, false, 10820},
        {&MotEstParticipeHorsLexie1082, 205, 0, 0, true, 10820},
        {&MotEstParticipeHorsLexie1082, 208, 0, 0, true},
        {&MotEstPreposition5OuLexie335Ou189, 5, 0, 0, true},
        {&MotEstPreposition5OuLexie335Ou189, 45, 0, 0, true, 3350},
        {&MotEstPreposition5OuLexie335Ou189, 35, 0, 0, true, 1890},
        {&MotEstPreposition5OuLexie335Ou189, 6, 0, 0, false},
        {&MotEstPrepositionOuLexie284_458_647, 6, 0, 0, true},
        {&MotEstPrepositionOuLexie284_458_647, 6, 0, 0, false, 7, {}, 0, 2},
        {&MotEstPrepositionOuLexie284_458_647, 35, 0, 0, true, 6470},
        {&MotEstPrepositionOuLexie284_458_647, 35, 0, 0, true, 4580},
        {&MotEstPrepositionOuLexie284_458_647, 35, 0, 0, true, 2840},
        {&MotEstPreposition6Marque2, 6, 0, 0, true, 7, {}, 4},
        {&MotEstPreposition6Marque2, 6, 0, 0, false, 7, {}, 4, 3},
        {&MotEstPreposition6SansSorteMarque0, 6, 0, 0, true, 7, {}, 1},
        {&MotEstPreposition6SansSorteMarque0, 6, 0, 0, false},
    });
}

// Value 5 of a number word; a number in digits (category 71) needs bit 1
// of its agreement byte, a cardinal (69) does not.
TEST_F(MembresDerives, TheNumberFiveAndItsAgreementMark)
{
    struct Nombre {
        uint16_t categorie;
        int64_t valeur;
        bool accord;
        bool attendu;
    };
    const Nombre cas[] = {
        {71, 5, true, true},   {71, 5, false, false}, {69, 5, false, true},
        {69, 4, false, false}, {71, 6, true, false},  {53, 5, true, false},
    };
    for (const Nombre& c : cas) {
        MotMasques* m = Masques(c.categorie);
        m->valeur = c.valeur;
        m->MetsEtatBit1(c.accord);
        EXPECT_EQ(MotEstNombreValeur5MarqueAccord1(m), c.attendu) << c.categorie << " " << c.valeur;
    }
    EXPECT_FALSE(MotEstNombreValeur5MarqueAccord1(nullptr));
}

// Trait 1072 with the value 8 of trait 442 (the lexicon's value 2707) in
// the plural.
TEST_F(MembresDerives, PluralDeterminerOfValue8)
{
    // The word is built in the fixture's tas, so no test deletes it. Trait 442 carries a value
    // here, which the bare T(1072) does not. The three calls below change one thing at a time:
    // 2707 with number 2 passes, number 3 fails because the plural must be exact, and 2709 fails
    // on the value.
    const auto determinant = [this](int32_t valeur, uint16_t nombre) {
        auto* m = new (&tas) Mot_AvecMorpho();
        m->InitialiseAvecMorpho(0, 1, "des", "des", 3, 0, &Lexie(53, {T(1072), T(442, valeur)}), 3, nombre);
        return m;
    };
    EXPECT_TRUE(MotEstDeterminant1072Valeur8Pluriel(determinant(2707, 2)));
    EXPECT_FALSE(MotEstDeterminant1072Valeur8Pluriel(determinant(2707, 3)));
    EXPECT_FALSE(MotEstDeterminant1072Valeur8Pluriel(determinant(2709, 2)));
    EXPECT_FALSE(MotEstDeterminant1072Valeur8Pluriel(nullptr));
}

}  // namespace
