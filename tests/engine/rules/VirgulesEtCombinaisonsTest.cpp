// The commas next to the signs and the forbidden sequences, on fixture
// words: the message, its list, gravity and number, and the deletion mark
// left on the superfluous comma or word (flag I with the indicator that
// tells which neighbour takes its place).

#include "engine/rules/VirgulesEtCombinaisons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/rules/LienFinalEssai.h"

namespace {

// A word's form in a message: byte 7 and the form code 129.
const std::string kMot = "\x07\x81";

// Builds pairs of words, hands them to the rule with a null third argument, then reads what was
// left on each word. A deletion asked of the first word is read from its list 3, one asked of the
// second from its list 2, and a mere doubt about the second from its list 1.
class VirgulesEtCombinaisons : public LienFinalEssai {
protected:
    Mot* M(const tetes_essai::Tete& t) { return L(t)->DonneNoyau(); }
    Mot* Virgule(int debut = 0) { return M({.categorie = 184, .debut = debut, .forme = ","}); }
    // The trait tells which sign of category 180 is built. The token is fixed at 1, so a comma
    // placed after it has to start at 2.
    Mot* Point(uint16_t trait, const char* forme = ".")
    {
        return M({.categorie = 180, .traits = {T(trait)}, .debut = 1, .forme = forme});
    }
    Mot* De(int debut = 0) { return M({.categorie = 6, .debut = debut, .forme = "de"}); }
    // The form stays the same whatever the category, so cases can vary the reading alone.
    Mot* Que(uint16_t categorie, int debut = 0) { return M({.categorie = categorie, .debut = debut, .forme = "que"}); }
    static std::vector<std::pair<int, std::string>> Liste(const Mot* m, uint16_t liste)
    {
        return detections_essai::Detections(m, liste);
    }
    // Goes through every list of the word, so a message filed in an unexpected list is noticed
    // too.
    static bool SansDetection(const Mot* m)
    {
        for (uint16_t l = 0; l < Mot::kNbListesDetections; ++l)
            if (!Liste(m, l).empty()) return false;
        return true;
    }
    // Looks only at the first detection of the list; callers assert beforehand that the list holds
    // exactly one. The fatal assertion leaves this helper only, and the calling test carries on.
    static void VerifieDetection(const Mot* m, uint16_t liste, uint16_t type, uint8_t gravite, int numero,
                                 int32_t categorie)
    {
        const typDetection* d = detections_essai::PremiereDetection(m, liste);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monType, type);
        EXPECT_EQ(d->maGravite, gravite);
        EXPECT_EQ(d->monNoDetection, numero);
        EXPECT_EQ(d->maCategorie, categorie);
    }
};

TEST_F(VirgulesEtCombinaisons, ACommaBeforeASignIsDeletedWithItsNextWordTakingItsPlace)
{
    struct Cas {
        const char* quoi;
        tetes_essai::Tete signe;
    };
    // Signs of category 180 differ here by their trait (1231 for the point, 1232 for the
    // exclamation mark), the others by their category or, for the last, by lexeme 370.
    const Cas cas[] = {
        {"point", {.categorie = 180, .traits = {T(1231)}, .debut = 1, .forme = "."}},
        {"exclamation", {.categorie = 180, .traits = {T(1232)}, .debut = 1, .forme = "!"}},
        {"colon", {.categorie = 185, .debut = 1, .forme = ":"}},
        {"semicolon", {.categorie = 187, .debut = 1, .forme = ";"}},
        {"sign 183", {.categorie = 183, .debut = 1, .forme = "?"}},
        {"lexeme 370", {.categorie = 189, .lexie = 370, .debut = 1, .forme = "/"}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        // A new comma for each sign, since the call leaves a detection and a deletion mark on it.
        Mot* w = Virgule();
        Mot* r = M(k.signe);
        VerifieVirgulesEtCombinaisons(w, r, nullptr);
        // Fatal, because the next line indexes the first entry; an empty list ends the whole test,
        // remaining signs included.
        ASSERT_EQ(Liste(w, 3).size(), 1u);
        EXPECT_EQ(Liste(w, 3)[0].second, "On ne met jamais de virgule devant le signe «"_mr + kMot + "»."_mr);
        VerifieDetection(w, 3, 63, 2, 338, 590);
        EXPECT_TRUE(w->EstMarqueI());
        // Exactly one of the two indicators may be set: 0x20000 when the next word takes the place
        // of the deleted one, 0x10000 when the previous word does.
        EXPECT_TRUE(w->AIndicateurs(0x20000));
        EXPECT_FALSE(w->AIndicateurs(0x10000));
        EXPECT_TRUE(SansDetection(r));
        EXPECT_FALSE(r->EstMarqueI());
    }
}

TEST_F(VirgulesEtCombinaisons, TwoCommasInARowLoseTheSecond)
{
    Mot* w = Virgule();
    Mot* r = Virgule(1);
    VerifieVirgulesEtCombinaisons(w, r, nullptr);
    // The detection goes on the second comma, in list 2, with the same type, gravity and number as
    // for a comma before a sign; only the list, the text and the indicator change.
    ASSERT_EQ(Liste(r, 2).size(), 1u);
    EXPECT_EQ(Liste(r, 2)[0].second, "Il y a deux virgules consécutives."_mr);
    VerifieDetection(r, 2, 63, 2, 338, 590);
    EXPECT_TRUE(r->EstMarqueI());
    EXPECT_TRUE(r->AIndicateurs(0x10000));
    EXPECT_FALSE(r->AIndicateurs(0x20000));
    // The first comma must stay clean, or both would be deleted.
    EXPECT_FALSE(w->EstMarqueI());
    EXPECT_TRUE(SansDetection(w));
}

TEST_F(VirgulesEtCombinaisons, ACommaAfterASign)
{
    // A colon, a semicolon, a question mark: the comma goes, the sign named.
    for (const tetes_essai::Tete& signe :
         {tetes_essai::Tete{.categorie = 185, .forme = ":"}, tetes_essai::Tete{.categorie = 187, .forme = ";"},
          tetes_essai::Tete{.categorie = 180, .traits = {T(1233)}, .forme = "?"}}) {
        SCOPED_TRACE(signe.forme);
        Mot* w = M(signe);
        Mot* r = Virgule(1);
        VerifieVirgulesEtCombinaisons(w, r, nullptr);
        ASSERT_EQ(Liste(r, 2).size(), 1u);
        EXPECT_EQ(Liste(r, 2)[0].second, "On ne met jamais de virgule après le signe «"_mr + kMot + "»."_mr);
        EXPECT_TRUE(r->EstMarqueI());
        // The sign precedes the deleted comma, so the previous-word indicator is expected, as with
        // two commas in a row.
        EXPECT_TRUE(r->AIndicateurs(0x10000));
    }
}

TEST_F(VirgulesEtCombinaisons, ACommaAfterAFinalPointIsOnlyQuestioned)
{
    Mot* w = Point(1231);
    Mot* r = Virgule(2);
    VerifieVirgulesEtCombinaisons(w, r, nullptr);
    ASSERT_EQ(Liste(r, 1).size(), 1u);
    EXPECT_EQ(
        Liste(r, 1)[0].second,
        "Si le point qui précède ne termine pas une abréviation, il ne devrait pas être suivi d’une virgule. Vérifiez-en la pertinence ici."_mr);
    VerifieDetection(r, 1, 63, 0, 338, 590);
    EXPECT_FALSE(r->EstMarqueI());
    EXPECT_FALSE(r->AIndicateurs(0x10000));
}

TEST_F(VirgulesEtCombinaisons, WhatACommaMayFollowOrPrecede)
{
    // After an exclamation mark, an ellipsis, a straight quote, a word; a
    // comma before a word; a comma at the end of the sentence.
    const tetes_essai::Tete avant[] = {
        {.categorie = 180, .traits = {T(1232)}, .forme = "!"},
        {.categorie = 180, .traits = {T(1234)}, .forme = "\xC9"},
        {.categorie = 176, .traits = {T(1333)}, .forme = "\""},
        {.categorie = 45, .forme = "pluie"},
    };
    for (const tetes_essai::Tete& t : avant) {
        SCOPED_TRACE(t.forme);
        Mot* w = M(t);
        Mot* r = Virgule(1);
        VerifieVirgulesEtCombinaisons(w, r, nullptr);
        // Both words are checked, since a message could land on either side of the pair.
        EXPECT_TRUE(SansDetection(r));
        EXPECT_TRUE(SansDetection(w));
        EXPECT_FALSE(r->EstMarqueI());
    }
    Mot* w = Virgule();
    Mot* r = M({.categorie = 108, .debut = 1, .forme = "je"});
    VerifieVirgulesEtCombinaisons(w, r, nullptr);
    // The word that was second becomes first with nothing after it, as at the end of a sentence.
    VerifieVirgulesEtCombinaisons(r, nullptr, nullptr);
    Mot* fin = Virgule(3);
    VerifieVirgulesEtCombinaisons(fin, nullptr, nullptr);
    EXPECT_TRUE(SansDetection(w));
    EXPECT_TRUE(SansDetection(fin));
    EXPECT_FALSE(w->EstMarqueI());
    EXPECT_FALSE(fin->EstMarqueI());
    // No expectation follows: the call only has to return when the first word is null.
    VerifieVirgulesEtCombinaisons(nullptr, r, nullptr);
}

TEST_F(VirgulesEtCombinaisons, ForbiddenSequencesLoseTheirFirstWord)
{
    const std::string de = "La combinaison \vGde\vg "_mr + kMot + " est interdite en français"_mr;
    struct Cas {
        const char* quoi;
        Mot* w;
        Mot* r;
        std::string message;
    };
    // Plural with trait 1064; the singular of the same trait is accepted after «de» in the next
    // test.
    Mot* des = M({.categorie = 53, .traits = {T(1064)}, .debut = 1, .nombre = 2, .forme = "des"});
    Mot* elide = M({.categorie = 6, .debut = 1, .forme = "d\xD5"});
    // Flag B marks the elision. It is what separates this pair from «de de», which has the same
    // category 6 without the flag and raises nothing.
    elide->FixeMarqueB(true);
    const Cas cas[] = {
        {"de des", De(), des, de + "."},
        {"de d'", De(), elide,
         de +
             ", sauf si le deuxième \vGde\vg est une particule nobiliaire (ex.: «les romans de \vGDe\vg Beauvoir»)."_mr},
        {"que que", Que(170), Que(170, 1), "La combinaison \vGque\vg "_mr + kMot + " est interdite en français."_mr},
        {"que (relative) que", Que(126), Que(32, 1),
         "La combinaison \vGque\vg "_mr + kMot + " est interdite en français."_mr},
        {"que quel", Que(170), M({.categorie = 58, .debut = 1, .forme = "quel"}),
         "La combinaison \vGque\vg "_mr + kMot + " est interdite en français."_mr},
    };
    // Whatever the pair, the first word carries the detection and is deleted in favour of the next
    // one; only the message varies, with an added exception for the name particle in the elided
    // case.
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        VerifieVirgulesEtCombinaisons(k.w, k.r, nullptr);
        ASSERT_EQ(Liste(k.w, 3).size(), 1u);
        EXPECT_EQ(Liste(k.w, 3)[0].second, k.message);
        VerifieDetection(k.w, 3, 26, 2, 80, 581);
        EXPECT_TRUE(k.w->EstMarqueI());
        EXPECT_TRUE(k.w->AIndicateurs(0x20000));
        EXPECT_FALSE(k.r->EstMarqueI());
    }
}

TEST_F(VirgulesEtCombinaisons, SequencesThatAreFrench)
{
    // «de la», «de» before a «d’» that is not elided, a singular «un», «que
    // tu», and «si que» (W of another category).
    struct Cas {
        const char* quoi;
        Mot* w;
        Mot* r;
    };
    // Each pair misses a forbidden one by a single trait, number, flag or category: «de un»
    // differs from «de des» by number 1 instead of 2, and «si que» has a first word of category
    // 171 instead of 170.
    const Cas cas[] = {
        {"de la", De(), M({.categorie = 53, .traits = {T(1066)}, .debut = 1, .nombre = 1, .forme = "la"})},
        {"de de", De(), De(1)},
        {"de un", De(), M({.categorie = 53, .traits = {T(1064)}, .debut = 1, .nombre = 1, .forme = "un"})},
        {"que tu", Que(170), M({.categorie = 108, .debut = 1, .forme = "tu"})},
        {"si que", M({.categorie = 171, .forme = "si"}), Que(170, 1)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        VerifieVirgulesEtCombinaisons(k.w, k.r, nullptr);
        // Only the first word is examined, the one that a forbidden sequence would mark.
        EXPECT_TRUE(SansDetection(k.w));
        EXPECT_FALSE(k.w->EstMarqueI());
    }
}

TEST_F(VirgulesEtCombinaisons, TheReadingsOfQue)
{
    // The form is «que» in both loops, so the category alone decides the answer. The code is
    // streamed to name the failing category.
    for (uint16_t c : {170, 126, 125, 19, 32}) EXPECT_TRUE(MotEstCategorie170_126_125_19Ou32(Que(c))) << c;
    for (uint16_t c : {171, 128, 127, 53, 6}) EXPECT_FALSE(MotEstCategorie170_126_125_19Ou32(Que(c))) << c;
    // A null word is no reading of «que» and must give false, not a crash.
    EXPECT_FALSE(MotEstCategorie170_126_125_19Ou32(nullptr));
}

}  // namespace
