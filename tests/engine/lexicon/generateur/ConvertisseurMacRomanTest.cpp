/*
 * Checks the conversion from Unicode to Mac Roman bytes through a table of words, each with its
 * expected refusal reason, bytes and offending character, then one conversion back to Unicode.
 */
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"

#include <gtest/gtest.h>

namespace {

TEST(ConvertisseurMacRomanTest, ConvertitOuRefuseAvecSaRaison)
{
    ConvertisseurMacRoman c;
    struct Cas {
        std::u32string texte;
        RefusMacRoman refus;
        std::string octets;
        char32_t fautif;
    };
    // A refused word expects empty output and its first bad character: «1ʳᵉ» reports ʳ, not ᵉ. The
    // row with a null character passes its length, 3, since the literal would otherwise end after
    // «a».
    const Cas cas[] = {
        {U"été", RefusMacRoman::aucun,
         "\x8E"
         "t\x8E",
         0},
        // Every apostrophe of a word is the lexicon's (straight) one; a sign
        // alone keeps its own.
        {U"cœur’s", RefusMacRoman::aucun,
         "c\xCF"
         "ur's",
         0},
        {U"aujourd'hui", RefusMacRoman::aucun, "aujourd'hui", 0},
        {U"prud‘homme", RefusMacRoman::aucun, "prud'homme", 0},
        {U"l`a", RefusMacRoman::aucun, "l'a", 0},
        {U"’", RefusMacRoman::aucun, "\xD5", 0},
        {U"1ʳᵉ", RefusMacRoman::caractereAbsent, "", U'ʳ'},
        {U"Łódź", RefusMacRoman::caractereAbsent, "", U'Ł'},
        {U"CO₂", RefusMacRoman::caractereAbsent, "", U'₂'},
        {U"haˇ", RefusMacRoman::octetReserve, "", U'ˇ'},  // 0xFF closes trie nodes
        {std::u32string(U"a\0b", 3), RefusMacRoman::octetReserve, "", 0},
        {U"😀", RefusMacRoman::caractereAbsent, "", U'😀'},
    };
    for (const Cas& k : cas) {
        // Starting from "x" shows that the converter replaces the output, and empties it on
        // refusal, instead of appending.
        std::string sortie = "x";
        char32_t fautif = 0;
        EXPECT_EQ(c.Convertis(k.texte, sortie, &fautif), k.refus);
        EXPECT_EQ(sortie, k.octets);
        EXPECT_EQ(fautif, k.fautif);
    }
    EXPECT_EQ(ConvertisseurMacRoman::VersUnicode("\x8E"
                                                 "t\x8E"),
              U"été");
}

}  // namespace
