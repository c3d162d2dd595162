// Orderings and tests of word readings: the comparisons the display order of
// a form applies, the small reading tests and the spelling-reform labels.

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/words/AnalexComparaisons.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Supplies readings made by hand, each with a lexical entry of its own, so that a comparison sees
// just the values the test sets.
class AnalexComparaisonsTest : public testing::Test {
protected:
    // With the defaults, readings share lexical number 7 and the span 0 to 1 although their
    // entries are distinct objects. Tests on identity or overlap must pass their own numbers and
    // positions.
    Mot* Lecture(uint16_t categorie, const char* forme = "mot", int32_t ecart = 0, std::vector<TraitLexie> traits = {},
                 int32_t noLexie = 7, int32_t debut = 0, int32_t fin = 1)
    {
        lexies.emplace_back(&analex.monTas, categorie, std::move(traits), std::vector<SememeLexie>{}, noLexie);
        lexies.back().MetsAnalex(&analex);
        return NouveauMot(analex.monTas, lexies.back(), forme, ecart, debut, fin);
    }

    AnalexEssaiMot analex;
    // A list keeps its elements in place as it grows, so entries made earlier keep their
    // addresses; a vector could move them. It is declared after analex, so the entries are
    // destroyed while the heap they were built on still exists.
    std::list<LexieEssaiMot> lexies;
};

// True means the pair keeps its order. The answer is false when the second reading is heavier and
// also above 80: 70 then 90 gives false, while 60 then 70 gives true because 70 is not above 80.
// Equal weights stay as they are.
TEST_F(AnalexComparaisonsTest, StrongWeightOnlyMovesAHeavierReadingAbove80)
{
    struct Cas {
        int a, b;
        bool garde;
    };
    for (const Cas& c : std::vector<Cas>{
             {70, 90, false}, {60, 70, true}, {90, 70, true}, {90, 90, true}, {81, 95, false}, {80, 80, true}}) {
        Mot* a = Lecture(45);
        Mot* b = Lecture(45);
        a->MetsPoids(static_cast<uint8_t>(c.a));
        b->MetsPoids(static_cast<uint8_t>(c.b));
        EXPECT_EQ(ComparePoidsFort(a, b), c.garde) << c.a << " " << c.b;
    }
    // In a sort: 70 then 90 are swapped, 60 then 70 stay.
    Mot* p70 = Lecture(45);
    Mot* p90 = Lecture(45);
    p70->MetsPoids(70);
    p90->MetsPoids(90);
    Liste liste;
    liste.AjouteFin(p70);
    liste.AjouteFin(p90);
    // The sort hands over untyped pointers, so the lambda casts them back to Mot. A false answer
    // makes the two neighbours change places.
    liste.TrieABulles([](void* a, void* b) { return ComparePoidsFort(static_cast<Mot*>(a), static_cast<Mot*>(b)); });
    EXPECT_EQ(liste.DonnePremier(), p90);
}

// The last argument is the length of the typed text, here 4. An exact reading needs both a
// distance of 0 and that full length: "chateau" has distance 0 but seven letters, so it yields to
// "chat" just as the corrected "chas" does.
TEST_F(AnalexComparaisonsTest, ExactFullLengthReadingStaysAhead)
{
    Mot* exacte = Lecture(45, "chat");
    Mot* corrigee = Lecture(45, "chas", 1);
    Mot* longue = Lecture(45, "chateau", 0);
    EXPECT_TRUE(CompareDistance(exacte, corrigee, 4));
    EXPECT_TRUE(CompareDistance(exacte, longue, 4));
    EXPECT_FALSE(CompareDistance(corrigee, exacte, 4));
    EXPECT_FALSE(CompareDistance(longue, exacte, 4));
    // A full-length exact reading with a special trait yields to a plain one.
    Mot* marquee = Lecture(45, "chat", 0, {T(105)});
    EXPECT_FALSE(CompareDistance(marquee, exacte, 4));
    EXPECT_TRUE(CompareDistance(exacte, marquee, 4));
    // Distances: smaller first; flag 1 counts one more.
    Mot* deux = Lecture(45, "chut", 2);
    EXPECT_TRUE(CompareDistance(corrigee, deux, 4));
    EXPECT_FALSE(CompareDistance(deux, corrigee, 4));
    // The flag brings the distance of this reading from 1 to 2, level with the new "chut" at 2,
    // and a tie keeps the order.
    corrigee->MetsDrapeauAnalyse1(true);
    Mot* deuxBis = Lecture(45, "chut", 2);
    EXPECT_TRUE(CompareDistance(corrigee, deuxBis, 4));
    // Beyond 3, the long comparison keeps both where they are.
    Mot* quatre = Lecture(45, "x", 4);
    Mot* cinq = Lecture(45, "y", 5);
    // Distances 4 and 5 are both beyond 3, so the answer is true in both directions and a sort
    // leaves the pair alone.
    EXPECT_TRUE(CompareDistanceLongue(quatre, cinq, 4));
    EXPECT_TRUE(CompareDistanceLongue(cinq, quatre, 4));
}

TEST_F(AnalexComparaisonsTest, NearLengthMovesAFormThreeTimesLongerBack)
{
    Mot* longue = Lecture(45, "abcabcabc");
    Mot* courte = Lecture(45, "abc");
    // Nine letters against a text of three reaches the factor of three. The length of the first
    // form is what gets judged, hence false even when the reading is compared with itself.
    EXPECT_FALSE(CompareLongueurProche(longue, courte, 3));
    EXPECT_FALSE(CompareLongueurProche(longue, longue, 3));
    EXPECT_TRUE(CompareLongueurProche(courte, longue, 3));
}

// Taken together, the pairs give the order 45, 151, 51, 35, 6. Most are tested both ways round, so
// that a comparison that always answers true would fail.
TEST_F(AnalexComparaisonsTest, CategoryPriority)
{
    struct Cas {
        uint16_t a, b;
        bool garde;
    };
    for (const Cas& c : std::vector<Cas>{{45, 151, true},
                                         {151, 45, false},
                                         {151, 51, true},
                                         {51, 151, false},
                                         {51, 35, true},
                                         {35, 51, false},
                                         {35, 6, true},
                                         {12, 35, false},
                                         {56, 45, false},
                                         {205, 208, true}}) {
        EXPECT_EQ(ComparePrioriteCategorie(Lecture(c.a), Lecture(c.b)), c.garde) << c.a << " " << c.b;
    }
    // Proper nouns, category 68, have a comparison of their own, which puts them ahead of the
    // common noun 45.
    EXPECT_TRUE(ComparePrioriteNomPropre(Lecture(68), Lecture(45)));
    EXPECT_FALSE(ComparePrioriteNomPropre(Lecture(45), Lecture(68)));
}

// The text and the flags are outputs that each call overwrites. They start with leftover content,
// and are reused from call to call, to show that nothing of the former value remains.
TEST_F(AnalexComparaisonsTest, ReformLabels)
{
    std::string texte = "ancien";
    uint32_t drapeaux = 0;
    Mot* r = Lecture(45);
    // A new reading allows both variants: only variant 64 here.
    r->MetsVariante4096(false);
    DonneMarquesReforme(r, texte, drapeaux, 0);
    EXPECT_EQ(texte, "[R]");
    EXPECT_EQ(drapeaux, 0x80u);
    // The same reading under mode 1 gets no label: the variant left on it counts in mode 0 but not
    // here.
    DonneMarquesReforme(r, texte, drapeaux, 1);
    EXPECT_EQ(texte, "");
    EXPECT_EQ(drapeaux, 0u);
    // The reverse case: variant 64 is off, the other one stays on, and trait 107 is added. Two
    // flags are then set together, 16 + 0x40 = 0x50.
    Mot* t = Lecture(45, "mot", 0, {T(107)});
    t->MetsVariante64(false);
    DonneMarquesReforme(t, texte, drapeaux, 1);
    EXPECT_EQ(texte, "[T]");
    EXPECT_EQ(drapeaux, 16u + 0x40u);
    // Traits 106 and 109 do not mark.
    DonneMarquesReforme(Lecture(45, "mot", 0, {T(106), T(109)}), texte, drapeaux, 2);
    EXPECT_EQ(drapeaux, 0u);
}

// The spans are chosen against a, which runs from 0 to 2. Reading b, 1 to 3, overlaps it with the
// same lexical number 10; c has that number but starts at 3; d has the same span but another
// number and another category.
TEST_F(AnalexComparaisonsTest, ReadingTests)
{
    Mot* a = Lecture(45, "a", 0, {}, 10, 0, 2);
    Mot* b = Lecture(45, "b", 0, {}, 10, 1, 3);
    Mot* c = Lecture(45, "c", 0, {}, 10, 3, 4);
    Mot* d = Lecture(51, "d", 0, {}, 11, 0, 2);
    EXPECT_TRUE(MemeLexieChevauchante(a, b));
    EXPECT_FALSE(MemeLexieChevauchante(a, c));
    EXPECT_FALSE(MemeLexieChevauchante(a, d));
    EXPECT_TRUE(MemeSpanMemeCategorie(a, Lecture(45, "z", 0, {}, 99, 0, 2)));
    EXPECT_FALSE(MemeSpanMemeCategorie(a, d));
    // The test is not symmetrical: the first reading must have distance 0, while the second may be
    // a correction, here at distance 2. Swapping them gives false.
    EXPECT_TRUE(MemeSpanExact(a, Lecture(45, "z", 2, {}, 99, 0, 2)));
    EXPECT_FALSE(MemeSpanExact(Lecture(45, "z", 2, {}, 99, 0, 2), a));

    EXPECT_TRUE(EstExact(a));
    // The flag alone ends exactness, with the distance still 0. It is set after the span tests
    // above, which use the reading without it.
    a->MetsDrapeauAnalyse1(true);
    EXPECT_FALSE(EstExact(a));
    EXPECT_TRUE(EstEnumerateur(Lecture(85)));
    EXPECT_TRUE(EstPronomPersonnelOuDemonstratif(Lecture(148)));
    EXPECT_FALSE(EstPronomPersonnelOuDemonstratif(Lecture(45)));
    EXPECT_TRUE(EstDebutLocutionOuMarque(Lecture(57)));
    EXPECT_FALSE(EstDebutLocutionOuMarque(Lecture(45)));

    // Two routes lead to true: the category itself, as with 180 and 53, or trait 110 on a category
    // that would otherwise answer false, as the last line shows for 45.
    EXPECT_TRUE(EstHorsPropositions(Lecture(180)));
    EXPECT_TRUE(EstHorsPropositions(Lecture(53)));
    EXPECT_TRUE(EstHorsPropositions(Lecture(45, "mot", 0, {T(110)})));
    EXPECT_FALSE(EstHorsPropositions(Lecture(45)));

    EXPECT_TRUE(ACorrectionSansIndicateur17(Lecture(45, "x", 1)));
    EXPECT_FALSE(ACorrectionSansIndicateur17(Lecture(45, "x", 0)));
    EXPECT_TRUE(EstCorrectionDouteuse(Lecture(45, "x", 1)));
    EXPECT_FALSE(EstCorrectionDouteuse(Lecture(45, "x", 0)));
    Mot* verbe = Lecture(151, "x", 0);
    verbe->MetsDrapeauAnalyse1(true);
    // For a verb at distance 0 with the flag set, the second argument decides whether the flag
    // counts as a doubtful correction.
    EXPECT_FALSE(EstCorrectionDouteuse(verbe, false));
    EXPECT_TRUE(EstCorrectionDouteuse(verbe, true));

    Mot* e = Lecture(45);
    e->MetsEtatElimination(1);
    // Works on the reading itself: besides answering true, it lifts the elimination, so the
    // reading is retained again.
    EXPECT_TRUE(Reactive(e));
    EXPECT_TRUE(e->EstRetenu());
}

// Bytes are unsigned because some separators lie above 127, such as 208. Being above 127 is not
// enough, though: 0x8E, an accented letter in Mac Roman, is part of a word.
TEST_F(AnalexComparaisonsTest, WordSeparators)
{
    for (unsigned char o : std::vector<unsigned char>{' ', ',', '-', '|', '\t', '.', 208, 226})
        EXPECT_TRUE(EstSeparateurMot(o)) << int(o);
    for (unsigned char o : std::vector<unsigned char>{'a', 'Z', '7', 0x8E}) EXPECT_FALSE(EstSeparateurMot(o)) << int(o);
}

// The corrected reading is put first on purpose. The search without distance must step over it to
// reach the second, while the search by end position takes the first proper noun that ends there,
// whatever its distance.
TEST_F(AnalexComparaisonsTest, ProperNounChoices)
{
    Liste liste;
    Mot* corrige = Lecture(68, "Paris", 1, {}, 20, 0, 1);
    Mot* propre = Lecture(68, "Paris", 0, {}, 21, 0, 1);
    Mot* nom = Lecture(45, "paris", 0, {}, 22, 0, 1);
    liste.AjouteFin(corrige);
    liste.AjouteFin(propre);
    liste.AjouteFin(nom);
    EXPECT_EQ(ChercheNomPropreSansEcart(&liste), propre);
    EXPECT_EQ(ChercheNomPropreFinissantA(&liste, 1), corrige);
    EXPECT_EQ(ChercheNomPropreFinissantA(&liste, 2), nullptr);
    EXPECT_EQ(ChercheNomPropreExact(&liste), nullptr);
    // Distance 0 did not suffice for the exact search just above; it also wants this state bit.
    propre->MetsEtatBit4(true);
    EXPECT_EQ(ChercheNomPropreExact(&liste), propre);
    EXPECT_EQ(ChoisisNomPropre(&liste, false), propre);
    // A proper noun with trait 1207 vetoes the choice.
    liste.AjouteFin(Lecture(68, "Lyon", 0, {T(1207)}, 23, 0, 1));
    // The vetoing reading stands last, after a noun that was chosen a moment ago, so the choice
    // has to look through the whole list before it answers.
    EXPECT_EQ(ChoisisNomPropre(&liste, false), nullptr);
    Liste vide;
    EXPECT_EQ(ChoisisNomPropre(&vide, true), nullptr);
    EXPECT_EQ(ChoisisNomPropre(nullptr, true), nullptr);
}

TEST_F(AnalexComparaisonsTest, ExactFormAndTextOrders)
{
    Mot* exacte = Lecture(45, "Paris");
    Mot* minuscule = Lecture(45, "paris");
    char texte[] = "Paris";
    // Case counts here: "Paris" matches the typed text letter for letter, "paris" does not. The
    // comparison that ignores case accepts "paris" in first place.
    EXPECT_TRUE(CompareFormeExacte(exacte, minuscule, texte));
    EXPECT_FALSE(CompareFormeExacte(minuscule, exacte, texte));
    EXPECT_TRUE(CompareTexteSansCasse(minuscule, exacte, texte, 5));
    EXPECT_FALSE(CompareTexteExact(minuscule, exacte, texte, 5));
    Mot* flechie = Lecture(45, "a");
    Mot* autre = Lecture(45, "b");
    flechie->MetsOctetLexieD(1);
    EXPECT_FALSE(CompareOctetD(flechie, autre));
    EXPECT_TRUE(CompareOctetD(autre, flechie));
    // The byte outranks the alphabet: "a" would come before "b" by its letters, but its byte of 1
    // sends it behind. Where the bytes do not differ, the letters decide, as with "abc" and "abd".
    EXPECT_FALSE(CompareOrdreFormes(flechie, autre));
    EXPECT_TRUE(CompareOrdreFormes(Lecture(45, "abc"), Lecture(45, "abd")));
}

}  // namespace

// Each reading is first reduced to a key against the typed text, and the keys are then compared by
// criteria in turn, a later one deciding when the earlier ones tie. For "conseis", both candidates
// have distance 4, but "conseils" keeps all seven typed letters and "conseil" six, so "conseils"
// goes first.
TEST_F(AnalexComparaisonsTest, CorrectionsComeClosestFirst)
{
    struct Cas {
        const char* a;
        int32_t ecartA;
        const char* b;
        int32_t ecartB;
        bool garde;
    };
    // Typed «tres», «reserve», «rapport\x8Fs» (è), «conseis».
    const struct {
        const char* texte;
        std::vector<Cas> cas;
    } textes[] = {
        {"tres", {{"tr\x8Fs", 1, "tes", 4, true}, {"tes", 4, "tr\x8Fs", 1, false}}},
        // At the same distance an accent-only correction first.
        {"reserve", {{"resserve", 1, "r\x8Eserve", 1, false}, {"r\x8Eserve", 1, "resserve", 1, true}}},
        // Among accent-only ones, as many accented letters as the text.
        {"rapport\x8Fs", {{"rapportes", 1, "rapport\x8Es", 1, false}, {"rapport\x8Es", 1, "rapportes", 1, true}}},
        // Then the one that keeps more letters of the text.
        {"conseis", {{"conseil", 4, "conseils", 4, false}, {"conseils", 4, "conseil", 4, true}}},
    };
    for (const auto& t : textes) {
        // The length is in bytes, which equals the number of letters since an accented letter
        // takes a single byte in these texts.
        const auto n = static_cast<int32_t>(std::string(t.texte).size());
        for (const Cas& c : t.cas) {
            const CleCorrection a = DonneCleCorrection(Lecture(45, c.a, c.ecartA), t.texte, n);
            const CleCorrection b = DonneCleCorrection(Lecture(45, c.b, c.ecartB), t.texte, n);
            EXPECT_EQ(CompareCorrections(a, b), c.garde) << t.texte << ": " << c.a << " / " << c.b;
        }
    }
    // A capitalised word for a word typed in small letters counts a letter
    // more, unless only the case differs.
    const CleCorrection igor = DonneCleCorrection(Lecture(68, "Igor", 2), "igore", 5);
    const CleCorrection ignore = DonneCleCorrection(Lecture(151, "ignore", 4), "igore", 5);
    // By distance alone, "Igor" at 2 would precede "ignore" at 4. The letter added for the
    // unexpected capital reverses that.
    EXPECT_FALSE(CompareCorrections(igor, ignore));
    EXPECT_TRUE(CompareCorrections(ignore, igor));
    const CleCorrection paris = DonneCleCorrection(Lecture(68, "Paris", 1), "paris", 5);
    const CleCorrection pari = DonneCleCorrection(Lecture(45, "pari", 1), "paris", 5);
    // Both have distance 1, and "Paris" differs from the text by its case alone, so no letter is
    // added and it keeps its place.
    EXPECT_TRUE(CompareCorrections(paris, pari));
    // An exact reading is not a correction: it stays where it is.
    const CleCorrection exacte = DonneCleCorrection(Lecture(45, "tres"), "tres", 4);
    const CleCorrection corrigee = DonneCleCorrection(Lecture(45, "tr\x8Fs", 1), "tres", 4);
    EXPECT_FALSE(exacte.correction);
    // With one key not marked as a correction, the answer is true both ways, so a sort does not
    // move the pair.
    EXPECT_TRUE(CompareCorrections(exacte, corrigee));
    EXPECT_TRUE(CompareCorrections(corrigee, exacte));
}
