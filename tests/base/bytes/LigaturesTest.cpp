/*
 * Checks the composing and splitting of the œ and æ ligatures in Mac Roman text, at the level of
 * raw bytes, of one word, of a whole phrase and of a list of variants. Since a ligature takes one
 * byte where its letters take two, composing never lengthens a text and can be done in place,
 * while splitting can double it. The wrappers fill their buffers with '#' beforehand, which shows
 * exactly where each function stops writing and whether it adds a terminator. The phrase function
 * is also run from several threads and compared with results computed beforehand on one thread.
 */
#include "base/bytes/Ligatures.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/base/bytes/VersMacRoman.h"

using test_mac_roman::C;
using test_mac_roman::MR;

namespace {

int32_t L(const std::string& s)
{
    return static_cast<int32_t>(s.size());
}

std::string Compose(const std::string& utf8)
{
    const std::string s = MR(utf8);
    // The four spare bytes guarantee that d[n] exists even when nothing is composed, so the check
    // below can read it.
    std::string d(s.size() + 4, '#');
    int32_t n = -1;
    ComposeLigatures(s.data(), L(s), d.data(), n);
    EXPECT_EQ(d[n], '#') << utf8;  // no terminator written
    return d.substr(0, n);
}

std::string ComposeMot(const std::string& utf8)
{
    const std::string s = MR(utf8);
    // Unlike ComposeLigatures, the word version writes a terminator, so the buffer needs one byte
    // more than the source.
    std::string d(s.size() + 1, '#');
    const int32_t n = ComposeLigaturesMot(s.data(), L(s), d.data());
    EXPECT_EQ(d[n], '\0') << utf8;
    return d.substr(0, n);
}

// Takes Mac Roman bytes as they are, unlike the two helpers above. 1100 bytes exceed the 1,023
// that the function reads at most, plus the terminator.
std::string ComposePhrase(const std::string& texte)
{
    std::string d(1100, '#');
    const int32_t n = ComposeLigaturesPhrase(texte.data(), L(texte), d.data());
    EXPECT_EQ(d[n], '\0');
    return d.substr(0, n);
}

}  // namespace

TEST(Ligatures, ComposeLigatures)
{
    // Both letters must have the same case here: "Oeuvre" is left alone, whereas the word version
    // tested further down turns it into "Œuvre".
    struct Cas {
        const char* texte;
        const char* attendu;
    } cas[] = {
        {"coeur", "cœur"},   {"COEUR", "CŒUR"}, {"Oeuvre", "Oeuvre"},
        {"caecum", "cæcum"}, {"AEGIS", "ÆGIS"}, {"oE", "oE"},
        {"o", "o"},          {"", ""},          {"boeuf oe", "bœuf œ"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Compose(c.texte), MR(c.attendu)) << c.texte;
    // The walk never reads past the given length.
    int32_t n = -1;
    char d[4];
    // The 'e' lies just past the given length, so the pair must not be seen even though the byte
    // is there.
    ComposeLigatures("oe", 1, d, n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(d[0], 'o');
}

TEST(Ligatures, DecomposeLigatures)
{
    const std::string s = MR("sœur Œ æ Æ");
    char d[32];
    int32_t n = -1;
    DecomposeLigatures(s.data(), L(s), d, n);
    // Ten source bytes include four ligatures, and each one grows by a byte: 10 + 4 = 14. The
    // count excludes the terminator.
    EXPECT_EQ(n, 14);
    EXPECT_STREQ(d, "soeur OE ae AE");
    DecomposeLigatures(MR("sœur").c_str(), -1, d, n);
    EXPECT_EQ(n, 5);
    EXPECT_STREQ(d, "soeur");
}

TEST(Ligatures, Recherches)
{
    // The search also accepts a capital followed by a small 'e', so it can report a pair that
    // ComposeLigatures wouldn't join.
    for (const char* oui : {"coeur", "caecum", "OEIL", "AEGIS", "Oeuvre", "Aeschyle"})
        EXPECT_TRUE(ContientDigrammeLigature(oui)) << oui;
    // A small letter followed by 'E' is refused whatever the function.
    for (const char* non : {"oE", "aE", "coq", "", "o"}) EXPECT_FALSE(ContientDigrammeLigature(non)) << non;
    EXPECT_FALSE(ContientDigrammeLigature(nullptr));
    EXPECT_TRUE(ContientLigature(MR("cœur").c_str()));
    EXPECT_TRUE(ContientLigature(MR("Æ").c_str()));
    EXPECT_FALSE(ContientLigature("coeur"));
    EXPECT_FALSE(ContientLigature(nullptr));
}

TEST(Ligatures, ComposeLigaturesMot)
{
    struct Cas {
        const char* mot;
        const char* attendu;
    } cas[] = {
        {"Oeuvre", "Œuvre"},
        {"OEUVRE", "ŒUVRE"},
        {"coeur", "cœur"},
        {"cœur-de-boeuf", "cœur-de-boeuf"},  // already holds a ligature: unchanged
        {"poème", "poème"},
        {"oE", "oE"},
        {"AEsope", "Æsope"},
        // Written without the ligature, in any case, with all its other pairs.
        {"groenendael", "groenendael"},
        {"GROENENDAEL", "GROENENDAEL"},
        {"Groenland", "Grœnland"},
        {"", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(ComposeMot(c.mot), MR(c.attendu)) << c.mot;

    // In place.
    char mot[] = "soeur";
    // Source and destination may be the same buffer because writing never gets ahead of reading.
    EXPECT_EQ(ComposeLigaturesMot(mot, -1, mot), 4);
    EXPECT_EQ(std::string(mot), MR("sœur"));
    char exception[] = "groenendael";
    EXPECT_EQ(ComposeLigaturesMot(exception, -1, exception), 11);
    EXPECT_STREQ(exception, "groenendael");
}

TEST(Ligatures, ComposeLigaturesPhrase)
{
    // Words are also cut at the apostrophe, so "l'oeuf" is composed; outer spaces go and inner
    // runs shrink to one.
    EXPECT_EQ(ComposePhrase("  le  boeuf et l'oeuf  "), MR("le bœuf et l'œuf"));
    // The ligature in "cœur" blocks only its own word, so "boeuf" is still composed.
    EXPECT_EQ(ComposePhrase(MR("un cœur de boeuf")), MR("un cœur de bœuf"));
    EXPECT_EQ(ComposePhrase("   "), "");
    EXPECT_EQ(ComposePhrase(""), "");
    char dans[] = "oeil pour oeil";
    EXPECT_EQ(ComposeLigaturesPhrase(dans, -1, dans), 12);
    EXPECT_EQ(std::string(dans), MR("œil pour œil"));

    // Only the first 1,023 bytes are read; a word longer than 103 bytes is
    // copied as it is.
    const std::string longMot = "oe" + std::string(110, 'x');
    EXPECT_EQ(ComposePhrase("oe " + longMot), MR("œ ") + longMot);
    // 1020 letters, a space and "oe" make exactly 1,023 bytes, so "uf" falls outside the part that
    // is read.
    const std::string longue = std::string(1020, 'a') + " oeuf";
    EXPECT_EQ(ComposePhrase(longue), std::string(1020, 'a') + MR(" œ"));  // "oe" of "oeuf" kept
}

// Many threads at once: no shared cutting state, so every call gives the
// result it gives alone.
TEST(Ligatures, ComposeLigaturesPhraseSurPlusieursFils)
{
    std::vector<std::string> phrases;
    // The phrases differ in length and content, so a mix-up between threads would give a visibly
    // different result.
    for (int k = 0; k < 16; ++k) {
        std::string p;
        for (int m = 0; m <= k; ++m) p += (m % 2 ? " boeuf  " : " oeuvre caecum ") + std::to_string(m);
        phrases.push_back(p);
    }
    std::vector<std::string> attendus;
    for (const std::string& p : phrases) attendus.push_back(ComposePhrase(p));

    constexpr int kFils = 8;
    std::vector<int> erreurs(kFils, 0);
    std::vector<std::thread> fils;
    for (int f = 0; f < kFils; ++f) {
        fils.emplace_back([&, f] {
            char d[1100];
            for (int tour = 0; tour < 400; ++tour) {
                // Adding f shifts the starting point, so threads on the same round work on
                // different phrases.
                const size_t k = static_cast<size_t>(tour + f) % phrases.size();
                const int32_t n = ComposeLigaturesPhrase(phrases[k].data(), L(phrases[k]), d);
                if (std::string(d, n) != attendus[k]) ++erreurs[f];
            }
        });
    }
    for (std::thread& t : fils) t.join();
    for (int f = 0; f < kFils; ++f) EXPECT_EQ(erreurs[f], 0) << "thread " << f;
}

TEST(Ligatures, EstLigatureDe)
{
    // When case is respected, the ligature follows the first letter alone: 'A' with 'e' matches
    // "Æ" but not "æ". Otherwise case is ignored altogether.
    struct Cas {
        const char* lig;
        char x, y;
        bool respecte, attendu;
    } cas[] = {
        {"æ", 'a', 'e', false, true},  {"æ", 'A', 'E', false, true}, {"Æ", 'a', 'e', false, true},
        {"Æ", 'A', 'e', true, true},   {"Æ", 'A', 'E', true, true},  {"Æ", 'a', 'e', true, false},
        {"æ", 'a', 'e', true, true},   {"æ", 'A', 'e', true, false}, {"œ", 'o', 'e', true, true},
        {"Œ", 'O', 'e', true, true},   {"Œ", 'o', 'e', true, false}, {"œ", 'a', 'e', false, false},
        {"e", 'o', 'e', false, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EstLigatureDe(C(c.lig), c.x, c.y, c.respecte), c.attendu)
            << c.lig << " " << c.x << c.y << " " << c.respecte;
}

TEST(Ligatures, ChoisisVariante)
{
    // Byte 0x0B separates the variants. Pairs listed in both orders show that the choice doesn't
    // depend on position. With numbers, a prefix such as "n°7" is removed from the chosen text and
    // its value returned; in both numbered cases the winner also carries the lowest number.
    // Literals are split after the separator because a following 'c' would be read as part of the
    // escape.
    struct Cas {
        std::string variantes;
        bool avecNumero;
        const char* choix;
        int32_t numero;
    } cas[] = {
        {MR("coeur\x0B"
            "cœur"),
         false, "cœur", 0},
        {MR("cœur\x0B"
            "coeur"),
         false, "cœur", 0},
        {MR("clef\x0B"
            "clé"),
         false, "clef", 0},
        {MR("clé\x0B"
            "clef"),
         false, "clef", 0},
        // The final mark [x] is set aside for the comparison.
        {"abc[2]\x0B"
         "abd[1]",
         false, "abc[2]", 0},
        {"abd[1]\x0B"
         "abc[2]",
         false, "abc[2]", 0},
        {MR("n 12  clef\x0B"
            "n°7   clé\x0B"
            "#0003 cœur"),
         true, "cœur", 3},
        {MR("000012clé\x0B"
            "000007clef"),
         true, "clef", 7},
        {"seul", false, "seul", 0},
        {"", false, "", 0},
        // Empty variants are passed over.
        {"\x0B"
         "clef\x0B",
         false, "clef", 0},
    };
    for (const Cas& c : cas) {
        const std::string avant = c.variantes;
        char d[200];
        int32_t numero = -1;
        const int32_t n = ChoisisVariante(c.variantes.c_str(), d, &numero, c.avecNumero);
        EXPECT_EQ(std::string(d), MR(c.choix)) << c.variantes;
        EXPECT_EQ(n, L(MR(c.choix)));
        if (c.numero || c.avecNumero) {
            EXPECT_EQ(numero, c.numero) << c.variantes;
        }
        EXPECT_EQ(c.variantes, avant);  // the variants are left as they were
    }
    // The chosen text is cut to 199 bytes.
    const std::string longue(300, 'z');
    char d[200];
    EXPECT_EQ(ChoisisVariante(longue.c_str(), d, nullptr, false), 199);
    EXPECT_EQ(std::string(d), std::string(199, 'z'));
    // Null variants return 0 before the destination is touched, so it may be null too.
    EXPECT_EQ(ChoisisVariante(nullptr, nullptr, nullptr, true), 0);
}
