// The scoring and the choice of an antecedent on fixture candidates: the
// candidates rejected before the agreement steps, the single candidate of
// too low a score, the set-aside first candidate, the window of close
// candidates, equal scores, the confirmation levels, the plural subject with
// a singular antecedent, the confirmation against the candidates the
// analyser hands out and the last tie-break of the duel.

#include <gtest/gtest.h>

#include "engine/predicates/anaphore/ChoixAntecedent.h"
#include "tests/engine/predicates/anaphore/AntecedentsEssai.h"

namespace {

// Checks how the antecedent of a pronoun is scored and picked, on trees and candidates built by
// hand. The nodes, links, candidates and lists come from the base fixture, and most tests take
// their pronoun from Pronom. The scoring tests run EvalueCandidat or a single penalty step and
// read the score it leaves. The tests of the choice, the confirmation and the duel set the scores
// themselves and compare the returned candidate by address, so each keeps the pointers it put in
// the list.
constexpr uint64_t Bit(int n)
{
    // The constant is 64 bits wide because the tests use bits 36 and 53; shifting a plain int that
    // far would be undefined. n has to stay within 0 to 63.
    return uint64_t{1} << n;
}

class Choix : public AntecedentsEssai {
protected:
    // The pronoun «il» (category 113, third person, masculine singular) at
    // token 5, subject of a verb at token 6; `nombre` 2 for «ils».
    const MaillonParcours* Pronom(uint16_t fonction = 270, uint16_t nombre = 1)
    {
        // The verb is the pronoun's parent through the link alone; the pronoun is not added to it
        // as a child.
        SArbre* verbe = N({.categorie = 151, .debut = 6});
        // Lexeme 40 is the one the first scoring test gives to its candidate to make it the
        // pronoun's own word.
        pronom = N({.categorie = 113, .lexie = 40, .debut = 5, .genre = 1, .nombre = nombre, .personnes = 4});
        return Lien(pronom, fonction, Lien(verbe));
    }
    Anaphore* Choisit(Liste* liste, const MaillonParcours* lien, bool confiance = false)
    {
        // The 5 repeats the start token Pronom gives the pronoun, so the two go together.
        return ChoisitAntecedent(liste, 5, lien, false, nullptr, confiance, false);
    }
    // Last pronoun built: each call of Pronom replaces it, and the two penalty tests below set it
    // themselves because they need another tree.
    SArbre* pronom = nullptr;
};

// ---------------------------------------------------------------------------
// Scoring

TEST_F(Choix, ACandidateNegativeAfterTheFirstStepsIsRejectedBeforeGenderAndNumber)
{
    const MaillonParcours* lien = Pronom();
    // The pronoun's own word over its own span loses 20 at once.
    Anaphore* lui = C({.noMot = static_cast<uint32_t>(tetes_essai::L(40)), .debut = 5, .fin = 6, .fonction = 270});
    Anaphore* autre = C({.noMot = 9, .debut = 1, .fin = 2, .fonction = 270});
    EvalueCandidat(lien, lui, false, nullptr);
    EvalueCandidat(lien, autre, false, nullptr);

    // The zero marks show where the scoring stopped. Both candidates take the same default gender
    // and number, so the agreement steps would have set the marks to 1 here as they do for the
    // other candidate; after the loss of 20 they are not reached.
    EXPECT_EQ(lui->rejetee, 1);
    EXPECT_EQ(lui->score, -20);
    EXPECT_EQ(lui->accordGenreVu, 0);
    EXPECT_EQ(lui->accordNombreVu, 0);
    EXPECT_EQ(autre->rejetee, 0);
    EXPECT_EQ(autre->accordGenreVu, 1) << "same gender";
    EXPECT_EQ(autre->accordNombreVu, 1) << "same number";
    EXPECT_GT(autre->score, 0);
}

TEST_F(Choix, TheBaseScoreCountsAndACandidateAfterThePronounInItsSentenceLoses)
{
    const MaillonParcours* lien = Pronom();
    Anaphore* avant = C({.noMot = 9, .debut = 1, .fin = 2, .fonction = 270});
    Anaphore* apres = C({.noMot = 9, .debut = 8, .fin = 9, .fonction = 270});
    // A base of 40 is larger than the 30 points under test, which leaves room for the loss before
    // the score drops below zero.
    avant->antecedent->scoreBase = 40;
    apres->antecedent->scoreBase = 40;
    EvalueCandidat(lien, avant, false, nullptr);
    EvalueCandidat(lien, apres, false, nullptr);
    // The candidates differ only in position, so the shared base cancels out: the 30 points are
    // the price of starting at token 8, after the pronoun at 5, instead of at token 1.
    EXPECT_EQ(avant->score - apres->score, 30);
}

TEST_F(Choix, NoLinkOrNoCandidateScoresNothing)
{
    Anaphore* c = C({.score = 4});
    EvalueCandidat(nullptr, c, false, nullptr);
    EXPECT_EQ(c->score, 4);
    // These last three calls have no result to compare; they pass by returning normally on null
    // arguments.
    EvalueCandidat(Pronom(), nullptr, false, nullptr);
    VerifieCandidat(nullptr, nullptr);
    PrepareCandidats(nullptr, nullptr);
}

TEST_F(Choix, AnObjectPronounDoesNotStandForItsVerbsSubject)
{
    // Q (root) -> P (57) -> subject S at token 2 and the object pronoun at 5.
    SArbre* q = N({.categorie = 151, .debut = 0});
    SArbre* p = N({.categorie = 151, .debut = 3});
    SArbre* s = N({.categorie = 45, .lexie = 30, .debut = 2, .genre = 1, .nombre = 1});
    // In the calls of this file the last argument is 1 for a child placed before its parent's
    // token (2 before 3 here) and 2 for a child placed after it.
    Avec(p, s, 270, 1);
    pronom = N({.categorie = 148, .lexie = 41, .debut = 5, .genre = 1, .nombre = 1});
    const MaillonParcours* lien = Lien(pronom, 74, Lien(p, 57, Lien(q)));
    struct Cas {
        const char* quoi;
        int32_t debut;
        int32_t ecart;
    };
    const std::vector<Cas> cas = {{"the subject", 2, -20}, {"another word", 8, 0}};
    for (const Cas& c : cas) {
        Anaphore* x = C({.noMot = 5, .debut = c.debut, .fin = c.debut + 1});
        // Both candidates carry the same word, so position alone separates them: start 2 is where
        // the subject S begins and costs 20, start 8 matches nothing and leaves the score at 0.
        PenaliseSujetDesigne(x, lien);
        EXPECT_EQ(x->score, c.ecart) << c.quoi;
    }
}

TEST_F(Choix, TheComplementOfFunction271InAMarkedComplement57IsNoAntecedent)
{
    struct Cas {
        const char* quoi;
        uint64_t marques;  // of the complement of function 57
        int32_t debut;     // of the candidate
        int32_t ecart;
    };
    // Two conditions have to meet: the complement of function 57 bears mark 0x10, and the
    // candidate starts where its child of function 271 does, at token 9. The second case removes
    // the mark and the third moves the candidate to token 3; either change brings the loss from 10
    // back to 0.
    const std::vector<Cas> cas = {
        {"designated, marked 0x10", 0x10, 9, -10},
        {"designated, unmarked", 0, 9, 0},
        {"another node", 0x10, 3, 0},
    };
    for (const Cas& c : cas) {
        // The tree is rebuilt for each case because the marks are given when the node is made. The
        // child of function 263 stays the same throughout.
        SArbre* verbe = N({.categorie = 151, .debut = 6});
        SArbre* m = N({.categorie = 151, .debut = 8, .marques = c.marques});
        Avec(m, N({.categorie = 45, .lexie = 31, .debut = 9}), 271, 2);
        Avec(m, N({.categorie = 4, .debut = 7}), 263, 1);
        Avec(verbe, m, 57, 2);
        pronom = N({.categorie = 113, .lexie = 40, .debut = 5, .genre = 1, .nombre = 1, .personnes = 4});
        const MaillonParcours* lien = Lien(pronom, 270, Lien(verbe));
        Anaphore* x = C({.noMot = 5, .debut = c.debut, .fin = c.debut + 1});
        PenaliseComplement57(x, lien);
        EXPECT_EQ(x->score, c.ecart) << c.quoi;
    }
}

// ---------------------------------------------------------------------------
// The choice

TEST_F(Choix, ASingleViableCandidateNeedsAScoreAbove1)
{
    // The values sit on both sides of the limit: 1 still gives none, 2 is the first score that
    // gives the candidate.
    for (int32_t score : {-3, 0, 1, 2, 9}) {
        Anaphore* c = C({.score = score});
        EXPECT_EQ(Choisit(Liste_({c}), Pronom()), score > 1 ? c : nullptr) << score;
    }
}

TEST_F(Choix, ARejectedOrSetAsideFirstCandidateGivesNone)
{
    // Bit 36 is the mark a record of negative base score gets when it is built. The score of 30
    // used for all three candidates is far above the limit for a single one, so the null result
    // can only come from the mark, the rejection or the exclusion.
    Anaphore* faible = C({.drapeaux = Bit(36), .score = 30});
    EXPECT_EQ(Choisit(Liste_({faible}), Pronom()), nullptr);
    Anaphore* rejete = C({.score = 30});
    rejete->Rejette();
    EXPECT_EQ(Choisit(Liste_({rejete}), Pronom()), nullptr);
    Anaphore* exclu = C({.score = 30});
    exclu->Exclut();
    EXPECT_EQ(Choisit(Liste_({exclu}), Pronom()), nullptr);
    EXPECT_EQ(Choisit(Liste_({}), Pronom()), nullptr);
    EXPECT_EQ(Choisit(nullptr, Pronom()), nullptr);
}

TEST_F(Choix, ThePronounNeedsAParent)
{
    Anaphore* c = C({.score = 20});
    // A score of 20 would be enough for a single candidate; the link without a parent is what
    // makes the choice give none.
    EXPECT_EQ(Choisit(Liste_({c}), Lien(N({.categorie = 113}))), nullptr);
}

TEST_F(Choix, AThirdReferentCloseToTheTopMakesTheChoiceAmbiguous)
{
    // The window runs over three referents; repeats of one referent's word,
    // gender and number widen it.
    struct Cas {
        const char* quoi;
        std::vector<Decrit> candidats;
        bool aucun;
    };
    // The gap is strict: with 10, 9, 8 the third referent is 2 points behind and the choice is
    // refused, with 10, 9, 7 it is 3 behind and the first wins. A repeat does not count as a new
    // referent, so words 1, 1, 3 are only two. In the fourth case the repeat of word 2 extends the
    // window down to score 2, which is 8 points behind, and the first wins again; with another
    // gender it is no repeat and the refusal stands.
    const std::vector<Cas> cas = {
        {"three referents within 3 points",
         {{.noMot = 1, .score = 10}, {.noMot = 2, .score = 9}, {.noMot = 3, .score = 8}},
         true},
        {"the third 3 points below",
         {{.noMot = 1, .score = 10}, {.noMot = 2, .score = 9}, {.noMot = 3, .score = 7}},
         false},
        {"the second repeats the first",
         {{.noMot = 1, .score = 10}, {.noMot = 1, .score = 9}, {.noMot = 3, .score = 8}},
         false},
        {"a low repeat of the second widens the window past the close third",
         {{.noMot = 1, .score = 10}, {.noMot = 2, .score = 9}, {.noMot = 3, .score = 8}, {.noMot = 2, .score = 2}},
         false},
        {"a repeat of another gender does not",
         {{.noMot = 1, .score = 10},
          {.noMot = 2, .score = 9},
          {.noMot = 3, .score = 8},
          {.noMot = 2, .genre = 2, .score = 2}},
         true},
    };
    for (const Cas& c : cas) {
        auto* liste = Liste_({});
        for (const Decrit& d : c.candidats) liste->AjouteFin(C(d));
        // Read before the call, so the expected candidate is the head as described, whatever the
        // choice does to the order of the list.
        Anaphore* premier = static_cast<Anaphore*>(liste->Debut->donnee);
        EXPECT_EQ(Choisit(liste, Pronom()), c.aucun ? nullptr : premier) << c.quoi;
    }
}

TEST_F(Choix, EqualScoresUnresolvedGiveNoneUnlessOneHasBit53)
{
    struct Cas {
        const char* quoi;
        uint64_t h, j;
        int attendu;  // 0 none, 1 the first, 2 the second
    };
    // Bit 53 counts against its bearer: at 6 points each, the marked candidate gives way to the
    // other one, and without any mark the tie gives none.
    const std::vector<Cas> cas = {
        {"neither", 0, 0, 0},
        {"the first has bit 53", Bit(53), 0, 2},
        {"the second has bit 53", 0, Bit(53), 1},
    };
    for (const Cas& c : cas) {
        // Short labels: no overlap duel.
        Anaphore* h = C({.drapeaux = c.h, .noMot = 1, .score = 6, .texte = "ab"});
        Anaphore* j = C({.drapeaux = c.j, .noMot = 2, .score = 6, .texte = "cd"});
        Anaphore* attendu = c.attendu == 0 ? nullptr : (c.attendu == 1 ? h : j);
        EXPECT_EQ(Choisit(Liste_({h, j}), Pronom()), attendu) << c.quoi;
    }
}

TEST_F(Choix, OfTwoCandidatesTheBetterIsTaken)
{
    Anaphore* h = C({.noMot = 1, .score = 12, .texte = "ab"});
    Anaphore* j = C({.noMot = 2, .score = 6, .texte = "cd"});
    // The lead of 12 to 6 is tried with confiance set, which the other tests leave false.
    EXPECT_EQ(Choisit(Liste_({h, j}), Pronom(), true), h);
}

// ---------------------------------------------------------------------------
// Confirmation

TEST_F(Choix, AtConfidence2AHighScoreOrAMissingAgreementBonusIsReturnedUnconfirmed)
{
    struct Cas {
        const char* quoi;
        int32_t score;
        uint8_t genreVu, nombreVu;
        bool rendu;
    };
    // The score limit is strict, 8 passes and 7 does not. It matters only when both agreement
    // marks are set: with either one cleared, even a score of 5 is returned.
    const std::vector<Cas> cas = {
        {"above 7", 8, 1, 1, true},
        {"7 with both bonuses", 7, 1, 1, false},
        {"without the gender bonus", 5, 0, 1, true},
        {"without the number bonus", 5, 1, 0, true},
    };
    const MaillonParcours* lien = Pronom();
    for (const Cas& c : cas) {
        Anaphore* x = C({.score = c.score});
        // The marks are written by hand because EvalueCandidat, which sets them when scoring, is
        // not run here.
        x->accordGenreVu = c.genreVu;
        x->accordNombreVu = c.nombreVu;
        EXPECT_EQ(ConfirmeChoix(lien, x, Liste_({x}), 2, nullptr, true), c.rendu ? x : nullptr) << c.quoi;
    }
}

TEST_F(Choix, ConfirmingRefusesConfidence0AndReturnsConfidence1)
{
    const MaillonParcours* lien = Pronom();
    Anaphore* x = C({.score = 5});
    EXPECT_EQ(ConfirmeChoix(lien, x, Liste_({x}), 0, nullptr, true), nullptr);
    // The last argument is true in this test. With false, as in the next one, a score as high as
    // 13 is refused at the same confidence.
    EXPECT_EQ(ConfirmeChoix(lien, x, Liste_({x}), 1, nullptr, true), x);
    EXPECT_EQ(ConfirmeChoix(lien, nullptr, Liste_({}), 1, nullptr, true), nullptr);
}

TEST_F(Choix, APluralSubjectTakesASingularAntecedentOnlyAbove24)
{
    // Nothing carried over: a choice of confidence 1 above 13 stands alone.
    struct Cas {
        int32_t score;
        uint8_t nombre;
        uint16_t nombrePronom;
        bool rendu;
    };
    // Two limits apply. A plural pronoun with a singular antecedent needs more than 24, so 24
    // fails and 25 passes. When the numbers agree, 20 is enough, whether both are plural or both
    // singular, and 13 is not.
    const std::vector<Cas> cas = {
        {24, 1, 2, false}, {25, 1, 2, true}, {20, 2, 2, true}, {20, 1, 1, true}, {13, 1, 1, false},
    };
    for (const Cas& c : cas) {
        const MaillonParcours* lien = Pronom(270, c.nombrePronom);
        Anaphore* x = C({.nombre = c.nombre, .score = c.score});
        EXPECT_EQ(ConfirmeChoix(lien, x, Liste_({x}), 1, nullptr, false), c.rendu ? x : nullptr)
            << c.score << " " << int{c.nombre} << " " << c.nombrePronom;
    }
}

// ---------------------------------------------------------------------------
// The duel

TEST_F(Choix, TheShorterLabelWinsTheLastTieOnlyWhenTheOtherSpanDoesNotHoldIt)
{
    struct Cas {
        const char* quoi;
        const char* a;
        const char* b;
        bool aContientB, bContientA;
        bool premier;
    };
    // Scores are equal, so the labels decide: «le chat» beats «le chat noir» in either position.
    // The containment flags, passed by hand and not worked out from the spans, reverse this: the
    // candidate held inside the other loses even though its label is shorter, as the second and
    // fourth cases show.
    const std::vector<Cas> cas = {
        {"shorter first", "le chat", "le chat noir", false, false, true},
        {"shorter first, inside the second", "le chat", "le chat noir", false, true, false},
        {"longer first", "le chat noir", "le chat", false, false, false},
        {"the first holds the second", "le chat noir", "le chat", true, false, true},
    };
    const MaillonParcours* lien = Pronom();
    for (const Cas& c : cas) {
        Anaphore* a = C({.noMot = 1, .score = 6, .texte = c.a});
        Anaphore* b = C({.noMot = 2, .score = 6, .texte = c.b});
        EXPECT_EQ(DepartageCandidats(lien, a, b, false, c.aContientB, c.bContientA, Liste_({a, b}), nullptr, false),
                  c.premier ? a : b)
            << c.quoi;
    }
}

TEST_F(Choix, TheDuelGoesToTheClearlyBetterScoreFirst)
{
    const MaillonParcours* lien = Pronom();
    Anaphore* a = C({.noMot = 1, .score = 11, .texte = "le chat noir"});
    Anaphore* b = C({.noMot = 2, .score = 6, .texte = "le chat"});
    // The better candidate has the longer label, so the tie-break on labels would have picked the
    // other one. Winning at 11 to 6 in both argument orders shows that the score is looked at
    // first and that the order does not matter.
    EXPECT_EQ(DepartageCandidats(lien, a, b, false, false, false, Liste_({a, b}), nullptr, false), a);
    EXPECT_EQ(DepartageCandidats(lien, b, a, false, false, false, Liste_({a, b}), nullptr, false), a);
    EXPECT_EQ(DepartageCandidats(lien, a, nullptr, false, false, false, nullptr, nullptr, false), nullptr);
}

// ---------------------------------------------------------------------------
// Confirmation against the candidates the analyser hands out

TEST_F(Choix, TheConfirmationChoosesAmongTheCandidatesTheAnalyserHandsOut)
{
    const MaillonParcours* lien = Pronom();
    // One description kept for the sentence, that agrees with «il».
    Antecedent* garde = Garde({.noMot = 9, .texte = "le chien", .debut = 1, .fin = 3, .fonction = 270}, 20);
    // With nothing kept for the sentence, 14 points would be enough for this choice to stand
    // alone; here the kept description that agrees with the pronoun takes its place.
    Anaphore* choisi = C({.noMot = 2, .score = 14, .texte = "le chat"});
    Anaphore* r = ConfirmeChoix(lien, choisi, Liste_({choisi}), 1, nullptr, false);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r, choisi);
    EXPECT_EQ(r->antecedent, garde) << "a copy wrapping the kept description";
    // The copy does not own the description it wraps, since that one was already kept by the
    // sentence.
    EXPECT_EQ(r->possede, 0);
    bool duAnalyseur = false;
    // Looks for the result by address in the analyser's own list. Being found there, it must not
    // be deleted by the test.
    for (Cellule* c = analyseur.DonneAnaphores()->Debut; c != nullptr; c = c->suivant) duAnalyseur |= c->donnee == r;
    EXPECT_TRUE(duAnalyseur) << "the analyser owns the copy";
}

TEST_F(Choix, WithoutAConfirmedCandidateAChoiceOfConfidence1NeedsAScoreAbove24)
{
    const MaillonParcours* lien = Pronom();
    // A description the pronoun cannot take: feminine plural.
    Garde({.noMot = 9, .genre = 2, .nombre = 2, .texte = "les filles", .debut = 1, .fin = 3, .fonction = 74});
    // A kept description that does not agree raises the bar: 14 points, above the limit of 13 that
    // applies when nothing is kept, now give none, while 25 still pass.
    for (int32_t score : {14, 25}) {
        Anaphore* choisi = C({.noMot = 2, .score = score, .texte = "le chat"});
        EXPECT_EQ(ConfirmeChoix(lien, choisi, Liste_({choisi}), 1, nullptr, false), score > 24 ? choisi : nullptr)
            << score;
    }
}

}  // namespace
