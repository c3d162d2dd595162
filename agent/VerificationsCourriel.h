#pragma once
// The agent's three checks of a mail's text with the engine framework's
// library (libelvorin.so): the text as Windows Latin 1, one cut and check
// under an options record of the mail (a detection limit, the stop flag
// that makes the check look for the attachment mention alone, the option
// 3), every sentence record and the statistics released before the answer.
// A text over kTailleMaxTexte bytes (UTF-8) is not checked: no detection,
// no mention, and a log line. When the library cannot start, nothing is
// detected either.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/text/UniChaine.h"

namespace verifications_courriel {

inline constexpr std::size_t kTailleMaxTexte = 4u << 20;

struct Resultat {
    // A sentence has a detection count above 0.
    bool intervention = false;
    // The statistics' mention byte.
    bool mentionTrouvee = false;
    // Its text, when the library gave one.
    std::optional<UniChaine> mention;
};

// `limite`: the detection limit (-1 none); `mentionSeule`: the stop flag;
// `espaces`: the thin and narrow spaces marked for the analyser first.
Resultat Analyse(const UniChaine& texte, std::int16_t limite, std::uint8_t mentionSeule, bool espaces);
// The text holds a language the engine handles; false for a text over the
// limit.
bool ContientLangueTraitee(const UniChaine& texte);
// Whether the text is within kTailleMaxTexte, else a log line naming the
// check.
bool TailleAcceptee(const UniChaine& texte, const char* verification);

}  // namespace verifications_courriel
