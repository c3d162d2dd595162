#pragma once
// The engine's error pair: a group (the kind of operation that failed, also
// the number of the stored message that the alert shows) and a number inside
// that group. They are gNoErr and gNoSousErr of the file layer: per thread,
// set by the storage layer and the data readers, read and cleared by the layer
// that catches the failure (MessageErreurGlobale shows the group's message and
// "Code: %1ld" with the number).

#include "base/text/ErreurGlobale.h"

// Groups of the storage layer besides those of the file layer.
inline constexpr int kErrEspaceInsuffisant = 4;  // a heap or trie has no room left
inline constexpr int kErrStructures = 39;        // a block file, heap or trie is inconsistent

// Stores the group and the number in the engine's error pair, then throws the
// group as an int.
[[noreturn]] inline void LeveException(int groupe, int numero)
{
    gNoErr = groupe;
    gNoSousErr = numero;
    throw groupe;
}
