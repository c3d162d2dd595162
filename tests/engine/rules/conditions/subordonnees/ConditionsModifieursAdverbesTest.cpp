// The conditions of the modifiers (adverbs, negation words, indefinite
// adjectives) on hand-written sentences: the weightings that multiply, the
// marks given only once every test passed, and the commas and sentence
// edges they read.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/NomsLexies.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

class ConditionsModifieursAdverbes : public NoeudsLecturesEssai {
protected:
    // The candidate state fresh, for a sentence of `nbJetons` tokens.
    CandidatArbre* Neuf(int32_t nbJetons)
    {
        CandidatArbre* c = Frais();
        c->nbJetons = nbJetons;
        return c;
    }
};

TEST_F(ConditionsModifieursAdverbes, ThePrefixedAdverbOfANounWeighsThreeTimes)
{
    // «bien chose»-like: an adverb of lexeme 990 at the sentence start, then
    // a noun that is also read as a pronoun (129) and an adjective (51).
    const auto p = Phrase({
        {.debut = 0, .categorie = 35, .lexie = 990},
        {.debut = 1, .categorie = 45},
        {.debut = 1, .categorie = 129},
        {.debut = 1, .categorie = 51},
    });
    CandidatArbre* c = Neuf(2);
    EXPECT_TRUE(Cond21NomAdverbeAntepose(Noeud(p[1]), Noeud(p[0])));
    // No preposition or determiner before the adverb: x 70 % (89); another
    // reading of 129: x 50 % (44); another reading of 51: x 20 % (8).
    EXPECT_EQ(c->facteurPoids, 8);
}

// The adverb «quelque» modifies an adjective in the concession alone, «que»
// right after the adjective («quelque grands qu’ils soient»); before a word
// that is also a noun it is the determiner otherwise («quelque clients»).
// Another adverb needs no «que».
TEST_F(ConditionsModifieursAdverbes, TheAdverbQuelqueOnAnAdjectiveBeforeQue)
{
    for (const bool que : {false, true}) {
        std::vector<LectureEcrite> lectures = {
            {.debut = 0, .categorie = 35, .forme = "quelque", .lexie = lexie::quelqueAdverbe},
            {.debut = 1, .categorie = 51, .forme = "grands", .genre = 1, .nombre = 2},
            {.debut = 2, .categorie = que ? uint16_t{170} : uint16_t{35}, .forme = que ? "que" : "ici"},
        };
        const auto p = Phrase(lectures);
        Neuf(3);
        EXPECT_EQ(Cond23AdverbeDeAdjectif(Noeud(p[1]), Noeud(p[0])), que) << que;
    }
    const auto p = Phrase({
        {.debut = 0, .categorie = 35, .forme = "assez"},
        {.debut = 1, .categorie = 51, .forme = "grands", .genre = 1, .nombre = 2},
    });
    Neuf(2);
    EXPECT_TRUE(Cond23AdverbeDeAdjectif(Noeud(p[1]), Noeud(p[0])));
}

TEST_F(ConditionsModifieursAdverbes, ThePrefixedAdverbAcceptedBeforeTheLastWeighting)
{
    // A determiner before the adverb spares the 70 %; a noun of trait 372
    // is accepted before the 20 %.
    const auto p = Phrase({
        {.debut = 0, .categorie = 53},
        {.debut = 1, .categorie = 35, .lexie = 1009},
        {.debut = 2, .categorie = 45, .traits = {T(372)}},
        {.debut = 2, .categorie = 129},
        {.debut = 2, .categorie = 51},
    });
    CandidatArbre* c = Neuf(3);
    EXPECT_TRUE(Cond21NomAdverbeAntepose(Noeud(p[2]), Noeud(p[1])));
    EXPECT_EQ(c->facteurPoids, 64);
    // Lexeme 874 is not weighed by the readings, and a determiner before it
    // accepts the noun at once.
    const auto q = Phrase({
        {.debut = 0, .categorie = 53},
        {.debut = 1, .categorie = 35, .lexie = 874},
        {.debut = 2, .categorie = 45},
        {.debut = 2, .categorie = 51},
    });
    c = Neuf(3);
    EXPECT_TRUE(Cond21NomAdverbeAntepose(Noeud(q[2]), Noeud(q[1])));
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(ConditionsModifieursAdverbes, ThePrefixedAdverbRefusals)
{
    // A noun also read as an indefinite adjective (63) under lexeme 990; an
    // adverb that does not touch the noun; another adverb.
    const auto p = Phrase({
        {.debut = 0, .categorie = 35, .lexie = 990},
        {.debut = 1, .categorie = 45},
        {.debut = 1, .categorie = 63},
        {.debut = 2, .categorie = 35, .lexie = 990},
        {.debut = 3, .categorie = 35, .lexie = 991},
        {.debut = 4, .categorie = 45},
    });
    Neuf(5);
    EXPECT_FALSE(Cond21NomAdverbeAntepose(Noeud(p[1]), Noeud(p[0])));
    EXPECT_FALSE(Cond21NomAdverbeAntepose(Noeud(p[5]), Noeud(p[3])));
    EXPECT_FALSE(Cond21NomAdverbeAntepose(Noeud(p[5]), Noeud(p[4])));
    // A marked adverb is not neutral.
    EXPECT_FALSE(Cond21NomAdverbeAntepose(Noeud(p[1]), [&] {
        SArbre* a = Noeud(p[0]);
        a->MetsMarques(0x100000);
        return a;
    }()));
}

TEST_F(ConditionsModifieursAdverbes, TwoAdverbsOfLexeme813AreRefused)
{
    // Head at the start, of trait 1030; the dependant followed by a
    // conjunction of category 170.
    const auto p = Phrase({
        {.debut = 0, .categorie = 35, .lexie = 813, .traits = {T(1030)}},
        {.debut = 1, .categorie = 35, .lexie = 813},
        {.debut = 2, .categorie = 170},
    });
    CandidatArbre* c = Neuf(3);
    EXPECT_FALSE(Cond27AdverbeAdverbe(Noeud(p[0]), Noeud(p[1])));
    EXPECT_EQ(c->blocageTransmission, 0u);
}

TEST_F(ConditionsModifieursAdverbes, TheAdverb108IsMarkedOnlyOnceEveryTestPassed)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 35, .lexie = 276, .traits = {T(1030)}},
        {.debut = 1, .categorie = 35, .lexie = 108},
        {.debut = 2, .categorie = 170},
        {.debut = 3, .categorie = 35, .lexie = 108},
        {.debut = 4, .categorie = 45},
    });
    CandidatArbre* c = Neuf(5);
    EXPECT_TRUE(Cond27AdverbeAdverbe(Noeud(p[0]), Noeud(p[1])));
    EXPECT_EQ(c->blocageTransmission, 0x20000u);
    // No conjunction after the dependant: refused, and nothing marked.
    c = Neuf(5);
    EXPECT_FALSE(Cond27AdverbeAdverbe(Noeud(p[0]), Noeud(p[3])));
    EXPECT_EQ(c->blocageTransmission, 0u);
    // A head away from the sentence start, a head without trait 1030.
    const auto q = Phrase({
        {.debut = 0, .categorie = 45},
        {.debut = 1, .categorie = 35, .lexie = 276, .traits = {T(1030)}},
        {.debut = 2, .categorie = 35, .lexie = 108},
        {.debut = 3, .categorie = 170},
    });
    c = Neuf(4);
    EXPECT_FALSE(Cond27AdverbeAdverbe(Noeud(q[1]), Noeud(q[2])));
    EXPECT_EQ(c->blocageTransmission, 0u);
    // Lexeme 468 goes only with a head of lexeme 276.
    const auto r = Phrase({
        {.debut = 0, .categorie = 35, .lexie = 276, .traits = {T(1030)}},
        {.debut = 1, .categorie = 35, .lexie = 468},
        {.debut = 2, .categorie = 170},
    });
    Neuf(3);
    EXPECT_TRUE(Cond27AdverbeAdverbe(Noeud(r[0]), Noeud(r[1])));
    const auto s = Phrase({
        {.debut = 0, .categorie = 35, .lexie = 277, .traits = {T(1030)}},
        {.debut = 1, .categorie = 35, .lexie = 468},
        {.debut = 2, .categorie = 170},
    });
    Neuf(3);
    EXPECT_FALSE(Cond27AdverbeAdverbe(Noeud(s[0]), Noeud(s[1])));
}

TEST_F(ConditionsModifieursAdverbes, TheMasculinePluralIndefiniteAtTheEndOrBeforeAComma)
{
    // «tous» (63, masculine plural) before a plural head: with the head at
    // the sentence end it is accepted without any comma; in the middle a
    // comma must follow the head.
    struct Cas {
        std::vector<LectureEcrite> lectures;
        bool attendu;
    };
    const LectureEcrite tous{.debut = 0, .categorie = 63, .genre = 1, .nombre = 2};
    const LectureEcrite tete{.debut = 1, .categorie = 51, .genre = 3, .nombre = 2};
    const std::vector<Cas> cas = {
        {{tous, tete}, true},
        {{tous, tete, {.debut = 2, .categorie = 184, .forme = ","}, {.debut = 3}}, true},
        {{tous, tete, {.debut = 2, .categorie = 45}}, false},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        const auto p = Phrase(cas[i].lectures);
        Neuf(static_cast<int32_t>(cas[i].lectures.size()));
        EXPECT_EQ(Cond31AdjectifIndefiniPlurielMasculin(Noeud(p[1]), Noeud(p[0])), cas[i].attendu) << i;
    }
    // A singular head or a feminine dependant.
    const auto p = Phrase({tous, {.debut = 1, .categorie = 51, .genre = 3, .nombre = 1}});
    Neuf(2);
    EXPECT_FALSE(Cond31AdjectifIndefiniPlurielMasculin(Noeud(p[1]), Noeud(p[0])));
    const auto q = Phrase({{.debut = 0, .categorie = 63, .genre = 2, .nombre = 2}, tete});
    Neuf(2);
    EXPECT_FALSE(Cond31AdjectifIndefiniPlurielMasculin(Noeud(q[1]), Noeud(q[0])));
}

TEST_F(ConditionsModifieursAdverbes, TheRepeatedAdjectiveTakesTheSecondMark800000)
{
    // An adjective repeated (the same dictionary entry), also read as an
    // adverb; the repetition carries the first mark 0x8000000.
    auto cas = [this](uint16_t genre) {
        return Phrase({
            {.debut = 0, .categorie = 51, .genre = genre, .nombre = 1},
            {.debut = 0, .categorie = 35},
            {.debut = 1, .categorie = 51, .genre = genre, .nombre = 1, .entree = 0},
        });
    };
    const auto p = cas(1);
    CandidatArbre* c = Neuf(2);
    SArbre* repetition = Noeud(p[2], 517);
    repetition->MetsMarques(0x8000000);
    EXPECT_TRUE(Cond22MotRepete517(Noeud(p[0]), repetition));
    EXPECT_EQ(c->marquesEtatAAjouter, 0x800000u);
    // Feminine: the mark cannot be given, the rule is refused.
    const auto q = cas(2);
    c = Neuf(2);
    repetition = Noeud(q[2], 517);
    repetition->MetsMarques(0x8000000);
    EXPECT_FALSE(Cond22MotRepete517(Noeud(q[0]), repetition));
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
    // Without the mark 0x8000000 nothing is repeated.
    c = Neuf(2);
    EXPECT_FALSE(Cond22MotRepete517(Noeud(p[0]), Noeud(p[2], 517)));
}

TEST_F(ConditionsModifieursAdverbes, TheIncidentNegationByItsCommasAndTheSentenceStart)
{
    // «non, ...»: the negation at the start, the head followed by a comma.
    const LectureEcrite non{.categorie = 21, .lexie = 269};
    const LectureEcrite virgule{.categorie = 184, .forme = ","};
    struct Cas {
        std::vector<LectureEcrite> lectures;
        int dependant, tete;
        bool attendu;
    };
    auto a = [](LectureEcrite l, int32_t debut) {
        l.debut = debut;
        return l;
    };
    const LectureEcrite nom{.categorie = 45};
    const std::vector<Cas> cas = {
        // At the start, a comma after the head: accepted.
        {{a(non, 0), a(nom, 1), a(virgule, 2), a(nom, 3)}, 0, 1, true},
        // At the start, the head ending the sentence: accepted.
        {{a(non, 0), a(nom, 1)}, 0, 1, true},
        // At the start, neither: refused.
        {{a(non, 0), a(nom, 1), a(nom, 2)}, 0, 1, false},
        // A comma before the negation, and one after the head: accepted.
        {{a(nom, 0), a(virgule, 1), a(non, 2), a(nom, 3), a(virgule, 4), a(nom, 5)}, 2, 3, true},
        // A comma before it only: refused.
        {{a(nom, 0), a(virgule, 1), a(non, 2), a(nom, 3), a(nom, 4)}, 2, 3, false},
        // Neither a comma before it nor the start: refused.
        {{a(nom, 0), a(non, 1), a(nom, 2), a(virgule, 3), a(nom, 4)}, 1, 2, false},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        const auto p = Phrase(cas[i].lectures);
        Neuf(static_cast<int32_t>(cas[i].lectures.size()));
        EXPECT_EQ(Cond23NegationIncise405(Noeud(p[static_cast<std::size_t>(cas[i].tete)], 405),
                                          Noeud(p[static_cast<std::size_t>(cas[i].dependant)])),
                  cas[i].attendu)
            << i;
    }
    // Another word than lexeme 269 or 278.
    const auto p = Phrase({a({.categorie = 21, .lexie = 270}, 0), a(nom, 1)});
    Neuf(2);
    EXPECT_FALSE(Cond23NegationIncise405(Noeud(p[1], 405), Noeud(p[0])));
}

TEST_F(ConditionsModifieursAdverbes, TheMarkOfAPronounAdverbDoesNotOutliveItsRefusal)
{
    // Cond29PronomAdverbe gives the mark 0x20000 of lexeme 108 before its
    // refusals; the state the analyser clears before the next rule holds
    // none of it.
    const auto p = Phrase({
        {.debut = 0, .categorie = 109, .lexie = 5},
        {.debut = 1, .categorie = 35, .lexie = 108},
        {.debut = 1, .categorie = 35, .lexie = 751},
    });
    CandidatArbre* c = Neuf(2);
    SArbre* pronom = Noeud(p[0]);
    SArbre* marque = Noeud(p[1]);
    marque->MetsMarques(0x100000);
    EXPECT_FALSE(Cond29PronomAdverbe(pronom, marque));
    EXPECT_EQ(c->blocageTransmission, 0x20000u);
    c = Neuf(2);
    EXPECT_TRUE(Cond29PronomAdverbe(pronom, Noeud(p[2])));
    EXPECT_EQ(c->blocageTransmission, 0u);
}

TEST_F(ConditionsModifieursAdverbes, TheDistributivePronounBeforeAVerbFollowsARelative)
{
    // «qui chacun mange», «qui, chacun, mange»: the pronoun of lexeme 122
    // before a verb must follow a relative pronoun (128), or a comma after
    // one.
    const LectureEcrite chacun{.categorie = 129, .lexie = 122};
    const LectureEcrite verbe{.categorie = 151};
    auto a = [](LectureEcrite l, int32_t debut) {
        l.debut = debut;
        return l;
    };
    struct Cas {
        std::vector<LectureEcrite> lectures;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {{a({.categorie = 128}, 0), a(chacun, 1), a(verbe, 2)}, true},
        {{a({.categorie = 128}, 0), a({.categorie = 184, .forme = ","}, 1), a(chacun, 2), a(verbe, 3)}, true},
        {{a({.categorie = 45}, 0), a(chacun, 1), a(verbe, 2)}, false},
        {{a({.categorie = 45}, 0), a({.categorie = 184, .forme = ","}, 1), a(chacun, 2), a(verbe, 3)}, false},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        const auto p = Phrase(cas[i].lectures);
        Neuf(static_cast<int32_t>(cas[i].lectures.size()));
        EXPECT_EQ(Cond72PronomIndefini122(Noeud(p.back()), Noeud(p[p.size() - 2])), cas[i].attendu) << i;
    }
    // After the verb it is taken; another pronoun is not.
    const auto p = Phrase({a(verbe, 0), a(chacun, 1)});
    Neuf(2);
    EXPECT_TRUE(Cond72PronomIndefini122(Noeud(p[0]), Noeud(p[1])));
    const auto q = Phrase({a(verbe, 0), a({.categorie = 129, .lexie = 123}, 1)});
    Neuf(2);
    EXPECT_FALSE(Cond72PronomIndefini122(Noeud(q[0]), Noeud(q[1])));
}

}  // namespace
