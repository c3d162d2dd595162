#pragma once
// The checks that the marks of a node call once its tree spans the
// sentence: a rule condition leaves a mark on the node it builds (first or
// second 64-bit mark word), and the validation of a complete tree runs, on
// every node, the check registered for each mark bit it still carries.
//
// The two tables are constant: nothing fills them at start-up, so no worker
// can read one half-written. Bits beyond them (46 and up of the first word,
// 34 and up of the second) check nothing and are never used as indexes.

#include <array>
#include <cstdint>

class SArbre;
struct typCadreNoeud;

// A mark check: the frame of the marked node (the node is cadre->monNoeud);
// false refuses the tree.
using VerificationMarque = bool (*)(const typCadreNoeud* cadre);

constexpr int kNbVerificationsMarques = 46;
constexpr int kNbVerificationsMarquesSecondaires = 34;

// The checks of the first mark word (bits 0 to 45; 9 filled) and of the
// second (bits 0 to 33; 23 filled, 22 distinct checks).
const std::array<VerificationMarque, kNbVerificationsMarques>& DonneVerificationsMarques();
const std::array<VerificationMarque, kNbVerificationsMarquesSecondaires>& DonneVerificationsMarquesSecondaires();

// The walk callback of the validation: with `octet` 0 true at once;
// otherwise every filled entry whose bit the node carries, first word then
// second, in increasing bit order, up to the first that fails.
bool VerifieMarquesNoeud(SArbre* n, const typCadreNoeud* f, uint8_t octet);
// The precondition of the validation: the root carries neither second-word
// mark 26 nor 27.
bool SansMarquesSecondaires26Et27(SArbre* racine);
