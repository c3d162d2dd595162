// The euphonic forms of a verb before a pronoun, on fixture verbs: flag B
// set or cleared with its report, the spelling variant chosen before «-je»
// by the settings, the remark on a rare inversion, nothing reported with
// the report flag clear, and no second report when the flag already has
// its value.

#include "engine/rules/FormeEuphoniqueVerbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/rules/LienFinalEssai.h"

namespace {

// A word's form in a message: byte 7 and the form code 129 (or 131).
const std::string kMot = "\x07\x81";
// Code 131 stands in the messages of the «-je» cases that name the verb; those before «il», «en»
// and the imperative ones use 129.
const std::string kMot131 = "\x07\x83";

// Each helper builds a fresh word, because the rule under test writes flag B, the spelling variant
// and the detections on the words themselves. A word reused from another case would carry over its
// state.
class FormeEuphoniqueVerbe : public LienFinalEssai {
protected:
    Mot* M(const tetes_essai::Tete& t) { return L(t)->DonneNoyau(); }
    // A verb of the masks given.
    Mot* Verbe(const char* forme, uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t nombre,
               std::vector<TraitLexie> traits = {}, int lexie = 0)
    {
        // The person and number arguments are masks, not ranks: 1, 2 and 4 are the first, second
        // and third person, so Present3 passes 4, not 3. Category 151 makes the word a verb for
        // the rule.
        return M({.categorie = 151,
                  .lexie = lexie,
                  .traits = std::move(traits),
                  .nombre = nombre,
                  .personnes = personnes,
                  .modes = modes,
                  .temps = temps,
                  .forme = forme});
    }
    Mot* Present3(const char* forme) { return Verbe(forme, 1, 1, 4, 1); }
    Mot* Present1(const char* forme, std::vector<TraitLexie> traits = {}) { return Verbe(forme, 1, 1, 1, 1, traits); }
    Mot* Imperatif2(const char* forme) { return Verbe(forme, 8, 1, 2, 1); }
    // «il» after the verb, joined by a hyphen (flag F) or not.
    Mot* Il(bool trait = true)
    {
        Mot* p = M({.categorie = 113, .debut = 1, .nombre = 1, .personnes = 4, .forme = "il"});
        p->MetsMarqueF(trait);
        return p;
    }
    // Takes no hyphen argument, unlike the other two pronouns: flag F is set in every «je» case
    // here.
    Mot* Je()
    {
        Mot* p = M({.categorie = 108, .lexie = 202, .debut = 1, .nombre = 1, .personnes = 1, .forme = "je"});
        p->MetsMarqueF(true);
        return p;
    }
    Mot* En(bool trait)
    {
        Mot* p = M({.categorie = 146, .debut = 1, .forme = "en"});
        p->MetsMarqueF(trait);
        return p;
    }
    static std::vector<std::pair<int, std::string>> Detections(const Mot* m)
    {
        // Reads list 1 of the word, the same list from which VerifieDetection takes the first
        // detection.
        return detections_essai::Detections(m, 1);
    }
    // The defaults, type 29 and gravity 2, fit the reports on the verb. The remark on the pronoun
    // «je» passes its own, 12 and 0.
    static void VerifieDetection(const Mot* m, int numero, const std::string& message, int32_t categorie,
                                 uint16_t type = 29, uint8_t gravite = 2)
    {
        const auto v = Detections(m);
        // The count is asserted fatally, since v[0] and the pointer d are used right after. A
        // failure leaves this helper but not the test that called it.
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].first, numero);
        EXPECT_EQ(v[0].second, message);
        const typDetection* d = detections_essai::PremiereDetection(m, 1);
        EXPECT_EQ(d->monType, type);
        EXPECT_EQ(d->maGravite, gravite);
        EXPECT_EQ(d->maCategorie, categorie);
    }
    // The spelling variant recorded before «-je»: 1 (é), 2 (è), else 0.
    static int Variante(const Mot* v)
    {
        // Each variant requires one bit set and the other clear, so a word with both bits set
        // gives 0, like a word with none.
        if (v->AVariante4096() && !v->AVariante64()) return 1;
        if (v->AVariante64() && !v->AVariante4096()) return 2;
        return 0;
    }
    void Rectification(uint8_t choix, uint8_t ambiguite = 0)
    {
        // Both settings are written on every call. Rectification(2) therefore also puts the
        // ambiguity choice back to 0, whatever an earlier call left there.
        reglages.rectification.choixRectificationOrthographe = choix;
        reglages.rectification.choixAmbiguiteRectification = ambiguite;
    }
};

TEST_F(FormeEuphoniqueVerbe, TheTBeforeIlIsRequiredOnceAndNotAfterDOrT)
{
    Mot* v = Present3("aime");
    Mot* p = Il();
    // The third argument is the report flag. The fourth stays false throughout these tests.
    VerifieFormeEuphoniqueVerbe(v, p, true, false);
    EXPECT_TRUE(v->EstMarqueB());
    VerifieDetection(
        v, 296,
        kMot + " ne se termine ni par «d» ni par «t». Pour des raisons d’harmonie sonore, on le sépare de "_mr + kMot +
            " par «-t-»."_mr,
        571);
    // The flag already set: no second report.
    VerifieFormeEuphoniqueVerbe(v, p, true, false);
    EXPECT_EQ(Detections(v).size(), 1u);

    Mot* d = Present3("prend");
    // Flag B is preset because a report comes from a change of its value. Starting from false,
    // «prend» would already agree with the decision and 298 would not be raised.
    d->FixeMarqueB(true);
    VerifieFormeEuphoniqueVerbe(d, Il(), true, false);
    EXPECT_FALSE(d->EstMarqueB());
    VerifieDetection(d, 298,
                     "Un verbe prend un «-t-» euphonique devant "_mr + kMot +
                         " seulement s’il se termine par une autre lettre que «d» ou «t»."_mr,
                     571);

    // Without a hyphen, or in another tense: the -t- written goes.
    Mot* sans = Present3("aime");
    // Same verb as in the first case, which needed the -t-. Here the pronoun has flag F clear, and
    // the decision turns round.
    sans->FixeMarqueB(true);
    VerifieFormeEuphoniqueVerbe(sans, Il(false), true, false);
    EXPECT_FALSE(sans->EstMarqueB());
    VerifieDetection(sans, 297,
                     "La forme euphonique de "_mr + kMot +
                         " n’est jamais requise quand le pronom qui suit n’a pas de trait d’union."_mr,
                     571);
    // Tense 2 instead of 1. The form ends in «t», yet 297 is expected and not 298: the tense
    // counts before the final letter.
    Mot* imparfait = Verbe("aimait", 1, 2, 4, 1);
    imparfait->FixeMarqueB(true);
    VerifieFormeEuphoniqueVerbe(imparfait, Il(), true, false);
    EXPECT_FALSE(imparfait->EstMarqueB());
    VerifieDetection(imparfait, 297, "La forme euphonique de "_mr + kMot + " n’est jamais requise dans ce contexte."_mr,
                     571);
}

TEST_F(FormeEuphoniqueVerbe, TheFinalEBeforeJeFollowsTheSpellingSettings)
{
    struct Cas {
        uint8_t choix, ambiguite;
        int numero, variante;
        int32_t categorie;
        const char* accent;
    };
    // Choice 1 gives «è» and choice 0 gives «é». Choice 2 leaves it to the ambiguity setting: 1
    // for «è», 0 for «é». The last row shows that an ambiguity of 1 does not bring «è» when the
    // choice is 0.
    const Cas cas[] = {
        {1, 0, 73, 2, 859, "«è»"_mr},
        {2, 1, 73, 2, 859, "«è»"_mr},
        {2, 0, 296, 1, 572, "«é»"_mr},
        {0, 1, 296, 1, 572, "«é»"_mr},
    };
    for (const Cas& k : cas) {
        // Converted to int because a uint8_t would be printed as a character in the failure trace.
        SCOPED_TRACE(int{k.choix});
        Rectification(k.choix, k.ambiguite);
        Mot* v = Present1("aime");
        VerifieFormeEuphoniqueVerbe(v, Je(), true, false);
        EXPECT_TRUE(v->EstMarqueB());
        EXPECT_EQ(Variante(v), k.variante);
        VerifieDetection(v, k.numero,
                         "Pour des raisons d’harmonie sonore, le «e» final de "_mr + kMot131 + " devient " + k.accent +
                             " devant «-je»."_mr,
                         k.categorie);
    }
}

TEST_F(FormeEuphoniqueVerbe, AnAccentWrittenBeforeJe)
{
    // Against the settings: the other spelling chosen, once.
    Rectification(0);
    // Byte 8F is «è» in Mac Roman and 8E is «é». The escape ends the literal, so no following
    // letter can be read as another hexadecimal digit.
    Mot* grave = Present1("aim\x8F");
    grave->FixeMarqueB(true);
    VerifieFormeEuphoniqueVerbe(grave, Je(), true, false);
    EXPECT_EQ(Variante(grave), 1);
    VerifieDetection(
        grave, 74,
        kMot131 +
            " (avec un accent grave devant le «-je») est la graphie recommandée par les rectifications de l’orthographe. Or, vos réglages requièrent la graphie traditionnelle (avec un accent aigu)."_mr,
        859);
    // The second call finds variant 1 already recorded and adds nothing.
    VerifieFormeEuphoniqueVerbe(grave, Je(), true, false);
    EXPECT_EQ(Detections(grave).size(), 1u);

    Rectification(1);
    Mot* aigu = Present1("aim\x8E");
    aigu->FixeMarqueB(true);
    VerifieFormeEuphoniqueVerbe(aigu, Je(), true, false);
    // The variant is the spelling wanted, not the one written: the form has «é», choice 1 wants
    // «è», hence 2.
    EXPECT_EQ(Variante(aigu), 2);
    VerifieDetection(
        aigu, 73,
        "Les rectifications de l’orthographe recommandent d’écrire le verbe avec un accent grave devant le «-je»."_mr,
        859);

    // Either spelling accepted: left alone.
    Rectification(2);
    // With the same settings a bare «aime» gets «é» and a report, as in the third row of the table
    // above. An accent already written is kept, and the variant stays 0.
    for (const char* forme : {"aim\x8E", "aim\x8F"}) {
        Mot* v = Present1(forme);
        v->FixeMarqueB(true);
        VerifieFormeEuphoniqueVerbe(v, Je(), true, false);
        EXPECT_TRUE(v->EstMarqueB());
        EXPECT_EQ(Variante(v), 0);
        EXPECT_TRUE(Detections(v).empty());
    }
}

TEST_F(FormeEuphoniqueVerbe, ARareInversionWithJe)
{
    // Kept in a variable because the remark is recorded on the pronoun, not on the verb.
    Mot* je = Je();
    VerifieFormeEuphoniqueVerbe(Present1("prends"), je, true, false);
    VerifieDetection(
        je, 83,
        "L’inversion du pronom \vGje\vg avec ce verbe est très rare; il serait préférable d’opter pour une autre formulation."_mr,
        530, 12, 0);
    Mot* admis = Je();
    // Trait 1282 on the verb goes with an inversion that draws no remark.
    Mot* v = Present1("suis", {T(1282)});
    VerifieFormeEuphoniqueVerbe(v, admis, true, false);
    EXPECT_TRUE(Detections(admis).empty());
    EXPECT_FALSE(v->EstMarqueB());
}

TEST_F(FormeEuphoniqueVerbe, TheSOfTheImperative)
{
    // «mange» + «-en»: the s added.
    Mot* v = Imperatif2("mange");
    VerifieFormeEuphoniqueVerbe(v, En(true), true, false);
    EXPECT_TRUE(v->EstMarqueB());
    VerifieDetection(v, 296,
                     "À l’impératif, pour faire la liaison, on ajoute un «s» au verbe quand le pronom "_mr + kMot +
                         " le suit et s’y rapporte."_mr,
                     570);
    // «manges en» (the complement of another verb): the s dropped.
    Mot* s = Imperatif2("manges");
    // Flag B set stands for the euphonic «s» being written. The pronoun without a hyphen makes the
    // rule clear it.
    s->FixeMarqueB(true);
    VerifieFormeEuphoniqueVerbe(s, En(false), true, false);
    EXPECT_FALSE(s->EstMarqueB());
    VerifieDetection(s, 297,
                     "Le verbe ne prend pas de «s» euphonique devant "_mr + kMot +
                         " quand ce dernier est le complément d’un autre verbe."_mr,
                     570);
    // Before no pronoun, or before a sign.
    for (Mot* apres : {static_cast<Mot*>(nullptr), M({.categorie = 184, .debut = 1, .forme = ","})}) {
        // A new verb for each turn, since the call clears flag B. A null pronoun and a comma must
        // lead to the same message.
        Mot* fin = Imperatif2("manges");
        fin->FixeMarqueB(true);
        VerifieFormeEuphoniqueVerbe(fin, apres, true, false);
        EXPECT_FALSE(fin->EstMarqueB());
        VerifieDetection(fin, 297, kMot + " ne prend un «s» à l’impératif que devant «-en» ou «-y»."_mr, 570);
    }
}

TEST_F(FormeEuphoniqueVerbe, TheReportFlagClearOnlyRecordsTheDecision)
{
    // Choice 1 settles the accent for the «aimè-je» row.
    Rectification(1);
    struct Cas {
        const char* quoi;
        Mot* v;
        Mot* p;
        bool avant, apres;
    };
    // In every row but «prends-je» the flag must change, which would raise a report if the third
    // argument were true. «prends-je» changes nothing on the verb and checks that the remark on
    // the pronoun is held back too.
    const Cas cas[] = {
        {"aime-t-il", Present3("aime"), Il(), false, true},
        {"prend-il", Present3("prend"), Il(), true, false},
        {"aimè-je", Present1("aime"), Je(), false, true},
        {"prends-je", Present1("prends"), Je(), false, false},
        {"mange-s-en", Imperatif2("mange"), En(true), false, true},
        {"manges en", Imperatif2("manges"), En(false), true, false},
        {"manges.", Imperatif2("manges"), nullptr, true, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        k.v->FixeMarqueB(k.avant);
        VerifieFormeEuphoniqueVerbe(k.v, k.p, false, false);
        EXPECT_EQ(k.v->EstMarqueB(), k.apres);
        EXPECT_TRUE(Detections(k.v).empty());
        // The last row has no pronoun to look at.
        if (k.p != nullptr) {
            EXPECT_TRUE(Detections(k.p).empty());
        }
    }
}

TEST_F(FormeEuphoniqueVerbe, OnlyAVerbIsConcerned)
{
    // The masks and form are those of Present3("aime"), so category 45 in place of 151 is what
    // keeps the rule away.
    Mot* nom = M({.categorie = 45, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1, .forme = "aime"});
    nom->FixeMarqueB(true);
    VerifieFormeEuphoniqueVerbe(nom, Il(), true, false);
    // A null verb has no result to compare: the call has to return without touching it.
    VerifieFormeEuphoniqueVerbe(nullptr, Il(), true, false);
    EXPECT_TRUE(nom->EstMarqueB());
    EXPECT_TRUE(Detections(nom).empty());
}

}  // namespace
