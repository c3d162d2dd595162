// The tests of the final punctuation of a clause, of the clause opening a
// sentence and of the interjections, on fixture nodes (a clause at token 0
// opens the sentence; away from it, without a sentence around, nothing
// comes before it), with the weight they leave on the candidate of the
// current analyser.

#include "engine/rules/predicates/FinsDePhrase.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

// Shared fixture for the final punctuation tests. Each test works on the candidate of the analyser
// held here, resets it around each call whose weight matters, and compares facteurPoids, where 128
// means that no weighting was applied.
class FinsDePhrase : public TetesEssai {
protected:
    // Members are initialised in declaration order, so courant is already built around analyseur
    // when DonneCandidatCourant() runs. The reset gives tests that never go through PoidsApres a
    // fresh candidate too.
    FinsDePhrase() : candidat(DonneCandidatCourant()) { candidat->Reinitialise(); }

    // Runs the callable on a freshly reset candidate and returns the weight it leaves. The reset
    // comes before the call and not after it, so the weight of one row cannot leak into the next,
    // while marquesAAjouter can still be read once this returns. The predicate's own result has to
    // come out through a captured variable.
    template <class Test>
    uint8_t PoidsApres(Test test)
    {
        candidat->Reinitialise();
        test();
        return candidat->facteurPoids;
    }
    // The final punctuation: a point (180) of the traits given, at token 1.
    SArbre* Point(std::vector<TraitLexie> traits = {}) { return N({.categorie = 180, .traits = traits, .debut = 1}); }
    // The first node category of the class.
    static uint16_t DeClasse(int classe)
    {
        // Scans categories 0 to 575 in ascending order, so the result is the lowest match. Zero
        // also stands for "none found", which is why callers assert a nonzero result before they
        // build nodes with it.
        for (uint16_t c = 0; c < 576; ++c)
            if (EstCategorieDeClasse(c, classe)) return c;
        return 0;
    }

    // The order of these three members matters: courant takes the address of analyseur, and
    // candidat is fetched while courant is alive. Destruction runs in reverse, so courant goes
    // before the analyser it points to.
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    CandidatArbre* candidat;
};

// The same four sets of traits are tried on a clause at token 0 and on one at token 1. The mark
// moves from token 1 to token 2 with the clause, so it still follows directly and only the
// clause's position can explain the refusal.
TEST_F(FinsDePhrase, AClauseAwayFromTheStartTakesNoFinalPunctuation)
{
    for (std::vector<TraitLexie> traits : {std::vector<TraitLexie>{}, {T(1232)}, {T(1233)}, {T(1234)}}) {
        EXPECT_TRUE(AdmetFinDePhrase219(F(151, 0), Point(traits)));
        SArbre* loin = F(151, 1);
        EXPECT_FALSE(AdmetFinDePhrase219(loin, N({.categorie = 180, .traits = traits, .debut = 2})));
    }
    // Both arguments are required here, unlike AdmetFinDePhraseVerbale, which accepts a null
    // punctuation for some clauses.
    EXPECT_FALSE(AdmetFinDePhrase219(nullptr, Point()));
    EXPECT_FALSE(AdmetFinDePhrase219(F(151, 0), nullptr));
}

// The rows work in contrasting pairs, and a label starting with "..." varies the row before it.
// The mark 0x10800 is 0x10000 and 0x800 together: 0x10000 alone refuses a question, and adding
// 0x800 admits it. An exclamation after 0x800 alone is admitted at 20 %, but keeps 128 if 0x10000
// is set as well or the lexeme is 741.
TEST_F(FinsDePhrase, TheFinalPunctuationOfAClauseByItsMarksAndTraits)
{
    const uint16_t classe615 = DeClasse(615);
    ASSERT_NE(classe615, 0);
    struct Cas {
        const char* quoi;
        SArbre* a;
        SArbre* b;
        bool attendu;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"a plain point", F(151, 0), Point(), true, 128},
        {"a typographic symbol", F(151, 0), N({.categorie = 197, .debut = 1}), false, 128},
        {"the symbol of lexeme 370", F(151, 0), N({.categorie = 197, .lexie = 370, .debut = 1}), true, 128},
        {"a question after a clause marked 0x10000", N({.categorie = 151, .marques = 0x10000}), Point({T(1233)}), false,
         128},
        {"... and 0x800", N({.categorie = 151, .marques = 0x10800}), Point({T(1233)}), true, 128},
        {"a clause of class 615 before a plain point", N({.categorie = 151, .categorieArbre = classe615}), Point(),
         true, PoidsPondere(128, 85)},
        {"... before an exclamation", N({.categorie = 151, .categorieArbre = classe615}), Point({T(1232)}), true, 128},
        {"an exclamation after a plain clause: no weight", F(151, 0), Point({T(1232)}), true, 128},
        {"an exclamation after a clause marked 0x800", N({.categorie = 151, .marques = 0x800}), Point({T(1232)}), true,
         PoidsPondere(128, 20)},
        {"... of lexeme 741", N({.categorie = 151, .lexie = 741, .marques = 0x800}), Point({T(1232)}), true, 128},
        {"... also marked 0x10000", N({.categorie = 151, .marques = 0x10800}), Point({T(1232)}), true, 128},
    };
    // resultat is checked in a second statement because the lambda sets it while PoidsApres runs.
    // The trace names the failing row, which the loop would otherwise hide.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        bool resultat = false;
        EXPECT_EQ(PoidsApres([&] { resultat = AdmetFinDePhrase219(c.a, c.b); }), c.poids);
        EXPECT_EQ(resultat, c.attendu);
    }
}

// Here modes is a set of bits: 1 indicative, 8 imperative, 16 infinitive, 32 present participle,
// so 9 is indicative and imperative at once. Without a subject, the imperative bit is enough for
// admission at full weight, an infinitive costs 20 %, and an indicative alone is refused.
TEST_F(FinsDePhrase, AVerbalClauseWithoutSubject)
{
    const uint8_t p80 = PoidsPondere(128, 80);
    // 128 x 80 / 100 is 102.4, and the expected 102 shows that the fraction is dropped.
    ASSERT_EQ(p80, 102);
    auto verbe = [&](uint16_t modes, int lexie = 0) { return N({.categorie = 151, .lexie = lexie, .modes = modes}); };
    // An imperative would be admitted before a point, so the refusal expected in the table comes
    // from the state mark alone. It is set by its own call, apart from the marques field of the
    // other rows.
    SArbre* marque = verbe(8);
    marque->MetsMarquesEtat(0x100);
    struct Cas {
        const char* quoi;
        SArbre* a;
        SArbre* b;
        bool attendu;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"an infinitive", verbe(16), Point(), true, p80},
        {"an infinitive, no punctuation", verbe(16), nullptr, true, p80},
        {"an imperative", verbe(8), Point({T(1232)}), true, 128},
        {"indicative and imperative", verbe(9), Point(), true, 128},
        {"indicative and imperative, no punctuation", verbe(9), nullptr, true, 128},
        {"an indicative", verbe(1), Point(), false, 128},
        {"a present participle, no punctuation", verbe(32), nullptr, true, 128},
        {"a present participle before a point", verbe(32), Point(), false, 128},
        {"... of lexeme 656", verbe(32, 656), Point(), true, 128},
        {"second mark 0x100", marque, Point(), false, 128},
        {"a node of category 341", N({.categorie = 151, .modes = 1, .categorieArbre = 341}), Point(), true, 128},
        {"a node of category 363 without a child 166", N({.categorie = 151, .modes = 16, .categorieArbre = 363}),
         Point(), false, 128},
        {"mark 0x200000000000", N({.categorie = 151, .modes = 8, .marques = 0x200000000000ULL}), Point(), true,
         PoidsPondere(128, 85)},
        {"no clause", nullptr, Point(), false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        bool resultat = false;
        EXPECT_EQ(PoidsApres([&] { resultat = AdmetFinDePhraseVerbale(c.a, c.b); }), c.poids);
        EXPECT_EQ(resultat, c.attendu);
    }
    // With a subject (child 270) an indicative clause is complete.
    SArbre* avecSujet = Reel(N({.categorie = 151, .debut = 1, .modes = 1}), F(110, 0), 270);
    EXPECT_TRUE(AdmetFinDePhraseVerbale(avecSujet, Point()));
    // As the last conditions ask it (PropositionEstComplete, no end mark):
    // a right child of function 246 completes an indicative clause, a
    // subject too; without them the indicative alone does not.
    EXPECT_TRUE(AdmetFinDePhraseVerbale(Reel(N({.categorie = 151, .modes = 1}), F(45, 1), 246), nullptr));
    EXPECT_TRUE(AdmetFinDePhraseVerbale(avecSujet, nullptr));
    // The same indicative node as in the two checks above, but with neither a right child 246 nor
    // a subject, so it shows that those children are what completes the clause.
    EXPECT_FALSE(AdmetFinDePhraseVerbale(N({.categorie = 151, .modes = 1}), nullptr));
}

// The last argument of AdmetSujetInverse does more than scale the weight: with it an infinitive
// without subject is admitted at 85 %, without it the same pair is refused and the weight stays at
// 128.
TEST_F(FinsDePhrase, AnInvertedSubjectWithOrWithoutTheWeighting)
{
    const uint8_t p85 = PoidsPondere(128, 85);
    ASSERT_EQ(p85, 108);
    auto verbe = [&](uint16_t modes, uint64_t marques = 0) {
        return N({.categorie = 151, .modes = modes, .marques = marques});
    };
    auto sujet = [&](uint16_t categorie) { return N({.debut = 1, .categorieArbre = categorie}); };
    struct Cas {
        const char* quoi;
        SArbre* a;
        SArbre* b;
        bool pondere, attendu;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"an infinitive without subject, weighed", verbe(16), sujet(45), true, true, p85},
        {"... not weighed: refused", verbe(16), sujet(45), false, false, 128},
        {"... before a node of category 130", verbe(16), sujet(130), true, false, 128},
        {"an indicative without subject before a node 128", verbe(1), sujet(128), true, true, 128},
        {"an indicative without subject before a node 45", verbe(1), sujet(45), true, false, 128},
        {"a clause marked 0x1000", verbe(16, 0x1000), sujet(45), true, false, 128},
        {"a clause marked 0x10000", verbe(1, 0x10000), sujet(128), true, false, 128},
        {"no node", nullptr, sujet(45), true, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        bool resultat = false;
        EXPECT_EQ(PoidsApres([&] { resultat = AdmetSujetInverse(c.a, c.b, c.pondere); }), c.poids);
        EXPECT_EQ(resultat, c.attendu);
        // Mark 64 must be set exactly when the pair is admitted. It can be read here because
        // PoidsApres resets the candidate before the call only, so the marks of this row are still
        // in place.
        EXPECT_EQ((candidat->marquesAAjouter & 64) != 0, c.attendu);
    }
    // The two named forms.
    EXPECT_TRUE(AdmetSujetInverseAvecPoids(verbe(16), sujet(45)));
    EXPECT_FALSE(AdmetSujetInverseSansPoids(verbe(16), sujet(45)));
    // With a subject the clause takes mark 64 either way; a relative clause
    // subject refuses.
    SArbre* avecSujet = Reel(N({.categorie = 151, .debut = 1, .modes = 1}), F(45, 2), 270);
    EXPECT_TRUE(AdmetSujetInverseSansPoids(avecSujet, N({.debut = 3, .categorieArbre = 45})));
    // This differs from avecSujet only in the category of the subject, 469 instead of 45, so the
    // refusal comes from the subject and not from the clause.
    SArbre* sujet469 = Reel(N({.categorie = 151, .debut = 1, .modes = 1}), N({.debut = 2, .categorieArbre = 469}), 270);
    EXPECT_FALSE(AdmetSujetInverseSansPoids(sujet469, N({.debut = 3, .categorieArbre = 45})));
    // A relative clause takes mark 0x8000 with the weighting (x 85 %) and is
    // admitted as it is.
    bool resultat = false;
    // The table refuses an indicative without subject before a node 45, even with the weighting.
    // Category 469 on the clause itself reverses that, at the price of a weight of 108.
    SArbre* relative = N({.categorie = 151, .modes = 1, .categorieArbre = 469});
    EXPECT_EQ(PoidsApres([&] { resultat = AdmetSujetInverseAvecPoids(relative, sujet(45)); }), p85);
    EXPECT_TRUE(resultat);
    EXPECT_NE(candidat->marquesAAjouter & 0x8000, 0u);
}

// The infinitive must be the only mode: 48 is 16 + 32, infinitive and present participle together,
// and is refused. The category must be 151 as well, and a left child is tolerated or not according
// to its function, 187 against 57 here.
TEST_F(FinsDePhrase, AnInfinitiveWithoutIntroducer)
{
    EXPECT_TRUE(EstInfinitifSansIntroducteur(N({.categorie = 151, .modes = 16})));
    EXPECT_FALSE(EstInfinitifSansIntroducteur(N({.categorie = 151, .modes = 48})));
    EXPECT_FALSE(EstInfinitifSansIntroducteur(N({.categorie = 45, .modes = 16})));
    // Left children of functions 187 and 24 only.
    EXPECT_TRUE(EstInfinitifSansIntroducteur(Reel(N({.categorie = 151, .debut = 1, .modes = 16}), F(20, 0), 187)));
    EXPECT_FALSE(EstInfinitifSansIntroducteur(Reel(N({.categorie = 151, .debut = 1, .modes = 16}), F(35, 0), 57)));
    EXPECT_FALSE(EstInfinitifSansIntroducteur(nullptr));
}

// For lexeme 658 before a colon the bool changes the weight, not the answer: both calls return
// true, with 64 when it is set and 128 when it is not.
TEST_F(FinsDePhrase, TheClauseOpeningTheSentenceBeforeItsPunctuation)
{
    const uint8_t p50 = PoidsPondere(128, 50);
    ASSERT_EQ(p50, 64);
    SArbre* deuxPoints = N({.categorie = 185, .debut = 1});
    SArbre* virgule = N({.categorie = 184, .debut = 1});
    SArbre* l658 = N({.lexie = 658});
    bool resultat = false;
    EXPECT_EQ(PoidsApres([&] { resultat = AdmetFinDePhraseApresDebut(l658, deuxPoints, true); }), p50);
    EXPECT_TRUE(resultat);
    EXPECT_EQ(PoidsApres([&] { resultat = AdmetFinDePhraseApresDebut(l658, deuxPoints, false); }), 128);
    EXPECT_TRUE(resultat);
    // Away from the start, or without a punctuation: false.
    EXPECT_FALSE(AdmetFinDePhraseApresDebut(N({.lexie = 658, .debut = 1}), N({.categorie = 185, .debut = 2}), true));
    EXPECT_FALSE(AdmetFinDePhraseApresDebut(l658, nullptr, true));
    // A noun before a comma must pass the trait-1204 test.
    EXPECT_FALSE(AdmetFinDePhraseApresDebut(F(45, 0), virgule, false));
    EXPECT_TRUE(AdmetFinDePhraseApresDebut(N({.traits = {T(1204)}}), virgule, false));
    // The same comma refuses the node of category 45 above, so the trait 1204 is asked of nouns
    // only, and category 51 passes without it.
    EXPECT_TRUE(AdmetFinDePhraseApresDebut(F(51, 0), virgule, false));  // not a noun
    // Before a colon a heading noun is refused.
    EXPECT_TRUE(AdmetFinDePhraseApresDebut(F(45, 0), deuxPoints, false));
    EXPECT_FALSE(AdmetFinDePhraseApresDebut(N({.traits = {T(1197)}}), deuxPoints, false));
    EXPECT_FALSE(AdmetFinDePhraseApresDebut(N({.traits = {T(2051)}}), deuxPoints, false));
    // A typographic symbol only as lexeme 370.
    EXPECT_FALSE(AdmetFinDePhraseApresDebut(F(45, 0), N({.categorie = 197, .debut = 1}), false));
    EXPECT_TRUE(AdmetFinDePhraseApresDebut(F(45, 0), N({.categorie = 197, .lexie = 370, .debut = 1}), false));
}

// The trait of the interjection chooses which categories may follow: 2536 admits 405 but not 424,
// while 2532 admits 424. For 2537 and 2539 the test looks up a member of classes 636 and 634 at
// run time, so the table does not depend on the numbering inside those classes.
TEST_F(FinsDePhrase, AnInterjectionBeforeTheNodeItsTraitAdmits)
{
    const uint16_t classe636 = DeClasse(636);
    const uint16_t classe634 = DeClasse(634);
    ASSERT_NE(classe636, 0);
    ASSERT_NE(classe634, 0);
    struct Cas {
        uint16_t trait, categorieB;
        bool attendu;
    };
    const Cas cas[] = {
        {2536, 405, true},       {2536, 424, false},      {2532, 424, true},  {2481, 469, true},
        {2537, classe636, true}, {2539, classe634, true}, {2537, 405, false},
    };
    for (const Cas& c : cas) {
        SArbre* a = N({.categorie = 1, .traits = {T(c.trait)}});
        SArbre* b = N({.debut = 1, .categorieArbre = c.categorieB});
        EXPECT_EQ(EstInterjectionAdmiseSelonAutre(a, b), c.attendu) << c.trait << " " << c.categorieB;
    }
    // Away from the start (no conjunction before it), or not an interjection.
    EXPECT_FALSE(EstInterjectionAdmiseSelonAutre(N({.categorie = 1, .traits = {T(2536)}, .debut = 1}),
                                                 N({.debut = 2, .categorieArbre = 405})));
    // Trait, position and following node are those of the first row of the table, which is
    // admitted, so only category 35 in place of 1 can cause the refusal.
    EXPECT_FALSE(EstInterjectionAdmiseSelonAutre(N({.categorie = 35, .traits = {T(2536)}}),
                                                 N({.debut = 1, .categorieArbre = 405})));
    EXPECT_FALSE(EstInterjectionAdmiseSelonAutre(N({.categorie = 1, .traits = {T(2536)}}), nullptr));
}

}  // namespace
