// The bridge's copies of the window's texts into the logic's buffers: a
// text that does not fit, or holds a character outside Mac Roman, leaves
// the buffer empty and nothing is written past it.

#include "dictionaries/personal/window/FenAjoutDicoEcran.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dictionaries/personal/window/FenDicoPerso.h"
#include "dictionaries/personal/window/TextFieldNouveauMot.h"

TEST(FenAjoutDicoEcran, TextsIntoTheLogicsBuffer)
{
    struct Cas {
        std::string texte;
        std::size_t taille;
        std::string attendu;  // Mac Roman
    };
    const std::string a199(199, 'a');
    const std::vector<Cas> cas = {
        {"zibroulette", 200, "zibroulette"},
        {"\xC3\xA9t\xC3\xA9", 200, "\x8Et\x8E"},  // «été»: é is 0x8E in Mac Roman
        {"\xE2\x82\xAC", 200, "\xDB"},            // the euro sign is Mac Roman's 0xDB
        {"\xE4\xB8\xAD", 200, ""},                // a Chinese character: none
        {"\xF0\x9F\x98\x80 mot", 200, ""},        // an emoji: none
        {a199, 200, a199},                        // 199 bytes and the NUL fit
        {std::string(200, 'a'), 200, ""},         // 200 do not
        {std::string(250, 'a'), 200, ""},
        {std::string("ab\0cd", 5), 200, ""},  // NUL inside
        {"abc", 3, ""},
        {"abc", 4, "abc"},
    };
    for (const Cas& c : cas) {
        std::vector<char> tampon(c.taille + 8, '\x55');
        tampon[0] = 'x';
        FenAjoutDicoEcran::CopieMacRoman(c.texte, tampon.data(), c.taille);
        EXPECT_EQ(std::string(tampon.data()), c.attendu) << c.texte.size();
        // Nothing past the buffer.
        for (std::size_t i = c.taille; i < tampon.size(); ++i) ASSERT_EQ(tampon[i], '\x55');
    }
}

TEST(FenAjoutDicoEcran, TheNewWordTrimmedAndAFormTooLongLeavesItEmpty)
{
    FenAjoutDicoEcran pont;
    pont.DonneFenetre().entreeNouvMot().TexteEditeNatif(" \tzibroulettes \n", 0, 0);
    char tampon[200] = "x";
    pont.DonneTexteVedette(tampon, sizeof tampon);
    EXPECT_STREQ(tampon, "zibroulettes");
    pont.AfficheMorpho(1, std::string(250, 'a').c_str(), true);
    std::strcpy(tampon, "x");
    pont.DonneMorphoFiltree(1, tampon, sizeof tampon);
    EXPECT_STREQ(tampon, "");
    pont.AfficheMorpho(2, "zibroulette", true);
    pont.DonneMorphoFiltree(2, tampon, sizeof tampon);
    EXPECT_STREQ(tampon, "zibroulette");
}
