// The conjugation tables on verb readings the test makes: the persons a
// pronominal conjugation lacks by the verb's traits, the subject pronouns,
// the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "dictionaries/InterfaceAnalex.h"
#include "tests/engine/words/VerbeEssai.h"

namespace {

// Gives the UTF-8 bytes, so expected forms can be written as plain literals, curly apostrophe
// included.
std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// The rows' forms ("" for an empty row).
std::vector<std::string> Formes(Mot_Verbe* v, int mode, int temps, bool pronominal, int* code = nullptr,
                                int* nb = nullptr)
{
    ListeConjugaison lignes;
    // Starts at -1, a value no row count can take, so a call that leaves the count unwritten shows
    // up in the caller's comparison.
    int n = -1;
    const int c = InterfaceAnalex::ConjugueLecture(v, 0, mode, temps, 0, lignes, &n, pronominal);
    if (code != nullptr) *code = c;
    if (nb != nullptr) *nb = n;
    std::vector<std::string> r;
    // A row without a form has a null maForme. It becomes "" instead of being skipped, so an index
    // in the result still names the same person.
    for (const auto& l : lignes) r.push_back(l->maForme ? Utf8(*l->maForme) : "");
    // The texts are copied into r before this call, because the rows belong to the list and must
    // not be read once it is released.
    InterfaceAnalex::LibereConjugaison(lignes);
    EXPECT_TRUE(lignes.empty());
    return r;
}

using V = std::vector<std::string>;

// Holds the heap that the test verbs are built from. GoogleTest makes a new fixture for each test,
// so no verb outlives the test that made it.
class ConjugaisonLectures : public ::testing::Test {
protected:
    Tas tas{65536, 65536};
};

TEST_F(ConjugaisonLectures, APronominalConjugationKeepsThePersonsTheTraitsAllow)
{
    // Trait 2025: the verb may be pronominal.
    VerbeEssai plain{&tas, FormesAimer(), {T(2025)}};
    // Each further trait removes persons, by row index from 0: 2082 leaves only row 2, 2065 leaves
    // rows 2 and 5, and 2066 removes rows 0 and 1.
    VerbeEssai impersonnel{&tas, FormesAimer(), {T(2025), T(2082)}};
    VerbeEssai troisiemes{&tas, FormesAimer(), {T(2025), T(2065)}};
    VerbeEssai sansPremieres{&tas, FormesAimer(), {T(2025), T(2066)}};
    int code = -1, nb = -1;
    EXPECT_EQ(Formes(NouveauVerbe(tas, plain), 0, 1, true, &code, &nb),
              (V{"m’aime", "t’aimes", "s’aime", "ns aimons", "vs aimez", "s’aiment"}));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(nb, 6);
    // Six rows still come back, but the count covers only those with a form: one here, against six
    // for the verb without restriction.
    EXPECT_EQ(Formes(NouveauVerbe(tas, impersonnel), 0, 1, true, &code, &nb), (V{"", "", "s’aime", "", "", ""}));
    EXPECT_EQ(nb, 1);
    EXPECT_EQ(Formes(NouveauVerbe(tas, troisiemes), 0, 1, true), (V{"", "", "s’aime", "", "", "s’aiment"}));
    EXPECT_EQ(Formes(NouveauVerbe(tas, sansPremieres), 0, 1, true),
              (V{"", "", "s’aime", "ns aimons", "vs aimez", "s’aiment"}));
    // The plain conjugation keeps every person.
    EXPECT_EQ(Formes(NouveauVerbe(tas, impersonnel), 0, 1, false),
              (V{"aime", "aimes", "aime", "aimons", "aimez", "aiment"}));
    // The imperative of a pronominal conjugation.
    EXPECT_EQ(Formes(NouveauVerbe(tas, plain), 3, 1, true), (V{"aime-toi", "aimons-nous", "aimez-vous"}));
    // The imperative has three rows, none of them a third person. A verb limited to the third
    // person singular therefore has three empty rows, while trait 2066 empties only the first.
    EXPECT_EQ(Formes(NouveauVerbe(tas, impersonnel), 3, 1, true), (V{"", "", ""}));
    EXPECT_EQ(Formes(NouveauVerbe(tas, sansPremieres), 3, 1, true), (V{"", "aimons-nous", "aimez-vous"}));
    // The inverted forms of such a pronominal conjugation: none.
    EXPECT_TRUE(Formes(NouveauVerbe(tas, impersonnel), 6, 0, true).empty());
    // Here the pronominal request gives no row at all, not even empty ones, whereas the same verb
    // conjugated plain gives two.
    EXPECT_EQ(Formes(NouveauVerbe(tas, impersonnel), 6, 0, false).size(), 2u);
}

// Without trait 2025 the pronominal request is not an error: it is ignored, and the forms come out
// without a pronoun.
TEST_F(ConjugaisonLectures, AVerbThatCannotBePronominalIsConjugatedPlain)
{
    VerbeEssai aimer{&tas, FormesAimer()};
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    EXPECT_TRUE(InterfaceAnalex::NePeutEtrePronominal(*v));
    EXPECT_EQ(Formes(v, 0, 1, true), (V{"aime", "aimes", "aime", "aimons", "aimez", "aiment"}));
}

TEST_F(ConjugaisonLectures, ModesAndTensesOutOfRangeAreRefused)
{
    VerbeEssai aimer{&tas, FormesAimer()};
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    struct Cas {
        int auxiliaire, mode, temps, code;
    };
    // Each entry is auxiliary, mode, tense and expected code. The upper tense limit depends on the
    // mode: tense 5 is refused in mode 0, for instance. The last two entries are valid and show
    // that the call does not simply refuse everything.
    const Cas cas[] = {{0, 8, 1, 4}, {0, -1, 1, 4}, {0, 0, 5, 4},  {0, 0, 0, 4}, {0, 0, 99, 4}, {0, 7, 11, 4},
                       {0, 6, 1, 4}, {3, 0, 1, 4},  {-1, 0, 1, 4}, {0, 0, 6, 4}, {0, 1, 5, 4},  {0, 2, 10, 4},
                       {0, 4, 6, 4}, {0, 5, 5, 4},  {0, 3, 5, 4},  {0, 0, 1, 0}, {0, 4, 1, 0}};
    for (const Cas& c : cas) {
        ListeConjugaison lignes;
        EXPECT_EQ(InterfaceAnalex::ConjugueLecture(v, c.auxiliaire, c.mode, c.temps, 0, lignes, nullptr, false), c.code)
            << c.auxiliaire << " " << c.mode << " " << c.temps;
        if (c.code != 0) {
            EXPECT_TRUE(lignes.empty());
        }
    }
    ListeConjugaison lignes;
    // A missing verb has its own code, 3, even though the mode and tense given are valid.
    EXPECT_EQ(InterfaceAnalex::ConjugueLecture(nullptr, 0, 0, 1, 0, lignes, nullptr, false), 3);
}

TEST_F(ConjugaisonLectures, TheSubjectPronouns)
{
    VerbeEssai aimer{&tas, FormesAimer()};
    VerbeEssai pleuvoir{&tas, {{2, "pleut"}, {42, "pleuvoir"}}, {T(2670)}};
    VerbeEssai on{&tas, FormesAimer(), {T(2671), T(1453)}};
    Mot_Verbe* v = NouveauVerbe(tas, aimer);
    // Fixes the arguments that stay the same, leaving the verb, agreement (0 masculine, 1
    // feminine), person from 0 to 5, form and subjunctive to vary.
    const auto p = [&](Mot_Verbe* verbe, int accord, int personne, const char* forme, bool subjonctif) {
        return Utf8(InterfaceAnalex::DonnePronomSujet(verbe, nullptr, accord, personne, forme, subjonctif, false));
    };
    EXPECT_EQ(p(v, 0, 0, "aime", false), "j’");
    EXPECT_EQ(p(v, 0, 0, "aime", true), "que j’");
    // Elision follows the form passed in, not the verb: the same record gives "j’" before "aime"
    // and "je" before "chante".
    EXPECT_EQ(p(v, 0, 0, "chante", false), "je");
    EXPECT_EQ(p(v, 0, 0, "hache", false), "j’");  // the record elides before this «h»
    EXPECT_EQ(p(v, 0, 1, "aimes", true), "que tu");
    EXPECT_EQ(p(v, 0, 2, "aime", false), "il");
    EXPECT_EQ(p(v, 1, 2, "aime", false), "elle");
    // The subjunctive puts "que" in front, and it elides in turn before a pronoun starting with a
    // vowel.
    EXPECT_EQ(p(v, 1, 2, "aime", true), "qu’elle");
    EXPECT_EQ(p(v, 0, 3, "aimons", false), "ns");
    EXPECT_EQ(p(v, 0, 4, "aimez", true), "que vs");
    EXPECT_EQ(p(v, 1, 5, "aiment", false), "elles");
    EXPECT_EQ(p(v, 0, 5, "aiment", true), "qu’ils");
    // Persons outside 0 to 5 give an empty text, on either side of the range.
    EXPECT_EQ(p(v, 0, 6, "aime", false), "");
    EXPECT_EQ(p(v, 0, -1, "aime", false), "");
    // Trait 2670 forces "il" even though feminine agreement is asked for.
    EXPECT_EQ(p(NouveauVerbe(tas, pleuvoir, "pleut"), 1, 2, "pleut", false), "il");
    EXPECT_EQ(p(NouveauVerbe(tas, on), 0, 2, "aime", true), "qu’on");
}

}  // namespace
