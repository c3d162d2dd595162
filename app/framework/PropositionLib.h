#pragma once
// One correction proposal of a detection as the framework copies it (40
// bytes, little-endian): its kind, its text (Windows-1252, new[], or null),
// whether it gives back the original text, whether one of the analyses that
// make it is retained, and its explanations. Allocated singly with new; the
// text, the explanations array (new[]) and its records belong to it.

#include <cstddef>
#include <cstdint>

struct ExplicationLib;

struct PropositionLib {
    // From the detection's kind: above 4 → 0, 4 → 1, 0 to 3 → 2.
    std::int32_t sorte = 0;
    char* texte = nullptr;
    // 1 when the proposed text equals the original text of the range.
    std::int32_t identiqueOriginal = 0;
    // 1, or, for a detection with several proposals, 1 only when one of the
    // analyses that give this proposal is retained.
    std::uint8_t soutenue = 1;
    // 1 when the analysis is partial and one of the explanations is an
    // error not sure there.
    std::uint8_t explicationVerifiee = 0;
    std::int16_t nbExplications = 0;
    // (start of the proposal − start of the original) + (length of the
    // original − length of the proposal).
    std::int16_t ecartLongueur = 0;
    ExplicationLib** explications = nullptr;
};

static_assert(sizeof(PropositionLib) == 40);
static_assert(offsetof(PropositionLib, texte) == 8);
static_assert(offsetof(PropositionLib, identiqueOriginal) == 16);
static_assert(offsetof(PropositionLib, soutenue) == 20);
static_assert(offsetof(PropositionLib, explicationVerifiee) == 21);
static_assert(offsetof(PropositionLib, nbExplications) == 22);
static_assert(offsetof(PropositionLib, ecartLongueur) == 24);
static_assert(offsetof(PropositionLib, explications) == 32);
