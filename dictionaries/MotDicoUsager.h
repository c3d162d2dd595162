#pragma once
// The word record of the personal dictionary: the written form, four forms
// (for a noun its four gender and number forms), the feature word, the
// category, the kind of word, the mark word and the weight.

#include <cstddef>
#include <cstdint>

struct MotDicoUsager {
    static constexpr std::size_t kTailleForme = 200;
    static constexpr std::int16_t kPoidsDefaut = 50;
    // The kinds of word.
    static constexpr std::uint8_t kAdjectif = 1;
    static constexpr std::uint8_t kAdverbe = 2;
    static constexpr std::uint8_t kInterjection = 3;
    static constexpr std::uint8_t kNom = 4;
    static constexpr std::uint8_t kNomPropre = 5;
    static constexpr std::uint8_t kNomPropre2 = 6;
    static constexpr std::uint8_t kVerbe = 7;
    static constexpr std::uint8_t kAdjectif2 = 8;

    // NUL-terminated, Mac Roman.
    char formeEcrite[kTailleForme] = {};
    char formes[4][kTailleForme] = {};
    std::uint16_t traits = 0;
    std::uint16_t categorie = 0;
    // 1 to 8 (the constants above); 0 none.
    std::uint8_t sorte = 0;
    std::uint16_t marques = 0;
    std::int16_t poids = kPoidsDefaut;
};
