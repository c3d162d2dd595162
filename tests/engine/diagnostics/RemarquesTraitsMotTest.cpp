// The usage remarks that a word's lexical traits carry, raised through the
// word's own operation on a one-word link: their messages, kinds, gravities,
// numbers and categories, the settings that silence them, the end of the
// call after an anglicism with a variant, and the shared message context.

#include "engine/diagnostics/RemarquesTraitsMot.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/EtiquettesRemarques.h"
#include "engine/predicates/mots/RemarquesUsage.h"
#include "tests/engine/diagnostics/RemarquesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

using remarques_essai::Entree;

// Each test gets a newly built fixture with default settings, so what one test changes in reglages
// does not reach the next. The tests check the detections by number and type, and for most of them
// the whole expanded message.
class RemarquesTraitsMot : public remarques_essai::RemarquesEssai {
protected:
    // These are the indexes that Entree::lexie may name here. The base constructor fills the table
    // of known lexemes with zeros except at these three, so index 724 holds 200724, the number Lis
    // gives the lexeme. A test that uses another index must add it here, or its lexeme matches no
    // entry.
    RemarquesTraitsMot() : RemarquesEssai({724, 1175, 881}) {}

    // The word's remarks on its one-word link, T false.
    Mot* Remarques(const Entree& e, bool tout = false)
    {
        // Every call makes a new lexeme and a new reading, so the detections counted afterwards
        // come from this call alone. The reading points into the deque of lexemes, whose elements
        // stay in place when others are added.
        Mot* m = Lis(e);
        // The link has function 0 and no flags. Tests that need flags, a child node or no link at
        // all call Lis and the operation themselves.
        m->SignaleRemarquesDUsage(Lien(m), tout);
        return m;
    }
};

TEST_F(RemarquesTraitsMot, AnAnglicismToReplaceFollowsTheSettings)
{
    // The text is keyed by the number of the trait that carries it, here 105, and is given in Mac
    // Roman because the expected messages are compared byte by byte.
    const Entree checker{"checker", 151, {105}, {{105, "vérifier"_mr}}};
    Mot* m = Remarques(checker);
    // The assertion stops the test here when the list is empty, since the next line reads element
    // 0. The other tests guard their indexing in the same way.
    ASSERT_EQ(Detections(m).size(), 1u);
    const typDetection* d = Detections(m)[0];
    EXPECT_EQ(d->monType, 5);
    EXPECT_EQ(d->maGravite, 1);
    EXPECT_EQ(d->monNoDetection, 96);
    EXPECT_EQ(d->maCategorie, 273);
    EXPECT_EQ(Messages(m),
              std::vector<std::string>{
                  "Le mot \vGchecker\vg doit être remplacé par vérifier, car il constitue un anglicisme."_mr});
    // Replaced anglicisms are grave; anglicisms not alerted are silent.
    reglages.expressionsAnglaises.remplacerAnglicismes = 1;
    // The settings are installed by pointer, so the change above applies to the next call without
    // installing them again. A new reading is needed, because the first one already holds its
    // detection of gravity 1.
    Mot* remplace = Remarques(checker);
    ASSERT_EQ(Detections(remplace).size(), 1u);
    EXPECT_EQ(Detections(remplace)[0]->maGravite, 2);
    reglages.expressionsAnglaises.alerterAnglicismes = 0;
    // remplacerAnglicismes is still 1 here, so the case also shows that switching the alert off
    // wins over asking for the replacement.
    EXPECT_TRUE(Detections(Remarques(checker)).empty());
    // The window that explains a silenced word signals it all the same.
    EXPECT_EQ(Detections(Remarques(checker, true)).size(), 1u);
}

TEST_F(RemarquesTraitsMot, AnImproprietyToReplaceUnlessTheSettingToleratesTheWord)
{
    // The gravity is 2 with the default settings, where the anglicism of the test above has 1
    // until its replacement is asked for.
    Mot* m = Remarques({"solutionner", 151, {111}, {{111, "résoudre"_mr}}});
    ASSERT_EQ(Detections(m).size(), 1u);
    EXPECT_EQ(Detections(m)[0]->monType, 43);
    EXPECT_EQ(Detections(m)[0]->maGravite, 2);
    EXPECT_EQ(Detections(m)[0]->monNoDetection, 101);
    EXPECT_EQ(Messages(m), std::vector<std::string>{"Le mot \vGsolutionner\vg doit être remplacé par résoudre, car "
                                                    "il constitue une impropriété."_mr});
    // A currency symbol written as such, tolerated by the settings.
    reglages.tolerances.tolereSMTelQuel = 1;
    Entree symbole{"solutionner", 151, {111, 346, 2101}, {{111, "résoudre"_mr}}};
    // The senses come after many other fields in Entree, so they are set by name rather than by a
    // long row of defaults. The form and the text of trait 111 are those of the first case: the
    // silence comes from the setting, the added traits and this sense, not from the word.
    symbole.sem = {S(0, 1717)};
    Mot* tolere = Lis(symbole);
    tolere->SignaleRemarquesDUsage(Lien(tolere), false);
    EXPECT_TRUE(Detections(tolere).empty());
}

TEST_F(RemarquesTraitsMot, TheGenderThatDependsOnTheSense)
{
    // The values after the texts are lexeme 0, gender 2 and number 1. Gender 2 is the feminine
    // that the message objects to; the silent case below differs only in having gender 1.
    Mot* m = Remarques({"personne", 45, {289}, {{289, "personne"}}, 0, 2, 1});
    ASSERT_EQ(Detections(m).size(), 1u);
    EXPECT_EQ(Detections(m)[0]->monType, 38);
    EXPECT_EQ(Detections(m)[0]->maGravite, 0);
    EXPECT_EQ(Detections(m)[0]->monNoDetection, 19);
    EXPECT_EQ(Detections(m)[0]->maCategorie, 120);
    EXPECT_EQ(Messages(m),
              std::vector<std::string>{"Si \vGpersonne\vg est employé dans le sens de personne, ce mot et ceux qui "
                                       "s’accordent avec lui devraient être au masculin (et non au féminin)."_mr});
    // In the masculine nothing is said (unless T).
    EXPECT_TRUE(Detections(Remarques({"personne", 45, {289}, {{289, "personne"}}, 0, 1, 1})).empty());
    // The same masculine reading is signalled once T is true, so T passes over the condition on
    // the gender.
    EXPECT_EQ(Detections(Remarques({"personne", 45, {289}, {{289, "personne"}}, 0, 1, 1}, true)).size(), 1u);
}

TEST_F(RemarquesTraitsMot, HairInThePasseSimpleSingular)
{
    // The values after the two empty lists are lexeme 724, gender 0, number 1 and tense 8. No
    // trait is given: the remark depends on the known lexeme, the number and the tense.
    Mot* m = Remarques({"haït", 151, {}, {}, 724, 0, 1, 8});
    ASSERT_EQ(Detections(m).size(), 1u);
    EXPECT_EQ(Detections(m)[0]->monType, 12);
    EXPECT_EQ(Detections(m)[0]->maGravite, 0);
    EXPECT_EQ(Detections(m)[0]->monNoDetection, 47);
    EXPECT_EQ(Detections(m)[0]->maCategorie, 135);
    EXPECT_EQ(Messages(m), std::vector<std::string>{"Au présent, «haïr» ne prend pas de tréma sur le «i». Ici, il "
                                                    "est conjugué au passé simple."_mr});
    // Present tense, plural, another verb: nothing.
    EXPECT_TRUE(Detections(Remarques({"hait", 151, {}, {}, 724, 0, 1, 1})).empty());
    EXPECT_TRUE(Detections(Remarques({"haïrent", 151, {}, {}, 724, 0, 2, 8})).empty());
    // Number and tense are those of the signalled case, but index 0 gives the lexeme the number 7,
    // which is not the 200724 of the table.
    EXPECT_TRUE(Detections(Remarques({"finit", 151, {}, {}, 0, 0, 1, 8})).empty());
}

TEST_F(RemarquesTraitsMot, OneCombinedQuebecAndRegisterMessagePerRegisterCode)
{
    // Trait 136 is the Quebec one, 164 the familiar register and 165 the formal one. The single
    // Quebec trait is combined with each register in turn, which gives two detections and no
    // separate remark for Quebec.
    Mot* m = Remarques({"char", 45, {136, 164, 165}, {}});
    const std::vector<const typDetection*> v = Detections(m);
    ASSERT_EQ(v.size(), 2u);
    // No sense text: the register codes 147 (familiar, Quebec) and 146
    // (formal, Quebec), as corrections of gravity 1.
    EXPECT_EQ(v[0]->monType, 67);
    EXPECT_EQ(v[0]->monNoDetection, 270);
    EXPECT_EQ(v[1]->monType, 69);
    EXPECT_EQ(v[1]->monNoDetection, 272);
    EXPECT_EQ(v[0]->maGravite, 1);
    EXPECT_EQ(v[1]->maGravite, 1);
    const std::vector<std::string> textes = Messages(m);
    ASSERT_EQ(textes.size(), 2u);
    // (The display lists the later of two detections of one gravity first.)
    EXPECT_EQ(textes[1], "\vGChar\vg constitue une expression familière et particulière au Québec."_mr);
    EXPECT_EQ(textes[0], "\vGChar\vg constitue une expression de style soutenu et particulière au Québec."_mr);
    // With the sense texts of both.
    Mot* sens = Remarques({"char", 45, {136, 164}, {{164, "voiture"}, {136, "automobile"}}});
    // One register trait gives one message, even though two senses are quoted in it. The gravity
    // falls from 1 to 0 when the remark depends on a sense.
    ASSERT_EQ(Messages(sens).size(), 1u);
    EXPECT_EQ(Messages(sens)[0],
              "Au sens de voiture, \vGchar\vg relève de la langue familière. De plus, au sens de "
              "automobile, il est propre à la langue québécoise."_mr);
    EXPECT_EQ(Detections(sens)[0]->maGravite, 0);
}

TEST_F(RemarquesTraitsMot, ARemarkTheFilterRefusesLeavesNothingForTheNextStep)
{
    // The plural sense of an impropriety that its complement of function
    // 125 restricts (trait 1191): refused; the calque that follows composes
    // its own message from an empty context.
    Mot* m = Lis({"réalisent"_mr, 151, {291, 1191, 107}, {{291, "comprendre"}, {107, "se rendre compte"}}, 0, 0, 2});
    // The node is built by hand because Lien makes a node without children, and the refusal needs
    // the complement "que" under function 125.
    SArbre* noeud = new (&tas) SArbre(m, &tas);
    noeuds_essai::Avec(tas, noeud, new (&tas) SArbre(Lis({"que", 174}), &tas), 125, 2);
    // The link is a local of the test and is passed by address, so it must outlive the call below.
    // The node it points to lives in the fixture's heap.
    const typLien lien{nullptr, noeud, 0, 0};
    m->SignaleRemarquesDUsage(&lien, false);
    ASSERT_EQ(Detections(m).size(), 1u);
    EXPECT_EQ(Detections(m)[0]->monNoDetection, 99);
    // Comparing the whole text is what proves the context empty: a leftover of the refused remark
    // would bring in "comprendre", the text of trait 291, beside "se rendre compte".
    EXPECT_EQ(Messages(m), std::vector<std::string>{"Le mot \vGréalisent\vg doit être remplacé par se rendre "
                                                    "compte, car il constitue un calque (traduction littérale) de "
                                                    "l’anglais."_mr});
    // Without the complement the impropriety of the plural sense is said.
    Mot* libre = Remarques({"réalisent"_mr, 151, {291, 1191}, {{291, "comprendre"}}, 0, 0, 2});
    // The reading keeps traits 291 and 1191 and number 2, and loses only the complement and the
    // calque. The refusal above therefore comes from the complement, not from trait 1191 alone.
    EXPECT_EQ(Messages(libre), std::vector<std::string>{"S’il est employé, au pluriel, au sens de comprendre, "
                                                        "\vGréalisent\vg constitue une impropriété."_mr});
    EXPECT_EQ(Detections(libre)[0]->maGravite, 0);
}

TEST_F(RemarquesTraitsMot, AnAnglicismOfMeaning)
{
    // The lexeme is the known one of index 1175, and T is true, so this case does not show whether
    // the remark passes the filter when T is false.
    Mot* m = Remarques({"définitivement"_mr, 35, {151}, {{151, "certainement"}}, 1175}, true);
    ASSERT_EQ(Detections(m).size(), 1u);
    EXPECT_EQ(Detections(m)[0]->monType, 36);
    EXPECT_EQ(Detections(m)[0]->maGravite, 0);
    EXPECT_EQ(Detections(m)[0]->monNoDetection, 91);
    EXPECT_EQ(Detections(m)[0]->maCategorie, 278);
    EXPECT_EQ(Messages(m), std::vector<std::string>{"Attention: l’expression \vGdéfinitivement\vg constitue un "
                                                    "anglicisme si vous lui donnez le sens de certainement."_mr});
}

TEST_F(RemarquesTraitsMot, TheOldUsageRemark)
{
    // The reading has no trait at all: SignaleMotVieilli is called directly and does not look for
    // trait 149 first. The last value is the qualifier that the message puts in parentheses.
    Mot* m = Lis({"moult", 35, {}, {}, 0, 0, 0, 0, {}, "vx"});
    SignaleMotVieilli(m);
    ASSERT_EQ(Detections(m).size(), 1u);
    EXPECT_EQ(Detections(m)[0]->monType, 80);
    EXPECT_EQ(Detections(m)[0]->maGravite, 1);
    EXPECT_EQ(Detections(m)[0]->monNoDetection, 180);
    EXPECT_EQ(Detections(m)[0]->maCategorie, 651);
    EXPECT_EQ(Messages(m),
              std::vector<std::string>{"L’adverbe \vGmoult\vg (vx) constitue une expression vieillie."_mr});
    // Without a qualifier, and through the word's traits.
    Mot* sans = Remarques({"moult", 35, {149}, {}});
    // An empty qualifier reaches the code as a null pointer, and the message then leaves out the
    // parentheses as well as their content.
    EXPECT_EQ(Messages(sans), std::vector<std::string>{"L’adverbe \vGmoult\vg constitue une expression vieillie."_mr});
}

TEST_F(RemarquesTraitsMot, NoTraitNoRemarkAndANullWord)
{
    Mot* m = Remarques({"table", 45, {}, {}, 0, 2, 1});
    EXPECT_TRUE(Detections(m).empty());
    // There is nothing to read back from a null word, so the check is only that the call returns.
    SignaleRemarquesDUsageMot(nullptr, nullptr, true);
    // Without a link: the filter has no word to look at, T still signals.
    Mot* seul = Lis({"checker", 151, {105}, {{105, "vérifier"_mr}}});
    // T is false and the link is null, yet the anglicism is signalled: a missing link does not
    // count as a refusal.
    seul->SignaleRemarquesDUsage(nullptr, false);
    EXPECT_EQ(Detections(seul).size(), 1u);
}

TEST_F(RemarquesTraitsMot, TheOtherReplacementsAndAnglicisms)
{
    // The region holds for all the rows, also for those whose message names no region, such as
    // "monter en haut" and "email".
    reglages.auteur.region = 3;
    struct Cas {
        Entree mot;
        uint16_t numero;
        const char* message;
    };
    // Three rows share the number 96, through traits 106, 110 and 105, so only the message tells
    // them apart. Keep the trademark row at index 5, because the check of its gravity after the
    // loop reads cas[5].
    const std::vector<Cas> cas = {
        {{"bon matin", 45, {108}, {{108, "bonjour"}}},
         99,
         "[Québec] L’expression \vGbon matin\vg doit être remplacée par bonjour, car elle constitue un calque "
         "(traduction littérale) de l’anglais."_mr},
        {{"monter en haut", 151, {112}, {{112, "monter"}}},
         501,
         "L’expression \vGmonter en haut\vg doit être remplacée par monter, car elle constitue un pléonasme."_mr},
        {{"stationnement", 45, {106}, {{106, "parc"}}},
         96,
         "Au Québec, on recommande d’employer parc plutôt que l’anglicisme \vGstationnement\vg; cet anglicisme "
         "est toléré ailleurs dans la francophonie."_mr},
        {{"email", 45, {109}, {{109, "courriel"}}},
         97,
         "On suggère d’employer courriel plutôt que l’anglicisme \vGemail\vg."_mr},
        {{"canceller", 151, {110}, {{110, "annuler"}}},
         96,
         "[Québec] Le mot \vGcanceller\vg doit être remplacé par annuler, car il constitue un anglicisme."_mr},
        {{"Kleenex", 45, {105, 1180}, {{105, "mouchoir"}}},
         96,
         "À moins de vouloir délibérément mentionner le nom de cette marque déposée, Le mot \vGKleenex\vg doit "
         "être remplacé par mouchoir, car il constitue un anglicisme."_mr},
    };
    for (const Cas& c : cas) {
        Mot* m = Remarques(c.mot);
        ASSERT_EQ(Detections(m).size(), 1u) << c.mot.forme;
        EXPECT_EQ(Detections(m)[0]->monNoDetection, c.numero) << c.mot.forme;
        EXPECT_EQ(Messages(m), std::vector<std::string>{c.message}) << c.mot.forme;
    }
    // A trademark's anglicism is a warning; a calque without a text, nothing.
    EXPECT_EQ(Detections(Remarques(cas[5].mot))[0]->maGravite, 0);
    // A replacement remark needs the text that it proposes. With trait 108 but no text there is no
    // detection, rather than a message with a gap.
    EXPECT_TRUE(Detections(Remarques({"bon matin", 45, {108}})).empty());
}

TEST_F(RemarquesTraitsMot, RemarksOfFixedTextsByGenderNumberAndForm)
{
    struct Cas {
        const char* quoi;
        Entree mot;
        uint16_t type, numero;
        int32_t categorie;
    };
    // The "usually" rows give the word the opposite of what its trait announces. Trait 430,
    // usually plural, is signalled on number 1, and trait 426, usually singular, on number 2. In
    // the same way 425, usually feminine, goes with gender 1 and 424, usually masculine, with
    // gender 2.
    const std::vector<Cas> cas = {
        {"forbidden agreement", {"x", 45, {56}}, 1, 79, 141},
        {"forbidden agreement of a sense", {"x", 45, {57}}, 49, 34, 141},
        {"usually plural", {"x", 45, {430}, {}, 0, 1, 1}, 56, 38, 120},
        {"usually singular", {"x", 45, {426}, {}, 0, 1, 2}, 56, 39, 120},
        {"usually feminine", {"x", 45, {425}, {}, 0, 1, 1}, 39, 24, 120},
        {"usually masculine", {"x", 45, {424}, {}, 0, 2, 1}, 39, 23, 120},
        {"Quebec masculine", {"x", 45, {275}, {}, 0, 1, 1}, 64, 26, 662},
        {"rare form by its trait", {"x", 45, {1225}}, 54, 496, 133},
        {"rare feminine", {"x", 45, {1223, 82}, {}, 0, 2, 1}, 54, 498, 133},
        {"rare plural of its number", {"x", 45, {1224, 96}, {}, 0, 1, 2}, 54, 499, 133},
    };
    for (const Cas& c : cas) {
        Entree e = c.mot;
        Mot* m = Lis(e);
        // Entree gives trait numbers but no trait values, so the value is written into the lexeme
        // itself. lexies.back() is the lexeme of m only until the next Lis, and the value must be
        // in place before the remarks are raised.
        if (c.numero == 26) lexies.back().mesT[0].maValeur = 2241;
        m->SignaleRemarquesDUsage(Lien(m), false);
        ASSERT_EQ(Detections(m).size(), 1u) << c.quoi;
        EXPECT_EQ(Detections(m)[0]->monType, c.type) << c.quoi;
        EXPECT_EQ(Detections(m)[0]->monNoDetection, c.numero) << c.quoi;
        EXPECT_EQ(Detections(m)[0]->maCategorie, c.categorie) << c.quoi;
    }
    // The form is given in lower case, and the message capitalises it because it opens the
    // sentence.
    EXPECT_EQ(Messages(Remarques({"ciseaux", 45, {430}, {}, 0, 1, 1})),
              std::vector<std::string>{"\vGCiseaux\vg s’emploie généralement au pluriel."_mr});
    // A marked child entry of the link suppresses them.
    Mot* marque = Lis({"x", 45, {430}, {}, 0, 1, 1});
    // This is the reading of the "usually plural" row with only the link's flag 0x1 added.
    marque->SignaleRemarquesDUsage(Lien(marque, 0, 0x1), false);
    EXPECT_TRUE(Detections(marque).empty());
}

TEST_F(RemarquesTraitsMot, AFreeNoteIsCutAtItsBuffer)
{
    const std::string longue(400, 'x');
    // The label "SB_Usage" and its space are removed before the text is cut. If the cut came
    // first, only 246 of the 255 characters kept would belong to the note.
    Mot* m = Remarques({"x", 45, {365}, {{365, "SB_Usage " + longue}}});
    ASSERT_EQ(Detections(m).size(), 1u);
    const typDetection* d = Detections(m)[0];
    EXPECT_EQ(d->monType, 4);
    EXPECT_EQ(d->maGravite, 1);
    EXPECT_EQ(d->monNoDetection, 485);
    EXPECT_EQ(d->maCategorie, 125);
    EXPECT_EQ(std::string(d->monMessage), longue.substr(0, 255));
    // The word's query itself: cut to the caller's buffer, the kind of its
    // label given.
    char petit[5] = {'?', '?', '?', '?', '?'};
    // The starting value -1 is neither a label index nor the 0 of a missing remark, so both
    // results below show that the call wrote it.
    int32_t sorte = -1;
    // The size 4 includes the final zero: three characters are copied, the zero goes into
    // petit[3], and the untouched '?' in petit[4] shows that nothing is written past the size.
    m->DonneRemarqueTrait(365, petit, 4, &sorte);
    EXPECT_STREQ(petit, "xxx");
    EXPECT_EQ(petit[4], '?');
    EXPECT_EQ(sorte, DonneIndexEtiquetteRemarque("SB_Usage", 8));
    // An unknown label could give 0 on both sides of the comparison above. This check makes sure
    // that the label is really found.
    EXPECT_GT(sorte, 0);
    // The lexeme has no trait 364. The buffer is emptied and the kind set to 0, so nothing of the
    // previous call remains in them.
    m->DonneRemarqueTrait(364, petit, 4, &sorte);
    EXPECT_STREQ(petit, "");
    EXPECT_EQ(sorte, 0);
    // Both outputs may be null. No result is read, so the check is only that the call returns.
    m->DonneRemarqueTrait(365, nullptr, 4, nullptr);
}

TEST_F(RemarquesTraitsMot, ARefusedDetectionLeavesThroughTheException)
{
    // The impropriety's message is composed in the shared context when the
    // word refuses it; the context goes with the exception.
    Entree refus{"solutionner", 151, {111}, {{111, "résoudre"_mr}}};
    refus.echoue = true;
    Mot* m = Lis(refus);
    // The fixture's MotQuiEchoue throws in place of recording the detection. The exception must
    // reach the caller and not be swallowed on the way.
    EXPECT_THROW(m->SignaleRemarquesDUsage(Lien(m), false), std::runtime_error);
    EXPECT_TRUE(Detections(m).empty());
    refus.echoue = false;
    // The same entry, read as an ordinary word, is signalled once. The exception has not left the
    // shared context in a state that disturbs the next remark.
    EXPECT_EQ(Detections(Remarques(refus)).size(), 1u);
}

TEST_F(RemarquesTraitsMot, OldUsageWithTheRegisters)
{
    struct Cas {
        const char* quoi;
        std::vector<uint16_t> traits;
        std::vector<uint16_t> numeros;
    };
    // The second list holds detection numbers, not traits: the 165 of the last row is the number
    // raised by trait 164. Trait 2679 asks for the registers. With 164 or 165 the old usage and
    // the register then merge into one detection, while with 166 they stay two.
    const std::vector<Cas> cas = {
        {"old alone", {149}, {180}},
        {"old, registers asked, none carried", {149, 2679}, {180}},
        {"familiar and old", {149, 2679, 164}, {168}},
        {"formal and old", {149, 2679, 165}, {174}},
        {"very familiar, then old", {149, 2679, 166}, {176, 180}},
        {"familiar without the old remark", {164}, {165}},
    };
    for (const Cas& c : cas) {
        Mot* m = Remarques({"x", 45, c.traits});
        std::vector<uint16_t> numeros;
        for (const typDetection* d : Detections(m)) numeros.push_back(d->monNoDetection);
        // The vectors are compared whole, so an extra detection or a change of order, such as 180
        // before 176, fails as well.
        EXPECT_EQ(numeros, c.numeros) << c.quoi;
    }
}

TEST_F(RemarquesTraitsMot, RemarksOfASenseAndOfSensitiveWords)
{
    Mot* belge = Remarques({"septante", 71, {116}, {{116, "soixante-dix"}}});
    EXPECT_EQ(Messages(belge), std::vector<std::string>{"Au sens de soixante-dix, \vGseptante\vg constitue une "
                                                        "expression particulière à la Belgique."_mr});
    EXPECT_EQ(Detections(belge)[0]->maGravite, 0);
    Entree juron{"x", 1, {325}};
    // The oath needs its trait and also the usage mark of the same number, which Lis writes as a
    // byte of value 1 in the lexeme. The gloss is given so that its absence from the message
    // proves something.
    juron.marques = {325};
    juron.qualificatif = "exclamation";
    Mot* m = Remarques(juron);
    ASSERT_EQ(Detections(m).size(), 1u);
    EXPECT_EQ(Detections(m)[0]->monNoDetection, 184);
    EXPECT_EQ(Detections(m)[0]->maGravite, 1);
    // The definition is not given for an oath.
    EXPECT_EQ(Messages(m)[0].find("exclamation"), std::string::npos);
    // Only this part of the message is compared; its beginning is left open.
    EXPECT_NE(Messages(m)[0].find(" est un juron. Ce mot peut être grossier ou blasphématoire."_mr), std::string::npos);
    // A child entry of flag 0x40 silences the sensitive word's remark of a
    // sense.
    Mot* marque = Lis(juron);
    marque->SignaleRemarquesDUsage(Lien(marque, 0, 0x40), false);
    EXPECT_TRUE(Detections(marque).empty());
}

TEST_F(RemarquesTraitsMot, TheRowsOfTheCombinedQuebecAndRegisterRemark)
{
    struct Cas {
        const char* quoi;
        Entree mot;
        uint16_t numero;
        const char* message;
    };
    // The number depends on which trait has a text. Only 136 has one: 271. Only the register has
    // one: 275. In the defined row, 273, the message quotes the gloss and the text of 165, but not
    // the "auto" of 136. The last two rows use the known lexeme 881 in the singular, where the
    // register is dropped and the Quebec remark stands alone: 262 without a text, 269 with one.
    const std::vector<Cas> cas = {
        {"Quebec of a sense, plain register",
         {"char", 45, {136, 164}, {{136, "automobile"}}},
         271,
         "\vGChar\vg constitue une expression familière. De plus, au sens de automobile, il est propre à la "
         "langue québécoise."_mr},
        {"plain Quebec, register of a sense",
         {"char", 45, {136, 166}, {{166, "voiture"}}},
         275,
         "\vGChar\vg constitue une expression québécoise. De plus, au sens de voiture, il relève de la langue "
         "très familière."_mr},
        {"both of a sense, formal, defined",
         {"char", 45, {136, 165}, {{165, "véhicule"_mr}, {136, "auto"}}, 0, 0, 0, 0, {}, "automobile"},
         273,
         "\vGChar\vg signifie automobile. Au sens de véhicule, il constitue une expression de style soutenu et "
         "particulière au Québec."_mr},
        {"plain Quebec, register not signalled",
         {"char", 45, {136, 164}, {}, 881, 0, 1},
         262,
         "\vGChar\vg constitue une expression particulière au Québec."_mr},
        {"Quebec of a sense, register not signalled",
         {"char", 45, {136, 164}, {{136, "auto"}}, 881, 0, 1},
         269,
         "Au sens de auto, \vGchar\vg constitue une expression particulière au Québec."_mr},
    };
    for (const Cas& c : cas) {
        Mot* m = Remarques(c.mot);
        ASSERT_EQ(Detections(m).size(), 1u) << c.quoi;
        EXPECT_EQ(Detections(m)[0]->monNoDetection, c.numero) << c.quoi;
        EXPECT_EQ(Messages(m), std::vector<std::string>{c.message}) << c.quoi;
    }
}

}  // namespace
