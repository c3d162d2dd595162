#pragma once
// The drawing plug-in's globals: the block the host reserves for it (144
// bytes, handed back across unload and reload), of which the handles of
// the menu items the plug-in made use the start, one slot per command
// identifier of the tools menu. A slot holds 0 until its item is made.

#include <cstdint>

#include "hostplugins/publication/HoteDessin.h"

struct GlobalesDessin {
    static constexpr std::size_t kTaille = 144;
    static constexpr int kNbDictionnaires = 13;  // "D0" to "D12"
    static constexpr int kNbGuides = 13;         // "G0" to "G12"
    static constexpr int kNbPoignees = 2 + kNbDictionnaires + kNbGuides;

    // "A0", "C0", then "D0" to "D12", then "G0" to "G12".
    dessin::HandleMenu poignees[kNbPoignees];
    std::uint8_t reserve[kTaille - kNbPoignees * sizeof(dessin::HandleMenu)];

    // The slot of a command identifier (compared exactly); null for any
    // other text and for null.
    dessin::HandleMenu* Poignee(const char* code);
    // The identifier of a slot's index ("A0", "C0", "D5"...), 0 to
    // kNbPoignees - 1.
    static const char* Code(int index);
    // The identifier whose slot holds the handle; null for 0 and for a
    // handle of no slot.
    const char* CodeDe(dessin::HandleMenu item) const;
};
static_assert(sizeof(GlobalesDessin) == GlobalesDessin::kTaille);
