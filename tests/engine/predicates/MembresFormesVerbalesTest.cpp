// The word tests on verb forms and on the text a reading carries, on
// readings made by hand: moods, tenses, persons and numbers of given
// lexemes, the reading kinds they leave out, the first letter of the form,
// and internet addresses.

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/mots/FormesVerbalesEtTexte.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

// The members under test carry 185, 110 or 104 in their names, while the readings hold these
// values; the fixture's constructor pairs the two. Because 1850 is not 185, a member that compared
// a reading's lexeme with the bare number would fail its true cases.
constexpr int32_t k185 = 1850;
constexpr int32_t k110 = 1100;
constexpr int32_t k104 = 1040;

// A verb reading whose lexeme flag (Mot::LexieVerbeAMarque) the test gives.
class MotVerbeMarque : public MotMasques {
public:
    // Answers from the field at each call, so a test can flip the flag on a reading that is
    // already built and ask the same member again.
    bool EstVerbeLexieA() const override { return marque; }
    bool marque = false;
};

// Turns a row of plain values into a reading and checks one member on it. GoogleTest makes a new
// fixture object for each TEST_F, so no reading passes from one test to the next.
class MembresFormesVerbales : public LecturesEssai {
protected:
    // The fourth pair serves a single row, the singular noun of lexeme 9260 that must be refused.
    // The default lexeme of a row, 7, is none of the four values, so it stands for an ordinary
    // word.
    MembresFormesVerbales() : LecturesEssai({{185, k185}, {110, k110}, {104, k104}, {926, 9260}}) {}

    struct Cas {
        // A plain function pointer, so rows for different members can share one table.
        bool (*membre)(const Mot*);
        uint16_t categorie;
        uint16_t modes, temps, personnes, nombre;
        bool attendu;
        // From here on the fields have defaults and a row may stop early. Values are matched by
        // position: to give a kind, a row must first repeat the lexeme and the form, hence the
        // many 7, "mot" before a 5.
        int32_t lexie = 7;
        const char* forme = "mot";
        uint8_t sorte = 0;
        std::vector<TraitLexie> traits = {};
    };
    // Makes a new reading for each row, so nothing set for one case can leak into the next.
    MotMasques* Lu(const Cas& c)
    {
        MotMasques* m = Masques(c.categorie, c.traits, c.lexie, c.forme);
        m->modes = c.modes;
        m->temps = c.temps;
        m->personnes = c.personnes;
        m->nombre = c.nombre;
        // Set for every row, 0 included. The rows treat 1 to 4 as one range; 0 and 5 lie on either
        // side of it.
        m->MetsNiveau(c.sorte);
        return m;
    }
    // Each case on its reading, and every member false for no word.
    void Verifie(const std::vector<Cas>& cas)
    {
        for (const Cas& c : cas) {
            // The message names the failing row, as all rows share this one line. The kind is
            // widened to int because a uint8_t would be streamed as a character, and 5 would print
            // as a control code.
            EXPECT_EQ(c.membre(Lu(c)), c.attendu)
                << c.categorie << " " << c.forme << " lexeme " << c.lexie << " moods " << c.modes << " tense "
                << c.temps << " persons " << c.personnes << " number " << c.nombre << " kind " << int{c.sorte};
            // Repeated for each row, so every member named in a table is also tried on null
            // without a row of its own.
            EXPECT_FALSE(c.membre(nullptr));
        }
    }
};

TEST_F(MembresFormesVerbales, MoodsAndReadingKinds)
{
    // Moods are bit masks, and the rows tell two kinds of test apart. MotEstInfinitif accepts 17
    // (16 + 1), so one bit is enough; the present participle member accepts 32 but refuses 33 (32
    // + 1), so the mask must be exactly that mood.
    Verifie({
        {&EstVerbeAuxiliaireOuParticipe, 151, 1, 1, 4, 1, true},
        {&EstVerbeAuxiliaireOuParticipe, 205, 64, 0, 0, 1, true},
        {&EstVerbeAuxiliaireOuParticipe, 207, 0, 0, 0, 0, true},
        {&EstVerbeAuxiliaireOuParticipe, 45, 0, 0, 0, 1, false},
        // Has bit 16: a mood mask of 17 is an infinitive too.
        {&MotEstInfinitif, 151, 16, 0, 0, 0, true},
        {&MotEstInfinitif, 206, 17, 0, 0, 0, true},
        {&MotEstInfinitif, 151, 1, 1, 1, 1, false},
        {&MotEstInfinitif, 45, 16, 0, 0, 0, false},
        {&MotEstInfinitifHors1223_1224_1227, 151, 16, 0, 0, 0, true},
        {&MotEstInfinitifHors1223_1224_1227, 151, 16, 0, 0, 0, false, 7, "mot", 0, {T(1224)}},
        {&MotEstInfinitifDeSorte1a4, 151, 16, 0, 0, 0, true, 7, "mot", 3},
        {&MotEstInfinitifDeSorte1a4, 151, 16, 0, 0, 0, false, 7, "mot", 5},
        {&MotEstInfinitifDeSorte1a4, 151, 16, 0, 0, 0, false},
        {&MotEstImperatif, 151, 8, 1, 2, 1, true},
        {&MotEstImperatif, 151, 1, 1, 2, 1, false},
        {&MotEstParticipePresentSeulHorsSorte1a4, 151, 32, 0, 0, 0, true},
        {&MotEstParticipePresentSeulHorsSorte1a4, 151, 32, 0, 0, 0, false, 7, "mot", 2},
        {&MotEstParticipePresentSeulHorsSorte1a4, 151, 33, 0, 0, 0, false},
        {&MotNEstNiVerbeNiAuxiliaire, 45, 0, 0, 0, 1, true},
        {&MotNEstNiVerbeNiAuxiliaire, 206, 1, 1, 4, 1, false},
        {&MotNEstNiVerbeNiAuxiliaire, 151, 16, 0, 0, 0, false},
        // Category 206 with a reading kind of 5 is kept; 1 to 4 are not.
        {&MotEstAuxiliaire206HorsSorte1a4, 206, 1, 1, 4, 1, true, 7, "mot", 5},
        {&MotEstAuxiliaire206HorsSorte1a4, 206, 1, 1, 4, 1, false, 7, "mot", 1},
        {&MotEstAuxiliaire206HorsSorte1a4, 151, 1, 1, 4, 1, false},
        {&MotEstConjonction157Ou167, 157, 0, 0, 0, 0, true},
        {&MotEstConjonction157Ou167, 167, 0, 0, 0, 0, true},
        {&MotEstConjonction157Ou167, 164, 0, 0, 0, 0, false},
    });
}

TEST_F(MembresFormesVerbales, ConjugatedFormsByPersonNumberAndTense)
{
    // Combined masks matter here too. MotEstLexie185Infinitif refuses 17, unlike MotEstInfinitif,
    // and the first person member refuses persons 3 (1 + 2). MotFormeConjuguee2eSansPluriel
    // accepts number 3 (1 + 2) but not 2: only a purely plural form is refused.
    Verifie({
        {&MotFormeConjugueeSinonPluriel3HorsFutur, 151, 1, 1, 1, 1, true},
        {&MotFormeConjugueeSinonPluriel3HorsFutur, 151, 1, 1, 4, 2, true},
        // The third person plural of the future, another plural person, a
        // form that is not conjugated.
        {&MotFormeConjugueeSinonPluriel3HorsFutur, 151, 1, 4, 4, 2, false},
        {&MotFormeConjugueeSinonPluriel3HorsFutur, 151, 1, 1, 1, 2, false},
        {&MotFormeConjugueeSinonPluriel3HorsFutur, 151, 16, 0, 0, 0, false},
        {&MotFormeConjugueeMinuscule, 151, 1, 1, 4, 1, true, 7, "dort"},
        {&MotFormeConjugueeMinuscule, 151, 1, 1, 4, 1, false, 7, "Dort"},
        {&MotFormeConjuguee2eSansPluriel, 151, 1, 1, 2, 1, true},
        {&MotFormeConjuguee2eSansPluriel, 151, 1, 1, 2, 3, true},
        {&MotFormeConjuguee2eSansPluriel, 151, 1, 1, 2, 2, false},
        {&MotFormeConjuguee2eSansPluriel, 151, 1, 1, 4, 1, false},
        {&MotEstLexie185Infinitif, 151, 16, 0, 0, 0, true, k185},
        {&MotEstLexie185Infinitif, 151, 17, 0, 0, 0, false, k185},
        {&MotEstLexie185Infinitif, 151, 16, 0, 0, 0, false, k110},
        {&MotEstLexie185Present1reSingulier, 151, 1, 1, 1, 1, true, k185, "suis"},
        {&MotEstLexie185Present1reSingulier, 151, 1, 2, 1, 1, false, k185, "\x8Etais"},
        {&MotEstLexie185Present1reSingulier, 151, 1, 1, 3, 1, false, k185, "suis"},
        {&MotEstLexie110PasseSimple3Singulier, 206, 1, 8, 4, 1, true, k110, "eut"},
        {&MotEstLexie110PasseSimple3Singulier, 206, 1, 1, 4, 1, false, k110, "a"},
        {&MotEstLexie110Auxiliaire, 206, 1, 1, 4, 1, true, k110},
        {&MotEstLexie110Auxiliaire, 151, 1, 1, 4, 1, false, k110},
        {&MotEstLexie110AuxiliaireHorsSorte1a4, 206, 1, 1, 4, 1, true, k110},
        {&MotEstLexie110AuxiliaireHorsSorte1a4, 206, 1, 1, 4, 1, false, k110, "mot", 4},
    });
}

// The first letter of the form the reading holds: e, é, è, ê, ë, resp. a and
// its accented forms (Mac Roman).
TEST_F(MembresFormesVerbales, FormsBeginningWithEOrA)
{
    // Several false rows begin with the right letter, so that something else must refuse them:
    // "\x90tes" its second person plural, "avez" its number, "avoir" its mood, "est" with lexeme 7
    // its lexeme. The pronoun "je" passes without any e at its head. A hex escape takes every hex
    // digit that follows, so a form whose next letter is a to f would need its literal split after
    // the escape.
    Verifie({
        {&MotEstPronom146OuLexie185_110EnE, 146, 0, 0, 1, 1, true, 7, "je"},
        {&MotEstPronom146OuLexie185_110EnE, 151, 1, 1, 4, 1, true, k185, "est"},
        {&MotEstPronom146OuLexie185_110EnE, 151, 1, 2, 4, 1, true, k185, "\x8Etait"},
        {&MotEstPronom146OuLexie185_110EnE, 151, 1, 1, 2, 1, true, k185, "es"},
        {&MotEstPronom146OuLexie185_110EnE, 206, 1, 8, 4, 1, true, k110, "eut"},
        {&MotEstPronom146OuLexie185_110EnE, 151, 1, 1, 2, 2, false, k185, "\x90tes"},
        {&MotEstPronom146OuLexie185_110EnE, 151, 1, 1, 4, 2, true, k185, "est"},
        {&MotEstPronom146OuLexie185_110EnE, 151, 1, 1, 1, 1, false, k185, "suis"},
        {&MotEstPronom146OuLexie185_110EnE, 151, 16, 0, 0, 0, false, k185, "\x90tre"},
        {&MotEstPronom146OuLexie185_110EnE, 151, 1, 1, 4, 1, false, 7, "est"},
        {&MotEstLexie110_104EnASingulier, 206, 1, 1, 4, 1, true, k110, "a"},
        {&MotEstLexie110_104EnASingulier, 151, 1, 2, 1, 1, true, k104, "allais"},
        {&MotEstLexie110_104EnASingulier, 151, 1, 2, 1, 1, true, k104, "\x88llais"},
        {&MotEstLexie110_104EnASingulier, 206, 1, 1, 4, 2, false, k110, "ont"},
        {&MotEstLexie110_104EnASingulier, 206, 1, 1, 1, 1, true, k110, "ai"},
        {&MotEstLexie110_104EnASingulier, 206, 1, 1, 2, 2, false, k110, "avez"},
        {&MotEstLexie110_104EnASingulier, 206, 16, 0, 0, 0, false, k110, "avoir"},
        {&MotEstLexie110Pluriel3HorsE, 206, 1, 1, 4, 2, true, k110, "ont"},
        {&MotEstLexie110Pluriel3HorsE, 206, 1, 8, 4, 2, false, k110, "eurent"},
        {&MotEstLexie110Pluriel3HorsE, 206, 1, 1, 4, 1, false, k110, "a"},
        {&MotEstLexie110Pluriel3HorsE, 206, 1, 1, 4, 2, false, k185, "sont"},
    });
}

TEST_F(MembresFormesVerbales, InfinitiveOfAMarkedVerbLexeme)
{
    // Built by hand because Masques returns a MotMasques, which lacks the settable flag. The steps
    // below build on one another: the flag stays set when the kind changes.
    auto* m = new (&tas) MotVerbeMarque();
    m->Initialise(0, 1, "mot", "mot", 3, 0, &Lexie(151));
    m->modes = 16;
    EXPECT_FALSE(MotEstInfinitifDeVerbeMarque(m));
    m->marque = true;
    EXPECT_TRUE(MotEstInfinitifDeVerbeMarque(m));
    EXPECT_TRUE(MotEstInfinitifDeVerbeMarqueHorsSorte1a4(m));
    // 4 is the top of the excluded range. Only the HorsSorte1a4 member changes its answer; the
    // other ignores the kind.
    m->MetsNiveau(4);
    EXPECT_TRUE(MotEstInfinitifDeVerbeMarque(m));
    EXPECT_FALSE(MotEstInfinitifDeVerbeMarqueHorsSorte1a4(m));
    // An auxiliary is no verb (Mot::EstVerbe), whatever its flag.
    auto* auxiliaire = new (&tas) MotVerbeMarque();
    auxiliaire->Initialise(0, 1, "mot", "mot", 3, 0, &Lexie(206));
    auxiliaire->modes = 16;
    auxiliaire->marque = true;
    // Shows that the reading does count as an infinitive, so the refusal that follows comes from
    // its category and not from its mood.
    EXPECT_TRUE(MotEstInfinitif(auxiliaire));
    EXPECT_FALSE(MotEstInfinitifDeVerbeMarque(auxiliaire));
}

TEST_F(MembresFormesVerbales, InternetAddressesInTheReadingsText)
{
    const std::pair<const char*, bool> cas[] = {
        {"https://www.debian.org/doc", true},
        // An address part holds no '@'.
        {"mailto:courriel@exemple.fr", false},
        {"www.debian.org", false},
        {"courriel@exemple.fr", false},
        {"https://", false},
        {"", false},
    };
    // Category and lexeme stay the same throughout, so the text alone decides the answer.
    for (const auto& [forme, attendu] : cas)
        EXPECT_EQ(MotTexteEstAdresseInternet(Lecture(45, {}, {}, 7, forme)), attendu) << forme;
    EXPECT_FALSE(MotTexteEstAdresseInternet(nullptr));
    // Never initialised, so it was given no form; the member must answer false for it as it does
    // for null.
    Mot* sansForme = new (&tas) Mot();
    EXPECT_FALSE(MotTexteEstAdresseInternet(sansForme));
}

// Without a sentence, a reading's text is compared with its own form: the
// same-text members then ask the rest of their tests.
TEST_F(MembresFormesVerbales, SameTextMembersWithoutASentence)
{
    // Null counts as not different. A same-text member that merely negated this answer would
    // therefore accept null, which Verifie forbids.
    EXPECT_FALSE(MotTexteDiffereDeLaPhrase(nullptr));
    EXPECT_FALSE(MotTexteDiffereDeLaPhrase(Lecture(45, {}, {}, 7, "chat")));
    // Number 3 (1 + 2) passes as singular and 2 does not. The rows with kind 5 or 3 show that
    // these members refuse kinds on both sides of the limit of 4, unlike the HorsSorte1a4 members.
    Verifie({
        {&MotNomSingulierTexteIdentique, 45, 0, 0, 0, 3, true},
        {&MotNomSingulierTexteIdentique, 45, 0, 0, 0, 2, false},
        {&MotNomSingulierTexteIdentique, 45, 0, 0, 0, 1, false, 7, "mot", 5},
        {&MotNomSingulierTexteIdentique, 45, 0, 0, 0, 1, false, 9260},
        {&MotNomPlurielTexteIdentique, 45, 0, 0, 0, 2, true},
        {&MotNomPlurielTexteIdentique, 45, 0, 0, 0, 1, false},
        {&MotNomPlurielTexteIdentique, 45, 0, 0, 0, 2, false, 7, "mot", 3},
        {&MotNomTexteIdentique, 45, 0, 0, 0, 0, true},
        {&MotNomTexteIdentique, 45, 0, 0, 0, 0, false, 7, "mot", 0, {T(1223)}},
        {&MotNomTexteIdentique, 51, 0, 0, 0, 0, false},
        {&MotAdjectifTexteIdentique, 51, 0, 0, 0, 0, true},
        {&MotAdjectifTexteIdentique, 51, 0, 0, 0, 0, false, 7, "mot", 5},
        {&MotAdjectifTexteIdentique, 45, 0, 0, 0, 0, false},
    });
    // The gender members: has bit 1, so 3 passes.
    for (uint16_t genre : {1, 3, 2}) {
        // Cas has no gender field, so these readings are made here instead of going through
        // Verifie.
        MotMasques* nom = Masques(45);
        nom->genre = genre;
        MotMasques* adjectif = Masques(51);
        adjectif->genre = genre;
        // Expected true for 1 and 3, false for 2. A member that tested for equality with 1 would
        // fail on 3.
        EXPECT_EQ(MotNomMasculinTexteIdentique(nom), genre != 2) << genre;
        EXPECT_EQ(MotAdjectifMasculinTexteIdentique(adjectif), genre != 2) << genre;
    }
}

}  // namespace
