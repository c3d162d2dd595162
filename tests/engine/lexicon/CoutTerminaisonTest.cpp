// The cost of reading a typed ending as another one.
#include "engine/lexicon/CoutTerminaison.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"

namespace {

int Cout(const std::string& tape, const std::string& terminaison, char avant = 0)
{
    return CoutTerminaison(tape.data(), static_cast<int>(tape.size()), terminaison.data(),
                           static_cast<int>(terminaison.size()), avant);
}

TEST(CoutTerminaison, OneEditByItsKind)
{
    struct Cas {
        std::string tape, terminaison;
        char avant;
        int cout;
    };
    const Cas cas[] = {
        {"ait", "ait", 't', 0},             // the same ending
        {"ére"_mr, "ère"_mr, 'i', 1},       // an accent
        {"rra", "ra", 'e', 1},              // a doubled letter dropped (arrêterra)
        {"aitt", "ait", 't', 1},            // the same at the end (chantaitt)
        {"rr", "r", 'e', 1},                // the doubled letter before is the stem's (décoderr)
        {"ene", "enne", 'i', 1},            // a letter doubled (acadiene)
        {"on", "ons", 'e', 1},              // a silent final letter added (mangeon)
        {"ure", "ur", 'e', 1},              // a silent final letter dropped (lecteure)
        {"ant", "ent", 'r', 2},             // endings that sound alike
        {"er", "ez", 'i', 2},               // the same after a common beginning (voudrier)
        {"ls", "ux", 'a', 2},               // a plural in -x written with an s (globals)
        {"re", "er", 'm', 3},               // two letters swapped (supprimre)
        {"isions", "issions", 't', 1},      // long endings a letter apart (mutisions)
        {"issions", "isions", 't', 1},      //
        {"issions", "sions", 't', 5},       // two letters apart, one of them long
        {"rons", "erons", 'l', 4},          // another letter added (parlrons)
        {"an", "ait", 's', 5},              // two edits: above the largest cost
        {"asion", "assions", 't', 5},       // two cheap edits are still two
        {std::string(20, 'a'), "a", 0, 5},  // too long a text
    };
    for (const Cas& c : cas) {
        const int cout = Cout(c.tape, c.terminaison, c.avant);
        if (c.cout > kCoutTerminaisonMax)
            EXPECT_GT(cout, kCoutTerminaisonMax) << c.tape << " / " << c.terminaison;
        else
            EXPECT_EQ(cout, c.cout) << c.tape << " / " << c.terminaison;
    }
}

TEST(CoutTerminaison, EndingsThatSoundAlikeByTheirGroups)
{
    struct Cas {
        std::string tape, terminaison;
        int cout;
    };
    const Cas cas[] = {
        {"aient", "ès"_mr, 2},  // the longest ending of its group
        {"ent", "es", 2},       // an ending of two groups: the silent one
        {"ent", "ants", 2},     // and the nasal one
        {"es", "ants", 5},      // an ending in two groups joins no two groups
        {"aux", "aus", 2},      // the same for -aux
        {"aux", "als", 2},      //
        {"als", "aus", 4},      // two groups that share -aux: a letter replaced
        {"ir", "ies", 5},       // an ending of no group
        {"tez", "ter", 2},      // a group ending after a common beginning
        {"tez", "tes", 4},      // ends of different groups: a letter replaced
    };
    for (const Cas& c : cas) {
        const int cout = Cout(c.tape, c.terminaison, 'r');
        if (c.cout > kCoutTerminaisonMax)
            EXPECT_GT(cout, kCoutTerminaisonMax) << c.tape << " / " << c.terminaison;
        else
            EXPECT_EQ(cout, c.cout) << c.tape << " / " << c.terminaison;
    }
}

// A list of endings gives, for one typed ending, each ending's cost as asked
// alone: exact, near (an accent, a letter, two swapped, a group), far, of
// another length, empty, and past the longest texts compared.
TEST(CoutTerminaison, AListGivesEachEndingsCostAsAskedAlone)
{
    const std::vector<std::string> terminaisons = {
        "",
        "e",
        "es",
        "ent",
        "ait",
        "aient",
        "ons",
        "ez",
        "er",
        "ère"_mr,
        "ée"_mr,
        "eur",
        "euse",
        "rions",
        "issions",
        std::string(16, 'a'),
        std::string(17, 'a'),
    };
    const ListeTerminaisons liste(terminaisons);
    ASSERT_EQ(liste.Taille(), static_cast<int>(terminaisons.size()));
    const std::string tapes[] = {"",
                                 "e",
                                 "ent",
                                 "ais",
                                 "ére"_mr,
                                 "rinos",
                                 "isisons",
                                 "eus",
                                 "ees",
                                 "aitt",
                                 "zzz",
                                 "eure",
                                 std::string(16, 'a'),
                                 std::string(17, 'a')};
    for (const std::string& tape : tapes) {
        for (const char avant : {'\0', 'r', 'e', 'a'}) {
            std::vector<int8_t> couts(terminaisons.size(), -1);
            liste.Couts(tape.data(), static_cast<int>(tape.size()), avant, couts.data());
            for (std::size_t i = 0; i < terminaisons.size(); ++i)
                EXPECT_EQ(couts[i], Cout(tape, terminaisons[i], avant)) << tape << " / " << terminaisons[i];
        }
    }
}

// The same on every ending of the lists the lookup uses and typed endings
// made from them by one edit or two (long ones among them), each after
// several letters: a list refuses on their lengths only what the cost alone
// refuses.
TEST(CoutTerminaison, AListAnswersAsTheCostOnEditedEndings)
{
    const std::vector<std::string> terminaisons = {"",       "s",       "ent",      "aient",      "erions", "issions",
                                                   "assent", "eraient", "erassent", "issaient",   "ions",   "ées"_mr,
                                                   "ures",   "eresse",  "ellement", "ièrement"_mr};
    const ListeTerminaisons liste(terminaisons);
    std::vector<std::string> tapes;
    for (const std::string& t : terminaisons) {
        tapes.push_back(t);
        for (std::size_t i = 0; i <= t.size(); ++i) {
            tapes.push_back(t.substr(0, i) + "s" + t.substr(i));  // a letter added
            if (i < t.size()) {
                tapes.push_back(t.substr(0, i) + t.substr(i + 1));         // a letter dropped
                tapes.push_back(t.substr(0, i) + "x" + t.substr(i + 1));   // a letter replaced
                tapes.push_back(t.substr(0, i) + "ss" + t.substr(i + 1));  // replaced and added
            }
            if (i + 1 < t.size()) tapes.push_back(t.substr(0, i) + t.substr(i + 2));  // two dropped
        }
    }
    for (const std::string& tape : tapes) {
        if (tape.size() > static_cast<std::size_t>(kMaxTerminaison)) continue;
        for (const char avant : {'\0', 's', 'r', 'i'}) {
            std::vector<int8_t> couts(terminaisons.size(), -1);
            liste.Couts(tape.data(), static_cast<int>(tape.size()), avant, couts.data());
            for (std::size_t i = 0; i < terminaisons.size(); ++i)
                ASSERT_EQ(couts[i], Cout(tape, terminaisons[i], avant)) << tape << " / " << terminaisons[i];
        }
    }
}

}  // namespace
