// The checks of the paired signs before parsing, on signs whose pairing the
// tests give: the direction of quotes, the form their rank or the settings
// require (the corrected reading in the faulty one's place, with the
// detection), quotes and brackets without a twin, the bracket of a
// second-rank parenthesis, and the direction of dashes.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/predicates/VerificationLocale.h"
#include "tests/engine/predicates/verification/VerificationEssai.h"

namespace {

using verification_essai::NoFixe;
using verification_essai::Paire;
using Detections = std::vector<std::pair<int, std::string>>;

// Where the twin of a sign lies. With kIci the fourth member of Paire gives the twin's token, and
// its position against the sign's own decides the direction: for a sign at token 1, twin 3 makes
// it opening and twin 0 closing. kAvant makes it closing and kApres opening, with no token needed.
constexpr int kIci = JetonPhrase::kPartenaireIci;
constexpr int kAvant = JetonPhrase::kPartenaireAvant;
constexpr int kApres = JetonPhrase::kPartenaireApres;
constexpr int kSans = JetonPhrase::kNonApparie;
// The role matters in these cases when there is no twin to settle the direction: kOuvre gives an
// opening sign, kFerme a closing one. kNeutre leaves the sign itself to decide, which a straight
// quote cannot do.
constexpr int kOuvre = JetonPhrase::kRoleOuvrant;
constexpr int kNeutre = JetonPhrase::kRoleNeutre;
constexpr int kFerme = JetonPhrase::kRoleFermant;

// The three rank messages are expected when the standard is applied (second setting at 1). They
// name the form required by the rank, whatever form the sign had.
const std::string kPremierRang = "Un guillemet de premier rang doit être un guillemet français."_mr;
const std::string kDeuxiemeRang =
    "Un guillemet de deuxième rang doit être un guillemet anglais double. Si ce n’est pas un guillemet de "
    "deuxième rang, assurez-vous que tous les guillemets ouvrants qui précèdent sont refermés."_mr;
const std::string kTroisiemeRang =
    "Un guillemet de troisième rang doit être un guillemet anglais simple. Si ce n’est pas un guillemet de "
    "troisième rang, assurez-vous que tous les guillemets ouvrants qui précèdent sont refermés."_mr;
// Expected when the standard is off. This message and the next are chosen by the form found in the
// text, not by its replacement: a straight quote and a « that both become “ carry different
// messages.
const std::string kDroits = "Selon vos réglages, vous ne devez pas utiliser de guillemets droits."_mr;
const std::string kFrancais = "Selon vos réglages, vous ne devez pas utiliser de guillemets français."_mr;
// This literal and the next are pure ASCII, so their bytes are the same in Mac Roman and they need
// no _mr suffix. An accented letter or a curly apostrophe added here would need it.
const std::string kSansFermant = "Ce guillemet ouvrant ne semble pas avoir de jumeau fermant.";
const std::string kSansOuvrant = "Ce guillemet fermant ne semble pas avoir de jumeau ouvrant.";
const std::string kCrochet =
    "Une parenthèse de deuxième rang doit être remplacée par un crochet. Si ce n’est pas une parenthèse de "
    "deuxième rang, vérifiez que toutes les parenthèses ouvrantes qui précèdent sont refermées."_mr;

// alerterGuillemets, appliquerNorme, tolererGuillemetsFrancais,
// tolererGuillemetsAnglais, tolererGuillemetsAnglaisSimples,
// tolererGuillemetsDroits, alerterGuillemetsMalJumeles.
constexpr _Guillemets kNorme{1, 1, 0, 0, 0, 0, 1};
constexpr _Guillemets kAucunReglage{0, 0, 0, 0, 0, 0, 0};

// The sign's reading: category, form (Mac Roman), traits, lexeme number.
struct Signe {
    // The defaults describe a straight quote without traits, so Signe{} is the ordinary faulty
    // sign of the quote cases.
    uint16_t categorie = 176;
    const char* forme = "\"";
    // Trait 1243 is what separates an opening sign from a closing one here: « carrying it opens,
    // while « without it and without a twin is taken as closing.
    std::vector<TraitLexie> traits = {};
    int32_t noLexie = 7;
};

// A case: the sentence (the sign at token 1, a sign enclosing it at token
// 0), the pairing of both, the settings; then the sign's direction after
// the check, the fixed word put in its place (0: none) and the detections
// on the sign and on the corrected reading.
struct Cas {
    // Printed with every failed expectation. All the cases of a table run in one test, so this
    // text is the only way to tell which one failed.
    const char* quoi;
    const char* texte;
    Paire paire;
    Signe signe;
    _Guillemets reglages;
    bool ouvrant;
    // Fixed words as the cases use them: 80 is the straight quote, 81 ‘, 82 ’, 83 “, 85 «, 86 »,
    // 87 [ and 88 ].
    int corrige;
    // The two lists are separate because a missing twin is reported on the sign as written, while
    // a wrong form is reported on the reading that replaces it. An unpaired opening straight quote
    // gets both: 391 here and 392 on the new «.
    Detections surSigne;
    Detections surCorrige;
    // Placed last with a default so that cases without an enclosing sign can leave it out.
    // Enclosure is judged by this pairing and not by the text: in the same sentence, a rank 2
    // quote is corrected with it and left alone without it.
    Paire englobant = {};
};

class SignesApparies : public verification_essai::VerificationEssai {
protected:
    // Must return void, because ASSERT_NE leaves the function on failure. It leaves only this
    // function, so the caller's loop goes on to the next case.
    void Verifie(const Cas& k)
    {
        Phrase(k.texte);
        // Written for every case, even when the enclosing pair is the empty default. The sentence,
        // pairings, settings and reading must all be in place before the check runs.
        Apparie(0, k.englobant);
        Apparie(1, k.paire);
        reglages.guillemets = k.reglages;
        Mot* signe = Lu(k.signe.categorie, 1, k.signe.forme, k.signe.traits, k.signe.noLexie);
        VerifieMotLocalement(analex, 1);
        EXPECT_EQ(signe->EstOuvrant(), k.ouvrant) << k.quoi;
        // Inside the fixture this name is the inherited helper that collects a reading's
        // detections, which hides the vector alias above. The whole list is compared, so an
        // unexpected extra detection fails the case as well as a missing one.
        EXPECT_EQ(Detections(signe), k.surSigne) << k.quoi;
        Mot* corrige = Autre(1, signe);
        // Without a correction the sign must remain the retained reading. The return skips
        // surCorrige, so a detection listed there for a case with corrige 0 would never be
        // checked.
        if (k.corrige == 0) {
            EXPECT_EQ(corrige, nullptr) << k.quoi;
            EXPECT_TRUE(signe->EstRetenu()) << k.quoi;
            return;
        }
        ASSERT_NE(corrige, nullptr) << k.quoi;
        // The table holds fixed word numbers, and NoFixe turns them into the lexeme numbers that
        // readings carry.
        EXPECT_EQ(corrige->DonneNoLexie(), NoFixe(k.corrige)) << k.quoi;
        EXPECT_TRUE(corrige->EstRetenu()) << k.quoi;
        EXPECT_EQ(corrige->EstOuvrant(), k.ouvrant) << k.quoi;
        // The correction must take exactly the sign's place: it starts at token 1 and ends at 2,
        // one past it.
        EXPECT_EQ(corrige->DonneDebut(), 1) << k.quoi;
        EXPECT_EQ(corrige->DonneFin(), 2) << k.quoi;
        // The faulty reading is eliminated but still there, so its direction and its own
        // detections can be compared after the replacement.
        EXPECT_EQ(signe->DonneEtatElimination(), 1) << k.quoi;
        EXPECT_EQ(Detections(corrige), k.surCorrige) << k.quoi;
    }
};

// Tokens: a is 0, the quote under test 1, b 2, the second quote 3 and c 4. Some cases give token 0
// as the twin although it is a letter, since only the given position counts.
const char* const kDroit = "a \" b \" c";
// The bytes C7 and C8 are « and » in Mac Roman. The space after C7 also ends the hexadecimal
// escape, which would otherwise take in any hexadecimal digit that follows. The « at token 0 pairs
// with token 4 around the quotes at 1 and 3.
const char* const kEnglobe = "\xC7 \" b \" \xC8";

TEST_F(SignesApparies, QuotesTakeTheFormOfTheirRankOrOfTheSettings)
{
    const Signe droit{};
    const Signe francaisSansTrait{176, "\xC7"};
    const Signe francaisOuvrant{176, "\xC7", {T(1243)}};
    // With the standard on, rank picks the form: « » for 1, “ for 2, ‘ ’ for 3. With it off, the
    // tolerated forms are tried in order. Settings {1, 0, 1, 1, 1, 0, 1} tolerate French, double
    // and single quotes, and a closing quote becomes 86, the French one. If straight quotes are
    // tolerated, a straight quote stays; if nothing is, it is still reported and fixed word 80
    // replaces it.
    const Cas cas[] = {
        {"straight, rank 1, twin after it: opening, «",
         kDroit,
         {1, kIci, kNeutre, 3},
         droit,
         kNorme,
         true,
         85,
         {},
         {{392, kPremierRang}}},
        {"straight, rank 1, twin before it: closing, »",
         kDroit,
         {1, kIci, kNeutre, 0},
         droit,
         kNorme,
         false,
         86,
         {},
         {{392, kPremierRang}}},
        {"twin before the sentence: closing", kDroit, {1, kAvant}, droit, kNorme, false, 86, {}, {{392, kPremierRang}}},
        {"twin after the sentence: opening", kDroit, {1, kApres}, droit, kNorme, true, 85, {}, {{392, kPremierRang}}},
        {"without the standard, English quotes tolerated: “",
         kDroit,
         {1, kIci, kNeutre, 3},
         droit,
         {1, 0, 0, 1, 0, 0, 1},
         true,
         83,
         {},
         {{392, kDroits}}},
        {"without the standard, French ones first: »",
         kDroit,
         {1, kIci, kNeutre, 0},
         droit,
         {1, 0, 1, 1, 1, 0, 1},
         false,
         86,
         {},
         {{392, kDroits}}},
        {"without the standard, single ones only: ‘",
         kDroit,
         {1, kApres},
         droit,
         {1, 0, 0, 0, 1, 0, 1},
         true,
         81,
         {},
         {{392, kDroits}}},
        {"without the standard, no tolerance: the straight quote, fixed word 80",
         kDroit,
         {1, kIci, kNeutre, 3},
         droit,
         {1, 0, 0, 0, 0, 0, 1},
         true,
         80,
         {},
         {{392, kDroits}}},
        {"without the standard, straight quotes tolerated: nothing",
         kDroit,
         {1, kIci, kNeutre, 3},
         droit,
         {1, 0, 0, 0, 0, 1, 1},
         true,
         0,
         {},
         {}},
        {"without the standard, French quotes refused",
         "a \xC7 b",
         {1, kIci, kNeutre, 3},
         francaisOuvrant,
         {1, 0, 0, 1, 0, 0, 1},
         true,
         83,
         {},
         {{392, kFrancais}}},
        {"no twin, direction undetermined: the flag only",
         kDroit,
         {1, kSans, kNeutre},
         droit,
         kNorme,
         false,
         0,
         {},
         {}},
        {"no twin, opening: both detections",
         kDroit,
         {1, kSans, kOuvre},
         droit,
         kNorme,
         true,
         85,
         {{391, kSansFermant}},
         {{392, kPremierRang}}},
        {"no twin, closing, unpaired quotes not reported",
         kDroit,
         {1, kSans, kFerme},
         droit,
         {1, 1, 0, 0, 0, 0, 0},
         false,
         86,
         {},
         {{392, kPremierRang}}},
        {"« without trait 1243, no twin: closing, replaced by »",
         "a \xC7 b",
         {1, kSans, kNeutre},
         francaisSansTrait,
         kNorme,
         false,
         86,
         {{391, kSansOuvrant}},
         {{392, kPremierRang}}},
        {"« with trait 1243 at rank 1: its own form",
         "a \xC7 b \xC8",
         {1, kIci, kNeutre, 3},
         francaisOuvrant,
         kNorme,
         true,
         0,
         {},
         {}},
        {"quotes not checked: the direction only",
         kDroit,
         {1, kIci, kNeutre, 3},
         droit,
         {0, 1, 0, 0, 0, 0, 1},
         true,
         0,
         {},
         {}},
        {"rank 0: the direction only", kDroit, {0, kSans, kOuvre}, droit, kNorme, true, 0, {}, {}},
        {"rank 2 inside a quote of the sentence: “",
         kEnglobe,
         {2, kIci, kNeutre, 3},
         droit,
         kNorme,
         true,
         83,
         {},
         {{392, kDeuxiemeRang}},
         {1, kIci, kNeutre, 4}},
        {"rank 2 that no quote of the sentence encloses: nothing",
         kEnglobe,
         {2, kIci, kNeutre, 3},
         droit,
         kNorme,
         true,
         0,
         {},
         {}},
        {"rank 3, closing: ’",
         kEnglobe,
         {3, kAvant},
         droit,
         kNorme,
         false,
         82,
         {},
         {{392, kTroisiemeRang}},
         {1, kApres}},
        {"‘ opens and is the form of rank 3",
         "\xC7 \xD4 b",
         {3, kIci, kNeutre, 2},
         Signe{176, "\xD4"},
         kNorme,
         true,
         0,
         {},
         {},
         {1, kApres}},
        {"’ closes and is not the form of rank 1",
         "a \xD5 b",
         {1, kAvant},
         Signe{176, "\xD5"},
         kNorme,
         false,
         86,
         {},
         {{392, kPremierRang}}},
    };
    for (const Cas& k : cas) Verifie(k);
}

// The detections' fixed fields: kind 26, gravity 2 for a correction and 0
// for a sign left as it is, their categories and flag 1.
TEST_F(SignesApparies, DetectionsCarryTheirKindGravityAndCategory)
{
    // This test writes no quote settings, so it rests on those the fixture starts with: they must
    // have the quote check, the standard's first-rank form and the report of missing twins in
    // force.
    Phrase(kDroit);
    Apparie(1, {1, kSans, kOuvre});
    Mot* signe = Lu(176, 1, "\"");
    VerifieMotLocalement(analex, 1);
    const typDetection* sansJumeau = Premiere(signe);
    const typDetection* forme = Premiere(Autre(1, signe));
    ASSERT_NE(sansJumeau, nullptr);
    ASSERT_NE(forme, nullptr);
    EXPECT_EQ(sansJumeau->monType, 26);
    EXPECT_EQ(sansJumeau->maGravite, 0);
    EXPECT_EQ(sansJumeau->maCategorie, 611);
    EXPECT_EQ(sansJumeau->mesIndicateurs, 1);
    EXPECT_EQ(forme->monType, 26);
    EXPECT_EQ(forme->maGravite, 2);
    EXPECT_EQ(forme->maCategorie, 611);
    EXPECT_EQ(forme->mesIndicateurs, 1);

    // The outer pair joins tokens 0 and 4, the inner one 1 and 3, which makes the sign under test
    // a paired second-rank parenthesis. Detections taken from the first sentence are not read
    // again after this point.
    Phrase("( ( b ) )");
    Apparie(0, {1, kIci, kNeutre, 4});
    Apparie(1, {2, kIci, kNeutre, 3});
    Mot* parenthese = Lu(179, 1, "(", {T(1243)});
    VerifieMotLocalement(analex, 1);
    const typDetection* crochet = Premiere(Autre(1, parenthese));
    ASSERT_NE(crochet, nullptr);
    EXPECT_EQ(crochet->maGravite, 2);
    EXPECT_EQ(crochet->maCategorie, 615);

    // A missing twin leaves the parenthesis in place, so the detection is sought on the sign
    // itself and has gravity 0. Its category, 618, differs from the 615 of the bracket correction.
    Phrase("a ( b");
    Apparie(1, {1, kSans, kOuvre});
    Mot* seule = Lu(179, 1, "(", {T(1243)});
    VerifieMotLocalement(analex, 1);
    const typDetection* refermee = Premiere(seule);
    ASSERT_NE(refermee, nullptr);
    EXPECT_EQ(refermee->monType, 26);
    EXPECT_EQ(refermee->maGravite, 0);
    EXPECT_EQ(refermee->maCategorie, 618);
    EXPECT_EQ(refermee->mesIndicateurs, 1);
}

// A parenthesis becomes a bracket only when three things hold: rank 2, a twin, and an enclosing
// pair in the sentence. Dropping the twin gives 388 and no correction; dropping the enclosing pair
// gives nothing.
TEST_F(SignesApparies, SecondRankParenthesesBecomeBracketsAndUnpairedSignsAreReported)
{
    // In this table each sign expected to open carries trait 1243 and each one without it is
    // expected not to. That holds even for "<" given an opening role, whose message nevertheless
    // speaks of an opening tag.
    const Signe ouvrante{179, "(", {T(1243)}};
    const Signe fermante{179, ")"};
    // Runs from token 0 to token 4, so the sign at token 1 lies inside it. The case of the closing
    // parenthesis uses a shorter sentence and gives its own pair, ending at token 3.
    const Paire englobant{1, kIci, kNeutre, 4};
    // Bracket detections follow no setting: every case runs with none set.
    const Cas cas[] = {
        {"\"((\": the inner one, paired, becomes [",
         "( ( b ) )",
         {2, kIci, kNeutre, 3},
         ouvrante,
         kAucunReglage,
         true,
         87,
         {},
         {{390, kCrochet}},
         englobant},
        {"its twin becomes ]",
         "( ) b )",
         {2, kIci, kNeutre, 0},
         fermante,
         kAucunReglage,
         false,
         88,
         {},
         {{390, kCrochet}},
         {1, kIci, kNeutre, 3}},
        {"rank 2 that no parenthesis of the sentence encloses: nothing",
         "( ( b ) )",
         {2, kIci, kNeutre, 3},
         ouvrante,
         kAucunReglage,
         true,
         0,
         {},
         {}},
        {"rank 1, paired: nothing", "a ( b ) c", {1, kIci, kNeutre, 3}, ouvrante, kAucunReglage, true, 0, {}, {}},
        {"the inner one without a twin: 388 only",
         "( ( b )",
         {2, kSans, kOuvre},
         ouvrante,
         kAucunReglage,
         true,
         0,
         {{388, "La parenthèse ouvrante ne semble pas être refermée."_mr}},
         {},
         englobant},
        {"a closing parenthesis without a twin",
         "a ) b",
         {1, kSans, kFerme},
         fermante,
         kAucunReglage,
         false,
         0,
         {{388, "La parenthèse fermante ne semble pas avoir été ouverte."_mr}},
         {}},
        {"[ without a twin",
         "a [ b",
         {1, kSans, kOuvre},
         Signe{177, "[", {T(1243)}},
         kAucunReglage,
         true,
         0,
         {{387, "Le crochet ouvrant ne semble pas être refermé."_mr}},
         {}},
        {"] without a twin",
         "a ] b",
         {1, kSans, kFerme},
         Signe{177, "]"},
         kAucunReglage,
         false,
         0,
         {{387, "Le crochet fermant ne semble pas avoir été ouvert."_mr}},
         {}},
        {"{ without a twin",
         "a { b",
         {1, kSans, kOuvre},
         Signe{178, "{", {T(1243)}},
         kAucunReglage,
         true,
         0,
         {{385, "L’accolade ouvrante ne semble pas être refermée."_mr}},
         {}},
        {"} without a twin",
         "a } b",
         {1, kSans, kFerme},
         Signe{178, "}"},
         kAucunReglage,
         false,
         0,
         {{385, "L’accolade fermante ne semble pas avoir été ouverte."_mr}},
         {}},
        {"< of category 189 without a twin",
         "a < b",
         {1, kSans, kOuvre},
         Signe{189, "<"},
         kAucunReglage,
         false,
         0,
         {{386, "La balise ouvrante ne semble pas être refermée."_mr}},
         {}},
        {"> of category 189 without a twin",
         "a > b",
         {1, kSans, kFerme},
         Signe{189, ">"},
         kAucunReglage,
         false,
         0,
         {{386, "La balise fermante ne semble pas avoir été ouverte."_mr}},
         {}},
        {"another sign of category 189 without a twin: nothing",
         "a # b",
         {1, kSans, kOuvre},
         Signe{189, "#"},
         kAucunReglage,
         false,
         0,
         {},
         {}},
        {"rank 0: the direction of its lexeme only",
         "a ( b",
         {0, kSans, kOuvre},
         ouvrante,
         kAucunReglage,
         true,
         0,
         {},
         {}},
    };
    for (const Cas& k : cas) Verifie(k);
}

// Dashes: each takes the direction opposite to the dash before it (spaced
// dashes in the middle of the sentence), which becomes the running
// direction; the readings of one token take one direction, and "-" of
// category 197 is a dash too.
TEST_F(SignesApparies, DashesFollowTheRunningDirection)
{
    // Tokens 1 and 3 are the dashes, D0 being the en dash in Mac Roman.
    Phrase("a \xD0 b - c");
    Mot* premier = Lu(188, 1, "\xD0");
    // A second reading of the same dash. If the direction were reversed for each reading instead
    // of each token, this one would close and the running direction would end up false.
    Mot* double1 = Lu(188, 1, "\xD0", {}, 8);
    Mot* second = Lu(197, 3, "-");
    // Sets the starting state: the last dash closed, so the next must open. Token 1 then turns the
    // running direction to true, and token 3 reads that value, closes and turns it back to false.
    // The checks must therefore run from left to right.
    analex.MetsSensTiretCourant(false);
    VerifieMotLocalement(analex, 1);
    EXPECT_TRUE(premier->EstOuvrant());
    EXPECT_TRUE(double1->EstOuvrant());
    EXPECT_TRUE(analex.DonneSensTiretCourant());
    VerifieMotLocalement(analex, 3);
    EXPECT_FALSE(second->EstOuvrant());
    EXPECT_FALSE(analex.DonneSensTiretCourant());
    EXPECT_TRUE(Detections(premier).empty());
    EXPECT_TRUE(Detections(second).empty());
}

// A closing quote of trait 1334 at the very start is left as it is: no
// direction is written and nothing is reported.
TEST_F(SignesApparies, AClosingQuoteOfTrait1334AtTheStartIsSkipped)
{
    Phrase("\" a b");
    // The opening role would normally set the direction to true. Finding it false below shows that
    // the trait stops the check before anything is written.
    Apparie(0, {1, kSans, kOuvre});
    Mot* signe = Lu(176, 0, "\"", {T(1334)});
    VerifieMotLocalement(analex, 0);
    EXPECT_FALSE(signe->EstOuvrant());
    EXPECT_TRUE(Detections(signe).empty());
    EXPECT_EQ(Autre(0, signe), nullptr);
    // Without the trait the same quote opens and is checked.
    Phrase("\" a b");
    // The same pairing as above, so the trait is the only difference between the two halves of the
    // test.
    Apparie(0, {1, kSans, kOuvre});
    Mot* autre = Lu(176, 0, "\"");
    VerifieMotLocalement(analex, 0);
    EXPECT_TRUE(autre->EstOuvrant());
    // A corrected reading is proof that the form was checked, which the first half shows does not
    // happen with the trait.
    EXPECT_NE(Autre(0, autre), nullptr);
}

}  // namespace
