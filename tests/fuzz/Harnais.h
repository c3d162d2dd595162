#pragma once
// What every fuzzing harness of this folder provides and may use.
//
// A harness FuzzNom.cpp feeds one input to a reader of outside bytes through
// LLVMFuzzerTestOneInput and answers its seeds, inputs made by the project's
// own writers, through GrainesFuzz. Built with scripts/fuzz it is a libFuzzer
// program; in the normal build the replay driver runs its seeds and every
// input kept under tests/fuzz/regressions/Nom/ through the same function.
//
// A harness answers 0 for every input. A reader that answers a damaged input
// with its documented error is right; anything else that goes wrong (a
// sanitizer report, an unexpected exception, a broken promise checked with
// FUZZ_VERIFIE) ends the process.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);

namespace fuzz {

using Octets = std::vector<uint8_t>;

// The seeds of the harness.
std::vector<Octets> GrainesFuzz();

// Called once before the first input, out of the time an input is allowed
// (libFuzzer's initialisation): a harness whose first input would otherwise
// start something long, such as the engine, defines it; by default nothing.
void DemarreFuzz();

// The path of a file named `nom` in a folder of the process made on first
// use and removed when the process ends.
std::string CheminTemporaire(const char* nom);
// The folder itself.
const std::string& DossierTemporaireFuzz();
// Replaces the file's content with the bytes.
void EcrisOctets(const std::string& chemin, const uint8_t* donnees, size_t taille);
// The file's content (empty when it cannot be read).
Octets LisOctets(const std::string& chemin);

// Prints the message with its place and aborts.
[[noreturn]] void Echec(const char* condition, const char* fichier, int ligne);

}  // namespace fuzz

// A promise of the reader that must hold for every input.
#define FUZZ_VERIFIE(condition)                                          \
    do {                                                                 \
        if (!(condition)) ::fuzz::Echec(#condition, __FILE__, __LINE__); \
    } while (false)
