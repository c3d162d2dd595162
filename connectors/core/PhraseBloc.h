#pragma once
// A sentence record of a block of host text (AgentTexteur::
// DecoupeBlocEnPhrases), made in the caller's pool: its zero-terminated
// 8-bit text, its start in the host text, and what the sentence finder
// measured after it: its blanks, its line ends and whether something other
// than text follows it (what a sentence cell is made of).

#include <cstdint>

struct PhraseBloc {
    char* texte = nullptr;
    std::int32_t debut = 0;
    std::int16_t espacesApres = 0;
    std::int16_t sautsApres = 0;
    std::uint8_t suiviAutre = 0;
};
