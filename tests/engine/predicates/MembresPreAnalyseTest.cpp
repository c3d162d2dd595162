// The word tests of the pre-parse checks on readings made by hand: the
// agreement masks of a reading ("is N" against "has bit N"), the
// categories read bare or in context, the written forms, the numbers and
// the marks and kinds of a reading.

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/mots/CategoriesEtFormes.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

// Known-lexeme indexes and the lexeme numbers the fixture gives them.
constexpr int32_t k110 = 1100, k154 = 1540, k185 = 1850, k189 = 1890, k278 = 2780, k332 = 3320, k541 = 5410,
                  k646 = 6460, k692 = 6920, k805 = 8050, k954 = 9540, k1093 = 10930, k1104 = 11040, k1137 = 11370;

// Table-driven fixture: most tests hand rows of Cas to Verifie, which builds one reading per row
// and calls the predicate the row names. A test that needs something a row cannot carry, such as a
// reading with morphology, the state bit or the rank, builds its reading itself and checks null by
// hand where it matters.
class MembresPreAnalyse : public LecturesEssai {
protected:
    // Each pair ties a known-lexeme index to the number a reading carries. A row meant to be
    // lexeme 541 must therefore hold k541, that is 5410, and not 541. A predicate row that relies
    // on another known lexeme needs its pair added here first.
    MembresPreAnalyse()
        : LecturesEssai({{110, k110},
                         {154, k154},
                         {185, k185},
                         {189, k189},
                         {278, k278},
                         {332, k332},
                         {541, k541},
                         {646, k646},
                         {692, k692},
                         {805, k805},
                         {954, k954},
                         {1093, k1093},
                         {1104, k1104},
                         {1137, k1137}})
    {}

    // An aggregate filled by position, so the member order is part of every table. The five masks
    // share one type, and swapping two of them still compiles. To reach a late member a row must
    // spell out those before it: `7, "mot", {}, 0, 5` keeps the default lexeme, form, traits and
    // marks only to set kind 5.
    struct Cas {
        bool (*membre)(const Mot*);
        uint16_t categorie;
        // Gender, number, persons, moods, tenses.
        uint16_t g, n, p, m, t;
        // Last member without a default, so a row may stop here when category and masks are all
        // that matters.
        bool attendu;
        // 7 is none of the numbers registered by the constructor, so a row that keeps it cannot
        // pass through one of those known lexemes.
        int32_t lexie = 7;
        const char* forme = "mot";
        std::vector<TraitLexie> traits = {};
        // Marks 0, 2 and 4 as bits 1, 4 and 16; the reading kind.
        uint8_t marques = 0;
        uint8_t sorte = 0;
        // Held apart from the written form: nothing in the fixture parses "trois" into 3, so a
        // number row has to give both.
        int64_t valeur = 0;
    };
    // Runs every row even when one fails, since EXPECT does not leave the loop. Each row gets a
    // fresh reading, so no mask, mark or value carries over to the next one.
    void Verifie(const std::vector<Cas>& cas)
    {
        for (const Cas& c : cas) {
            MotMasques* m = Masques(c.categorie, c.traits, c.lexie, c.forme);
            // The masks are written straight into the reading, after Masques has built it, so the
            // predicate sees exactly the row's numbers. A mask may hold several bits: gender 3 is
            // masculine and feminine at once, number 3 singular and plural.
            m->genre = c.g;
            m->nombre = c.n;
            m->personnes = c.p;
            m->modes = c.m;
            m->temps = c.t;
            m->valeur = c.valeur;
            // Marks are bits and can be combined, while the kind is a plain number: marks 4 with
            // kind 0 is mark 2 alone, and marks 16 is mark 4 alone.
            m->MetsMarquesEtSorte(c.marques, c.sorte);
            // The row's data goes into the message because all rows fail on this same line. Marks
            // and kind are widened to int, as a stream would print a uint8_t as a character.
            EXPECT_EQ(c.membre(m), c.attendu) << "category " << c.categorie << " lexeme " << c.lexie << " \"" << c.forme
                                              << "\" masks " << c.g << "/" << c.n << "/" << c.p << "/" << c.m << "/"
                                              << c.t << " marks " << int{c.marques} << " kind " << int{c.sorte};
            // Null must give false for every predicate in the tables, the negated ones included:
            // MotNEstPasVerbeNonInfinitif(nullptr) is false, although a null reading is no finite
            // verb either. Writing a negated predicate as the plain opposite of its positive twin
            // would break this.
            EXPECT_FALSE(c.membre(nullptr));
        }
    }
};

// A mood mask of 3 (indicative and subjunctive) fails "mood is 1" and
// passes "mood has bit 1"; a reading that is not a verb has masks 0.
TEST_F(MembresPreAnalyse, MoodAndTenseMasksIsAgainstHasBit)
{
    // The "is" or "has bit" choice also differs by mask and by predicate. For lexeme 541, persons
    // 5 (4 + 1) passes and 2 fails, yet tense 9 (8 + 1) and number 3 fail, so tense and number
    // must match exactly. Lexeme 185 wants persons exactly 4, and 6 (4 + 2) fails. For 805, mood
    // 11 (8 + 2 + 1) passes because bit 1 is in it. Lexeme 278 passes with empty masks, whereas
    // 954 in the same predicate needs its verb masks to fit.
    Verifie({
        {&MotEstLexie541PasseSimple3Singulier, 151, 0, 1, 1, 1, 8, true, k541},
        {&MotEstLexie541PasseSimple3Singulier, 151, 0, 1, 5, 1, 8, true, k541},
        {&MotEstLexie541PasseSimple3Singulier, 151, 0, 1, 4, 3, 8, false, k541},
        {&MotEstLexie541PasseSimple3Singulier, 151, 0, 1, 4, 1, 9, false, k541},
        {&MotEstLexie541PasseSimple3Singulier, 151, 0, 3, 4, 1, 8, false, k541},
        {&MotEstLexie541PasseSimple3Singulier, 151, 0, 1, 2, 1, 8, false, k541},
        {&MotEstLexie646PresentIndicatif3Singulier, 151, 0, 1, 4, 3, 1, true, k646},
        {&MotEstLexie646PresentIndicatif3Singulier, 151, 0, 1, 4, 2, 1, false, k646},
        {&MotEstLexie646PresentIndicatif3Singulier, 45, 0, 1, 4, 0, 0, false, k646},
        {&MotEstFormeConjugueeLexie1093PresentIndicatif, 151, 0, 1, 3, 3, 3, true, k1093},
        {&MotEstFormeConjugueeLexie1093PresentIndicatif, 151, 0, 3, 1, 1, 1, false, k1093},
        {&MotEstLexie189PasseSimpleSingulier, 151, 0, 1, 4, 1, 8, true, k189},
        {&MotEstLexie189PasseSimpleSingulier, 151, 0, 1, 4, 3, 8, false, k189},
        {&MotEstLexie805PresentIndicatif3OuSingulier, 151, 0, 2, 4, 11, 1, true, k805},
        {&MotEstLexie805PresentIndicatif3OuSingulier, 151, 0, 2, 2, 11, 1, false, k805},
        {&MotEstLexie110ConjugueePasseSimple, 206, 0, 1, 2, 1, 8, true, k110},
        {&MotEstLexie110ConjugueePasseSimple, 206, 0, 1, 4, 1, 8, false, k110},
        {&MotEstLexie185VerbePersonne4SingulierPresent, 206, 0, 1, 4, 1, 1, true, k185},
        {&MotEstLexie185VerbePersonne4SingulierPresent, 206, 0, 1, 6, 1, 1, false, k185},
        {&MotEstLexie154ParticipePresent, 151, 0, 0, 0, 32, 0, true, k154},
        {&MotEstLexie154ParticipePresent, 151, 0, 0, 0, 48, 0, false, k154},
        {&MotEstLexie278_277_960_279Ou954PasseSimple, 35, 0, 0, 0, 0, 0, true, k278},
        {&MotEstLexie278_277_960_279Ou954PasseSimple, 151, 0, 1, 1, 1, 8, true, k954},
        {&MotEstLexie278_277_960_279Ou954PasseSimple, 151, 0, 1, 4, 1, 8, false, k954},
        {&MotEstLexie278a960OuParticipe954, 205, 1, 1, 0, 64, 0, true, k954},
        {&MotEstLexie278a960OuParticipe954, 205, 2, 1, 0, 64, 0, false, k954},
    });
}

// Infinitives (16) and present participles (32) are of the participle
// mode, past participles (64) are not; the tests on a verb or an auxiliary.
TEST_F(MembresPreAnalyse, VerbModesInfinitivesAndParticiples)
{
    // Mixed masks show which bit wins. Mood 17 (16 + 1) is not "non infinitif", because the
    // infinitive bit refuses it despite the indicative. For the pronoun 150 test, 48 (16 + 32)
    // passes but 96 (32 + 64) fails, as the past participle bit spoils it.
    // MotNEstPasPronom150NiVerbe accepts a verb 151 of mood 64, so only the moods its positive
    // twin takes are shut out. Kind 5 refuses an infinitive in both kind tests, while kind 0
    // passes the "HorsSorte" one.
    Verifie({
        {&MotEstVerbeParticipeMode, 151, 0, 0, 0, 16, 0, true},
        {&MotEstVerbeParticipeMode, 151, 0, 0, 0, 32, 0, true},
        {&MotEstVerbeParticipeMode, 206, 0, 0, 0, 16, 0, true},
        {&MotEstVerbeParticipeMode, 151, 0, 0, 0, 64, 0, false},
        {&MotEstVerbeParticipeMode, 151, 0, 1, 4, 1, 1, false},
        {&MotEstVerbeParticipeMode, 45, 0, 0, 0, 16, 0, false},
        {&MotEstVerbeNonInfinitif, 151, 0, 1, 4, 1, 1, true},
        {&MotEstVerbeNonInfinitif, 151, 0, 0, 0, 17, 0, false},
        {&MotNEstPasVerbeNonInfinitif, 151, 0, 0, 0, 16, 0, true},
        {&MotNEstPasVerbeNonInfinitif, 151, 0, 1, 4, 1, 1, false},
        {&MotEstVerbe151ParticipePresent, 151, 0, 0, 0, 32, 0, true},
        {&MotEstVerbe151ParticipePresent, 206, 0, 0, 0, 32, 0, false},
        {&MotEstVerbeInfinitifHorsSorte, 151, 0, 0, 0, 16, 0, true},
        {&MotEstVerbeInfinitifHorsSorte, 151, 0, 0, 0, 16, 0, false, 7, "mot", {}, 0, 5},
        {&MotEstVerbeInfinitifSorte1a4, 151, 0, 0, 0, 16, 0, true, 7, "mot", {}, 0, 4},
        {&MotEstVerbeInfinitifSorte1a4, 151, 0, 0, 0, 16, 0, false, 7, "mot", {}, 0, 5},
        {&MotEstPronom150OuVerbeInfinitifOuParticipePresent, 150, 0, 0, 0, 0, 0, true},
        {&MotEstPronom150OuVerbeInfinitifOuParticipePresent, 151, 0, 0, 0, 48, 0, true},
        {&MotEstPronom150OuVerbeInfinitifOuParticipePresent, 151, 0, 0, 0, 96, 0, false},
        {&MotNEstPasPronom150NiVerbe, 151, 0, 0, 0, 64, 0, true},
        {&MotEstVerbePersonne1SingulierMarque2, 151, 0, 3, 1, 1, 1, true, 7, "mot", {}, 4},
        {&MotEstVerbePersonne1SingulierMarque2, 151, 0, 3, 1, 1, 1, false},
        {&MotEstFormeConjugueePasseSimple3Singulier, 151, 0, 1, 4, 1, 8, true, 7, "mot", {}, 0, 1},
        {&MotEstFormeConjugueePasseSimple3Singulier, 151, 0, 1, 4, 1, 8, false},
        {&MotEstFormeConjugueePasseSimple3Singulier, 151, 0, 1, 6, 1, 8, false, 7, "mot", {}, 0, 1},
        {&MotEstFormeConjuguee3OuSingulier, 151, 0, 2, 4, 1, 1, true},
        {&MotEstFormeConjuguee3OuSingulier, 151, 0, 2, 2, 1, 1, false},
        {&MotEstFormeConjuguee3OuSingulier, 151, 0, 1, 4, 16, 0, false},
    });
}

// The point of these rows is the ambiguous mask 3, which some predicates accept as containing the
// wanted gender or number and others refuse as not being exactly it.
TEST_F(MembresPreAnalyse, DeterminersAndNounsByGenderAndNumber)
{
    // These traits carry no value, so the rows test only their presence. Trait 442, whose value
    // matters, has its own test with a third member.
    const TraitLexie t1066{0, 1066}, t1068{0, 1068}, t1072{0, 1072}, t1082{0, 1082};
    // Gender 3 is refused for a masculine singular determiner of trait 1066 and for participle
    // 1104, but accepted by the feminine test of trait 1082 and by the masculine plural "les".
    // MotEstDeterminantAccordable changes its conditions with the trait: 1066 passes in the
    // feminine plural, 1068 is refused once mark 2 (bit 4) is set, and 1072 passes with gender 3
    // but not 2. Adjective 692 ignores number in the feminine, where 3 passes, but in the
    // masculine refuses the plural.
    Verifie({
        {&MotEstDeterminantMasculinSingulierTrait1066Ou1072, 53, 1, 1, 0, 0, 0, true, 7, "le", {t1066}},
        {&MotEstDeterminantMasculinSingulierTrait1066Ou1072, 53, 1, 1, 0, 0, 0, false, 7, "le", {t1066}, 16},
        {&MotEstDeterminantMasculinSingulierTrait1066Ou1072, 53, 3, 1, 0, 0, 0, false, 7, "le", {t1066}},
        {&MotEstLexie332OuDeterminant1072Valeur2Singulier, 35, 3, 1, 0, 0, 0, true, k332},
        {&MotEstDeterminantAccordable, 53, 2, 2, 0, 0, 0, true, 7, "le", {t1066}},
        {&MotEstDeterminantAccordable, 53, 1, 1, 0, 0, 0, true, 7, "tout", {t1068}},
        {&MotEstDeterminantAccordable, 53, 1, 1, 0, 0, 0, false, 7, "tout", {t1068}, 4},
        {&MotEstDeterminantAccordable, 53, 3, 1, 0, 0, 0, true, 7, "un", {t1072}},
        {&MotEstDeterminantAccordable, 53, 2, 1, 0, 0, 0, false, 7, "une", {t1072}},
        {&MotEstFemininSingulierOuLexie319_568_1000_110, 53, 2, 1, 0, 0, 0, true, 7, "la", {t1066}},
        {&MotEstFemininSingulierOuLexie319_568_1000_110, 53, 2, 3, 0, 0, 0, false, 7, "la", {t1066}},
        {&MotEstFemininSingulierOuLexie319_568_1000_110, 151, 0, 1, 4, 1, 1, true, k110},
        {&MotEstNomPleinPluriel, 45, 1, 3, 0, 0, 0, true},
        {&MotEstNomPleinPluriel, 45, 1, 1, 0, 0, 0, false},
        {&MotTrait1082Feminin, 73, 3, 1, 0, 0, 0, true, 7, "mot", {t1082}},
        {&MotTrait1082Feminin, 73, 1, 1, 0, 0, 0, false, 7, "mot", {t1082}},
        {&MotEstOrdinal73Trait1082MasculinSingulier, 73, 3, 3, 0, 0, 0, true, 7, "mot", {t1082}},
        {&MotEstOrdinal75Trait1082MasculinSingulier, 73, 3, 3, 0, 0, 0, false, 7, "mot", {t1082}},
        {&MotEstDeterminantMasculinSingulierSimple, 53, 1, 1, 0, 0, 0, true, 7, "le", {t1066}},
        {&MotEstDeterminantMasculinSingulierSimple, 53, 1, 1, 0, 0, 0, false, 7, "un", {t1072}},
        {&MotEstDeterminantMasculinPlurielSimple, 53, 3, 2, 0, 0, 0, true, 7, "les", {t1066}},
        {&MotEstDeterminantMasculinPlurielSimple, 53, 3, 2, 0, 0, 0, false, 7, "les", {t1066}, 16},
        {&MotEstLexie1104ParticipeMasculinSingulier, 208, 1, 1, 0, 64, 0, true, k1104},
        {&MotEstLexie1104ParticipeMasculinSingulier, 208, 3, 1, 0, 64, 0, false, k1104},
        {&MotEstAdjectif51Lexie692FemininOuMasculinSingulier, 51, 2, 3, 0, 0, 0, true, k692},
        {&MotEstAdjectif51Lexie692FemininOuMasculinSingulier, 51, 1, 1, 0, 0, 0, true, k692},
        {&MotEstAdjectif51Lexie692FemininOuMasculinSingulier, 51, 1, 2, 0, 0, 0, false, k692},
    });
}

// The value of trait 442 of a reading with morphology: value v is the
// trait's value 2704 + log2(v); a reading without morphology has none.
TEST_F(MembresPreAnalyse, TheValueOfTrait442OfADeterminer)
{
    // Builds a determiner 53 whose lexeme has both trait 1072 and trait 442, so that only the
    // value, gender and number vary between the checks.
    const auto determinant = [&](int32_t valeur, uint8_t genre, uint8_t nombre) {
        // Placed on the fixture's tas like the other readings, which is why the raw pointer can be
        // returned and is never deleted here.
        auto* m = new (&tas) Mot_AvecMorpho();
        // The 2 is the length of "un" and has to change with the form.
        m->InitialiseAvecMorpho(0, 1, "un", "un", 2, 0, &Lexie(53, {TraitLexie{0, 1072}, TraitLexie{0, 442, valeur}}),
                                genre, nombre);
        return m;
    };
    // Worked out for 32: log2(32) is 5, hence 2704 + 5 = 2709.
    constexpr int32_t v1 = 2704, v2 = 2705, v4 = 2706, v32 = 2709;
    // With trait 1072 a gender of 3 passes, unlike the 1066 row of the preceding table. The value
    // must be 1, and a purely feminine mask still fails.
    EXPECT_TRUE(MotEstDeterminantMasculinSingulierTrait1066Ou1072(determinant(v1, 3, 1)));
    EXPECT_FALSE(MotEstDeterminantMasculinSingulierTrait1066Ou1072(determinant(v2, 3, 1)));
    EXPECT_FALSE(MotEstDeterminantMasculinSingulierTrait1066Ou1072(determinant(v1, 2, 1)));
    // The same trait now needs value 2: value 4 fails with a fitting gender and number, and value
    // 2 fails in the feminine.
    EXPECT_TRUE(MotEstLexie332OuDeterminant1072Valeur2Singulier(determinant(v2, 1, 1)));
    EXPECT_FALSE(MotEstLexie332OuDeterminant1072Valeur2Singulier(determinant(v2, 2, 1)));
    EXPECT_FALSE(MotEstLexie332OuDeterminant1072Valeur2Singulier(determinant(v4, 1, 1)));
    // Here the value serves to refuse: 32 is turned away with the same gender and number that let
    // value 2 through. The last line fails on number alone.
    EXPECT_TRUE(MotEstDeterminantPluriel1068Ou1072(determinant(v2, 3, 2)));
    EXPECT_FALSE(MotEstDeterminantPluriel1068Ou1072(determinant(v32, 3, 2)));
    EXPECT_FALSE(MotEstDeterminantPluriel1068Ou1072(determinant(v2, 3, 1)));
    // Without morphology, no value: value 32 is not refused, value 1 not
    // found.
    MotMasques* sans = Masques(53, {TraitLexie{0, 1072}, TraitLexie{0, 442, v1}}, 7, "un");
    // Gender and number are made to fit, so the value is the one thing left to fail, although the
    // lexeme itself lists 2704 for trait 442.
    sans->genre = 1;
    sans->nombre = 1;
    EXPECT_FALSE(MotEstDeterminantMasculinSingulierTrait1066Ou1072(sans));
}

// Categories read bare: the punctuation range without the comma, and the
// list of categories that the quand/quant rule leaves out.
TEST_F(MembresPreAnalyse, BareCategoriesPunctuationAndExcludedList)
{
    // The rows sit on the edges of the range: 176 and 197 pass, 175 and 198 fail, and 184, the
    // comma, is a hole between them. In the adverb tests a category is enough by itself (36 or
    // 37), while 35 needs a trait, 992 for the comparative and 994 for the correlative; swapping
    // the two traits must fail.
    Verifie({
        {&MotEstPonctuationHorsVirgule, 176, 0, 0, 0, 0, 0, true},
        {&MotEstPonctuationHorsVirgule, 197, 0, 0, 0, 0, 0, true},
        {&MotEstPonctuationHorsVirgule, 185, 0, 0, 0, 0, 0, true},
        {&MotEstPonctuationHorsVirgule, 184, 0, 0, 0, 0, 0, false},
        {&MotEstPonctuationHorsVirgule, 198, 0, 0, 0, 0, 0, false},
        {&MotEstPonctuationHorsVirgule, 175, 0, 0, 0, 0, 0, false},
        {&MotCategorieHorsListe20a208, 53, 0, 0, 0, 0, 0, true},
        {&MotCategorieHorsListe20a208, 184, 0, 0, 0, 0, 0, true},
        {&MotCategorieHorsListe20a208, 20, 0, 0, 0, 0, 0, false},
        {&MotCategorieHorsListe20a208, 172, 0, 0, 0, 0, 0, false},
        {&MotCategorieHorsListe20a208, 17, 0, 0, 0, 0, 0, false},
        {&MotCategorieHorsListe20a208, 170, 0, 0, 0, 0, 0, false},
        {&MotCategorieHorsListe20a208, 208, 0, 0, 0, 0, 0, false},
        {&MotEstCategorie126, 126, 0, 0, 0, 0, 0, true},
        {&MotEstCategorie126, 128, 0, 0, 0, 0, 0, false},
        {&MotFaux, 45, 0, 0, 0, 0, 0, false},
        {&MotEstAdverbeComparatifOuTrait992Ou993, 36, 0, 0, 0, 0, 0, true},
        {&MotEstAdverbeComparatifOuTrait992Ou993, 35, 0, 0, 0, 0, 0, true, 7, "mot", {TraitLexie{0, 992}}},
        {&MotEstAdverbeComparatifOuTrait992Ou993, 35, 0, 0, 0, 0, 0, false, 7, "mot", {TraitLexie{0, 994}}},
        {&MotEstAdverbeCorrelatifOuTrait994, 37, 0, 0, 0, 0, 0, true},
        {&MotEstAdverbeCorrelatifOuTrait994, 35, 0, 0, 0, 0, 0, true, 7, "mot", {TraitLexie{0, 994}}},
        {&MotEstAdverbeCorrelatifOuTrait994, 36, 0, 0, 0, 0, 0, false},
        {&MotEstAdjectifNomVerbeOuAdverbeHorsSorte, 35, 0, 0, 0, 0, 0, true},
        {&MotEstAdjectifNomVerbeOuAdverbeHorsSorte, 151, 0, 0, 0, 0, 0, false, 7, "mot", {}, 0, 5},
        {&MotEstAdjectifNomVerbeOuAdverbeHorsSorte, 53, 0, 0, 0, 0, 0, false},
    });
}

// Written forms are compared byte for byte, capitals included.
TEST_F(MembresPreAnalyse, WrittenForms)
{
    // No case folding takes place: "bous", "Bous" and "BOUS" are three accepted spellings, so
    // "bOUS" fails. The accented a is the single byte 0x88; typed as a letter in a UTF-8 source it
    // would become two bytes and no longer match. The form alone is often not enough: "plus"
    // passes as category 101 but not as 35 for MotEstLexie279OuPlus, and "non" must be a noun 45.
    // For category 70 the length decides, so "XV" passes and "V" does not.
    Verifie({
        {&MotEstFormeBous, 151, 0, 0, 0, 0, 0, true, 7, "bous"},
        {&MotEstFormeBous, 151, 0, 0, 0, 0, 0, true, 7, "Bous"},
        {&MotEstFormeBous, 151, 0, 0, 0, 0, 0, true, 7, "BOUS"},
        {&MotEstFormeBous, 151, 0, 0, 0, 0, 0, false, 7, "bOUS"},
        {&MotEstFormeBous, 151, 0, 0, 0, 0, 0, false, 7, "BoUs"},
        {&MotEstFormeBous, 151, 0, 0, 0, 0, 0, false, 7, "bou"},
        {&MotEstFormePlusOuMoins, 35, 0, 0, 0, 0, 0, false, k278, "plus"},
        {&MotEstFormePlusOuMoins, 36, 0, 0, 0, 0, 0, true, 7, "plus"},
        {&MotEstFormePlusOuMoins, 36, 0, 0, 0, 0, 0, true, k278, "moins"},
        {&MotEstFormePlusOuMoins, 36, 0, 0, 0, 0, 0, false, 7, "Plus"},
        {&MotEstFormeAAccentSansMarque0, 5, 0, 0, 0, 0, 0, true, 7, "\x88"},
        {&MotEstFormeAAccentSansMarque0, 5, 0, 0, 0, 0, 0, false, 7, "\x88", {}, 1},
        {&MotEstFormeAAccentSansMarque0, 5, 0, 0, 0, 0, 0, false, 7, "a"},
        {&MotEstFormeAAccentSorte1a4, 5, 0, 0, 0, 0, 0, true, 7, "\x88", {}, 0, 3},
        {&MotEstFormeAAccentSorte1a4, 5, 0, 0, 0, 0, 0, false, 7, "\x88"},
        {&MotEstFormeASansMarque2, 206, 0, 0, 0, 0, 0, true, 7, "a"},
        {&MotEstFormeASansMarque2, 206, 0, 0, 0, 0, 0, false, 7, "a", {}, 4},
        {&MotEstFormeCo, 45, 0, 0, 0, 0, 0, true, 7, "Co"},
        {&MotEstFormeCo, 45, 0, 0, 0, 0, 0, false, 7, "CO"},
        {&MotEstFormeUnOuUne, 53, 0, 0, 0, 0, 0, true, 7, "une"},
        {&MotEstNom45FormeNon, 45, 0, 0, 0, 0, 0, true, 7, "non"},
        {&MotEstNom45FormeNon, 35, 0, 0, 0, 0, 0, false, 7, "non"},
        {&MotEstConjonction157EtOuEsperluette, 157, 0, 0, 0, 0, 0, true, 7, "&"},
        {&MotEstConjonction157EtOuEsperluette, 157, 0, 0, 0, 0, 0, false, 7, "ou"},
        {&MotEstLexie279OuPlus, 101, 0, 0, 0, 0, 0, true, 7, "plus"},
        {&MotEstLexie279OuPlus, 35, 0, 0, 0, 0, 0, false, 7, "plus"},
        {&MotEstDeterminant55Trait1033OuMoins, 101, 0, 0, 0, 0, 0, true, 7, "moins"},
        {&MotNEstPasDeterminant55Trait1033NiMoins, 101, 0, 0, 0, 0, 0, false, 7, "moins"},
        {&MotEstPlusMoinsOuComparatif101, 101, 0, 0, 0, 0, 0, true, 7, "autant"},
        {&MotNEstNiPlusNiLexie278, 35, 0, 0, 0, 0, 0, false, k278, "pas"},
        {&MotNEstNiPlusNiLexie278, 35, 0, 0, 0, 0, 0, true, 7, "pas"},
        {&MotEstNombre70LongueurSuperieure1, 70, 0, 0, 0, 0, 0, true, 7, "XV"},
        {&MotEstNombre70LongueurSuperieure1, 70, 0, 0, 0, 0, 0, false, 7, "V"},
    });
}

// Number values, marks and kinds of a reading.
TEST_F(MembresPreAnalyse, NumberValuesMarksAndKinds)
{
    // Rows bracket the limits: 6 passes where 0 and 7 fail, and 40 is above 31. Value 1 depends on
    // the category, refused as a word (69) but accepted in digits (71). Lexeme 1137 of value 1
    // passes in the masculine and fails in the feminine, while "trois" passes in the feminine. For
    // pronoun 108 with mark 2, persons 1 passes and persons 4 fails. In the last two rows trait
    // 973 is enough until trait 1068 stands beside it.
    Verifie({
        {&MotEstNombre71Sorte1a6, 71, 0, 0, 0, 0, 0, true, 7, "6", {}, 0, 0, 6},
        {&MotEstNombre71Sorte1a6, 71, 0, 0, 0, 0, 0, false, 7, "7", {}, 0, 0, 7},
        {&MotEstNombre71Sorte1a6, 71, 0, 0, 0, 0, 0, false, 7, "0", {}, 0, 0, 0},
        {&MotEstNumeralCardinal69Valeur7, 69, 0, 0, 0, 0, 0, true, 7, "sept", {}, 0, 0, 7},
        {&MotEstNumeralCardinal69Valeur7, 71, 0, 0, 0, 0, 0, false, 7, "7", {}, 0, 0, 7},
        {&MotEstNombreNonUnOuNombre71, 69, 0, 0, 0, 0, 0, true, 7, "deux", {}, 0, 0, 2},
        {&MotEstNombreNonUnOuNombre71, 69, 0, 0, 0, 0, 0, false, 7, "un", {}, 0, 0, 1},
        {&MotEstNombreNonUnOuNombre71, 71, 0, 0, 0, 0, 0, true, 7, "1", {}, 0, 0, 1},
        {&MotEstNombreNonUnOuNombre71, 76, 0, 0, 0, 0, 0, false, k1137, "mille", {}, 0, 0, 1000},
        {&MotEstCardinalValeur1a31, 69, 2, 0, 0, 0, 0, true, 7, "trois", {}, 0, 0, 3},
        {&MotEstCardinalValeur1a31, 69, 2, 0, 0, 0, 0, false, k1137, "une", {}, 0, 0, 1},
        {&MotEstCardinalValeur1a31, 69, 1, 0, 0, 0, 0, true, k1137, "un", {}, 0, 0, 1},
        {&MotEstCardinalValeur1a31, 69, 0, 0, 0, 0, 0, false, 7, "quarante", {}, 0, 0, 40},
        {&MotEstNomSansSemantique1711OuNombre, 45, 0, 0, 0, 0, 0, true},
        {&MotEstNomSansSemantique1711OuNombre, 71, 0, 0, 0, 0, 0, true},
        {&MotEstPreposition5Ou6AvecMarque0, 6, 0, 0, 0, 0, 0, true, 7, "mot", {}, 1},
        {&MotEstPreposition5Ou6AvecMarque0, 5, 0, 0, 0, 0, 0, false},
        {&MotEstPreposition5Ou6SansMarque0, 5, 0, 0, 0, 0, 0, true},
        {&MotEstPronomPersonnel150SansMarque4, 150, 0, 0, 0, 0, 0, true},
        {&MotEstPronomPersonnel150SansMarque4, 150, 0, 0, 0, 0, 0, false, 7, "mot", {}, 16},
        {&MotEstPronomPersonnel108Marque2Hors4, 108, 0, 0, 1, 0, 0, true, 7, "mot", {}, 4},
        {&MotEstPronomPersonnel108Marque2Hors4, 108, 0, 0, 4, 0, 0, false, 7, "mot", {}, 4},
        {&MotEstPronomPersonnel108Simple, 108, 0, 0, 0, 0, 0, true},
        {&MotEstPronomPersonnel108Simple, 108, 0, 0, 0, 0, 0, false, 7, "mot", {}, 4},
        {&MotEstPronomPersonnelSingulier, 148, 1, 1, 0, 0, 0, true},
        {&MotEstPronomPersonnelSingulier, 148, 1, 1, 0, 0, 0, false, 7, "mot", {}, 4},
        {&MotEstPronomPersonnelSingulier, 149, 0, 2, 0, 0, 0, false},
        {&MotEstNomSorte1a4, 45, 0, 0, 0, 0, 0, true, 7, "mot", {}, 0, 2},
        {&MotEstNomSorte1a4, 45, 0, 0, 0, 0, 0, false, 7, "mot", {}, 0, 5},
        {&MotRareMarqueOuTraitDeterminant, 53, 0, 0, 0, 0, 0, true, 7, "mot", {TraitLexie{0, 973}}},
        {&MotRareMarqueOuTraitDeterminant,
         53,
         0,
         0,
         0,
         0,
         0,
         false,
         7,
         "mot",
         {TraitLexie{0, 973}, TraitLexie{0, 1068}}},
    });
}

// A number in digits worth 7 counts only with its agreement mark 1; a verb
// reading counts only when read from a token of type 6.
TEST_F(MembresPreAnalyse, NumberMarkedAsInWordsAndVerbOfTokenType6)
{
    // The form stays "7" even when the value is 8, so the result hangs on the value field and not
    // on the text. Each failing call changes one thing from the passing one: the bit, the value or
    // the category.
    const auto nombre = [this](uint16_t categorie, int64_t valeur, bool marque) {
        MotMasques* m = Masques(categorie, {}, 7, "7");
        m->valeur = valeur;
        // This bit is set apart from the marks of MetsMarquesEtSorte, so a Cas row has no way to
        // express it.
        m->MetsEtatBit1(marque);
        return MotEstNombre71Valeur7MarqueAccord1(m);
    };
    EXPECT_TRUE(nombre(71, 7, true));
    EXPECT_FALSE(nombre(71, 7, false));
    EXPECT_FALSE(nombre(71, 8, true));
    EXPECT_FALSE(nombre(69, 7, true));
    EXPECT_FALSE(MotEstNombre71Valeur7MarqueAccord1(nullptr));

    // The parameters run persons then number, the reverse of Cas. Both are uint16_t, so a call in
    // the wrong order compiles.
    const auto verbe = [this](uint16_t categorie, uint8_t rang, uint16_t personnes, uint16_t nombre) {
        MotMasques* m = Masques(categorie, {}, 7, "chantez");
        m->MetsRang(rang);
        m->personnes = personnes;
        m->nombre = nombre;
        return MotEstVerbeSorteJeton6Personne2Pluriel(m);
    };
    EXPECT_TRUE(verbe(151, 6, 2, 2));
    // Persons 3 (2 + 1) passes because bit 2 is in it, whereas number 3 fails below: persons are
    // tested by bit, number must be exactly 2.
    EXPECT_TRUE(verbe(151, 6, 3, 2));
    EXPECT_FALSE(verbe(151, 2, 2, 2));
    EXPECT_FALSE(verbe(151, 6, 4, 2));
    EXPECT_FALSE(verbe(151, 6, 2, 3));
    EXPECT_FALSE(verbe(205, 6, 2, 2));
    EXPECT_FALSE(MotEstVerbeSorteJeton6Personne2Pluriel(nullptr));
}

}  // namespace
