// The detection of a usage code: gravities by the settings, the false
// friends without a grave form, the sensitive words and their usage mark,
// the sense-bound improprieties, the kinds that `variante` selects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/predicates/mots/RemarquesUsage.h"
#include "engine/words/contexte/typContexte.h"
#include "tests/engine/diagnostics/RemarquesEssai.h"

namespace {

using remarques_essai::Entree;

// Raises usage codes on words and compares the type, gravity, number, category and message of the
// detections filed. Most tests go through Signale, which reads a word from an Entree, raises the
// code with a new context and returns list 1; the settings in reglages must be changed before that
// call, since the gravity depends on them. An empty result does not mean that no sentence was
// composed, so several tests also look at the text left in the context. The last two tests leave
// the helper aside, one to choose the list and drop the explanation, the other to go through the
// remark services.
class SignaleRemarqueDUsageTest : public remarques_essai::RemarquesEssai {
protected:
    SignaleRemarqueDUsageTest() : RemarquesEssai({592}) {}

    // The detections of list 1 after the code on a plain word; `texte`
    // receives what the context holds afterwards.
    std::vector<const typDetection*> Signale(uint16_t code, bool avecGravite, const Entree& e = {},
                                             std::string* texte = nullptr, bool variante = true)
    {
        // Word and context are made anew for each call, so a test can raise many codes in a row
        // and still expect a single detection.
        Mot* m = Lis(e);
        typContexte c;
        // The fifth argument asks for the explanation and the last one chooses the list: false
        // files into list 1, read below, while the test that passes true finds its detection in
        // list 0.
        SignaleRemarqueDUsage(m, code, avecGravite, &c, true, variante, false);
        // Once a detection is filed, its sentence has left the context: codes 136 and 333 expect
        // an empty text here. Without a detection the sentence is still there.
        if (texte != nullptr) *texte = c.DonneTexte();
        return Detections(m);
    }
    uint8_t Gravite(uint16_t code, bool avecGravite = true)
    {
        const auto v = Signale(code, avecGravite);
        // 99 is a gravity that no case expects, so a missing detection or a second one fails the
        // comparison instead of reading a wrong element.
        return v.size() == 1 ? v[0]->maGravite : 99;
    }
};

TEST_F(SignaleRemarqueDUsageTest, AnglicismGravitiesFollowTheSettings)
{
    struct Cas {
        uint8_t alerter, remplacer, region;
        uint8_t g105, g106, g109;
    };
    // Codes 105 and 110 have gravity 1 only when alerting is on and replacing is off, otherwise 2.
    // Code 106 reaches 2 only if 105 does and the region is 3: settings 0, 0, 3 give 2, 2, 1 but
    // 0, 0, 0 give 2, 1, 1. Code 109 stays at 1 throughout.
    for (const Cas& c : {Cas{1, 0, 0, 1, 1, 1}, Cas{1, 0, 3, 1, 1, 1}, Cas{0, 0, 0, 2, 1, 1}, Cas{0, 0, 3, 2, 2, 1},
                         Cas{1, 1, 0, 2, 1, 1}, Cas{1, 1, 3, 2, 2, 1}}) {
        reglages.expressionsAnglaises.alerterAnglicismes = c.alerter;
        reglages.expressionsAnglaises.remplacerAnglicismes = c.remplacer;
        reglages.auteur.region = c.region;
        // The three settings side by side name the failing row: "103" is alert 1, replace 0,
        // region 3.
        const std::string quoi = std::to_string(c.alerter) + std::to_string(c.remplacer) + std::to_string(c.region);
        EXPECT_EQ(Gravite(105), c.g105) << quoi;
        EXPECT_EQ(Gravite(110), c.g105) << quoi;
        EXPECT_EQ(Gravite(106), c.g106) << quoi;
        EXPECT_EQ(Gravite(109), c.g109) << quoi;
        // Without the gravity asked, the settings no longer matter and the result is 0.
        EXPECT_EQ(Gravite(109, false), 0) << quoi;
    }
    const auto v = Signale(109, true, {}, nullptr, false);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->monType, 6);
    EXPECT_EQ(v[0]->monNoDetection, 97);
    EXPECT_EQ(v[0]->maCategorie, 273);
}

TEST_F(SignaleRemarqueDUsageTest, CalqueGravitiesAndCategory)
{
    struct Cas {
        uint8_t alerter, remplacer, gravite;
    };
    // The same rule as for code 105, read from the two settings for calques: only alert 1 with
    // replace 0 gives gravity 1.
    for (const Cas& c : {Cas{1, 0, 1}, Cas{0, 0, 2}, Cas{1, 1, 2}, Cas{0, 1, 2}}) {
        reglages.expressionsAnglaises.alerterCalques = c.alerter;
        reglages.expressionsAnglaises.remplacerCalques = c.remplacer;
        EXPECT_EQ(Gravite(107), c.gravite);
        EXPECT_EQ(Gravite(108, false), 0);
    }
    Entree connu;
    // Under the same code 107, a word of lexeme 592 gets category 281 where the plain word gets
    // 273.
    connu.lexie = 592;
    const auto v = Signale(107, true, connu, nullptr, false);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->maCategorie, 281);
    EXPECT_EQ(v[0]->monType, 16);
    EXPECT_EQ(Signale(107, true)[0]->maCategorie, 273);
}

TEST_F(SignaleRemarqueDUsageTest, TheImproprietyWithoutVariantAndInItsMildForm)
{
    Entree adjectif;
    // The category of the word chooses that of the detection: an entry of category 51 gives 556,
    // the plain word 517.
    adjectif.categorie = 51;
    const auto a = Signale(111, false, adjectif, nullptr, false);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0]->monType, 44);
    EXPECT_EQ(a[0]->maGravite, 0);
    EXPECT_EQ(a[0]->maCategorie, 556);
    EXPECT_EQ(Signale(111, false, {}, nullptr, false)[0]->maCategorie, 517);
    EXPECT_EQ(Signale(111, true)[0]->maGravite, 2);
}

TEST_F(SignaleRemarqueDUsageTest, FalseFriendsHaveNoGraveForm)
{
    struct Cas {
        uint16_t code, numero;
    };
    // Four codes share number 90 and three share 92; 151, 159 and 160 each have their own.
    for (const Cas& c : {Cas{150, 90}, Cas{151, 91}, Cas{152, 90}, Cas{153, 90}, Cas{154, 90}, Cas{159, 93},
                         Cas{160, 94}, Cas{161, 92}, Cas{162, 92}, Cas{163, 92}}) {
        std::string texte;
        // With the gravity asked nothing is filed, yet the sentence has been composed and remains
        // in the context.
        EXPECT_TRUE(Signale(c.code, true, {}, &texte).empty()) << c.code;
        EXPECT_EQ(texte, " est un faux ami.") << c.code;
        const auto v = Signale(c.code, false, {}, &texte);
        ASSERT_EQ(v.size(), 1u) << c.code;
        EXPECT_EQ(v[0]->maGravite, 0) << c.code;
        EXPECT_EQ(v[0]->monNoDetection, c.numero) << c.code;
        EXPECT_EQ(v[0]->maCategorie, 274) << c.code;
        EXPECT_EQ(v[0]->monType, 36) << c.code;
        // Trait 1423 asks for the grave form, which they lack.
        Entree grave;
        // The trait has the same effect as passing true for the gravity, so the call with false
        // files nothing either.
        grave.traits = {1423};
        EXPECT_TRUE(Signale(c.code, false, grave).empty()) << c.code;
    }
}

TEST_F(SignaleRemarqueDUsageTest, ExpressionsByTheirRow)
{
    std::string texte;
    auto v = Signale(136, true, {}, &texte);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(texte, "");
    // The sentence has moved from the context to the detection. Messages are held as Mac Roman
    // bytes, hence the converted literal.
    EXPECT_EQ(std::string(v[0]->monMessage), " constitue une expression particulière au Québec."_mr);
    EXPECT_EQ(v[0]->monType, 64);
    EXPECT_EQ(v[0]->monNoDetection, 262);
    // The gravity argument also selects the number here: 262 with it, 269 without.
    v = Signale(136, false);
    EXPECT_EQ(v[0]->monNoDetection, 269);
    EXPECT_EQ(v[0]->maGravite, 0);
    // Without variante, kinds 10 and 67 become 11 and 68.
    EXPECT_EQ(Signale(113, true, {}, nullptr, false)[0]->monType, 11);
    EXPECT_EQ(Signale(147, true, {}, nullptr, false)[0]->monType, 68);
    EXPECT_EQ(Signale(147, true)[0]->monType, 67);
    // Region codes with two categories.
    EXPECT_EQ(Signale(118, true)[0]->maCategorie, 653);
    EXPECT_EQ(Signale(118, false)[0]->maCategorie, 654);
}

TEST_F(SignaleRemarqueDUsageTest, SensitiveWordsNeedTheirUsageMark)
{
    std::string texte;
    // Without mark 325 on the word the code files nothing and leaves only its sentence behind.
    EXPECT_TRUE(Signale(325, true, {}, &texte).empty());
    EXPECT_EQ(texte, " est un juron. Ce mot peut être inconvenant."_mr);
    Entree juron;
    // The mark has to bear the same number as the code being raised.
    juron.marques = {325};
    auto v = Signale(325, true, juron, &texte);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->maGravite, 1);
    EXPECT_EQ(v[0]->monNoDetection, 184);
    EXPECT_EQ(v[0]->maCategorie, 648);
    EXPECT_EQ(v[0]->monType, 53);
    // Recorded only with gravity 1.
    EXPECT_TRUE(Signale(325, false, juron, &texte).empty());
    EXPECT_EQ(texte, " est un juron. Ce mot peut être grossier ou blasphématoire."_mr);
    // 333 never says it may be offensive.
    Entree deprecie;
    deprecie.marques = {333};
    // Unlike 325, code 333 is filed with gravity 0 as soon as the mark is there.
    v = Signale(333, false, deprecie, &texte);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(texte, "");
    EXPECT_EQ(v[0]->maGravite, 0);
    EXPECT_EQ(v[0]->monNoDetection, 220);
    std::string sansMarque;
    EXPECT_TRUE(Signale(333, false, {}, &sansMarque).empty());
    EXPECT_EQ(sansMarque, " déprécie son objet."_mr);
    Entree sexuel;
    sexuel.marques = {308};
    // Trait 1423 raises the gravity to 1 although the call passes false.
    sexuel.traits = {1423};
    v = Signale(308, false, sexuel, &texte);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->maGravite, 1);
    EXPECT_EQ(v[0]->monNoDetection, 191);
    EXPECT_EQ(Signale(308, true, {}, &texte).size(), 0u);
    EXPECT_EQ(texte, " relève du langage sexuel."_mr);
}

TEST_F(SignaleRemarqueDUsageTest, SenseBoundImproprietiesAreAlwaysMild)
{
    Entree rare;
    rare.traits = {1225};
    for (uint16_t code : {291, 292, 294, 305}) {
        // Both values of the gravity argument must give the same detection, with gravity 0.
        for (bool grave : {true, false}) {
            const auto v = Signale(code, grave);
            ASSERT_EQ(v.size(), 1u) << code;
            EXPECT_EQ(v[0]->maGravite, 0) << code;
            EXPECT_EQ(v[0]->monType, 45) << code;
            EXPECT_EQ(v[0]->monNoDetection, 103) << code;
            EXPECT_EQ(v[0]->maCategorie, 297) << code;
        }
        // Trait 1225 on the word changes only the number looked at here, from 103 to 102.
        EXPECT_EQ(Signale(code, true, rare)[0]->monNoDetection, 102) << code;
    }
}

TEST_F(SignaleRemarqueDUsageTest, TheExplanationOnlyWhenAskedAndTheListChosen)
{
    Mot* m = Lis({});
    typContexte c;
    // The text is put in before the call. As no explanation is asked, the message must be exactly
    // this "X", with nothing added.
    c.AjouteTexte("X");
    SignaleRemarqueDUsage(m, 164, true, &c, false, true, true);
    ASSERT_EQ(Detections(m, 0).size(), 1u);
    EXPECT_TRUE(Detections(m, 1).empty());
    EXPECT_STREQ(Detections(m, 0)[0]->monMessage, "X");
    EXPECT_EQ(Detections(m, 0)[0]->monNoDetection, 165);
}

TEST_F(SignaleRemarqueDUsageTest, TheLexiconsAlertsRaiseTheirRemarkOnTheHeadWord)
{
    ServicesRemarques* r = DonneServicesRemarques();
    ASSERT_NE(r, nullptr);
    Mot* m = Lis({});
    typLien* lien = const_cast<typLien*>(Lien(m));
    // The answer depends on the link as well as on the code: the same word and code 112 give true
    // with its plain link and false with the one built with 193.
    EXPECT_TRUE(r->RemarqueDUsageEstASignalerSelon(112, false, lien));
    EXPECT_FALSE(r->RemarqueDUsageEstASignalerSelon(112, false, const_cast<typLien*>(Lien(m, 193))));
    // Without an owner there is no note to explain it.
    r->SignaleRemarqueDUsage(nullptr, lien, 112, 0, true, 0);
    // The second call adds to the same word, so the list holds both detections in call order,
    // gravity 2 and then 0.
    r->SignaleRemarqueDUsage(nullptr, lien, 112, 0, false, 0);
    const auto v = Detections(m);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0]->monType, 12);
    EXPECT_EQ(v[0]->maGravite, 2);
    EXPECT_EQ(v[0]->monNoDetection, 501);
    EXPECT_EQ(v[1]->maGravite, 0);
    EXPECT_STREQ(v[0]->monMessage, "");
    // A null link must be accepted; the test only requires that the call returns.
    r->SignaleRemarqueDUsage(nullptr, nullptr, 112, 0, true, 0);
}

}  // namespace
