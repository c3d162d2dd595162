// The pattern and anagram searches of the query interface and every written
// form of a word, on the word lists and the lexicon the build compiled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;

using MotResultat = InterfaceAnalex::MotResultat;

// Asks the query interface for patterns, anagrams, written forms and inflections, and compares
// what comes back as UTF-8. Records carry their text as Mac Roman characters while other results
// are strings of the library, hence a conversion for each kind. Searches fill a list of raw record
// pointers that the caller must delete: the fixture frees its own list after each test, and a test
// that obtains another list frees it itself.
std::string Utf8MacRoman(const char* t)
{
    return UniChaine(t, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

// The list owns its records by convention only. Emptying it after the deletions leaves no dangling
// pointers and makes a second call harmless.
void Libere(InterfaceAnalex::ListeMotsResultat& l)
{
    for (MotResultat* r : l) delete r;
    l.clear();
}

class RecherchesInterfaceReel : public lexique_reel::EssaiInterface {
protected:
    // Runs even when a fatal assertion ends a test early, so the records found so far are still
    // freed.
    void TearDown() override { Libere(mesRecords); }

    std::set<std::string> Formes(const InterfaceAnalex::ListeMotsResultat& l)
    {
        std::set<std::string> r;
        for (const MotResultat* m : l) r.insert(Utf8MacRoman(m->mot));
        return r;
    }
    std::set<std::string> ToutesLesFormes(const char* mot, int categorie)
    {
        int sautes = 0, conjugable = 0;
        InterfaceAnalex::ListeMotsResultat l = monInterface.DonneListeFormes(U(mot), &sautes, &conjugable, true, false);
        std::set<std::string> r;
        for (MotResultat* m : l) {
            // Takes the first record of the category that yields forms. Once the set has something
            // in it later records are passed over; a record that yields nothing lets the next one
            // try.
            if (r.empty() && m->noCateg == categorie) {
                std::set<UniChaine> formes;
                monInterface.DonneToutesLesFormes(*m, formes);
                for (const UniChaine& f : formes) r.insert(Utf8(f));
            }
        }
        // The forms were copied into strings, so the records can go before the set is returned.
        Libere(l);
        return r;
    }
    InterfaceAnalex::ListeMotsResultat mesRecords;
};

TEST_F(RecherchesInterfaceReel, APatternGivesItsWordsOnceEach)
{
    // Starting from -1, a count that was never written cannot equal the size of the list.
    int rendus = -1, total = -1;
    ASSERT_TRUE(monInterface.ChercheMotif(U("ch?t"), 0, true, &mesRecords, &rendus, &total));
    const std::set<std::string> f = Formes(mesRecords);
    EXPECT_TRUE(f.count("chat")) << rendus;
    EXPECT_TRUE(f.count("chut"));
    EXPECT_EQ(rendus, static_cast<int>(mesRecords.size()));
    EXPECT_EQ(total, rendus);
    std::set<std::pair<std::string, int>> vus;
    for (const MotResultat* m : mesRecords) {
        // The key is the form with its word number: a spelling may come back under two numbers,
        // but not twice under the same one.
        EXPECT_TRUE(vus.insert({Utf8MacRoman(m->mot), m->noMot}).second) << m->mot;
    }
}

TEST_F(RecherchesInterfaceReel, APatternOfJokersAloneIsRefused)
{
    // The non-zero start shows that a refusal writes zeros and does not simply leave the counts
    // alone.
    int rendus = 7, total = 7;
    EXPECT_FALSE(monInterface.ChercheMotif(U("**"), 0, true, &mesRecords, &rendus, &total));
    EXPECT_EQ(rendus, 0);
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(mesRecords.empty());
    // Without a list only the pattern is judged: the counts stay.
    rendus = total = 7;
    EXPECT_TRUE(monInterface.ChercheMotif(U("ch?t"), 0, false, nullptr, &rendus, &total));
    EXPECT_EQ(rendus, 7);
}

TEST_F(RecherchesInterfaceReel, ManyMatchesGiveFiveHundredRecordsAndTheTotal)
{
    int rendus = 0, total = 0;
    ASSERT_TRUE(monInterface.ChercheMotif(U("*tion"), 0, true, &mesRecords, &rendus, &total));
    EXPECT_EQ(rendus, 500);
    EXPECT_EQ(mesRecords.size(), 500u);
    // The total goes on counting after the list is full, so it tells how many matches there were
    // and not how many records were given.
    EXPECT_GT(total, 1000);
    EXPECT_LE(total, 5000);
}

TEST_F(RecherchesInterfaceReel, TheAnagramsOfChienAndTheirSummary)
{
    int rendus = 0, total = 0;
    UniChaine resume;
    ASSERT_TRUE(monInterface.ChercheAnagrammes(U("chien"), 0, &mesRecords, &rendus, &total, &resume));
    // The summary names each form once, in alphabetical order, although a form such as «chine» can
    // have several records.
    EXPECT_EQ(Utf8(resume), "chien, chine, niche");
    ASSERT_GE(mesRecords.size(), 3u);
    EXPECT_EQ(rendus, static_cast<int>(mesRecords.size()));
    // The empty string sorts before any other, so the first comparison holds without a special
    // case.
    std::string precedent;
    for (const MotResultat* m : mesRecords) {
        const std::string f = Utf8MacRoman(m->mot);
        // Equal neighbours are allowed, since a form with several readings gives consecutive
        // records.
        EXPECT_LE(precedent, f);
        precedent = f;
        // Only the records of the word that was searched carry the 0x100 mark; its true anagrams
        // have no mark at all.
        EXPECT_EQ(m->masqueFormat, f == "chien" ? 0x100u : 0u) << f;
    }
}

TEST_F(RecherchesInterfaceReel, AWordThatIsOnlyItsOwnAnagramHasNone)
{
    int rendus = 7, total = 7;
    UniChaine resume = U("x");
    // Unlike a refused pattern, this search succeeds and finds nothing. The word alone is not
    // listed, whereas «chien» is kept among its anagrams. The summary starts as «x» to show that
    // it gets emptied.
    ASSERT_TRUE(monInterface.ChercheAnagrammes(U("neige"), 0, &mesRecords, &rendus, &total, &resume));
    EXPECT_TRUE(mesRecords.empty());
    EXPECT_EQ(rendus, 0);
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(resume.EstVide());
}

TEST_F(RecherchesInterfaceReel, TheSummaryStopsGrowingAtSixtyUnits)
{
    int rendus = 0, total = 0;
    UniChaine resume;
    // Two letters more: many words.
    ASSERT_TRUE(monInterface.ChercheAnagrammes(U("rage??"), 0, &mesRecords, &rendus, &total, &resume));
    // Makes sure there are enough records for the limit on the summary to come into play.
    ASSERT_GT(rendus, 10);
    const int n = resume.Longueur();
    EXPECT_GE(n, 60);
    // The last form added started under 60 units.
    const std::u16string v(resume.Vue());
    const std::size_t derniere = v.rfind(u", ");
    ASSERT_NE(derniere, std::u16string::npos);
    // The last separator stands where the summary ended before its last form. At 58 units one more
    // form is added and the separator is at 58, which passes; a form added at 60 or beyond would
    // put it at 60 or more and fail.
    EXPECT_LT(derniere, 60u);
}

TEST_F(RecherchesInterfaceReel, EveryWrittenFormOfAWord)
{
    const std::set<std::string> cheval = ToutesLesFormes("cheval", 45);
    EXPECT_TRUE(cheval.count("cheval") && cheval.count("chevaux")) << cheval.size();
    // (The compiled lexicon gives «beau» no feminine: an adjective of
    // regular agreement stands for the four.)
    const std::set<std::string> grand = ToutesLesFormes("grand", 51);
    for (const char* f : {"grand", "grande", "grands", "grandes"}) EXPECT_TRUE(grand.count(f)) << f;
    const std::set<std::string> aller = ToutesLesFormes("aller", 151);
    for (const char* f : {"aller", "va", "allons", "irons", "allé", "allées"}) EXPECT_TRUE(aller.count(f)) << f;
    EXPECT_FALSE(aller.count("chat"));
    // A record left as constructed has no reading, and so gives no forms.
    MotResultat vide;
    std::set<UniChaine> formes;
    monInterface.DonneToutesLesFormes(vide, formes);
    EXPECT_TRUE(formes.empty());
}

}  // namespace

namespace {

TEST_F(RecherchesInterfaceReel, TheInflectionsInTheCaseOfTheRecord)
{
    int sautes = 0, conjugable = 0;
    InterfaceAnalex::ListeMotsResultat l =
        monInterface.DonneListeFormes(U("cheval"), &sautes, &conjugable, true, false);
    ASSERT_FALSE(l.empty());
    // A reference into the list, which is why the list is freed only at the very end of the test.
    MotResultat& r = *l[0];
    std::list<UniChaine> flexions;
    int nb = -1;
    monInterface.DonneFlexions(r, nullptr, 0, &nb, flexions);
    std::set<std::string> f;
    for (const UniChaine& x : flexions) f.insert(Utf8(x));
    EXPECT_TRUE(f.count("cheval") && f.count("chevaux")) << nb;
    // The count must agree with the list actually filled.
    EXPECT_EQ(nb, static_cast<int>(flexions.size()));
    // A record in capitals gives its inflections in capitals.
    MotResultat majuscules = r;
    // As long as «cheval», which this buffer already held, so the copy fits.
    std::strcpy(majuscules.mot, "CHEVAL");
    flexions.clear();
    // The text passed is in small letters, so the capitals of «CHEVAUX» can only come from the
    // record. Both containers are emptied beforehand, so that forms from the first call cannot
    // satisfy the check.
    monInterface.DonneFlexions(majuscules, U("cheval"), r.noMot, &nb, flexions);
    f.clear();
    for (const UniChaine& x : flexions) f.insert(Utf8(x));
    EXPECT_TRUE(f.count("CHEVAUX")) << nb;
    // An irregular case («cHeVaL») gives none.
    std::strcpy(majuscules.mot, "cHeVaL");
    flexions.clear();
    monInterface.DonneFlexions(majuscules, U("cheval"), r.noMot, &nb, flexions);
    EXPECT_TRUE(flexions.empty());
    EXPECT_EQ(nb, 0);
    // No related-lexeme trait in the compiled lexicon: the set is emptied.
    std::set<UniChaine> liees{U("x")};
    // The set starts with an element in it, otherwise an untouched set would look the same as an
    // emptied one.
    monInterface.DonneFormesLiees(r, liees);
    EXPECT_TRUE(liees.empty());
    MotResultat vide;
    liees = {U("x")};
    monInterface.DonneFormesLiees(vide, liees);
    EXPECT_EQ(liees.size(), 1u);  // without a reading, left as it is
    Libere(l);
}

}  // namespace
