// Readings of words missing from the lexicon and proper nouns joined from
// runs of words.
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/words/constats/AnalexConstats.h"

using constats::AnalexConstats;

namespace {

class MotInconnu : public AnalexConstats {
protected:
    // Builds a one-token reading at the given start, passing the same string for both forms and a
    // weight of 102. The length is a count of bytes, and the result can be null, so a test that
    // needs the reading checks it first.
    Mot* Inconnu(const char* forme, int32_t debut, uint16_t categorie, bool signale = true)
    {
        const auto n = static_cast<int32_t>(std::strlen(forme));
        return analex.CreeMotInconnu(forme, forme, n, debut, debut + 1, categorie, 102, false, nullptr, signale);
    }
};

// A missing detection or a null text gives an empty string, because building a std::string from a
// null pointer is undefined; the comparison then fails instead of crashing.
std::string Message(const typDetection* d)
{
    return d != nullptr && d->monMessage != nullptr ? std::string(d->monMessage) : std::string();
}

}  // namespace

TEST_F(MotInconnu, CapitalisedWordInsideTheSentenceSignalledOnlyWithTheSetting)
{
    Phrase("Nous voyons Zorglub ici.");
    // The setting is read while the reading is made, so it has to be set before each call. Here it
    // silences the detection even though the signal flag is on.
    reglages.majuscules.alerterMotsInconnus = 0;
    Mot* sans = Inconnu("Zorglub", 2, 68);
    ASSERT_NE(sans, nullptr);
    EXPECT_EQ(sans->DonneCategorie(), 68);
    EXPECT_EQ(sans->DonneDebut(), 2);
    // Tokens count from 0 and the end is exclusive: Nous 0, voyons 1, Zorglub 2, so the word spans
    // 2 to 3.
    EXPECT_EQ(sans->DonneFin(), 3);
    EXPECT_EQ(sans->DonnePoids(), 102);
    EXPECT_EQ(sans->DonneEcart(), 1);
    EXPECT_TRUE(sans->AMajusculeInitiale());
    EXPECT_EQ(NombreDetections(sans), 0);

    reglages.majuscules.alerterMotsInconnus = 1;
    Mot* avec = Inconnu("Zorglub", 2, 68);
    const typDetection* d = Detection(avec);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 52);
    EXPECT_EQ(d->maGravite, 1);
    EXPECT_EQ(d->monNoDetection, 317);
    EXPECT_EQ(d->maCategorie, 123);
    EXPECT_EQ(d->mesIndicateurs, 1);
    // The two leading bytes are joined on as a plain string, outside the _mr literal, so that they
    // are compared exactly as written.
    EXPECT_EQ(Message(d),
              std::string("\x07\x83") + " semble ici être un nom propre, mais il ne figure pas au dictionnaire."_mr);

    reglages.majuscules.proposerDicoPerso = 1;
    // The unknown-word alert is still on from the previous step. Offering the personal dictionary
    // moves the category from 123 to 316 and adds a closing sentence to the message.
    d = Detection(Inconnu("Zorglub", 2, 68));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->maCategorie, 316);
    const std::string fin = " Si c’est bien le mot voulu, ajoutez-le à votre dictionnaire personnel."_mr;
    // The size is checked first because the subtraction below is unsigned: a shorter message would
    // wrap to a huge offset and substr would throw.
    ASSERT_GT(Message(d).size(), fin.size());
    EXPECT_EQ(Message(d).substr(Message(d).size() - fin.size()), fin);
}

TEST_F(MotInconnu, UnknownAdjectiveMessageAndClassesByCategory)
{
    Phrase("un chat bleuissant court");
    Mot* adjectif = Inconnu("bleuissant", 2, 51);
    const typDetection* d = Detection(adjectif);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 52);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->monNoDetection, 314);
    EXPECT_EQ(Message(d), std::string("\x07\x83") + " semble ici être un "_mr + "adjectif" +
                              ", mais il ne figure pas au dictionnaire.");
    EXPECT_EQ(adjectif->DonneGenreCourant(), 3);
    EXPECT_EQ(adjectif->DonneNombreCourant(), 3);
    // The detection number follows the category: 51 gave 314 above, 35 gives 315 and 45 gives 316.
    // The form comes from the arguments, so it need not match the sentence's token 2.
    EXPECT_EQ(Detection(Inconnu("vitement", 2, 35))->monNoDetection, 315);
    EXPECT_EQ(Detection(Inconnu("chatounet", 2, 45))->monNoDetection, 316);
    // Without the signal flag, no detection.
    EXPECT_EQ(NombreDetections(Inconnu("chatounet", 2, 45, false)), 0);
}

TEST_F(MotInconnu, FormsOf200BytesAndMoreGetNoReading)
{
    Phrase("un mot long");
    const std::string f199(199, 'x');
    const std::string f200(200, 'x');
    // The two calls differ by one byte, which pins the limit: 199 is the longest form accepted,
    // and 200 returns null rather than a shortened form.
    EXPECT_NE(analex.CreeMotInconnu(f199.c_str(), f199.c_str(), 199, 1, 2, 45, 102, false, nullptr, false), nullptr);
    EXPECT_EQ(analex.CreeMotInconnu(f200.c_str(), f200.c_str(), 200, 1, 2, 45, 102, false, nullptr, false), nullptr);
}

TEST_F(MotInconnu, TwoCapitalisedWordsJoinedAsOneProperNoun)
{
    Phrase("Nous voyons Zorglub Ratatouf ici.");
    Mot* a = Inconnu("Zorglub", 2, 68, false);
    Mot* b = Inconnu("Ratatouf", 3, 68, false);
    Mot* joint = analex.JoinsNomPropre({a, b}, 100, false);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->DonneCategorie(), 68);
    EXPECT_EQ(joint->DonneDebut(), 2);
    EXPECT_EQ(joint->DonneFin(), 4);
    // The parts were made with weight 102, so 128 is not taken from them; it comes from the score,
    // 100 * 128 / 100.
    EXPECT_EQ(joint->DonnePoids(), 128);
    EXPECT_STREQ(joint->DonneForme(), "Zorglub Ratatouf");
    EXPECT_EQ(NombreDetections(joint), 0);
    // A score gives its share of 128.
    EXPECT_EQ(analex.JoinsNomPropre({a, b}, 50, false)->DonnePoids(), 64);
}

TEST_F(MotInconnu, JoinedFormUnlikeTheTextIsSignalledAsMisspelled)
{
    Phrase("Nous voyons Zorglub Ratatouf ici.");
    Mot* a = Inconnu("Zorglub", 2, 68, false);
    // The extra «e» makes the joined form «Zorglub Ratatoufe» while the text has «Zorglub
    // Ratatouf». That difference is what the detection below reports, with type 58 instead of the
    // 52 of an unknown word.
    Mot* b = Inconnu("Ratatoufe", 3, 68, false);
    Mot* joint = analex.JoinsNomPropre({a, b}, 100, true);
    ASSERT_NE(joint, nullptr);
    const typDetection* d = Detection(joint);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 58);
    EXPECT_EQ(d->monNoDetection, 319);
    EXPECT_EQ(d->maCategorie, 119);
    EXPECT_EQ(d->mesIndicateurs, 2);
    EXPECT_EQ(Message(d), std::string("Ce mot semble mal écrit."_mr));
    EXPECT_TRUE(joint->ADrapeauAnalyse1());
    EXPECT_EQ(joint->DonneEcart(), 1);
}

TEST_F(MotInconnu, UnknownStepJoinsTwoUnknownCapitalisedWords)
{
    Phrase("Nous voyons Zorglub Ratatouf ici.");
    Inconnu("Zorglub", 2, 68, false);
    Inconnu("Ratatouf", 3, 68, false);
    // No reading is handed over: the step works from what the analyser holds for the sentence, so
    // both words must have been read before it runs.
    analex.TraiteMotsInconnus();
    // The end of 4 picks out the joined reading, since each single name covers one token. Its
    // weight of 128 is what a score of 100 gives.
    Mot* joint = analex.DonneLectureDeCategorie(68, 2, 4, false, nullptr);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->DonnePoids(), 128);
    EXPECT_STREQ(joint->DonneForme(), "Zorglub Ratatouf");
}

TEST_F(MotInconnu, CommonWordThatMayBeANameGetsAProperNounReading)
{
    PredicatsLexicaux predicats;
    predicats.peutEtreNomPropreSelonLexique = [](const Mot*) { return true; };
    // The address of a local is installed, so it must be withdrawn before the test returns. That
    // is done ahead of the first ASSERT, which could otherwise leave early with the pointer still
    // in place.
    InstallePredicatsLexicaux(&predicats);
    Phrase("Nous voyons Pierre ici.");
    // A lower-case noun met with a capital inside the sentence: its acceptance
    // counted the case difference as one unit of distance, which is what lets
    // the proper-noun reading made from it stand.
    Mot* nom = Lecture(45, 2, 3, "Pierre", 7, 1);
    nom->MetsCasse(6);
    Lecture(45, 3, 4, "ici");  // lower case: no name
    analex.AjouteNomsPropresCommuns();
    InstallePredicatsLexicaux(nullptr);
    Mot* propre = analex.DonneLectureDeCategorie(68, 2, 3, false, nullptr);
    ASSERT_NE(propre, nullptr);
    EXPECT_EQ(propre->DonnePoids(), 64);  // isolated: halved
    EXPECT_TRUE(propre->AIndicateurs(0x400000000ull));
    EXPECT_EQ(NombreDetections(propre), 0);
    EXPECT_EQ(analex.DonneLectureDeCategorie(68, 3, 0, false, nullptr), nullptr);
}

TEST_F(MotInconnu, NameReadingOfAnExactCommonNounIsNotANameWithoutAVerbAtTheSamePlace)
{
    PredicatsLexicaux predicats;
    predicats.peutEtreNomPropreSelonLexique = [](const Mot*) { return true; };
    InstallePredicatsLexicaux(&predicats);
    Phrase("Nous voyons Pierre ici.");
    Mot* nom = Lecture(45, 2, 3, "Pierre");  // no distance: the noun fits as written
    nom->MetsCasse(6);
    analex.AjouteNomsPropresCommuns();
    InstallePredicatsLexicaux(nullptr);
    // The lexicon's predicate said yes, so the refusal comes from the common noun that fits at
    // distance 0.
    EXPECT_EQ(analex.DonneLectureDeCategorie(68, 2, 3, false, nullptr), nullptr);
    // A verb reading there with a distance lets the name stand.
    Lecture(151, 2, 3, "Pierre", 8, 2);
    // The step that adds names is not run again, yet the same lookup now succeeds. The name
    // reading was thus already filed, and whether it stands is judged at each lookup against the
    // other readings of the place.
    Mot* propre = analex.DonneLectureDeCategorie(68, 2, 3, false, nullptr);
    ASSERT_NE(propre, nullptr);
    EXPECT_TRUE(propre->AIndicateurs(0x400000000ull));
}

// The lexeme made for a word missing from the lexicon carries the mark of
// such lexemes (its reading then answers class 30 when asked for one), and
// the fixed reading it was cloned from stays unmarked.
TEST_F(MotInconnu, LexemeOfAnUnknownWordIsMarked)
{
    Phrase("Nous voyons Zorglub ici.");
    for (uint16_t categorie : {51, 45, 68}) {
        Mot* mot = Inconnu("Zorglub", 2, categorie, false);
        // Three rounds share these checks, so the category is printed to tell which one failed.
        ASSERT_NE(mot, nullptr) << categorie;
        EXPECT_TRUE(mot->ADrapeauLexie()) << categorie;
        EXPECT_EQ(mot->DonneClasseLexie(true), 30) << categorie;
    }
    // The counter-check: a reading built on an ordinary lexeme of the fixture does not carry the
    // mark.
    Mot* connu = Lecture(45, 3, 4, "ici");
    EXPECT_FALSE(connu->ADrapeauLexie());
}
