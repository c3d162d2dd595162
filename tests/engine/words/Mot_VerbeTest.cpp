// Verb readings: the imposers and the narrowing of shared endings, and the
// forms the reading writes from its lexeme's conjugation (other person or
// tense, before an inverted subject, with pronouns, compound, every form).

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/lexicon/TableBitsFormes.h"
#include "engine/words/CodesFormesVerbe.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/TableConstructions.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/VerbeEssai.h"

namespace {

// Tests the verb reading Mot_Verbe on small lexemes given as pairs of form code and text and
// allocated in a Tas pool. A typical test builds a reading with NouveauVerbe, sets its current
// morphology as bit masks, then calls an imposer or a form writer and compares the result. The
// tables of known lexemes, form bits and constructions are global state, so tests that load one
// clear it again, through TearDown or a closing Oublie call. Accented text is in Mac Roman bytes,
// such as \x8E for "é".
std::string Forme(Mot_Verbe& v, int code, uint16_t options = 0, int32_t capacite = 256)
{
    // One byte more than the capacity announced to the writer. With capacity 7, "aimons" and its
    // null fill indexes 0 to 6, and index 7 must still be 'X'.
    std::vector<char> tampon(static_cast<size_t>(capacite) + 1, 'X');
    int32_t n = -1;
    // The five zeros are the morphology, which plays no part when a code is given; a code of -1
    // has the form worked out from them instead.
    v.FormeConjuguee(tampon.data(), capacite, &n, 0, 0, 0, 0, 0, code, options);
    EXPECT_EQ(tampon[static_cast<size_t>(capacite)], 'X') << "written past the capacity";
    // The reported length must stop at the first null; an n left at -1 fails here too.
    EXPECT_EQ(static_cast<size_t>(n), std::strlen(tampon.data()));
    return std::string(tampon.data(), static_cast<size_t>(n));
}

// Writes form `code` with its pronouns, under the same guard byte as Forme. `en` adds that
// pronoun: for code 48 of a reflexive verb, "lave-toi" becomes "lave-t’en".
std::string AvecPronoms(Mot_Verbe& v, int code, uint16_t options = 0, bool en = false, int32_t capacite = 256)
{
    std::vector<char> tampon(static_cast<size_t>(capacite) + 1, 'X');
    int32_t n = -1;
    v.FormeAvecPronoms(tampon.data(), capacite, &n, nullptr, code, options, -1, true, en, nullptr);
    EXPECT_EQ(tampon[static_cast<size_t>(capacite)], 'X') << "written past the capacity";
    return std::string(tampon.data(), static_cast<size_t>(n));
}

// Fixture of the verb tests. gtest builds a new one for each test, so the pool and its readings
// are not shared between tests, unlike the global table that Connue loads.
class MotVerbe : public ::testing::Test {
protected:
    // Runs even when a fatal assertion has cut the test short, so numbers set by Connue do not
    // reach the next test.
    void TearDown() override { OublieTableLexiesConnues(); }
    // Gives known lexeme `code` the lexeme number `no`.
    static void Connue(std::vector<std::pair<int, uint32_t>> paires)
    {
        // Indexed by known-lexeme code. Codes absent from `paires` stay at 0; the pair {285, 777}
        // makes lexeme number 777 the one known as 285.
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (auto [code, no] : paires) numeros[static_cast<size_t>(code)] = no;
        // A fatal assertion leaves only this helper: the failure is recorded and the calling test
        // goes on.
        ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
    }
    // Sets the starting state directly, without the imposers under test. The arguments are masks:
    // modes 1 | 2 leaves the reading open between indicative and subjunctive.
    void Morpho(Mot_Verbe* v, uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t nombre)
    {
        v->MetsModesCourants(modes);
        v->MetsTempsCourants(temps);
        v->MetsPersonnesCourantes(personnes);
        // The qualified name calls Mot's version with no virtual dispatch, whatever Mot_Verbe
        // declares under that name.
        v->Mot::MetsNombreCourant(nombre);
    }

    // Declared before aimer, which takes its address: members are destroyed in reverse order, so
    // the pool outlives the lexeme.
    Tas tas{65536, 65536};
    // Trait 1291: its participle agrees.
    VerbeEssai aimer{&tas, FormesAimer(), {T(1291)}};
};

TEST(CodesFormesVerbe, MorphologyAndCodeBothWays)
{
    struct Cas {
        uint16_t modes, temps, personnes, genre, nombre;
        int code;
    };
    // Finite forms go by blocks of six: persons 1, 2, 4 in the singular, then in the plural. Mood
    // 2 with tense 2 starts at 30, so its third person plural is 30 + 5 = 35. The imperative has
    // three codes only, 48 to 50, for the second singular, first plural and second plural.
    const Cas cas[] = {{1, 1, 1, 0, 1, 0},   {1, 1, 4, 0, 2, 5},   {1, 2, 2, 0, 1, 7},   {1, 8, 4, 0, 1, 20},
                       {2, 1, 1, 0, 1, 24},  {2, 2, 4, 0, 2, 35},  {4, 1, 2, 0, 2, 40},  {16, 0, 0, 0, 0, 42},
                       {32, 0, 0, 0, 0, 43}, {64, 0, 0, 1, 1, 44}, {64, 0, 0, 2, 2, 47}, {8, 1, 2, 0, 1, 48},
                       {8, 1, 1, 0, 2, 49},  {8, 1, 2, 0, 2, 50}};
    for (const Cas& c : cas) {
        EXPECT_EQ(DonneNoFormeConjuguee(c.modes, c.temps, c.personnes, c.genre, c.nombre), c.code);
        // The masks that come back are not compared with the row; what must hold is that they
        // encode to the same code again.
        const MorphoVerbe m = DecomposeNoFormeConjuguee(c.code);
        EXPECT_EQ(DonneNoFormeConjuguee(m.modes, m.temps, m.personnes, m.genre, m.nombre), c.code);
    }
    // Masks that still hold several moods or tenses: the first of each.
    EXPECT_EQ(DonneNoFormeConjuguee(1 | 2, 1 | 2, 1, 0, 1), 0);
    // Mask 2 | 8 holds subjunctive and imperative. The lower bit wins, so the code falls in the
    // block at 30 and not among the imperatives.
    EXPECT_EQ(DonneNoFormeConjuguee(2 | 8, 2, 4, 0, 2), 35);
    EXPECT_EQ(DonneNoFormeConjuguee(64, 0, 0, 3, 3), 44);
    // 51 and -1 lie just outside the codes on either side. Modes 0 is the answer for them, a value
    // that no row above has.
    EXPECT_EQ(DecomposeNoFormeConjuguee(51).modes, 0);
    EXPECT_EQ(DecomposeNoFormeConjuguee(-1).modes, 0);
}

TEST_F(MotVerbe, AParticipleThatAgrees)
{
    // The lexical stage's own test is kept on no reading: no verb reading's
    // participle is taken as agreeing, nor any other reading.
    Connue({{285, 285}});
    // Bears the number just registered for code 285, so the known lexeme is tried beside an
    // ordinary verb.
    VerbeEssai etre{&tas, FormesAimer(), {}, 285};
    for (Mot_Verbe* v : {NouveauVerbe(tas, aimer), NouveauVerbe(tas, etre)}) {
        EXPECT_FALSE(v->EstParticipeAccordable(false));
        EXPECT_FALSE(v->EstParticipeAccordable(true));
    }
    LexieEssaiMot nom(&tas, 45);
    EXPECT_FALSE(NouveauMot(tas, nom)->EstParticipeAccordable(true));

    // The steps by the lexeme that follow it.
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        int32_t noLexie;
        // Counts only for a verb with trait 2681: the same trait value passes with true and fails
        // with false.
        bool admis2681;
        bool attendu;
    };
    // Rows with several traits fix the precedence: 2671 with 2067 prevails over the refusal by
    // 1291, while 2665 refuses even an admitted 2681. Values are stored with 3000 added, so 3000 +
    // 0x10 is read as 0x10.
    const Cas cas[] = {
        {"no trait", {}, 7, false, true},
        {"known lexeme 285 of trait 1291", {T(1291)}, 285, false, true},
        {"trait 1291", {T(1291)}, 7, false, false},
        {"trait 2665", {T(2665)}, 7, false, false},
        {"trait 2660", {T(2660)}, 7, false, false},
        {"2671 without 2067", {T(2671)}, 7, false, false},
        {"2671 with 2067", {T(2671), T(2067)}, 7, false, true},
        {"2671 with 2067 and 1291", {T(2671), T(2067), T(1291)}, 7, false, true},
        {"2681 of bit 0x10, admitted", {T(2681, 3000 + 0x10)}, 7, true, true},
        {"2681 of bit 0x10, not admitted", {T(2681, 3000 + 0x10)}, 7, false, false},
        {"2681 without bit 0x10", {T(2681, 3000 + 0x01)}, 7, true, false},
        // 2930 (no value) has bit 0x10 and is refused all the same.
        {"2681 of no value", {T(2681, 0)}, 7, true, false},
        {"2681 of bit 0x10 and 2665", {T(2681, 3000 + 0x10), T(2665)}, 7, true, false},
    };
    // A deque leaves its elements in place when emplace_back adds one; a vector could move them
    // away from under the readings built on them.
    std::deque<LexieEssaiMot> lexies;
    for (const Cas& c : cas) {
        lexies.emplace_back(&tas, 205, c.traits, std::vector<SememeLexie>{}, c.noLexie);
        EXPECT_EQ(NouveauMot(tas, lexies.back())->ParticipeAccordableParSesTraits(c.admis2681), c.attendu) << c.quoi;
    }
}

// In the first person singular "aime" serves both moods. The plural parts them, "aimons" and
// "aimions", so imposing the number has to settle the mood as well.
TEST_F(MotVerbe, NumberTwoOnIndicativeAndSubjunctivePresentDropsTheSubjunctive)
{
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    Morpho(v, 1 | 2, 1, 1, 1);
    v->ImposeNombre(2);
    EXPECT_EQ(v->DonneModes(), 1);
    EXPECT_EQ(v->DonneTemps(), 1);
    EXPECT_EQ(v->DonneNombre(), 2);
}

// Tense 2 is the imperfect in both moods. Keeping it under the indicative would turn the reading
// into "aimait", so the change of mood must also move the tense to 8.
TEST_F(MotVerbe, IndicativeOnSubjunctiveImperfectGivesThePastHistoric)
{
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    Morpho(v, 2, 2, 1, 1);
    // Set beforehand, so that the last check proves ImposeMode clears the bit.
    v->MetsEtatBit2(true);
    v->ImposeMode(1);
    EXPECT_EQ(v->DonneModes(), 1);
    EXPECT_EQ(v->DonneTemps(), 8);
    EXPECT_FALSE(v->AEtatBit2());
}

// The subjunctive has codes for tenses 1 and 2 only (24 to 35), so a future decides the mood too.
TEST_F(MotVerbe, FutureOnIndicativeAndSubjunctiveLeavesTheIndicative)
{
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    Morpho(v, 1 | 2, 1, 4, 1);
    v->ImposeTemps(4);
    EXPECT_EQ(v->DonneModes(), 1);
    EXPECT_EQ(v->DonneTemps(), 4);
}

// The imperative has no imperfect, and no other mood is open to receive one. The call must change
// nothing, since a half-applied change would leave a mood and tense without a form.
TEST_F(MotVerbe, ImperfectOnImperativeOnlyDoesNothing)
{
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    Morpho(v, 8, 1, 2, 1);
    v->ImposeTemps(2);
    EXPECT_EQ(v->DonneModes(), 8);
    EXPECT_EQ(v->DonneTemps(), 1);
}

// These imposers take a single value of their set: 3 is two numbers or two persons at once, and 0
// is no tense. The third person is mask 4, not 3.
TEST_F(MotVerbe, ValuesOutsideTheirSetsAreIgnored)
{
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    Morpho(v, 1, 1, 4, 1);
    v->ImposeNombre(3);
    v->ImposePersonne(3);
    v->ImposeTemps(0);
    EXPECT_EQ(v->DonneNombre(), 1);
    EXPECT_EQ(v->DonnePersonnes(), 4);
    EXPECT_EQ(v->DonneTemps(), 1);
}

// "pleuvoir" has one finite form, code 2, so a second person would name a form that does not
// exist. "aimer" starts from the same morphology and accepts it, which shows that the lexeme
// decides.
TEST_F(MotVerbe, PersonNeedsAConjugatedForm)
{
    VerbeEssai pleuvoir{&tas, {{2, "pleut"}, {42, "pleuvoir"}, {44, "plu"}}, {T(2670)}};
    Mot_Verbe* v = NouveauVerbe(tas, pleuvoir, "pleut");
    Morpho(v, 1, 1, 4, 1);
    v->ImposePersonne(2);
    EXPECT_EQ(v->DonnePersonnes(), 4);
    Mot_Verbe* a = NouveauVerbe(tas, aimer);
    Morpho(a, 1, 1, 4, 1);
    a->ImposePersonne(2);
    EXPECT_EQ(a->DonnePersonnes(), 2);
}

// The stored gender and the answered one differ: on a finite form DonneGenre gives 0 while the
// current mask keeps 3, untouched by ImposeGenre. Mood 64 turns the category into 205, and from
// then on the gender can be imposed.
TEST_F(MotVerbe, GenderOnlyForParticiples)
{
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    v->MetsGenreCourant(3);
    v->ImposeGenre(2);
    EXPECT_EQ(v->DonneGenre(), 0);
    EXPECT_EQ(v->DonneGenreCourant(), 3);
    v->MetsMorphoVerbe(64, 0, 0);
    EXPECT_EQ(v->DonneCategorie(), 205);
    v->ImposeGenre(2);
    EXPECT_EQ(v->DonneGenre(), 2);
}

TEST_F(MotVerbe, ImpersonalVerbHasTheThirdPersonSingularOnly)
{
    // Codes 0 and 5 do have a text here, so their empty results come from trait 2670 and not from
    // a gap in the lexeme.
    VerbeEssai falloir{&tas, {{0, "faux"}, {2, "faut"}, {5, "faillent"}, {42, "falloir"}}, {T(2670)}};
    Mot_Verbe* v = NouveauVerbe(tas, falloir, "faut");
    EXPECT_EQ(Forme(*v, 2), "faut");
    EXPECT_EQ(Forme(*v, 0), "");
    EXPECT_EQ(Forme(*v, 5), "");
    EXPECT_EQ(Forme(*v, 42), "falloir");
}

TEST_F(MotVerbe, CodeFromTheMorphology)
{
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    char tampon[64];
    int32_t n = 0;
    // Code -1 has the code derived from the masks: mood 1, tense 2 starts at 6, and person 4
    // singular adds 2, giving 8, "aimait".
    v->FormeConjuguee(tampon, sizeof tampon, &n, 1, 2, 4, 0, 1, -1, 0);
    EXPECT_STREQ(tampon, "aimait");
    EXPECT_EQ(n, 6);
}

TEST_F(MotVerbe, AFormThatDoesNotFitIsEmpty)
{
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    // The capacity includes the null: six letters need 7 bytes. With 6, the form is given up whole
    // instead of being cut.
    EXPECT_EQ(Forme(*v, 3, 0, 7), "aimons");
    EXPECT_EQ(Forme(*v, 3, 0, 6), "");
    EXPECT_EQ(Forme(*v, 3, 0, 1), "");
    // The mark of a missing variant must fit too.
    EXPECT_EQ(Forme(*v, 3, Mot_Verbe::kFormeVariante), "aimons------");
    // The form and its mark make 12 characters, one too many with the null. "aimons" alone would
    // fit, yet nothing is kept.
    EXPECT_EQ(Forme(*v, 3, Mot_Verbe::kFormeVariante, 12), "");
    EXPECT_EQ(AvecPronoms(*v, 48, Mot_Verbe::kFormePronominale, false, 8), "");
    EXPECT_EQ(AvecPronoms(*v, 48, Mot_Verbe::kFormePronominale, false, 9), "aime-toi");
    char rien[1] = {'X'};
    int32_t n = -1;
    // With capacity 0 there is no room even for a null: the length is set and the buffer must stay
    // untouched.
    v->FormeConjuguee(rien, 0, &n, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(rien[0], 'X');
}

TEST_F(MotVerbe, InvertedForms)
{
    // The inverted form is the verb as it stands before the pronoun, without the pronoun: "aimé"
    // for "aimé-je", "aime-t" with its linking t for "aime-t-il".
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    const uint16_t inv = Mot_Verbe::kFormeInversion;
    EXPECT_EQ(Forme(*v, 0, inv), "aim\x8E");  // the participle "aimé"
    EXPECT_EQ(Forme(*v, 2, inv), "aime-t");
    EXPECT_EQ(Forme(*v, 8, inv), "aimait");
    // The imperative gains an s here; the same code gives "aime-toi" with pronouns.
    EXPECT_EQ(Forme(*v, 48, inv), "aimes");
    EXPECT_EQ(Forme(*v, 30, inv), "aimass\x8E");
    // Of the two first persons singular of the subjunctive, the imperfect (30) has an inverted
    // form and the present (24) gives none.
    EXPECT_EQ(Forme(*v, 24, inv), "");

    // A participle that does not end in "é": the final "e" takes the accent.
    VerbeEssai cueillir{&tas, {{0, "cueille"}, {44, "cueilli"}}, {}, 502, {{0, "cueille"}}};
    Mot_Verbe* c = NouveauVerbe(tas, cueillir, "cueille");
    EXPECT_EQ(Forme(*c, 0, inv), "cueill\x8E");
    // The variant is the other spelling of the accent, "è" (\x8F) in place of "é" (\x8E).
    EXPECT_EQ(Forme(*c, 0, inv | Mot_Verbe::kFormeVariante), "cueill\x8F");
}

TEST_F(MotVerbe, PouvoirInvertsToPuis)
{
    VerbeEssai pouvoir{&tas, {{0, "peux"}, {2, "peut"}, {44, "pu"}}, {}, 777};
    // "puis" is not among the forms of the lexeme. It is tied to known-lexeme code 285, which this
    // entry links to the number 777, and to the first person: code 2 keeps "peut".
    Connue({{285, 777}});
    Mot_Verbe* v = NouveauVerbe(tas, pouvoir, "peux");
    EXPECT_EQ(Forme(*v, 0, Mot_Verbe::kFormeInversion), "puis");
    EXPECT_EQ(Forme(*v, 2, Mot_Verbe::kFormeInversion), "peut");
}

TEST_F(MotVerbe, ReflexivePronouns)
{
    // Trait 2671 brings the reflexive pronoun without any option. It follows the imperative after
    // a hyphen, precedes the other finite forms and the infinitive, and is left out with the
    // participle.
    VerbeEssai laver{
        &tas, {{0, "lave"}, {2, "lave"}, {42, "laver"}, {44, "lav\x8E"}, {48, "lave"}, {50, "lavez"}}, {T(2671)}};
    Mot_Verbe* v = NouveauVerbe(tas, laver, "lave");
    EXPECT_EQ(AvecPronoms(*v, 48), "lave-toi");
    // Before "en", "toi" elides to "t’", while "vous" below stays whole. The _mr literal turns the
    // typographic apostrophe into its Mac Roman byte.
    EXPECT_EQ(AvecPronoms(*v, 48, 0, true), "lave-t’en"_mr);
    EXPECT_EQ(AvecPronoms(*v, 50, 0, true), "lavez-vous-en");
    EXPECT_EQ(AvecPronoms(*v, 0), "me lave");
    EXPECT_EQ(AvecPronoms(*v, 42), "se laver");
    EXPECT_EQ(AvecPronoms(*v, 44), "lav\x8E");

    // A mute h elides "se" just as a vowel does.
    VerbeEssai habiller{&tas, {{42, "habiller"}, {2, "habille"}}, {T(2671)}};
    Mot_Verbe* h = NouveauVerbe(tas, habiller, "habille");
    EXPECT_EQ(AvecPronoms(*h, 42), "s’habiller"_mr);
    Mot_Verbe* a = NouveauVerbe(tas, aimer);
    // "aimer" lacks trait 2671, so only the option brings the pronoun; the next line shows the
    // bare infinitive without it.
    EXPECT_EQ(AvecPronoms(*a, 42, Mot_Verbe::kFormePronominale), "s’aimer"_mr);
    EXPECT_EQ(AvecPronoms(*a, 42), "aimer");
    EXPECT_EQ(AvecPronoms(*a, 0, Mot_Verbe::kFormeInversion), "aim\x8E-je");
}

TEST_F(MotVerbe, CompoundWithEtreAndAPluralSubjectTakesThePluralParticiple)
{
    VerbeEssai etre{&tas, {{0, "suis"}, {3, "sommes"}, {5, "sont"}, {42, "\x90tre"}}, {}, 185185};
    VerbeEssai partir{
        &tas,
        {{0, "pars"}, {3, "partons"}, {5, "partent"}, {44, "parti"}, {45, "partie"}, {46, "partis"}, {47, "parties"}},
        {T(1291)}};
    // Lets the auxiliary be known as code 185 by its lexeme number.
    Connue({{185, 185185}});
    Mot_Verbe* aux = NouveauVerbe(tas, etre, "est");
    Mot_Verbe* v = NouveauVerbe(tas, partir, "part");
    char tampon[128];
    int32_t n = 0;
    // Code 5 is the auxiliary's third person plural, and the participle follows it in number:
    // "partis", where code 0 below gives "parti".
    v->FormeComposee(tampon, sizeof tampon, &n, aux, 5, 0, -1, false, 2, nullptr);
    EXPECT_STREQ(tampon, "sont partis");
    v->FormeComposee(tampon, sizeof tampon, &n, aux, 0, 0, -1, false, 2, nullptr);
    EXPECT_STREQ(tampon, "suis parti");
    // The argument 1 in place of 2 adds the object's placeholder "qqch." after the participle.
    v->FormeComposee(tampon, sizeof tampon, &n, aux, 0, 0, -1, false, 1, nullptr);
    EXPECT_STREQ(tampon, "suis parti qqch.");
    v->FormeComposee(tampon, sizeof tampon, &n, nullptr, 0, 0, -1, false, 2, nullptr);
    EXPECT_EQ(n, 0);
    // Eight bytes would hold "sont" but not "sont partis". The auxiliary must not be left behind
    // alone.
    v->FormeComposee(tampon, 8, &n, aux, 5, 0, -1, false, 2, nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_STREQ(tampon, "");
}

TEST_F(MotVerbe, InflectionListNeverRepeatsAForm)
{
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    char tampon[Mot::kTailleTamponTexte];
    // Several codes share a text, such as "aime" for the first and third persons, so the list has
    // to drop repeats. The set finds one when insert reports that the word is already there.
    v->DonneFormesFlechies(tampon, sizeof tampon);
    std::set<std::string> vues;
    std::string texte(tampon);
    size_t debut = 0;
    int nb = 0;
    while (debut < texte.size()) {
        // After the last space find gives npos; min brings it back to the text's length, so the
        // last word is read and the loop then ends.
        const size_t fin = std::min(texte.find(' ', debut), texte.size());
        EXPECT_TRUE(vues.insert(texte.substr(debut, fin - debut)).second) << texte.substr(debut, fin - debut);
        ++nb;
        debut = fin + 1;
    }
    // Counts the distinct texts of FormesAimer, so it changes with that list.
    EXPECT_EQ(nb, 15);
    EXPECT_TRUE(vues.count("aime") == 1 && vues.count("aimer") == 1);
    // Too small for the whole list: the result is empty, not the first few forms.
    char petit[10];
    v->DonneFormesFlechies(petit, sizeof petit);
    EXPECT_STREQ(petit, "");
}

TEST_F(MotVerbe, TraitForTheCurrentForm)
{
    // Trait 600's value 1 names the row of the third person singular présent.
    VerbeEssai verbe{&tas, FormesAimer(), {T(600, 3001)}};
    Mot_Verbe* v = NouveauVerbe(tas, verbe);
    Morpho(v, 1, 1, 4, 1);
    EXPECT_FALSE(v->ATraitPourForme(600));  // no table
    // Row 0 is empty and row 1 lists form codes 2 and 5. The stored 3001 is read as 1 and picks
    // row 1; the third person singular, code 2, is in it, the first person, code 0, is not.
    const std::vector<uint8_t> table = EcrisTableBitsFormes({{}, {2, 5}});
    ASSERT_TRUE(ChargeTableBitsFormes(table.data(), table.size()));
    EXPECT_TRUE(v->ATraitPourForme(600));
    EXPECT_FALSE(v->ATraitPourForme(601));
    Morpho(v, 1, 1, 1, 1);
    EXPECT_FALSE(v->ATraitPourForme(600));
    // TearDown clears only the known lexemes, so this table has to be forgotten here.
    OublieTableBitsFormes();
}

TEST_F(MotVerbe, CopiesAreVerbReadings)
{
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    Morpho(v, 1, 1, 4, 1);
    // The copy must keep the dynamic type Mot_Verbe and its morphology while, with these
    // arguments, it carries no lexeme and no lists.
    Mot* copie = v->CopieDans(true, &tas, nullptr, false, true);
    ASSERT_NE(copie, nullptr);
    EXPECT_NE(dynamic_cast<Mot_Verbe*>(copie), nullptr);
    EXPECT_EQ(copie->DonneModes(), 1);
    EXPECT_EQ(copie->DonneNoLexie(), 0);  // no reading
    for (uint16_t i = 0; i < 4; ++i) EXPECT_EQ(copie->DonneListe(i), nullptr);
}

}  // namespace

namespace {

// Writes each word highest byte first, the order in which the construction table is installed: 40
// becomes 00 00 00 28.
std::vector<uint8_t> MotsGrandBoutiste(const std::vector<uint32_t>& mots)
{
    std::vector<uint8_t> octets;
    for (uint32_t m : mots)
        for (int d = 24; d >= 0; d -= 8) octets.push_back(static_cast<uint8_t>(m >> d));
    return octets;
}

class VerbeAvecAnalex : public VerbeEssai {
public:
    using VerbeEssai::VerbeEssai;
    // Keeps the pointer without owning it: the analyser must live as long as readings of this
    // lexeme may consult it.
    void MetsAnalex(ServicesAnalexLexie* analex) { monAnalex = analex; }
};

// An analyser whose lookup by category gives one reading for one form.
class AnalexAdjectif : public AnalexEssaiMot {
public:
    Mot* DonneMot(const char* forme, int longueur, int32_t argument, int critere) override
    {
        // Recorded before the answer is chosen, so requests that find nothing can be checked too.
        // The form is read by its length, not up to a null.
        demandes.emplace_back(std::string(forme, static_cast<size_t>(longueur)), argument, critere);
        return std::string(forme, static_cast<size_t>(longueur)) == formeConnue ? reponse : nullptr;
    }
    std::string formeConnue;
    Mot* reponse = nullptr;
    std::vector<std::tuple<std::string, int32_t, int>> demandes;
};

TEST(Mot_VerbeConstructions, ListedLexemesByRelation)
{
    Tas tas(65536, 65536);
    // Word 0 unused; the list at 1: lexeme 40 (code 2616), lexeme 77 last
    // (code 2617, conditions 5).
    const auto table = MotsGrandBoutiste({0, 40, 2616, 0x60000000u | 77, 2617, 5});
    // Trait values are stored 3000 above what they give: the lists start at
    // word 1, trait 2420 gives 0.
    VerbeEssai parler(&tas, {{42, "parler"}}, {T(2419, 3001), T(2422, 3001), T(2420, 3000)});
    Mot_Verbe* verbe = NouveauVerbe(tas, parler, "parle");
    LexieEssaiMot de(&tas, 6, {}, {}, 40);
    // Must match the last entry of the list although that word also carries the bits 0x60000000
    // above the number 77.
    LexieEssaiMot a(&tas, 6, {}, {}, 77);
    LexieEssaiMot sur(&tas, 6, {}, {}, 41);
    Mot* motDe = NouveauMot(tas, de, "de");
    Mot* motA = NouveauMot(tas, a, "\x88");
    Mot* motSur = NouveauMot(tas, sur, "sur");

    // Clears whatever an earlier test may have installed, so that the first question meets no
    // table.
    OublieTableConstructions();
    EXPECT_FALSE(verbe->PeutConstruireAvec(motDe, 2)) << "no table: no construction";
    ASSERT_TRUE(InstalleTableConstructions(table.data(), table.size()));
    // Relation 2 reads trait 2419, whose value 1 is the word where the list starts; the list is
    // then searched for the lexeme number of the word given, here 40.
    EXPECT_TRUE(verbe->PeutConstruireAvec(motDe, 2));
    EXPECT_TRUE(verbe->PeutConstruireAvec(motA, 2));
    EXPECT_FALSE(verbe->PeutConstruireAvec(motSur, 2));
    EXPECT_FALSE(verbe->PeutConstruireAvec(motDe, 1)) << "trait value 0";
    EXPECT_FALSE(verbe->PeutConstruireAvec(motDe, 8)) << "no trait 2421";
    EXPECT_FALSE(verbe->PeutConstruireAvec(motDe, 3)) << "no such relation";
    EXPECT_FALSE(verbe->PeutConstruireAvec(nullptr, 2));
    // Relation -1 takes no conditions: with evaluation, the listed lexeme
    // stands (no cooccurrence dictionary to refuse it).
    EXPECT_TRUE(verbe->ConstruitAvec(nullptr, nullptr, motDe, -1, nullptr, true));
    // Other relations evaluate the conditions on a node: none, no answer.
    EXPECT_FALSE(verbe->ConstruitAvec(nullptr, nullptr, motDe, 2, nullptr, true));
    // A plain reading constructs with nothing; the tree's one-argument
    // question neither.
    EXPECT_FALSE(motDe->PeutConstruireAvec(motA, 2));
    // The cast and the uint16_t argument select Mot's one-argument question and not the verb's
    // own.
    EXPECT_FALSE(static_cast<Mot*>(verbe)->PeutConstruireAvec(uint16_t{2}));
    // A start outside the table.
    VerbeEssai loin(&tas, {{42, "aller"}}, {T(2419, 3500)});
    // 3500 gives start 500 in a table of six words: the answer is no, without reading past the
    // end.
    EXPECT_FALSE(NouveauVerbe(tas, loin, "va")->PeutConstruireAvec(motDe, 2));
    // A table whose size is not a whole number of words is refused.
    EXPECT_FALSE(InstalleTableConstructions(table.data(), table.size() - 1));
    EXPECT_TRUE(verbe->PeutConstruireAvec(motDe, 2));
    OublieTableConstructions();
}

TEST(Mot_VerbeConstructions, ParticipleAsAdjective)
{
    Tas tas(65536, 65536);
    AnalexAdjectif analex;
    VerbeAvecAnalex aimer(&tas, FormesAimer());
    aimer.MetsAnalex(&analex);
    Mot_Verbe* verbe = NouveauVerbe(tas, aimer, "aime");
    LexieEssaiMot adjectif(&tas, 51, {T(987)});
    analex.formeConnue = "aim\x8E";
    analex.reponse = NouveauMot(tas, adjectif, "aim\x8E");
    // The participle's text, "aimé", is looked up through the analyser, and the reading found is
    // then filtered by its traits.
    EXPECT_EQ(verbe->DonneAdjectifParticipe(), analex.reponse);
    // Fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(analex.demandes.empty());
    EXPECT_EQ(std::get<1>(analex.demandes.back()), 51);
    EXPECT_EQ(std::get<2>(analex.demandes.back()), 5);
    // Trait 1422, or neither trait 987 nor a negative class: none.
    LexieEssaiMot refuse(&tas, 51, {T(987), T(1422)});
    // Only the answer changes, the form is still found: the null comes from trait 1422, which
    // prevails over 987.
    analex.reponse = NouveauMot(tas, refuse, "aim\x8E");
    EXPECT_EQ(verbe->DonneAdjectifParticipe(), nullptr);
    LexieEssaiMot simple(&tas, 51);
    analex.reponse = NouveauMot(tas, simple, "aim\x8E");
    EXPECT_EQ(verbe->DonneAdjectifParticipe(), nullptr);
    // Without an analyser.
    VerbeEssai seul(&tas, FormesAimer());
    EXPECT_EQ(NouveauVerbe(tas, seul, "aime")->DonneAdjectifParticipe(), nullptr);
}

TEST(Mot_VerbeConstructions, CanonicalFormsIntoThePool)
{
    Tas tas(65536, 65536);
    VerbeEssai laver(&tas, {{42, "laver"}}, {T(2671)});
    Mot_Verbe* verbe = NouveauVerbe(tas, laver, "lave");
    const char* canonique = verbe->DonneFormeCanonique(0, nullptr);
    ASSERT_NE(canonique, nullptr);
    EXPECT_STREQ(canonique, "se laver");
    // The text is the pool's latest allocation, so it lives as long as the pool and the caller
    // does not free it.
    EXPECT_EQ(static_cast<const void*>(canonique), tas.DonneDernier()) << "a copy in the reading's pool";
    // These two leave out the pronoun that trait 2671 adds to the first canonical form.
    EXPECT_STREQ(verbe->DonneFormeCanonique2(0, nullptr), "laver");
    EXPECT_STREQ(verbe->DonneInfinitif(nullptr), "laver");
}

}  // namespace

namespace {

TEST(Mot_VerbePronominaux, TraitsOfPronominalVerbs)
{
    Tas tas(65536, 65536);
    VerbeEssai evanouir(&tas,
                        {{0,
                          "\x8E"
                          "vanouis"},
                         {2,
                          "\x8E"
                          "vanouit"},
                         {42,
                          "\x8E"
                          "vanouir"}},
                        {T(2671), T(1453)});
    Mot_Verbe* v = NouveauVerbe(tas, evanouir,
                                "\x8E"
                                "vanouit");
    EXPECT_TRUE(v->ATraitsVerbe2671Et1453());
    // Such verbs have no first and second person singular with pronouns.
    std::vector<char> tampon(64);
    int32_t n = -1;
    v->FormeAvecPronoms(tampon.data(), 64, &n, nullptr, 0, 0, -1, true, false, nullptr);
    EXPECT_EQ(n, 0);
    // The third person does give a form, so the empty result above is due to the person and not to
    // the verb as a whole.
    v->FormeAvecPronoms(tampon.data(), 64, &n, nullptr, 2, 0, -1, true, false, nullptr);
    EXPECT_GT(n, 0);
    VerbeEssai autre(&tas, {{42, "x"}}, {T(2066)});
    Mot_Verbe* w = NouveauVerbe(tas, autre, "x");
    EXPECT_FALSE(w->ATraitsVerbe2671Et1453());
    // With true, trait 2066 is enough in place of the pair 2671 and 1453, unless trait 2065 stands
    // beside it, as in the last case.
    EXPECT_TRUE(w->ATraitsVerbe2671Et1453(true));
    VerbeEssai bloque(&tas, {{42, "x"}}, {T(2066), T(2065)});
    EXPECT_FALSE(NouveauVerbe(tas, bloque, "x")->ATraitsVerbe2671Et1453(true));
}

}  // namespace
