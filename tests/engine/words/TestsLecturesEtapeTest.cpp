// The reading tests of the lexical stage on readings whose lexeme's rating,
// traits and category the test gives: the improbable readings and the
// readings over several tokens admitted for their separators.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/words/Mot.h"
#include "engine/words/TestsLecturesEtape.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// A record whose rating the test gives.
class LexieCoteEssai : public LexieEssaiMot {
public:
    LexieCoteEssai(Tas* tas, uint16_t categorie, std::vector<TraitLexie> traits, std::vector<SememeLexie> sememes,
                   int32_t cote)
        : LexieEssaiMot(tas, categorie, std::move(traits), std::move(sememes)), maCote(cote)
    {}
    // Replaces the rating of the base record, which lets a test choose how rare the lexeme is
    // without a lexicon.
    int32_t DonneClasse() const override { return maCote; }

private:
    int32_t maCote;
};

// Keeps the records and readings of a test alive together. The pool is declared before the
// records, so the records, which were given its address, are destroyed first.
class TestsLecturesEtape : public ::testing::Test {
protected:
    // Builds a reading of one token, [debut, debut + 1), on a new record. The defaults give the
    // form "mot" at the first token without correction, so a test names only what it varies.
    Mot* Lecture(uint16_t categorie, int32_t cote, std::vector<TraitLexie> traits = {},
                 std::vector<SememeLexie> sememes = {}, const char* forme = "mot", int32_t ecart = 0, int32_t debut = 0)
    {
        // A deque leaves its earlier elements in place when it grows at the end, so readings made
        // before stay attached to a valid record. A vector could move them.
        lexies.emplace_back(&tas, categorie, std::move(traits), std::move(sememes), cote);
        return NouveauMot(tas, lexies.back(), forme, ecart, debut, debut + 1);
    }

    Tas tas{65536, 65536};
    std::deque<LexieCoteEssai> lexies;
};

// Each row changes one condition from a neighbouring row that answers otherwise, which shows the
// condition that decides.
TEST_F(TestsLecturesEtape, ImprobableReadings)
{
    struct Cas {
        const char* nom;
        uint16_t categorie;
        int32_t cote;
        std::vector<TraitLexie> traits;
        std::vector<SememeLexie> sememes;
        const char* forme;
        int32_t ecart, debut;
        bool attendu;
    };
    // The cases come in pairs around a limit. With rating 5, two corrections make a reading
    // improbable and one does not; with rating 50, two are accepted. A correction count of 4
    // exceeds the 3 bytes of "mot" and is improbable whatever the rating, while 3 is not. A rare
    // capitalised form counts against a noun (45) at token 0, but not at token 1 nor for an
    // adjective (51).
    const std::vector<Cas> cas = {
        {"plain noun", 45, 50, {}, {}, "maison", 0, 0, false},
        {"rare, two corrections", 45, 5, {}, {}, "maison", 2, 1, true},
        {"rare, one correction", 45, 5, {}, {}, "maison", 1, 1, false},
        {"common, two corrections", 45, 50, {}, {}, "maison", 2, 1, false},
        {"rare capitalised noun first", 45, 5, {}, {}, "Maison", 0, 0, true},
        {"rare capitalised noun later", 45, 5, {}, {}, "Maison", 0, 1, false},
        {"rare capitalised adjective first", 51, 5, {}, {}, "Maison", 0, 0, false},
        {"abbreviation trait 337", 45, 50, {T(337)}, {}, "mot", 0, 1, true},
        {"trait 345", 45, 50, {T(345)}, {}, "mot", 0, 1, true},
        {"trait 1225", 45, 50, {T(1225)}, {}, "mot", 0, 1, true},
        {"anglicism 106", 45, 50, {T(106)}, {}, "mot", 0, 1, true},
        {"trait 2014", 45, 50, {T(2014)}, {}, "mot", 0, 1, true},
        {"semantic 1665 with 147", 45, 50, {T(147)}, {S(0, 1665)}, "mot", 0, 1, true},
        {"semantic 1665 alone", 45, 50, {}, {S(0, 1665)}, "mot", 0, 1, false},
        {"correction longer than its form", 45, 50, {}, {}, "mot", 4, 1, true},
        {"correction as long as its form", 45, 50, {}, {}, "mot", 3, 1, false},
    };
    for (const Cas& c : cas) {
        Mot* m = Lecture(c.categorie, c.cote, c.traits, c.sememes, c.forme, c.ecart, c.debut);
        EXPECT_EQ(EstLectureImprobable(m), c.attendu) << c.nom;
    }
    EXPECT_FALSE(EstLectureImprobable(nullptr));
}

// The mask tells which separator joined the tokens. A trait belonging to that mask admits the
// reading; masks 4 and 16 also accept a form ending in " -", and mask 8 looks at the ending of the
// form and at the length of the text.
TEST_F(TestsLecturesEtape, ReadingsOverSeveralTokensBySeparator)
{
    struct Cas {
        const char* nom;
        std::vector<TraitLexie> traits;
        const char* forme;
        uint8_t masque;
        std::string texte;
        bool attendu;
    };
    // For mask 8 the text must be one byte longer than the form: "vas" has 3 bytes and "v as" 4,
    // so it is admitted, while "va" against "v as" differs by 2 and is refused. The form "mot -"
    // is refused for masks 1, 32 and 64.
    const std::vector<Cas> cas = {
        {"mask 1 with 1380", {T(1380)}, "mot", 1, "m ot", true},
        {"mask 1 without", {}, "mot", 1, "m ot", false},
        {"mask 2 with 1381", {T(1381)}, "mot", 2, "m ot", true},
        {"mask 4 with 1379", {T(1379)}, "mot", 4, "m ot", true},
        {"mask 16 with 1382", {T(1382)}, "mot", 16, "m ot", true},
        {"mask 64 with 2118", {T(2118)}, "mot", 64, "m ot", true},
        {"mask 64 without, form in « -»", {}, "mot -", 64, "m ot", false},
        {"mask 8, « as», one byte longer", {}, "vas", 8, "v as", true},
        {"mask 8, « a», one byte longer", {}, "va", 8, "v a", true},
        {"mask 8, « as», two bytes longer", {}, "va", 8, "v as", false},
        {"mask 8, too short", {}, "a", 8, " a", false},
        {"mask 8, other ending", {}, "vu", 8, "v u", false},
        {"mask 4 without, form in « -»", {}, "mot -", 4, "m ot", true},
        {"mask 16 without, form in « -»", {}, "mot -", 16, "m ot", true},
        {"mask 1 without, form in « -»", {}, "mot -", 1, "m ot", false},
        {"other mask, form in « -»", {}, "mot -", 32, "m ot", false},
    };
    for (const Cas& c : cas) {
        Mot* m = Lecture(45, 50, c.traits, {}, c.forme);
        // The text is passed with its length in bytes, which the rule for mask 8 compares with
        // that of the form.
        EXPECT_EQ(FormeEnPlusieursMotsEstAdmise(m, c.masque, c.texte.data(), static_cast<int32_t>(c.texte.size())),
                  c.attendu)
            << c.nom;
    }
    // The same text and mask are admitted for the form "vas", so the refusal comes from the null
    // reading.
    EXPECT_FALSE(FormeEnPlusieursMotsEstAdmise(nullptr, 8, "v as", 4));
}

}  // namespace
