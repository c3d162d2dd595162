// The main-list and anagram searches on the lists compiled from the real
// lexicon: proposals as the user types, joker and braces patterns, the forms
// of a number, the two spellings, and the words written with given letters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/RechercheDicoAnagrammes.h"
#include "dictionaries/RechercheDicoZaduzodu.h"
#include "tests/dictionaries/ListePrincipaleEssai.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

using liste_essai::U;
using liste_essai::Utf8;

namespace {

using lexique_reel::Donnees;

// Checks two searches opened on compiled lists: a main list, asked either through a receiver that
// must be waited on or directly into a result list, and an anagram search built on that main list.
// The suite opens both once and the tests share them, along with the one receiver, so a setting
// changed in a test would carry over to those that follow. The helpers bring results down to UTF-8
// strings, kept in order in a vector where rank matters and put in a set or multiset where only
// presence or number does.
class RecherchesDicoReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The receiver is passed by address; being a static member, it is still there when the
        // suite deletes the search. The 12 shows in the tests as the greatest number of proposals.
        sPrincipale =
            new bdx::RechercheDicoZaduzodu(UniChemin((Donnees() + "/Zaduzodu.03.psi").c_str()), &sReceveur, 12);
        sPrincipale->ImposeRectifieePreferee(false);
        // The anagram search is given the main list, which therefore has to exist first.
        sAnagrammes =
            new bdx::RechercheDicoAnagrammes(UniChemin((Donnees() + "/Zaduzodu.09.psi").c_str()), sPrincipale);
    }
    static void TearDownTestSuite()
    {
        // Deleted in the reverse order of creation, so that the anagram search does not outlive
        // the main list it was given.
        delete sAnagrammes;
        delete sPrincipale;
    }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests do not search lists
        // that failed to open.
        ASSERT_TRUE(sPrincipale->EstOuvert());
        ASSERT_TRUE(sAnagrammes->EstOuvert());
    }

    static bdx::ListeInfoPourFormeDico Propose(const char* texte)
    {
        // Read before the search starts: taken afterwards, the count could already include the
        // answer, and the wait would then look for one more.
        const int avant = sReceveur.DonneNbAppels();
        sPrincipale->Recherche(U(texte), 0);
        // A fatal assertion cannot be used in a function that returns a value, so a missed answer
        // is reported and the receiver's current results are still returned.
        EXPECT_TRUE(sReceveur.Attends(avant)) << texte;
        return sReceveur.Resultats();
    }
    static std::vector<std::string> Formes(const bdx::ListeInfoPourFormeDico& l)
    {
        std::vector<std::string> v;
        for (unsigned long i = 0; i < l.DonneTaille(); ++i) v.push_back(Utf8(l[i].maForme));
        return v;
    }
    static bdx::ListeInfoPourFormeDico Cherche(const char* motif, uint32_t drapeaux = 0)
    {
        bdx::ListeInfoPourFormeDico l(16);
        sPrincipale->ChercheMot(U(motif), l, drapeaux, 5000);
        return l;
    }
    // Form and category of each record found.
    static std::multiset<std::pair<std::string, uint32_t>> Anagrammes(const char* lettres, uint32_t drapeaux = 0,
                                                                      uint8_t ajoutees = 0, uint8_t suppressions = 0)
    {
        bdx::OptionsAutomate o;
        o.drapeaux = drapeaux;
        // With both budgets at zero the words use the given letters exactly. One added letter
        // takes «lion» to «lions»; two removals allow «orange» to give «nager» (without o) and
        // «ange» (without o and r).
        o.nbLettresAjoutees = ajoutees;
        o.nbSuppressionsPermises = suppressions;
        bdx::ListeInfoPourFormeDico l(16);
        sAnagrammes->Recherche(U(lettres), l, o, 0, 500);
        // A multiset ignores the order of the records but keeps repeated ones, so comparing two
        // searches also compares how many times each pair occurs.
        std::multiset<std::pair<std::string, uint32_t>> s;
        for (unsigned long i = 0; i < l.DonneTaille(); ++i) {
            // Checked here so that each anagram test also verifies that no hidden form comes out,
            // whatever its flags and budgets.
            EXPECT_TRUE(bdx::RechercheDico::EstFormeVisible(l[i])) << Utf8(l[i].maForme);
            s.emplace(Utf8(l[i].maForme), l[i].maCateg);
        }
        return s;
    }
    static std::set<std::string> FormesDe(const std::multiset<std::pair<std::string, uint32_t>>& s)
    {
        std::set<std::string> f;
        for (const auto& p : s) f.insert(p.first);
        return f;
    }

    static inline liste_essai::Receveur sReceveur;
    static inline bdx::RechercheDicoZaduzodu* sPrincipale = nullptr;
    static inline bdx::RechercheDicoAnagrammes* sAnagrammes = nullptr;
};

}  // namespace

TEST_F(RecherchesDicoReel, MaisoProposeMaisonEtSaTerminaison)
{
    const auto r = Propose("maiso");
    ASSERT_GE(r.DonneTaille(), 1u);
    EXPECT_EQ(Utf8(r[0].maForme), "maison");
    // The ending is held apart from the form: «maison» and «s» together make «maisons».
    EXPECT_EQ(Utf8(r[0].maTerminaison), "s");
    ASSERT_GE(r[0].mesNosFlexions.DonneTaille(), 1u);
    // The mask keeps bits 4 and 8, and the result must have 8 alone. The plural value 2 | 8 = 10
    // would pass too, since 10 & 0x0C is 8.
    EXPECT_EQ(r[0].mesNosFlexions[0] & 0x0C, 0x08);  // feminine
    EXPECT_LE(r.DonneTaille(), 12u);
}

TEST_F(RecherchesDicoReel, LesVerbes)
{
    auto f = Formes(Propose("mang"));
    EXPECT_NE(std::find(f.begin(), f.end(), "manger"), f.end());
    f = Formes(Propose("mangeons"));
    ASSERT_FALSE(f.empty());
    // An inflected form typed in full comes first as itself, not replaced by its infinitive.
    EXPECT_EQ(f[0], "mangeons");
}

TEST_F(RecherchesDicoReel, MaiPuisMais)
{
    const auto f = Formes(Propose("mai"));
    // Exactly the limit given at construction: «mai» begins enough words to fill the list, and the
    // word as typed must still come first.
    ASSERT_EQ(f.size(), 12u);
    EXPECT_EQ(f[0], "mai");
    EXPECT_NE(std::find(f.begin(), f.end(), "mais"), f.end());
}

TEST_F(RecherchesDicoReel, StProposeSaint)
{
    const auto f = Formes(Propose("St-Ét"));
    EXPECT_NE(std::find(f.begin(), f.end(), "Saint-Étienne"), f.end());
    // The abbreviation is widened for the search only; the receiver is given the text as it was
    // typed.
    EXPECT_EQ(Utf8(sReceveur.Motif()), "St-Ét");
}

TEST_F(RecherchesDicoReel, LesDeuxOrthographes)
{
    const auto a = Cherche("abîme", 0x80);
    ASSERT_GT(a.DonneTaille(), 0u);
    // The two low bits tell the spellings apart: 01 on the records of «abîme», 10 on those of
    // «abime». A record carrying both bits would fail in either loop.
    for (unsigned long i = 0; i < a.DonneTaille(); ++i) EXPECT_EQ(a[i].booleens & 0x003, 0x001u);
    const auto b = Cherche("abime", 0x80);
    ASSERT_GT(b.DonneTaille(), 0u);
    for (unsigned long i = 0; i < b.DonneTaille(); ++i) EXPECT_EQ(b[i].booleens & 0x003, 0x002u);
    // The two spellings are separate entries with their own numbers, not one entry written in two
    // ways.
    EXPECT_NE(a[0].monNoMot, b[0].monNoMot);
}

TEST_F(RecherchesDicoReel, MotifsEtAccolades)
{
    // Form and category are kept together, so «chat» must be found as category 45 and not merely
    // under some other category.
    std::set<std::pair<std::string, uint32_t>> s;
    const auto l = Cherche("ch?t");
    for (unsigned long i = 0; i < l.DonneTaille(); ++i) s.emplace(Utf8(l[i].maForme), l[i].maCateg);
    EXPECT_TRUE(s.count({"chat", 45})) << s.size();
    EXPECT_TRUE(s.count({"chut", 1}));
    // Braces also accept words one letter away: «chut» changes the a, «char» and «chai» change the
    // t, and «chat» itself stays in the result.
    const auto f = Formes(Cherche("{chat}"));
    const std::set<std::string> e(f.begin(), f.end());
    for (const char* m : {"chut", "char", "chai", "chat"}) EXPECT_TRUE(e.count(m)) << m;
}

TEST_F(RecherchesDicoReel, FormesDuNumeroDeMaisons)
{
    // Opened on the same file as the main list, so the number found here is one the main list can
    // turn back into forms.
    bdx::AutomateAcycliqueMin automate(UniChemin((Donnees() + "/Zaduzodu.03.psi").c_str()), 0);
    bdx::ListeMotsTrouves l;
    automate.ChercheMotif(U("maisons"), l, 0);
    ASSERT_EQ(l.DonneNombre(), 1u);
    bdx::ListeInfoPourFormeDico formes(16);
    ASSERT_TRUE(sPrincipale->DonneFormesParNumero(l.DonnePremiere()->mot.monNumero, formes));
    bool trouve = false;
    // One record must meet the four conditions together, whatever its rank. The size is tested
    // before the first inflection is read, as a record may have none.
    for (unsigned long i = 0; i < formes.DonneTaille(); ++i)
        trouve |= formes[i].maCateg == 45 && formes[i].mesNosFlexions.DonneTaille() > 0 &&
                  formes[i].mesNosFlexions[0] == (2 | 8) && Utf8(formes[i].maForme) == "maisons";
    EXPECT_TRUE(trouve);
}

TEST_F(RecherchesDicoReel, AnagrammesDeChien)
{
    const auto chien = Anagrammes("chien");
    // The order of the letters typed must not matter, down to the number of records.
    EXPECT_EQ(chien, Anagrammes("niche"));
    const auto f = FormesDe(chien);
    for (const char* m : {"chien", "chine", "niche"}) EXPECT_TRUE(f.count(m)) << m;
    EXPECT_FALSE(f.count("Chine"));
    // One spelling gives a record for each of its categories, here 45 and 151, which a set of
    // forms alone would merge.
    EXPECT_GE(chien.count({"chine", 45}), 1u);
    EXPECT_GE(chien.count({"chine", 151}), 1u);
    // The capitalised form, absent above, comes back only because of this flag.
    EXPECT_TRUE(FormesDe(Anagrammes("chien", 0x40)).count("Chine"));
}

TEST_F(RecherchesDicoReel, AnagrammesAvecLesBudgets)
{
    auto f = FormesDe(Anagrammes("orange"));
    for (const char* m : {"onagre", "organe", "rongea"}) EXPECT_TRUE(f.count(m)) << m;
    f = FormesDe(Anagrammes("crane", 0x02));
    // With 0x02 a plain e also finds é; the same letters without the flag do not give «écran».
    EXPECT_TRUE(f.count("écran"));
    EXPECT_TRUE(f.count("nacre"));
    EXPECT_FALSE(FormesDe(Anagrammes("crane")).count("écran"));
    f = FormesDe(Anagrammes("lion", 0, 1));
    EXPECT_TRUE(f.count("lions"));
    // The lexicon has «loin» as an adverb only: «linos» and «pilon» stand
    // for the other arrangements.
    EXPECT_TRUE(f.count("linos"));
    EXPECT_TRUE(f.count("pilon"));
    // The added letter has to be used, so words of exactly four letters are excluded. The length
    // is taken on the decoded string, where an accented letter does not count as two bytes.
    for (const auto& m : f) EXPECT_NE(U(m.c_str()).Longueur(), 4) << m;
    f = FormesDe(Anagrammes("orange", 0, 0, 2));
    for (const char* m : {"nager", "ange", "rage"}) EXPECT_TRUE(f.count(m)) << m;
    // Unknown letters, and more than 25 letters: nothing.
    EXPECT_TRUE(Anagrammes("zzqq").empty());
    // This one has 27 letters, the alphabet and one more a.
    EXPECT_TRUE(Anagrammes("abcdefghijklmnopqrstuvwxyza").empty());
}
