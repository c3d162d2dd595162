#pragma once
// Conversion of the dictionary's forms to the engine's 8-bit text (Mac OS
// Roman). A form that Mac Roman cannot write ("1ʳᵉ", a letter outside Latin-1
// such as "ś"), or that would hold a byte the lexicon reserves (0, which ends
// its strings, and 0xFF, which closes its trie nodes), is refused; the
// compiler skips it and counts it by reason. The apostrophes of a text of
// more than one character become the lexicon's apostrophe, the one the
// lookups read (kApostropheLexique): "aujourd’hui" is stored "aujourd'hui".

#include <array>
#include <cstdint>
#include <string>

enum class RefusMacRoman {
    aucun,
    caractereAbsent,  // no Mac Roman byte for a character
    octetReserve,     // the form would hold byte 0 or 0xFF
};

class ConvertisseurMacRoman {
public:
    ConvertisseurMacRoman();

    // The Mac Roman bytes of a text; RefusMacRoman::aucun on success. On a
    // refusal `sortie` is cleared and `fautif` receives the first character
    // that failed.
    RefusMacRoman Convertis(const std::u32string& texte, std::string& sortie, char32_t* fautif = nullptr) const;

    // The Unicode text of Mac Roman bytes.
    static std::u32string VersUnicode(const std::string& macRoman);

private:
    // Code points below 0x10000 -> byte + 1 (0: none), in a sorted table.
    struct Paire {
        char16_t code;
        uint8_t octet;
    };
    std::array<Paire, 256> mesPaires{};
};
