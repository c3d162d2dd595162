#pragma once
// A sentence record of a block of host text (AgentTexteur::
// DecoupeBlocEnPhrases), made in the caller's pool: its zero-terminated
// 8-bit text, its start in the host text, the start and end codes the
// sentence finder gave (999: the sentence ends a paragraph before the end
// of the document) and a flag.

#include <cstdint>

struct PhraseBloc {
    char* texte = nullptr;
    std::int32_t debut = 0;
    std::int16_t codeDebut = 0;
    std::int16_t codeFin = 0;
    std::uint8_t drapeau = 0;
};
