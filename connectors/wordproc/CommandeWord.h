#pragma once
// Calling one built-in command of the word processor by number: an
// argument block (typed arguments and the kind of result), its builders,
// the call by a format of one letter per value and the send as one event
// of class 'WCMI', ID 'CAPI' to the application of signature 'MSWD'.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "connectors/core/StAEDescriptor.h"

class PlageWord;

// One argument: its letter ('d', 'i', 'l', 's'), its value and, for the
// block builders' arguments, the two numbers and the options that travel
// with it.
struct ArgumentWord {
    char genre = 'l';
    double reel = 0;
    int32_t entier = 0;
    std::string chaine;
    int16_t numero1 = 0;
    int16_t numero2 = 0;
    int16_t options = 0;
};

// The argument block: the arguments, the kind of result (0 none, 4 a
// string) with its buffer, and the size the reply reported.
struct ArgumentsWord {
    std::vector<ArgumentWord> arguments;
    int16_t sorteResultat = 0;
    char* tampon = nullptr;
    uint16_t taille = 0;
    int32_t tailleResultat = 0;
};

// Result codes of a command call.
inline constexpr int16_t kCommandeReussie = 0;
inline constexpr int16_t kCommandeSansReponse = 5000;
inline constexpr int16_t kCommandeTropLongue = 5025;
inline constexpr int16_t kCommandeTropLongue2 = 5028;
inline constexpr int16_t kResultatAucun = 0;
inline constexpr int16_t kResultatChaine = 4;
// The time-out of a command call awaited, in ticks.
inline constexpr int32_t kDelaiCommandeWord = 10000;

// Set while a command call runs.
extern std::atomic<bool> gCommandeWordEnCours;

void InitialiseArguments(ArgumentsWord& bloc, int16_t sorteResultat, char* tampon, uint16_t taille);
void AjouteArgumentChaine(ArgumentsWord& bloc, const char* chaine, int16_t numero1, int16_t options, int16_t numero2);
void AjouteArgumentCourt(ArgumentsWord& bloc, int16_t valeur, int16_t numero, int16_t options);

// Sends command `commande` with the 'DLGO' value `dialogue`, the
// arguments and the result record (none when `resultat` is null); waits
// for the reply when asked. Answers 0 when no reply was asked and the
// event went out, else the reply's 'errn' once the result record and the
// arguments were read back, 5000 when the event could not be built or sent
// or the reply lacked them. A string result is copied into the block's
// buffer (cut, zero-terminated) and its size put in the block.
int16_t EnvoieCommandeWord(int16_t commande, int16_t dialogue, int nombre, const ArgumentWord* arguments,
                           ArgumentsWord* resultat, bool attendre);

// Clears `bloc`, sets its result (kind, buffer, size), adds one argument
// per letter of `format` ('d' a double, 'i' a 16-bit integer, 'l' a 32-bit
// integer, 's' a C string) and sends with the 'DLGO' value 0. Another
// letter sends nothing and answers 0.
int16_t AppelleCommandeWord(bool attendre, ArgumentsWord& bloc, int16_t commande, int16_t sorteResultat, char* tampon,
                            uint16_t taille, const char* format, ...);

// Whether element 1 of class w219 of the range has a property 3117 other
// than 0; false on error.
bool EstPlageLisible(const PlageWord& plage);
