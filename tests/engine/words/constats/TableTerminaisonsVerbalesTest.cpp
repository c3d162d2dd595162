// Verb-ending confusions: the rows, their tests on the token, their filters
// and the detections of their signals; the weight of a corrected reading,
// the apostrophe detections, the spelling detection and the readings of a
// category at a token.
#include "engine/words/TableTerminaisonsVerbales.h"

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/words/constats/AnalexConstats.h"

using constats::AnalexConstats;

namespace {

// A null detection and a detection without text both give the empty string, so a missing message
// shows up as a failed comparison and not as a crash.
std::string Message(const typDetection* d)
{
    return d != nullptr && d->monMessage != nullptr ? std::string(d->monMessage) : std::string();
}

}  // namespace

// Rows are reached by position, so a row inserted or moved shifts the indexes checked here. The
// comments count rows from 1 and the code from 0: row 5 is index 4, row 11 is index 10, and the
// last row is index 21.
TEST(TableTerminaisonsVerbales, TwentyTwoRowsThenTheEndRow)
{
    // The end row is known by an ending whose first byte is 0. The walk stops there, so n counts
    // the rows in front of it.
    int n = 0;
    while (TableTerminaisonsVerbales[n].terminaison[0] != 0) ++n;
    EXPECT_EQ(n, kNbTerminaisonsVerbales);
    const LigneTerminaisonVerbale& nous = TableTerminaisonsVerbales[0];
    EXPECT_STREQ(nous.terminaison, "ont");
    EXPECT_STREQ(nous.remplacement, "ons");
    EXPECT_EQ(nous.filtre, &FiltrePremierePluriel);
    EXPECT_EQ(nous.signal, &SignaleTerminaisonNous);
    // Row 5 (é -> er) is the only one asking for a determiner before.
    EXPECT_STREQ(TableTerminaisonsVerbales[4].terminaison, "\x8E");
    EXPECT_STREQ(TableTerminaisonsVerbales[4].remplacement, "er");
    EXPECT_EQ(TableTerminaisonsVerbales[4].test, &TesteApresDeterminant);
    // Row 11 (er -> é) only for a token without any reading.
    EXPECT_STREQ(TableTerminaisonsVerbales[10].terminaison, "er");
    EXPECT_EQ(TableTerminaisonsVerbales[10].test, &TesteSansLecture);
    EXPECT_STREQ(TableTerminaisonsVerbales[21].terminaison, "trent");
    EXPECT_EQ(TableTerminaisonsVerbales[21].filtre, &FiltreInfinitif);
}

// After the analyser come the token, its length, the length of its stem and whether it is
// capitalised. For the ending "er" on a token of 6 bytes the stem is 6 - 2 = 4.
TEST_F(AnalexConstats, TokenWithoutReadingOnlyForRowEleven)
{
    EXPECT_TRUE(TesteSansLecture(analex, 1, 6, 4, false));
    EXPECT_FALSE(TesteSansLecture(analex, 1, 4, 2, false));  // stem too short
    // A reading runs from its first token to the one after its last, so 1, 2 covers token 1 alone.
    // One retained reading is enough to refuse the row.
    Mot* m = Lecture(45, 1, 2);
    EXPECT_FALSE(TesteSansLecture(analex, 1, 6, 4, false));
    // An eliminated reading does not count.
    m->MetsEtatElimination(1);
    EXPECT_TRUE(TesteSansLecture(analex, 1, 6, 4, false));
}

TEST_F(AnalexConstats, RowFiveAfterADeterminerButNeverOnACapitalisedToken)
{
    // Nothing is read at token 1 yet, so there is no determiner in front of token 2 and the row is
    // refused.
    EXPECT_FALSE(TesteApresDeterminant(analex, 2, 6, 5, false));
    Lecture(53, 1, 2, "le");
    EXPECT_TRUE(TesteApresDeterminant(analex, 2, 6, 5, false));
    // Only the last argument changes from the call above: the determiner is still there, and the
    // capital by itself refuses the row.
    EXPECT_FALSE(TesteApresDeterminant(analex, 2, 6, 5, true));
    EXPECT_FALSE(TesteApresDeterminant(analex, 2, 3, 2, false));  // shorter than 4
    // A noun reading of the token itself refuses the row.
    Lecture(45, 2, 3);
    EXPECT_FALSE(TesteApresDeterminant(analex, 2, 6, 5, false));
}

TEST_F(AnalexConstats, TestsByTheReadingsOfTheToken)
{
    // A token without any reading passes both tests, because each of them looks for a reading that
    // would refuse the row.
    EXPECT_TRUE(TesteSansParticipe(analex, 0, 6, 3, false));
    EXPECT_TRUE(TesteSansVerbeNiNom(analex, 0, 6, 3, false));
    Lecture(205, 0, 1);
    Lecture(45, 0, 1);
    EXPECT_FALSE(TesteSansParticipe(analex, 0, 6, 3, false));
    EXPECT_FALSE(TesteSansVerbeNiNom(analex, 0, 6, 3, false));
    // Token 3 has no reading, so the stem alone decides: with the same token length of 6, a stem
    // of 2 is refused and a stem of 3 accepted.
    EXPECT_FALSE(TesteSansVerbeNiNom(analex, 3, 6, 2, false));  // stem too short
    EXPECT_TRUE(TesteSansVerbeNiNom(analex, 3, 6, 3, false));
    // The author's skill: 0 lets the rows "selon auteur" run, 2 stops the
    // adjective row.
    reglages.auteur.habilete = 0;
    // The setting is read at each call: the same token with the same lengths passes at skill 0 and
    // is refused at skill 1.
    EXPECT_TRUE(TesteSansVerbeSelonAuteur(analex, 3, 8, 5, false));
    reglages.auteur.habilete = 1;
    EXPECT_FALSE(TesteSansVerbeSelonAuteur(analex, 3, 8, 5, false));
    // This reading of category 51 stays in place for both calls below, so the refusal at skill 2
    // comes from the setting and not from the readings.
    Lecture(51, 4, 5);
    EXPECT_TRUE(TesteAdjectifSelonAuteur(analex, 4, 8, 5, false));
    reglages.auteur.habilete = 2;
    EXPECT_FALSE(TesteAdjectifSelonAuteur(analex, 4, 8, 5, false));
}

TEST_F(AnalexConstats, FiltersOnMoodTensePersonAndNumber)
{
    struct Cas {
        FiltreTerminaison filtre;
        uint16_t modes, temps, personnes, nombre, categorie;
        bool attendu;
    };
    // Neighbouring rows differ by one field to show what a filter depends on: the first passes,
    // the second changes only the tense, the third only the person. Moods, tenses and persons are
    // bit values, and a mood may combine several: 48 is 16 + 32. The present participle filter
    // takes 32 but refuses 48, so having the bit is not enough.
    const Cas cas[] = {
        {FiltrePremierePluriel, 1, 1, 1, 2, 151, true},
        {FiltrePremierePluriel, 1, 4, 1, 2, 151, false},
        {FiltrePremierePluriel, 1, 1, 4, 2, 151, false},
        {FiltreFuturPremiereSingulier, 1, 4, 1, 1, 151, true},
        {FiltreFuturPremiereSingulier, 1, 4, 1, 2, 151, false},
        {FiltreDeuxiemePluriel, 1, 1, 2, 2, 151, true},
        {FiltreDeuxiemePlurielNonFutur, 1, 4, 2, 2, 151, false},
        {FiltreImparfait, 1, 2, 4, 2, 151, true},
        {FiltreImparfait, 1, 2, 1, 1, 151, true},
        {FiltreImparfait, 1, 2, 2, 1, 151, false},
        {FiltreImparfait, 4, 1, 4, 2, 151, true},
        {FiltreParticipePresent, 32, 1, 0, 0, 151, true},
        {FiltreParticipePresent, 48, 1, 0, 0, 151, false},
        {FiltreSingulier, 1, 1, 4, 1, 151, true},
        {FiltreSingulier, 1, 2, 4, 1, 151, false},
        {FiltreTroisiemePluriel, 1, 1, 4, 2, 151, true},
        {FiltrePremiereOuTroisiemeSingulier, 1, 1, 1, 1, 151, true},
        {FiltrePremiereOuTroisiemeSingulier, 1, 1, 2, 1, 151, false},
        {FiltreDeuxiemeSingulier, 1, 1, 2, 1, 151, true},
        {FiltreInfinitif, 16, 1, 0, 0, 151, true},
        {FiltreInfinitif, 16, 2, 0, 0, 151, false},
        {FiltreParticipe208, 1, 1, 0, 0, 208, true},
        {FiltreNonParticipe, 1, 1, 0, 0, 208, false},
        {FiltreNonParticipe, 1, 1, 0, 0, 151, true},
    };
    // A function pointer would not print as a filter's name, so a failure gives the position of
    // its row in the table, counted from 0.
    int i = 0;
    for (const Cas& c : cas) {
        Mot* m = Verbe(c.modes, c.temps, c.personnes, c.nombre, c.categorie);
        EXPECT_EQ(c.filtre(m), c.attendu) << "case " << i;
        ++i;
    }
    // The plural comes from Verbe and the feminine from the setter; the filter wants both on a
    // participle of category 205. The signals tested below leave analysis flag 1 on the reading
    // they report, so a reading that already carries it is turned down.
    Mot* pp = Verbe(1, 1, 0, 2, 205);
    pp->MetsGenreCourant(2);
    EXPECT_TRUE(FiltreParticipeFemininPluriel(pp));
    pp->MetsDrapeauAnalyse1(true);
    EXPECT_FALSE(FiltreParticipeFemininPluriel(pp));
    Mot* nom = Lecture(45, 0, 1);
    EXPECT_TRUE(FiltreNom(nom));
    EXPECT_FALSE(FiltreNom(Lecture(51, 0, 1)));
}

// The signal receives the corrected reading, "chantons", and the text as typed, "chantont". It
// files a detection on the reading and also flags the reading itself, so both are checked.
TEST_F(AnalexConstats, FirstPluralSignalNamesTheVerbAndTheReading)
{
    Mot* m = Lecture(151, 0, 1, "chantons");
    SignaleTerminaisonNous(analex, m, "chantont");
    const typDetection* d = Detection(m);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 22);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->monNoDetection, 48);
    EXPECT_EQ(d->maCategorie, 135);
    EXPECT_EQ(d->mesIndicateurs, 1);
    const std::string message = Message(d);
    // A backward search from position 0 can only match at the start, so this is a prefix test. The
    // expected text goes through the same Mac Roman conversion as the message, because the
    // comparison is made byte by byte.
    EXPECT_EQ(message.rfind("À la première personne du pluriel («nous»), le verbe \vG"_mr, 0), 0u) << message;
    // Byte 7 and the form code after it stand for a reference to a word: the message holds a mark
    // here, not the spelled-out form.
    EXPECT_NE(message.find(std::string(" s’écrit "_mr) + "\x07\x83"), std::string::npos);
    EXPECT_NE(message.find(" (avec un «s» final)."_mr), std::string::npos);
    EXPECT_TRUE(m->ADrapeauAnalyse1());
}

TEST_F(AnalexConstats, PresentParticipleSignalHasNoFinalStop)
{
    Mot* m = Lecture(151, 0, 1, "croyant");
    SignaleParticipePresentAnt(analex, m, "croyent");
    const typDetection* d = Detection(m);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 21);
    EXPECT_EQ(d->monNoDetection, 49);
    // The whole text is compared, not its start, so a full stop added at the end would fail here.
    EXPECT_EQ(Message(d), std::string("Un verbe au participe présent se termine toujours en -ant"_mr));
    EXPECT_EQ(m->DonneNiveau(), 1);
    EXPECT_EQ(m->DonneRang(), 2);
}

// The signals share one signature and differ in the detection they file and the rank they give. A
// new row of the table that brings its own signal can be covered by one more case.
TEST_F(AnalexConstats, SignalsOfTheOtherRows)
{
    struct Cas {
        SignalTerminaison signal;
        uint16_t type, numero;
        int32_t categorie;
        const char* debut;
        uint8_t rang;
    };
    // Some literals are cut in two after an escape because a hexadecimal escape takes in each
    // hexadecimal digit that follows: without the cut, the "c" of "crit" would become part of the
    // code.
    const Cas cas[] = {
        {SignaleFuturAi, 26, 48, 135, "Un verbe au futur", 19},
        {SignaleConfusionNom, 21, 104, 200, "Ne pas confondre \vGchant\x8E\vg et le nom \x07\x81.", 1},
        {SignaleTerminaisonEz, 22, 48, 135, "Un verbe \x88 la deuxi\x8Fme personne du pluriel doit se terminer en -ez.",
         6},
        {SignaleImparfait, 21, 48, 136, "À l’indicatif imparfait"_mr, 16},
        {SignaleConfusionParticipePresent, 21, 104, 121, "Ne pas confondre \vGchant\x8E\vg et le participe", 2},
        {SignaleMotMalEcrit, 21, 104, 136,
         "Ce mot semble mal \x8E"
         "crit.",
         0},
        {SignaleDeuxAccents, 21, 147, 135, "Le participe pass\x8E de ce verbe", 0},
        {SignaleParticipe, 22, 48, 135, "Le participe pass\x8E du verbe", 3},
        {SignaleParticipeOuConjugue, 22, 147, 135, "Ne pas confondre le participe pass\x8E du verbe", 7},
        {SignaleFormeFautiveY, 21, 48, 135, "\vGchant\x8E\vg est une forme fautive du verbe", 18},
        {SignaleTerminaisonFautive, 21, 48, 135, "\vGchant\x8E\vg est une forme fautive du verbe", 0},
    };
    int i = 0;
    for (const Cas& c : cas) {
        // The reading says "chante" and the typed text ends in byte 0x8E. The messages that quote
        // the word between the two emphasis marks show the typed text, so a signal quoting the
        // form of the reading would fail.
        Mot* m = Lecture(151, 5, 6, "chante");
        c.signal(analex, m, "chant\x8E");
        const typDetection* d = Detection(m);
        ASSERT_NE(d, nullptr) << i;
        EXPECT_EQ(d->monType, c.type) << i;
        EXPECT_EQ(d->monNoDetection, c.numero) << i;
        EXPECT_EQ(d->maCategorie, c.categorie) << i;
        // Only the start is compared, since the end of several messages depends on the verb; a
        // mismatch prints the full message.
        EXPECT_EQ(Message(d).rfind(c.debut, 0), 0u) << i << ": " << Message(d);
        EXPECT_EQ(m->DonneRang(), c.rang) << i;
        EXPECT_TRUE(m->ADrapeauAnalyse1()) << i;
        ++i;
    }
}

TEST_F(AnalexConstats, CorrectedReadingWeighsLessAgainstAnotherWord)
{
    // A reading with no rival at its token keeps its full weight of 128.
    Mot* seule = Lecture(151, 0, 1, "a", 40);
    seule->MetsPoids(128);
    AjustePoidsCorrection(analex, seule);
    EXPECT_EQ(seule->DonnePoids(), 128);

    Mot* r = Lecture(151, 1, 2, "a", 40);
    r->MetsPoids(128);
    Lecture(151, 1, 2, "a", 40);  // same lexeme
    // The rival is a reading of the same lexeme, 40, and the weight still drops, from 128 to 96.
    AjustePoidsCorrection(analex, r);
    EXPECT_EQ(r->DonnePoids(), 96);
    Lecture(45, 1, 2, "a", 41);  // another lexeme
    // The second call starts from the 96 left by the first, not from 128, and with lexeme 41 now
    // present it ends at 64. Calling the function twice on one reading therefore matters.
    AjustePoidsCorrection(analex, r);
    EXPECT_EQ(r->DonnePoids(), 64);
}

// The five signals file the same type, number, category and indicator, so the message is the only
// checked value that tells them apart.
TEST_F(AnalexConstats, ApostropheDetections)
{
    struct Cas {
        void (*signal)(Mot*);
        const char* message;
    };
    const Cas cas[] = {
        {SignaleApostropheDouble, "L’apostrophe simple est requise au lieu de l’apostrophe double."_mr},
        {SignaleApostropheVirgule, "L’apostrophe est requise au lieu de la virgule."_mr},
        {SignaleApostropheRequise, "L’apostrophe est requise."_mr},
        {SignaleSeparationInutile, "La séparation n’est pas requise."_mr},
        {SignaleApostropheInutile, "L’apostrophe n’est pas requise."_mr},
    };
    for (const Cas& c : cas) {
        // Each case gets its own reading, so a detection or a flag left by the previous signal
        // cannot make the next one pass.
        Mot* m = Lecture(45, 0, 1, "l");
        c.signal(m);
        const typDetection* d = Detection(m);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monType, 24);
        EXPECT_EQ(d->monNoDetection, 324);
        EXPECT_EQ(d->maCategorie, 558);
        EXPECT_EQ(d->mesIndicateurs, 1);
        EXPECT_EQ(Message(d), std::string(c.message));
        EXPECT_TRUE(m->ADrapeauAnalyse1());
    }
}

// The last two arguments of the reading are its lexeme, 7, and its distance from the typed text,
// 1. The same fault is passed under both values of the setting, on two separate readings.
TEST_F(AnalexConstats, CapitalLackingItsAccentOnlyWhenTheSettingsAsk)
{
    // "École" written "Ecole".
    Mot* m = Lecture(45, 0, 1,
                     "\x83"
                     "cole",
                     7, 1);
    reglages.majuscules.tolererMajusculesNonAccentuees = 1;
    // When unaccented capitals are tolerated the difference is forgiven: no detection is filed,
    // the distance goes from 1 back to 0, and reading flag 0 is set in place of analysis flag 1.
    analex.SignaleFauteOrthographe(m, "Ecole", 5);
    EXPECT_EQ(NombreDetections(m), 0);
    EXPECT_EQ(m->DonneEcart(), 0);
    EXPECT_FALSE(m->ADrapeauAnalyse1());
    EXPECT_TRUE(m->ADrapeauLecture0());

    Mot* n = Lecture(45, 0, 1,
                     "\x83"
                     "cole",
                     7, 1);
    reglages.majuscules.tolererMajusculesNonAccentuees = 0;
    analex.SignaleFauteOrthographe(n, "Ecole", 5);
    const typDetection* d = Detection(n);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 24);
    EXPECT_EQ(d->monNoDetection, 322);
    EXPECT_EQ(d->maCategorie, 160);
    EXPECT_EQ(Message(d), std::string("Selon vos réglages, les majuscules devraient être accentuées."_mr));
    EXPECT_TRUE(n->ADrapeauAnalyse1());
}

// The detection is chosen by comparing the expected form with the typed text: a lost accent,
// hyphen, diaeresis or cedilla and a surplus hyphen each have their own message. When none of
// these explains the difference, the general message is used.
TEST_F(AnalexConstats, SpellingDetectionByKindOfDifference)
{
    struct Cas {
        const char* forme;
        const char* texte;
        uint16_t categorie;
        uint8_t ecart;
        uint16_t numero;
        int32_t categorieDetection;
        const char* message;
    };
    // The number of hyphens in the form picks the wording: one in "porte-monnaie" gives the
    // singular, two in "va-et-vient" the plural. The last three rows share a message but not a
    // number: for the noun, distance 1 gives 319 and distance 3 gives 320, while the verb keeps
    // 319 even at distance 4.
    const Cas cas[] = {
        {"\x8E"
         "cole",
         "ecole", 45, 1, 323, 226, "Ce mot semble mal accentué."_mr},
        {"porte-monnaie", "porte monnaie", 45, 1, 306, 258, "Ce mot s’écrit avec un trait d’union."_mr},
        {"va-et-vient", "va et vient", 45, 1, 306, 258, "Ce mot s’écrit avec des traits d’union."_mr},
        {"portemonnaie", "porte-monnaie", 45, 1, 308, 258, "Ce mot s’écrit sans trait d’union."_mr},
        {"na\x95"
         "f",
         "naif", 51, 1, 325, 226, "Ce mot s’écrit avec un tréma."_mr},
        {"gar\x8D"
         "on",
         "garcon", 45, 1, 305, 226, "Ce mot s’écrit avec une cédille."_mr},
        {"maison", "maizon", 45, 1, 319, 133, "Ce mot semble mal écrit."_mr},
        {"maison", "maizon", 45, 3, 320, 133, "Ce mot semble mal écrit."_mr},
        {"chanter", "chentar", 151, 4, 319, 133, "Ce mot semble mal écrit."_mr},
    };
    int i = 0;
    for (const Cas& c : cas) {
        Mot* m = Lecture(c.categorie, 0, 1, c.forme, 7, c.ecart);
        analex.SignaleFauteOrthographe(m, c.texte, static_cast<int32_t>(std::strlen(c.texte)));
        const typDetection* d = Detection(m);
        ASSERT_NE(d, nullptr) << i;
        EXPECT_EQ(d->monNoDetection, c.numero) << i;
        EXPECT_EQ(d->maCategorie, c.categorieDetection) << i;
        EXPECT_EQ(Message(d), std::string(c.message)) << i;
        // Exactly one detection is expected, so a specific kind must not be followed by the
        // general one.
        EXPECT_EQ(NombreDetections(m), 1) << i;
        ++i;
    }
}

// The arguments after the category are the first token, the end token with 0 for any end, a switch
// that makes the level count, and the reading after which to resume.
TEST_F(AnalexConstats, ReadingsOfACategoryAtAToken)
{
    Mot* a = Lecture(68, 2, 3);
    Mot* b = Lecture(68, 2, 4);
    Mot* c = Lecture(45, 2, 3);
    EXPECT_EQ(analex.DonneLectureDeCategorie(68, 2, 0, false, nullptr), a);
    EXPECT_EQ(analex.DonneLectureDeCategorie(68, 2, 4, false, nullptr), b);
    // Passing the reading found last continues the search after it, which is how a caller steps
    // through the readings one by one.
    EXPECT_EQ(analex.DonneLectureDeCategorie(68, 2, 0, false, a), b);
    EXPECT_EQ(analex.DonneLectureDeCategorie(45, 2, 0, false, nullptr), c);
    EXPECT_EQ(analex.DonneLectureDeCategorie(45, 3, 0, false, nullptr), nullptr);
    // With the switch on, the reading raised to level 2 is passed over and b is found instead. The
    // list below, with the switch off, still counts both.
    a->MetsNiveau(2);
    EXPECT_EQ(analex.DonneLectureDeCategorie(68, 2, 0, true, nullptr), b);
    EXPECT_EQ(analex.ListeLecturesDeCategorie(68, 2, 0, false, nullptr).size(), 2u);
    // An eliminated reading is left out even with the switch off, so the list shrinks from two to
    // one.
    b->MetsEtatElimination(1);
    EXPECT_EQ(analex.ListeLecturesDeCategorie(68, 2, 0, false, nullptr).size(), 1u);
}
