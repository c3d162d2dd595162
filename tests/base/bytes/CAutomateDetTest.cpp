/*
 * Checks the path from a typed search text to a yes or no for a word: TraduisMotif rewrites the
 * text as an expression, Compile turns the expression into a deterministic automaton, and
 * AccepteChaine runs a word through it. For anagrams, PrepareAnagramme comes first and leaves a
 * pool of letters inside the CAutomateDet, which the matching calls then read and may reorder.
 * That pool is the state shared between calls, so the random tests either put it back before a
 * search or keep two objects in step. Answers are compared with fixed tables, with a plain search
 * written here, and with a copy of the automaton that is followed transition by transition.
 */
#include "base/bytes/CAutomateDet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "base/bytes/IterChainesAcceptees.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"

namespace {

// Translates a text and returns the expression. The buffer is full of '#' beforehand, so the
// string returned ends only where TraduisMotif wrote its zero byte; zeros left by the allocation
// would hide a missing terminator.
std::string Traduis(CAutomateDet& a, const char* texte, bool separateurs = false, bool jokers = false,
                    bool moinsDeLettres = false, bool anagramme = false, size_t capacite = 2000)
{
    std::vector<char> sortie(capacite, '#');
    EXPECT_TRUE(a.TraduisMotif(texte, separateurs, sortie.data(), capacite, jokers, moinsDeLettres, anagramme));
    return sortie.data();
}

// Words accepted and refused by the automaton of an expression.
struct CasExpression {
    // In an expression, symbols are separated by spaces, and a symbol is a label that may be
    // several characters long, such as N5 or K044.
    const char* expression;
    std::vector<const char*> acceptes;
    std::vector<const char*> refuses;
};

// The ASSERT_TRUE leaves this helper alone, so when one expression does not compile the caller
// still goes on to the next one; the trace names the expression in the failures reported.
void VerifieExpression(const CasExpression& c)
{
    SCOPED_TRACE(c.expression);
    CAutomateDet a;
    auto automate = a.Compile(c.expression);
    ASSERT_TRUE(automate);
    for (const char* mot : c.acceptes)
        EXPECT_TRUE(a.AccepteChaine(*automate, 0, mot, false, false, false)) << '"' << mot << '"';
    for (const char* mot : c.refuses)
        EXPECT_FALSE(a.AccepteChaine(*automate, 0, mot, false, false, false)) << '"' << mot << '"';
}

TEST(CAutomateDet, TranslationOfSearchTexts)
{
    CAutomateDet a;
    EXPECT_EQ(Traduis(a, "ch?t"), "c h X t ");
    EXPECT_EQ(Traduis(a, "Ab*"), "a b X* ");
    // With separators on, {B*} goes before each letter and at the end, so separators may stand
    // anywhere in the word. In the next case it is put only between the two letters and not beside
    // an X*.
    EXPECT_EQ(Traduis(a, "ab", true), "{B*}a {B*}b {B*}");
    EXPECT_EQ(Traduis(a, "*ab*", true), "X* a {B*}b X* ");
    EXPECT_EQ(Traduis(a, "G"), "g ");
    EXPECT_EQ(Traduis(a, "É"_mr), std::string("é"_mr) + " ");
    // The digit comes out as N5 and not bare, since Compile gives a bare 0 or 1 a meaning of its
    // own: no word at all, or the empty word.
    EXPECT_EQ(Traduis(a, "a5#&"), "a N5 C V ");
    // The apostrophe, the curly quote and the backquote all become ', and the three dashes become
    // -. The comma has no letter label here and is written as K and its code in three decimal
    // digits, 44 giving K044.
    EXPECT_EQ(Traduis(a, "l'’`-–— .?,"_mr), "l ' ' ' - - - E F X K044 ");
    EXPECT_EQ(Traduis(a, ""), "");

    // At most 1600 bytes, and never a symbol cut in the middle.
    const std::string longue(1000, ',');
    // A comma takes 5 bytes, so 1000 of them would need 5000; the result stops after 320 whole
    // symbols, 1600 bytes. The buffer of 2000 is larger, so it is the translator's own limit that
    // is met.
    const std::string traduite = Traduis(a, longue.c_str());
    EXPECT_EQ(traduite.size(), 1600u);
    EXPECT_EQ(traduite.substr(1595), "K044 ");
    // Three symbols take 6 bytes and the zero a seventh; "t " would bring the total to 9, more
    // than the 8 available, so it is dropped whole and the call still succeeds.
    EXPECT_EQ(Traduis(a, "ch?t", false, false, false, false, 8), "c h X ");
    EXPECT_EQ(Traduis(a, std::string(900, 'a').c_str()).size(), 1600u);

    char petit[1];
    // One byte has room for the terminator only: the result is an empty string and not a failure.
    // A null text is what makes the call return false.
    EXPECT_TRUE(a.TraduisMotif("abc", false, petit, 1, false, false, false));
    EXPECT_EQ(petit[0], 0);
    EXPECT_FALSE(a.TraduisMotif(nullptr, false, petit, 1, false, false, false));
}

TEST(CAutomateDet, ExpressionsAndTheirWords)
{
    // Symbols side by side follow one another and bind tighter than |, so "a | b c" takes "a" and
    // "bc" but not "ac". Braces make their content optional, 0 stands for no word and 1 for the
    // empty word, and quotes give a label that is not a plain name.
    const CasExpression cas[] = {
        {"a b", {"ab"}, {"", "a", "b", "abb", "ba"}},
        {"a | b c", {"a", "bc"}, {"b", "c", "abc", "ac"}},
        {"{a} b", {"b", "ab"}, {"a", "aab", ""}},
        {"a? b", {"b", "ab"}, {"a", "aab", "a?b"}},
        {"a+", {"a", "aaa"}, {"", "b"}},
        {"a*", {"", "a", "aaaa"}, {"b", "ab"}},
        {"(a | b)* c", {"c", "abc", "bac", "bbbbc"}, {"ab", "ca", ""}},
        {"(a b)+ | c*", {"", "ab", "abab", "ccc"}, {"a", "abc", "aba"}},
        {"a (b c)* d?", {"a", "abc", "abcbcd", "ad"}, {"ab", "abcb", "dd"}},
        {"(a* b*)*", {"", "ab", "ba", "aabba"}, {"c"}},
        {"((a?)*)+ b", {"b", "ab", "aaab"}, {"", "a"}},
        {"0", {}, {"", "a"}},
        {"1", {""}, {"a"}},
        {"a 0 | b", {"b"}, {"a", ""}},
        {"1 a 1", {"a"}, {""}},
        {"\"-\" \"'\"", {"-'"}, {"-"}},
        // Recovery of faulty brackets.
        {"( a", {"a"}, {""}},
        {"a ) b", {"ab"}, {"a"}},
        {"a } b", {"ab"}, {"b"}},
        {"{a b", {"", "ab"}, {"a"}},
        {"(a}", {"a"}, {""}},
        {"{a)", {"", "a"}, {"aa"}},
        // A character that starts no token ends the text.
        {"a ; b", {"a"}, {"ab", "b"}},
        // Definitions: later uses of the name stand for the expression,
        // earlier ones stay the symbol.
        {"x = a b , x x", {"abab"}, {"xx", "ab"}},
        {"y = x , x = a , y x", {"xa"}, {"aa", "xx"}},
    };
    for (const CasExpression& c : cas) VerifieExpression(c);
}

TEST(CAutomateDet, RefusedExpressions)
{
    CAutomateDet a;
    // Each part before a comma has to be a definition with a single name on its left, and an
    // expression has to follow the last one: "x = a" defines x but leaves nothing to compile, and
    // "a , b" has no definition before its comma.
    for (const char* expression :
         {"a , b", "x = a", "a b = c", "x = y = z", "", "*", "a |", "( )", "\"abc", "| a", ", a"}) {
        EXPECT_FALSE(a.Compile(expression)) << expression;
    }
    EXPECT_FALSE(a.Compile(nullptr));
    // The object compiles again after a refusal.
    EXPECT_TRUE(a.Compile("a b"));
}

// Reading from the left, a deterministic automaton can't know where the word will end, so it has
// to remember for each of the last n + 1 letters whether it was an a. With n = 2 that is 3 letters
// and 8 states.
std::string ExpressionDuSuffixe(int n)
{
    // Words whose (n+1)-th letter from the end is an a: the minimal automaton
    // has 2^(n+1) states.
    std::string e = "(a | b)* a";
    for (int i = 0; i < n; ++i) e += " (a | b)";
    return e;
}

TEST(CAutomateDet, Limits)
{
    CAutomateDet a;
    auto petit = a.Compile(ExpressionDuSuffixe(2).c_str());
    ASSERT_TRUE(petit);
    EXPECT_EQ(petit->monNbEtats, 8);
    // In "babb" the third letter from the end is the a; in "abbb" the a is the fourth, one place
    // too far.
    EXPECT_TRUE(a.AccepteChaine(*petit, 0, "babb", false, false, false));
    EXPECT_FALSE(a.AccepteChaine(*petit, 0, "abbb", false, false, false));

    auto moyen = a.Compile(ExpressionDuSuffixe(8).c_str());
    ASSERT_TRUE(moyen);
    EXPECT_EQ(moyen->monNbEtats, 512);
    // The word has 12 letters with its a at index 3, the ninth from the end, as n = 8 asks. In the
    // next word the a is at index 2, the tenth from the end.
    EXPECT_TRUE(a.AccepteChaine(*moyen, 0, "bbbabbbbbbbb", false, false, false));
    EXPECT_FALSE(a.AccepteChaine(*moyen, 0, "bbabbbbbbbbb", false, false, false));

    // More than 1024 states.
    EXPECT_FALSE(a.Compile(ExpressionDuSuffixe(10).c_str()));

    // The symbol area holds 1000 bytes of symbol texts.
    std::string symboles;
    // Repeated symbols each take room: "a" with its terminator is 2 bytes, so 400 need 800 and
    // fit, while 600 need 1200 and don't. A chain of 600 letters has 601 states, below the state
    // limit, so that limit is not what refuses it.
    for (int i = 0; i < 400; ++i) symboles += "a ";
    EXPECT_TRUE(a.Compile(symboles.c_str()));
    for (int i = 0; i < 200; ++i) symboles += "a ";
    EXPECT_FALSE(a.Compile(symboles.c_str()));

    // At most 50 distinct labels in one state.
    std::string alternatives = "n0";
    // The labels n0 to n49 all leave the initial state, exactly 50 of them; n50 is the one too
    // many.
    for (int i = 1; i < 50; ++i) alternatives += " | n" + std::to_string(i);
    EXPECT_TRUE(a.Compile(alternatives.c_str()));
    alternatives += " | n50";
    EXPECT_FALSE(a.Compile(alternatives.c_str()));
}

TEST(CAutomateDet, MinimalAutomataWithSortedLabels)
{
    CAutomateDet a;
    // The counts include no dead state: a letter without a transition is simply refused. "(a b)*"
    // therefore needs 2 states, and "a b | a c" needs 3 because both branches share the state
    // after a and the final one.
    struct Cas {
        const char* expression;
        int etats;
    } cas[] = {
        {"a*", 1}, {"a b | a c", 3}, {"(a | b)*", 1}, {"a+ | a", 2}, {"(a b)* | (a b)+", 2}, {"x (c | b | a)", 3},
    };
    for (const Cas& c : cas) {
        auto automate = a.Compile(c.expression);
        ASSERT_TRUE(automate) << c.expression;
        EXPECT_EQ(automate->monNbEtats, c.etats) << c.expression;
    }
    auto automate = a.Compile("x (c | b | \"a\" | B) y");
    ASSERT_TRUE(automate);
    // State 0 is the initial state and x is its only way out, so its first transition leads to the
    // state that holds the four labels.
    const EtatAutomate& apresX = automate->mesEtats[automate->mesEtats[0].mesTransitions[0].monEtatCible];
    ASSERT_EQ(apresX.monNbTransitions, 4);
    // The order is that of the bytes, capitals before small letters. The quoted "a" is the same
    // label as a bare a, while B remains the separator class and is not a folded b.
    EXPECT_STREQ(apresX.mesTransitions[0].monEtiquette, "B");
    EXPECT_STREQ(apresX.mesTransitions[1].monEtiquette, "a");
    EXPECT_STREQ(apresX.mesTransitions[2].monEtiquette, "b");
    EXPECT_STREQ(apresX.mesTransitions[3].monEtiquette, "c");
    // All four lead to the same state, and labels are shared names.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(apresX.mesTransitions[i].monEtatCible, apresX.mesTransitions[0].monEtatCible);
}

TEST(CAutomateDet, CharacterTests)
{
    CAutomateDet a;
    // A capital is a class or a coded label and not the letter itself, so Q12 refuses even 'Q'. K
    // takes three digits, reduced to a byte: 300 - 256 = 44 is the comma, while K04 matches
    // nothing. X takes the comma and the space only with the separators option, and a small letter
    // takes its capital or accented forms only with folding.
    struct Cas {
        const char* etiquette;
        char c;
        bool pliage;
        bool separateurs;
        bool attendu;
    } cas[] = {
        {"B", ',', false, false, true},     {"B", ' ', false, false, true},        {"B", 'a', false, false, false},
        {"B", '5', false, false, false},    {"B", '\xB5', false, false, false},    {"B", '\xBD', false, false, false},
        {"C", 'b', false, false, true},     {"C", 'B', false, false, true},        {"C", '#', false, false, true},
        {"C", 'a', false, false, false},    {"E", ' ', false, false, true},        {"E", 'e', false, false, false},
        {"F", '.', false, false, true},     {"F", 'f', false, false, false},       {"U", '1', false, false, true},
        {"Z", '0', false, false, true},     {"V", 'e', false, false, true},        {"V", 'E', false, false, true},
        {"V", '&', false, false, true},     {"V", 'c', false, false, false},       {"X", 'a', false, false, true},
        {"X", '7', false, false, true},     {"X", '\'', false, false, true},       {"X", '\xD5', false, false, true},
        {"X", '-', false, false, true},     {"X", ',', false, false, false},       {"X", ',', false, true, true},
        {"X", ' ', false, true, true},      {"a", 'a', false, false, true},        {"a", 'A', false, false, false},
        {"a", 'A', true, false, true},      {"e", "é"_mr[0], false, false, false}, {"e", "é"_mr[0], true, false, true},
        {"?", ';', false, false, true},     {"&", 'o', false, false, true},        {"&", 't', false, false, false},
        {"#", 't', false, false, true},     {"#", 'o', false, false, false},       {"N5", '5', false, false, true},
        {"N5", '6', false, false, false},   {"K044", ',', false, false, true},     {"K300", ',', false, false, true},
        {"K044", ';', false, false, false}, {"K04", ',', false, false, false},     {"Q12", 'Q', false, false, false},
        {"", 'a', false, false, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(a.AccepteCaractere(c.etiquette, c.c, false, c.pliage, c.separateurs), c.attendu)
            << c.etiquette << " / " << c.c;
}

TEST(CAutomateDet, FoldingAndSeparatorsInWords)
{
    CAutomateDet a;
    // The expression is "{B*}e {B*}t {B*}e {B*}", so the - and the . of "e-t.e" are taken by the B
    // loops without any option at matching time. Accents and capitals, in contrast, are decided by
    // the folding flag of AccepteChaine.
    const std::string motif = Traduis(a, "ete", true);
    auto automate = a.Compile(motif.c_str());
    ASSERT_TRUE(automate);
    EXPECT_TRUE(a.AccepteChaine(*automate, 0, "ete", false, false, false));
    EXPECT_TRUE(a.AccepteChaine(*automate, 0, "e-t.e", false, false, false));
    EXPECT_FALSE(a.AccepteChaine(*automate, 0, "été"_mr, false, false, false));
    EXPECT_TRUE(a.AccepteChaine(*automate, 0, "été"_mr, false, true, false));
    EXPECT_TRUE(a.AccepteChaine(*automate, 0, "ÉTÉ"_mr, false, true, false));

    const std::string etoile = Traduis(a, "ch?t*");
    automate = a.Compile(etoile.c_str());
    ASSERT_TRUE(automate);
    for (const char* mot : {"chat", "chats", "chatouille", "chut"})
        EXPECT_TRUE(a.AccepteChaine(*automate, 0, mot, false, false, false)) << mot;
    // '?' needs exactly one character, which "cht" lacks. In "ch,t" that character is a comma,
    // which X refuses until the separators option is given below.
    for (const char* mot : {"cht", "chien", "ch,t"})
        EXPECT_FALSE(a.AccepteChaine(*automate, 0, mot, false, false, false)) << mot;
    EXPECT_TRUE(a.AccepteChaine(*automate, 0, "ch,t", false, false, true));
    // The automaton has 5 states, so 7 is past its end. A start state outside the range is
    // answered by false.
    EXPECT_FALSE(a.AccepteChaine(*automate, 7, "chat", false, false, false));
    EXPECT_FALSE(a.AccepteChaine(*automate, -1, "chat", false, false, false));
}

TEST(CAutomateDet, AnagramsWithJokers)
{
    CAutomateDet a;
    char texte[32];
    // The result has one G for each entry of the pool. Jokers add two '?' after the letters, so
    // "ab" gives four entries and four G.
    const char* g = a.PrepareAnagramme("ab", -1, texte, sizeof texte, nullptr, true);
    ASSERT_EQ(g, texte);
    EXPECT_STREQ(texte, "GGGG");
    EXPECT_STREQ(a.DonneReserveAnagramme(), "ab??");
    const std::string motif = Traduis(a, g, false, true, false, true);
    EXPECT_EQ(motif, "G00  G01  {G02}  {G03}  ");
    auto automate = a.Compile(motif.c_str());
    ASSERT_TRUE(automate);
    // The two added positions are optional, so words of 2 to 4 letters can pass. "cab" is refused
    // although "abc" is accepted: here the added jokers extend the word after its two letters and
    // don't replace the first one.
    for (const char* mot : {"ab", "ba", "abc", "abcd", "bac"})
        EXPECT_TRUE(a.AccepteChaine(*automate, 0, mot, true, false, false)) << mot;
    for (const char* mot : {"cab", "a", "abcde", "aa"})
        EXPECT_FALSE(a.AccepteChaine(*automate, 0, mot, true, false, false)) << mot;
}

// The plain depth-first search over the transitions, every branch searched
// again wherever it is met, the labels tested by `a` (its pool): the answers
// to keep.
bool RechercheSimple(CAutomateDet& a, const AutomateDeterministe& automate, int etat, const char* chaine, bool jokers,
                     bool pliage = false, bool separateurs = false)
{
    // One level of the search: the state reached and the index of the next transition to try, so
    // that coming back to a level goes on where it stopped.
    struct Pas {
        int etat;
        int prochaine;
    };
    // The stack replaces recursion. Its depth also gives the place in the word: with k + 1
    // entries, the character to read is chaine[k].
    std::vector<Pas> pile = {{etat, 0}};
    while (!pile.empty()) {
        Pas& pas = pile.back();
        const size_t position = pile.size() - 1;
        const EtatAutomate& e = automate.mesEtats[pas.etat];
        // At the end of the word only a final state accepts. Otherwise this level is dropped and
        // the one below tries its next transition.
        if (!chaine[position]) {
            if (e.jeSuisFinal) return true;
            pile.pop_back();
            continue;
        }
        bool descendu = false;
        while (pas.prochaine < e.monNbTransitions) {
            const TransitionAutomate& t = e.mesTransitions[pas.prochaine++];
            // With a pool label this call may reorder the pool of `a`, and nothing here restores
            // it when the search backs up. Callers that compare pools afterwards count on this.
            if (a.AccepteCaractere(t.monEtiquette, chaine[position], jokers, pliage, separateurs)) {
                // push_back may move the stack and leave `pas` dangling, so the loop is left at
                // once and the reference is taken again at the next turn. The index was advanced
                // before the test, so this transition won't be tried twice.
                pile.push_back({t.monEtatCible, 0});
                descendu = true;
                break;
            }
        }
        if (!descendu) pile.pop_back();
    }
    return false;
}

// Sorting makes two pools equal when they hold the same entries, whatever order the searches left
// them in.
std::string Trie(std::string s)
{
    std::sort(s.begin(), s.end());
    return s;
}

TEST(CAutomateDet, AnagramSearchAnswersAsThePlainSearch)
{
    // Pools with repeated letters and jokers, words of their letters, each
    // from the pool as prepared: the answer is that of the plain search, and
    // the pool left holds the same entries.
    std::mt19937 alea(217);
    const char* lettres = "aabbcdeé?";
    for (int essai = 0; essai < 300; ++essai) {
        std::string reserve;
        const int n = 2 + static_cast<int>(alea() % 8);
        for (int k = 0; k < n; ++k) reserve += lettres[alea() % std::strlen(lettres)];
        const bool jokers = alea() % 2 == 0;
        CAutomateDet a;
        char texte[64];
        const char* g = a.PrepareAnagramme(reserve.c_str(), -1, texte, sizeof texte, nullptr, jokers);
        ASSERT_NE(g, nullptr);
        auto automate = a.Compile(Traduis(a, g, false, jokers, alea() % 2 == 0, true).c_str());
        if (!automate) continue;
        const std::string pool = a.DonneReserveAnagramme();
        for (int m = 0; m < 8; ++m) {
            std::string mot;
            const int longueur = 1 + static_cast<int>(alea() % 10);
            for (int k = 0; k < longueur; ++k) mot += "abcde"[alea() % 5];
            // The first search may have reordered the pool, so it is written back before each of
            // the two. The copy was taken from this same pool and has its length, so it fits the
            // place it came from.
            std::strcpy(const_cast<char*>(a.DonneReserveAnagramme()), pool.c_str());
            const bool attendu = RechercheSimple(a, *automate, 0, mot.c_str(), jokers);
            const std::string poolAttendu = a.DonneReserveAnagramme();
            std::strcpy(const_cast<char*>(a.DonneReserveAnagramme()), pool.c_str());
            ASSERT_EQ(a.AccepteChaine(*automate, 0, mot.c_str(), jokers, false, false), attendu)
                << reserve << " / " << mot;
            ASSERT_EQ(Trie(a.DonneReserveAnagramme()), Trie(poolAttendu)) << reserve << " / " << mot;
        }
    }
}

// One random case of the search's equivalence: a pattern, the pool it was
// prepared with, and the options of the tests.
struct CasAleatoire {
    // The letters as typed, before PrepareAnagramme adds its jokers; each object that takes part
    // prepares its own pool from them.
    std::string reserve;
    std::string motif;
    bool jokers = false, pliage = false, separateurs = false;
};

// Words tested one after the other by the search of `a` and by the plain
// search over the labels of `reference` (prepared with the same pool), each
// keeping the pool the last test left; from state 0 and from other states.
void ComparePlainSearch(const CasAleatoire& c, std::mt19937& alea, const char* caracteres)
{
    SCOPED_TRACE(c.reserve + " -> " + c.motif);
    // Two objects, because both searches may reorder the pool they use: with a single one, the
    // second search would start from what the first left.
    CAutomateDet a, reference;
    char texte[64];
    ASSERT_NE(a.PrepareAnagramme(c.reserve.c_str(), -1, texte, sizeof texte, nullptr, c.jokers), nullptr);
    ASSERT_NE(reference.PrepareAnagramme(c.reserve.c_str(), -1, texte, sizeof texte, nullptr, c.jokers), nullptr);
    auto automate = a.Compile(c.motif.c_str());
    // A random pattern may be refused by Compile; there is then nothing to compare and the case is
    // passed over.
    if (!automate) return;
    const std::string pool = a.DonneReserveAnagramme();
    for (int m = 0; m < 12; ++m) {
        std::string mot;
        const int longueur = static_cast<int>(alea() % 11);
        for (int k = 0; k < longueur; ++k) mot += caracteres[alea() % std::strlen(caracteres)];
        // Mostly from state 0 keeping the pool; sometimes from another state
        // with the pool as prepared.
        int etat = 0;
        if (alea() % 4 == 0) {
            // Any index below monNbEtats will do, reached from state 0 with this pool or not. Both
            // pools are reset together, otherwise the two searches would no longer start from the
            // same entries.
            etat = static_cast<int>(alea() % static_cast<unsigned>(automate->monNbEtats));
            std::strcpy(const_cast<char*>(a.DonneReserveAnagramme()), pool.c_str());
            std::strcpy(const_cast<char*>(reference.DonneReserveAnagramme()), pool.c_str());
        }
        const bool attendu =
            RechercheSimple(reference, *automate, etat, mot.c_str(), c.jokers, c.pliage, c.separateurs);
        ASSERT_EQ(a.AccepteChaine(*automate, etat, mot.c_str(), c.jokers, c.pliage, c.separateurs), attendu)
            << "word \"" << mot << "\" from state " << etat << ", test " << m;
        // Equal answers are not enough: the next word starts from the pool left here, so a lost or
        // doubled entry would show up only later and be hard to trace.
        ASSERT_EQ(Trie(a.DonneReserveAnagramme()), Trie(reference.DonneReserveAnagramme())) << mot;
    }
}

TEST(CAutomateDet, AnagramSearchAnswersAsThePlainSearchInSequence)
{
    // Translated anagram patterns with every option (jokers, fewer letters,
    // separators, folding; jokers and separators in the pool itself): the
    // same answers as the plain search, word after word.
    std::mt19937 alea(2170);
    // As MacRoman the é is a single byte, so a draw on strlen picks a whole character.
    const char* lettres = "aabbcdeeé?&#-"_mr;
    for (int essai = 0; essai < 1500; ++essai) {
        CasAleatoire c;
        const int n = 1 + static_cast<int>(alea() % 8);
        for (int k = 0; k < n; ++k) c.reserve += lettres[alea() % std::strlen(lettres)];
        c.jokers = alea() % 2 == 0;
        c.pliage = alea() % 3 == 0;
        c.separateurs = alea() % 3 == 0;
        // This object serves only to obtain the pattern. The comparison prepares fresh pools, so
        // nothing done here carries over to it.
        CAutomateDet traducteur;
        char texte[64];
        const char* g = traducteur.PrepareAnagramme(c.reserve.c_str(), -1, texte, sizeof texte, nullptr, c.jokers);
        ASSERT_NE(g, nullptr);
        c.motif = Traduis(traducteur, g, c.separateurs, c.jokers, alea() % 2 == 0, true);
        ComparePlainSearch(c, alea, "abcdeeé- ?"_mr);
    }
}

TEST(CAutomateDet, PoolSearchOfAnyExpressionAnswersAsThePlainSearch)
{
    // Expressions naming pool positions in any order, repeated, skipped or
    // in loops, beside other symbols: where the pool cannot be read by its
    // letters only the search keeps it whole, with the same answers.
    std::mt19937 alea(2171);
    // The pools drawn below have 1 to 5 typed characters, so G03 can name a position past the end
    // of a short pool, which accepts nothing.
    const char* termes[] = {"G00",        "G01",  "G02",  "G03", "{G01}", "{G02}", "(G00 | G02)", "(G01 | G00)*",
                            "(a | G02)*", "G01*", "{B*}", "a",   "X",     "V",     "(G03 | X)*"};
    for (int essai = 0; essai < 1500; ++essai) {
        CasAleatoire c;
        const int n = 1 + static_cast<int>(alea() % 5);
        // The modulus 6 is the length of the literal in bytes, é being one byte in MacRoman; it
        // has to change with the literal.
        for (int k = 0; k < n; ++k) c.reserve += "abcé?&"_mr[alea() % 6];
        const int t = 1 + static_cast<int>(alea() % 6);
        for (int k = 0; k < t; ++k) c.motif += std::string(termes[alea() % std::size(termes)]) + " ";
        c.jokers = alea() % 2 == 0;
        c.pliage = alea() % 3 == 0;
        c.separateurs = alea() % 3 == 0;
        ComparePlainSearch(c, alea, "abcé "_mr);
    }
}

TEST(CAutomateDet, AnagramPool)
{
    CAutomateDet a;
    // Capitals become lower case; at most 25 characters are taken.
    Tas tas(256, 256);
    const char* g = a.PrepareAnagramme("CHAT", -1, nullptr, 0, &tas, false);
    EXPECT_STREQ(g, "GGGG");
    EXPECT_STREQ(a.DonneReserveAnagramme(), "chat");
    const std::string long_(40, 'z');
    g = a.PrepareAnagramme(long_.c_str(), -1, nullptr, 0, nullptr, true);
    // 25 letters kept out of 40, and the two jokers added after them.
    EXPECT_EQ(std::strlen(g), 27u);
    char petit[4];
    // The limit of 3 characters gives three G and the zero, which fill the 4 bytes exactly. The
    // whole word needs 5, so the call below returns null and not a cut text.
    EXPECT_EQ(a.PrepareAnagramme("chat", 3, petit, sizeof petit, nullptr, false), petit);
    EXPECT_STREQ(a.DonneReserveAnagramme(), "cha");
    EXPECT_EQ(a.PrepareAnagramme("chat", -1, petit, sizeof petit, nullptr, false), nullptr);

    // Fewer letters: the positions from the threshold (4 letters - 2) on
    // are optional.
    g = a.PrepareAnagramme("chat", -1, nullptr, 0, nullptr, false);
    const std::string motif = Traduis(a, g, false, false, true, true);
    EXPECT_EQ(motif, "G00  G01  {G02}  {G03}  ");
    auto automate = a.Compile(motif.c_str());
    ASSERT_TRUE(automate);
    // These words are tested one after the other without restoring the pool, so the answers can't
    // depend on the order in which an earlier word left it. "cc" fails because the pool has a
    // single c.
    for (const char* mot : {"ch", "tac", "chat", "tach", "ah"})
        EXPECT_TRUE(a.AccepteChaine(*automate, 0, mot, false, false, false)) << mot;
    for (const char* mot : {"c", "chats", "cc", "chut"})
        EXPECT_FALSE(a.AccepteChaine(*automate, 0, mot, false, false, false)) << mot;

    // Class jokers typed in the search text: '&' a vowel, '#' a consonant.
    g = a.PrepareAnagramme("r&#", -1, nullptr, 0, nullptr, false);
    automate = a.Compile(Traduis(a, g, false, false, false, true).c_str());
    ASSERT_TRUE(automate);
    // The three entries may be used in any order, but all of them are needed: "rtt" leaves the
    // vowel unused, "aie" has no r, and "ra" is one letter short.
    for (const char* mot : {"rat", "tra", "art", "rit", "rta"})
        EXPECT_TRUE(a.AccepteChaine(*automate, 0, mot, false, false, false)) << mot;
    for (const char* mot : {"rtt", "aie", "ra", ""})
        EXPECT_FALSE(a.AccepteChaine(*automate, 0, mot, false, false, false)) << mot;

    // A pool position beyond the pool accepts nothing.
    EXPECT_FALSE(a.AccepteCaractere("G07", 'r', false, false, false));
}

// The same automaton under another array of states: AccepteChaine then takes
// the transitions one by one (the reference answers).
struct Copie {
    std::vector<EtatAutomate> etats;
    AutomateDeterministe automate;
    explicit Copie(const AutomateDeterministe& a) : etats(a.mesEtats, a.mesEtats + a.monNbEtats)
    {
        // The automaton points into the vector beside it, so it can be used only while this object
        // lives and the vector keeps its size.
        automate.mesEtats = etats.data();
        automate.monNbEtats = a.monNbEtats;
    }
};

TEST(CAutomateDet, ByteLevelMatchingAgreesWithTheTransitions)
{
    // Words of every length over letters that the patterns use, capitals,
    // accented letters, separators and digits.
    const std::string alphabet = std::string("abcehilmnostuxAE5-', .") + "éÉèç"_mr;
    std::mt19937 alea(3);
    std::vector<std::string> mots = {"", "a", "ab", "chat", "chats"};
    for (int i = 0; i < 3000; ++i) {
        std::string mot;
        const int longueur = static_cast<int>(alea() % 16);
        for (int k = 0; k < longueur; ++k) mot += alphabet[alea() % alphabet.size()];
        mots.push_back(mot);
    }
    const char* motifs[] = {"ch?t*", "*tion", "#&#", "?e*", "*a*e*", "c'est", "a-b", "É*", "*5"};
    for (const char* motif : motifs) {
        // Separators in the pattern, as {B*}, and the separators option of the matching are
        // independent, so each pattern is run with the four combinations, with and without
        // folding.
        for (const bool separateurs : {false, true}) {
            CAutomateDet a;
            auto automate = a.Compile(Traduis(a, motif, separateurs).c_str());
            ASSERT_TRUE(automate) << motif;
            const Copie copie(*automate);
            for (const bool pliage : {false, true})
                for (const bool sepTest : {false, true})
                    for (const std::string& mot : mots)
                        ASSERT_EQ(a.AccepteChaine(*automate, 0, mot.c_str(), false, pliage, sepTest),
                                  a.AccepteChaine(copie.automate, 0, mot.c_str(), false, pliage, sepTest))
                            << motif << " / " << mot << " " << pliage << sepTest << separateurs;
        }
    }

    // Overlapping labels whose byte-level automaton would need thousands of
    // sets of states: beyond its limit the transitions are followed instead.
    CAutomateDet a;
    // By labels this automaton is small, 14 states, since a and X count as different symbols. By
    // bytes the letter a fits both, so the last 13 letters have to be remembered, up to 8192 sets
    // of states.
    auto automate = a.Compile("X* a X X X X X X X X X X X X");
    ASSERT_TRUE(automate);
    const Copie copie(*automate);
    for (int i = 0; i < 20000; ++i) {
        std::string mot;
        for (int k = 0; k < 20; ++k) mot += "ab"[alea() % 2];
        ASSERT_EQ(a.AccepteChaine(*automate, 0, mot.c_str(), false, false, false),
                  a.AccepteChaine(copie.automate, 0, mot.c_str(), false, false, false))
            << mot;
        // An answer known without any automaton: in a word of 20 letters the 12 final X leave
        // index 7 as the only place for the a, as 7 + 1 + 12 = 20.
        ASSERT_EQ(a.AccepteChaine(*automate, 0, mot.c_str(), false, false, false), mot[7] == 'a');
    }
}

TEST(CAutomateDet, SearchThroughTheTransitionsOnLongWords)
{
    // Labels that overlap at every step: followed one by one, the words
    // below have millions of ways through; a state that failed at a
    // position is not searched there again, and the answers are those of
    // the byte-level automaton.
    CAutomateDet a;
    auto automate = a.Compile("X* a X* a X* a X* a X* a X* a X* b");
    ASSERT_TRUE(automate);
    const Copie copie(*automate);
    // Without a final b the word must fail, so no early success can cut the search short. Placing
    // the six a labels among 80 letters can already be done in 300,500,200 ways.
    const std::string sansB(80, 'a');
    const std::string avecB = sansB + "b";
    // Five a before the b, where the expression needs six.
    const std::string tropCourt = "aaaaab";
    for (const std::string& mot : {sansB, avecB, tropCourt, std::string("ababababababab")})
        EXPECT_EQ(a.AccepteChaine(copie.automate, 0, mot.c_str(), false, false, false),
                  a.AccepteChaine(*automate, 0, mot.c_str(), false, false, false))
            << mot;
    EXPECT_FALSE(a.AccepteChaine(copie.automate, 0, sansB.c_str(), false, false, false));
    EXPECT_TRUE(a.AccepteChaine(copie.automate, 0, avecB.c_str(), false, false, false));
    EXPECT_FALSE(a.AccepteChaine(copie.automate, 0, tropCourt.c_str(), false, false, false));
}

TEST(CAutomateDet, AcceptedStringsOfAList)
{
    CAutomateDet a;
    auto automate = a.Compile(Traduis(a, "ch*").c_str());
    ASSERT_TRUE(automate);
    // The entry "Fin" ends the list just as the null pointer does: "chou" matches the pattern but
    // comes after it, so only the indices 0 and 2 are given.
    const char* liste[] = {"chat", "rat", "chien", "Fin", "chou", nullptr};
    IterChainesAcceptees iter(*automate, a, 0, liste, false, false, false);
    std::vector<int> indices;
    int i = -1;
    while (iter.DonneSuivante(i)) indices.push_back(i);
    EXPECT_EQ(indices, (std::vector<int>{0, 2}));
    EXPECT_FALSE(iter.DonneSuivante(i));

    // Without "Fin" the null pointer ends the list, and "chou" is now found at index 1.
    const char* sansF[] = {"rat", "chou", nullptr};
    IterChainesAcceptees iter2(*automate, a, 0, sansF, false, false, false);
    ASSERT_TRUE(iter2.DonneSuivante(i));
    EXPECT_EQ(i, 1);
    EXPECT_FALSE(iter2.DonneSuivante(i));
}

TEST(CAutomateDet, PatternTexts)
{
    struct Cas {
        const char* texte;
        bool motif;
        bool joker;
    } cas[] = {
        {"cha*", true, true},  {"a???", true, true}, {"ch*", false, true}, {"a*", false, true},   {"{?*}", false, true},
        {"????", false, true}, {"", false, false},   {"ab", true, false},  {"chat", true, false}, {"#&#", true, true},
        {"{ab}", true, true},  {"{}", true, false},  {"&&&&", true, true}, {"ch?t", true, true},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(CAutomateDet::EstMotifDeRecherche(c.texte), c.motif) << c.texte;
        EXPECT_EQ(CAutomateDet::ContientJoker(c.texte), c.joker) << c.texte;
    }
    EXPECT_FALSE(CAutomateDet::EstMotifDeRecherche(nullptr));
    EXPECT_FALSE(CAutomateDet::ContientJoker(nullptr));
}

}  // namespace
