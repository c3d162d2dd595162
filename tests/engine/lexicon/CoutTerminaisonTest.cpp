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

// The costs for a byte before the typed ending, found from those for the
// neutral byte with the endings that start with it asked again, are those
// found for it directly: every byte, on typed endings near the endings and
// random ones.
TEST(CoutTerminaison, LesCoutsDUnOctetAvantSeTrouventDepuisLOctetNeutre)
{
    const std::vector<std::string> terminaisons = {
        "",    "s",   "x",    "e",    "es",  "ex",          "er",       "ers",      "ère"_mr, "ez",  "ent",
        "ant", "ait", "rais", "rons", "rre", "resse",       "ssions",   "ions",     "ées"_mr, "lle", "lles",
        "que", "tes", "ue",   "ure",  "ux",  "ièrement"_mr, "ellement", "issaient", "aient",  "t"};
    const ListeTerminaisons liste(terminaisons);
    std::vector<std::string> tapes = {"", "r", "rr", "re", "ree", "tes", "ttes", "llement", "aitt", "ssion"};
    for (const std::string& t : terminaisons) {
        tapes.push_back(t);
        for (std::size_t i = 0; i < t.size(); ++i) {
            tapes.push_back(t.substr(0, i) + t.substr(i + 1));
            tapes.push_back(t.substr(0, i) + t[i] + t.substr(i));
        }
    }
    uint32_t graine = 12345;
    const auto aleatoire = [&graine](uint32_t n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) % n;
    };
    const char lettres[] = "aeirstuxlnq\x8f";
    for (int k = 0; k < 300; ++k) {
        std::string t;
        for (uint32_t i = 0, n = aleatoire(7); i < n; ++i) t += lettres[aleatoire(sizeof lettres - 1)];
        tapes.push_back(t);
    }
    const int n = liste.Taille();
    int corriges = 0;
    for (const std::string& tape : tapes) {
        if (tape.size() > static_cast<std::size_t>(kMaxTerminaison)) continue;
        const int lt = static_cast<int>(tape.size());
        const char neutre = liste.Neutre(tape.data(), lt);
        ASSERT_NE(neutre, 0);
        ASSERT_FALSE(ListeTerminaisons::AvantDuTape(tape.data(), lt, neutre));
        std::vector<int8_t> base(static_cast<std::size_t>(n));
        liste.Couts(tape.data(), lt, neutre, base.data());
        for (int a = 0; a < 256; ++a) {
            const auto avant = static_cast<char>(a);
            std::vector<int8_t> direct(static_cast<std::size_t>(n));
            liste.Couts(tape.data(), lt, avant, direct.data());
            if (ListeTerminaisons::AvantDuTape(tape.data(), lt, avant)) continue;
            std::vector<int8_t> corrige = base;
            liste.CorrigeAvant(tape.data(), lt, avant, corrige.data());
            ASSERT_EQ(corrige, direct) << "« " << tape << " » after " << a;
            if (corrige != base) ++corriges;
        }
    }
    // The byte before does change costs, and the correction finds them.
    EXPECT_GT(corriges, 20);
}

}  // namespace
