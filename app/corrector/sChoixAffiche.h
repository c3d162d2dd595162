#pragma once
// One alternative of a word as the context menu and the correction panel
// show it. An array of them is made with new[] (every field empty or zero),
// returned with its count, and destroyed by the caller with delete[].

#include <cstdint>

#include "base/text/UniChaine.h"

struct sChoixAffiche {
    // The label of the alternative; empty when none is offered.
    UniChaine monLibelle;
    // The detection classes of the alternative.
    UniChaine mesClasses;
    // 0 no label, 1 the label equals the original text, 2 the label gives
    // back the original text, 3 the label is a correction.
    std::uint8_t maSorte = 0;
    // The alternative is the word's current choice (set only when the word
    // has several choices).
    std::uint8_t estCourant = 0;
    // One of its errors comes from a partial analysis and is not sure there.
    std::uint8_t estDouteux = 0;
    // The identifier of the word's underline (0 without a corrector window).
    std::uint32_t monIdSouligne = 0;
    // The alternative replaces the word by another word (correction panel).
    std::uint8_t estAutreMot = 0;
};
